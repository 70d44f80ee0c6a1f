// The EC-fan form: operating point and sound for the unit's duty, the pressure edit and its
// debounce, the close hand-back, the unreachable point; the sample fan catalogue.

#include "FormsFixture.h"

#include <FanEvaluation.h>
#include <FanMessages.h>
#include <HsgtModels.h>
#include <KvNumber.h>
#include <Src_Detail_ZEK.h>
#include <Src_Main.h>

#include <QApplication>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace hsgt;
using hsgt::test::Env;

namespace {
std::unique_ptr<TFrm_Detail_ZEK> fanForm(Env& env, int tag, const QString& airflow, const QString& pdc)
{
    auto f = std::make_unique<TFrm_Detail_ZEK>(env.dm(), env.st());
    f->Tag = tag;
    f->Label11->setText(airflow);
    f->Label44->setText(pdc);
    f->show();
    QApplication::processEvents();
    return f;
}
} // namespace

TEST(FanForm, ShowsTheOperatingPointAndSoundOfTheUnitsDuty)
{
    Env env;
    env.setDutyFor("450 GT L");
    auto f = fanForm(env, 6, "500", "180");
    ASSERT_TRUE(f->feasible()) << env.messages.join("\n").toStdString();
    const kv::FanEvaluationResult r = kv::FanEvaluation::RemplirDatas(f->catalogue(), {"500", "180", "0"});
    ASSERT_TRUE(r.feasible);
    EXPECT_EQ(f->Label16->text(), r.display.rpm);
    EXPECT_EQ(f->Label14->text(), r.display.watt);
    EXPECT_EQ(f->Label15->text(), r.display.amp);
    EXPECT_EQ(f->Label33->text(), r.display.padispo);
    EXPECT_EQ(f->Label12c->text(), r.display.sfp);
    EXPECT_EQ(f->Label20->text(), "2045"); // HR VENTILO of the model
    EXPECT_GT(kv::strToFloat(f->Label16->text()), 0.0);
    EXPECT_EQ(env.st().FluxCourant, "PULSION");
    // Sound: the panel shows the supply arrays the fan library computed.
    kv::SoundArrays expect;
    kv::ApplyFanSound(expect, r.sound, "PULSION", 20.4);
    const kv::SoundPanel p = kv::DisplaySoundLevelCalculationOnScreen(expect, "PULSION");
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(f->StringGrid7->cell(c, 0), p.row1.cells[size_t(c)]);
    EXPECT_EQ(f->StringGrid7->cell(8, 0), "dBL");
    EXPECT_EQ(f->Label52->text(), p.row1.total);
    EXPECT_EQ(f->Label54->text(), p.row2.total);
    EXPECT_EQ(f->StringGrid6->cell(0, 0), "63");
    EXPECT_TRUE(env.st().sound.pulsionValid);
    EXPECT_NE(f->Label52->text(), "-");
    // The chart was drawn: not just the background.
    const QImage& img = f->chart();
    ASSERT_EQ(img.size(), QSize(548, 677));
    int white = 0;
    for (int y = 30; y < 640; y += 7)
        for (int x = 40; x < 500; x += 7)
            white += img.pixelColor(x, y) == Qt::white ? 1 : 0;
    EXPECT_GT(white, 100);
}

