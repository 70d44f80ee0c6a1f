// The configuration form: opening every size, saved choices, the order of computation of each
// handler, zones, prices, the coil panel.

#include "FormsFixture.h"
#include "PublishedView.h"

#include <HsgtModels.h>
#include <HsgtSeams.h>
#include <HsgtPrice.h>
#include <KvNumber.h>
#include <Src_Detail_ZEK.h>
#include <Src_Main.h>
#include <Src_Options.h>
#include <QFile>
#include <QProcess>

#include <QApplication>
#include <cmath>
#include <gtest/gtest.h>

using namespace hsgt;
using hsgt::test::Env;

namespace {
// Sets the duty before building the form, because the form computes its drawing, prices and air
// paths from the data module while it is being shown. Events are processed so that work queued by
// show() is done before the caller looks. The caller owns the form, and env must outlive it
// because the form works on env.dm().
std::unique_ptr<TFrm_Main> open(Env& env, const QString& model)
{
    env.setDutyFor(model);
    auto f = std::make_unique<TFrm_Main>(env.dm());
    f->show();
    QApplication::processEvents();
    return f;
}
} // namespace

// One Env serves the six sizes, so each round also shows that opening a size does not depend on
// what the previous form left in the state. Every expected price comes from a direct call of the
// computation, not from fixed amounts.
TEST(ConfigurationForm, EverySizeOpensWithItsDrawingPricesAndBothPaths)
{
    Env env;
    for (const QString size : {"450", "600", "1000", "1300", "1600", "2000"}) {
        const QString model = size + " GT L";
        SCOPED_TRACE(model.toStdString());
        // Messages gather in the shared Env; clearing them ties a failure to the size being
        // opened.
        env.messages.clear();
        auto f = open(env, model);
        EXPECT_TRUE(env.messages.isEmpty()) << env.messages.join("\n").toStdString();
        EXPECT_EQ(env.dm().ModeleHR(), model);
        // Trace holds the names of the steps in the order they ran, so this equality also fails on
        // a step run twice.
        EXPECT_EQ(f->Trace, (QStringList{"drawing", "Prix", "supply", "extract"}));
        EXPECT_TRUE(f->zonePicture().endsWith("HSGT_" + size + "L_0.png")) << f->zonePicture().toStdString();
        EXPECT_FALSE(f->Image0->pixmap().isNull());
        // The drawing is centred in a width of 1018: (1018 - 720) / 2 puts its left edge at 149.
        EXPECT_EQ(f->PanelDessin->geometry(), QRect((1018 - 720) / 2, 90, 720, 465));
        EXPECT_EQ(env.st().drawingWidth, 720);
        EXPECT_EQ(env.st().drawingHeight, 465);
        // The unit lines equal the computation's, the total row last.
        PriceSettings ps = f->configuration().priceSettings();
        // Priced from the rows, settings and bar code inputs the form itself uses, with false for
        // the pre-heater, so a difference can only come from how the form fills its grid and
        // state.
        const UnitPrice expect = hsgt::Prix(f->configuration().prixRows(), model, false, ps,
                                            f->configuration().barCodeInputs(QString()));
        ASSERT_FALSE(expect.grid.lines.isEmpty());
        KvStringGrid* g = f->StringGridDetail;
        // The second argument is the minimum number of rows. Short price lists therefore leave
        // blank rows between the last line and the total, which is why the total is looked up at
        // rowCount() - 1 and not right after the lines.
        EXPECT_EQ(g->rowCount(), GridRowCount(int(expect.grid.lines.size()), 5));
        for (int i = 0; i < expect.grid.lines.size(); ++i) {
            EXPECT_EQ(g->cell(0, i), expect.grid.lines[i].code);
            EXPECT_EQ(g->cell(2, i), expect.grid.lines[i].price);
        }
        EXPECT_EQ(g->cell(1, g->rowCount() - 1), "Total");
        EXPECT_EQ(g->cell(2, g->rowCount() - 1), expect.grid.totalText);
        EXPECT_EQ(g->cell(3, g->rowCount() - 1), "EUR");
        EXPECT_EQ(env.st().PoidsUnite, expect.poidsUnite);
        EXPECT_EQ(env.st().CodeQC, expect.codeQC);
        EXPECT_EQ(env.st().CodeQC.size(), 23);
        EXPECT_TRUE(env.st().pathsOk);
        EXPECT_GT(env.st().pdcAirNeuf, 80.0); // components plus the exchanger's 80 Pa
        EXPECT_GT(env.st().pdcAirVicie, 75.0);
        EXPECT_FALSE(f->coilPanelInFront());
        // Item 1 of this group is the L side and item 0 the R side; the six models opened here are
        // L codes.
        EXPECT_EQ(f->wwRadioGroupRL->itemIndex(), 1);
        EXPECT_EQ(f->wwRadioGroup1->itemIndex(), 0);
        f->close();
    }
}

