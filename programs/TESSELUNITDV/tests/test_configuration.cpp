// The TESSEL UNIT DV configuration form on the sample catalogue with a stand-in exchanger: the
// versions, colours and fan control with their drawings and price lines, the path totals, the
// machine presets of the versions, the zones, the offer chain and the coil-section page.

#include <Src_Main.h>
#include <TesselProfile.h>
#include <ExternalCoilForm.h>
#include <OptionsForm.h>

#include <KvGridShown.h>
#include <KvTestTree.h>
#include <KvUi.h>
#include <Src_DM1.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <gtest/gtest.h>

using namespace tessel;

namespace {

// Source directory of the sample data, fixed at compile time; World copies the drawings from it.
const QString kData = QStringLiteral(KV_DATA_DIR);

// Takes the place of the start form's duty fields. Indexes count from 1, so 1 is the first "1000"
// and 4 the second; an index outside the list gives an empty text, because value() does not fail.
class FixedDuty : public kv::DutyInputs {
public:
    QStringList texts{"1000", "-10", "90", "1000", "22", "50"};
    QString dutyText(int index) const override { return texts.value(index - 1); }
};

// 80 % recovery; pressure drops 90 (supply) / 85 Pa (extract); state 0 with results.
void fakeExchanger(double* in, double* out)
{
    // Each slot first gets its own index, so a slot not set below holds a known number and not
    // whatever was in the memory.
    for (int k = 0; k < 37; ++k)
        out[k] = k;
    out[0] = 0;
    // The nine inputs are echoed in out[1] to out[9].
    for (int k = 0; k < 9; ++k)
        out[k + 1] = in[k];
    // With the duty texts above, -10 + 0.8 * (22 + 10) = 15.6, the air temperature that the coil
    // form tests expect as "15,6". The extract side gives 22 - 25.6 = -3.6.
    out[13] = in[2] + 0.8 * (in[5] - in[2]);
    out[26] = in[5] - 0.8 * (in[5] - in[2]);
    out[22] = 90;
    out[35] = 85;
}

// A complete environment for one test: a run tree with sample databases, a data module on it, and
// recorders where other forms would open. The message hook and the seams are global, so with two
// Worlds alive the later one receives the calls, and the end of either clears them for both. The
// tree is declared before dm and so outlives it.
struct World {
    kvtest::RunTree tree{true, QStringLiteral("TESSEL UNIT DV Serie"), QStringLiteral("DatasTESSELUNITDV")};
    std::unique_ptr<kv::TDM1> dm;
    FixedDuty duty;
    QStringList shown;
    int options = 0, quotations = 0, plans = 0, coilForms = 0;
    QList<int> fanTags;
    QString gross;
    bool confirmFans = true;

