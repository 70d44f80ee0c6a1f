#pragma once
// The external-coil panel of a catalogue configuration form: coil application, left and
// right side options, valve kit, coil mounting and coil pump, the coil drawing and the coil
// section's price list. It lies under the configuration page and comes to the front when an
// external coil is chosen; its close button sends it back. A range gives its drawing numbers,
// drawing frame, prices, side hints and return rule as data (CoilPageRules).

#include "CatalogueData.h"
#include <PriceLines.h>

#include <KvControls.h>

#include <QCheckBox>
#include <QPushButton>
#include <QWidget>
#include <QPixmap>
#include <array>
#include <map>
#include <functional>
#include <optional>

namespace kv {

namespace zones {
class ZoneHover;
}

// One row of the product table dessins: picture name and width.
struct CatalogueDrawing {
    QString dessin;
    int larg = 0;
};
// The dessins row of a drawing number and zone (values bound); none for -1 or a missing row.
std::optional<CatalogueDrawing> catalogueDrawing(TDM1& dm, int nodessin, int zone);
// The picture file of a dessins row: program folder + "Drawings/" + DESSIN + ".wmf" (or the
// drawing that stands for it); empty when no such file exists.
QString catalogueDrawingFile(TDM1& dm, const QString& dessin);

// What a range's coil page differs by. The defaults are the newer catalogues' page.
struct CoilPageRules {
    // Drawing-number offsets from the model's coil base: the application items 0 .. 6, the
    // left and right side items (+ item), the coil pump (-1: no pump, its box hidden).
    std::array<int, 7> applicationOffsets{201, 202, 203, 204, 205, 203, 204};
    int leftOffset = 220, rightOffset = 230;
    int pumpOffset = 311;
    // With a drawing frame: the side pictures stand against the coil inside columns of this
    // width (0: at the frame's outer edges), under (true) or over the mounting strip.
    int sideColumn = 0;
    bool stripOnTop = false;
    int stripHeight = 22;
    // The section's price grid; not set: the application, side, valve-kit and pump lines.
    std::function<PriceGrid()> prices;
    // The hint of a side picture by its item; not set: "txt0791" on item 0.
    std::function<QString(int item)> sideHint;
    // The return button's rule before the panel goes back (the application chosen); not
    // set: applications 5 and 6 with a second coil record take the post-heating off.
    std::function<void(int application)> back;
};

// The coil section's drawing as the choices give it: the frame on the panel, the place of each
// picture in it and the dessins row each shows (none: nothing drawn there).
struct CoilSectionDrawing {
    QRect area, coil, left, right, strip;
    std::optional<CatalogueDrawing> coilRow, leftRow, rightRow;
};

class CatalogueCoilPanel : public QWidget {
public:
    // A full-size panel on `form`, sent to the back.
    CatalogueCoilPanel(CatalogueData& cat, QWidget* form);

    // The configuration page's groups the panel reads: the external coil (its caption names
    // the coil in the price texts) and the post-heating (the close button's rule).
    ui::KvRadioGroup* externalCoil = nullptr;
    ui::KvRadioGroup* postHeating = nullptr;
    // Runs when the panel comes to the front (true) and goes back (false).
    std::function<void(bool front)> onFront;
    // The drawing number of the valve kit's price lines for the application and kit items
    // (-1: none); not set: the section has no valve-kit lines.
    std::function<int(int application, int kit)> valveKitNumber;
    // The coil drawing's frame by model (the application click places it; side pictures at
    // its edges, the coil between them, 100 pixels in from each side); not set: fixed.
    std::function<QRect(const QString& model)> drawingArea;
    CoilPageRules rules;

    ui::KvRadioGroup *wwRadioGroupBAC, *wwRadioGroupBAL, *wwRadioGroupBAR, *wwRadioGroupBAV3V, *wwRadioGroupBAVEX;
    QCheckBox* wwCheckBoxBAPompe;
    QWidget* PanelDessinLPBA;
    ui::Image *ImageBAC, *ImageBAL, *ImageBAR, *ImageDessinBAVEX;
    ui::StringGrid* StringGridBA;
    QPushButton* BitBtnWithColor4;

    void Langue();
    // The side options: for the small sizes of the profile only "ER" (item 4), else items 0
    // to 3 with item 4 off.
    void AfficherCacherSingularites();
    // The external coil item chosen (1 post-heating, 2 post-cooling, 3 reversible): side
    // options, application items (post-heating: 0, 1, 3, without 0 on a size whose coil has
    // no 2-row version, which then starts on 1), coil pump, the panel to the front, then the
    // left option, application and right option handlers.
    void showForExternalCoil(int item);
    // The external coil group changed to `item`: none (0, or no item) clears both external
    // coil records; a coil shows its panel for it (showForExternalCoil).
    void externalCoilChosen(int item);
    bool inFront() const { return m_front; }
    // The panel to the front (onFront(true)), then the left side, application and right side
    // handlers; and back (onFront(false)).
    void bringToFront();
    void sendBack();

    void wwRadioGroupBACClick();
    void wwRadioGroupBALClick();
    void wwRadioGroupBARClick();
    void wwRadioGroupBACChange();
    void wwRadioGroupBAVEXClick();
    void BitBtnWithColor4Click();
    // The coil section's price list, its grid and the total row.
    void PrixBA();
    // The section's drawing of the choices of the moment (application, sides, model), whether
    // or not the panel is shown: what the page draws and the documents print.
    CoilSectionDrawing drawingOfChoices() const;
    // The page drawn from drawingOfChoices() and priced: every change of the section's
    // choices ends here, shown or not.
    void drawFromChoices();
    // The coil drawing number of an offset: the model's coil base + offset; -1 without a base.
    int coilNumber(int offset) const;
    QString pictureBAC, pictureBAL, pictureBAR; // DESSIN of the pictures shown

    // Hints of the pictures (on the hint timer).
    QString hintBAC() const;
    QString hintSide(const ui::KvRadioGroup* side) const;
    QString hintBAVEX() const;

private:
    void showPicture(ui::Image* image, const QRect& place, const std::optional<CatalogueDrawing>& row, QString& shown);
    void fillGrid();
    CatalogueData& m_cat;
    TDM1& m_dm;
    bool m_front = false;
    std::vector<zones::ZoneHover*> m_hovers;
    std::map<QString, QPixmap> m_renders; // file and size → picture, each rendered once
};

} // namespace kv