// The pre-heater adds a price line, and the total has to take it in. The sum is built from the
// amounts printed in the grid, so the total must agree with what the user can add up.
TEST(ConfigurationForm, PricesWithThePreheaterFollowTheUnitLinesAndTheTotalSumsThem)
{
    Env env;
    auto f = open(env, "450 GT L");
    // Choosing the pre-heater opens its form. The empty handler leaves that form untouched, so the
    // choice goes through with its computed values.
    env.onShow = [](QDialog&) {};
    f->wwRadioGroup1->clickItem(1);
    const UnitPrice expect = hsgt::Prix(f->configuration().prixRows(), "450 GT L", true,
                                        f->configuration().priceSettings(), f->configuration().barCodeInputs({}));
    KvStringGrid* g = f->StringGridDetail;
    ASSERT_EQ(g->rowCount(), GridRowCount(int(expect.grid.lines.size()), 5));
    double sum = 0;
    for (int i = 0; i < expect.grid.lines.size(); ++i) {
        EXPECT_EQ(g->cell(0, i), expect.grid.lines[i].code);
        sum += kv::strToFloat(g->cell(2, i));
    }
    EXPECT_EQ(expect.grid.lines.last().code, "630450"); // the pre-heater line after the unit's
    EXPECT_NEAR(kv::strToFloat(g->cell(2, g->rowCount() - 1)), sum, 1e-6);
    // The seventh character of the QC code carries the pre-heater choice.
    EXPECT_EQ(env.st().CodeQC.mid(6, 1), "5");
}

// The blocks build on each other: the pre-heater chosen first is still active when the side
// changes and when the drawing is clicked. Trace is cleared before each action so that a block
// sees its own steps alone. Moving a block changes the state the later ones start from.
TEST(ConfigurationForm, OrderOfComputationOfEachHandler)
{
    Env env;
    auto f = open(env, "1000 GT L");
    env.onShow = [](QDialog&) {};

    f->Trace.clear();
    env.shown.clear();
    f->wwRadioGroup1->clickItem(1); // Electrique, by the user
    // The supply path runs on both sides of the exchanger rating: the rating needs the
    // pre-heater's outlet temperature, and the supply path is then run again after the rating.
    // Prices are done before the pre-heater form opens.
    EXPECT_EQ(f->Trace, (QStringList{"supply", "exchanger", "supply", "extract", "Prix", "preheaterForm"}));
    EXPECT_EQ(env.shown, QStringList{"Frm_detail_KWin"});
    // The exchanger was rated at the pre-heater's outlet temperature.
    EXPECT_FLOAT_EQ(float(env.dm().GSIn()[2]), env.st().sing.SingKWin.Tout);
    // The humidity is converted only with the moist-air functions present and a pre-heater that
    // gives power; otherwise there is no drop below 90 % to check.
    if (HsgtConfiguration::hasMoistAirFunctions() && env.st().sing.SingKWin.kw > 0) {
        EXPECT_LT(env.dm().GSIn()[3], 90.0); // heated air is drier
        EXPECT_GT(env.dm().GSIn()[3], 0.0);
    }

    f->Trace.clear();
    f->wwRadioGroupRL->clickItem(0);
    EXPECT_EQ(env.dm().ModeleHR(), "1000 GT R");
    // A change of side rates the exchanger first, since drawing, price and paths follow from the
    // new model code. The pre-heater is still chosen here, yet its form is not opened again.
    EXPECT_EQ(f->Trace, (QStringList{"exchanger", "drawing", "Prix", "supply", "extract"}));
    EXPECT_TRUE(f->zonePicture().endsWith("HSGT_1000R_0.png"));

    f->Trace.clear();
    env.shown.clear();
    // Set by hand so that the click has something to clear: it must withdraw both fan
    // confirmations and leave the options alone.
    env.st().VentiloPulsionChoisi = env.st().VentiloExtractionChoisi = env.st().OptionsValidees = true;
    f->Image0Click(); // zone 0: everything again, no pre-heater form; the options stay chosen
    EXPECT_EQ(f->Trace, (QStringList{"click", "supply", "extract", "supply", "exchanger", "supply", "extract", "Prix"}));
    EXPECT_TRUE(env.shown.isEmpty());
    EXPECT_FALSE(env.st().VentiloPulsionChoisi);
    EXPECT_FALSE(env.st().VentiloExtractionChoisi);
    EXPECT_TRUE(env.st().OptionsValidees);

    f->Trace.clear();
    f->wwCheckBox1->setChecked(true);
    // Only the first step and the presence of the coil price are fixed here; the order of the
    // steps between them is left open.
    EXPECT_EQ(f->Trace.first(), "coilPanel");
    EXPECT_TRUE(f->Trace.contains("PrixBA"));
    EXPECT_TRUE(f->coilPanelInFront());
    EXPECT_FALSE(f->borderIcons());
    f->Trace.clear();
    f->wwCheckBox1->setChecked(false);
    EXPECT_EQ(f->Trace, QStringList{"coilCleared"});

    // Currency and mark-up: the options stay confirmed (repriced), unit price, coil price.
    f->Trace.clear();
    env.st().OptionsValidees = true;
    f->Menu2Click();
    // The coil price is recomputed even though the coil box has just been unticked.
    EXPECT_EQ(f->Trace, (QStringList{"Prix", "PrixBA"}));
    EXPECT_TRUE(env.st().OptionsValidees);
}

