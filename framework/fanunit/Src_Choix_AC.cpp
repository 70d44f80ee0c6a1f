#include "Src_Choix_AC.h"

#include "FanUnitCatalogue.h"
#include "FanUnitProgram.h"

#include <Src_DM1.h>

#include <QButtonGroup>

namespace kv::fanunit {

TFrm_Choix_AC::TFrm_Choix_AC(TDM1& dm, QWidget* parent)
    : CandidateListForm(dm, true, QStringLiteral("Frm_Choix_AC"), parent)
{
    auto panel = [this](const QString& name, int x) {
        auto* w = new QWidget(this);
        w->setObjectName(name);
        w->setGeometry(x, 0, 254, 100);
        return w;
    };
    QWidget* poles = panel(QStringLiteral("PanelPoles"), 2);
    QWidget* supply = panel(QStringLiteral("PanelSupply"), 256);
    auto radio = [this](QWidget* p, QButtonGroup* g, int n, int y) {
        auto* b = new QRadioButton(p);
        b->setObjectName(QStringLiteral("RadioButton%1").arg(n));
        b->setGeometry(8, y, 238, 20);
        g->addButton(b);
        connect(b, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
        return b;
    };
    auto* gp = new QButtonGroup(this);
    auto* gs = new QButtonGroup(this);
    RadioButton5 = radio(poles, gp, 5, 6);
    RadioButton6 = radio(poles, gp, 6, 28);
    RadioButton7 = radio(poles, gp, 7, 50);
    RadioButton8 = radio(poles, gp, 8, 72);
    RadioButton9 = radio(supply, gs, 9, 6);
    RadioButton10 = radio(supply, gs, 10, 28);
    RadioButton11 = radio(supply, gs, 11, 50);
    RadioButton12 = radio(supply, gs, 12, 72);
    RadioButton5->setChecked(true);
    RadioButton9->setChecked(true);
    RadioButton8->hide();
    for (QRadioButton* b : {RadioButton9, RadioButton10, RadioButton11, RadioButton12})
        b->hide();
}

void TFrm_Choix_AC::fixedCaptions()
{
    const char* keys[5] = {"txt0047", "txt0213", "txt0048", "txt0240", "txt0216"};
    for (Column& c : columns)
        for (int r = 0; r < 5; ++r)
            caption(c.cap[size_t(4 + r)], QString::fromLatin1(keys[r]), QStringLiteral(" (B)"));
    TDM1& dm = tdm1();
    auto set = [&](QRadioButton* b, const QString& prefix, const char* key) {
        if (auto t = dm.findText(QString::fromLatin1(key)))
            b->setText(prefix + *t);
    };
    set(RadioButton5, QString(), "txt0043");
    set(RadioButton9, QString(), "txt0043");
    set(RadioButton6, QStringLiteral("6 "), "txt0367");
    set(RadioButton7, QStringLiteral("4 "), "txt0367");
    set(RadioButton8, QStringLiteral("2 "), "txt0367");
    set(RadioButton10, QString(), "txt0368");
    set(RadioButton11, QString(), "txt0369");
    set(RadioButton12, QString(), "txt0370");
}

AcFilters TFrm_Choix_AC::filters() const
{
    AcFilters f;
    f.poles = RadioButton6->isChecked() ? 6 : RadioButton7->isChecked() ? 4 : RadioButton8->isChecked() ? 2 : 0;
    using S = AcFilters::Supply;
    f.supply = RadioButton10->isChecked()   ? S::SinglePhase
               : RadioButton11->isChecked() ? S::ThreePhase230
               : RadioButton12->isChecked() ? S::ThreePhase400
                                            : S::All;
    return f;
}

void TFrm_Choix_AC::RemplirDatas()
{
    TDM1& dm = tdm1();
    const FanUnitProfile& profile = Program().profile;
    evaluateList(
        [&](const Duty& duty, const QString& acces) {
            Evaluation<ZOR_fans> e = RemplirDatasAc(profile, ReadAcUnits(dm, profile, selection().ConfigCaisson), duty,
                                                     filters(), acces);
            selection().AC_fans = std::move(e.fans);
            return e.badCatalogueUnits;
        },
        [this] { selection().AC_fans.clear(); });
}

void TFrm_Choix_AC::RadioButton1Click()
{
    PremierCandidat = 0;
    RemplirDatas();
    Button1Click();
}

} // namespace kv::fanunit
