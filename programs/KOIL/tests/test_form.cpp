// The coil form of KOIL offscreen, with the recording stand-in of the coil library: start,
// duty filters, fluids, units, defaults, key filters, the arguments of every duty as the
// library receives them, failures, the special coil, print and price.
#include "KoilFixture.h"
#include "RecordingCoilLibrary.h"

#include <KvControls.h>
#include <KvDb.h>
#include <KvNumber.h>
#include <MenuLayout.h>

#include <QApplication>
#include <QFontMetrics>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <tuple>

using namespace koiltest;
using kv::test::RecordingCoilLibrary;

namespace {
// Starts at entry 1 because entry 0 is the empty choice, or "Autre / Other" in special mode, and
// not a catalogue coil. The rest come back in the order of the list.
QStringList lookupTypes(koil::TFrm_detail_batteries& f)
{
    QStringList l;
    for (int i = 1; i < f.JvDBLookupCombo1->count(); ++i)
        l << f.JvDBLookupCombo1->itemText(i);
    return l;
}
QString rowsOf(KoilForm& k, const QString& type)
{
    kv::db::Table& t = *k.dm->TblBATTERIE1;
    for (int r = 0; r < t.recordCount(); ++r)
        if (t.valueAt(r, "KOIL_TYPE").toString() == type)
            return t.valueAt(r, "ROWS").toString();
    return "<none>";
}
} // namespace

TEST(KoilForm, OpensTranslatedOnTheCatalogueCoilYC72WithTheMenusInTheirOrder)
{
    KoilForm k;
    auto& f = k.f();
    EXPECT_EQ(f.lookupValue(), "YC 7-2");
    EXPECT_EQ(f.JvDBLookupCombo1->currentText(), "YC 7-2");
    EXPECT_EQ(f.size(), QSize(800, 600));
    EXPECT_EQ(f.pos(), QPoint(0, 0));
    EXPECT_EQ(f.windowTitle(), k.text("txt0657") + " Serie (PROGRAMMATION)");
    EXPECT_EQ(f.wwRadioGroup1->itemIndex(), 0);
    EXPECT_EQ(f.wwRadioGroup1->itemText(1), k.text("txt0150"));
    EXPECT_EQ(f.Label13->text(), k.text("txt0013"));
    EXPECT_EQ(k.v().Menu5->text(), k.text("txt0719"));
    EXPECT_EQ(f.BitBtnWithColor1->objectName(), "BitBtnClose");
    // Not in special-coil mode: no special button and an empty first entry.
    EXPECT_FALSE(f.SpeedButton2->isVisibleTo(&f));
    EXPECT_EQ(f.JvDBLookupCombo1->itemText(0), "");
    // Menu2, Menu1, Menu3, Menu5, Menu6, Menu4 from the left, each its caption plus 10 pixels.
    auto& v = k.v();
    // x adds up the expected widths, so a button must begin exactly where the one before it ends.
    // One wrong width therefore also shows as a wrong position of the buttons after it.
    int x = 0;
    for (QToolButton* b : {v.Menu2, v.Menu1, v.Menu3, v.Menu5, v.Menu6, v.Menu4}) {
        EXPECT_EQ(b->x(), x) << b->objectName().toStdString();
        // The ampersand marks the shortcut letter and is not drawn, so it is taken out before
        // measuring. The width is measured in the font of Label13, not in the button's own.
        const int w = QFontMetrics(v.Label13->font()).horizontalAdvance(QString(b->text()).remove('&')) + 10;
        EXPECT_EQ(b->width(), w);
        x += w;
    }
    // The catalogue coil's arguments: its row with the fixed companions.
    const kv::ParametresDllv5& p = k.dm->state().Coil.params;
    // The library's mode is the item of the duty list plus one, so the first duty, item 0, is mode
    // 1.
    EXPECT_EQ(p.mode, 1);
    EXPECT_EQ(p.circuitsType, 3);
    EXPECT_EQ(p.maxAllowFluidPressureDrop, 35000);
    EXPECT_EQ(p.finSpacing, 6); // 2,5 mm as its list code
    EXPECT_EQ(p.nRows, 2);
    EXPECT_GT(p.length, 0);
}

// The setting is compared with its case: "Yes" and "yes" leave the special mode off just as "no"
// does. The button and the first entry of the coil list must agree, since both follow from the one
// setting.
TEST(KoilForm, SpecialModeOnlyWithExactlyYES)
{
    struct Case { const char* setting; bool on; };
    for (const Case& c : {Case{"YES", true}, Case{"yes", false}, Case{"no", false}, Case{"Yes", false}}) {
        SCOPED_TRACE(c.setting);
        // The setting is written through the constructor's callback because it has to be there
        // when the form opens. Hence a new form for each spelling.
        KoilForm k([&](kvtest::RunTree&) { writeUserSetting("KOIL Serie\\Special", "KOILSpecial", c.setting); });
        EXPECT_EQ(k.f().SpeedButton2->isVisibleTo(&k.f()), c.on);
        EXPECT_EQ(k.f().JvDBLookupCombo1->itemText(0), c.on ? "Autre / Other" : "");
    }
}

// Going from duty 0 with "YC 7-2" to duty 2 drops the coil, since its row text "2" is not among
// "4" and "4DX". "YC 7-4" passes the same change because "4" is in both lists.
TEST(KoilForm, EachDutyListsItsRowsAndAnExcludedCoilBecomesTheEmptyChoice)
{
    KoilForm k;
    auto& f = k.f();
    struct Case { int item; QStringList allowed; };
    for (const Case& c : {Case{0, {"2", "4"}}, Case{1, {"2", "4"}}, Case{2, {"4", "4DX"}}, Case{3, {"4DX"}}}) {
        k.duty(c.item);
        const QStringList types = lookupTypes(f);
        // An empty list would let the loop below pass without checking anything, so it stops the
        // test here.
        ASSERT_FALSE(types.isEmpty());
        for (const QString& t : types)
            EXPECT_TRUE(c.allowed.contains(rowsOf(k, t))) << c.item << " " << t.toStdString();
        EXPECT_EQ(k.dm->state().Coil.params.mode, c.item + 1);
    }
    k.duty(0);
    k.coil("YC 7-2");
    // Kept to compare after the coil is dropped: losing the catalogue choice must clear the choice
    // alone and not the geometry, from which a special coil starts.
    const double length = k.dm->state().Coil.params.length;
    k.duty(2); // "2" rows are not offered for condensing
    EXPECT_EQ(f.lookupValue(), "AUTRE");
    EXPECT_EQ(k.dm->state().Coil.params.length, length); // the geometry stays
    k.duty(0);
    k.coil("YC 7-4");
    k.duty(2); // a "4" row stays
    EXPECT_EQ(f.lookupValue(), "YC 7-4");
}