// Heating air leaves its moisture content unchanged but lowers its relative humidity. A rating
// that took the heated temperature together with the original 90 % would credit the exchanger with
// moisture that is not there, so each rating at the heated temperature is checked for its
// humidity.
TEST(ConfigurationForm, PreheatingRatesTheExchangerWithTheHeatedAirsHumidity)
{
    if (!HsgtConfiguration::hasMoistAirFunctions())
        GTEST_SKIP() << "the exchanger library's moist-air functions are not linked";
    Env env;
    auto f = open(env, "1000 GT L");
    env.onShow = [](QDialog&) {};
    // Every rating the handler asks for, with its outdoor temperature and humidity.
    std::vector<std::pair<double, double>> rated;
    // A copy of the current rule is kept because the replacement calls it; calling env.rule from
    // inside the replacement would call itself without end.
    const auto rule = env.rule;
    // Installed after the form has opened, so the ratings made while opening are not in the list.
    // The real rule still runs, and the results stay those of the normal computation.
    env.rule = [&](const double* in, double* out) {
        rated.emplace_back(in[2], in[3]);
        rule(in, out);
    };
    f->wwRadioGroup1->clickItem(1);
    const double tHeated = env.st().sing.SingKWin.Tout;
    ASSERT_GT(tHeated, -10.0); // the pre-heater heats the -10 °C, 90 % outdoor air
    // The same moisture at the heated temperature (Magnus saturation pressure, over ice below 0 °C).
    auto saturation = [](double t) {
        return t < 0 ? 6.112 * std::exp(22.46 * t / (272.62 + t)) : 6.112 * std::exp(17.62 * t / (243.12 + t));
    };
    // At equal moisture the relative humidity falls by the ratio of the saturation pressures. For
    // example, air heated from -10 °C to 5 °C goes from about 2.60 to 8.72 hPa of saturation
    // pressure, so 90 % becomes 90 * 2.60 / 8.72, about 27 %.
    const double expected = 90.0 * saturation(-10.0) / saturation(tHeated);
    int atHeated = 0;
    for (auto [t, rh] : rated) {
        // Ratings at another temperature, such as one made with unheated air, say nothing about
        // the conversion and are passed over.
        if (std::abs(t - tHeated) > 1e-4)
            continue;
        ++atHeated;
        // One point of humidity is allowed because the expected value comes from an approximation
        // formula, not from the library's own functions.
        EXPECT_NEAR(rh, expected, 1.0) << "rated at " << t << " °C with " << rh << " %";
    }
    // Without this count the loop would pass even if no rating had been made at the heated
    // temperature.
    EXPECT_GE(atHeated, 2); // the handler's own rating and the supply path's
}

// Four forms follow each other on one Env. Each block destroys its form before the next opens, so
// a choice that reappears can only have come through the data module and the shared state.
TEST(ConfigurationForm, ChoicesAreKeptOnlyAfterTheKeepButton)
{
    Env env;
    env.onShow = [](QDialog&) {};
    {
        auto f = open(env, "600 GT L");
        f->wwRadioGroupRL->clickItem(0);
        f->wwRadioGroup1->clickItem(1);
        f->Menu1Click(); // "Nouveau" without the keep button: nothing kept
    }
    {
        auto f = open(env, "600 GT L");
        // Both changes made in the first form are gone: side L again and no pre-heater.
        EXPECT_EQ(env.dm().ModeleHR(), "600 GT L");
        EXPECT_EQ(f->wwRadioGroup1->itemIndex(), 0);
        f->wwRadioGroupRL->clickItem(0);
        f->wwRadioGroup1->clickItem(1);
        f->BitBtnWithColor3->click();
        EXPECT_TRUE(env.dm().GardeChoix());
    }
    {
        env.shown.clear();
        auto f = open(env, "1000 GT L"); // the start form always gives the L code
        // The choices were kept on a 600 and are applied to a 1000, so they belong to the program
        // and not to one size. The restored side overrides the side in the model code given at the
        // start.
        EXPECT_EQ(env.dm().ModeleHR(), "1000 GT R");
        EXPECT_EQ(f->wwRadioGroupRL->itemIndex(), 0);
        EXPECT_EQ(f->wwRadioGroup1->itemIndex(), 1);
        EXPECT_EQ(env.shown, QStringList{"Frm_detail_KWin"}); // restoring Electrique opens its form
        f->wwRadioGroup1->clickItem(0);
        // The keep button is not pressed again in this form; the pre-heater choice set back to
        // item 0 must still be there at the next opening.
        f->Menu1Click(); // after the keep button, every close saves
    }
    {
        auto f = open(env, "1000 GT L");
        EXPECT_EQ(env.dm().ModeleHR(), "1000 GT R");
        EXPECT_EQ(f->wwRadioGroup1->itemIndex(), 0);
    }
}

// A saved choice may point to an item that is disabled under the other saved choices. Restoring
// must then end on an enabled item instead of selecting the disabled one.
TEST(ConfigurationForm, DisabledSavedItemsFallBack)
{
    Env env;
    env.onShow = [](QDialog&) {};
    // Writing the flag and the saved choices directly gives the form a combination to restore
    // without going through an earlier form.
    env.dm().GardeChoix() = true;
    env.st().MemoChoix = DefaultMemoChoix();
    env.st().MemoChoix[MemoCoil] = 1;
    env.st().MemoChoix[MemoApplication] = 3; // direct expansion: the valve kit's item 1 is disabled
    env.st().MemoChoix[MemoValveKit] = 1;
    auto f = open(env, "450 GT L");
    EXPECT_TRUE(f->wwCheckBox1->isChecked());
    EXPECT_EQ(f->wwRadioGroupBAC->itemIndex(), 3);
    EXPECT_FALSE(f->wwRadioGroupBAV3V->isItemEnabled(1));
    // The saved item 1 is replaced by item 0. This differs from the user clicking application 3,
    // which in the coil panel test moves the valve kit to item 2.
    EXPECT_EQ(f->wwRadioGroupBAV3V->itemIndex(), 0);
    EXPECT_FALSE(f->wwCheckBoxBAPompe->isChecked()); // the pump box is disabled in this program
}

