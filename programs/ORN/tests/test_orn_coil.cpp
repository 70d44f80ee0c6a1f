// ORN's coil module form: the presets by the module code, the restore of a calculated line,
// what closing stores (and when it stores nothing), the coil after the 3-way box, and the
// main road from the start form through the composer into each coil form, in real modal loops.
#include "OrnTestProgram.h"

#include <ComposerPressure.h>
#include <ComposerRules.h>
#include <CoilCall.h>
#include <KvNumber.h>
#include <DmRecords.h>
#include <OrnCoilForm.h>
#include <OrnImpressions.h>
#include <RecordingCoilLibrary.h>
#include <Src_DebitOut.h>
#include <Src_Main.h>
#include <Src_Verif.h>

#include <KvModal.h>

#include <QApplication>
#include <QFocusEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using namespace orntest;
using kv::strToFloat;

namespace {

using kvtest::whenModal;

void pick(kv::TFrm_Main& f, int group, const char* dessin) {
    f.groupClick(group);
    for (int i = 0; i < 30 && !(f.browserRow() && f.browserRow()->dessin == dessin); ++i) f.nextClick();
    ASSERT_TRUE(f.browserRow() && f.browserRow()->dessin == dessin) << dessin;
}

// The group of a coil module: "KOIL / (+)" the hot-water coils, "KOIL / (-)" the others.
int coilGroup(const char* dessin) {
    for (const char* hot : {"450020", "450021", "450080", "450082"})
        if (qstrcmp(dessin, hot) == 0) return 3;
    return 4;
}

// The price line of the first coil whose module code ends with `ending` (0: none).
int coilLine(const kv::ComposerState& s, const char* ending, int after = 0) {
    for (int j = after + 1; j <= s.NbLignes; ++j)
        if (kv::composer::IsCoilCode(s.Lignes[size_t(j)].sing) && s.Lignes[size_t(j)].sing.endsWith(ending)) return j;
    return 0;
}

void type(QLineEdit* e, const QString& text) {
    e->clear();
    e->setFocus();
    QTest::keyClicks(e, text);
}

// Opens the coil form of line j from its marker; `inForm` runs while it is the modal form,
// then the form is closed with its close button.
bool withCoilForm(kv::TFrm_Main& f, int j, std::function<void(orn::TFrm_detail_batteries&)> inForm) {
    bool seen = false;
    whenModal([&](QWidget* w) {
        auto* c = dynamic_cast<orn::TFrm_detail_batteries*>(w);
        ASSERT_NE(c, nullptr);
        seen = true;
        inForm(*c);
        QTest::mouseClick(c->BitBtnWithColor1, Qt::LeftButton);
    }, &f);
    f.panelS1Click(j);
    return seen;
}

// The application's item clicked, then the air inlet, its humidity and the fluid inlet (or
// condensing / evaporating temperature) typed.
void typeDuty(orn::TFrm_detail_batteries& c, int item, const char* airIn, const char* humidity, const char* fluidIn) {
    c.wwRadioGroup1->clickItem(item);
    type(c.Edit4, airIn);
    type(c.Edit5, humidity);
    type(c.Edit6, fluidIn);
}

void calculate(orn::TFrm_detail_batteries& c) {
    ASSERT_TRUE(c.BitBtn2->isEnabled());
    QTest::mouseClick(c.BitBtn2, Qt::LeftButton);
}

// An ORN U4 row of the given coil modules, the composer shown (not modal).
kv::TFrm_Main& unit(Program& pr, std::initializer_list<const char*> coils, const char* airflow = "4000") {
    kv::TFrm_Main& f = kv::Frm_Main(pr.dm());
    pr.dm().S.ModeleHR = "ORN U4";
    pr.part().Edit1->setText(airflow);
    f.show();
    for (const char* d : coils) {
        pick(f, coilGroup(d), d);
        f.BitBtn1Click();
    }
    return f;
}

double num(const QString& s) { return strToFloat(s.trimmed()); }

bool useRealLibrary() {
    if (!kv::RealCoilLibrary().DLLv5) return false;
    kv::CoilLibraryBinding() = kv::RealCoilLibrary();
    return true;
}

} // namespace