// The duties form two groups, 0 and 1 with a liquid, 2 and 3 with a refrigerant. A change inside a
// group keeps the fluid and its grade, as Tyfoxit F with grade 2 from duty 0 to 1. A change across
// groups falls back to the group's first choice, R410A or Water, so Tyfoxit F is not brought back
// on the return to duty 0.
TEST(KoilForm, FluidAndGradeFollowTheDutyGroups)
{
    KoilForm k;
    auto& f = k.f();
    f.ComboBox2->setCurrentIndex(7); // Tyfoxit F
    f.ComboBox2Change();
    f.ComboBox3->setCurrentIndex(2);
    f.ComboBox3Change();
    k.duty(1);
    EXPECT_EQ(f.ComboBox2->currentText(), "Tyfoxit F");
    EXPECT_EQ(f.ComboBox3->currentIndex(), 2);
    k.duty(2);
    EXPECT_EQ(f.ComboBox2->currentText(), "R410A");
    // The fluid goes to the library as a code, 10 for R410A and 1 for Water, so the code must move
    // together with the text shown in the box.
    EXPECT_EQ(k.dm->state().Coil.params.fluid, 10);
    k.duty(3);
    EXPECT_EQ(f.ComboBox2->currentText(), "R410A");
    k.duty(0);
    EXPECT_EQ(f.ComboBox2->currentText(), "Water");
    EXPECT_EQ(k.dm->state().Coil.params.fluid, 1);
}

// The two fields show one airflow, and the one in the current unit drives the other with a factor
// of 3,6. 1500 m³/h / 3,6 = 416,7 shows as 417, and 1000 / 3,6 = 277,8 as 278. In the other
// direction 100 l/s × 3,6 = 360 m³/h, which the library gets as 0,1 m³/s.
TEST(KoilForm, AirflowPairOnlyTheFieldOfTheUnitReacts)
{
    KoilForm k;
    auto& f = k.f();
    f.Edit32->setText("1500");
    EXPECT_EQ(f.Edit32LS->text(), "417");
    f.Edit32->setText("1000");
    EXPECT_EQ(f.Edit32LS->text(), "278");
    // If both fields reacted, the rounding would feed back into what was typed: 1000 m³/h shows as
    // 278 l/s, and 278 × 3,6 = 1000,8 would turn the 1000 into 1001.
    f.Edit32LS->setText("5"); // the l/s field does not react in m³/h
    EXPECT_EQ(f.Edit32->text(), "1000");
    // The unit is a flag in the shared state, and setting it does not by itself change the form.
    // RefreshUniteDebit has to follow to swap the visible field and the unit label.
    k.dm->state().DebitLS = true;
    f.RefreshUniteDebit();
    f.Edit32LS->setText("100");
    EXPECT_EQ(f.Edit32->text(), "360");
    EXPECT_DOUBLE_EQ(k.dm->state().Coil.params.airFlowRate, 0.1);
    EXPECT_TRUE(f.Edit32LS->isVisibleTo(&f));
    EXPECT_FALSE(f.Edit32->isVisibleTo(&f));
    EXPECT_EQ(f.Label32b->text(), "l/s");
}

TEST(KoilForm, FieldsLeftEmptyTakeTheDutysDefault)
{
    // This default is stored before the form opens, while the one for the altitude is removed
    // below after opening. The outlet therefore shows the stored 55 and the altitude the 0 that
    // stands in when nothing is stored.
    KoilForm k([](kvtest::RunTree&) { writeUserSetting("KOIL Serie\\DefaultValues", "TFluidOutHeating", "55"); });
    auto& f = k.f();
    k.dm->settings().user().removeValue("KOIL Serie\\DefaultValues", "SeaLevel"); // no setting stored
    k.fillInputs();
    EXPECT_EQ(f.Edit7->text(), "55");
    EXPECT_EQ(f.Edit33->text(), "0");
    EXPECT_EQ(f.Edit4->text(), "-10");
    EXPECT_EQ(f.Edit5->text(), "95");
    k.duty(3);
    k.fillInputs();
    EXPECT_EQ(f.Edit4->text(), "30");
    EXPECT_EQ(f.Edit6->text(), "5");
    // A field without a default stays empty instead of keeping the 55 of the heating duty, and it
    // is hidden in this duty.
    EXPECT_EQ(f.Edit7->text(), ""); // no default for the evaporating outlet
    EXPECT_FALSE(f.Edit7->isVisibleTo(&f));
}

TEST(KoilForm, KeyFilters)
{
    KoilForm k;
    auto& f = k.f();
    // A point is the decimal comma and a minus goes in, so that leaving the field answers "-1,5"
    // (once, the text before back) instead of the field turning it into 1,5 without a word.
    for (QLineEdit* e : {f.Edit5, f.Edit32, f.Edit33, f.Edit3}) {
        e->clear();
        typeKeys(e, "-1.5");
        EXPECT_EQ(e->text(), "-1,5") << e->objectName().toStdString();
        // Counted just before Return, so that the check is on the one message that leaving the
        // field adds, whatever was said while typing.
        const qsizetype said = k.messages.size();
        QTest::keyClick(e, Qt::Key_Return);
        EXPECT_EQ(k.messages.size(), said + 1) << e->objectName().toStdString();
        // The field was cleared before the typing, so the text put back is the empty one and not a
        // corrected 1,5.
        EXPECT_EQ(e->text(), "") << e->objectName().toStdString();
    }
    // The air inlet may lie below zero, so here the minus is a valid part of the value and stays.
    // The letter is dropped by the filter and the point becomes a comma, as in the other fields.
    f.Edit4->clear();
    typeKeys(f.Edit4, "-2.5x");
    EXPECT_EQ(f.Edit4->text(), "-2,5");
}

namespace {
// A form together with the recording library. The base is built before the member, so the form is
// already open when the library object is created, and the library object goes away before the
// form does.
struct Armed : KoilForm {
    RecordingCoilLibrary lib;
    using KoilForm::KoilForm;
    // The arguments of the latest call. A calculation must have reached the library before; a
    // refused one leaves the arguments of the call before it here, which is why tests of refusals
    // compare the number of calls instead.
    const kv::ParametresDllv5& in() { return lib.last().in; }
    // Calls the calculation directly and not through the button, so it runs whether or not the
    // button is enabled and does not move the focus by itself. The focus checks after a refusal
    // rely on that.
    void calc() { f().CalculerBatterie(); settle(); }
};
} // namespace