TEST(ConfigurationForm, ZonesHintsAndClicksOpenTheirForms)
{
    Env env;
    auto f = open(env, "450 GT R");
    env.onShow = [](QDialog&) {};
    // Hit test through real mouse moves on the drawing.
    struct C { int x, y, zone; const char* form; };
    // Each entry is a point on the drawing, the zone it must hit and the form a click there opens.
    // A null form means that the click opens nothing: zone 2 has its own picture but no form, and
    // zone 0 is the area outside the zones.
    for (C c : {C{440, 200, 6, "Frm_Detail_ZEK"}, C{250, 290, 4, "Frm_detail_filtre"}, C{300, 250, 5, "Frm_detail_HR"},
                C{470, 300, 7, "Frm_detail_filtre"}, C{200, 270, 3, "Frm_Detail_ZEK"}, C{216, 300, 2, nullptr},
                C{5, 5, 0, nullptr}}) {
        SCOPED_TRACE(c.zone);
        // The move has to come before the click: the move stores the zone in ZoneImage0, and
        // Image0Click takes no position of its own.
        test::mouseMove(f->Image0, {c.x, c.y});
        EXPECT_EQ(env.st().ZoneImage0, c.zone);
        EXPECT_EQ(f->EditZoneImage0->text(), QString::number(c.zone));
        if (c.zone) {
            EXPECT_TRUE(f->zonePicture().endsWith(QString("HSGT_450R_%1.png").arg(c.zone)));
        }
        env.shown.clear();
        test::mouseClick(f->Image0, {c.x, c.y});
        if (c.form) {
            EXPECT_EQ(env.shown, QStringList{QString::fromLatin1(c.form)});
        } else {
            EXPECT_TRUE(env.shown.isEmpty());
        }
    }
    // The hint is built from translated texts and the chosen supply filter's txt2, so it follows
    // the current selection. The check below that txt2 is not empty keeps the comparison from
    // passing on empty brackets.
    test::mouseMove(f->Image0, {250, 290});
    EXPECT_EQ(f->image0Hint(), env.dm().Text("txt0296") + " (" + env.st().sing.SingFILTREpul.txt2 + ") - (" +
                                   env.dm().Text("txt0508") + ")");
    EXPECT_FALSE(env.st().sing.SingFILTREpul.txt2.isEmpty());
    test::mouseMove(f->Image0, {5, 5});
    EXPECT_TRUE(f->image0Hint().isEmpty());
}

// The steps share one form and depend on their order: the application is first changed with the
// panel open, then the panel is left once without a coil result and once with one. The last
// application chosen, item 0, is the one handed to the coil form.
TEST(ConfigurationForm, CoilPanelApplicationValveKitAndLeaving)
{
    Env env;
    env.onShow = [](QDialog&) {};
    auto f = open(env, "1000 GT R");
    f->wwRadioGroupRL->clickItem(0);
    f->wwCheckBox1->setChecked(true);
    ASSERT_TRUE(f->PanelHRzBA->isVisible());
    f->wwRadioGroupBAC->clickItem(2);
    EXPECT_EQ(f->PanelDessinHRzBA->height(), 182);
    // The valve kit follows the application: application 2 selects kit 1, application 3 selects
    // kit 2 and disables item 1, and application 0 enables item 1 again and returns to it.
    EXPECT_EQ(f->wwRadioGroupBAV3V->itemIndex(), 1);
    // The coil lines are the computation's.
    EXPECT_EQ(f->StringGridBA->cell(0, 0), env.st().coilGrid.lines.value(0).code);
    EXPECT_EQ(f->StringGridBA->cell(2, f->StringGridBA->rowCount() - 1), env.st().coilGrid.totalText);
    // A non-empty NVapplication is what marks a coil as calculated; setting it here gives the next
    // application change a result to drop.
    env.st().BatterieExterne.NVapplication = "COOLING";
    f->wwRadioGroupBAC->clickItem(3); // an application change drops the coil result
    EXPECT_TRUE(env.st().BatterieExterne.NVapplication.isEmpty());
    EXPECT_EQ(f->wwRadioGroupBAV3V->itemIndex(), 2);
    EXPECT_FALSE(f->wwRadioGroupBAV3V->isItemEnabled(1));
    f->wwRadioGroupBAC->clickItem(0);
    EXPECT_TRUE(f->wwRadioGroupBAV3V->isItemEnabled(1));
    EXPECT_EQ(f->wwRadioGroupBAV3V->itemIndex(), 1);
    // Leaving without a coil: the coil form seam runs, no result, the box ends unticked.
    int coilForms = 0;
    // The seam takes the place of the coil form and leaves no result behind, as if the user had
    // left it without calculating. It refers to the local counter, so it has to be reset before
    // the function ends.
    Seams().openCoilForm = [&](QWidget*, HsgtDm&, HsgtState&, int item) {
        ++coilForms;
        EXPECT_EQ(item, 0);
    };
    f->BitBtnWithColor5->click();
    EXPECT_EQ(coilForms, 1);
    EXPECT_FALSE(f->wwCheckBox1->isChecked());
    EXPECT_FALSE(f->coilPanelInFront());
    EXPECT_TRUE(f->borderIcons());
    // With a coil calculated the form is not opened again.
    f->wwCheckBox1->setChecked(true);
    // Set after the box is ticked, so that the result is present at the moment the panel is left.
    env.st().BatterieExterne.NVapplication = "HEATING";
    f->BitBtnWithColor5->click();
    EXPECT_EQ(coilForms, 1);
    EXPECT_TRUE(f->wwCheckBox1->isChecked());
    // A right click on the ticked box brings the panel back without toggling it.
    test::mouseClick(f->wwCheckBox1, {5, 5}, Qt::RightButton);
    EXPECT_TRUE(f->wwCheckBox1->isChecked());
    EXPECT_TRUE(f->coilPanelInFront());
    Seams().openCoilForm = nullptr;
}

