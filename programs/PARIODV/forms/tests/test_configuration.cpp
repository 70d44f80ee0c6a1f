// The PARIO DV configuration form on the sample catalogue with a stand-in exchanger: set-up per
// model, the option groups and the model code, the remembered choices, drawings, prices, the
// coil-section page, the offer chain and the back button, also through real modal loops.

#include "../Src_Main.h"

#include <KvTestTree.h>
#include <KvUi.h>
#include <ParioDrawingSet.h>
#include <ParioDvProfile.h>
#include <Src_DM1.h>
#include <SvgRender.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <gtest/gtest.h>

using namespace pario;

namespace {

const QString kData = QStringLiteral(KV_DATA_DIR);

class FixedDuty : public kv::DutyInputs {
public:
    QStringList texts{"1000", "-10", "90", "1000", "22", "50"};
    QString dutyText(int index) const override { return texts.value(index - 1); }
};

// 80 % recovery; pressure drops 90 / 85 Pa; state 0 with results.
void fakeExchanger(double* in, double* out)
{
    for (int k = 0; k < 37; ++k)
        out[k] = k;
    out[0] = 0;
    for (int k = 0; k < 9; ++k)
        out[k + 1] = in[k];
    out[13] = in[2] + 0.8 * (in[5] - in[2]);
    out[26] = in[5] - 0.8 * (in[5] - in[2]);
    out[22] = 90;
    out[35] = 85;
}

struct World {
    kvtest::RunTree tree{true, QStringLiteral("PARIO DV Serie"), QStringLiteral("DatasPARIODV")};
    std::unique_ptr<kv::TDM1> dm;
    FixedDuty duty;
    QStringList shown; // messages shown
    int fanForms = 0, options = 0, quotations = 0, plans = 0;
    QString gross;
    QList<int> fanTags;

    World()
    {
        tree.buildSampleDatabases();
        QDir().mkpath(tree.programDir + "Drawings");
        QDir src(kData + "/Drawings/PARIODV");
        for (const QString& f : src.entryList({"*.svg"}, QDir::Files))
            QFile::copy(src.filePath(f), tree.programDir + "Drawings/" + f);
        dm = std::make_unique<kv::TDM1>(kv::parioDvProfile(), kv::StartEnvironment{tree.programDir, tree.appData});
        dm->DataModuleCreate();
        dm->GS_CALCULATION = fakeExchanger;
        dm->GS_K_CALCULATION = fakeExchanger;
        dm->S.Duty = &duty;
        dm->onMessage = [this](const QString& m) { shown << m; };
        kv::ui::messageHook() = [this](QWidget*, const QString& m) { shown << m; };
        Seams() = ParioSeams{};
        Seams().openFanForm = [this](QWidget*, kv::TDM1&, const FanFormRequest& r) {
            ++fanForms;
            fanTags << r.tag;
            (r.tag == 6 ? StateOf(*dm).FanPulsionChoisi : StateOf(*dm).FanExtractionChoisi) = true;
        };
        Seams().openOptions = [this](QWidget*, kv::TDM1&) { ++options; };
        Seams().openQuotation = [this](QWidget*, kv::TDM1&, const QString& g, bool) {
            ++quotations;
            gross = g;
        };
        Seams().openPlan = [this](QWidget*, kv::TDM1&, const QString&) { ++plans; };
        Seams().openSettingsForm = [](QWidget*, kv::TDM1&, kv::SettingsForm) {};
    }
    ~World()
    {
        kv::ui::messageHook() = {};
        Seams() = ParioSeams{};
    }
    // A configuration form of a model, activated as the start form shows it (after its
    // preview rated the exchanger).
    std::unique_ptr<TFrm_Main> open(const QString& model)
    {
        drawings(model, false);
        dm->S.ModeleHR = model;
        dm->CalculGS(duty.texts[0], duty.texts[1], duty.texts[2], duty.texts[3], duty.texts[4], duty.texts[5]);
        auto f = std::make_unique<TFrm_Main>(*dm);
        f->FormActivate();
        return f;
    }
    ParioState& st() { return StateOf(*dm); }
    // The model's unit drawings (and its zone pictures and side views) as the build renders them.
    void drawings(const QString& model, bool zones)
    {
        for (const DrawingSource& d : ParioDrawingSources({model})) {
            if (zones || d.name.endsWith(QLatin1String("_0"))) {
                EXPECT_TRUE(kv::RenderSvgToPng(d.svg, tree.programDir + "Drawings/" + d.name + ".png", nullptr,
                                               d.transparent ? kv::SvgBackground::Transparent : kv::SvgBackground::White));
            }
        }
    }
};

QString cellText(KvStringGrid* g, int c, int r) { return g->cell(c, r); }

} // namespace