// Follows the form's units into those of the library: 45 % humidity becomes 0,45 and 3600 m³/h
// becomes 1 m³/s. A liquid outlet left empty arrives as 60 with an inlet of 80 in heating, and as
// 14 with an inlet of 7 in cooling.
TEST(KoilCall, ArgumentsOfTheWaterDuties)
{
    Armed k;
    auto& f = k.f();
    k.fillInputs("3600");
    f.Edit6->setText("80");
    f.Edit7->clear();
    f.Edit5->setText("45");
    k.calc();
    ASSERT_EQ(k.lib.calls.size(), 1u);
    EXPECT_EQ(k.in().mode, 1);
    EXPECT_EQ(k.in().fluidOutletTemperature, 60);
    EXPECT_DOUBLE_EQ(k.in().airInletHumidity, 0.45);
    EXPECT_DOUBLE_EQ(k.in().airFlowRate, 1.0);
    // Without a fixed air outlet the outlet argument is 0, which is also a possible temperature.
    // What tells the two kinds of rating apart is inverse: 1 when the outlet is free, 4 when one
    // was typed.
    EXPECT_EQ(k.in().inverse, 1);
    EXPECT_EQ(k.in().airOutletTemperature, 0);
    EXPECT_EQ(k.in().Timeout, 5000);
    EXPECT_EQ(k.in().circuitsType, 3);
    EXPECT_EQ(k.in().maxAllowFluidPressureDrop, 35000);
    EXPECT_TRUE(f.PanelResultat->isVisibleTo(&f));
    EXPECT_EQ(f.L["Label70b"]->text(), "Inlet air");
    EXPECT_EQ(f.L["Label90b"]->text(), k.lib.code.c_str() + QString(" id ") + k.dm->TblBATTERIE1->asString("CODEID") + "/YC 7-2");
    f.Edit95->setText("25");
    k.calc();
    EXPECT_EQ(k.in().inverse, 4);
    EXPECT_EQ(k.in().airOutletTemperature, 25);
    k.duty(1);
    k.fillInputs();
    f.Edit6->setText("7");
    f.Edit7->clear();
    f.Edit95->clear();
    // Round results make the shown figures easy to follow. 10000 W is 10,00 kW, and 10000 / 1,163
    // = 8598 kcal/h. With r_SHF at 0,5 the next row is half the capacity, 5,00.
    k.lib.results = [&](kv::ParametresDllv5& r) { r.r_NOMINALCAPACITY = 10000; r.r_SHF = 0.5; };
    k.calc();
    EXPECT_EQ(k.in().mode, 2);
    EXPECT_EQ(k.in().fluidOutletTemperature, 14);
    EXPECT_EQ(f.L["Label72b"]->text(), "10,00");
    EXPECT_EQ(f.L["Label72d"]->text(), "8598");
    EXPECT_EQ(f.L["Label73b"]->text(), "5,00");
    EXPECT_TRUE(f.L["Label73b"]->isVisibleTo(&f));
}

// Fields cleared here are filled from the duty's defaults on the way to the library: 40, 55 and 2
// in condensing, 5, 5 and 3 in evaporating. The special-coil panel that holds some of them need
// not be opened for that.
TEST(KoilCall, ArgumentsOfTheDirectExpansionDuties)
{
    Armed k;
    auto& f = k.f();
    k.duty(2);
    k.coil("YC 7-4");
    k.fillInputs();
    f.Edit6->clear();
    f.Edit11->clear();
    f.Edit12->clear();
    // A leftover outlet must not turn the rating into one with a fixed outlet, so inverse stays 1
    // below although the field holds 20.
    f.Edit95->setText("20"); // never read in these duties
    k.calc();
    EXPECT_EQ(k.in().mode, 3);
    EXPECT_EQ(k.in().fluidSuperheating, 55);
    EXPECT_EQ(k.in().fluidSubcooling, 2);
    EXPECT_EQ(k.in().tEvaporationOrCondensation, 40);
    EXPECT_EQ(k.in().fluidSpecification, 0);
    EXPECT_EQ(k.in().inverse, 1);
    EXPECT_EQ(k.in().nRows, 4);
    k.duty(3);
    k.coil("YC 7-4DX");
    k.fillInputs();
    f.Edit6->clear();
    f.Edit8->clear();
    f.Edit10->clear();
    k.calc();
    EXPECT_EQ(k.in().mode, 4);
    EXPECT_EQ(k.in().fluidSuperheating, 5);
    EXPECT_EQ(k.in().fluidSubcooling, 3);
    EXPECT_EQ(k.in().tEvaporationOrCondensation, 5);
    EXPECT_EQ(k.in().tCondensation, 50);
    EXPECT_EQ(k.in().nRows, 4); // "4DX"
    // An empty condensing temperature is a failure before the call.
    const size_t calls = k.lib.calls.size();
    // Unlike the fields cleared above, this one has no fallback when empty. The refusal comes
    // before the library is reached, so the number of calls stays the same and the general message
    // appears without a code.
    f.Edit9->clear();
    k.calc();
    EXPECT_EQ(k.lib.calls.size(), calls);
    ASSERT_EQ(k.messages.size(), 1);
    EXPECT_EQ(k.messages[0], k.text("txt0185"));
    EXPECT_FALSE(f.PanelResultat->isVisibleTo(&f));
}

// Three ways to fail share one outcome: a non-zero return code, an exception, and a return code of
// 0 with a capacity that is not a number. The code is added to the message only in the first case,
// because the other two have none to show.
TEST(KoilCall, EveryFailureShowsItsMessageHidesTheResultAndReleasesTheTexts)
{
    Armed k;
    auto& f = k.f();
    k.fillInputs();
    k.calc();
    ASSERT_TRUE(f.PanelResultat->isVisibleTo(&f));
    // The figure of the good rating before the failures. The panel is hidden after a failure but
    // its labels must still hold this text, which shows that results are written only once a call
    // has succeeded.
    const QString shown = f.L["Label72b"]->text();
    struct Case { int code; bool raise; bool nan; QString message; };
    const QString failed = k.text("txt0185");
    // A code of the input check that names no field of the form keeps the general message.
    for (const Case& c : {Case{1007, false, false, failed + " (1007)"}, Case{0, true, false, failed},
                          Case{0, false, true, failed}}) {
        k.messages.clear();
        // The code and the exception flag are set anew for each case, but the result function is
        // not. The case with the invalid number therefore has to be last, or the cases after it
        // would get its result too.
        k.lib.result = c.code;
        k.lib.throwIt = c.raise;
        if (c.nan)
            k.lib.results = [](kv::ParametresDllv5& r) { r.r_NOMINALCAPACITY = std::numeric_limits<double>::quiet_NaN(); };
        k.calc();
        ASSERT_EQ(k.messages.size(), 1);
        EXPECT_EQ(k.messages[0], c.message);
        EXPECT_FALSE(f.PanelResultat->isVisibleTo(&f));
        EXPECT_FALSE(k.dm->state().Coil.calculated.valid);
        EXPECT_EQ(f.L["Label72b"]->text(), shown); // nothing of the failed call is written
        // The texts are released after the call, so the pointers to them must be null in the kept
        // state. Otherwise a later reader of the record would follow a pointer to freed memory.
        EXPECT_EQ(k.dm->state().Coil.params.r_CODE, nullptr);
        EXPECT_EQ(k.dm->state().Coil.params.r_FLUIDNAME, nullptr);
    }
    // Holds over the good rating and the three failures together, so a path that leaves without
    // releasing its texts shows up as a difference here.
    EXPECT_EQ(k.lib.allocated, k.lib.released);
}

