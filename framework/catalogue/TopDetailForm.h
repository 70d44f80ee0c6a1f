#pragma once
// TFrm_detail_Top: the top view of a catalogue unit with its four connections on the top:
// the casing frame of the hand and size with the drawing of each connection's option laid
// over its place, the names of the four air openings and the size's main dimensions from the
// product table. The printed top view of the documents uses the same layers.

#include <ProgramForm.h>

#include <QLabel>
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <map>
#include <vector>

namespace kv {

// What the view shows of the configuration: model, hand (0 Right, 1 Left), duct connection
// (0 Standard, 1 Slip Clamps, 2 Metu frame) and the items of the four connection groups
// wwRadioGroup3 (inner left), 4 (outer left), 5 (outer right), 6 (inner right).
struct TopViewInputs {
    QString model;
    int hand = 0, duct = 0;
    std::array<int, 4> items{0, 0, 0, 0};
};
// The layer names bottom to top and the text keys of the opening names at the top left,
// bottom left, top right and bottom right (Label4g, Label2g, Label2d, Label4d). An empty name
// is an empty layer.
struct TopViewLayers {
    std::array<QString, 5> names;
    std::array<QString, 4> openingKeys; // Label4g, Label2g, Label2d, Label4d
    int frame = 4;                      // the frame's place in `names`
};

class TopDetailForm;
// The range's naming of the top view's files and dimensions.
struct TopViewRule {
    QString rightPrefix, leftPrefix;        // frame prefixes of the hands ("…R", "…L")
    std::map<QString, QString> casingGroup; // model → casing group of its files ("05"); other: empty
    QString letters = QStringLiteral("ABCDEFGHI"); // dimension letters (HR fields "Cote" + letter)
    // A range with a naming of its own gives its layers here (the prefixes and groups are
    // then unused), and may place the view's controls its own way once they are made.
    std::function<TopViewLayers(const TopViewInputs&)> layers;
    std::function<void(TopDetailForm&)> arrange;
};
// The rule's layers. Without a range naming: bottom to top the zones 2g, 4g, 4d, 2d, then the
// frame "<prefix><group>_CADRE"; the connection layers always take the right-hand prefix,
// "<prefix><group>_<zone>_<code>" with the code of the item by duct connection.
TopViewLayers topViewLayers(const TopViewRule& rule, const TopViewInputs& in);

// The size's HR fields "Cote" + letter, through the data module's product table with the
// catalogue's HR filter; all empty when the model has no row there.
std::vector<QString> hrDimensions(TDM1& dm, const QString& model, const QString& letters);

class TopDetailForm : public ProgramForm {
public:
    TopDetailForm(TDM1& dm, const TopViewRule& rule, const TopViewInputs& in, QWidget* parent = nullptr);

    void FormActivate() override;
    void RefreshUniteDebit();
    void FormClose();
    // The developer button: the layers drawn onto one picture of the frame's size, saved as
    // "Test.bmp" in the current folder.
    void BitBtn1Click();

    QWidget* PanelImages;
    QLabel* Image; // the five layers, each stretched over the panel
    QLabel *Label4g, *Label2d, *Label2g, *Label4d;
    std::vector<QLabel*> LabelCote, DBTextCote; // "A =" … and the figures
    QPushButton* BitBtn1;
    QWidget* Panel2; // hidden: per-side airflow, velocity and pressure-drop labels
    QLabel *LabelDebitL1, *LabelDebitL1LS, *LabelDebitL2, *LabelDebitR1, *LabelDebitR1LS, *LabelDebitR2;
    TopViewLayers layers;        // as shown
    QStringList layerFilesShown; // the files found (empty: missing), bottom to top

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    TDM1& m_dm;
    TopViewRule m_rule;
    TopViewInputs m_in;
};

// Shows the top view modally and releases it.
void openTopDetailForm(TDM1& dm, const TopViewRule& rule, const TopViewInputs& in, QWidget* parent);

} // namespace kv