TEST(ParioConfiguration, SetUpPerModel)
{
    World w;
    auto f = w.open("450T GT R");
    EXPECT_FALSE(f->wwRadioGroupVEX->isVisibleTo(f.get()));
    EXPECT_FALSE(f->wwRadioGroupRL->isVisibleTo(f.get()));
    EXPECT_FALSE(f->wwRadioGroup1->isVisibleTo(f.get()));
    EXPECT_FALSE(f->wwRadioGroup8->isVisibleTo(f.get()));
    EXPECT_FALSE(f->wwRadioGroupKitCA->isVisibleTo(f.get()));
    EXPECT_EQ(f->PanelDessin->size(), QSize(667, 540));
    EXPECT_EQ(w.dm->S.ModeleHR, "450T GT R");
    f->wwCheckBox1->setChecked(true);
    EXPECT_TRUE(f->coilPageInFront());
    EXPECT_EQ(f->PanelDessinHRkBA->height(), 159);

    auto g = w.open("450 GT L");
    EXPECT_FLOAT_EQ(w.st().EchelleDessin, 1.2f);
    EXPECT_EQ(g->PanelDessin->size(), QSize(667, 540));
    auto h = w.open("450 BE R");
    EXPECT_TRUE(h->wwRadioGroupKitCA->isVisibleTo(h.get()));
    EXPECT_EQ(h->PanelDessin->size(), QSize(657, 567));
    EXPECT_TRUE(w.shown.isEmpty()) << w.shown.join("\n").toStdString();
}

TEST(ParioConfiguration, EverySampleSizeOpensWithPathsPricesAndItsPlate)
{
    World w;
    int standard = 0, kPlate = 0;
    w.dm->GS_CALCULATION = [&](double* in, double* out) { ++standard; fakeExchanger(in, out); };
    w.dm->GS_K_CALCULATION = [&](double* in, double* out) { ++kPlate; fakeExchanger(in, out); };
    for (const QString& m : ModelCodes()) {
        w.st().ChoixMemorises.fill(0);
        w.dm->S.GardeChoix = false;
        standard = kPlate = 0;
        auto f = w.open(m);
        f->wwRadioGroupRL->clickItem(m.contains(" L") ? 1 : 0);
        f->wwRadioGroupVEX->clickItem(m.contains("OUT") ? 1 : 0);
        EXPECT_EQ(w.dm->S.ModeleHR, m.contains("OUT") ? QString(m).replace(" L OUT", " R OUT") : m);
        ASSERT_TRUE(f->CalculPDCAirNeuf(false).ok()) << m.toStdString();
        ASSERT_TRUE(f->CalculPDCAirVicie(false).ok()) << m.toStdString();
        EXPECT_GT(w.st().pdcAirNeuf, 90.0) << m.toStdString();
        EXPECT_EQ(cellText(f->StringGridDetail, 0, 0).size(), 6) << m.toStdString();
        EXPECT_EQ(w.dm->S.CodeBarreQC.size(), 23) << m.toStdString();
        EXPECT_FALSE(f->drawingFile().isEmpty()) << m.toStdString();
        const bool t = IsTModel(m);
        EXPECT_EQ(kPlate > 0, t) << m.toStdString();
        EXPECT_EQ(standard > 0, !t) << m.toStdString();
        f->close();
    }
    EXPECT_TRUE(w.shown.isEmpty()) << w.shown.join("\n").toStdString();
}