TEST(KoilCall, TheSpecialCoilStartsFromTheLastCatalogueGeometryAndItsPanelIsAllOrNothing)
{
    Armed k([](kvtest::RunTree&) { writeUserSetting("KOIL Serie\\Special", "KOILSpecial", "YES"); });
    auto& f = k.f();
    k.fillInputs();
    // The panel with a catalogue coil: its geometry, read-only but for the groups' edits.
    f.SpeedButton2Click();
    EXPECT_TRUE(f.PanelBA->isVisibleTo(&f));
    EXPECT_EQ(f.PanelBA->objectName(), "PanelKOIL");
    // With a catalogue coil the geometry fields are locked because they come from its row, while a
    // duty figure on the same panel, such as the condensing temperature in Edit9, can still be
    // changed.
    EXPECT_FALSE(f.ComboBox34->isEnabled());
    EXPECT_FALSE(f.Edit45->isEnabled());
    EXPECT_TRUE(f.Edit9->isEnabled());
    EXPECT_EQ(f.ComboBox35->count(), 6);
    // Calculate is disabled while the panel is open, since its fields are not taken over until the
    // panel is confirmed.
    EXPECT_FALSE(f.BitBtn2->isEnabled());
    f.BitBtn1Click();
    // A copy by value and not a reference, because the shared record goes on changing when the
    // coil is switched below.
    const kv::ParametresDllv5 catalogue = k.dm->state().Coil.params;
    f.chooseLookupItem(0); // "Autre / Other"
    settle();
    EXPECT_EQ(f.lookupValue(), "AUTRE");
    f.ShowHideBtnCalcul();
    EXPECT_TRUE(f.BitBtn2->isEnabled()); // calculable without confirming its panel
    k.calc();
    ASSERT_FALSE(k.lib.calls.empty());
    EXPECT_EQ(k.in().geometry, catalogue.geometry);
    EXPECT_EQ(k.in().length, catalogue.length);
    EXPECT_EQ(f.L["Label90b"]->text().left(k.lib.code.size()), QString::fromStdString(k.lib.code));
    // A field that does not convert: its message, the panel stays, no argument changes.
    f.SpeedButton2Click();
    f.Edit45->setText("1200");
    // The first field converts and the second does not. If the fields were stored one after the
    // other, the length would already be 1200 when the height fails. The check below on the old
    // length shows that the fields are converted before the first of them is stored.
    f.Edit46->setText("abc");
    const kv::ParametresDllv5 before = k.dm->state().Coil.params;
    k.messages.clear();
    f.BitBtn1Click();
    EXPECT_EQ(k.messages.size(), 1);
    EXPECT_TRUE(f.PanelBA->isVisibleTo(&f));
    EXPECT_EQ(k.dm->state().Coil.params.length, before.length);
    f.Edit46->setText("600");
    f.BitBtn1Click();
    EXPECT_FALSE(f.PanelBA->isVisibleTo(&f));
    EXPECT_EQ(k.dm->state().Coil.params.length, 1200);
    EXPECT_EQ(k.dm->state().Coil.params.height, 600);
}

// A price is opened only on a fresh calculation. Printing before the first one and printing after
// a changed input both answer with txt9510 and open nothing, so the list of opened prices stays at
// its former size.
TEST(KoilPrint, NeedsACalculationThatNoChangeHasMadeStaleAndPricesTheCatalogueCoil)
{
    Armed k([](kvtest::RunTree&) {
        writeUserSetting("Commun\\User", "coeff", "1,5");
        writeUserSetting("Commun\\User", "MarkupKalvorGroup", "1,2");
        writeUserSetting("Commun\\User", "taux", "1,1");
        writeUserSetting("Commun\\User", "decimales", "2");
    });
    auto& f = k.f();
    QStringList opened;
    // Takes the place of the quotation window and notes the price it is given. The function refers
    // to the local list, so the seam has to be emptied at the end of the test; a later call would
    // otherwise write into a list that no longer exists.
    koil::Seams().openQuotation = [&](QWidget*, kv::TDM1&, const QString& price, bool) { opened << price; };
    k.v().BitBtnPrintClick();
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(k.messages.size(), 1);
    EXPECT_EQ(k.messages[0], k.text("txt9510"));
    k.fillInputs();
    k.calc();
    const double pv = k.dm->TblBATTERIE1->value("PV").toDouble();
    // With a price of zero the comparison below would hold whatever the factors were.
    ASSERT_GT(pv, 0);
    // An activation (as after any dialog) changes no value: the calculation stays good.
    f.FormActivate();
    settle();
    k.v().BitBtnPrintClick();
    ASSERT_EQ(opened.size(), 1);
    // The three factors multiply to 1,5 × 1,2 × 1,1 = 1,98, so a catalogue price of 100 would be
    // quoted as 198,00 with the two decimals of the setting.
    EXPECT_EQ(opened[0], kv::floatToStrFixed(pv * 1.5 * 1.2 * 1.1, 10, 2));
    EXPECT_EQ(k.dm->state().Coil.calculated.type, "YC 7-2");
    EXPECT_FALSE(k.dm->state().Coil.calculated.codeId.isEmpty());
    // Any change of an input makes it stale, also for the readers of the record.
    f.Edit4->setText("-12");
    settle();
    EXPECT_FALSE(k.dm->state().Coil.calculated.valid);
    k.messages.clear();
    k.v().BitBtnPrintClick();
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(k.messages.value(0), k.text("txt9510"));
    // Back to the calculated value: still stale until calculated again.
    f.Edit4->setText("-10");
    settle();
    // Freshness is dropped by the change itself and not worked out by comparing values, so typing
    // -10 again after -12 does not bring it back. Only a new calculation does.
    EXPECT_FALSE(f.calculationFresh());
    koil::Seams().openQuotation = nullptr;
}

TEST(KoilPrint, PriceOfTenSignificantDigitsWithTheUsersDecimals)
{
    // The price depends only on the data module and its settings, so no form is opened for it.
    KoilRun run([](kvtest::RunTree&) {
        writeUserSetting("Commun\\User", "coeff", "1,3");
        writeUserSetting("Commun\\User", "MarkupKalvorGroup", "1,05");
        writeUserSetting("Commun\\User", "taux", "0,9");
        writeUserSetting("Commun\\User", "decimales", "3");
    });
    // 612 × 1,3 × 1,05 × 0,9 = 751,842 (to float precision of the settings).
    EXPECT_EQ(koil::CoilPrice(*run.dm, 612), "751,842");
    // A price of zero keeps the decimals of the setting too and is not shortened to "0".
    EXPECT_EQ(koil::CoilPrice(*run.dm, 0), "0,000");
}

