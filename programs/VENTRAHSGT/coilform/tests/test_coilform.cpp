// The external coil form offscreen: applications and their arguments as the library receives
// them, failures, the special coil, fluids and reopening with a stored coil.
#include "FormsFixture.h"
#include "RecordingCoilLibrary.h"

#include <HsgtSeams.h>
#include <HsgtCoilForm.h>
#include <Src_Main.h>

#include <KvNumber.h>

#include <QApplication>
#include <QKeyEvent>
#include <KvNumberField.h>
#include <QMouseEvent>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cmath>

using namespace hsgt;
using namespace kv;
using hsgt::test::Env;
using kv::test::RecordingCoilLibrary;

namespace {

class CoilForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        env.setDutyFor(QStringLiteral("450 GT L"));
        auto& ex = env.st().exchanger;
        ex.calculated = true;
        ex.output[0] = 0;
        ex.output[13] = 18.46;
        ex.output[14] = 35.04;
        CoilStateOf(env.dm().object()) = CoilFormState{};
    }
    // Opens the form for a coil panel item and lets the test act on it while it is shown.
    void open(int panelItem, const std::function<void(TFrm_HRzBA_batteries&)>& act)
    {
        env.onShow = [&](QDialog& d) {
            if (auto* f = dynamic_cast<TFrm_HRzBA_batteries*>(&d))
                act(*f); // forms opened from the coil form are only shown and closed
        };
        OpenCoilForm(nullptr, env.dm(), env.st(), panelItem);
        env.onShow = nullptr;
    }
    static void pressCalculate(TFrm_HRzBA_batteries& f)
    {
        const QPoint c = f.BitBtn2->rect().center();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(c), f.BitBtn2->mapToGlobal(QPointF(c)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f.BitBtn2, &press);
        QMouseEvent rel(QEvent::MouseButtonRelease, QPointF(c), f.BitBtn2->mapToGlobal(QPointF(c)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(f.BitBtn2, &rel);
    }
    static void type(QLineEdit* e, const QString& keys)
    {
        for (QChar ch : keys) {
            QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(e, &k);
        }
    }
    // Replaces a field's text as the user does: select, delete, the keys, Return.
    static void typeAndLeave(QLineEdit* e, const char* text)
    {
        e->setFocus();
        e->selectAll();
        QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(e, &del);
        type(e, QString::fromUtf8(text));
        QKeyEvent leave(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(e, &leave);
    }
    // Chooses a fluid of the list with the arrow keys, as the user does.
    static void chooseRefrigerant(TFrm_HRzBA_batteries& f, const char* name)
    {
        const int item = f.ComboBox2->findText(QString::fromLatin1(name));
        f.ComboBox2->setFocus();
        while (item >= 0 && f.ComboBox2->currentIndex() != item) {
            QKeyEvent key(QEvent::KeyPress, f.ComboBox2->currentIndex() < item ? Qt::Key_Down : Qt::Key_Up,
                          Qt::NoModifier);
            QApplication::sendEvent(f.ComboBox2, &key);
        }
    }
    // A label's caption as the form's messages name it (no trailing colon).
    static QString caption(QLabel* l)
    {
        QString t = l ? l->text().trimmed() : QString();
        while (t.endsWith(u':'))
            t.chop(1);
        return t.trimmed();
    }
    QString failedText() { return env.dm().Text(QStringLiteral("txt0185")); }
    const ParametresDllv5& block() { return CoilStateOf(env.dm().object()).params; }

    Env env;
};

} // namespace

TEST_F(CoilForm, ArgumentsPassedPerApplication)
{
    struct Case {
        int panelItem, mode;
        const char* coil;
        int fluid;
        double tIn, tOut, superheat, subcool, tSat, tCond;
        const char* app;
    };
    const Case cases[] = {
        {0, 1, "BAE450-2", 1, 80, 60, 0, 0, 0, 0, "HEATING"},
        {1, 1, "BAE450-4", 1, 80, 60, 0, 0, 0, 0, "HEATING"},
        {2, 2, "BAE450-4", 1, 7, 12, 0, 0, 0, 0, "COOLING"},
        {3, 3, "BAE450-4DX", 10, 0, 0, 55, 2, 40, 0, "CONDENSING"},
        {4, 4, "BAE450-4DX", 10, 0, 0, 5, 3, 5, 50, "EVAPORATING"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panelItem);
        RecordingCoilLibrary lib;
        env.st().BatterieExterne = Mybatterie{};
        open(c.panelItem, [&](TFrm_HRzBA_batteries& f) {
            EXPECT_EQ(f.wwRadioGroup1->itemIndex(), c.mode - 1);
            for (int i = 0; i < 4; ++i) {
                const bool allowed = i == c.mode - 1 || (c.panelItem == 4 && i == 2);
                EXPECT_EQ(f.wwRadioGroup1->isItemEnabled(i), allowed) << i;
            }
            EXPECT_EQ(f.lookupValue(), c.coil);
            EXPECT_EQ(f.ComboBox2->currentText(), c.mode <= 2 ? "Water" : "R410A");
            EXPECT_EQ(f.Edit7->isHidden(), c.mode >= 3);
            EXPECT_EQ(f.Edit95->isHidden(), c.mode >= 3);
            EXPECT_EQ(f.Edit4->text(), "18,5");
            EXPECT_EQ(f.Edit5->text(), "35,0");
            ASSERT_TRUE(f.BitBtn2->isEnabled());
            pressCalculate(f);
            EXPECT_TRUE(f.PanelResultat->isVisibleTo(&f));
            EXPECT_EQ(f.L["Label90b"]->text(), QString(c.coil) + " - (Codeid: " +
                                                   (c.panelItem == 0 ? "904500" : c.mode <= 2 ? "904501" : "904502") + ")");
            EXPECT_EQ(f.L["Label88"]->isHidden(), c.mode <= 2);
            EXPECT_EQ(f.L["Label80"]->isHidden(), c.mode == 1 || c.mode == 3);
        });
        ASSERT_EQ(lib.calls.size(), 1u);
        const ParametresDllv5& p = lib.last().in;
        EXPECT_TRUE(lib.last().slotsDistinct);
        EXPECT_EQ(p.mode, c.mode);
        EXPECT_EQ(p.geometry, 1);
        EXPECT_EQ(p.tubesType, 1);
        // The catalogue row holds the fin-spacing code, which the library reads as 2.5 mm.
        EXPECT_EQ(p.finSpacing, 6);
        EXPECT_EQ(FinSpacingItems().value(p.finSpacing - 1), "2,5");
        EXPECT_EQ(p.freeFinSpacing, 0);
        EXPECT_EQ(p.finType, 1);
        EXPECT_EQ(p.turboFins, 0);
        EXPECT_EQ(p.fluid, c.fluid);
        EXPECT_EQ(p.fluidSpecification, 0);
        EXPECT_EQ(p.headerValue1, 1);
        EXPECT_EQ(p.headerValue2, 1);
        EXPECT_EQ(p.circuitsType, 3);
        EXPECT_EQ(p.notUsedTubes, 0);
        EXPECT_EQ(p.maxAllowFluidPressureDrop, 35000);
        EXPECT_EQ(p.amsl, 0);
        EXPECT_EQ(p.foulingFactor, 0);
        EXPECT_EQ(p.safetyFactor, 0);
        EXPECT_DOUBLE_EQ(p.airFlowRate, 500.0 / 3600.0);
        EXPECT_EQ(p.airVelocity, 0);
        EXPECT_DOUBLE_EQ(p.airInletTemperature, 18.5);
        EXPECT_DOUBLE_EQ(p.airInletHumidity, 0.35);
        EXPECT_EQ(p.airOutletTemperature, 0);
        EXPECT_EQ(p.fluidInletTemperature, c.tIn);
        EXPECT_EQ(p.fluidOutletTemperature, c.tOut);
        EXPECT_EQ(p.fluidSuperheating, c.superheat);
        EXPECT_EQ(p.fluidSubcooling, c.subcool);
        EXPECT_EQ(p.tEvaporationOrCondensation, c.tSat);
        EXPECT_EQ(p.fluidFlowRate, 0);
        EXPECT_EQ(p.tCondensation, c.tCond);
        EXPECT_EQ(p.capacity, 0);
        EXPECT_EQ(p.length, 400);
        EXPECT_EQ(p.height, 300);
        EXPECT_EQ(p.nRows, c.panelItem == 0 ? 2 : 4);
        EXPECT_EQ(p.nCircuits, c.panelItem == 0 ? 4 : 8);
        EXPECT_EQ(p.headerConfiguration, 0);
        EXPECT_EQ(p.percentualDehumidification, 1);
        EXPECT_EQ(p.airProperties, 0);
        EXPECT_EQ(p.userDefinedFluidName, nullptr);
        EXPECT_EQ(p.userDefinedFluidSpecificHeat, 0);
        EXPECT_EQ(p.inverse, 1);
        EXPECT_EQ(p.Timeout, 5000);
        EXPECT_EQ(p.checkInput, 1); // the library checks its own ranges too
        EXPECT_EQ(lib.allocated, lib.released);
        const Mybatterie& b = env.st().BatterieExterne;
        EXPECT_EQ(b.NVapplication, c.app);
        EXPECT_EQ(b.NVmodele, c.coil);
        EXPECT_EQ(b.NVLibelle, QString::fromStdString(lib.code));
        EXPECT_EQ(b.NVAirDebit, "500");
        EXPECT_EQ(b.NVPuissanceTotal, "4,50");
    }
}

// The fluid list's "Water", the air list's "Inlet air" and the result's air row speak the
// user's language; the trade names of the other fluids stay as they are.
TEST_F(CoilForm, WaterAndInletAirInTheUsersLanguage)
{
    struct Case {
        int language;
        const char* water;
        const char* inletAir;
    };
    const Case cases[] = {{2, "Eau", "Air à l'entrée"}, {3, "Water", "Intredelucht"}, {4, "Wasser", "Eintrittsluft"},
                          {1, "Water", "Inlet air"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        env.dm().settings().writeString(QStringLiteral("Commun\\User"), QStringLiteral("Languageid"), QString::number(c.language));
        RecordingCoilLibrary lib;
        env.st().BatterieExterne = Mybatterie{};
        open(0, [&](TFrm_HRzBA_batteries& f) {
            EXPECT_EQ(f.ComboBox2->itemText(0), QString::fromUtf8(c.water));
            EXPECT_EQ(f.ComboBox2->itemText(1), "Ethylen glycol (10-60%)");
            EXPECT_EQ(f.ComboBox50->itemText(0), QString::fromUtf8(c.inletAir));
            f.ComboBox50->setCurrentIndex(0);
            pressCalculate(f);
            ASSERT_TRUE(f.PanelResultat->isVisibleTo(&f));
            EXPECT_EQ(f.L["Label70b"]->text(), QString::fromUtf8(c.inletAir));
        });
    }
}

// A condenser's and an evaporator's refrigerant rows hold the liquid-side and vapour-side
// temperatures in °C: in every language their captions name temperatures (not the subcooling
// or superheat keys) and fit their labels whole.
TEST_F(CoilForm, RefrigerantTemperatureCaptionsFitInEveryLanguage)
{
    for (int language = 1; language <= 4; ++language) {
        env.dm().settings().writeString(QStringLiteral("Commun\\User"), QStringLiteral("Languageid"), QString::number(language));
        for (int item : {3, 4}) {
            SCOPED_TRACE(std::to_string(language) + " / " + std::to_string(item));
            open(item, [&](TFrm_HRzBA_batteries& f) {
                for (const char* name : {"Label86", "Label87", "Label88", "Label89"}) {
                    QLabel* l = f.L.value(QString::fromLatin1(name));
                    ASSERT_NE(l, nullptr) << name;
                    EXPECT_FALSE(l->text().trimmed().isEmpty()) << name;
                    EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width())
                        << name << " \"" << l->text().toStdString() << "\" is cut";
                    for (const char* key : {"txt0204", "txt0205", "txt0206"})
                        EXPECT_NE(l->text().trimmed(), env.dm().Text(QString::fromLatin1(key)).trimmed()) << name;
                }
                EXPECT_EQ(f.L["Label87c"]->text(), QStringLiteral("°C"));
                EXPECT_EQ(f.L["Label88c"]->text(), QStringLiteral("°C"));
            });
        }
    }
    env.dm().settings().writeString(QStringLiteral("Commun\\User"), QStringLiteral("Languageid"), QStringLiteral("1"));
}

TEST_F(CoilForm, FixedAirOutletTemperatureAndEmptyOutletOfHeating)
{
    RecordingCoilLibrary lib;
    open(1, [&](TFrm_HRzBA_batteries& f) {
        f.Edit7->clear();
        f.Edit95->setText("30");
        f.Edit33->setText("-");
        f.CalculerBatterie();
    });
    const ParametresDllv5& p = lib.last().in;
    EXPECT_EQ(p.fluidOutletTemperature, 60);
    EXPECT_EQ(p.inverse, 4);
    EXPECT_EQ(p.airOutletTemperature, 30);
    EXPECT_EQ(p.amsl, 0);
}

TEST_F(CoilForm, EveryFailureShowsItsMessageAndKeepsThePreviousCoil)
{
    RecordingCoilLibrary lib;
    Mybatterie first;
    struct Failure { const char* what; std::function<void(TFrm_HRzBA_batteries&)> arrange; QString message; };
    const QString failed = failedText();
    ASSERT_NE(failed, "txt0185");
    const Failure failures[] = {
        // no rating at this evaporating duty: named by the air inlet (no field typed), below
        {"no solution", [&](auto&) { lib.result = 1002; }, QString()},
        {"time limit", [&](auto&) { lib.result = 1001; }, failed + " (1001)"},
        {"input", [&](auto&) { lib.result = 1021; }, failed + " (1021)"},
        {"exception", [&](auto&) { lib.throwIt = true; }, failed},
        {"not finite", [&](auto&) { lib.results = [](ParametresDllv5& r) { r.r_AIRPRESSUREDROP = INFINITY; }; }, failed},
        {"conversion", [&](TFrm_HRzBA_batteries& f) { f.Edit9->clear(); }, failed},
    };
    open(4, [&](TFrm_HRzBA_batteries& f) {
        f.CalculerBatterie();
        ASSERT_TRUE(f.PanelResultat->isVisibleTo(&f));
        first = env.st().BatterieExterne;
        ASSERT_EQ(first.NVapplication, "EVAPORATING");
        const auto defaults = lib.results;
        for (const Failure& k : failures) {
            SCOPED_TRACE(k.what);
            lib.result = 0;
            lib.throwIt = false;
            lib.results = defaults;
            f.Edit9->setText("50");
            f.Edit4->setText("26"); // a change the failed calculation must not store
            k.arrange(f);
            env.messages.clear();
            f.CalculerBatterie();
            ASSERT_EQ(env.messages.size(), 1);
            QString airIn = f.Label4->text().trimmed();
            while (airIn.endsWith(u':'))
                airIn.chop(1);
            const QString unrated = env.dm().Text(QStringLiteral("txt9572")).arg(airIn.trimmed());
            ASSERT_TRUE(unrated.startsWith(airIn.trimmed() + ": ")) << unrated.toStdString();
            EXPECT_EQ(env.messages[0], k.message.isEmpty() ? unrated : k.message);
            EXPECT_FALSE(f.PanelResultat->isVisibleTo(&f));
            EXPECT_EQ(env.st().BatterieExterne, first);
            EXPECT_EQ(lib.allocated, lib.released);
        }
    });
    EXPECT_EQ(env.st().BatterieExterne, first);
}

TEST_F(CoilForm, ConcentrationSurvivesAChangeToWater)
{
    RecordingCoilLibrary lib;
    open(0, [&](TFrm_HRzBA_batteries& f) {
        f.ComboBox2->setCurrentIndex(1); // ethylene glycol
        f.ComboBox2Change();
        ASSERT_FALSE(f.Edit3->isHidden());
        EXPECT_FALSE(f.BitBtn2->isEnabled()); // the concentration is missing
        f.Edit3->setText("30");
        ASSERT_TRUE(f.BitBtn2->isEnabled());
        f.CalculerBatterie();
        EXPECT_EQ(lib.last().in.fluid, 2);
        EXPECT_EQ(lib.last().in.fluidSpecification, 30);
        EXPECT_EQ(env.st().BatterieExterne.NVGlycol, "30");

        f.ComboBox2->setCurrentIndex(0);
        f.ComboBox2Change();
        EXPECT_TRUE(f.Edit3->isHidden());
        f.CalculerBatterie();
        EXPECT_EQ(lib.last().in.fluid, 1);
        EXPECT_EQ(lib.last().in.fluidSpecification, 0);

        f.ComboBox2->setCurrentIndex(1);
        f.ComboBox2Change();
        EXPECT_EQ(f.Edit3->text(), "30");
        f.CalculerBatterie();
        EXPECT_EQ(lib.last().in.fluid, 2);
        EXPECT_EQ(lib.last().in.fluidSpecification, 30);

        // A grade likewise comes back with its fluid.
        f.ComboBox2->setCurrentIndex(7); // Tyfoxit F
        f.ComboBox2Change();
        ASSERT_EQ(f.ComboBox3->count(), 5);
        EXPECT_TRUE(f.Edit3->isHidden());
        f.ComboBox3->setCurrentIndex(2);
        f.ComboBox3Change();
        f.ComboBox2->setCurrentIndex(0);
        f.ComboBox2Change();
        f.ComboBox2->setCurrentIndex(7);
        f.ComboBox2Change();
        EXPECT_EQ(f.ComboBox3->currentText(), "Tyfoxit F 40");
        f.CalculerBatterie();
        EXPECT_EQ(lib.last().in.fluid, 8);
        EXPECT_EQ(lib.last().in.fluidSpecification, 2);
    });
}

TEST_F(CoilForm, SpecialCoilMustBeConfirmedBeforeCalculating)
{
    env.writeSetting("CrmSQL", "LinkedWithCRMKVG", "1");
    RecordingCoilLibrary lib;
    open(2, [&](TFrm_HRzBA_batteries& f) {
        ASSERT_FALSE(f.SpeedButton2->isHidden());
        ASSERT_TRUE(f.BitBtn2->isEnabled());
        f.chooseLookupItem(0);
        EXPECT_EQ(f.lookupValue(), "AUTRE");
        EXPECT_EQ(f.JvDBLookupCombo1->currentText(), "Autre / Other");
        EXPECT_FALSE(f.BitBtn2->isEnabled()); // the block still holds the catalogue coil
        EXPECT_TRUE(f.ComboBox34->isEnabled());

        f.SpeedButton2Click();
        ASSERT_TRUE(f.PanelBA->isVisibleTo(&f));
        EXPECT_EQ(f.ComboBox34->currentText(), "S22-8"); // the block's geometry 1
        EXPECT_EQ(f.Edit42->text(), "35000");
        EXPECT_EQ(f.ComboBox38->count(), 2);
        EXPECT_FALSE(f.BitBtn2->isEnabled());
        f.ComboBox34->setCurrentIndex(2);
        f.ComboBox39->setCurrentIndex(13);
        f.Edit45->setText("800");
        f.Edit47->setText("3");
        f.Edit44->setText("0,1");
        f.ComboBox50->setCurrentIndex(1);
        f.BitBtn1Click();
        EXPECT_FALSE(f.PanelBA->isVisibleTo(&f));
        ASSERT_TRUE(f.BitBtn2->isEnabled());
        f.CalculerBatterie();
        const ParametresDllv5& p = lib.last().in;
        EXPECT_EQ(p.geometry, 3);
        EXPECT_EQ(p.headerValue2, 13);
        EXPECT_EQ(p.length, 800);
        EXPECT_EQ(p.nRows, 3);
        EXPECT_DOUBLE_EQ(p.safetyFactor, 0.1);
        EXPECT_EQ(p.airProperties, 0);
        EXPECT_EQ(f.L["Label90b"]->text(), QString::fromStdString(lib.code));
        EXPECT_EQ(f.L["Label70b"]->text(), "Inlet air");
        EXPECT_EQ(f.L["Label67b"]->text(), "10");
        EXPECT_EQ(env.st().BatterieExterne.NVmodele, "Autre / Other");
        EXPECT_EQ(env.st().BatterieExterne.NVRaccordement, "NO (auto)");

        // A catalogue coil replaces the special one: choosing "Autre / Other" again needs the panel.
        f.chooseLookupItem(1);
        EXPECT_FALSE(f.ComboBox34->isEnabled());
        EXPECT_TRUE(f.Edit8->isEnabled());
        EXPECT_TRUE(f.BitBtn2->isEnabled());
        f.chooseLookupItem(0);
        EXPECT_FALSE(f.BitBtn2->isEnabled());
    });
}

TEST_F(CoilForm, AnIncompleteSpecialCoilStaysOnItsPanel)
{
    env.writeSetting("CrmSQL", "LinkedWithCRMKVG", "1");
    RecordingCoilLibrary lib;
    open(1, [&](TFrm_HRzBA_batteries& f) {
        f.chooseLookupItem(0);
        f.SpeedButton2Click();
        f.Edit46->setText("");
        env.messages.clear();
        f.BitBtn1Click();
        ASSERT_EQ(env.messages.size(), 1);
        EXPECT_TRUE(f.PanelBA->isVisibleTo(&f));
        EXPECT_FALSE(f.BitBtn2->isEnabled());
        EXPECT_FALSE(CoilStateOf(env.dm().object()).specialCoilConfirmed);

        f.Edit46->setText("300");
        f.ComboBox40->setCurrentIndex(-1);
        env.messages.clear();
        f.BitBtn1Click();
        ASSERT_EQ(env.messages.size(), 1);
        EXPECT_NE(env.messages[0], "txt9350");
        EXPECT_EQ(env.messages[0], env.dm().Text("txt9350"));
        EXPECT_TRUE(f.PanelBA->isVisibleTo(&f));
        f.ComboBox40->setCurrentIndex(2);
        f.BitBtn1Click();
        EXPECT_FALSE(f.PanelBA->isVisibleTo(&f));
        EXPECT_TRUE(f.BitBtn2->isEnabled());
    });
    EXPECT_TRUE(lib.calls.empty());
}

TEST_F(CoilForm, ReopeningRestoresTheStoredCoilWithoutAResult)
{
    env.writeSetting("CrmSQL", "LinkedWithCRMKVG", "1");
    RecordingCoilLibrary lib;
    open(1, [&](TFrm_HRzBA_batteries& f) {
        f.chooseLookupItem(0);
        f.SpeedButton2Click();
        f.BitBtn1Click();
        f.ComboBox2->setCurrentIndex(2); // propylene glycol
        f.ComboBox2Change();
        f.Edit3->setText("40");
        f.Edit6->setText("70");
        f.Edit7->setText("50");
        f.Edit33->setText("250");
        f.CalculerBatterie();
        ASSERT_EQ(env.st().BatterieExterne.NVapplication, "HEATING");
        f.chooseLookupItem(1); // a later change, not calculated
        f.chooseLookupItem(0);
    });
    const Mybatterie stored = env.st().BatterieExterne;
    open(1, [&](TFrm_HRzBA_batteries& f) {
        EXPECT_EQ(f.lookupValue(), "AUTRE");
        EXPECT_EQ(f.ComboBox2->currentIndex(), 2);
        EXPECT_EQ(f.Edit3->text(), "40");
        EXPECT_EQ(f.Edit6->text(), "70,0");
        EXPECT_EQ(f.Edit7->text(), "50,0");
        EXPECT_EQ(f.Edit33->text(), "250");
        EXPECT_FALSE(f.PanelResultat->isVisibleTo(&f));
        // The block's geometry is the catalogue coil chosen afterwards: the panel is needed again.
        EXPECT_FALSE(f.BitBtn2->isEnabled());
    });
    EXPECT_EQ(env.st().BatterieExterne, stored);
    EXPECT_EQ(lib.calls.size(), 1u);
}

TEST_F(CoilForm, ReopeningACatalogueCoilSelectsItsRefrigerant)
{
    RecordingCoilLibrary lib;
    open(4, [&](TFrm_HRzBA_batteries& f) {
        f.ComboBox2->setCurrentIndex(9); // R32
        f.ComboBox2Change();
        f.CalculerBatterie();
        EXPECT_EQ(lib.last().in.fluid, 20);
    });
    open(4, [&](TFrm_HRzBA_batteries& f) {
        EXPECT_EQ(f.lookupValue(), "BAE450-4DX");
        EXPECT_EQ(f.ComboBox2->currentText(), "R32");
        EXPECT_TRUE(f.BitBtn2->isEnabled());
        EXPECT_FALSE(f.PanelResultat->isVisibleTo(&f));
        f.CalculerBatterie();
    });
    EXPECT_EQ(lib.last().in.fluid, 20);
}

TEST_F(CoilForm, KeyFiltersAndAirflowUnits)
{
    RecordingCoilLibrary lib;
    open(1, [&](TFrm_HRzBA_batteries& f) {
        f.Edit5->clear();
        type(f.Edit5, "-4.5,");
        EXPECT_EQ(f.Edit5->text(), "-4,5,"); // answered when left, not changed while typed
        const qsizetype said = env.messages.size();
        QKeyEvent leave(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(f.Edit5, &leave);
        EXPECT_EQ(env.messages.size(), said + 1);
        EXPECT_NE(f.Edit5->text(), "-4,5,"); // empty again, or the default an empty field takes
        EXPECT_TRUE(kv::ui::NumberField::of(f.Edit5)->accepted()) << f.Edit5->text().toStdString();
        f.Edit4->clear();
        type(f.Edit4, "-3a.2");
        EXPECT_EQ(f.Edit4->text(), "-3,2");
        f.Edit32->setText("500"); // inside the unit's range (its largest airflow is 550 m³/h)
        EXPECT_EQ(f.Edit32LS->text(), "139");
        f.Edit4->clear();
        f.Edit4Exit();
        EXPECT_EQ(f.Edit4->text(), env.dm().settings().readString(env.dm().iniDefaultValues(), "TAirInHeating"));
        f.Edit4->setText("-10");
        // Enter pressed and released on the Calculate button calculates (on the release).
        ASSERT_TRUE(f.BitBtn2->isEnabled());
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(f.BitBtn2, &down);
        QKeyEvent enter(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(f.BitBtn2, &enter);
        EXPECT_TRUE(f.PanelResultat->isVisibleTo(&f)) << env.messages.join("|").toStdString();
    });
    ASSERT_EQ(lib.calls.size(), 1u);
    EXPECT_DOUBLE_EQ(lib.last().in.airFlowRate, 500.0 / 3600.0);

    // In l/s the l/s field leads and the m³/h field follows it.
    env.dm().DebitLS() = true;
    open(1, [&](TFrm_HRzBA_batteries& f) {
        EXPECT_TRUE(f.Edit32->isHidden());
        EXPECT_FALSE(f.Edit32LS->isHidden());
        EXPECT_EQ(f.Label32b->text(), "l/s");
        f.Edit32LS->setText("100");
        EXPECT_EQ(f.Edit32->text(), "360");
        f.CalculerBatterie();
        EXPECT_EQ(f.L["Label75bLS"]->text(), "100");
        EXPECT_TRUE(f.L["Label75b"]->isHidden());
    });
    EXPECT_DOUBLE_EQ(lib.last().in.airFlowRate, 0.1);
    env.dm().DebitLS() = false;
}

TEST_F(CoilForm, ClosingInEvaporatingWritesItsOwnTemperature)
{
    RecordingCoilLibrary lib;
    const QString sec = env.dm().iniDefaultValues();
    env.writeSetting(sec, "TFluidInExternalHeating", "80");
    open(4, [&](TFrm_HRzBA_batteries& f) {
        EXPECT_EQ(f.Edit6->text(), "5");
        f.Edit6->setText("3");
        f.Edit33->setText("120");
    });
    EXPECT_EQ(env.dm().settings().readString(sec, "TFluidExternalEvaporating"), "3");
    EXPECT_EQ(env.dm().settings().readString(sec, "SeaLevel"), "120");
    EXPECT_EQ(env.dm().settings().readString(sec, "TFluidInExternalHeating"), "80");
}

// The duct coil after the exchanger takes at most the unit's largest airflow, in the unit
// the user works in.
TEST_F(CoilForm, AnAirflowAboveTheUnitsRangeIsRefused)
{
    RecordingCoilLibrary lib;
    const double most = env.dm().tdm1().hrRow(env.dm().ModeleHR())->DEBITMAX;
    ASSERT_GT(most, 0);
    for (bool ls : {false, true}) {
        env.dm().DebitLS() = ls;
        env.messages.clear();
        QString caption;
        open(1, [&](TFrm_HRzBA_batteries& f) {
            caption = f.Label32->text().trimmed();
            QLineEdit* e = ls ? f.Edit32LS : f.Edit32;
            e->setText(kv::intToStr(ls ? kv::lsFromM3h(most) + 5 : qint64(most) + 1));
            f.CalculerBatterie();
            EXPECT_FALSE(f.PanelResultat->isVisibleTo(&f));
            EXPECT_EQ(f.focusWidget(), e);
        });
        ASSERT_EQ(env.messages.size(), 1);
        // in l/s the largest whole figure whose m³/h (as the program converts it) stays within
        // the unit's range: 152 l/s for 550 m³/h (153 l/s are 551 m³/h)
        long long mostLs = 0;
        while (kv::m3hFromLs(double(mostLs + 1)) <= most) ++mostLs;
        const QString limit = ls ? kv::intToStr(mostLs) + " l/s" : kv::floatToStr(most) + " m³/h";
        EXPECT_EQ(env.messages[0], env.dm().Text("txt9214").arg(caption, limit));
    }
    EXPECT_TRUE(lib.calls.empty());
}

// One catalogue calculation per kind of coil, end to end through the coil library when this
// build binds it, otherwise through the stand-in.
TEST_F(CoilForm, CatalogueCoilsEndToEnd)
{
    const bool real = RealCoilLibrary().DLLv5 != nullptr;
    std::unique_ptr<RecordingCoilLibrary> stand;
    if (!real)
        stand = std::make_unique<RecordingCoilLibrary>();
    else
        CoilLibraryBinding() = RealCoilLibrary();
    struct Case { int panelItem; const char* app; double tAirIn, hr; };
    for (const Case& c : {Case{1, "HEATING", -5, 80}, Case{2, "COOLING", 30, 50}, Case{4, "EVAPORATING", 28, 50}}) {
        SCOPED_TRACE(c.app);
        env.st().BatterieExterne = Mybatterie{};
        env.messages.clear();
        open(c.panelItem, [&](TFrm_HRzBA_batteries& f) {
            f.Edit4->setText(kv::floatToStr(c.tAirIn));
            f.Edit5->setText(kv::floatToStr(c.hr));
            f.CalculerBatterie();
            EXPECT_TRUE(env.messages.isEmpty()) << env.messages.join("|").toStdString();
            EXPECT_TRUE(f.PanelResultat->isVisibleTo(&f));
        });
        const Mybatterie& b = env.st().BatterieExterne;
        ASSERT_EQ(b.NVapplication, c.app);
        const double q = kv::strToFloat(b.NVPuissanceTotal.trimmed());
        const double tOut = kv::strToFloat(b.NVTAirOut.trimmed());
        EXPECT_GT(q, 0.1);
        if (c.panelItem == 1) {
            EXPECT_GT(tOut, c.tAirIn);
        } else {
            EXPECT_LT(tOut, c.tAirIn);
        }
        EXPECT_FALSE(b.NVLibelle.isEmpty());
        if (real) {
            // The library wrote the catalogue row's fin spacing, 2.5 mm, into the coil code.
            static const QRegularExpression spacing(QStringLiteral("\\.0400\\.25\\.[WCE]\\.X\\.X\\."));
            EXPECT_TRUE(b.NVLibelle.contains(spacing)) << b.NVLibelle.toStdString();
        }
        if (real && c.panelItem == 1) {
            // Dry heating: the air side takes the whole capacity (500 m³/h, about 1,3 kg/m³ at -5 °C).
            const double airKw = 500.0 / 3600.0 * 1.3 * 1.006 * (tOut - c.tAirIn);
            EXPECT_NEAR(airKw, q, 0.1 * q);
        }
        if (c.panelItem == 4 && real) {
            EXPECT_TRUE(b.NVfluide.contains("410")) << b.NVfluide.toStdString();
        }
        if (c.panelItem <= 2) {
            const double wIn = kv::strToFloat(b.NVEauTIn.trimmed()), wOut = kv::strToFloat(b.NVEauTOut.trimmed());
            if (c.panelItem == 1) {
                EXPECT_LT(wOut, wIn);
            } else {
                EXPECT_GT(wOut, wIn);
            }
            if (real) {
                // The water side carries the capacity: l/h / 3600 × 4,19 kJ/(kg K) × ΔT.
                const double lh = kv::strToFloat(b.NVEauDebit.trimmed());
                EXPECT_NEAR(lh / 3600.0 * 4.19 * std::abs(wIn - wOut), q, 0.05 * q);
            }
        }
    }
    // No airflow: refused before the call, naming the field; the stored coil stays and no
    // result is shown.
    const Mybatterie stored = env.st().BatterieExterne;
    env.messages.clear();
    QString airflowCaption;
    open(4, [&](TFrm_HRzBA_batteries& f) {
        f.Edit32->setText("0");
        airflowCaption = f.Label32->text().trimmed();
        f.CalculerBatterie();
        EXPECT_FALSE(f.PanelResultat->isVisibleTo(&f));
    });
    ASSERT_EQ(env.messages.size(), 1);
    EXPECT_EQ(env.messages[0], env.dm().Text("txt9213").arg(airflowCaption));
    EXPECT_EQ(env.st().BatterieExterne, stored);
    if (!stand)
        return;
    // A refusal of the library itself for a code that names no field: its code is said.
    env.messages.clear();
    open(4, [&](TFrm_HRzBA_batteries& f) {
        stand->result = 1007;
        f.CalculerBatterie();
        EXPECT_FALSE(f.PanelResultat->isVisibleTo(&f));
    });
    ASSERT_EQ(env.messages.size(), 1);
    EXPECT_EQ(env.messages[0], failedText() + " (1007)");
    EXPECT_EQ(env.st().BatterieExterne, stored);
}

// The configuration form's coil panel opens this form through its seam and keeps the coil.
TEST(CoilFormSeam, LeavingTheCoilPanelCalculatesTheCoilOfItsApplication)
{
    Env env;
    CoilStateOf(env.dm().object()) = CoilFormState{};
    Seams().openCoilForm = &OpenCoilForm;
    env.setDutyFor(QStringLiteral("1000 GT R"));
    auto f = std::make_unique<TFrm_Main>(env.dm());
    f->show();
    QApplication::processEvents();
    f->wwRadioGroupRL->clickItem(0);
    f->wwCheckBox1->setChecked(true);
    f->wwRadioGroupBAC->clickItem(2);

    // Closed without calculating: no coil, the option ends unticked.
    env.onShow = [](QDialog&) {};
    f->BitBtnWithColor5->click();
    EXPECT_FALSE(f->wwCheckBox1->isChecked());
    EXPECT_TRUE(env.st().BatterieExterne.NVapplication.isEmpty());

    f->wwCheckBox1->setChecked(true);
    f->wwRadioGroupBAC->clickItem(2);
    int shown = 0;
    env.onShow = [&](QDialog& d) {
        auto* c = dynamic_cast<TFrm_HRzBA_batteries*>(&d);
        ASSERT_NE(c, nullptr);
        ++shown;
        EXPECT_EQ(c->wwRadioGroup1->itemIndex(), 1);
        EXPECT_EQ(c->lookupValue(), "BAE1000-4");
        c->Edit4->setText("30");
        c->Edit5->setText("50");
        c->CalculerBatterie();
    };
    f->BitBtnWithColor5->click();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(f->wwCheckBox1->isChecked());
    const Mybatterie& b = env.st().BatterieExterne;
    EXPECT_EQ(b.NVapplication, "COOLING");
    EXPECT_EQ(b.NVmodele, "BAE1000-4");
    EXPECT_EQ(b.NVAirDebit, "1000");
    EXPECT_GT(kv::strToFloat(b.NVPuissanceTotal.trimmed()), 0);
    // Leaving again with the coil calculated does not reopen the form.
    f->BitBtnWithColor5->click();
    EXPECT_EQ(shown, 1);
    Seams().openCoilForm = nullptr;
    env.onShow = nullptr;
}

TEST_F(CoilForm, SwitchingBetweenTheDirectExpansionApplicationsKeepsTheRefrigerant)
{
    RecordingCoilLibrary lib;
    open(4, [&](TFrm_HRzBA_batteries& f) {
        f.ComboBox2->setCurrentIndex(3); // R134a
        f.ComboBox2Change();
        f.CalculerBatterie();
        ASSERT_TRUE(f.PanelResultat->isVisibleTo(&f));
        f.wwRadioGroup1->clickItem(2);
        EXPECT_EQ(f.wwRadioGroup1->itemIndex(), 2);
        EXPECT_EQ(f.ComboBox2->currentText(), "R134a");
        EXPECT_FALSE(f.PanelResultat->isVisibleTo(&f));
        EXPECT_TRUE(f.L["Label80"]->isHidden());
        EXPECT_FALSE(f.L["Label88"]->isHidden());
        EXPECT_EQ(f.Label6->text(), env.dm().Text("txt0160"));
        f.Edit6->setText("45");
        f.CalculerBatterie();
        // Sections of the result panel open the check form on a double click.
        QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(3, 3), f.LabelSecAir->mapToGlobal(QPointF(3, 3)),
                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f.LabelSecAir, &dbl);
    });
    EXPECT_EQ(lib.last().in.mode, 3);
    EXPECT_EQ(lib.last().in.fluid, 6);
    EXPECT_EQ(lib.last().in.tEvaporationOrCondensation, 45);
    EXPECT_EQ(env.st().BatterieExterne.NVapplication, "CONDENSING");
    EXPECT_TRUE(env.shown.contains("Frm_Verif"));
}

// The evaporated refrigerant leaves at the evaporating temperature plus the superheat: air no
// warmer than that cannot heat it so far. Such an air inlet is refused at Calculate with a
// message naming the field and the bound; just above it the coil is rated.
TEST_F(CoilForm, AnEvaporatorsAirInletMustBeWarmerThanTheSuperheatedRefrigerant)
{
    if (!RealCoilLibrary().DLLv5)
        GTEST_SKIP() << "the coil library is not built";
    CoilLibraryBinding() = RealCoilLibrary();
    struct Case {
        const char *evaporating, *superheat, *airIn;
        const char* bound; // empty: rated
    };
    const Case cases[] = {
        {"5", "5", "10", "10"},    {"5", "5", "10,1", ""}, {"5", "5", "9", "10"},  {"5", "5", "5,5", "10"},
        {"5", "7", "12", "12"},    {"5", "7", "11,9", "12"}, {"5", "7", "12,1", ""}, {"2", "0", "4", ""},
        {"-10", "6,5", "-3,5", "-3,5"}, {"-10", "6,5", "-3,4", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.evaporating) + " / " + c.superheat + " / " + c.airIn);
        env.st().BatterieExterne = Mybatterie{};
        open(4, [&](TFrm_HRzBA_batteries& f) {
            typeAndLeave(f.Edit6, c.evaporating);
            typeAndLeave(f.Edit8, c.superheat);
            typeAndLeave(f.Edit4, c.airIn);
            ASSERT_EQ(f.Edit4->text(), c.airIn);
            ASSERT_EQ(f.Edit8->text(), c.superheat);
            env.messages.clear();
            ASSERT_TRUE(f.BitBtn2->isEnabled());
            pressCalculate(f);
            if (*c.bound) {
                ASSERT_EQ(env.messages.size(), 1) << env.messages.join("|").toStdString();
                // the superheat is on the special-coil panel, hidden here: named by its value
                ASSERT_FALSE(f.Edit8->isVisibleTo(&f));
                EXPECT_EQ(env.messages[0], env.dm().Text("txt9547").arg(caption(f.Label4), QString::fromLatin1(c.bound),
                                                                       caption(f.Label6),
                                                                       env.dm().Text("txt9565").arg(c.superheat)));
                EXPECT_FALSE(env.messages[0].contains(caption(f.findChild<QLabel*>("Edit8_cap"))))
                    << env.messages[0].toStdString();
                EXPECT_TRUE(env.messages[0].contains(caption(f.Label4))) << env.messages[0].toStdString();
                EXPECT_FALSE(f.PanelResultat->isVisibleTo(&f));
                EXPECT_EQ(f.Edit4->text(), c.airIn); // what the user typed stays
            } else {
                EXPECT_TRUE(env.messages.isEmpty()) << env.messages.join("|").toStdString();
                EXPECT_TRUE(f.PanelResultat->isVisibleTo(&f));
                // The air is cooled, towards the evaporating temperature and not past it.
                const double in = kv::strToFloat(c.airIn), evap = kv::strToFloat(c.evaporating);
                EXPECT_LT(block().r_AIROUTLETTEMPERATURE, in);
                EXPECT_GT(block().r_AIROUTLETTEMPERATURE, evap);
                EXPECT_GT(block().r_NOMINALCAPACITY, 0);
            }
        });
    }
}

// Just above the evaporating temperature plus a small superheat the refrigerant's pressure drop
// raises its saturation at the coil's inlet above what the air can reach: the library rates no
// outlet, and the message names the air inlet instead of the general calculation error. Warmer
// air is rated.
TEST_F(CoilForm, AnEvaporatorsAirInletTooColdForItsPressureDropNamesTheField)
{
    if (!RealCoilLibrary().DLLv5)
        GTEST_SKIP() << "the coil library is not built";
    CoilLibraryBinding() = RealCoilLibrary();
    struct Case {
        const char *refrigerant, *evaporating, *superheat, *airIn;
        bool rated;
    };
    const Case cases[] = {
        {"R134a", "5", "0", "6", false},  {"R134a", "5", "0", "10", true}, {"R410A", "0", "2", "2,01", false},
        {"R410A", "0", "2", "3", true},   {"R407C", "0", "0", "0,2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.refrigerant) + " " + c.evaporating + " / " + c.superheat + " / " + c.airIn);
        env.st().BatterieExterne = Mybatterie{};
        open(4, [&](TFrm_HRzBA_batteries& f) {
            chooseRefrigerant(f, c.refrigerant);
            ASSERT_EQ(f.ComboBox2->currentText(), QString::fromLatin1(c.refrigerant));
            typeAndLeave(f.Edit6, c.evaporating);
            typeAndLeave(f.Edit8, c.superheat);
            typeAndLeave(f.Edit4, c.airIn);
            ASSERT_EQ(f.Edit4->text(), c.airIn);
            env.messages.clear();
            pressCalculate(f);
            if (c.rated) {
                EXPECT_TRUE(env.messages.isEmpty()) << env.messages.join("|").toStdString();
                ASSERT_TRUE(f.PanelResultat->isVisibleTo(&f));
                EXPECT_LT(block().r_AIROUTLETTEMPERATURE, kv::strToFloat(c.airIn));
                return;
            }
            ASSERT_EQ(env.messages.size(), 1) << env.messages.join("|").toStdString();
            EXPECT_EQ(env.messages[0], env.dm().Text("txt9563").arg(caption(f.Label4)));
            EXPECT_FALSE(f.PanelResultat->isVisibleTo(&f));
            EXPECT_EQ(f.focusWidget(), f.Edit4);
            EXPECT_EQ(f.Edit4->text(), c.airIn);
            EXPECT_TRUE(env.st().BatterieExterne.NVapplication.isEmpty());
        });
    }
}

// The condensed refrigerant leaves as liquid at the condensing temperature less the glide of a
// blend (its bubble point at the condensing pressure) and less the subcooling: air no colder
// than that cannot cool it so far. Such an air inlet is refused at Calculate naming the field
// and the bound (the glide named for a blend); just below it the coil is rated. Without
// subcooling the refrigerant's pressure drop lowers its saturation in the tubes: an air inlet
// just below the bubble point is then refused by the library's rating, and the message names
// the air inlet too.
TEST_F(CoilForm, ACondensersAirInletMustBeColderThanTheSubcooledLiquid)
{
    if (!RealCoilLibrary().DLLv5)
        GTEST_SKIP() << "the coil library is not built";
    CoilLibraryBinding() = RealCoilLibrary();
    enum Expect { Rated, Bound, PressureDrop };
    struct Case {
        const char *refrigerant, *condensing, *subcooling, *airIn;
        Expect expect;
        const char *bound, *glide; // the message's figures (glide empty: a pure refrigerant)
        double tableGlide;         // K, of the saturation table
    };
    // The bounds the form names come from the library's glide fits, rounded up to 0,01 K; each
    // lies within 0,05 K of the glide of the saturation tables (dew minus bubble temperature at
    // one pressure): R410A 0,1197 K at 40 °C, R407C 5,0940 K at 40 °C and 5,6109 K at 25 °C,
    // R404A 0,3331 K at 40 °C.
    const Case cases[] = {
        {"R134a", "40", "2", "38", Bound, "38", "", 0},
        {"R134a", "40", "2", "39,9", Bound, "38", "", 0},
        {"R134a", "40", "2", "37,9", Rated, "", "", 0},
        {"R134a", "40", "5", "35,5", Bound, "35", "", 0},
        {"R134a", "40", "5", "34,9", Rated, "", "", 0},
        {"R410A", "40", "2", "37,9", Bound, "37,88", "0,12", 0.1197},
        {"R410A", "40", "2", "37,88", Bound, "37,88", "0,12", 0.1197},
        {"R410A", "40", "2", "37,87", Rated, "", "", 0},
        {"R407C", "40", "2", "35", Bound, "32,92", "5,08", 5.0940},
        {"R407C", "40", "2", "32,95", Bound, "32,92", "5,08", 5.0940},
        {"R407C", "40", "2", "32,9", Rated, "", "", 0},
        {"R407C", "25", "2", "17,45", Bound, "17,41", "5,59", 5.6109},
        {"R407C", "25", "2", "17,3", Rated, "", "", 0},
        {"R404a", "40", "2", "37,66", Bound, "37,65", "0,35", 0.3331},
        {"R404a", "40", "2", "37,6", Rated, "", "", 0},
        {"R134a", "40", "0", "39,99", PressureDrop, "", "", 0},
        {"R410A", "40", "0", "39,87", PressureDrop, "", "", 0},
        {"R134a", "40", "0", "39", Rated, "", "", 0},
        // R32 is offered too: the library's input check takes it
        {"R32", "40", "2", "30", Rated, "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.refrigerant) + " " + c.condensing + " / " + c.subcooling + " / " + c.airIn);
        env.st().BatterieExterne = Mybatterie{};
        open(3, [&](TFrm_HRzBA_batteries& f) {
            chooseRefrigerant(f, c.refrigerant);
            ASSERT_EQ(f.ComboBox2->currentText(), QString::fromLatin1(c.refrigerant));
            typeAndLeave(f.Edit6, c.condensing);
            typeAndLeave(f.Edit12, c.subcooling);
            typeAndLeave(f.Edit4, c.airIn);
            ASSERT_EQ(f.ComboBox2->currentText(), QString::fromLatin1(c.refrigerant));
            ASSERT_EQ(f.Edit4->text(), c.airIn);
            ASSERT_EQ(f.Edit12->text(), c.subcooling);
            env.messages.clear();
            ASSERT_TRUE(f.BitBtn2->isEnabled());
            pressCalculate(f);
            if (c.expect == Rated) {
                EXPECT_TRUE(env.messages.isEmpty()) << env.messages.join("|").toStdString();
                ASSERT_TRUE(f.PanelResultat->isVisibleTo(&f));
                // The air is heated, and stays below the superheated vapour that enters.
                const double in = kv::strToFloat(c.airIn), cond = kv::strToFloat(c.condensing);
                EXPECT_GT(block().r_AIROUTLETTEMPERATURE, in);
                EXPECT_LT(block().r_AIROUTLETTEMPERATURE, cond + kv::strToFloat(f.Edit11->text()));
                EXPECT_GT(block().r_NOMINALCAPACITY, 0);
                EXPECT_EQ(env.st().BatterieExterne.NVapplication, "CONDENSING");
                return;
            }
            ASSERT_EQ(env.messages.size(), 1) << env.messages.join("|").toStdString();
            const QString air = caption(f.Label4);
            // the subcooling is on the special-coil panel, hidden here: named by its value
            ASSERT_FALSE(f.Edit12->isVisibleTo(&f));
            const QString cond = caption(f.Label6), sub = env.dm().Text("txt9564").arg(c.subcooling);
            const QString bound = QString::fromLatin1(c.bound), glide = QString::fromLatin1(c.glide);
            if (c.expect == PressureDrop) {
                EXPECT_EQ(env.messages[0], env.dm().Text("txt9562").arg(air));
            } else {
                EXPECT_NEAR(kv::strToFloat(bound),
                            kv::strToFloat(c.condensing) - c.tableGlide - kv::strToFloat(c.subcooling), 0.05);
                EXPECT_EQ(env.messages[0], glide.isEmpty()
                                               ? env.dm().Text("txt9560").arg(air, bound, cond, sub)
                                               : env.dm().Text("txt9561").arg(air, bound, cond, glide, sub));
            }
            EXPECT_FALSE(env.messages[0].contains(failedText())) << env.messages[0].toStdString();
            EXPECT_TRUE(env.messages[0].contains(air)) << env.messages[0].toStdString();
            EXPECT_FALSE(env.messages[0].contains(caption(f.findChild<QLabel*>("Edit12_cap"))))
                << env.messages[0].toStdString();
            EXPECT_FALSE(f.PanelResultat->isVisibleTo(&f));
            EXPECT_EQ(f.focusWidget(), f.Edit4);
            EXPECT_EQ(f.Edit4->text(), c.airIn); // what the user typed stays
            EXPECT_EQ(f.Edit12->text(), c.subcooling);
            EXPECT_TRUE(env.st().BatterieExterne.NVapplication.isEmpty());
        });
    }
}

// The air temperatures take the air a unit's coil meets, -40 to 60 °C, in every application
// (the coil library itself takes -100 to 120 °C): a value just past either end is refused as
// the field is left, naming the field and the range; at the coldest air a condenser takes and
// the warmest an evaporator takes the coil is rated with a refrigerant drop a DX coil is
// circuited for, or refused naming that drop, never shown beyond it.
TEST_F(CoilForm, TheAirTemperaturesAreThoseOfAUnitsAirInEveryApplication)
{
    for (int app = 1; app <= 4; ++app) {
        SCOPED_TRACE(app);
        env.st().BatterieExterne = Mybatterie{};
        open(app, [&](TFrm_HRzBA_batteries& f) {
            QList<std::pair<QLineEdit*, QLabel*>> fields{{f.Edit4, f.Label4}};
            if (app <= 2 && f.Edit95->isVisibleTo(&f))
                fields.append({f.Edit95, f.Label95});
            for (const auto& [edit, label] : fields)
                for (const char* past : {"-40,01", "60,01", "-100", "120"}) {
                    SCOPED_TRACE(edit->objectName().toStdString() + " " + past);
                    env.messages.clear();
                    typeAndLeave(edit, past);
                    ASSERT_EQ(env.messages.size(), 1) << env.messages.join("|").toStdString();
                    EXPECT_TRUE(env.messages[0].startsWith(caption(label))) << env.messages[0].toStdString();
                    // A fixed outlet lies on the air's side of the fluid's inlet as well: below
                    // it in heating, above it in cooling (to the hundredth).
                    QString lo = QStringLiteral("-40"), hi = QStringLiteral("60");
                    if (edit == f.Edit95) {
                        const double in = kv::strToFloatDef(f.Edit6->text(), 0);
                        if (app == 1 && in - 0.01 < 60) hi = kv::floatToStr(std::round((in - 0.01) * 100) / 100);
                        if (app == 2 && in + 0.01 > -40) lo = kv::floatToStr(std::round((in + 0.01) * 100) / 100);
                    }
                    EXPECT_TRUE(env.messages[0].contains(lo) && env.messages[0].contains(hi))
                        << lo.toStdString() << " to " << hi.toStdString() << ": " << env.messages[0].toStdString();
                    EXPECT_NE(edit->text(), QString::fromLatin1(past));
                    QApplication::processEvents();
                }
            if (app < 3)
                return;
            typeAndLeave(f.Edit6, app == 3 ? "45" : "5");
            typeAndLeave(f.Edit4, app == 3 ? "-40" : "60");
            QApplication::processEvents();
            env.messages.clear();
            pressCalculate(f);
            if (f.PanelResultat->isVisibleTo(&f)) {
                EXPECT_TRUE(env.messages.isEmpty()) << env.messages.join("|").toStdString();
                EXPECT_GT(block().r_FLUIDPRESSUREDROP, 0);
                EXPECT_LE(block().r_FLUIDPRESSUREDROP, MaxRefrigerantPressureDrop);
            } else {
                ASSERT_EQ(env.messages.size(), 1);
                EXPECT_TRUE(env.messages[0].contains(env.dm().Text("txt9580"))) << env.messages[0].toStdString();
            }
        });
    }
}
