#pragma once
// TFrm_Main of VENTRA DV VARD: the configuration form of one size with its option groups, the
// unit drawing of the choices, the price lines and the QC code; every group change redraws
// and reprices. The rules are DvVardRules' functions of the choices.

#include "DvVardRules.h"

#include <CatalogueData.h>
#include <KvCheckBox.h>
#include <KvControls.h>
#include <KvUi.h>
#include <ProgramForm.h>

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <array>
#include <map>
#include <optional>

namespace ventradvvard {

class DvVardForm : public kv::ProgramForm {
public:
    DvVardForm(kv::TDM1& dm, QWidget* parent = nullptr);

    void FormActivate() override;
    void Langue();
    // Redraws the unit and reprices (every main group and box).
    void wwRadioGroupCombiClick(QObject* sender);
    void Prix();
    QString GetBarCode();
    DvVardChoices choices() const;
    void BitBtnWithColor3Click(); // back

    kv::ui::RadioGroup *wwRadioGroupRL, *wwRadioGroupFAN, *wwRadioGroup1, *wwRadioGroup8, *wwRadioGroupDUCT,
        *wwRadioGroupSMO, *wwRadioGroupClimate, *wwRadioGroupT2TB2, *wwRadioGroupKitCA;
    std::array<kv::ui::RadioGroup*, 4> wwRadioGroupConnection; // wwRadioGroup3 .. wwRadioGroup6
    kv::ui::KvCheckBox *wwCheckBoxPrefiltre, *wwCheckBoxSilencieux, *wwCheckBoxKitMontage;
    QWidget* PanelDessin;
    kv::ui::Image* Image0; // the unit drawing
    QLabel* Label3;        // the QC code
    QLabel* LabelWarningAF1;
    kv::ui::StringGrid* StringGridDetail;
    QPushButton* BitBtnWithColor3;
    int NoDessinImage0 = -1;
    int pictureLoads = 0; // pictures read from files (each once per opening)

private:
    void ensurePrixRows();
    void loadDrawing(int nodessin, int zone);

    kv::TDM1& m_dm;
    kv::CatalogueData& m_cat;
    QVector<kv::PrixRow> m_prixRows;
    bool m_prixRead = false;
    std::map<std::pair<int, int>, std::optional<QString>> m_dessins; // (number, zone) -> picture
    std::map<QString, QPixmap> m_pictures;
};

} // namespace ventradvvard
