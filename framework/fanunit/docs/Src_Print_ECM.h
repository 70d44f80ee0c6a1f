#pragma once
// The EC fan unit's technical sheet and quotation: page 1 (header, customer, performance
// data, sound table, accessories, conditions, company line) on a 1675 × 2400 layout grid,
// then the plan pages of the unit's code id and of its fan maker's identifier. An object
// that is never shown: it reads the data module's selection state (the detail form's texts,
// the candidate at IndexFan, the accessory lists), the quotation's conditions and the
// settings, and draws on a kit of its own set up from the data module's AllBox1.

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
struct TECM_fans;

class TFrm_Print_ECM {
public:
    explicit TFrm_Print_ECM(TDM1& dm); // FormCreate
    ~TFrm_Print_ECM();                 // FormClose
    TFrm_Print_ECM(const TFrm_Print_ECM&) = delete;
    TFrm_Print_ECM& operator=(const TFrm_Print_ECM&) = delete;

    int Tag = 0; // 0 quotation, 1 technical sheet

    // Draws and ends the whole document on AllBox1's channel. False when a figure is not a
    // number or the file cannot be written: nothing is written (an earlier file stays) and
    // the message, reported once, is in lastError().
    bool PrintSelectionECMPDF(bool LOT6);
    void OptionsPDF(int monx, int mony);
    void PrintPlanPDF();
    // Blanks the kit rectangle with the white picture Blank.wmf; false when it is missing.
    bool OpaquePDF(int l, int t, int r, int b);
    // The Ecodesign information sheet of the unit from sheet line `start`: the CertifLOT6 row
    // of the model text of the unit's size, with the unit's own article code.
    void PrintCertificatLOT6PDF(int start);
    // "7" -> "KEV 400", "9" -> "KEV 500", "10" -> "KEV 600", "11" -> "KEV 710"; else empty.
    static QString ModeleOfTaille(const QString& taille);
    // The text of a key of the program; empty when it is not one.
    QString GetTranslatedStr(const QString& Txt);

    QString lastError() const { return m_error; }
    // Accessory lines that did not fit the block on the last page 1 (the price counts them).
    int accessoriesLeftOut() const { return m_leftOut; }
    // Set: messages go here instead of the data module's dialog.
    std::function<void(const QString& text)> onMessage;
    // False: a failure is only kept in lastError() for the caller to report.
    bool reportFailure = true;

    // Scale factors and airflow factor, single precision as the layout keeps them.
    float EchelleX = 1, EchelleY = 1, CoeffDebit = 1;
    int PosCourante = 0, PosBloc = 0; // the Ecodesign sheet's line positions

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
    void textRight(double x1, double x2, double y, const QString& s);
    void textCentre(double x1, double x2, double y, const QString& s);
    void frame(double x1, double y1, double x2, double y2); // four lines, 2-unit pen
    void picture(const QString& file, double x1, double y1, double x2, double y2, bool transparent);
    QString drawingFile(const QString& name) const;
    void message(const QString& key, const QStringList& args);
    void fail(const QString& key, const QStringList& args);
    const TECM_fans* candidate() const;
    void page1();
    void header();
    void customer();
    void performance();
    void sound();
    void conditions();
    void company();

    TDM1& m_dm;
    PdfKit m_kit;
    const DetailTexts* m_detail = nullptr;
    QString m_error;
    QString m_planFile;
    QSet<QString> m_reported;
    int m_leftOut = 0;
    int m_quality = 75, m_dpi = 200;
};

// The document job of the quotation forms for an EC unit: AllBox1 takes the job's channel,
// the print form draws the document kind `job.nochoix` with the Ecodesign sheet when
// `job.LOT6`. False with the translated message in `error` when nothing was produced.
bool PrintEcmDocument(TDM1& dm, const quotation::DocumentJob& job, QString& error);

} // namespace kv::fanunit
