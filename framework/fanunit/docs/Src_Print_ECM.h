#pragma once
// The fan unit's technical sheet and quotation, EC (TFrm_Print_ECM) and AC (TFrm_Print_AC):
// page 1 (header, customer, performance data with the fan chart, sound table with the
// noise-rating chart, accessories, conditions, company line) on a 1675 × 2400 layout grid,
// then the plan pages (EC: of the unit's code id and of its fan maker's identifier; AC: the
// program's one drawing) and, for EC on request, the Ecodesign sheet. Objects that are never
// shown: they read the data module's selection state (the detail form's texts, the candidate
// at IndexFan, the accessory lists), the quotation's conditions and the settings, and draw on
// a kit of their own set up from the data module's AllBox1. The program's own values (range
// key, logos, AC drawing) are parameters.

#include "FanUnitSheetCharts.h"

#include <PdfKit.h>

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>

namespace kv {
class TDM1;
namespace quotation {
struct DocumentJob;
}
} // namespace kv

namespace kv::fanunit {

struct DetailTexts;
struct FanCandidateBase;

// The program's values of the sheets.
struct FanUnitSheetValues {
    QString rangeKey = QStringLiteral("txt0671");            // range name of titles and plan pages
    QString companyLogo = QStringLiteral("logoPrint.bmp");   // top left (Commun\Path "logopathPrint" first)
    QString ecLogo = QStringLiteral("logoZEK.bmp");          // EC sheet, top right
    QString acPlan = QStringLiteral("Kev.wmf");              // AC plan page, the same drawing for every unit
    // Page 1 places that differ between programs (layout units).
    int versionY = 80;                                       // the version line
    int unitNameX1 = 320, unitNameX2 = 620;                  // the unit name's box
    int discountX1 = 270;                                    // the discount's box, right edge 370
    // The EC sheet's noise-rating line joins all eight bands from 63 Hz (else from 125 Hz).
    bool ecSpectrumFrom63 = false;
    // AC sheet: the unit name followed by " / " and the casing configuration, in its own box.
    bool acUnitWithConfiguration = false;
    int acUnitNameX1 = 320, acUnitNameX2 = 620;
    // AC fan chart: the axis bounds are the running maxima × 1.02 (each point against the
    // bound as last set), and a limit pressure that reads 0 is stored as "1" in the candidate.
    bool acRunningBounds = false;
    bool acStoreZeroLimits = false;
    // The program's own plan pages in place of the drawings of the unit's codes: drawn on the
    // open kit (a new landscape page of its own); `report` takes a text key and its values
    // for what could not be drawn (the document is finished all the same).
    using Report = std::function<void(const QString& key, const QStringList& args)>;
    std::function<void(TDM1& dm, PdfKit& kit, const Report& report)> planPages;
};

class FanUnitSheet {
public:
    virtual ~FanUnitSheet(); // FormClose
    FanUnitSheet(const FanUnitSheet&) = delete;
    FanUnitSheet& operator=(const FanUnitSheet&) = delete;

    int Tag = 0; // 0 quotation, 1 technical sheet

    void OptionsPDF(int monx, int mony);
    void PrintPlanPDF();
    // Blanks the kit rectangle with the white picture Blank.wmf; false when it is missing.
    bool OpaquePDF(int l, int t, int r, int b);
    // The Ecodesign information sheet of the unit from sheet line `start`: the CertifLOT6 row
    // of the model text of the unit's size (the program profile's size codes), with the unit's
    // own article code.
    void PrintCertificatLOT6PDF(int start);
    // The text of a key of the program; empty when it is not one.
    QString GetTranslatedStr(const QString& Txt);
    // The CSV article lists beside the PDF (FileNamePath: its path less ".pdf").
    bool ExportOffreCSV(const QString& FileNamePath, QString& error);