    explicit World(const QByteArray& machine = {})
    {
        // Databases, machine settings and drawings all have to be in place before the data module
        // is created on these directories.
        tree.buildSampleDatabases();
        if (!machine.isEmpty())
            tree.writeMachineSettings(machine);
        QDir().mkpath(tree.programDir + "Drawings");
        QDir src(kData + "/Drawings/TESSELUNITDV");
        // The form asks for .jpg and .wmf pictures, yet the tests below find these .svg files
        // shown in their place.
        for (const QString& f : src.entryList({"*.svg"}, QDir::Files))
            QFile::copy(src.filePath(f), tree.programDir + "Drawings/" + f);
        dm = std::make_unique<kv::TDM1>(kv::tesselUnitDvProfile(), kv::StartEnvironment{tree.programDir, tree.appData});
        dm->DataModuleCreate();
        // Set after DataModuleCreate, so that nothing done there can replace it.
        dm->GS_CALCULATION = fakeExchanger;
        dm->S.Duty = &duty;
        // Messages of the data module and of the user interface go into one list, so an empty list
        // means that neither of them reported anything.
        dm->onMessage = [this](const QString& m) { shown << m; };
        kv::ui::messageHook() = [this](QWidget*, const QString& m) { shown << m; };
        kv::PlateUnitSeams& s = kv::PlateUnitSeamsOf();
        // Starts from empty seams, so nothing assigned earlier remains beside the recorders below.
        s = kv::PlateUnitSeams{};
        s.openFanForm = [this](QWidget*, kv::TDM1&, const kv::FanFormRequest& r) {
            fanTags << r.tag;
            // Plays the user's confirmation: tag 6 confirms the supply fan, any other tag the
            // extract fan. With confirmFans false the form counts as opened but leaves both flags
            // alone.
            if (confirmFans)
                (r.tag == 6 ? st().FanPulsionChoisi : st().FanExtractionChoisi) = true;
        };
        s.openOptions = [this](QWidget*, kv::TDM1&) { ++options; };
        s.openQuotation = [this](QWidget*, kv::TDM1&, const QString& g, bool) {
            ++quotations;
            gross = g;
        };
        s.openPlan = [this](QWidget*, kv::TDM1&, const QString&) { ++plans; };
        s.openCoilForm = [this](QWidget*, kv::TDM1&, int) { ++coilForms; };
        s.openSettingsForm = [](QWidget*, kv::TDM1&, kv::SettingsForm) {};
    }
    ~World()
    {
        // The hook and the seams capture this World, so they have to be emptied before it goes, or
        // a later call would reach a destroyed object.
        kv::ui::messageHook() = {};
        kv::PlateUnitSeamsOf() = kv::PlateUnitSeams{};
    }
    // The configuration form as the start form opens it: "1000", after the preview's rating.
    std::unique_ptr<TFrm_Main> open()
    {
        // Needed before the form is constructed, since FormCreate reads the model code.
        dm->S.ModeleHR = QStringLiteral("1000");
        // Rated by hand because FormActivate only sums the paths and does not rate the exchanger
        // itself.
        dm->CalculGS(duty.texts[0], duty.texts[1], duty.texts[2], duty.texts[3], duty.texts[4], duty.texts[5]);
        auto f = std::make_unique<TFrm_Main>(*dm);
        f->FormActivate();
        return f;
    }
    // The state hangs on the data module and not on the form, so tests can still read it after the
    // form is destroyed.
    kv::PlateUnitState& st() { return kv::PlateUnitStateOf(*dm); }
};

// Article codes in grid order. The last row is left out because it holds the total, and empty rows
// are skipped, so a comparison checks both content and order.
QStringList gridCodes(KvStringGrid* g)
{
    QStringList codes;
    for (int r = 0; r < g->rowCount() - 1; ++r)
        if (!g->cell(0, r).isEmpty())
            codes << g->cell(0, r);
    return codes;
}

} // namespace