TEST(KoilForm, DialogsAreRestyledByTheirType)
{
    KoilForm k;
    QStringList titles, buttons;
    // The runner stands in for showing the dialog. It reads the title and the buttons and answers
    // Ok, so no modal dialog waits for a click. It refers to the two local lists and is therefore
    // taken out again below before they go.
    kv::ui::setDialogRunner([&](QMessageBox& d) {
        titles << d.windowTitle();
        for (QAbstractButton* b : d.buttons())
            buttons << b->text();
        return int(QMessageBox::Ok);
    });
    kv::ui::messageDlg(&k.f(), "x", kv::ui::MsgDlgType::Warning, QMessageBox::Yes | QMessageBox::No);
    kv::ui::messageDlg(&k.f(), "x", kv::ui::MsgDlgType::Custom, QMessageBox::Ok | QMessageBox::Cancel);
    kv::ui::setDialogRunner({});
    ASSERT_EQ(titles.size(), 2);
    EXPECT_EQ(titles[0], k.text("txt0906"));
    // A warning gets a translated title, while the custom type falls back to the name of the
    // application.
    EXPECT_EQ(titles[1], "KOIL Serie");
    // The list holds the buttons of both dialogs, and only the presence of a text is checked,
    // because Qt may order the buttons of a message box by platform.
    EXPECT_TRUE(buttons.contains(k.text("txt0086")));
    EXPECT_TRUE(buttons.contains(k.text("txt0087")));
    EXPECT_TRUE(buttons.contains(k.text("txt0372")));
}

namespace {
// The caption a message names a field by: its label as shown, without a colon.
QString captionOf(QLabel* l) { return l->text().trimmed(); }
} // namespace

// Each case starts from a full set of valid inputs and types one impossible value, or a few that
// break a single rule. The refusal must then come from the form alone: no call to the library, one
// message, no valid calculation and the focus on the field named.
TEST(KoilCall, AnImpossibleDutyNamesItsFieldAndIsNeverCalculated)
{
    Armed k;
    auto& f = k.f();
    struct Case {
        const char* what;
        int duty;
        // The message is a function and not a text because the captions are read when the case
        // runs, after its duty was chosen. A text built with the table would hold the captions of
        // the duty shown at that moment.
        std::function<void(koil::TFrm_detail_batteries&)> type;
        std::function<QString(Armed&)> message;
        QLineEdit* (*field)(koil::TFrm_detail_batteries&);
    };
    // Builds the message of a value outside its limits. The returned function captures by copy
    // because it is called long after this one has ended; the limits are string literals, so their
    // pointers stay valid.
    auto range = [](QLabel* (*l)(koil::TFrm_detail_batteries&), const char* lo, const char* hi) {
        return [=](Armed& a) { return a.text("txt9210").arg(captionOf(l(a.f())), lo, hi); };
    };
    // Builds the message for two fields in the wrong order: txt9211 asks for the first to be
    // higher than the second, txt9212 for it to be lower.
    auto order = [](const char* key, QLabel* (*l)(koil::TFrm_detail_batteries&),
                    QLabel* (*other)(koil::TFrm_detail_batteries&)) {
        return [=](Armed& a) { return a.text(key).arg(captionOf(l(a.f())), captionOf(other(a.f()))); };
    };
    using F = koil::TFrm_detail_batteries;
    // Types the keys instead of setting the text, so the value passes the key filter and counts as
    // entered by the user. The field is cleared first, as the keys are added to what it holds.
    auto type = [](QLineEdit* (*e)(F&), const char* keys) {
        return [=](F& f) {
            e(f)->clear();
            typeKeys(e(f), QString::fromUtf8(keys));
        };
    };
    const Case cases[] = {
        {"humidity 150 %", 0, type([](F& f) { return f.Edit5; }, "150"),
         range([](F& f) { return f.Label5; }, "0", "100"), [](F& f) { return f.Edit5; }},
        {"humidity 2147483647", 1, type([](F& f) { return f.Edit5; }, "2147483647"),
         range([](F& f) { return f.Label5; }, "0", "100"), [](F& f) { return f.Edit5; }},
        // the air a unit's coil meets, -40 to 60 °C, not the library's -100 to 120 °C
        {"air at 200 °C", 0, type([](F& f) { return f.Edit4; }, "200"),
         range([](F& f) { return f.Label4; }, "-40", "60"), [](F& f) { return f.Edit4; }},
        {"air at -40,5 °C to be heated", 0, type([](F& f) { return f.Edit4; }, "-40,5"),
         range([](F& f) { return f.Label4; }, "-40", "60"), [](F& f) { return f.Edit4; }},
        {"air at -100 °C to condense against", 2, type([](F& f) { return f.Edit4; }, "-100"),
         range([](F& f) { return f.Label4; }, "-40", "60"), [](F& f) { return f.Edit4; }},
        {"air at 60,5 °C to be cooled", 1, type([](F& f) { return f.Edit4; }, "60,5"),
         range([](F& f) { return f.Label4; }, "-40", "60"), [](F& f) { return f.Edit4; }},
        {"air at 61 °C to evaporate against", 3, type([](F& f) { return f.Edit4; }, "61"),
         range([](F& f) { return f.Label4; }, "-40", "60"), [](F& f) { return f.Edit4; }},
        {"heated air to leave at 60,5 °C", 0, type([](F& f) { return f.Edit95; }, "60,5"),
         range([](F& f) { return f.Label95; }, "-40", "60"), [](F& f) { return f.Edit95; }},
        {"cooled air to leave at -40,5 °C", 1, type([](F& f) { return f.Edit95; }, "-40,5"),
         range([](F& f) { return f.Label95; }, "-40", "60"), [](F& f) { return f.Edit95; }},
        {"altitude 8000 m", 0, type([](F& f) { return f.Edit33; }, "8000"),
         range([](F& f) { return f.Label33; }, "-500", "7000"), [](F& f) { return f.Edit33; }},
        {"heating water that warms up", 0, type([](F& f) { return f.Edit7; }, "90"),
         order("txt9212", [](F& f) { return f.Label7; }, [](F& f) { return f.Label6; }), [](F& f) { return f.Edit7; }},
        {"heating water colder than the air", 0, type([](F& f) { return f.Edit6; }, "-20"),
         order("txt9211", [](F& f) { return f.Label6; }, [](F& f) { return f.Label4; }), [](F& f) { return f.Edit6; }},
        {"heated air above the water", 0,
         [](F& f) {
             // The water at 55 and 45 is in the right order, and 58 is still under the 60 allowed
             // for air. The one rule broken is that the heated air may not leave warmer than the
             // 55 at which the water enters.
             for (auto [e, t] : {std::pair{f.Edit6, "55"}, std::pair{f.Edit7, "45"}, std::pair{f.Edit95, "58"}}) {
                 e->clear();
                 typeKeys(e, QString::fromLatin1(t));
             }
         },
         order("txt9212", [](F& f) { return f.Label95; }, [](F& f) { return f.Label6; }), [](F& f) { return f.Edit95; }},
        {"heated air colder than it came", 0, type([](F& f) { return f.Edit95; }, "-20"),
         order("txt9211", [](F& f) { return f.Label95; }, [](F& f) { return f.Label4; }), [](F& f) { return f.Edit95; }},
        {"cooling water that cools down", 1, type([](F& f) { return f.Edit7; }, "5"),
         order("txt9211", [](F& f) { return f.Label7; }, [](F& f) { return f.Label6; }), [](F& f) { return f.Edit7; }},
        {"cooled air warmer than it came", 1, type([](F& f) { return f.Edit95; }, "40"),
         order("txt9212", [](F& f) { return f.Label95; }, [](F& f) { return f.Label4; }), [](F& f) { return f.Edit95; }},
        {"no airflow", 0, type([](F& f) { return f.Edit32; }, "0"),
         [](Armed& a) { return a.text("txt9213").arg(captionOf(a.f().Label32)); }, [](F& f) { return f.Edit32; }},
        {"condensing below the air", 2, type([](F& f) { return f.Edit6; }, "-60"),
         order("txt9211", [](F& f) { return f.Label6; }, [](F& f) { return f.Label4; }), [](F& f) { return f.Edit6; }},
        {"evaporating above the air", 3, type([](F& f) { return f.Edit6; }, "35"),
         order("txt9212", [](F& f) { return f.Label6; }, [](F& f) { return f.Label4; }), [](F& f) { return f.Edit6; }},
        // the condensing temperature (50 °C) is on the hidden special-coil panel: the shown
        // evaporating temperature takes the message, naming the other by its value
        {"evaporating above the hidden condensing temperature", 3,
         [](F& f) {
             // Air at 60 is the highest value allowed and lies above the 52 typed next, so neither
             // the limits nor the order of air and refrigerant is broken. What remains is 52
             // against the condensing 50.
             f.Edit4->clear();
             typeKeys(f.Edit4, QStringLiteral("60"));
             f.Edit6->clear();
             typeKeys(f.Edit6, QStringLiteral("52"));
         },
         [](Armed& a) {
             return a.text("txt9212").arg(captionOf(a.f().Label6), a.text("txt9566").arg(QStringLiteral("50")));
         },
         [](F& f) { return f.Edit6; }},
    };
    for (const Case& c : cases) {
        k.duty(c.duty);
        k.fillInputs();
        c.type(f);
        k.messages.clear();
        // Taken after the inputs are in place, so that the comparison below covers the refused
        // calculation alone.
        const size_t calls = k.lib.calls.size();
        k.calc();
        EXPECT_EQ(k.lib.calls.size(), calls) << c.what; // the library is not called
        ASSERT_EQ(k.messages.size(), 1) << c.what;
        EXPECT_EQ(k.messages[0], c.message(k)) << c.what;
        EXPECT_FALSE(f.PanelResultat->isVisibleTo(&f)) << c.what;
        EXPECT_FALSE(k.dm->state().Coil.calculated.valid) << c.what;
        EXPECT_EQ(f.focusWidget(), c.field(f)) << c.what;
        // A fixed outlet typed in one case would otherwise remain for the next and could be
        // refused there in place of the value under test.
        f.Edit95->clear();
    }
    // The same duty, mended, is calculated with the library's own input check on.
    k.duty(0);
    k.fillInputs();
    k.messages.clear();
    k.calc();
    EXPECT_TRUE(k.messages.isEmpty()) << k.messages.join("\n").toStdString();
    ASSERT_FALSE(k.lib.calls.empty());
    // The library's own check stays switched on behind the form's, so a value that passes the form
    // is still examined there.
    EXPECT_EQ(k.in().checkInput, 1);
    EXPECT_TRUE(f.PanelResultat->isVisibleTo(&f));
}

