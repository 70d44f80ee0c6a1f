#pragma once
// The KORDA plan window: the dimension drawing of the unit's casing configuration (one,
// two or four fans) with the unit's dimensions from the range table laid over it, a title
// block (unit name, configuration, article code, date), and the drawing as a PDF or on a
// printer with the dimension values stamped (MONO) and the title block.

#include <ProgramForm.h>

#include <KvPicture.h>

#include <QLabel>
#include <QPushButton>

#include <array>
#include <functional>
#include <optional>

namespace kv {

class PdfKit;

// One dimension label of the window: the korda column it shows and its place in the
// drawing panel (x 1500 lies outside the window).
struct KordaPlanLabel {
    QString column;
    QPoint at;
};
// The thirteen labels of a configuration ("MONO", "DUO", "QUATTRO"); none for another word.
std::optional<std::array<KordaPlanLabel, 13>> KordaPlanLabels(const QString& configuration);
// The fixed dimensions every casing shows on the window: the label, its text and its place
// in the drawing panel (30 x 12 pixels, the text from the left).
struct KordaPlanFixedLabel {
    const char* name;
    const char* text;
    QPoint at;
};
const std::array<KordaPlanFixedLabel, 5>& KordaPlanFixedLabels();
// The drawing of a configuration in the program folder's Drawings ("KordaMono.wmf" …).
QString KordaPlanDrawing(const QString& configuration);

// Where the plan page puts its title block and footer lines (the window's output and the
// plan page of the sheets differ only in these places).
struct KordaPlanPlacement {
    int dateY = 845;        // date, reference units
    QPoint printedBy{80, 60}; // page units, not scaled
};

// What a plan page shows.
struct KordaPlanPage {
    QString drawing;        // the drawing file (resolved)
    QString blank;          // the white picture a stamp covers its box with
    QString unitName, configuration, codeid, date;
    std::map<QString, QString> row; // the korda row's columns by name
    QString printedBy;      // the full "Printed by …" line
    QString weightLine;     // "<txt0023> : <POIDS> kg"
};

// Draws one plan page on an open kit's current page: the drawing over the page inside 70
// units, the MONO stamps (blanked box, red value centred), the title block and the
// printed-by and weight lines. Returns false (with the reason) when a picture cannot be
// drawn; what was drawn stays.
bool DrawKordaPlanPage(PdfKit& kit, const KordaPlanPage& page, const KordaPlanPlacement& placement,
                       QString* error = nullptr);

// The korda row of an article code (empty when there is none).
std::map<QString, QString> KordaRow(TDM1& dm, const QString& codeid);
// The page content for the selection's unit (configuration, code) named `unitName`.
KordaPlanPage KordaPlanPageOf(TDM1& dm, const QString& unitName);

class TFrm_Plan_Korda : public ProgramForm {
public:
    explicit TFrm_Plan_Korda(TDM1& dm, QWidget* parent = nullptr);
    void FormActivate() override;
    void Showwmf();
    void BitBtnWithColor1Click(); // PDF
    void BitBtnWithColor3Click(); // print
    void BitBtnWithColor2Click() { close(); }

    QString planPath() const { return m_path; }

    QWidget* Panel1 = nullptr;
    QLabel* Image1 = nullptr;
    std::array<QLabel*, 13> DBText{};
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    QLabel* Label6 = nullptr; // hidden: the unit name handed over by the detail form
    QLabel *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr;
    QPushButton *BitBtnWithColor1 = nullptr, *BitBtnWithColor2 = nullptr, *BitBtnWithColor3 = nullptr;

    // Dialog seams: a file name (empty: cancelled); a printer name (nullopt: cancelled).
    static std::function<QString(QWidget*)>& saveDialog();
    static std::function<std::optional<QString>(QWidget*)>& printDialog();

private:
    bool output(const QString& file, const std::optional<QString>& printer);
    QString m_path;
    KvPicture m_picture;
};

// The detail forms' plan button: the window with the unit name of the form's Label19.
void OpenKordaPlan(TDM1& dm, const QString& unitName, QWidget* owner);

} // namespace kv