TEST(TesselConfiguration, VersionColourAndFanControlSetCodeDrawingAndPrices)
{
    World w;
    auto f = w.open();
    EXPECT_EQ(f->wwRadioGroupVARD->itemIndex(), 0);
    EXPECT_TRUE(f->drawingFile().endsWith("TU10_0.svg")) << f->drawingFile().toStdString();
    EXPECT_EQ(gridCodes(f->StringGridDetail), QStringList({"710000", "710010"}));
    // Two article rows still make a grid of five: the empty rows count too, and the total stands
    // at index 4.
    EXPECT_EQ(f->StringGridDetail->rowCount(), 5);
    EXPECT_EQ(f->StringGridDetail->cell(1, 4), "Total");
    EXPECT_TRUE(kvtest::priceGridShown(f->StringGridDetail)); // the total row in sight
    EXPECT_TRUE(kvtest::priceGridShown(f->StringGridBA));

    // The fan control: constant airflow (the unit's own control) or the CO2 kit.
    EXPECT_EQ(f->wwRadioGroupKitCO2->itemText(0), "Constant airflow (CA kit)");
    // clickItem runs the handlers as a user's click would, so each of these three clicks rates and
    // prices the unit again.
    f->wwRadioGroupVARD->clickItem(3);
    f->wwRadioGroupColor->clickItem(1);
    f->wwRadioGroupKitCO2->clickItem(1);
    EXPECT_EQ(w.dm->S.ModeleHR, "VARD 1000 VDI");
    EXPECT_TRUE(f->drawingFile().endsWith("TU41_0.svg")) << f->drawingFile().toStdString();
    // The unit in RAL 7016 with its post-heater, then the CO2 kit of drawing 140.
    EXPECT_EQ(gridCodes(f->StringGridDetail), QStringList({"713100", "713110", "723000"}));
    const int last = f->StringGridDetail->rowCount() - 1;
    EXPECT_EQ(f->StringGridDetail->cell(2, last), "4965,00"); // 4210 + 180 + 310 + 265
    EXPECT_EQ(f->StringGridDetail->cell(3, last), "EUR");
    EXPECT_EQ(w.st().PoidsUnite, "131,0"); // the post-heater row, listed last
    // The adjacent literals join into a single code, which begins with the first article code of
    // the grid, 713100.
    EXPECT_EQ(w.dm->S.CodeBarreQC, "713100" "4104000000" "0" "1" "1" "2" "000");
    // "VARD 1000" in RAL 7016 with CO2 lists the rows of drawings 21 and 120.
    f->wwRadioGroupVARD->clickItem(2);
    EXPECT_EQ(gridCodes(f->StringGridDetail), QStringList({"712100", "712110", "722000"}));
    // The whole sequence must pass without a message, which also covers the drawings and prices
    // looked up on the way.
    EXPECT_TRUE(w.shown.isEmpty()) << w.shown.join("\n").toStdString();
}

TEST(TesselConfiguration, PathTotalsFollowTheRecipeWithTheFakeExchanger)
{
    World w;
    auto f = w.open();
    const double supply = f->CalculPDCAirNeuf(false);
    const double extract = f->CalculPDCAirVicie(false);
    ASSERT_TRUE(f->pathOk(true));
    ASSERT_TRUE(f->pathOk(false));
    // A reference, so the records read below are those of the latest calculation and not a copy
    // from this moment.
    const kv::SingRecords& s = w.st().sing;
    EXPECT_GT(s.SingAirNeufINTERNE.PDC, 0.0f);
    EXPECT_GT(s.SingFILTREpul.PDC, 0.0f);
    EXPECT_GT(s.SingKWout.PDC, 0.0f); // the post-heater is always there
    // An empty name marks a component that is not part of the path.
    EXPECT_EQ(s.SingKWin.sing, "");    // and never a pre-heater
    EXPECT_EQ(s.SingAirNeufSR.sing, "");
    EXPECT_EQ(s.SingAirVicieER.sing, "");
    EXPECT_EQ(s.SingAirVicieSR.sing, "SR");
    EXPECT_NEAR(supply, s.SingAirNeufINTERNE.PDC + s.SingFILTREpul.PDC + s.SingKWout.PDC + s.SingAirNeufER.PDC + 90.0, 1e-3);
    EXPECT_NEAR(extract, s.SingAirVicieINTERNE.PDC + s.SingFILTREext.PDC + s.SingAirVicieSR.PDC + 85.0, 1e-3);
    // The certificate restriction: filter, exchanger and casing only.
    EXPECT_NEAR(f->CalculPDCAirNeuf(true), s.SingFILTREpul.PDC + 90.0 + s.SingAirNeufINTERNE.PDC, 1e-3);
    EXPECT_NEAR(f->CalculPDCAirVicie(true), s.SingFILTREext.PDC + 85.0 + s.SingAirVicieINTERNE.PDC, 1e-3);
    // A rating that was not made gives no total.
    w.dm->GS_CALCULATION = [](double*, double* out) {
        for (int k = 0; k < 37; ++k)
            out[k] = 0;
        // State 3 instead of the 0 that fakeExchanger returns, with no usable results beside it.
        out[0] = 3;
    };
    // The click is what brings the new function into play: it rates the exchanger again through
    // rateAndPrice. CalculPDCAirNeuf alone would sum the earlier rating once more.
    f->wwRadioGroupVARD->clickItem(1);
    EXPECT_FALSE(f->pathOk(true));
    // A failed path stores 0.0 and does not keep the sum made before.
    EXPECT_EQ(w.st().pdcAirNeuf, 0.0);
}