// Accepted and refused values lie close to the limits: for item 1 both 10 and 60 pass while 5 and
// 61 do not. The limits differ by fluid, as 70 is refused for item 4 while 100 is taken for item
// 3.
TEST(KoilCall, ConcentrationInsideTheRangeItsListShows)
{
    Armed k;
    auto& f = k.f();
    k.fillInputs();
    // item, concentration, accepted
    const std::tuple<int, const char*, bool> cases[] = {
        {1, "5", false}, {1, "10", true}, {1, "60", true}, {1, "61", false}, {3, "39", false},
        {3, "100", true}, {4, "20", true}, {4, "70", false}, {5, "0", false}};
    for (auto [item, conc, ok] : cases) {
        f.ComboBox2->setCurrentIndex(item);
        f.ComboBox2Change();
        // Set after the fluid was changed, so that the value is judged by the range of the new
        // fluid.
        f.Edit3->setText(QString::fromLatin1(conc));
        k.messages.clear();
        k.calc();
        double lo = 0, hi = 0;
        // The expected limits are looked up by the name shown in the list, so the message and the
        // list cannot drift apart unnoticed. A fluid without a range stops the test, since lo and
        // hi would mean nothing.
        ASSERT_TRUE(kv::ConcentrationRange(f.ComboBox2->currentText(), lo, hi));
        if (ok) {
            EXPECT_TRUE(k.messages.isEmpty()) << item << " " << conc;
        } else {
            ASSERT_EQ(k.messages.size(), 1) << item << " " << conc;
            EXPECT_EQ(k.messages[0], k.text("txt9210").arg(captionOf(f.Label3), kv::floatToStr(lo), kv::floatToStr(hi)));
        }
    }
}

// The inputs are valid for the form, so the refusal comes from the library's code alone. 1013 is
// tied to the humidity and 1022 to the altitude, both with the code in the message; 1 is tied to
// the fluid outlet and its text takes no code. Codes without a field, such as 1007, keep the
// general message.
TEST(KoilCall, ARefusalOfTheLibrarysCheckNamesItsField)
{
    Armed k;
    auto& f = k.f();
    k.fillInputs();
    struct Case {
        int code;
        QString message;
    };
    const Case cases[] = {{1013, k.text("txt9215").arg(captionOf(f.Label5), "1013")},
                          {1, k.text("txt9216").arg(captionOf(f.Label7))},
                          {1022, k.text("txt9215").arg(captionOf(f.Label33), "1022")}};
    for (const Case& c : cases) {
        k.lib.result = c.code;
        k.messages.clear();
        k.calc();
        ASSERT_EQ(k.messages.size(), 1) << c.code;
        EXPECT_EQ(k.messages[0], c.message);
        EXPECT_FALSE(f.PanelResultat->isVisibleTo(&f));
    }
}

TEST(KoilForm, ADecimalAirflowIsConvertedAndRoundedWithoutAMessage)
{
    KoilForm k;
    auto& f = k.f();
    k.dm->state().DebitLS = true;
    f.RefreshUniteDebit();
    f.Edit32LS->clear();
    k.messages.clear();
    // The field reacts to each key, so half-typed values such as "834," are converted on the way
    // as well, and none of them may raise a message.
    typeKeys(f.Edit32LS, "834.5");
    settle();
    EXPECT_TRUE(k.messages.isEmpty()) << k.messages.join("\n").toStdString();
    EXPECT_EQ(f.Edit32LS->text(), "834,5");
    EXPECT_EQ(f.Edit32->text(), "3004"); // 834,5 × 3,6 = 3004,2
    // The library gets the flow as typed and not the rounded figure of the other field: 3004 /
    // 3600 would be 0,83444 instead of 0,8345.
    EXPECT_DOUBLE_EQ(k.dm->state().Coil.params.airFlowRate, 0.8345);
    // and the m³/h field the same way
    k.dm->state().DebitLS = false;
    f.RefreshUniteDebit();
    f.Edit32->clear();
    typeKeys(f.Edit32, "1000,6");
    settle();
    EXPECT_TRUE(k.messages.isEmpty()) << k.messages.join("\n").toStdString();
    EXPECT_EQ(f.Edit32LS->text(), "278");
    // Again the exact value counts, 1000,6 / 3600 = 0,27794 m³/s, although the other field shows
    // 278.
    EXPECT_DOUBLE_EQ(k.dm->state().Coil.params.airFlowRate, 1000.6 / 3600.0);
}