TEST(ParioConfiguration, TheConstantAirflowItemPricesTheKitOnEveryModelWithoutGT)
{
    // The fan-control group reads "Constant torque" for item 0 and "Constant airflow (CA
    // kit)" for item 1, and only item 1 adds the kit's price line (drawing 80), the T models too.
    World w;
    for (const QString m : {"300T R", "400T L", "450 BE R", "450 R OUT"}) {
        w.st().ChoixMemorises.fill(0);
        w.dm->S.GardeChoix = false;
        auto f = w.open(m);
        f->wwRadioGroupRL->clickItem(m.contains(" L") ? 1 : 0);
        f->wwRadioGroupVEX->clickItem(m.contains("OUT") ? 1 : 0);
        ASSERT_EQ(w.dm->S.ModeleHR, m);
        ASSERT_TRUE(f->wwRadioGroupKitCA->isVisibleTo(f.get())) << m.toStdString();
        EXPECT_EQ(f->wwRadioGroupKitCA->itemText(0), "Constant torque");
        EXPECT_EQ(f->wwRadioGroupKitCA->itemText(1), "Constant airflow (CA kit)");
        auto labels = [&] {
            QStringList l;
            for (int r = 0; r < f->StringGridDetail->rowCount(); ++r)
                l << cellText(f->StringGridDetail, 1, r);
            return l;
        };
        // The kit's line: its label in the user's language.
        const QString kit = w.dm->Text("txt0711");
        f->wwRadioGroupKitCA->clickItem(0);
        EXPECT_TRUE(labels().filter(kit).isEmpty()) << labels().join(" | ").toStdString();
        f->wwRadioGroupKitCA->clickItem(1);
        EXPECT_EQ(labels().filter(kit).size(), 1) << m.toStdString() << ": " << labels().join(" | ").toStdString();
        f->close();
    }
    EXPECT_TRUE(w.shown.isEmpty()) << w.shown.join("\n").toStdString();
}

TEST(ParioConfiguration, OutdoorMountingForcesTheRightHandAndBack)
{
    World w;
    auto f = w.open("450 GT L");
    EXPECT_EQ(w.dm->S.ModeleHR, "450 GT R"); // first opening of the run: hand item 0
    f->wwRadioGroupRL->clickItem(1);
    EXPECT_EQ(w.dm->S.ModeleHR, "450 GT L");
    f->wwRadioGroupVEX->clickItem(1);
    EXPECT_EQ(w.dm->S.ModeleHR, "450 GT R OUT");
    EXPECT_EQ(f->wwRadioGroupRL->itemIndex(), 0);
    EXPECT_FALSE(f->wwRadioGroupRL->isItemEnabled(1));
    f->wwRadioGroupVEX->clickItem(0);
    EXPECT_EQ(w.dm->S.ModeleHR, "450 GT R");
    EXPECT_TRUE(f->wwRadioGroupRL->isItemEnabled(1));
    f->wwRadioGroupRL->clickItem(1);
    EXPECT_EQ(w.dm->S.ModeleHR, "450 GT L");
    // the outdoor unit's components on the next path computation
    f->wwRadioGroupVEX->clickItem(1);
    ASSERT_TRUE(f->CalculPDCAirNeuf(false).ok()) << f->messages.join("\n").toStdString();
    EXPECT_EQ(w.st().sing.SingAU.sing, "AU");
    EXPECT_TRUE(w.st().sing.SingAirNeufER == kv::MySING{});
}