// The presets of a line never calculated, by the last three characters of its code.
TEST(OrnCoilForm, PresetsByTheCodesEnding) {
    struct Case {
        const char* dessin;
        const char* ending;
        int duty;
        bool enabled[4];
        const char* captionKey;
        const char* suffix;
        const char* fluid;
        const char* type;
    };
    const Case cases[] = {
        {"450021", "-4+", 0, {true, false, true, false}, "txt0286", " - NV", "Water", "YA U4-4"},
        {"450020", "-2+", 0, {true, false, true, false}, "txt0286", " - NV", "Water", "YA U4-2"},
        {"450022", "-4-", 1, {true, true, true, false}, "txt0292", " - FR", "Water", "YB U4-4"},
        {"450023", "-2-", 1, {true, true, true, false}, "txt0292", " - FR", "Water", "YB U4-2"},
        {"450024", "DX-", 3, {false, false, true, true}, "txt0328", " - FR", "R410A", "YC U4-DX"},
    };
    Program pr;
    pr.dm().settings().writeString("ORN Serie\\DefaultValues", "TAirInHeating", "-12");
    for (const Case& k : cases) {
        SCOPED_TRACE(k.ending);
        kv::TFrm_Main& f = unit(pr, {k.dessin});
        const int j = coilLine(pr.S(), k.ending);
        ASSERT_GT(j, 0);
        EXPECT_TRUE(f.markerRed(j));
        ASSERT_TRUE(withCoilForm(f, j, [&](orn::TFrm_detail_batteries& c) {
            EXPECT_EQ(c.Tag, j);
            EXPECT_EQ(c.wwRadioGroup1->itemIndex(), k.duty);
            for (int i = 0; i < 4; ++i) EXPECT_EQ(c.wwRadioGroup1->isItemEnabled(i), k.enabled[i]) << i;
            EXPECT_EQ(c.windowTitle(), pr.dm().Text(k.captionKey) + k.suffix);
            EXPECT_EQ(c.lookupValue(), k.type);
            EXPECT_EQ(c.JvDBLookupCombo1->currentText(), k.type);
            EXPECT_EQ(c.ComboBox2->currentText(), k.fluid);
            EXPECT_EQ(c.Edit33->text(), "0");
            for (QLineEdit* e : {c.Edit4, c.Edit5, c.Edit6, c.Edit7}) EXPECT_TRUE(e->text().isEmpty());
            EXPECT_EQ(c.Edit32->text(), "4000");
            EXPECT_FALSE(c.SpeedButton2->isVisibleTo(&c));
            EXPECT_FALSE(c.PanelResultat->isVisibleTo(&c));
            EXPECT_EQ(c.JvDBLookupCombo1->itemText(0), "Autre / Other");
            EXPECT_EQ(c.Label2->text(), pr.dm().Text("txt0266"));
            EXPECT_FALSE(c.BitBtn2->isEnabled());
            // Leaving an empty field fills the program's default of the duty.
            if (k.duty == 0) {
                QFocusEvent out(QEvent::FocusOut);
                QApplication::sendEvent(c.Edit4, &out);
                EXPECT_EQ(c.Edit4->text(), "-12");
            }
        }));
        // Closed without a calculation: nothing stored, the marker stays red.
        EXPECT_TRUE(pr.S().Batteries[size_t(j)].NVapplication.isEmpty());
        EXPECT_TRUE(pr.S().Lignes[size_t(j)].pdc.isEmpty());
        EXPECT_TRUE(f.markerRed(j));
        kv::composer::NouveauGroupe(pr.S());
    }
}

// The duty filter: condensing offers the two-row coils, evaporating only the DX coils; the
// tube list has seven entries and names TUBESTYPE 5 "CR.50".
TEST(OrnCoilForm, DutyFiltersAndTheTubeList) {
    Program pr;
    kv::TFrm_Main& f = unit(pr, {"450021"});
    const int j = coilLine(pr.S(), "-4+");
    ASSERT_TRUE(withCoilForm(f, j, [&](orn::TFrm_detail_batteries& c) {
        auto items = [&] {
            QStringList l;
            for (int i = 1; i < c.JvDBLookupCombo1->count(); ++i) l << c.JvDBLookupCombo1->itemText(i);
            return l;
        };
        EXPECT_FALSE(items().contains("YC U4-DX"));
        c.wwRadioGroup1->clickItem(2);
        EXPECT_EQ(c.windowTitle(), pr.dm().Text("txt0295") + " - NV");
        EXPECT_TRUE(items().contains("YA U4-2"));
        EXPECT_TRUE(items().contains("YC U4-DX"));
        EXPECT_FALSE(items().contains("")); // rows of other programs are not offered
        EXPECT_EQ(c.lookupValue(), "YA U4-4"); // the coil stays chosen
        EXPECT_TRUE(c.Edit7->isHidden());
        EXPECT_EQ(c.ComboBox35->count(), 7);
        kv::ParametresDllv5 p;
        p.tubesType = 5;
        EXPECT_EQ(kv::ResultPanelTexts(p, "", "", c.variant().tubes).value("Label55b"), "CR.50");
    }));
}