TEST(TesselConfiguration, MachinePresetsOfTheVersions)
{
    {
        // Only item 4 is switched off. Item 1 is enabled explicitly, and 3 and 5 have no entry, so
        // they show the default.
        World w("[Kalvor Group\\TESSEL UNIT DV Serie\\Customize]\n"
                "TRadioButton(wwRadioGroupVARD.Controls[4]).Enabled=False\n"
                "TRadioButton(wwRadioGroupVARD.Controls[1]).Enabled=True\n");
        auto f = w.open();
        EXPECT_FALSE(f->wwRadioGroupVARD->isItemEnabled(4));
        for (int v : {0, 1, 2, 3, 5})
            EXPECT_TRUE(f->wwRadioGroupVARD->isItemEnabled(v)) << v;
        // A click on a disabled item must do nothing, so the model code stays the one set by
        // open().
        f->wwRadioGroupVARD->clickItem(4);
        EXPECT_EQ(w.dm->S.ModeleHR, "1000");
    }
    World none;
    auto f = none.open();
    for (int v = 0; v < 6; ++v)
        EXPECT_TRUE(f->wwRadioGroupVARD->isItemEnabled(v)) << v;
    // Gives a message that was posted for later the chance to arrive before the list is checked.
    QApplication::processEvents();
    EXPECT_TRUE(none.shown.isEmpty()) << none.shown.join("\n").toStdString();
    // A value that is not a Boolean leaves its version enabled and the preset message names it.
    World odd("[Kalvor Group\\TESSEL UNIT DV Serie\\Customize]\n"
              "TRadioButton(wwRadioGroupVARD.Controls[3]).Enabled=Oui\n");
    auto g = odd.open();
    EXPECT_TRUE(g->wwRadioGroupVARD->isItemEnabled(3));
    QApplication::processEvents();
    // The expected text is made from the same language key, with the preset name, the value found
    // and the settings file filled in.
    const QString m = odd.dm->Text("txt9432")
                          .replace("%1", "TRadioButton(wwRadioGroupVARD.Controls[3]).Enabled")
                          .replace("%2", "Oui")
                          .replace("%3", QDir::toNativeSeparators(odd.tree.configDirs + "/Kalvor Group/machine.ini"));
    // Compares the whole list, so a second message would fail the test too.
    EXPECT_EQ(odd.shown, QStringList{m});
}

TEST(TesselConfiguration, ZonesOpenTheirFormsAndHints)
{
    World w;
    auto f = w.open();
    // This point lies in zone 6. The new zone has to reach the state, the hidden edit and the
    // drawing name together.
    f->Image0MouseMove(550, 430);
    EXPECT_EQ(w.st().NumZone, 6);
    EXPECT_EQ(f->EditZoneImage0->text(), "6");
    EXPECT_TRUE(f->drawingFile().endsWith("TU10_6.svg")) << f->drawingFile().toStdString();
    EXPECT_EQ(f->Label1->text(), "X=550 - Y=430");
    f->Image0Click();
    EXPECT_EQ(f->lastOpened(), "fan");
    EXPECT_EQ(w.fanTags, QList<int>({6}));
    // Set by the recorder in World, which shows that the click got as far as the fan form's seam.
    EXPECT_TRUE(w.st().FanPulsionChoisi);
    f->Image0MouseMove(100, 395); // zones 3 and 7 meet: 7
    EXPECT_EQ(w.st().NumZone, 7);
    // The hint of a filter zone contains the filter name kept in the path records.
    EXPECT_TRUE(f->Image0->toolTip().contains("ePM10 50%")) << f->Image0->toolTip().toStdString();
    f->Image0MouseMove(10, 10);
    EXPECT_EQ(w.st().NumZone, 0);
    EXPECT_TRUE(f->drawingFile().endsWith("TU10_0.svg"));
    // No zone is under the pointer now, so the click opens nothing and clears the "fan" left by
    // the first one.
    f->Image0Click();
    EXPECT_EQ(f->lastOpened(), "");
}