TEST(ParioConfiguration, HeatersOfTheTModelsChangeDrawingPricesAndPaths)
{
    World w;
    auto f = w.open("300T R");
    EXPECT_TRUE(f->drawingFile().endsWith("PARIO_300TR_10_0.png")) << f->drawingFile().toStdString();
    const QString base = cellText(f->StringGridDetail, 0, 0);
    f->wwRadioGroup1->clickItem(1);
    f->wwRadioGroup8->clickItem(1);
    EXPECT_TRUE(f->drawingFile().endsWith("PARIO_300TR_16_0.png")) << f->drawingFile().toStdString();
    EXPECT_NE(cellText(f->StringGridDetail, 0, 0), base);
    EXPECT_EQ(cellText(f->StringGridDetail, 0, 0).size(), 6);
    EXPECT_EQ(w.st().sing.SingKWin.sing, "KWin");
    EXPECT_EQ(w.st().sing.SingKWout.sing, "KWout");
    EXPECT_GT(w.st().sing.SingKWout.Tout, w.st().sing.SingKWout.Tin);
    EXPECT_FALSE(w.st().FanPulsionChoisi);
    EXPECT_FALSE(w.st().OptionsChoisies);
    // The exchanger was last rated at the pre-heated outdoor air, with its moisture kept.
    EXPECT_NEAR(w.dm->S.GSIn[2], double(w.st().sing.SingKWin.Tout), 1e-4);
    EXPECT_LT(w.dm->S.GSIn[3], 90.0); // warmer air, same humidity ratio: lower relative humidity
    EXPECT_TRUE(w.shown.isEmpty()) << w.shown.join("\n").toStdString();
}

TEST(ParioConfiguration, CoilSectionApplicationValveKitAndPrices)
{
    World w;
    auto f = w.open("600 GT R");
    EXPECT_EQ(f->wwRadioGroupBAC->itemIndex(), 1);      // item 0 is disabled
    EXPECT_FALSE(f->wwRadioGroupBAC->isItemEnabled(0));
    f->wwCheckBox1->setChecked(true);
    EXPECT_TRUE(f->coilPageInFront());
    EXPECT_FALSE(f->borderIcons());
    EXPECT_EQ(f->wwRadioGroupBAV3V->itemIndex(), 1);
    bool kit144 = false;
    for (int r = 0; r < f->StringGridBA->rowCount(); ++r)
        kit144 = kit144 || cellText(f->StringGridBA, 1, r)
                               .startsWith(w.dm->Text("txt0723") + " - " + w.dm->Text("txt0944") + ", 4 " + w.dm->Text("txt9311"));
    EXPECT_TRUE(kit144);
    EXPECT_EQ(f->StringGridBA->rowCount(), 7);
    EXPECT_EQ(cellText(f->StringGridBA, 1, 6), "Total");
    EXPECT_TRUE(cellText(f->StringGridBA, 1, 1).endsWith("(" + f->wwRadioGroupBAC->itemText(1) + ")"));

    f->wwRadioGroupBAC->clickItem(4);
    EXPECT_EQ(f->wwRadioGroupBAV3V->itemIndex(), 2);
    EXPECT_FALSE(f->wwRadioGroupBAV3V->isItemEnabled(1));
    EXPECT_TRUE(f->coilPictureFile().endsWith("PARIO_BA_103.svg")) << f->coilPictureFile().toStdString();
    // The documents draw the centre picture from the state, with the size the form shows.
    EXPECT_EQ(w.st().coilPictureFile, f->coilPictureFile());
    EXPECT_EQ(w.st().coilPictureSizes[1], f->ImageBAC->size());
    EXPECT_EQ(cellText(f->StringGridBA, 0, 2), "990001");

    // A coil calculated for one application is dropped when another is chosen; choosing the
    // same item again keeps it.
    w.st().NVBA.NVapplication = "EVAPORATING";
    w.st().NVBA.NVfluide = "R410A";
    f->wwRadioGroupBAC->clickItem(4);
    EXPECT_EQ(w.st().NVBA.NVfluide, "R410A");
    f->wwRadioGroupBAC->clickItem(2);
    EXPECT_TRUE(w.st().NVBA.NVapplication.isEmpty());
    EXPECT_TRUE(w.st().NVBA.NVfluide.isEmpty());

    // Clearing the box empties the coil result; a right click then sends the page back.
    w.st().NVBA.NVapplication = "HEATING";
    f->wwCheckBox1->setChecked(false);
    EXPECT_TRUE(w.st().NVBA.NVapplication.isEmpty());
    EXPECT_TRUE(f->coilPageInFront());
    f->wwCheckBox1MouseDown(Qt::RightButton);
    EXPECT_FALSE(f->coilPageInFront());
    EXPECT_TRUE(f->borderIcons());
}