    QString lastError() const { return m_error; }
    // Accessory lines that did not fit the block on the last page 1 (the price counts them);
    // the sheet tells the user how many (txt9600).
    int accessoriesLeftOut() const { return m_leftOut; }
    // Set: messages go here instead of the data module's dialog.
    std::function<void(const QString& text)> onMessage;
    // False: a failure is only kept in lastError() for the caller to report.
    bool reportFailure = true;
    // Set: called with what each chart of page 1 drew (fan chart, then NR chart).
    std::function<void(const SheetChartInfo& fan, const SheetChartInfo& nr)> onCharts;

    // Scale factors and airflow factor, single precision as the layout keeps them.
    float EchelleX = 1, EchelleY = 1, CoeffDebit = 1;
    int PosCourante = 0, PosBloc = 0; // the Ecodesign sheet's line positions

protected:
    FanUnitSheet(TDM1& dm, bool ac, FanUnitSheetValues values); // FormCreate
    // Draws and ends the whole document on AllBox1's channel. False when a figure is not a
    // number or the file cannot be written: nothing is written (an earlier file stays) and
    // the message, reported once, is in lastError().
    bool printSheet(bool LOT6);

private:
    struct Failure : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    int X(double x) const;
    int Y(double y) const;
    QString T(const char* key);
    QString setting(const char* section, const char* name, const QString& def = QString());
    double num(const QString& text) const; // throws Failure
    QString prix(double value) const;
    void font(double size, bool bold = false, bool underline = false);
    void text(double x, double y, const QString& s);
    // A typed or stored text cut where it would pass `right`; shrunk first (down to 4,5 points)
    // for the company line.
    void textClipped(double x, double y, double right, const QString& s);
    void textShrunk(double x, double y, double right, const QString& s);
    void textRight(double x1, double x2, double y, const QString& s);
    void textCentre(double x1, double x2, double y, const QString& s);
    void frame(double x1, double y1, double x2, double y2); // four lines, 2-unit pen
    void picture(const QString& file, double x1, double y1, double x2, double y2, bool transparent);
    QString drawingFile(const QString& name) const;
    void message(const QString& key, const QStringList& args);
    void fail(const QString& key, const QStringList& args);
    const FanCandidateBase* candidate() const;    // the record at IndexFan
    const FanCandidateBase* detailRecord() const; // the record of the detail form's Tnumb/codeid
    QString acWeight() const;
    void page1();
    void header();
    void customer();
    void performance();
    void sound();
    void conditions();
    void company();

    TDM1& m_dm;
    bool m_ac;
    FanUnitSheetValues m_values;
    PdfKit m_kit;
    const DetailTexts* m_detail = nullptr;
    QString m_error;
    QString m_planFile;
    QSet<QString> m_reported;
    SheetChartInfo m_fanChart, m_nrChart;
    int m_leftOut = 0;
    int m_quality = 75, m_dpi = 200;
};

// The EC fan unit's sheet.
class TFrm_Print_ECM : public FanUnitSheet {
public:
    explicit TFrm_Print_ECM(TDM1& dm, FanUnitSheetValues values = {}) : FanUnitSheet(dm, false, std::move(values)) {}
    // LOT6: the Ecodesign sheet after the plan pages.
    bool PrintSelectionECMPDF(bool LOT6) { return printSheet(LOT6); }
};

// The AC fan unit's sheet: one page, its plan page, never an Ecodesign sheet.
class TFrm_Print_AC : public FanUnitSheet {
public:
    explicit TFrm_Print_AC(TDM1& dm, FanUnitSheetValues values = {}) : FanUnitSheet(dm, true, std::move(values)) {}
    bool PrintSelectionACPDF() { return printSheet(false); }
};

// The document job of the quotation forms for an EC unit: AllBox1 takes the job's channel,
// the print form draws the document kind `job.nochoix` with the Ecodesign sheet when
// `job.LOT6`. False with the translated message in `error` when nothing was produced.
bool PrintEcmDocument(TDM1& dm, const quotation::DocumentJob& job, QString& error,
                      const FanUnitSheetValues& values = {});
// The same for an AC unit (no Ecodesign sheet).
bool PrintAcDocument(TDM1& dm, const quotation::DocumentJob& job, QString& error, const FanUnitSheetValues& values = {});

} // namespace kv::fanunit