TEST(TesselConfiguration, OfferConfirmsFansAndOptionsOnceThenOpensTheQuotation)
{
    World w;
    auto f = w.open();
    f->wwRadioGroupVARD->clickItem(3);
    f->wwRadioGroupColor->clickItem(1);
    f->wwRadioGroupKitCO2->clickItem(1);
    // One click runs the whole chain: supply fan, extract fan, options, quotation.
    f->BitBtnWithColor1Click();
    EXPECT_EQ(w.fanTags, QList<int>({6, 3}));
    EXPECT_EQ(w.options, 1);
    EXPECT_EQ(w.quotations, 1);
    // The amount handed to the quotation is the text of the total cell. With no option added, the
    // offer price is the same number.
    EXPECT_EQ(w.gross, "4965,00");
    EXPECT_DOUBLE_EQ(w.st().PrixOffre, 4965.0);
    // A second offer opens neither the fan forms nor the options form.
    f->BitBtnWithColor1Click();
    EXPECT_EQ(w.fanTags.size(), 2);
    EXPECT_EQ(w.options, 1);
    EXPECT_EQ(w.quotations, 2);
    // A change of the version clears the fans' confirmations; the options chosen stay chosen.
    f->wwRadioGroupVARD->clickItem(0);
    EXPECT_FALSE(w.st().FanPulsionChoisi);
    EXPECT_TRUE(w.st().OptionsChoisies);
    // A fan form that confirms nothing stops the offer.
    w.confirmFans = false;
    f->BitBtnWithColor1Click();
    // Only the supply form is opened, as the third fan form in all. It confirms nothing, so the
    // chain ends before the extract fan and the count of quotations stays at 2.
    EXPECT_EQ(w.fanTags.size(), 3);
    EXPECT_EQ(w.quotations, 2);
}

TEST(TesselConfiguration, ClosingForgetsTheConfiguration)
{
    World w;
    {
        auto f = w.open();
        f->wwRadioGroupVARD->clickItem(5);
        f->BitBtnWithColor1Click();
        // Written straight into the state, so there is a coil to forget without going through the
        // coil form.
        w.st().NVBA.NVapplication = "HEATING";
        f->close();
    }
    EXPECT_FALSE(w.st().FanPulsionChoisi);
    EXPECT_FALSE(w.st().FanExtractionChoisi);
    EXPECT_FALSE(w.st().OptionsChoisies);
    EXPECT_EQ(w.st().NVBA.NVapplication, "");
    // Opened on the same data module, where anything the first form left behind would show.
    auto g = w.open();
    EXPECT_EQ(g->wwRadioGroupVARD->itemIndex(), 0);
    EXPECT_EQ(w.dm->S.ModeleHR, "1000");
}