TEST(FanForm, PressureEditIsDebouncedAndHandedBackOnClose)
{
    Env env;
    env.setDutyFor("450 GT L");
    auto f = fanForm(env, 6, "500", "180");
    ASSERT_TRUE(f->feasible());
    const QString rpmAtZero = f->Label16->text();
    f->EditPDCExterne->setText("50");
    EXPECT_FALSE(f->BitBtnWithColor2->isEnabled());
    EXPECT_FALSE(f->FormCloseWork()); // refused while the edit waits for its calculation
    f->close();
    EXPECT_TRUE(f->isVisible());
    test::wait(350);
    EXPECT_TRUE(f->BitBtnWithColor2->isEnabled());
    EXPECT_NE(f->Label16->text(), rpmAtZero); // more pressure, more speed
    const kv::FanEvaluationResult r = kv::FanEvaluation::RemplirDatas(f->catalogue(), {"500", "180", "50"});
    EXPECT_EQ(f->Label16->text(), r.display.rpm);
    f->BitBtnWithColor2->click();
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(env.st().VentiloPulsionChoisi);
    EXPECT_FALSE(env.st().VentiloExtractionChoisi);
    EXPECT_EQ(env.dm().PDCExtP(), "50");
    EXPECT_EQ(env.st().FanPulsion.PstatExtFan, "50");
    EXPECT_EQ(env.st().FanPulsion.RPMFan, r.display.rpm);
    EXPECT_EQ(env.st().FanPulsion.KWFan, r.display.watt);
    EXPECT_EQ(env.st().FanPulsion.nbrefan, "1");
    EXPECT_EQ(env.st().FanPulsion.id, "2045");
    // Opened again: the stored pressure comes back and runs the debounce.
    auto again = fanForm(env, 6, "500", "180");
    EXPECT_EQ(again->EditPDCExterne->text(), "50");
    EXPECT_FALSE(again->BitBtnWithColor2->isEnabled());
    test::wait(350);
    EXPECT_EQ(again->Label16->text(), r.display.rpm);
}

TEST(FanForm, UnreachablePointGivesItsMessageAndLeavesTheFanUnconfirmed)
{
    Env env;
    env.setDutyFor("450 GT L");
    env.st().FanPulsion.RPMFan = "1234"; // from an earlier duty
    env.st().VentiloPulsionChoisi = true;
    env.messages.clear();
    env.onShow = [](QDialog&) {};
    EXPECT_FALSE(OpenFanForm(env.dm(), env.st(), nullptr, 6, "Supply", "5000", "180"));
    EXPECT_EQ(env.messages, QStringList{env.dm().Text(QString::fromLatin1(kv::TxtFanPointUnreachable))});
    EXPECT_FALSE(env.st().VentiloPulsionChoisi);
    EXPECT_EQ(env.st().FanPulsion, kv::MyFan{});
    EXPECT_FALSE(env.st().sound.pulsionValid);
    EXPECT_TRUE(env.dm().PDCExtP().isEmpty());
}

TEST(FanForm, DrawingZoneOpensTheFanWithThePathsDuty)
{
    Env env;
    env.setDutyFor("450 GT R");
    TFrm_Main m(env.dm());
    m.show();
    QApplication::processEvents();
    QString airflow, pdc;
    env.onShow = [&](QDialog& d) {
        auto* z = dynamic_cast<TFrm_Detail_ZEK*>(&d);
        ASSERT_NE(z, nullptr);
        airflow = z->Label11->text();
        pdc = z->Label44->text();
        EXPECT_EQ(z->windowTitle(), env.dm().Text("txt0466"));
        EXPECT_FALSE(m.isVisible()); // the configuration form is hidden meanwhile
    };
    test::mouseMove(m.Image0, {440, 200});
    test::mouseClick(m.Image0, {440, 200});
    EXPECT_EQ(airflow, "500");
    EXPECT_EQ(pdc, kv::floatToStrFixed(env.st().pdcAirNeuf, 6, 0));
    EXPECT_TRUE(m.isVisible());
    EXPECT_TRUE(env.st().VentiloPulsionChoisi);
}

TEST(SampleCatalogue, EveryModelsFanHasItsCurveMotorAndSoundRows)
{
    Env env;
    for (const QString& model : ModelCodes()) {
        SCOPED_TRACE(model.toStdString());
        env.dm().ModeleHR() = model;
        TFrm_Detail_ZEK f(env.dm(), env.st());
        const kv::FanCatalogue& c = f.catalogue();
        EXPECT_FALSE(c.idventilo.isEmpty());
        EXPECT_FALSE(c.fan.CODEID.isEmpty());
        EXPECT_FALSE(c.fan.M3H[1].isEmpty());
        EXPECT_TRUE(c.motor.has_value());
        EXPECT_TRUE(c.ad.has_value());
        EXPECT_FALSE(c.cosPhi.WABS[0].isEmpty());
    }
}