TEST(ParioConfiguration, RememberedChoicesAfterTheBackButton)
{
    World w;
    {
        auto f = w.open("600 GT R");
        f->wwRadioGroupRL->clickItem(1);
        f->wwRadioGroupVEX->clickItem(1); // outdoor: right hand
        f->wwRadioGroupRL->setItemEnabled(1, true);
        f->wwRadioGroupRL->setItemIndex(1); // a remembered left hand with outdoor mounting
        f->close();                         // the close box stores, the flag stays 0
    }
    {
        auto f = w.open("600 GT R");
        EXPECT_EQ(w.dm->S.ModeleHR, "600 GT R"); // nothing used: the flag was never set
        f->wwRadioGroupRL->clickItem(1);
        f->wwRadioGroupVEX->clickItem(1);
        f->wwRadioGroupBAC->clickItem(3);
        f->BitBtnWithColor3Click();
        EXPECT_TRUE(w.dm->S.GardeChoix);
    }
    w.st().ChoixMemorises[ChoixHand] = 1; // left and outdoor remembered
    {
        auto f = w.open("600 GT R");
        EXPECT_EQ(w.dm->S.ModeleHR, "600 GT R OUT");
        EXPECT_EQ(f->wwRadioGroupBAC->itemIndex(), 3);
        f->close();
    }
    w.st().ChoixMemorises[ChoixHand] = 1;
    w.st().ChoixMemorises[ChoixMounting] = 0;
    w.st().ChoixMemorises[ChoixApplication] = 0; // item 0 is disabled: item 1
    {
        auto f = w.open("300T R");
        EXPECT_EQ(w.dm->S.ModeleHR, "300T L"); // a hidden hand group is still enabled
        EXPECT_EQ(f->wwRadioGroupBAC->itemIndex(), 1);
    }
}

TEST(ParioConfiguration, QualityCodeWeightAndTheOfferButtonTwice)
{
    World w;
    auto f = w.open("450 R");
    const QString code = cellText(f->StringGridDetail, 0, 0);
    ASSERT_EQ(code.size(), 6);
    EXPECT_EQ(w.dm->S.CodeBarreQC, code + "03020201010110000");
    EXPECT_FALSE(w.st().PoidsUnite.isEmpty());
    w.dm->settings().writeInteger("Commun\\User", "BarCodeQC", 0);
    f->Prix();
    EXPECT_TRUE(w.dm->S.CodeBarreQC.isEmpty());
    w.dm->settings().writeInteger("Commun\\User", "BarCodeQC", 1);

    f->BitBtnWithColor1Click();
    EXPECT_EQ(w.fanTags, (QList<int>{6, 3}));
    EXPECT_EQ(w.options, 1);
    EXPECT_EQ(w.quotations, 1);
    EXPECT_EQ(w.gross, cellText(f->StringGridDetail, 2, f->StringGridDetail->rowCount() - 1));
    f->BitBtnWithColor1Click();
    EXPECT_EQ(w.fanForms, 2);
    EXPECT_EQ(w.options, 1);
    EXPECT_EQ(w.quotations, 2);
    // a heating or casing change asks for the fans again; the options chosen stay chosen
    f->wwCheckBoxHabillage->setChecked(true); // its panel is hidden on this size; the box still acts
    f->BitBtnWithColor1Click();
    EXPECT_EQ(w.fanForms, 4);
    EXPECT_EQ(w.options, 1);
    EXPECT_TRUE(w.shown.isEmpty()) << w.shown.join("\n").toStdString();

    // a supply fan form that leaves its fan unchosen stops the offer: no extract fan, no quotation
    f->wwCheckBoxHabillage->setChecked(false);
    Seams().openFanForm = [&](QWidget*, kv::TDM1&, const FanFormRequest& r) { w.fanTags << r.tag; };
    w.fanTags.clear();
    const int quotations = w.quotations;
    f->BitBtnWithColor1Click();
    EXPECT_EQ(w.fanTags, (QList<int>{6}));
    EXPECT_EQ(w.quotations, quotations);
}