// Pressing the quotation button with nothing confirmed walks through the supply fan, the
// extraction fan and the options before the quotation opens. A second press finds the three flags
// set and goes straight there.
TEST(ConfigurationForm, QuotationButtonConfirmsFansAndOptionsThenOpensTheQuotation)
{
    Env env;
    auto f = open(env, "450 GT L");
    QStringList order;
    // The fan forms need no action to count as confirmed; the options form is left through its own
    // button, which confirms the options.
    env.onShow = [&](QDialog& d) {
        order << d.objectName();
        if (auto* o = dynamic_cast<TFrm_Options*>(&d))
            o->BitBtnWithColor1Click(); // the options form's way out
    };
    QString gross;
    bool crmSeen = true;
    Seams().openQuotation = [&](QWidget*, HsgtDm&, HsgtState&, const QString& g, bool crm) {
        gross = g;
        crmSeen = crm;
    };
    f->BitBtnWithColor1->click();
    EXPECT_EQ(order, (QStringList{"Frm_Detail_ZEK", "Frm_Detail_ZEK", "Frm_Options"}));
    EXPECT_TRUE(env.st().VentiloPulsionChoisi);
    EXPECT_TRUE(env.st().VentiloExtractionChoisi);
    EXPECT_TRUE(env.st().OptionsValidees);
    double base = 0;
    // Lines with an empty total carry no amount and are skipped before the text is converted to a
    // number.
    for (const MyAccessories& a : env.st().AccessoiresBase)
        if (!a.total.isEmpty())
            base += kv::strToFloat(a.total);
    EXPECT_GT(base, 0.0); // article 372146 comes in the base supply
    // The gross price passed on is the unit's total plus the base accessories. It arrives as text,
    // so half a cent is allowed for rounding.
    EXPECT_NEAR(kv::strToFloat(gross), env.st().detailGrid.total + base, 0.005);
    EXPECT_FALSE(crmSeen);
    // Everything confirmed: straight to the quotation.
    order.clear();
    // Emptied so that a filled value afterwards proves that the second press reached the
    // quotation.
    gross.clear();
    f->BitBtnWithColor1->click();
    EXPECT_TRUE(order.isEmpty());
    EXPECT_FALSE(gross.isEmpty());
    Seams().openQuotation = nullptr;
}

// A fan that cannot be confirmed ends the sequence at once: one fan form is shown, the extraction
// fan and the options are not reached, and the quotation does not open.
TEST(ConfigurationForm, QuotationStopsWhenAFanCannotBeConfirmed)
{
    Env env;
    auto f = open(env, "450 GT L");
    // The duty is changed after opening, so the form opens on a normal duty and the failure arises
    // in the button's own sequence.
    env.dm().setDuty({"5000", "-10", "90", "500", "22", "50"}); // far beyond the supply fan
    env.onShow = [](QDialog&) {};
    int quotations = 0;
    Seams().openQuotation = [&](QWidget*, HsgtDm&, HsgtState&, const QString&, bool) { ++quotations; };
    env.messages.clear();
    env.shown.clear();
    f->BitBtnWithColor1->click();
    EXPECT_EQ(quotations, 0);
    EXPECT_EQ(env.shown, QStringList{"Frm_Detail_ZEK"});
    EXPECT_FALSE(env.st().VentiloPulsionChoisi);
    ASSERT_FALSE(env.messages.isEmpty());
    EXPECT_TRUE(env.messages.last().startsWith(env.dm().Text("txt9140")));
    Seams().openQuotation = nullptr;
}

// Reads the data module as the documents do and compares it with the form's state. The pre-heater
// is chosen and the quotation button pressed first, so that the published values come from a fully
// confirmed configuration and not from defaults.
TEST(ConfigurationForm, DocumentsFindTheConfigurationInTheDataModule)
{
    Env env;
    auto f = open(env, "450 GT L");
    env.onShow = [](QDialog& d) {
        if (auto* o = dynamic_cast<TFrm_Options*>(&d))
            o->BitBtnWithColor1Click();
    };
    Seams().openQuotation = [](QWidget*, HsgtDm&, HsgtState&, const QString&, bool) {};
    f->wwRadioGroup1->clickItem(1);
    f->BitBtnWithColor1->click();
    const test::PublishedView v = test::published(env.dm());
    const HsgtState& st = env.st();
    // The published grids are padded to the same minimum number of rows as on screen, so a
    // document can show the same blank rows.
    EXPECT_EQ(v.gridDetail, GridCells(st.detailGrid, kDetailMinimumRows));
    EXPECT_EQ(v.gridDetail.value(0).value(0), f->StringGridDetail->cell(0, 0));
    EXPECT_EQ(v.gridBA, GridCells(st.coilGrid, kCoilMinimumRows));
    EXPECT_EQ(v.poidsUnite, st.PoidsUnite);
    EXPECT_EQ(v.codeQC, st.CodeQC);
    EXPECT_EQ(v.preChauffage, 1);
    EXPECT_FALSE(v.baExterne);
    EXPECT_EQ(v.kwinTout, st.sing.SingKWin.Tout);
    EXPECT_EQ(v.filtrePulPdc, st.sing.SingFILTREpul.PDC);
    EXPECT_EQ(v.filtrePulTxt2, st.sing.SingFILTREpul.txt2);
    EXPECT_EQ(v.fanPulsion, (QStringList{st.FanPulsion.id, st.FanPulsion.modelefan, st.FanPulsion.RPMFan,
                                         st.FanPulsion.KWFan, st.FanPulsion.PstatExtFan}));
    // Index 2 is the fan's speed; a filled text shows that a fan was really selected, since two
    // empty lists would also compare equal.
    EXPECT_FALSE(v.fanPulsion[2].isEmpty());
    EXPECT_FALSE(v.fanExtraction[2].isEmpty());
    EXPECT_GT(v.accessoiresBase, 0);
    EXPECT_EQ(v.lwPulsionTotal, st.sound.LwAPulsion1[8]);
    EXPECT_GT(v.lwPulsionTotal, 0.0f);
    Seams().openQuotation = nullptr;
}

