#pragma once
// What makes one modular-unit composer differ from another (the ORN program and its
// catalogue edition): model texts, database and columns, the start form's sizes, the
// module groups, and the calculation hooks a program fills (a catalogue leaves them empty).

#include <OptionRules.h>
#include <QuotationProfile.h>

#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

class QWidget;
class QUrl;

namespace kv {

class TDM1;
namespace quotation {
struct DocumentJob;
}

// One model size of the start form.
struct ComposerSize {
    QString size;     // "U3": the model text is modelPrefix + " " + size
    QString button;   // "SpeedButtonU3"
    bool visible = true;
    QString coilType; // KOIL_TYPE of the shared coil table: the coil face of the size
    int limitM3h = 0, limitLs = 0; // airflow limits (the l/s figure is the table's, not computed)
    QString hintDims; // "630 x 630 mm"
    QRect geometry;
};

// A size of the catalogue edition's start chart: its model text and bar caption.
struct ComposerChartSize {
    QString model;   // "VENTRA ORN U2"
    QString caption; // "U2"
};

// A line marker's colour, as the composer's marker refresh decides it.
enum class MarkerColour { Green, Red };

struct ComposerProfile {
    QString modelPrefix = QStringLiteral("ORN");   // range word of the model texts
    QString programColumn = QStringLiteral("ORN"); // column of dessins and of the option list
    QString databaseName = QStringLiteral("DatasORN");
    QString rangeKey = QStringLiteral("txt0925");  // range name in captions and designations
    QString captionSuffix = QStringLiteral(" Serie");
    QString replacedText = QStringLiteral("ORN");  // replaced by the range name in designations
    QString settingsTitle = QStringLiteral("ORN Serie");
    std::vector<int> groups{3, 4, 5, 6, 7, 8, 10}; // TYPE of the group buttons
    int startGroup = 3;
    bool specialShown = false;                     // the "Autre" box is offered
    // Captions of the group buttons, in the order of `groups` ("ZEK / (+)"); empty: the type.
    // The buttons stand in columns of three, top to bottom, in that order.
    QStringList groupCaptions;
    // Width of the band of the group buttons; the module browser stands right of it.
    int groupPanelWidth = 450;
    // The start form's chart of these sizes (figures from the product's model table and the
    // shared fan table) in place of the airflow entry and the size buttons; empty: none.
    std::vector<ComposerChartSize> chartSizes;
    QString descriptionKey = QStringLiteral("ORN");
    std::vector<ComposerSize> sizes;
    int airflowCap = 8800; // m³/h: the start form's airflow edit never holds more
    std::map<QString, int> fcaLimits; // model text → FCA filter airflow limit, m³/h
    // Option list: size codes of the models ("" = only the rows for every size).
    std::map<QString, QString> optionSizeCodes;
    // Models whose fan modules hold two fans (the options count them twice).
    QStringList doubleFanModels;

    // Hooks of the calculating edition; empty in a catalogue.
    // Marker of a line whose module code the composer does not colour itself (not a coil,
    // not a fan): computes the line's pressure drop; `open` asks for the module's form.
    std::function<MarkerColour(TDM1&, QWidget* owner, int line, bool open)> calculPDC2;
    // Click on the marker of a coil or fan line.
    std::function<void(TDM1&, QWidget* owner, int line)> openCoil;
    std::function<void(TDM1&, QWidget* owner, int line)> openFan;
    // Coil lines are red while their pressure drop is empty, fan lines until their form
    // confirmed them (the calculating edition); false: every marker green.
    bool markersCheckModules = true;
    // No line marker is ever shown (an edition without module calculations).
    bool markersHidden = false;
    // The 3-way box's extract-airflow form is offered (its Add and a double click on it): the
    // edition has a supply airflow to take the extract airflow from.
    bool extractAirflowForm = true;
    // The quotation forms (print button); empty: nothing is printed.
    std::function<void(TDM1&, QWidget* owner, double prixTotal)> openQuotation;
    // What the quotation forms show, and the documents they ask for (the document driver and
    // the CSV article lists of the program). An empty document call draws nothing: the form
    // reports the document as not made; an empty CSV call writes no list.
    quotation::QuotationProfile quotation;
    std::function<bool(TDM1&, const quotation::DocumentJob&, QString& error)> printDocument;
    std::function<bool(TDM1&, const QString& fileNamePath, QString& error)> exportCsv;
    // After a PDF saved by the plain quotation form and its CSV lists (a datasheet copied
    // beside it); false with `error` when that step failed. Empty: nothing.
    std::function<bool(TDM1&, const QString& pdfFile, const std::function<void(const QUrl&)>& open, QString& error)>
        afterPdf;

    QString model(const ComposerSize& s) const { return modelPrefix + u' ' + s.size; }
    const ComposerSize* sizeOf(const QString& model) const;
};

} // namespace kv
