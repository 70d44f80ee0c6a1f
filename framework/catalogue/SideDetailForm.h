#pragma once
// TFrm_detail_Lateral: the side of a rotary-wheel catalogue unit that carries the clicked
// connection ("D" the two left pictures, "G" the two right): the side view of three layers
// (the unit's side, the upper and the lower connection option), the names of the two air
// streams and the size's side dimensions A to L from the product table.

#include "RotaryRules.h"

#include <ProgramForm.h>

#include <QLabel>
#include <functional>
#include <array>

namespace kv {

class CatalogueData;

class SideDetailForm : public ProgramForm {
public:
    // `c` are the configuration form's choices at the click.
    SideDetailForm(TDM1& dm, const RotaryChoices& c, QWidget* parent = nullptr);

    QString GD = QStringLiteral("D");
    // The layers and air-stream keys of a side; empty: the rotary catalogues' naming.
    std::function<SideViewLayers(const QString& gd)> layersOf;
    void FormActivate() override;
    void FormClose();

    QWidget* PanelImages;
    QLabel* Image; // the three layers, each stretched over the panel
    QLabel *LabelT, *LabelB;
    std::array<QLabel*, 12> LabelCote{};  // "A =" .. "L ="
    std::array<QLabel*, 12> DBTextCote{}; // CoteA .. CoteL of the size's row
    SideViewLayers layers;                // as shown
    QStringList layerFilesShown;          // the files found (empty: missing)

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    TDM1& m_dm;
    CatalogueData& m_cat;
    RotaryChoices m_choices;
};

// The size's side dimensions A to L: the HR row of the model through the data module's
// product table with the catalogue's HR filter; all empty when the model has no row there.
std::array<QString, 12> sideDimensions(TDM1& dm, const QString& model);

// The configuration form's side-detail seam: the form for side gd, shown modally, released.
class CatalogueConfigForm;
void openSideDetailForm(CatalogueConfigForm& f, const QString& gd);

} // namespace kv