TEST(FanForm, FanWithoutUsableSoundDataIsSaidOnceAndShowsNoSound)
{
    // The AD row of the fan missing, or without its reference speed.
    struct Case { const char* name; std::function<void(kv::db::Table&)> spoil; };
    for (const Case& c : {Case{"missing row", [](kv::db::Table& a) { a.setValue("TYPEAD", "NO SUCH TYPE"); }},
                          Case{"no reference speed", [](kv::db::Table& a) { a.setValue("RPM", 0); }}}) {
        SCOPED_TRACE(c.name);
        Env env;
        env.setDutyFor("450 GT L");
        const QString type = TFrm_Detail_ZEK(env.dm(), env.st()).catalogue().fan.TYPEAD;
        kv::db::Table& a = env.dm().TblAD1();
        a.open();
        ASSERT_TRUE(a.locate("TYPEAD", type));
        a.edit();
        c.spoil(a);
        a.post();
        a.close();
        env.messages.clear();
        auto f = fanForm(env, 6, "500", "180");
        ASSERT_TRUE(f->feasible()); // the operating point stands without the sound
        EXPECT_EQ(env.messages, QStringList{env.dm().Text(kv::TxtFanNoSoundData)});
        EXPECT_FALSE(env.st().sound.pulsionValid);
        EXPECT_EQ(f->Label52->text(), "-");
        // A new pressure evaluates again without saying it again.
        f->EditPDCExterne->setText("50");
        test::wait(350);
        EXPECT_NE(f->Label16->text(), "");
        EXPECT_EQ(env.messages.size(), 1);
        // The next showing of a fan form says it again.
        env.messages.clear();
        auto again = fanForm(env, 3, "500", "170");
        EXPECT_EQ(env.messages, QStringList{env.dm().Text(kv::TxtFanNoSoundData)});
    }
}

TEST(FanForm, FanWithItsSoundDataSaysNothing)
{
    Env env;
    env.setDutyFor("450 GT L");
    auto f = fanForm(env, 6, "500", "180");
    EXPECT_TRUE(env.messages.isEmpty()) << env.messages.join("\n").toStdString();
    EXPECT_TRUE(env.st().sound.pulsionValid);
}

TEST(SampleCatalogue, EverySizesFansReachTheDutyOfTheMiddleOfTheirRange)
{
    Env env;
    env.onShow = [](QDialog&) {};
    for (const QString& model : ModelCodes()) {
        SCOPED_TRACE(model.toStdString());
        env.setDutyFor(model);
        TFrm_Main m(env.dm());
        m.show();
        QApplication::processEvents();
        ASSERT_TRUE(env.st().pathsOk);
        const QString q = env.dm().dutyText(1);
        EXPECT_TRUE(OpenFanForm(env.dm(), env.st(), nullptr, 6, "S", q, kv::floatToStrFixed(env.st().pdcAirNeuf, 6, 0)));
        EXPECT_TRUE(OpenFanForm(env.dm(), env.st(), nullptr, 3, "E", q, kv::floatToStrFixed(env.st().pdcAirVicie, 6, 0)));
        EXPECT_FALSE(env.st().FanPulsion.RPMFan.isEmpty());
        EXPECT_FALSE(env.st().FanExtraction.KWFan.isEmpty());
        m.close();
    }
}