// What closing stores: the record of the table from this showing's calculation, the pressure
// drop into pdc; an uncalculated line next to a calculated one stores nothing; a call with no
// air pressure drop stores nothing.
TEST(OrnCoilForm, ClosingStoresOnlyThisShowingsCalculation) {
    Program pr;
    kv::test::RecordingCoilLibrary lib;
    lib.fluidName = "Water";
    kv::TFrm_Main& f = unit(pr, {"450021", "450022"});
    auto& S = pr.S();
    const int a = coilLine(S, "-4+"), b = coilLine(S, "-4-");
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    ASSERT_TRUE(withCoilForm(f, a, [&](orn::TFrm_detail_batteries& c) {
        type(c.Edit4, "-5");
        type(c.Edit5, "90");
        type(c.Edit6, "80");
        type(c.Edit7, "60");
        calculate(c);
        EXPECT_TRUE(c.PanelResultat->isVisibleTo(&c));
        EXPECT_EQ(c.L["Label90b"]->text(), "YA U4-4 - (Codeid: " + c.table().asString("CODEID") + ")");
        // A double click on a heading of the result panel shows the program's check form.
        bool check = false;
        whenModal([&](QWidget* v) {
            check = v == &kv::Frm_Verif(pr.dm());
            v->close();
        }, &c);
        QTest::mouseDClick(c.LabelSecAir, Qt::LeftButton);
        EXPECT_TRUE(check);
    }));
    const kv::Mybatterie& r = S.Batteries[size_t(a)];
    EXPECT_EQ(r.NVapplication, "HEATING");
    EXPECT_EQ(r.NVmodele, "YA U4-4");
    // The coil's label in the user's language.
    EXPECT_EQ(r.NVLibelle, pr.dm().Text("txt0944") + ", 4 " + pr.dm().Text("txt9311"));
    EXPECT_EQ(r.NVRaccordement, "1\"");
    EXPECT_EQ(r.NVAltitude, "0");
    EXPECT_EQ(r.NVAirDebit, "4000");
    EXPECT_EQ(r.NVPuissanceTotal, "4,50");
    EXPECT_EQ(r.NVPuissanceSensible, "4,50"); // SHF × capacity in every duty
    EXPECT_EQ(r.NVTAirIn, "-5,0");
    EXPECT_EQ(r.NVTAirOut, "10,0");
    EXPECT_EQ(r.NVHRIn, "90,0");
    EXPECT_EQ(r.NVPDCAir, "42");
    EXPECT_EQ(r.NVEauTIn, "80,0");
    EXPECT_EQ(r.NVEauDebit, "720"); // 0,0002 m³/s in l/h
    EXPECT_EQ(r.NVPDCEau, "8,50");
    EXPECT_EQ(r.NVGlycol, "0");
    EXPECT_EQ(r.NVfluide, "Water");
    EXPECT_EQ(S.Lignes[size_t(a)].pdc, "42");
    EXPECT_FALSE(f.markerRed(a));
    EXPECT_TRUE(f.markerRed(b));
    // The other line opened and closed without a calculation: its record stays empty.
    ASSERT_TRUE(withCoilForm(f, b, [&](orn::TFrm_detail_batteries& c) {
        EXPECT_FALSE(static_cast<orn::OrnCoilVariant&>(c.variant()).hasResult());
    }));
    EXPECT_TRUE(S.Batteries[size_t(b)].NVapplication.isEmpty());
    EXPECT_TRUE(S.Lignes[size_t(b)].pdc.isEmpty());
    EXPECT_TRUE(f.markerRed(b));
    // A call that comes back without an air pressure drop is not stored.
    auto plausible = lib.results;
    lib.results = [&](kv::ParametresDllv5& out) {
        plausible(out);
        out.r_AIRPRESSUREDROP = 0;
    };
    ASSERT_TRUE(withCoilForm(f, b, [&](orn::TFrm_detail_batteries& c) {
        type(c.Edit4, "30");
        type(c.Edit5, "50");
        type(c.Edit6, "7");
        type(c.Edit7, "12");
        calculate(c);
    }));
    EXPECT_TRUE(S.Batteries[size_t(b)].NVapplication.isEmpty());
    EXPECT_TRUE(S.Lignes[size_t(b)].pdc.isEmpty());
    EXPECT_TRUE(f.markerRed(b));
    // A fan marker is refused while the coil is red.
    kv::composer::NouveauGroupe(S);
}

