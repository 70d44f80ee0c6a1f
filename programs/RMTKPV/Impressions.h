#pragma once
// The RMTKPV documents: the page procedures of one print job on the 300 x 200 page grid
// (header band, EC and AC technical sheets with their curve graphs, the sound-in-room page
// with its noise-rating chart, the drawing page), the CSV article list and the job itself.
// The pages read the selection state (the candidate of the open detail form, found by its
// test number and code, and the texts the detail form wrote), the settings and the shared
// tables; nothing is read from widgets. A number text that does not convert ends the page
// with ConvertError; the job then drops the document.

#include <FanUnitRecords.h>
#include <FanUnitState.h>
#include <PdfKit.h>

#include <QDate>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <stdexcept>
#include <vector>

namespace kv {
class TDM1;
}

namespace kv::rmtkpv {

// One drawing call of a page, in kit units (kept when the job has a log: the tests read
// the positions from it).
struct PageOp {
    enum Kind { Rect, Line, Text, TextBox, Ellipse, Picture } kind = Text;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    QString text;
    HAlign h = HAlign::Left;
    PdfFont font;
    QColor pen;
    double penWidth = 1;
    Qt::PenStyle penStyle = Qt::SolidLine;
};

// A page that cannot be drawn (no candidate for the detail form's fan).
class PageError : public std::runtime_error {
public:
    explicit PageError(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

// The unit-level state of the pages of one job: the kit, the page scales and the airflow
// factor, the files that were missing (a page goes on without them) and the drawing log.
struct PrintJob {
    PrintJob(TDM1& dm, PdfKit& kit);
    TDM1& dm;
    PdfKit& kit;
    fanunit::FanUnitSelection& sel;
    float EchelleX = 0, EchelleY = 0, FacteurDebit = 1;
    QStringList missingFiles;         // logos and pictures not found
    std::vector<PageOp>* log = nullptr;

    // Grid to kit units: Trunc(x * EchelleX), Trunc(y * EchelleY), single precision.
    int gx(double x) const;
    int gy(double y) const;
    // Drawing through the kit (and the log).
    void font(double size, bool bold = false, const QColor& colour = kitcolor::black, const QString& name = QStringLiteral("Arial"));
    void pen(const QColor& c, double width = 1, Qt::PenStyle style = Qt::SolidLine);
    void brush(const QColor& c);
    void rect(int x1, int y1, int x2, int y2);
    void line(int x1, int y1, int x2, int y2);
    void text(int x, int y, const QString& s);
    // A chart's label on a white ground (the lines it lies on do not run through it): from
    // (x, y) to the right, or right-aligned to x2 when `right`.
    void groundedText(int x, int y, const QString& s, bool right = false);
    void textBox(int x1, int y1, int x2, int y2, const QString& s, HAlign h);
    void ellipse(int x1, int y1, int x2, int y2);
    // A picture stretched into the box; a missing file draws nothing and is noted.
    void picture(const QString& file, int x1, int y1, int x2, int y2, bool whiteTransparent);
    double textWidth(const QString& s) const { return kit.textWidth(s); }
    double textHeight() const { return kit.textHeight(); }
    // Grid helpers: a frame (pen 2, white brush) and the conventions' texts.
    void frame(double x1, double y1, double x2, double y2);
    void gline(double x1, double y1, double x2, double y2);
    void gtext(double x, double y, const QString& s);
    void gbox(double x1, double y, double x2, const QString& s, HAlign h);
    // gtext and gbox in a smaller size (down to 5 points) where the text is wider than its
    // column (up to `right`, or the box): the longer captions of some languages ran over the
    // column lines. The size is set back afterwards.
    void gfit(double x, double y, double right, const QString& s);
    void gfitbox(double x1, double y, double x2, const QString& s, HAlign h);
    // A typed or stored text cut where it would pass `right` (never over the column line).
    void gclip(double x, double y, double right, const QString& s);
    void title(double x, double y, const QString& key);

    QString tr(const QString& key);       // the translation of a key
    QString upper(const QString& key);    // in capitals
    QString setting(const QString& section, const QString& name, const QString& def = QString());
};

// The page scales of the kit's page (EchelleX = width / 300, EchelleY = height / 200).
void SetPageScale(PrintJob& job);
// FacteurDebit: 3.6 in l/s, else 1.
void SetAirflowFactor(PrintJob& job);
// The header band at the top of a landscape page.
void PrintHeaderBand(PrintJob& job);

// The candidate of the open detail form (first with its test and code); nullptr when none.
const fanunit::TECM_fans* ShownEcFan(const fanunit::FanUnitSelection& sel);
const fanunit::ZOR_fans* ShownAcFan(const fanunit::FanUnitSelection& sel);

void PrintSelectionECMPDF(PrintJob& job);
void PrintCourbeECMPDF(PrintJob& job, fanunit::TECM_fans fan, int L, int T, int R, int B);
void PrintSelectionACPDF(PrintJob& job);
void PrintCourbeACPDF(PrintJob& job, fanunit::ZOR_fans fan, int L, int T, int R, int B);

// The noise-rating chart of a spectrum (row 0 of a sound grid) in the box.
void PrintSonPDF(PrintJob& job, int Left, int Top, int Right, int Bottom, const std::array<QString, 9>& grid);
// The drawing page of the shown fan: nothing when it has no drawing.
void PrintPlanPDF(PrintJob& job);

// What the sound-in-room page prints, from the detail form's texts.
struct SoundPageArgs {
    std::array<std::array<QString, 9>, 4> grids{}; // Lw, LwA, Lp, LpA
    std::array<QString, 4> titles, totals;
    QString model, code, airflow, pressure;
};
// ac: the AC form's names (code Label20; airflow and pressure of C when the sound is at C,
// else of A).
SoundPageArgs SoundPageArgsOf(const fanunit::DetailTexts& t, bool ac);
void PrintSonSallePDF(PrintJob& job, const SoundPageArgs& a);

// The CSV article list beside the PDF: FileNamePath + "_IdBase.csv", the shown fan of the
// fan kind. False with the translated reason when no fan is shown or the file cannot be written.
bool ExportOffreCSV(TDM1& dm, const QString& FileNamePath, QString& error);

// A document of the quotation forms: 0 the technical sheet, 1 the sound page, 2 the
// drawing page, 3 all (the sound page only with a duty), for the fan kind TypeVentilo.
struct DocumentRequest {
    int choice = 0;
    PdfKit::Channel channel = PdfKit::Channel::Pdf;
    QString printerName, fileName;
    bool wantShow = true;
    std::vector<PageOp>* log = nullptr;
};
// Runs one job on a kit of AllBox1's settings. False with the reason when a page failed or
// the document could not be written: nothing is written then (an earlier file stays).
// `missing` receives the files that were missing on the pages.
bool PrintDocument(TDM1& dm, const DocumentRequest& r, QString& error, QStringList* missing = nullptr);

} // namespace kv::rmtkpv