TEST(ConfigurationForm, LanguageMenusHintTimerAndTestRoom)
{
    Env env;
    auto f = open(env, "450 GT L");
    // The language list in name order; a change writes the setting and translates.
    ASSERT_GE(f->wwDBLookupCombo1->count(), 2);
    for (int i = 1; i < f->wwDBLookupCombo1->count(); ++i)
        EXPECT_LE(QString::compare(f->wwDBLookupCombo1->itemText(i - 1), f->wwDBLookupCombo1->itemText(i),
                                   Qt::CaseInsensitive),
                  0);
    const QString english = f->Menu2->text();
    int french = -1;
    for (int i = 0; i < f->wwDBLookupCombo1->count(); ++i)
        if (f->wwDBLookupCombo1->itemData(i).toList().value(0).toInt() == 2)
            french = i;
    ASSERT_GE(french, 0);
    f->wwDBLookupCombo1->setCurrentIndex(french);
    // The handler is called directly after the index is set from code, which stands in for the
    // user's selection.
    f->wwDBLookupCombo1Change();
    EXPECT_EQ(env.dm().settings().readString("Commun\\User", "Languageid"), "2");
    EXPECT_EQ(env.dm().LangueID(), 2);
    EXPECT_EQ(env.dm().InstallManualId(), f->wwDBLookupCombo1->itemData(french).toList().value(1).toInt());
    EXPECT_EQ(f->Menu2->text(), env.dm().Text("txt0006"));
    EXPECT_NE(f->Menu2->text(), english);
    // Menu line: Menu1, Menu3, Menu2, Menu5, Menu6, Menu7, Menu4 from the left, edge to edge.
    const QList<QToolButton*> order = {f->Menu1, f->Menu3, f->Menu2, f->Menu5, f->Menu6, f->Menu7, f->Menu4};
    EXPECT_EQ(order.first()->x(), 0);
    for (int i = 1; i < order.size(); ++i)
        EXPECT_EQ(order[i]->x(), order[i - 1]->x() + order[i - 1]->width());
    // The hint waits for 100 ms without moves.
    test::mouseMove(f->Image0, {300, 250}); // zone 5 of 450 GT L
    // The hint text is already set when the move is handled; the timer only measures the pause.
    EXPECT_TRUE(f->TimerHint->isActive());
    EXPECT_EQ(f->image0Hint(), env.dm().Text("txt9310"));
    // Longer than the timer's 100 ms, so it must have fired and stopped by then.
    test::wait(150);
    EXPECT_FALSE(f->TimerHint->isActive());
    // A move on the panel around the drawing leaves the zones.
    test::mouseMove(f->Panel1, {5, 5});
    // Without this reset the zone last crossed would stay active after the pointer had left the
    // drawing.
    EXPECT_EQ(env.st().ZoneImage0, 0);
    EXPECT_EQ(f->EditZoneImage0->text(), "0");
    // The sound test room opens at 800 x 600.
    QSize roomSize;
    env.onShow = [&](QDialog& d) { roomSize = d.size(); };
    f->Menu7->click();
    EXPECT_EQ(roomSize, QSize(800, 600));
    EXPECT_EQ(env.shown.last(), "Frm_Test_Room");
}

// The grid has a minimum of five rows and the total sits in the last one. With more lines than
// that, a grid of fixed size would put the total over a price line, so rows have to be added.
TEST(ConfigurationForm, PriceGridGrowsSoThatTheTotalNeverCoversALine)
{
    Env env;
    env.setDutyFor("450 GT L");
    kv::db::Table& p = env.dm().TblPrix1();
    // The extra rows must be in the table before the form is built, because the form prices the
    // unit while it opens.
    p.open();
    for (int i = 0; i < 4; ++i) {
        p.append();
        p.setValue("TYPEHR", "450 GT L");
        p.setValue("NODESSIN", 20);
        p.setValue("CODEID", QString("69990%1").arg(i));
        p.setValue("LIBELLE", QString("Extra line %1").arg(i));
        p.setValue("PRIX", 10.0 * (i + 1));
        p.post();
    }
    p.close();
    TFrm_Main f(env.dm());
    f.show();
    QApplication::processEvents();
    const int lines = int(env.st().detailGrid.lines.size());
    ASSERT_EQ(lines, 7); // three unit lines and the four added
    KvStringGrid* g = f.StringGridDetail;
    // Seven lines exceed the minimum of five, so the grid takes 7 + 1 rows and the total lands in
    // row 7, directly under the last line.
    EXPECT_EQ(g->rowCount(), 8);
    for (int r = 0; r < lines; ++r)
        EXPECT_FALSE(g->cell(0, r).isEmpty()) << r;
    EXPECT_EQ(g->cell(1, 7), "Total");
    double sum = 0;
    for (int r = 0; r < lines; ++r)
        sum += kv::strToFloat(g->cell(2, r));
    EXPECT_NEAR(kv::strToFloat(g->cell(2, 7)), sum, 1e-6);
    // The height grows with the rows: 8 rows of 14 pixels plus 2 give 114.
    EXPECT_EQ(g->height(), 8 * 14 + 2);
}

