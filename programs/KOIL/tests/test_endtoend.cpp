// The four duties end to end through the coil library (when this build binds it).
#include "KoilFixture.h"

#include <KvNumber.h>

#include <QLabel>
#include <QTest>

#include <cmath>

#include <gtest/gtest.h>

using namespace koiltest;

TEST(KoilEndToEnd, EveryDutyOfItsCatalogueRowShowsAResult)
{
    if (!kv::RealCoilLibrary().DLLv5)
        GTEST_SKIP() << "this build has no coil library";
    kv::CoilLibraryBinding() = kv::RealCoilLibrary();
    KoilForm k;
    auto& f = k.f();
    struct Case { int duty; const char* coil; double tAirIn; };
    for (const Case& c : {Case{0, "YC 7-2", -10}, Case{1, "YC 7-2", 30}, Case{2, "YC 7-4", -10},
                          Case{3, "YC 7-4DX", 30}}) {
        SCOPED_TRACE(c.coil + std::string(" ") + std::to_string(c.duty));
        k.messages.clear();
        k.duty(c.duty);
        k.coil(c.coil);
        k.fillInputs("3600");
        ASSERT_TRUE(f.BitBtn2->isEnabled());
        f.CalculerBatterie();
        settle();
        EXPECT_TRUE(k.messages.isEmpty()) << k.messages.join("|").toStdString();
        ASSERT_TRUE(f.PanelResultat->isVisibleTo(&f));
        const kv::ParametresDllv5& p = k.dm->state().Coil.params;
        EXPECT_GT(p.r_NOMINALCAPACITY, 1000);
        EXPECT_FALSE(k.dm->state().Coil.code.isEmpty());
        const bool heats = c.duty == 0 || c.duty == 2;
        if (heats) {
            EXPECT_GT(p.r_AIROUTLETTEMPERATURE, c.tAirIn);
        } else {
            EXPECT_LT(p.r_AIROUTLETTEMPERATURE, c.tAirIn);
        }
        // The air side carries the capacity: 1 m³/s of air, about 1,2 kg/m³ × 1,006 kJ/(kg K).
        if (c.duty == 0) {
            const double airW = 1.0 * 1.3 * 1006 * (p.r_AIROUTLETTEMPERATURE - c.tAirIn);
            EXPECT_NEAR(airW, p.r_NOMINALCAPACITY, 0.12 * p.r_NOMINALCAPACITY);
        }
        EXPECT_EQ(f.L["Label72b"]->text(), kv::floatToStrFixed(p.r_NOMINALCAPACITY / 1000, 8, 2));
    }
}