TEST(ParioConfiguration, PlanButtonWithoutArticleCodeGivesAMessage)
{
    World w;
    auto f = w.open("800 GT L");
    f->BitBtnWithColor4Click();
    EXPECT_EQ(w.plans, 1);
    f->StringGridDetail->setCell(0, 0, QString());
    f->BitBtnWithColor4Click();
    EXPECT_EQ(w.plans, 1);
    ASSERT_EQ(f->messages.size(), 1);
    EXPECT_EQ(f->messages.front(), w.dm->Text(TxtPlanNoArticle));
}

TEST(ParioConfiguration, AComponentThatCannotBeComputedGivesOneMessageAndNoTotal)
{
    World w;
    w.duty.texts[0] = "0"; // no supply airflow
    auto f = w.open("800 GT R");
    EXPECT_FALSE(f->CalculPDCAirNeuf(false).ok());
    EXPECT_TRUE(w.st().sing.SingAirNeufINTERNE == kv::MySING{}); // no record written
    // the activation and the call above met the failure three times: one message
    const QString component = w.dm->Text(TxtComponentFailed).arg("800 GT R", "INTERNE");
    EXPECT_EQ(f->messages.count(component), 1) << f->messages.join("\n").toStdString();
    // the exchanger was not rated outside the size's airflows: no extract total either
    EXPECT_EQ(f->messages.count(w.dm->Text(TxtExchangerRefused)), 1);
    QApplication::processEvents();
    EXPECT_EQ(w.shown.size(), f->messages.size());
}

// A path without a total (here a component that cannot be computed without its airflow)
// stops the offer button: the failure is shown, no fan form of that path and no quotation
// open. Without a supply airflow no fan form opens; an extract airflow gone while the supply
// fan form is open stops the offer after that form.
TEST(ParioConfiguration, APathWithoutATotalOpensNoQuotation)
{
    for (const bool supplyFails : {true, false}) {
        World w;
        if (supplyFails)
            w.duty.texts[0] = "0";
        auto f = w.open("800 GT R");
        QApplication::processEvents(); // the activation's messages are shown
        f->messages.clear();
        Seams().openFanForm = [&](QWidget*, kv::TDM1&, const FanFormRequest& r) {
            w.fanTags << r.tag;
            StateOf(*w.dm).FanPulsionChoisi = true;
            w.duty.texts[3] = "0";
        };
        f->BitBtnWithColor1Click();
        EXPECT_EQ(w.fanTags, supplyFails ? QList<int>{} : QList<int>{6});
        EXPECT_EQ(w.quotations, 0) << supplyFails;
        EXPECT_FALSE(f->messages.isEmpty()) << supplyFails;
    }
}

TEST(ParioConfiguration, LanguageChangeRewritesTheSettingAndTheCaptions)
{
    World w;
    auto f = w.open("450 BE L");
    const QString before = f->BitBtnWithColor1->text();
    kv::db::Table& t = *w.dm->TblTraductions;
    int row = -1;
    for (int r = 0; r < t.recordCount(); ++r)
        if (t.valueAt(r, "LANGUEID").toInt() == 2)
            row = r;
    ASSERT_GE(row, 0);
    f->wwDBLookupCombo1->chooseRow(row);
    EXPECT_EQ(w.dm->settings().readInteger("Commun\\User", "Languageid", 1), 2);
    EXPECT_NE(f->BitBtnWithColor1->text(), before);
    EXPECT_EQ(f->windowTitle(), *w.dm->findText("txt0544") + " Serie");
}