TEST(TesselConfiguration, CoilSectionPageStaysHiddenAndWorksByDirectCalls)
{
    World w;
    auto f = w.open();
    // The form is never shown here, so isVisible would be false for each of its widgets;
    // isVisibleTo tells whether the button itself is hidden.
    EXPECT_FALSE(f->SpeedButtonBA->isVisibleTo(f.get()));
    EXPECT_FALSE(f->coilPageInFront());
    // setChecked sends no clicked signal, so the handler is called by hand.
    f->SpeedButtonBA->setChecked(true);
    f->SpeedButtonBAClick();
    EXPECT_TRUE(f->coilPageInFront());
    EXPECT_FALSE(f->borderIcons());
    EXPECT_FALSE(f->wwRadioGroupBAL->isVisibleTo(f.get()));
    EXPECT_TRUE(f->coilPictureFile().endsWith("TU_BA_2000.svg")) << f->coilPictureFile().toStdString();
    EXPECT_EQ(f->PanelDessinHRyBA->height(), 182);
    // The range's page: four applications, no valve-kit group.
    EXPECT_EQ(f->wwRadioGroupBAC->count(), 4);
    // The pointer must be null and no widget of that name may exist on the page either.
    EXPECT_EQ(f->wwRadioGroupBAV3V, nullptr);
    EXPECT_EQ(f->PanelHRyBA->findChild<QWidget*>("wwRadioGroupBAV3V"), nullptr);
    EXPECT_EQ(gridCodes(f->StringGridBA), QStringList({"730200"}));
    EXPECT_EQ(f->StringGridBA->rowCount(), 7);
    // Another application changes both the picture and the price row: item 0 showed TU_BA_2000 and
    // 730200, item 2 shows TU_BA_3000 and 730300.
    f->wwRadioGroupBAC->clickItem(2);
    EXPECT_TRUE(f->coilPictureFile().endsWith("TU_BA_3000.svg"));
    EXPECT_EQ(gridCodes(f->StringGridBA), QStringList({"730300"}));
    // Back without a coil: the coil form opens; still none, the button is released.
    f->BitBtnWithColor5Click();
    // The recorder only counts and sets no coil, so the form finds none when the call returns.
    EXPECT_EQ(w.coilForms, 1);
    EXPECT_FALSE(f->SpeedButtonBA->isChecked());
    EXPECT_FALSE(f->coilPageInFront());
    EXPECT_TRUE(f->borderIcons());
    // Released, the button clears the coil.
    w.st().NVBA.NVapplication = "COOLING";
    f->SpeedButtonBAClick();
    EXPECT_EQ(w.st().NVBA.NVapplication, "");
    // The right button brings the page back only while the button is down.
    f->SpeedButtonBA->setChecked(true);
    f->SpeedButtonBAMouseDown(Qt::RightButton);
    EXPECT_TRUE(f->coilPageInFront());
    f->SpeedButtonBA->setChecked(false);
    f->SpeedButtonBAMouseDown(Qt::RightButton);
    EXPECT_FALSE(f->coilPageInFront());
}

namespace {
// Runs the coil form of the panel's application item in a real modal loop; `look` sees it shown.
void runCoilForm(kv::TDM1& dm, int item, const std::function<void(kv::TFrm_HRzBA_batteries&)>& look)
{
    bool seen = false;
    // Queued before the blocking call below, this runs as soon as the modal loop turns. Closing
    // the form ends that loop, so the captured references are still valid when they are used.
    QTimer::singleShot(0, [&] {
        auto* f = dynamic_cast<kv::TFrm_HRzBA_batteries*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        seen = true;
        look(*f);
        f->close();
    });
    // Called directly, so the real coil form opens and not the counting recorder of World.
    kv::OpenExternalCoilForm(nullptr, dm, item, kv::FourItemCoilPanel());
    // Without this check a form that never opened would pass, because the expectations in look
    // would not have run.
    EXPECT_TRUE(seen);
}
} // namespace