// A direct-expansion duty whose air inlet the refrigerant cannot reach is refused at Calculate
// naming the air inlet and the bound, in KOIL as in every coil form: the evaporator's air must
// be warmer than the refrigerant leaving superheated, the condenser's colder than the liquid
// leaving subcooled (for a blend, the condensing temperature less its glide and the subcooling).
// Just inside the bound the coil is rated.
TEST(KoilEndToEnd, ADirectExpansionAirInletTheRefrigerantCannotReachNamesTheFieldAndTheBound)
{
    if (!kv::RealCoilLibrary().DLLv5)
        GTEST_SKIP() << "this build has no coil library";
    kv::CoilLibraryBinding() = kv::RealCoilLibrary();
    KoilForm k;
    auto& f = k.f();
    struct Case {
        int duty; // 2 condensing, 3 evaporating
        const char *coil, *refrigerant, *saturation, *margin, *airIn;
        const char* message; // empty: rated
    };
    // Glides of the saturation tables (dew minus bubble temperature at one pressure): R407C
    // 5,094 K and R410A 0,120 K at 40 °C; the form names the library's, rounded up to 0,01 K.
    const Case cases[] = {
        {3, "YC 7-4DX", "R134a", "5", "5", "10", "%1 must be higher than 10 °C (%3 plus %4)."},
        {3, "YC 7-4DX", "R134a", "5", "5", "8", "%1 must be higher than 10 °C (%3 plus %4)."},
        {3, "YC 7-4DX", "R407C", "0", "7", "6,9", "%1 must be higher than 7 °C (%3 plus %4)."},
        {3, "YC 7-4DX", "R407C", "0", "7", "7,5", ""},
        {3, "YC 7-4DX", "R134a", "5", "0", "6",
         "%1 is too low for this evaporator: the refrigerant's pressure drop in the coil raises its evaporating "
         "temperature. Enter a higher value."},
        {2, "YC 7-4", "R134a", "40", "2", "38", "%1 must be lower than 38 °C (%3 less %4)."},
        {2, "YC 7-4", "R134a", "40", "2", "39,9", "%1 must be lower than 38 °C (%3 less %4)."},
        {2, "YC 7-4", "R134a", "40", "2", "37,5", ""},
        {2, "YC 7-4", "R407C", "40", "2", "33",
         "%1 must be lower than 32,92 °C (%3 less the refrigerant's glide of 5,08 K and %4)."},
        {2, "YC 7-4", "R407C", "40", "2", "32,5", ""},
        {2, "YC 7-4", "R410A", "40", "2", "37,9",
         "%1 must be lower than 37,88 °C (%3 less the refrigerant's glide of 0,12 K and %4)."},
        {2, "YC 7-4", "R410A", "40", "2", "37,8", ""},
    };
    auto caption = [](QWidget* w) {
        auto* l = qobject_cast<QLabel*>(w);
        QString t = l ? l->text().trimmed() : QString();
        while (t.endsWith(u':'))
            t.chop(1);
        return t.trimmed();
    };
    auto retype = [](QLineEdit* e, const char* text) {
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        typeKeys(e, QString::fromUtf8(text));
        QTest::keyClick(e, Qt::Key_Tab);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.refrigerant) + " " + std::to_string(c.duty) + " " + c.saturation + " / " + c.margin +
                     " / " + c.airIn);
        k.duty(c.duty);
        k.coil(c.coil);
        k.fillInputs("3600");
        const int item = f.ComboBox2->findText(QString::fromLatin1(c.refrigerant));
        ASSERT_GE(item, 0);
        f.ComboBox2->setFocus();
        while (f.ComboBox2->currentIndex() != item)
            QTest::keyClick(f.ComboBox2, f.ComboBox2->currentIndex() < item ? Qt::Key_Down : Qt::Key_Up);
        QLineEdit* margin = c.duty == 3 ? f.Edit8 : f.Edit12;
        retype(f.Edit6, c.saturation);
        retype(margin, c.margin);
        retype(f.Edit4, c.airIn);
        settle();
        ASSERT_EQ(f.Edit4->text(), c.airIn);
        ASSERT_EQ(margin->text(), c.margin);
        k.messages.clear();
        ASSERT_TRUE(f.BitBtn2->isEnabled());
        QTest::mouseClick(f.BitBtn2, Qt::LeftButton);
        settle();
        const kv::ParametresDllv5& p = k.dm->state().Coil.params;
        if (!*c.message) {
            EXPECT_TRUE(k.messages.isEmpty()) << k.messages.join("|").toStdString();
            ASSERT_TRUE(f.PanelResultat->isVisibleTo(&f));
            EXPECT_GT(p.r_NOMINALCAPACITY, 0);
            const double in = kv::strToFloat(c.airIn), sat = kv::strToFloat(c.saturation);
            if (c.duty == 3) {
                EXPECT_LT(p.r_AIROUTLETTEMPERATURE, in);
                EXPECT_GT(p.r_AIROUTLETTEMPERATURE, sat - 10); // the blend enters one glide below
            } else {
                EXPECT_GT(p.r_AIROUTLETTEMPERATURE, in);
            }
            continue;
        }
        ASSERT_EQ(k.messages.size(), 1) << k.messages.join("|").toStdString();
        // English: the figures and the wording as the user reads them, the captions of the form;
        // the superheat or subcooling, on the special-coil panel the form does not show, by its
        // meaning and the value it takes
        ASSERT_FALSE(margin->isVisibleTo(&f));
        const QString hidden = QString::fromLatin1(c.duty == 3 ? "the superheat of %1 K" : "the subcooling of %1 K")
                                   .arg(QString::fromLatin1(c.margin));
        const QString expected = QString::fromUtf8(c.message)
                                     .replace("%1", caption(f.Label4))
                                     .replace("%3", caption(f.Label6))
                                     .replace("%4", hidden);
        EXPECT_EQ(k.messages[0], expected);
        EXPECT_FALSE(k.messages[0].contains(caption(f.findChild<QLabel*>(margin->objectName() + "_cap"))));
        EXPECT_FALSE(k.messages[0].contains(k.text("txt0185")));
        EXPECT_FALSE(f.PanelResultat->isVisibleTo(&f));
        EXPECT_EQ(f.focusWidget(), f.Edit4);
        EXPECT_EQ(f.Edit4->text(), c.airIn);
        EXPECT_EQ(margin->text(), c.margin);
    }
}