// The form's handlers rely on this contract: a change from code runs them just as a click does,
// change before click, and setting the present value again runs nothing. Without the last rule,
// handlers that set each other's controls could repeat their computations.
TEST(OptionControls, CodeChangesRunChangeThenClickAndOnlyOnAChange)
{
    QWidget parent;
    RadioGroup g("g", "G", {"a", "b", "c"}, 3, &parent);
    QStringList calls;
    // The handlers also check that they receive the control itself as sender.
    g.OnChange = [&](QObject* s) { calls << (s == &g ? "change" : "?"); };
    g.OnClick = [&](QObject* s) { calls << (s == &g ? "click" : "?"); };
    g.setItemIndex(1);
    EXPECT_EQ(calls, (QStringList{"change", "click"}));
    calls.clear();
    g.setItemIndex(1);
    EXPECT_TRUE(calls.isEmpty());
    g.setItemEnabled(2, false);
    g.button(2)->click(); // a disabled item cannot be chosen
    EXPECT_EQ(g.itemIndex(), 1);
    g.button(0)->click(); // the user's click
    EXPECT_EQ(calls, (QStringList{"change", "click"}));
    EXPECT_TRUE(g.button(0)->isChecked());
    EXPECT_FALSE(g.button(1)->isChecked());
    calls.clear();
    g.button(0)->click(); // the checked item again: stays checked, no handler
    EXPECT_TRUE(g.button(0)->isChecked());
    EXPECT_TRUE(calls.isEmpty());

    KvCheckBox b("b", "B", &parent);
    QStringList bc;
    b.OnChange = [&](QObject*) { bc << "change"; };
    b.OnClick = [&](QObject*) { bc << "click"; };
    b.setChecked(true);
    b.setChecked(true);
    EXPECT_EQ(bc, (QStringList{"change", "click"}));
}

// The handler below runs while the form is open, and the checks after OpenConfiguration see what
// closing left behind. The confirmations and the coil result belong to one run and must be gone.
TEST(ConfigurationForm, StartFormSeamOpensAndClosingClearsTheRunsFlags)
{
    Env env;
    env.setDutyFor("1300 GT L");
    QString model;
    env.onShow = [&](QDialog& d) {
        auto* m = dynamic_cast<TFrm_Main*>(&d);
        // A failed ASSERT inside the lambda leaves the lambda only; it keeps the lines below from
        // using a null form.
        ASSERT_NE(m, nullptr);
        model = env.dm().ModeleHR();
        EXPECT_TRUE(m->activated());
        env.st().VentiloPulsionChoisi = env.st().VentiloExtractionChoisi = env.st().OptionsValidees = true;
        env.st().BatterieExterne.NVapplication = "HEATING";
        m->wwCheckBox1->setChecked(true);
        // Set again because ticking the box runs the form's handlers; closing must find a coil
        // result to clear.
        env.st().BatterieExterne.NVapplication = "HEATING";
    };
    OpenConfiguration(env.dm().tdm1(), nullptr);
    EXPECT_EQ(env.shown.first(), "Frm_Main");
    EXPECT_EQ(model, "1300 GT L");
    EXPECT_FALSE(env.st().VentiloPulsionChoisi);
    EXPECT_FALSE(env.st().VentiloExtractionChoisi);
    EXPECT_FALSE(env.st().OptionsValidees);
    EXPECT_TRUE(env.st().BatterieExterne.NVapplication.isEmpty());
    EXPECT_EQ(env.st().BatterieExterne.NVPDCAir, "0");
    // The remembered choices are not run flags: the ticked coil and its valve kit survive the
    // closing that clears the coil result.
    EXPECT_EQ(env.st().MemoChoix[MemoCoil], 1);
    EXPECT_EQ(env.st().MemoChoix[MemoValveKit], 1);
    EXPECT_EQ(test::published(env.dm()).coilApplication, "");
}

// The outline is checked pixel by pixel, with points on the line and points just outside or
// between its edges, so a shift of one pixel or a filled shape fails.
TEST(ConfigurationForm, OutdoorMountingOutlineSpansTheSectionPictures)
{
    Env env;
    env.onShow = [](QDialog&) {};
    auto f = open(env, "450 GT L");
    f->wwCheckBox1->setChecked(true);
    f->wwRadioGroupBAVEX->setItemIndex(1);
    const QImage img = f->ImageDessinBAVEX->pixmap().toImage();
    const int H = img.height();
    ASSERT_EQ(H, 12);
    // Rows are counted from the bottom of a picture 12 high: H - 11 is row 1, where the top line
    // runs from x = 40 to 475, and H - 1 is the last row, reached by the right-hand side.
    EXPECT_EQ(img.pixelColor(40, H - 11), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(475, H - 1), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(250, H - 11), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(39, H - 11), QColor(240, 240, 240));
    EXPECT_EQ(img.pixelColor(476, H - 6), QColor(240, 240, 240));
    EXPECT_EQ(img.pixelColor(250, H - 6), QColor(240, 240, 240));
    f->wwRadioGroupBAVEX->setItemIndex(0);
    // Going back to item 0 must wipe the outline, not leave the earlier picture standing.
    EXPECT_EQ(f->ImageDessinBAVEX->pixmap().toImage().pixelColor(40, H - 11), QColor(240, 240, 240));
}