// A failing calculation on reopening: one message, the fields as restored, the record kept.
TEST(OrnCoilForm, FailingRestoreKeepsTheFieldsAndTheRecord) {
    Program pr;
    kv::test::RecordingCoilLibrary lib;
    kv::TFrm_Main& f = unit(pr, {"450022"});
    auto& S = pr.S();
    const int j = coilLine(S, "-4-");
    ASSERT_TRUE(withCoilForm(f, j, [&](orn::TFrm_detail_batteries& c) {
        type(c.Edit4, "30");
        type(c.Edit5, "50");
        type(c.Edit6, "7");
        type(c.Edit7, "12");
        calculate(c);
    }));
    const kv::Mybatterie before = S.Batteries[size_t(j)];
    ASSERT_EQ(before.NVapplication, "COOLING");
    lib.result = 1017;
    const int seen = pr.dialogs.seen.size();
    ASSERT_TRUE(withCoilForm(f, j, [&](orn::TFrm_detail_batteries& c) {
        EXPECT_EQ(pr.dialogs.seen.size(), seen + 1);
        EXPECT_EQ(pr.dialogs.seen.last(), pr.dm().Text("txt0185") + " (1017)");
        EXPECT_FALSE(c.PanelResultat->isVisibleTo(&c));
        EXPECT_EQ(c.Edit4->text(), "30,0");
        EXPECT_EQ(c.Edit6->text(), "7,0");
        EXPECT_EQ(c.Edit7->text(), "12,0");
        // The form activated again (as after its message) keeps the fields, no second call.
        const size_t calls = lib.calls.size();
        c.FormActivate();
        EXPECT_EQ(lib.calls.size(), calls);
        EXPECT_EQ(c.Edit4->text(), "30,0");
    }));
    EXPECT_EQ(pr.dialogs.seen.size(), seen + 1);
    EXPECT_EQ(S.Batteries[size_t(j)], before);
    EXPECT_EQ(S.Lignes[size_t(j)].pdc, "42");
    kv::composer::NouveauGroupe(S);
}

// A 30 % glycol line and a brand brine with its grade reopen on their fluid.
TEST(OrnCoilForm, ReopeningRestoresTheFluidAndItsGrade) {
    Program pr;
    kv::test::RecordingCoilLibrary lib;
    kv::TFrm_Main& f = unit(pr, {"450021", "450020"});
    auto& S = pr.S();
    const int a = coilLine(S, "-4+"), b = coilLine(S, "-2+");
    ASSERT_TRUE(withCoilForm(f, a, [&](orn::TFrm_detail_batteries& c) {
        c.ComboBox2->setCurrentIndex(1); // ethylene glycol
        c.ComboBox2Change();
        type(c.Edit3, "30");
        type(c.Edit4, "-5");
        type(c.Edit5, "90");
        type(c.Edit6, "80");
        type(c.Edit7, "60");
        calculate(c);
    }));
    ASSERT_TRUE(withCoilForm(f, b, [&](orn::TFrm_detail_batteries& c) {
        c.ComboBox2->setCurrentIndex(7); // a brine with grades
        c.ComboBox2Change();
        c.ComboBox3->setCurrentIndex(2);
        c.ComboBox3Change();
        type(c.Edit4, "-5");
        type(c.Edit5, "90");
        type(c.Edit6, "80");
        type(c.Edit7, "60");
        calculate(c);
    }));
    EXPECT_EQ(S.Batteries[size_t(a)].NVGlycol, "30");
    ASSERT_TRUE(withCoilForm(f, a, [&](orn::TFrm_detail_batteries& c) {
        EXPECT_EQ(c.ComboBox2->currentIndex(), 1);
        EXPECT_EQ(c.Edit3->text(), "30");
        EXPECT_TRUE(c.PanelResultat->isVisibleTo(&c)); // calculated again at once
        EXPECT_EQ(lib.last().in.fluid, kv::FluidCode(1, 1));
        EXPECT_EQ(lib.last().in.fluidSpecification, 30);
    }));
    ASSERT_TRUE(withCoilForm(f, b, [&](orn::TFrm_detail_batteries& c) {
        EXPECT_EQ(c.ComboBox2->currentIndex(), 7);
        EXPECT_EQ(c.ComboBox3->currentIndex(), 2);
        EXPECT_EQ(lib.last().in.fluid, kv::FluidCode(1, 7));
        EXPECT_EQ(lib.last().in.fluidSpecification, 2);
    }));
    kv::composer::NouveauGroupe(S);
}