// A fixed air outlet the coil cannot reach at its duty (hotter than the coil heats, colder than
// it cools) is refused at Calculate naming the field and the outlet the coil reaches, which a
// rating without the fixed outlet shows; the fields keep what was typed and no result is shown.
// The figure named is taken when typed, and so is an outlet within the coil's reach.
TEST(KoilEndToEnd, AFixedAirOutletTheCoilCannotReachNamesTheOutletItReaches)
{
    if (!kv::RealCoilLibrary().DLLv5)
        GTEST_SKIP() << "this build has no coil library";
    kv::CoilLibraryBinding() = kv::RealCoilLibrary();
    KoilForm k;
    auto& f = k.f();
    auto caption = [](QLabel* l) {
        QString t = l->text().trimmed();
        while (t.endsWith(u':'))
            t.chop(1);
        return t.trimmed();
    };
    auto retype = [](QLineEdit* e, const QString& text) {
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        typeKeys(e, text);
        QTest::keyClick(e, Qt::Key_Tab);
    };
    auto calculate = [&] {
        k.messages.clear();
        QTest::mouseClick(f.BitBtn2, Qt::LeftButton);
        settle();
    };
    struct Case {
        int duty;
        const char *airIn, *fluidIn, *fluidOut;
        const char* key;
        double absolute;    // beyond the coil, between it and the water's inlet
        double relative[2]; // beyond the coil, relative to its free rating
    };
    const Case cases[] = {{0, "10", "80", "60", "txt9575", 55, {0.5, 0.1}},
                          {1, "28", "7", "12", "txt9576", 8, {-0.5, -0.1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const bool heats = c.duty == 0;
        k.duty(c.duty);
        k.coil("YC 7-2");
        k.fillInputs("3000");
        retype(f.Edit4, c.airIn);
        retype(f.Edit5, "50");
        retype(f.Edit6, c.fluidIn);
        retype(f.Edit7, c.fluidOut);
        retype(f.Edit95, "");
        calculate();
        ASSERT_TRUE(k.messages.isEmpty()) << k.messages.join("|").toStdString();
        ASSERT_TRUE(f.PanelResultat->isVisibleTo(&f));
        const double free = k.dm->state().Coil.params.r_AIROUTLETTEMPERATURE;
        const double capacity = k.dm->state().Coil.params.r_NOMINALCAPACITY;
        // the coil's own outlet lies between the air inlet and the water inlet
        EXPECT_GT(heats ? free : kv::strToFloat(c.airIn), heats ? kv::strToFloat(c.airIn) : free);
        EXPECT_LT(heats ? free : kv::strToFloat(c.fluidIn), heats ? kv::strToFloat(c.fluidIn) : free);
        // the outlet reached as the result panel shows it
        const QStringList inOut = f.L["Label77b"]->text().split(u'/');
        ASSERT_EQ(inOut.size(), 2) << f.L["Label77b"]->text().toStdString();
        const double shown = kv::strToFloat(inOut[1].trimmed());
        EXPECT_NEAR(shown, free, 0.05 + 1e-9);
        const QString figure = inOut[1].trimmed() + QStringLiteral(" °C");
        const QString expected = k.text(c.key).arg(caption(f.Label95), figure);
        for (const double target : {c.absolute, free + c.relative[0], free + c.relative[1]}) {
            const QString typed = kv::floatToStrFixed(target, 8, 2);
            SCOPED_TRACE(typed.toStdString());
            retype(f.Edit95, typed);
            calculate();
            ASSERT_EQ(k.messages.size(), 1) << k.messages.join("|").toStdString();
            EXPECT_EQ(k.messages[0], expected);
            EXPECT_FALSE(k.messages[0].contains(k.text("txt0185")));
            EXPECT_FALSE(f.PanelResultat->isVisibleTo(&f));
            EXPECT_FALSE(k.dm->state().Coil.calculated.valid);
            EXPECT_EQ(f.focusWidget(), f.Edit95);
            EXPECT_EQ(f.Edit95->text(), typed);
            EXPECT_EQ(f.Edit4->text(), c.airIn);
            EXPECT_EQ(f.Edit5->text(), "50");
            EXPECT_EQ(f.Edit6->text(), c.fluidIn);
            EXPECT_EQ(f.Edit7->text(), c.fluidOut);
            EXPECT_EQ(f.Edit32->text(), "3000");
        }
        // the figure the message names is taken as typed, and so is an outlet well within reach
        for (const QString& typed : {kv::floatToStrPrice(shown, 8, 1), kv::floatToStrFixed(heats ? free - 5 : free + 3, 8, 2)}) {
            SCOPED_TRACE(typed.toStdString());
            retype(f.Edit95, typed);
            calculate();
            EXPECT_TRUE(k.messages.isEmpty()) << k.messages.join("|").toStdString();
            ASSERT_TRUE(f.PanelResultat->isVisibleTo(&f));
            const kv::ParametresDllv5& p = k.dm->state().Coil.params;
            const double target = kv::strToFloat(typed);
            EXPECT_NEAR(p.r_AIROUTLETTEMPERATURE, target, 0.5);
            EXPECT_LE(p.r_NOMINALCAPACITY, capacity * (1 + 1e-9));
        }
    }
}