// The hint depends on the row alone: pointing at the code or at the price gives the description in
// column 1. Note the order of arguments: item() takes row then column, cell() takes column then
// row.
TEST(ConfigurationForm, PriceGridHintIsTheLinesDescription)
{
    Env env;
    auto f = open(env, "450 GT L");
    KvStringGrid* g = f->StringGridDetail;
    const QRect r1 = g->visualItemRect(g->item(1, 0));
    // Sent to the viewport because item views receive their mouse events there.
    test::mouseMove(g->viewport(), r1.center());
    EXPECT_EQ(g->toolTip(), g->cell(1, 1));
    const QRect r0 = g->visualItemRect(g->item(0, 2));
    test::mouseMove(g->viewport(), r0.center());
    EXPECT_EQ(g->toolTip(), g->cell(1, 0));
    EXPECT_FALSE(g->toolTip().isEmpty());
}

TEST(ConfigurationForm, CoilPicturesFillTheAreaOfTheSizeAndTheStateKeepsTheirSizes)
{
    struct Case { const char* model; int area; };
    for (const Case c : {Case{"450 GT L", 159}, Case{"1000 GT R", 182}, Case{"2000 GT L", 142}}) {
        // A fresh Env for each size, because the picture sizes are kept in the state and the
        // designed sizes must be found again before the coil panel opens.
        Env env;
        env.onShow = [](QDialog&) {};
        auto f = open(env, c.model);
        // As designed until a coil picture is loaded.
        EXPECT_EQ(env.st().coilPictures.widthBAC, 315) << c.model;
        EXPECT_EQ(env.st().coilPictures.heightBAC, 210) << c.model;
        f->wwCheckBox1->setChecked(true);
        ASSERT_EQ(f->PanelDessinHRzBA->height(), c.area) << c.model;
        // The coil picture gets what the mounting strip leaves free: with a strip 12 high, an area
        // of 182 leaves 170.
        const int h = c.area - f->ImageDessinBAVEX->height();
        EXPECT_EQ(f->ImageBAC->size(), QSize(315, h)) << c.model;
        EXPECT_EQ(f->ImageBAC->pixmap().size(), QSize(315, h)) << c.model;
        const HsgtState::CoilPictureSizes& z = env.st().coilPictures;
        EXPECT_EQ(QSize(z.widthBAL, z.heightBAL), f->ImageBAL->size()) << c.model;
        EXPECT_EQ(QSize(z.widthBAC, z.heightBAC), f->ImageBAC->size()) << c.model;
        EXPECT_EQ(QSize(z.widthBAR, z.heightBAR), f->ImageBAR->size()) << c.model;
        EXPECT_EQ(z.heightBAC, h) << c.model;
    }
}

// Addresses are compared, not values: equal copies would pass at first and drift apart as soon as
// one form wrote to its own. The second half covers the opposite case, a copy that must be
// independent.
TEST(ProgramState, RecordsTheFormsShareAreTheDataModulesOnly)
{
    Env env;
    HsgtState& st = env.st();
    kv::TDM1State& s = env.dm().tdm1().S;
    // Every record another form or the documents read is the data module's own object.
    EXPECT_EQ(&st.sing.records(), &s.MySING);
    EXPECT_EQ(&st.sing.SingAU, &s.MySING[0]);
    EXPECT_EQ(&st.sing.SingKWin, &s.MySING[9]);
    EXPECT_EQ(&st.sing.SingKWout, &s.MySING[18]);
    EXPECT_EQ(&st.exchanger.input, &s.GSIn);
    EXPECT_EQ(&st.exchanger.output, &s.GSOut);
    EXPECT_EQ(&st.FanDetail, &s.MyFan[0]);
    EXPECT_EQ(&st.FanPulsion, &s.MyFan[1]);
    EXPECT_EQ(&st.FanExtraction, &s.MyFan[2]);
    EXPECT_EQ(&st.BatterieExterne, &s.Mybatterie[0]);
    EXPECT_EQ(&st.CodeQC, &s.CodeBarreQC);
    EXPECT_EQ(&st.FluxCourant, &s.FluxVentilo);
    EXPECT_EQ(&st.ListeAccessoires, &s.MyAccessories[0]);
    EXPECT_EQ(&st.AccessoiresChoisis, &s.MyAccessories[1]);
    EXPECT_EQ(&st.AccessoiresBase, &s.MyAccessories[2]);
    EXPECT_EQ(&st.AccessoiresHorsBase, &s.MyAccessories[3]);
    // The exchanger's flag is the data module's, read the other way round.
    s.GSOutNotCalculated = true;
    EXPECT_FALSE(st.exchanger.calculated);
    // Writing through calculated must reach the data module's inverted flag, so both names stay in
    // step.
    st.exchanger.calculated = true;
    EXPECT_FALSE(s.GSOutNotCalculated);
    // A computation's own records stay apart from the data module's.
    SingRecords scratch = st.sing;
    scratch.SingKWin.txt1 = QStringLiteral("scratch");
    EXPECT_NE(s.MySING[9].txt1, QStringLiteral("scratch"));
    st.sing = scratch;
    EXPECT_EQ(s.MySING[9].txt1, QStringLiteral("scratch"));
}