// A coil after the row's last 3-way box takes the extract airflow and stores its drop on the
// extract side, where its marker and the extract fan read it.
TEST(OrnCoilForm, CoilAfterTheMixingBoxCountsOnTheExtractSide) {
    Program pr;
    kv::test::RecordingCoilLibrary lib;
    kv::TFrm_Main& f = unit(pr, {});
    auto& S = pr.S();
    pick(f, 6, "450040");
    // The 3-way box asks for the extract airflow.
    whenModal([](QWidget* w) {
        auto* d = dynamic_cast<kv::TFrm_DebitOut*>(w);
        ASSERT_NE(d, nullptr);
        type(d->Edit1, "3000");
        d->BitBtn1Click();
    }, &f);
    f.BitBtn1Click(); // MK3
    pick(f, 3, "450021");
    f.BitBtn1Click(); // heating coil after it
    pick(f, 8, "450001");
    f.BitBtn1Click(); // extract fan
    ASSERT_EQ(S.DebitExtraction, 3000);
    const int j = coilLine(S, "-4+");
    ASSERT_GT(j, 0);
    ASSERT_TRUE(kv::composer::AirflowOfLine(S, j).extract);
    ASSERT_TRUE(withCoilForm(f, j, [&](orn::TFrm_detail_batteries& c) {
        EXPECT_EQ(c.Edit32->text(), "3000");
        type(c.Edit4, "-5");
        type(c.Edit5, "90");
        type(c.Edit6, "80");
        type(c.Edit7, "60");
        calculate(c);
        EXPECT_DOUBLE_EQ(lib.last().in.airFlowRate, 3000 / 3600.0);
    }));
    EXPECT_EQ(S.Lignes[size_t(j)].pdcmk3, "42");
    EXPECT_TRUE(S.Lignes[size_t(j)].pdc.isEmpty());
    EXPECT_FALSE(f.markerRed(j));
    int fan = 0;
    for (int k = j + 1; k <= S.NbLignes; ++k)
        if (S.Lignes[size_t(k)].sing == "ZEK") fan = k;
    ASSERT_GT(fan, 0);
    const kv::composer::FanLineDuty d = kv::composer::FanDutyOfLine(S, fan);
    EXPECT_TRUE(d.afterMk3);
    int mk3 = 0;
    for (int k = 1; k <= S.NbLignes; ++k)
        if (S.Lignes[size_t(k)].sing == "MK3") mk3 = k;
    EXPECT_EQ(num(d.pdcInt), 42 + num(S.Lignes[size_t(mk3)].pdcmk3));
    kv::composer::NouveauGroupe(S);
}