// Every item of the coil page that is a word speaks the language chosen in the form's list:
// the valve kit's and the sides' "none" as the other groups' "none" (the kits are article names).
TEST(ParioConfiguration, TheCoilPagesNoneIsInTheLanguageChosen)
{
    World w;
    auto f = w.open("600 GT R");
    kv::db::Table& t = *w.dm->TblTraductions;
    const std::pair<int, const char*> cases[] = {{2, "Aucun"}, {3, "Geen"}, {4, "Keine"}, {1, "None"}};
    for (const auto& [language, none] : cases) {
        SCOPED_TRACE(none);
        int row = -1;
        for (int r = 0; r < t.recordCount(); ++r)
            if (t.valueAt(r, "LANGUEID").toInt() == language)
                row = r;
        ASSERT_GE(row, 0);
        f->wwDBLookupCombo1->chooseRow(row);
        ASSERT_NE(f->wwRadioGroupBAV3V, nullptr);
        EXPECT_EQ(f->wwRadioGroupBAV3V->itemText(0), QString::fromUtf8(none));
        EXPECT_EQ(f->wwRadioGroupBAV3V->itemText(1), "Kit V3V+SMO+SAT");
        EXPECT_EQ(f->wwRadioGroupBAL->itemText(0), QString::fromUtf8(none));
    }
}