TEST(KoilForm, EachCoilChosenInTheListStaysChosen)
{
    KoilForm k;
    auto& f = k.f();
    // Two types come back later in the row, so returning to a coil chosen before is covered as
    // well as the first choice of each.
    for (const char* type : {"YC 9-2", "YC 5-2", "YC 7-2", "YC 5-2", "YC 9-2"}) {
        const int i = f.JvDBLookupCombo1->findText(QString::fromLatin1(type));
        ASSERT_GE(i, 0) << type;
        // the list opened and the entry clicked, as a user picks it
        f.JvDBLookupCombo1->setCurrentIndex(i);
        // Qt sends this signal only when a user picks an entry, not when the index is set by the
        // program, so it is sent by hand here.
        emit f.JvDBLookupCombo1->activated(i);
        settle();
        EXPECT_EQ(f.JvDBLookupCombo1->currentText(), type);
        EXPECT_EQ(f.lookupValue(), type);
        // The table has to stand on the chosen row too, since the price and the code of the coil
        // are read from its current record.
        EXPECT_EQ(f.table().asString("KOIL_TYPE"), type);
    }
}

namespace {
// A duty of `duty` rated as the user does, then `typed` typed into `e` (a null `e`: nothing
// typed, the air inlet set by the program) and the field left for Calculate.
void rateThenType(Armed& k, int duty, QLineEdit* (*e)(koil::TFrm_detail_batteries&), const char* typed)
{
    // The good rating comes first because it makes the form forget which duty field was typed
    // last; what is typed after it is then the one candidate. The assertions here end only this
    // function, so callers must look at HasFatalFailure themselves before going on.
    auto& f = k.f();
    k.duty(duty);
    k.fillInputs();
    k.messages.clear();
    k.calc();
    ASSERT_TRUE(k.messages.isEmpty()) << k.messages.join("|").toStdString();
    ASSERT_TRUE(f.PanelResultat->isVisibleTo(&f));
    if (e) {
        QLineEdit* edit = e(f);
        edit->setFocus();
        edit->selectAll();
        typeKeys(edit, QString::fromLatin1(typed));
        // Catches a key filter that changes the text, which would make the case run with another
        // value than the one in its table.
        ASSERT_EQ(edit->text(), QString::fromLatin1(typed));
    } else if (typed) {
        // Setting the text by program does not raise Qt's signal for user edits, so this value
        // changes the duty without counting as typed.
        f.Edit4->setText(QString::fromLatin1(typed));
    }
    // Moving the focus away lets the field finish its entry before the calculation, as a click on
    // Calculate does.
    f.BitBtn2->setFocus();
    settle();
}
} // namespace