// The main road: start form, size U4, the composer with heating, cooling and DX coils; each
// coil form calculates through the coil library, closes green; reopening calculates again.
TEST(OrnCoilForm, MainRoadEachCoilCalculatesAndTurnsGreen) {
    Program pr;
    if (!useRealLibrary()) GTEST_SKIP() << "this build has no coil library";
    auto& S = pr.S();
    pr.part().Edit1->setText("4000");
    kv::TFrm_Main& f = kv::Frm_Main(pr.dm());
    bool ran = false;
    struct Duty {
        const char* ending;
        const char* application;
        QStringList inputs; // Edit4 … Edit7
    };
    const Duty duties[] = {{"-4+", "HEATING", {"-5", "90", "80", "60"}},
                           {"-4-", "COOLING", {"30", "50", "7", "12"}},
                           {"DX-", "EVAPORATING", {"30", "50", "5", ""}}};
    whenModal([&](QWidget* w) {
        ASSERT_EQ(w, &f);
        for (const char* d : {"450021", "450022", "450024"}) {
            pick(f, coilGroup(d), d);
            f.BitBtn1Click();
        }
        for (const Duty& d : duties) {
            SCOPED_TRACE(d.ending);
            const int j = coilLine(S, d.ending);
            ASSERT_GT(j, 0);
            ASSERT_TRUE(f.markerRed(j));
            QString shownDrop, shownCapacity;
            ASSERT_TRUE(withCoilForm(f, j, [&](orn::TFrm_detail_batteries& c) {
                QLineEdit* edits[] = {c.Edit4, c.Edit5, c.Edit6, c.Edit7};
                for (int i = 0; i < 4; ++i)
                    if (!d.inputs[i].isEmpty()) type(edits[i], d.inputs[i]);
                calculate(c);
                ASSERT_TRUE(c.PanelResultat->isVisibleTo(&c));
                shownDrop = c.L["Label79b"]->text();
                shownCapacity = c.L["Label72b"]->text();
            }));
            const kv::Mybatterie& b = S.Batteries[size_t(j)];
            EXPECT_EQ(b.NVapplication, d.application);
            EXPECT_FALSE(f.markerRed(j));
            EXPECT_EQ(num(S.Lignes[size_t(j)].pdc), num(shownDrop));
            EXPECT_EQ(num(b.NVPDCAir), num(shownDrop));
            EXPECT_NEAR(num(b.NVPuissanceTotal), num(shownCapacity), 0.006);
            EXPECT_GT(num(b.NVPDCAir), 0);
            EXPECT_EQ(b.NVAirDebit, "4000");
            // The air side against the water side and the air's own heat balance.
            const double q = num(b.NVPuissanceTotal), sensible = num(b.NVPuissanceSensible);
            const double tin = num(b.NVTAirIn), tout = num(b.NVTAirOut);
            const double rho = 101325.0 / (287.05 * (273.15 + tin)); // inlet air density at sea level
            const double sensibleAir = rho * 4000 / 3600.0 * 1.006 * std::abs(tout - tin);
            if (d.application == QLatin1String("HEATING")) {
                // A dry coil: all of it sensible (the record's sensible figure is the library's
                // SHF × capacity, which the library leaves at 0 in heating).
                EXPECT_GT(tout, tin);
                EXPECT_NEAR(q, sensibleAir, 0.08 * sensibleAir);
                const double water = num(b.NVEauDebit) / 3600.0 * 4.19 * (num(b.NVEauTIn) - num(b.NVEauTOut));
                EXPECT_NEAR(water, q, 0.05 * q);
            } else {
                EXPECT_LT(tout, tin);
                EXPECT_NEAR(sensible, sensibleAir, 0.08 * sensibleAir);
                EXPECT_LT(sensible, q); // some water condenses at 50 %
            }
            if (d.application == QLatin1String("EVAPORATING")) {
                EXPECT_TRUE(b.NVfluide.contains("R410A"));
            }
        }
        // Reopening the heating line: restored and calculated again, the same figures.
        const int h = coilLine(S, "-4+");
        const kv::Mybatterie before = S.Batteries[size_t(h)];
        ASSERT_TRUE(withCoilForm(f, h, [&](orn::TFrm_detail_batteries& c) {
            EXPECT_EQ(c.wwRadioGroup1->itemIndex(), 0);
            EXPECT_EQ(c.lookupValue(), "YA U4-4");
            EXPECT_EQ(c.Edit4->text(), before.NVTAirIn);
            EXPECT_EQ(c.Edit6->text(), before.NVEauTIn);
            EXPECT_TRUE(c.PanelResultat->isVisibleTo(&c));
            EXPECT_EQ(num(c.L["Label79b"]->text()), num(before.NVPDCAir));
        }));
        EXPECT_EQ(S.Batteries[size_t(h)].NVPuissanceTotal, before.NVPuissanceTotal);
        // The technical sheet carries each coil's block with the figures the forms showed.
        QTemporaryDir dir;
        kv::MyConditions& cond = kv::ConditionsOffre(pr.dm().S);
        cond.PB = "12500";
        cond.remise = "0";
        cond.quantite = "1";
        const QString pdf = dir.path() + "/sheet.pdf";
        {
            orn::TFrm_Impressions imp(pr.dm());
            imp.AllBox1.setChannel(kv::PdfKit::Channel::Pdf);
            imp.AllBox1.setFileName(pdf);
            imp.AllBox1.setWantShow(false);
            pr.dm().S.ChoixFicheTechnique = true;
            ASSERT_TRUE(imp.PrintOffrePDF(pr.dm().Text("txt0078"), 1, false));
        }
        QProcess p;
        p.start("pdftotext", {"-layout", pdf, "-"});
        p.waitForFinished(20000);
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        for (const Duty& d : duties) {
            const kv::Mybatterie& b = S.Batteries[size_t(coilLine(S, d.ending))];
            EXPECT_TRUE(text.contains(b.NVPuissanceTotal)) << b.NVPuissanceTotal.toStdString();
            EXPECT_TRUE(text.contains(b.NVEauDebit)) << b.NVEauDebit.toStdString();
        }
        f.close();
        ran = true;
    });
    pr.part().sizeClick(4); // U4
    ASSERT_TRUE(ran);
}