TEST(FanForm, ARefusedExternalPressureNamesTheFieldAndKeepsThePressureEvaluated)
{
    Env env;
    env.setDutyFor("450 GT L");
    // The references: the available pressure of a fresh form without external pressure and
    // the figures of a fresh form opened on 50 Pa.
    const QString available = fanForm(env, 6, "500", "180")->Label33->text().trimmed();
    ASSERT_GT(kv::strToFloat(available), 50.0);
    env.dm().PDCExtP() = "50";
    QStringList at50;
    {
        auto fresh = fanForm(env, 6, "500", "180");
        ASSERT_EQ(fresh->EditPDCExterne->text(), "50");
        at50 = {fresh->Label16->text(), fresh->Label14->text(), fresh->Label15->text(), fresh->Label33->text(),
                fresh->Label12c->text(), fresh->StringGrid7->cell(0, 0), fresh->Label52->text()};
        test::wait(350);
    }
    env.dm().PDCExtP().clear();
    auto f = fanForm(env, 6, "500", "180");
    ASSERT_TRUE(f->feasible());
    auto shown = [&] {
        return QStringList{f->Label16->text(), f->Label14->text(), f->Label15->text(), f->Label33->text(),
                           f->Label12c->text(), f->StringGrid7->cell(0, 0), f->Label52->text()};
    };
    auto type = [&](const QString& text) {
        f->EditPDCExterne->setFocus();
        f->EditPDCExterne->selectAll();
        QTest::keyClick(f->EditPDCExterne, Qt::Key_Backspace);
        QTest::keyClicks(f->EditPDCExterne, text);
        test::wait(350);
    };
    type("50");
    ASSERT_EQ(shown(), at50);
    const QString caption = env.dm().Text("txt0254");
    const QString justAbove = QString::number(kv::strToFloat(available) + 1, 'f', 0);
    // too high, letters, a full stop (not the program's decimal separator), negative
    for (const QString& typed : {justAbove, QStringLiteral("5000"), QStringLiteral("abc"), QStringLiteral("12.5"),
                                 QStringLiteral("-30"), QStringLiteral("-0,5"), QStringLiteral("-2147483647")}) {
        SCOPED_TRACE(typed.toStdString());
        env.messages.clear();
        type(typed);
        ASSERT_EQ(env.messages.size(), 1) << env.messages.join(" | ").toStdString();
        EXPECT_EQ(env.messages.first(), env.dm().Text("txt9548").arg(caption, typed, available, "50"));
        EXPECT_EQ(f->EditPDCExterne->text(), "50");
        EXPECT_EQ(shown(), at50); // the fan at 50 Pa, not at 0 Pa
        EXPECT_TRUE(f->BitBtnWithColor2->isEnabled());
        test::wait(350);
        EXPECT_EQ(env.messages.size(), 1); // said once
    }
    f->BitBtnWithColor2->click();
    EXPECT_EQ(env.dm().PDCExtP(), "50");
    EXPECT_EQ(env.st().FanPulsion.PstatExtFan, "50");
    EXPECT_EQ(env.st().FanPulsion.RPMFan, at50[0]);
}

TEST(FanForm, TheTestRoomKeepsTheExternalPressureTypedBeforeIt)
{
    Env env;
    env.setDutyFor("450 GT L");
    {
        // an external pressure stored for the supply path by an earlier showing
        auto f = fanForm(env, 6, "500", "180");
        f->EditPDCExterne->setText("50");
        test::wait(350);
        f->BitBtnWithColor2->click();
    }
    ASSERT_EQ(env.dm().PDCExtP(), "50");
    auto f = fanForm(env, 6, "500", "180");
    test::wait(350);
    EXPECT_EQ(f->EditPDCExterne->text(), "50");
    f->EditPDCExterne->setText("20");
    test::wait(350);
    const QString rpmAt20 = f->Label16->text();
    env.shown.clear();
    f->BitBtnWithColor3Click(); // the test room, closed again by the fixture
    EXPECT_TRUE(env.shown.contains("Frm_Test_Room")) << env.shown.join(",").toStdString();
    EXPECT_EQ(f->EditPDCExterne->text(), "20");
    EXPECT_EQ(f->Label16->text(), rpmAt20);
    // typed and left for the room before its evaluation: checked first, then kept
    f->EditPDCExterne->setText("30");
    f->BitBtnWithColor3Click();
    EXPECT_EQ(f->EditPDCExterne->text(), "30");
    f->BitBtnWithColor2->click();
    EXPECT_EQ(env.dm().PDCExtP(), "30");
}
