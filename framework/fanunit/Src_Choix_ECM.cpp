#include "Src_Choix_ECM.h"

#include "FanUnitCatalogue.h"
#include "FanUnitProgram.h"

#include <Src_DM1.h>

#include <QButtonGroup>

namespace kv::fanunit {

TFrm_Choix_ECM::TFrm_Choix_ECM(TDM1& dm, QWidget* parent)
    : CandidateListForm(dm, false, QStringLiteral("Frm_Choix_ECM"), parent)
{
    const auto& types = Program().profile.ecTypeButtons;
    if (types.empty())
        return;
    auto* box = new QWidget(this);
    box->setObjectName(QStringLiteral("PanelTypes"));
    box->setGeometry(0, 0, 762, 100);
    auto* group = new QButtonGroup(this);
    QFont bold = font();
    bold.setBold(true);
    for (size_t i = 0; i < types.size(); ++i) {
        auto* b = new QRadioButton(box);
        b->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
        b->setGeometry(8, 7 + 24 * int(i), 235, 17);
        b->setFont(bold);
        group->addButton(b);
        // The first button is shown selected whatever type the start form chose.
        b->setChecked(i == 0);
        connect(b, &QRadioButton::clicked, this, [this, i] { typeButtonClick(int(i)); });
        RadioButtons.push_back(b);
    }
    selection().EcTypeButton = 0;
}

void TFrm_Choix_ECM::fixedCaptions()
{
    const auto& types = Program().profile.ecTypeButtons;
    for (size_t i = 0; i < RadioButtons.size() && i < types.size(); ++i)
        if (auto t = tdm1().findText(types[i].second))
            RadioButtons[i]->setText(*t);
}

void TFrm_Choix_ECM::typeButtonClick(int index)
{
    const auto& types = Program().profile.ecTypeButtons;
    if (index < 0 || size_t(index) >= types.size())
        return;
    selection().TypeFan = types[size_t(index)].first;
    selection().EcTypeButton = index;
    RemplirDatas();
    // Another type's list starts on its first page.
    PremierCandidat = 0;
    Button1Click();
}

void TFrm_Choix_ECM::RemplirDatas()
{
    TDM1& dm = tdm1();
    const FanUnitProfile& profile = Program().profile;
    evaluateList(
        [&](const Duty& duty, const QString& acces) {
            Evaluation<TECM_fans> e = RemplirDatasEc(
                profile, ReadEcUnits(dm, profile, selection().TypeFan, selection().ConfigCaisson), ReadEcTables(dm),
                duty, acces);
            selection().ECM_fans = std::move(e.fans);
            return e.badCatalogueUnits;
        },
        [this] { selection().ECM_fans.clear(); });
}

} // namespace kv::fanunit