// A coil calculated in condensing duty: closing writes "CONDENSING"; reopening restores the
// condensing temperature, hides the outlet field and calculates at once.
TEST(OrnCoilForm, CondensingRestoreCalculatesAtOnce) {
    Program pr;
    if (!useRealLibrary()) GTEST_SKIP() << "this build has no coil library";
    kv::TFrm_Main& f = unit(pr, {"450021"});
    auto& S = pr.S();
    const int j = coilLine(S, "-4+");
    ASSERT_TRUE(withCoilForm(f, j, [&](orn::TFrm_detail_batteries& c) {
        typeDuty(c, 2, "-5", "90", "40");
        calculate(c);
        ASSERT_TRUE(c.PanelResultat->isVisibleTo(&c));
    }));
    const kv::Mybatterie& b = S.Batteries[size_t(j)];
    ASSERT_EQ(b.NVapplication, "CONDENSING");
    EXPECT_EQ(S.Lignes[size_t(j)].pdc, b.NVPDCAir);
    EXPECT_EQ(b.NVEvapCondTemp, "40,0");
    EXPECT_GT(num(b.NVTAirOut), num(b.NVTAirIn));
    ASSERT_TRUE(withCoilForm(f, j, [&](orn::TFrm_detail_batteries& c) {
        EXPECT_EQ(c.wwRadioGroup1->itemIndex(), 2);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(c.wwRadioGroup1->isItemEnabled(i), i != 1) << i;
        EXPECT_EQ(c.windowTitle(), pr.dm().Text("txt0295") + " - NV");
        EXPECT_EQ(c.Edit6->text(), "40,0");
        EXPECT_TRUE(c.Edit7->isHidden());
        EXPECT_TRUE(c.PanelResultat->isVisibleTo(&c));
    }));
    kv::composer::NouveauGroupe(S);
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// The coil sits in the unit's air path: an airflow above the range's largest is refused before
// the call, naming the field.
TEST(OrnCoilForm, AnAirflowAboveTheRangesLargestIsRefused) {
    Program pr;
    kv::test::RecordingCoilLibrary lib;
    kv::TFrm_Main& f = unit(pr, {"450022"});
    auto& S = pr.S();
    const int j = coilLine(S, "-4-");
    const int cap = kv::ComposerOf(pr.dm()).profile->airflowCap;
    const qsizetype seen = pr.dialogs.seen.size();
    ASSERT_TRUE(withCoilForm(f, j, [&](orn::TFrm_detail_batteries& c) {
        type(c.Edit4, "30");
        type(c.Edit5, "50");
        type(c.Edit6, "7");
        type(c.Edit7, "12");
        type(c.Edit32, QString::number(cap + 100));
        calculate(c);
        EXPECT_FALSE(c.PanelResultat->isVisibleTo(&c));
        EXPECT_EQ(pr.dialogs.seen.size(), seen + 1);
        EXPECT_EQ(pr.dialogs.seen.value(seen),
                  pr.dm().Text("txt9214").arg(c.Label32->text().trimmed(), QString::number(cap) + " m³/h"));
    }));
    EXPECT_TRUE(lib.calls.empty());
    EXPECT_TRUE(S.Batteries[size_t(j)].NVapplication.isEmpty());
    kv::composer::NouveauGroupe(S);
}

// The condensing coil held to the air a unit's coil meets: -100 °C typed in the air inlet is
// refused as the field is left, naming the field and the range, and never calculated; the
// coldest air it takes is calculated with a refrigerant drop a DX coil is circuited for.
TEST(OrnCoilForm, ACondenserTakesOnlyTheAirOfAUnit) {
    Program pr;
    if (!useRealLibrary()) GTEST_SKIP() << "this build has no coil library";
    kv::TFrm_Main& f = unit(pr, {"450021"});
    auto& S = pr.S();
    const int j = coilLine(S, "-4+");
    ASSERT_TRUE(withCoilForm(f, j, [&](orn::TFrm_detail_batteries& c) {
        typeDuty(c, 2, "25", "50", "45");
        calculate(c);
        ASSERT_TRUE(c.PanelResultat->isVisibleTo(&c));
        const qsizetype seen = pr.dialogs.seen.size();
        type(c.Edit4, "-100");
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(c.Edit4, &out);
        ASSERT_EQ(pr.dialogs.seen.size(), seen + 1);
        const QString said = pr.dialogs.seen.value(seen);
        EXPECT_TRUE(said.startsWith(c.Label4->text().trimmed().remove(QRegularExpression(" *:$")))) << said.toStdString();
        EXPECT_TRUE(said.contains("-40") && said.contains("60")) << said.toStdString();
        EXPECT_NE(c.Edit4->text(), "-100");
        EXPECT_FALSE(c.PanelResultat->isVisibleTo(&c));
        QApplication::processEvents();
        type(c.Edit4, "-40");
        calculate(c);
        ASSERT_TRUE(c.PanelResultat->isVisibleTo(&c)) << pr.dialogs.seen.join(" / ").toStdString();
        EXPECT_EQ(pr.dialogs.seen.size(), seen + 1);
        const double drop = num(c.L["Label85b"]->text());
        EXPECT_GT(drop, 0);
        EXPECT_LE(drop, 300);
        EXPECT_EQ(num(c.L["Label77b"]->text().section('/', 0, 0)), -40);
    }));
    kv::composer::NouveauGroupe(S);
}

// A rating of a DX coil whose refrigerant drop is beyond what a DX coil is circuited for (the
// bad-input check's 1212,58 kPa in condensing, 301 kPa in evaporating) is not shown: one
// message names the quantity, the figure and the bound, and nothing is stored; 300 kPa is shown.
TEST(OrnCoilForm, ARefrigerantDropBeyondADxCoilsIsNotShown) {
    Program pr;
    kv::test::RecordingCoilLibrary lib;
    kv::TFrm_Main& f = unit(pr, {"450021", "450024"});
    auto& S = pr.S();
    struct Case {
        const char* ending;
        int item;
        double drop; // Pa
        bool shown;
    };
    for (const Case k : {Case{"-4+", 2, 1212580, false}, Case{"DX-", 3, 301000, false}, Case{"DX-", 3, 300000, true}}) {
        SCOPED_TRACE(k.drop);
        auto standard = lib.results;
        lib.results = [&, standard](kv::ParametresDllv5& r) {
            standard(r);
            r.r_FLUIDVELOCITY = 0;
            r.r_FLUIDPRESSUREDROP = k.drop;
        };
        const int j = coilLine(S, k.ending);
        const qsizetype seen = pr.dialogs.seen.size();
        ASSERT_TRUE(withCoilForm(f, j, [&](orn::TFrm_detail_batteries& c) {
            typeDuty(c, k.item, k.item == 2 ? "25" : "30", "50", k.item == 2 ? "45" : "5");
            calculate(c);
            EXPECT_EQ(c.PanelResultat->isVisibleTo(&c), k.shown);
            if (k.shown) {
                EXPECT_EQ(num(c.L["Label85b"]->text()), 300);
                return;
            }
            ASSERT_EQ(pr.dialogs.seen.size(), seen + 1);
            const QString said = pr.dialogs.seen.value(seen);
            EXPECT_NE(pr.dm().Text("txt9580"), "txt9580");
            // named by the duty field typed last, the one that led there
            EXPECT_TRUE(said.startsWith(c.Label6->text().trimmed().remove(QRegularExpression(" *:$")) + ":"))
                << said.toStdString();
            EXPECT_TRUE(said.contains(pr.dm().Text("txt9580"))) << said.toStdString();
            EXPECT_TRUE(said.contains(kv::floatToStrPrice(k.drop / 1000, 8, 0) + " kPa")) << said.toStdString();
            EXPECT_TRUE(said.contains(" 300 kPa")) << said.toStdString();
        }));
        EXPECT_EQ(S.Batteries[size_t(j)].NVapplication.isEmpty(), !k.shown);
        lib.results = standard;
    }
    kv::composer::NouveauGroupe(S);
}