// A liquid flow beyond what the coil takes (its velocity or its pressure drop) is refused by a
// message naming the duty field the user typed last, the change that leads there, with the
// focus on it; with no field typed since the last rating, the fluid outlet that sets the flow.
TEST(KoilCall, ALiquidFlowBeyondTheCoilNamesTheDutyFieldTypedLast)
{
    Armed k;
    auto& f = k.f();
    using F = koil::TFrm_detail_batteries;
    // The library's normal results are kept so that each case can begin with a good rating and
    // build its bad one on top of them.
    const auto plain = k.lib.results;
    struct Case {
        const char* what;
        int duty;
        QLineEdit* (*edit)(F&); // typed after the rating; null: a text set by the program
        const char* typed;
        QLabel* (*label)(F&);
        QLineEdit* (*named)(F&);
        bool velocity; // else the pressure drop
    };
    const Case cases[] = {
        {"air inlet, cooling", 1, [](F& f) { return f.Edit4; }, "35", [](F& f) { return f.Label4; },
         [](F& f) { return f.Edit4; }, true},
        {"fluid inlet, cooling", 1, [](F& f) { return f.Edit6; }, "9", [](F& f) { return f.Label6; },
         [](F& f) { return f.Edit6; }, true},
        {"humidity, cooling", 1, [](F& f) { return f.Edit5; }, "60", [](F& f) { return f.Label5; },
         [](F& f) { return f.Edit5; }, false},
        {"fluid inlet, heating", 0, [](F& f) { return f.Edit6; }, "70", [](F& f) { return f.Label6; },
         [](F& f) { return f.Edit6; }, true},
        {"fluid outlet, heating", 0, [](F& f) { return f.Edit7; }, "65", [](F& f) { return f.Label7; },
         [](F& f) { return f.Edit7; }, false},
        {"airflow, heating", 0, [](F& f) { return f.Edit32; }, "3700", [](F& f) { return f.Label32; },
         [](F& f) { return f.Edit32; }, true},
        {"air inlet set by the program, heating", 0, nullptr, "-12", [](F& f) { return f.Label7; },
         [](F& f) { return f.Edit7; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The results of the case before are still out of range here and would make the first
        // rating of this case fail.
        k.lib.results = plain;
        rateThenType(k, c.duty, c.edit, c.typed);
        if (HasFatalFailure())
            return;
        // Fills in normal results and then spoils a single quantity. 12,5 m/s passes the limit of
        // 10, and 1,2e6 Pa is 1200 kPa against a limit of 1000. The captures are copies, as the
        // function stays in the library after this round of the loop.
        k.lib.results = [plain, v = c.velocity](kv::ParametresDllv5& r) {
            plain(r);
            if (v)
                r.r_FLUIDVELOCITY = 12.5;
            else
                r.r_FLUIDPRESSUREDROP = 1.2e6;
        };
        // twice: Calculate again without a change names the same field
        for (int round = 0; round < 2; ++round) {
            k.messages.clear();
            k.calc();
            ASSERT_EQ(k.messages.size(), 1);
            const QString quantity = k.text(c.velocity ? "txt9543" : "txt9544");
            const QString figures = c.velocity ? QStringLiteral("12,50 m/s, above the 10 m/s")
                                               : QStringLiteral("1200 kPa, above the 1000 kPa");
            // The sentence is spelled out instead of being taken from the text table, so its
            // wording and the number of decimals are checked as the user reads them.
            EXPECT_EQ(k.messages[0], captionOf(c.label(f)) + ": with this value " + quantity + " of the coil would be " +
                                         figures + " a coil takes.");
            EXPECT_FALSE(f.PanelResultat->isVisibleTo(&f));
            EXPECT_FALSE(k.dm->state().Coil.calculated.valid);
            EXPECT_EQ(f.focusWidget(), c.named(f));
        }
    }
}

// A duty the library finds no rating for (1002, an evaporator's refrigerant pressure drop
// reaching its evaporating pressure) is refused naming the duty field typed last, with the focus
// on it; with none typed since the last rating, the air inlet of a refrigerant coil or the
// fluid outlet of a water coil.
TEST(KoilCall, NoRatingAtTheDutyNamesTheDutyFieldTypedLast)
{
    Armed k;
    auto& f = k.f();
    using F = koil::TFrm_detail_batteries;
    struct Case {
        const char* what;
        int duty;
        QLineEdit* (*edit)(F&); // typed after the rating; null: nothing typed
        const char* typed;
        QLineEdit* (*named)(F&);
        QLabel* (*label)(F&);
        const char* key;
    };
    const Case cases[] = {
        {"air inlet, evaporating", 3, [](F& f) { return f.Edit4; }, "60", [](F& f) { return f.Edit4; },
         [](F& f) { return f.Label4; }, "txt9572"},
        {"evaporating temperature", 3, [](F& f) { return f.Edit6; }, "-20", [](F& f) { return f.Edit6; },
         [](F& f) { return f.Label6; }, "txt9572"},
        {"airflow, evaporating", 3, [](F& f) { return f.Edit32; }, "5000", [](F& f) { return f.Edit32; },
         [](F& f) { return f.Label32; }, "txt9572"},
        {"nothing typed, evaporating", 3, nullptr, nullptr, [](F& f) { return f.Edit4; }, [](F& f) { return f.Label4; },
         "txt9572"},
        {"fluid inlet, heating", 0, [](F& f) { return f.Edit6; }, "70", [](F& f) { return f.Edit6; },
         [](F& f) { return f.Label6; }, "txt9571"},
        {"nothing typed, heating", 0, nullptr, nullptr, [](F& f) { return f.Edit7; }, [](F& f) { return f.Label7; },
         "txt9571"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        k.lib.result = 0;
        rateThenType(k, c.duty, c.edit, c.typed);
        if (HasFatalFailure())
            return;
        // Set after the good rating in rateThenType, which needs a return code of 0 to pass.
        k.lib.result = 1002;
        k.messages.clear();
        k.calc();
        ASSERT_EQ(k.messages.size(), 1);
        const QString caption = captionOf(c.label(f));
        // The text differs by kind of coil, txt9572 for a refrigerant and txt9571 for water, and
        // the start of the sentence is checked in plain words on top of the key.
        EXPECT_EQ(k.messages[0], k.text(c.key).arg(caption));
        EXPECT_TRUE(k.messages[0].startsWith(caption + ": this coil cannot be rated at this duty"));
        EXPECT_FALSE(k.messages[0].contains(k.text("txt0185")));
        EXPECT_FALSE(f.PanelResultat->isVisibleTo(&f));
        EXPECT_FALSE(k.dm->state().Coil.calculated.valid);
        EXPECT_EQ(f.focusWidget(), c.named(f));
    }
    k.lib.result = 0;
}

// A fixed air outlet the coil does not reach (the library's 1046) is refused naming the fixed
// outlet, whatever duty field was typed last, with the outlet the rating reached to the tenth as
// the result panel rounds it (within the 0,05 K the library takes, so the figure shown is taken
// when typed).
TEST(KoilCall, AFixedOutletTheCoilDoesNotReachNamesTheOutletField)
{
    Armed k;
    auto& f = k.f();
    const auto plain = k.lib.results;
    struct Case {
        const char* what;
        int duty;
        const char* fixed;
        double reached;
        const char* key;
        const char* figure;
    };
    const Case cases[] = {
        {"heating, 38,46 reached", 0, "45", 38.46, "txt9575", "38,5 °C"},
        {"heating, 38,43 reached", 0, "45", 38.43, "txt9575", "38,4 °C"},
        {"heating, 38,4 reached", 0, "45", 38.4, "txt9575", "38,4 °C"},
        {"heating, half a tenth above 38,4", 0, "45", 38.4499, "txt9575", "38,4 °C"},
        {"cooling, 14,31 reached", 1, "10", 14.31, "txt9576", "14,3 °C"},
        {"cooling, 14,37 reached", 1, "10", 14.37, "txt9576", "14,4 °C"},
        {"cooling, 14,3 reached", 1, "10", 14.3, "txt9576", "14,3 °C"},
    };
    // The coil's outlet is rounded to the nearest tenth and not always towards the reachable side:
    // 38,46 is shown as 38,5, which is 0,04 K more than the coil reaches but inside the tolerance
    // of 0,05 K.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        k.lib.result = 0;
        k.lib.results = plain;
        rateThenType(k, c.duty, nullptr, nullptr);
        if (HasFatalFailure())
            return;
        // The fixed outlet is typed before the fluid inlet on purpose. By the rule of the last
        // typed field the message would name the inlet, so naming the outlet shows that this code
        // takes precedence over that rule.
        f.Edit95->setFocus();
        typeKeys(f.Edit95, QString::fromLatin1(c.fixed));
        // the fluid inlet is the duty field typed last
        f.Edit6->setFocus();
        f.Edit6->selectAll();
        typeKeys(f.Edit6, QString::fromLatin1(c.duty == 0 ? "75" : "6"));
        f.BitBtn2->setFocus();
        settle();
        const QString before6 = f.Edit6->text();
        // The code and the reached outlet are put in after the inputs, since the rating in
        // rateThenType must succeed without them.
        k.lib.result = 1046;
        k.lib.results = [plain, r = c.reached](kv::ParametresDllv5& p) {
            plain(p);
            p.r_AIROUTLETTEMPERATURE = r;
        };
        k.messages.clear();
        k.calc();
        // Shows that the typed outlet did reach the library as a fixed one, so the refusal is an
        // answer to it and not to a free rating.
        EXPECT_EQ(k.in().inverse, 4);
        EXPECT_EQ(k.in().checkInput, 1);
        ASSERT_EQ(k.messages.size(), 1) << k.messages.join("|").toStdString();
        EXPECT_EQ(k.messages[0], k.text(c.key).arg(captionOf(f.Label95), QString::fromUtf8(c.figure)));
        EXPECT_FALSE(f.PanelResultat->isVisibleTo(&f));
        EXPECT_FALSE(k.dm->state().Coil.calculated.valid);
        EXPECT_EQ(f.focusWidget(), f.Edit95);
        EXPECT_EQ(f.Edit95->text(), QString::fromLatin1(c.fixed));
        EXPECT_EQ(f.Edit6->text(), before6);
        // The next case rates first without a fixed outlet, and its keys are added to the text
        // without selecting it, so the field has to be empty again.
        f.Edit95->clear();
    }
    k.lib.result = 0;
    k.lib.results = plain;
}