TEST(TesselCoilForm, FourApplicationsOneToOneWithTheRangesCoils)
{
    World w;
    // The returned form is destroyed at once. What counts is what it leaves in the data module:
    // the model code, the exchanger rating and the state.
    w.open();
    struct Case { int item; const char* coil; int fluid; const char* in; const char* out; };
    // Items 0 and 1 share the water coil and differ in their temperatures. Items 2 and 3 take the
    // DX coil with fluid index 7 and have no outlet temperature, hence the empty text.
    for (Case c : {Case{0, "BAT1000-4", 0, "80", "60"}, Case{1, "BAT1000-4", 0, "7", "12"},
                   Case{2, "BAT1000-4DX", 7, "40", ""}, Case{3, "BAT1000-4DX", 7, "5", ""}}) {
        runCoilForm(*w.dm, c.item, [&](kv::TFrm_HRzBA_batteries& f) {
            // Only the application the form was opened for may be selectable; the other three are
            // disabled.
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(f.wwRadioGroup1->isItemEnabled(i), i == c.item) << c.item << " " << i;
            EXPECT_EQ(f.wwRadioGroup1->itemIndex(), c.item);
            EXPECT_EQ(f.lookupValue(), c.coil) << c.item;
            EXPECT_EQ(f.ComboBox2->currentIndex(), c.fluid);
            EXPECT_EQ(f.Edit6->text(), c.in) << c.item;
            EXPECT_EQ(f.Edit7->text(), c.out) << c.item;
            EXPECT_EQ(f.Edit32->text(), "1000");
            EXPECT_EQ(f.Edit4->text(), "15,6"); // the supply air leaving the exchanger
        });
    }
    // A model without an HR row has no coil to choose.
    w.dm->S.ModeleHR = QStringLiteral("ORN 3");
    runCoilForm(*w.dm, 0, [](kv::TFrm_HRzBA_batteries& f) { EXPECT_EQ(f.lookupValue(), ""); });
}

TEST(TesselCoilForm, AnAcceptedCoilIsRestoredAndCalculatedAgain)
{
    World w;
    w.open();
    runCoilForm(*w.dm, 0, [](kv::TFrm_HRzBA_batteries& f) {
        ASSERT_TRUE(f.BitBtn2->isEnabled());
        f.CalculerBatterie();
        EXPECT_TRUE(f.PanelResultat->isVisible());
    });
    // By the time runCoilForm has closed the form, the calculated coil is in the state.
    ASSERT_EQ(w.st().NVBA.NVapplication, "HEATING");
    // A copy, because the second run calculates again and writes to the same record.
    const kv::Mybatterie first = w.st().NVBA;
    // Slot 13 held 15.6; if the form took its inlet from the rating again, Edit4 would no longer
    // match the stored coil.
    w.dm->S.GSOut[13] = 3.0; // another exchanger result does not replace the stored inlet
    runCoilForm(*w.dm, 0, [&](kv::TFrm_HRzBA_batteries& f) {
        // The stored texts are trimmed before the comparison, so blanks round them do not count.
        EXPECT_EQ(f.Edit4->text(), first.NVTAirIn.trimmed());
        EXPECT_EQ(f.Edit6->text(), first.NVEauTIn.trimmed());
        EXPECT_EQ(f.Edit7->text(), first.NVEauTOut.trimmed());
        EXPECT_EQ(f.lookupValue(), first.NVmodele);
        EXPECT_TRUE(f.PanelResultat->isVisible()); // calculated again at once
    });
    // Calculating again from the restored inputs must end in the same total.
    EXPECT_EQ(w.st().NVBA.NVPuissanceTotal, first.NVPuissanceTotal);
}