TEST(ParioConfiguration, OfferChainAndBackThroughRealModalLoops)
{
    World w;
    w.dm->S.ModeleHR = "1000 GT R";
    w.dm->CalculGS("1000", "-10", "90", "1000", "22", "50");
    bool hiddenWhileFanForm = true;
    int shownFans = 0;
    // Fan forms that are real dialogs, each ended by the user's close.
    Seams().openFanForm = [&](QWidget* owner, kv::TDM1& dm, const FanFormRequest& r) {
        QDialog fan;
        fan.setObjectName(QStringLiteral("fan%1").arg(r.tag));
        hiddenWhileFanForm = hiddenWhileFanForm && !owner->isVisible();
        if (fan.exec() == QDialog::Accepted) {
            ++shownFans;
            (r.tag == 6 ? StateOf(dm).FanPulsionChoisi : StateOf(dm).FanExtractionChoisi) = true;
        }
    };
    Seams().openOptions = [&](QWidget* owner, kv::TDM1&) {
        QDialog o(owner);
        o.setObjectName("options");
        o.exec();
        ++w.options;
    };
    QStringList seen;
    std::function<void()> step = [&] {
        QWidget* top = QApplication::activeModalWidget();
        if (!top) {
            QTimer::singleShot(20, step);
            return;
        }
        const QString name = top->objectName();
        if (seen.isEmpty() || seen.back() != name)
            seen << name;
        if (name == "Frm_Main") {
            auto* m = static_cast<TFrm_Main*>(top);
            if (w.quotations == 0)
                QTimer::singleShot(0, m, [m] { m->BitBtnWithColor1->click(); });
            else
                QTimer::singleShot(0, m, [m] { m->BitBtnWithColor3->click(); });
        } else if (auto* d = qobject_cast<QDialog*>(top)) {
            d->accept();
        }
        if (w.quotations == 0 || QApplication::activeModalWidget())
            QTimer::singleShot(30, step);
    };
    QTimer::singleShot(0, step);
    QWidget start;
    start.show();
    OpenConfiguration(*w.dm, &start);
    EXPECT_EQ(w.quotations, 1);
    EXPECT_EQ(shownFans, 2);
    EXPECT_TRUE(hiddenWhileFanForm);
    EXPECT_EQ(w.options, 1);
    EXPECT_TRUE(w.dm->S.GardeChoix); // left through the back button
    EXPECT_FALSE(w.st().FanPulsionChoisi); // cleared when the form closed
    EXPECT_EQ(seen.value(0), "Frm_Main");
    EXPECT_TRUE(seen.contains("fan6") && seen.contains("fan3") && seen.contains("options"))
        << seen.join(",").toStdString();
    EXPECT_TRUE(QApplication::activeModalWidget() == nullptr);
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kv::ui::registerFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// The pointer over the drawing names the component under it; a click opens its form.
TEST(ParioConfiguration, DrawingHoverAndClicks)
{
    World w;
    QStringList opened;
    kv::ui::execHook() = [&](QDialog& d) {
        opened << d.objectName();
        return 0;
    };
    auto f = w.open("600 GT R");
    f->Image0->OnMouseMove(200, 200);
    EXPECT_EQ(w.st().NumZone, 3);
    EXPECT_EQ(f->EditZoneImage0->text(), "3");
    EXPECT_EQ(f->Image0->toolTip(), w.dm->Text("txt0355"));
    f->Image0->OnClick();
    EXPECT_EQ(w.fanTags, QList<int>({3}));
    f->Image0->OnMouseMove(160, 350); // supply filter
    EXPECT_EQ(w.st().NumZone, 4);
    f->Image0->OnClick();
    f->Image0->OnMouseMove(300, 300); // exchanger
    f->Image0->OnClick();
    EXPECT_EQ(opened, QStringList({"Frm_detail_filtre", "Frm_detail_HR"}));
    // Leaving the drawing keeps the zone; the activation sets it to 0.
    f->FormActivate();
    EXPECT_EQ(w.st().NumZone, 0);
    kv::ui::execHook() = {};
}

TEST(ParioConfiguration, HoverShowsTheHighlightedZoneAndEndsOpenTheirSideView)
{
    World w;
    w.drawings("450 GT R", true);
    auto f = w.open("450 GT R");
    ASSERT_TRUE(f->drawingFile().endsWith("PARIO_450GTR_10_0.png")) << f->drawingFile().toStdString();
    const QImage plain = f->Image0->pixmap().toImage();
    // Zone 6 (the supply fan) at the 1.2 scale of the 450 GT: its highlighted picture.
    f->Image0->OnMouseMove(int(380 * 1.2), int(170 * 1.2));
    ASSERT_EQ(w.st().NumZone, 6);
    EXPECT_TRUE(f->m_drawing->zonePicture().endsWith("PARIO_450GTR_10_6.png"));
    const QImage lit = f->Image0->pixmap().toImage();
    ASSERT_EQ(lit.size(), plain.size());
    EXPECT_NE(lit.pixel(int(380 * 1.2), int(170 * 1.2)), plain.pixel(int(380 * 1.2), int(170 * 1.2)));
    EXPECT_EQ(lit.pixel(int(140 * 1.2), int(280 * 1.2)), plain.pixel(int(140 * 1.2), int(280 * 1.2))); // zone 4
    // The first end's connection opens its side view over the drawing; a click on it hides it.
    f->Image0->OnMouseMove(int(90 * 1.2), int(150 * 1.2));
    ASSERT_EQ(w.st().NumZone, 1);
    f->Image0->OnClick();
    EXPECT_TRUE(f->m_drawing->sideView().endsWith("Drawings/450 GT R_d.png")) << f->m_drawing->sideView().toStdString();
    EXPECT_FALSE(f->PanelLateral->isHidden());
    EXPECT_FALSE(f->Image1->pixmap().isNull());
    f->Image1->OnClick();
    EXPECT_TRUE(f->PanelLateral->isHidden());
    // The second end: "_g".
    f->Image0->OnMouseMove(int(460 * 1.2), int(280 * 1.2));
    ASSERT_EQ(w.st().NumZone, 9);
    f->Image0->OnClick();
    EXPECT_TRUE(f->m_drawing->sideView().endsWith("Drawings/450 GT R_g.png"));
}
