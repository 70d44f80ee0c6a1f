#pragma once
// A run tree with the sample catalogue and drawings, a started data module with the exchanger
// library, and a configured VENTRA HS GT unit (duty, component and exchanger records computed,
// both fans evaluated, price lines), plus a page context whose helpers stand in for the
// printing form's.

#include "KvTestTree.h"

#include <HsgtDocSections.h>
#include <HsgtDmRecords.h>
#include <HsgtFormState.h>
#include <Src_DM1.h>

#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>

namespace coiltest {

struct Duty : kv::DutyInputs {
    QStringList six;
    QString dutyText(int index) const override { return six.value(index - 1); }
};

struct CoilWorld {
    kvtest::RunTree tree;
    std::unique_ptr<kv::TDM1> dm;
    hsgt::HsgtState& state; // the program state as the configuration form leaves it (on dm's records)
    hsgt::HsgtPrintJob job; // the printing form's grid cells, choices and conditions
    Duty duty;
    QStringList messages;

    // machineIni: the machine settings file written before the data module starts.
    explicit CoilWorld(const QByteArray& machineIni = QByteArray());
    kv::TDM1State& S() { return dm->S; }
    QString T(const QString& key) { return dm->findText(key).value_or(QString()); }
    // The unit at `airflow` m³/h on both sides (-10 °C / 90 %, 22 °C / 50 %), external pressures
    // of 200 Pa, the paths and both fans computed as the configuration form leaves them (in the
    // program state and the data module's records), the job's grids and conditions.
    void configure(const QString& model, int airflow, bool preheat = false);
    // A heating coil result (program state and data module record).
    void addCoil(const QString& application = QStringLiteral("HEATING"), int applicationItem = 0);
    QString drawingFile(const QString& name) const;
};

// A page on a kit with the form's running positions; its header and page break write a
// recognisable line, its pump block a frame with "PUMP".
struct Page {
    QString file;
    kv::PdfKit kit;
    int posCourante = 10, posBloc = 10, noPage = 1;
    int pageBreaks = 0;
    QStringList headers;
    QList<int> pumpStarts;
    kv::eco::DocContext ctx;
    hsgt::HsgtSectionHooks hooks;
    QStringList descriptionOverride; // lines of every description when set

    Page(CoilWorld& w, const QString& folder, kv::PdfKit::Mode mode = kv::PdfKit::Mode::Draw);
    bool begin() { return kit.beginDoc(); }
    bool end() { return kit.endDoc(); }
};

QString pdfText(const QString& pdf, int first = 0, int last = 0);
int pdfPages(const QString& pdf);
QString lineWith(const QString& text, const QString& needle);
// A row of a two-column table as printed: its caption's line joined with the line above, the
// caption taken out (a value of two lines stands around its caption's line).
QString rowWith(const QString& text, const QString& caption);

} // namespace coiltest