TEST(TesselCoilForm, EmptiedFieldsTakeTheDefaultsOfTheirApplication)
{
    World w;
    w.open();
    auto& set = w.dm->settings();
    const QString sec = QStringLiteral("TESSEL UNIT DV Serie\\DefaultValues");
    // All ten values differ, so a field filled from the wrong key is noticed.
    const char* values[][2] = {{"TFluidInExternalHeating", "82"},     {"TFluidOutExternalHeating", "62"},
                               {"TFluidInExternalCooling", "8"},      {"TFluidOutExternalCooling", "13"},
                               {"TFluidInExternalCondensing", "41"},  {"TFluidOutExternalCondensing", "36"},
                               {"TFluidInExternalEvaporating", "4"},  {"TFluidOutExternalEvaporating", "9"},
                               {"HRAirInHeating", "45"},              {"HRAirInCooling", "55"}};
    for (const auto& v : values) set.writeString(sec, QString::fromLatin1(v[0]), QString::fromLatin1(v[1]));
    // Humidity, fluid inlet and outlet of each application, read from its own values.
    struct Case { int item; const char* hr; const char* in; const char* out; };
    // There are only two humidity values: items 0 and 2 expect the heating one, 45, and items 1
    // and 3 the cooling one, 55. The temperatures are separate for each application.
    for (Case c : {Case{0, "45", "82", "62"}, Case{1, "55", "8", "13"}, Case{2, "45", "41", "36"},
                   Case{3, "55", "4", "9"}}) {
        runCoilForm(*w.dm, c.item, [&](kv::TFrm_HRzBA_batteries& f) {
            f.Edit5->clear();
            // Clearing a field from code does not leave it, so the exit handler that puts the
            // default back is called directly.
            f.Edit5Exit();
            f.Edit6->clear();
            f.Edit6Exit();
            f.Edit7->clear();
            f.Edit7Exit();
            EXPECT_EQ(f.Edit5->text(), c.hr) << c.item;
            EXPECT_EQ(f.Edit6->text(), c.in) << c.item;
            EXPECT_EQ(f.Edit7->text(), c.out) << c.item;
        });
    }
    // An empty stored value leaves the field empty.
    set.writeString(sec, QStringLiteral("TFluidOutExternalEvaporating"), QString());
    runCoilForm(*w.dm, 3, [](kv::TFrm_HRzBA_batteries& f) {
        f.Edit7->clear();
        f.Edit7Exit();
        EXPECT_EQ(f.Edit7->text(), "");
    });
}

namespace {
// The options form of the unit as the options button shows it: its rows.
QVector<kv::OptionRow> optionRows(World& w)
{
    QVector<kv::OptionRow> rows;
    // Set up before ExecModal blocks; the rows are copied out while the form is still open.
    QTimer::singleShot(0, [&] {
        auto* f = dynamic_cast<kv::TFrm_Options*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        rows = f->tableRows();
        f->close();
    });
    kv::TFrm_Options f(*w.dm, OptionsProfileOf(), w.st().OptionsChoisies);
    kv::ui::ExecModal(f);
    // Called explicitly once the modal loop has ended and before the form is destroyed.
    f.FormCloseWork();
    return rows;
}
// The pointer leads into the caller's vector and is good only while that vector lives unchanged.
// Null means that the row is not offered, which is different from a row without a quantity.
const kv::OptionRow* rowOf(const QVector<kv::OptionRow>& rows, const char* id)
{
    for (const kv::OptionRow& r : rows)
        if (r.id == QLatin1String(id))
            return &r;
    return nullptr;
}
} // namespace

TEST(TesselOptions, TheRangesOptionsWithTheirPreselections)
{
    // Runs twice in fresh Worlds, which differ only in the IconName setting, so a difference in
    // the rows comes from that setting.
    for (bool brand : {false, true}) {
        World w(brand ? QByteArray("[Kalvor Group\\Commun]\nIconName=dazodedirov.ico\n") : QByteArray());
        w.open();
        const QVector<kv::OptionRow> rows = optionRows(w);
        // Asserted before the row is used, since rowOf returns null for an id that is not there.
        ASSERT_NE(rowOf(rows, "510095"), nullptr);
        EXPECT_EQ(rowOf(rows, "510095")->qty, 1);
        EXPECT_FALSE(rowOf(rows, "510095")->base);
        EXPECT_EQ(rowOf(rows, "372146")->qty, 1);
        ASSERT_NE(rowOf(rows, "372147"), nullptr); // size "10"
        // The quantity is optional: no value means not preselected, and only the second pass has 1
        // here.
        EXPECT_EQ(rowOf(rows, "372147")->qty, brand ? std::optional<int>(1) : std::nullopt) << brand;
        // This row is offered but not preselected in either pass, while 372149 below must be
        // absent altogether.
        EXPECT_EQ(rowOf(rows, "372148")->qty, std::nullopt);
        EXPECT_EQ(rowOf(rows, "372149"), nullptr); // another size
        EXPECT_EQ(rowOf(rows, "372146")->langue.left(7), "TU-REM ");
        EXPECT_EQ(rowOf(rows, "372146")->prixdev, "145,00");
    }
}
