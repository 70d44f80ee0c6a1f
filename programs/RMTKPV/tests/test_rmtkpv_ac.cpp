// The RMTKPV AC fans: the candidates at the operating point C (motor efficiency of the
// MOTORID + SPEED row, efficiencies, distance ranking, limit airflows, curves alone without
// a duty), the AC list with its filters and fan list, and the mini curves with their bands.

#include "RmtkpvFixture.h"

#include "../RmtkpvCharts.h"
#include "../RmtkpvProfile.h"
#include "../Src_Choix_AC.h"
#include "../../../framework/fanunit/tests/FanUnitFixtures.h"

#include <CurveReadOff.h>

#include <QPaintEngine>
#include <QPainter>
#include <climits>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace fut;
using namespace rmtkpvtest;

namespace {

FanUnitProfile rp() { return kv::rmtkpvFanUnitProfile(); }

// The motor is looked up by MOTORID and SPEED joined, so an empty speed finds "M1" and speed "2"
// finds "M12", the two keys motors() supplies. The limits 90 and 510 Pa both lie within the
// default curve; tests that need other limits overwrite them.
UnitInput<FanAcRow> ac(const QString& code, const QString& name, const Curve& k = {}, const QString& speed = "")
{
    FanAcRow f = acFan(code, k);
    f.LIBELLE = name;
    f.MOTORID = "M1";
    f.SPEED = speed;
    f.PAMIN = "90";
    f.PAMAX = "510";
    return {FanUnitRow{}, f};
}

// Both keys get the same straight line, from 60 % at 400 rpm to 78 % at 4000 rpm, so a result does
// not depend on which of the two rows was found.
AcMotors motors()
{
    AcMotors m;
    for (const char* key : {"M1", "M12"}) {
        NstatRPMZEKRow r;
        r.MOTEUR = key;
        for (int i = 0; i < 10; ++i) {
            r.RPM[size_t(i)] = c(400.0 * (i + 1));
            r.N[size_t(i)] = c(60 + 2 * i, 1);
        }
        m[key] = r;
    }
    return m;
}

// Runs the real evaluation for a single fan. The duty goes in as text and the figures come back as
// text, which is why the tests convert with num() before they calculate.
ZOR_fans evalAc(const UnitInput<FanAcRow>& f, const QString& q, const QString& p)
{
    return EvaluateAcAtC(rp(), f, motors(), Duty{q, p});
}

} // namespace

TEST(RmtkpvAc, OperatingPointCAndItsFigures)
{
    const ZOR_fans r = evalAc(ac("F1", "DD 1"), "1500", "200");
    // "999999" marks a candidate without a valid operating point; its figures would make the
    // checks below meaningless, so the test stops here.
    ASSERT_NE(r.ecart, "999999");
    const double qC = num(r.m3h_C), pC = num(r.pa_C);
    // C must lie on two curves at once: the fan's own, and the system parabola through the duty.
    // An airflow of 1600, for instance, belongs to 200 * (1600 / 1500)², about 228 Pa. The
    // tolerances absorb the rounding of the texts and the reading between curve points.
    EXPECT_NEAR(pC, ReadOffCurve(r.splineM3HPAOut, 50, qC), 1.0);
    EXPECT_NEAR(pC, 200 * (qC / 1500) * (qC / 1500), 0.02 * pC);
    // Along a system curve the airflow is proportional to the speed, so A's speed is C's scaled by
    // the airflows: 1400 rpm at 1600 gives 1312.5 rpm at 1500.
    EXPECT_NEAR(num(r.rpmA), num(r.rpmC) * 1500 / qC, 1.0);
    const double W = num(r.watt_C);
    // The 3600 turns m³/h into m³/s. For example, 1800 m³/h at 200 Pa is 100 W of air power, and
    // with 250 W drawn the efficiency is 40 %.
    EXPECT_EQ(r.NstatFan, floatToStrFixed(qC * pC * 100 / (W * 3600), 6, 1));
    EXPECT_EQ(r.NTotFan, floatToStrFixed((pC + num(r.padynC)) * qC * 100 / (W * 3600), 6, 1));
    // Dividing by the motor's share leaves the fan's own efficiency: 40 % in total with an 80 %
    // motor gives 50 %. The expected value starts from the rounded texts, so the evaluation has to
    // do the same to match exactly.
    EXPECT_EQ(r.NAerTot_C, floatToStrFixed(num(r.NTotFan) / (num(r.NstatMot_C) / 100), 6, 1));
    // The distance adds m³/h and Pa as plain numbers: 30 m³/h and 40 Pa off the duty give 50.
    EXPECT_EQ(r.ecart, floatToStrFixed(std::hypot(qC - 1500, pC - 200), 6, 1));
    EXPECT_EQ(r.amp_C, floatToStrFixed(ReadOffCurve(r.splineM3HAOut, 50, qC), 5, 2));
    EXPECT_EQ(r.tension, "400");
    // The limits' airflows on the fitted curve.
    EXPECT_NEAR(num(r.m3hTmax), *ReadOffCurveAt(r.splineM3HPAOut, 50, 510), 1);
}

TEST(RmtkpvAc, EdgeCasesOfTheCandidates)
{
    // The duty airflow at the curve box's end is still feasible.
    auto wide = ac("F1", "DD 1");
    wide.fan->SECT_H = wide.fan->SECT_L = "600"; // little dynamic pressure at the curve's end
    // 3060 is 2 % beyond the curve's last airflow of 3000.
    const ZOR_fans atBox = evalAc(wide, c(3000 * 1.02), "1");
    EXPECT_NE(atBox.m3h_A, "0");
    // A triple fan: a ninth of the dynamic pressure.
    const double one = num(evalAc(ac("F1", "DD 1"), "2500", "100").padynA);
    // Three fans share the airflow, so each has a third of the air speed, and dynamic pressure
    // goes with the square of the speed.
    EXPECT_NEAR(num(evalAc(ac("F1", "DM 1"), "2500", "100").padynA), one / 9, 1);
    // PAMIN "0": the curve's last airflow.
    auto zero = ac("F1", "DD 1");
    zero.fan->PAMIN = "0";
    EXPECT_EQ(evalAc(zero, "1500", "200").m3hTmin, "3000");
    // An empty or unreached limit: no airflow; not a fault.
    zero.fan->PAMIN = "";
    zero.fan->PAMAX = "9000";
    const ZOR_fans nolim = evalAc(zero, "1500", "200");
    EXPECT_EQ(nolim.m3hTmin, "");
    EXPECT_EQ(nolim.m3hTmax, "");
    EXPECT_NE(nolim.ecart, "999999");
    // A gap ends the curve.
    auto gap = ac("F2", "DD 2");
    gap.fan->PSTAT[5] = "";
    // The 15 table points lie 3000 / 14 apart. With the sixth empty only the first five count, so
    // the curve ends at about 857, even though the duty asks for 1000.
    EXPECT_NEAR(evalAc(gap, "1000", "200").splineM3HPAOut[49].x, 3000.0 * 4 / 14, 1);
    // No motor row for MOTORID + SPEED: invalid.
    EXPECT_EQ(evalAc(ac("F3", "DD 3", {}, "3"), "1500", "200").ecart, "999999");
    EXPECT_NE(evalAc(ac("F4", "DD 4", {}, "2"), "1500", "200").ecart, "999999"); // "M1" + "2"
}

TEST(RmtkpvAc, CurvesAloneWithoutADutyAndTheRanking)
{
    Curve big;
    // The longer curve moves F1's operating point further from the duty than that of the other
    // two, which puts the first table row last in the ranking.
    big.qmax = 4000;
    const std::vector<UnitInput<FanAcRow>> fans = {ac("F1", "DD 1", big), ac("F2", "DD 2"), ac("F3", "DD 3")};
    const auto none = RemplirDatasAcFans(rp(), fans, motors(), Duty{"", "200"}).fans;
    ASSERT_EQ(none.size(), 3u);
    EXPECT_EQ(none[0].id, "F1"); // table order
    for (const auto& r : none) {
        EXPECT_EQ(r.ecart, "999999");
        // Without a duty these fields hold "0", not an empty text. The list test below relies on
        // this to tell ranked candidates from curves alone.
        for (const QString* s : {&r.m3h_A, &r.m3h_C, &r.rpmC, &r.watt_C, &r.NstatMot_C, &r.padynA, &r.poles})
            EXPECT_EQ(*s, "0");
        EXPECT_GT(r.splineM3HPAOut[49].x, 0);
        EXPECT_FALSE(r.m3hTmax.isEmpty());
    }
    const auto ranked = RemplirDatasAcFans(rp(), fans, motors(), Duty{"1500", "200"}).fans;
    // Equal distances must keep the table order, so the ranking has to be a stable sort.
    EXPECT_EQ(ranked[0].ecart, ranked[1].ecart); // F2 and F3 alike, in table order
    EXPECT_EQ(ranked[0].id, "F2");
    EXPECT_EQ(ranked[1].id, "F3");
    EXPECT_EQ(ranked[2].id, "F1");
    EXPECT_GT(num(ranked[2].ecart), num(ranked[0].ecart));
}

TEST(RmtkpvAcBands, ZeroBandAndDecimals)
{
    PlotArray zero{};
    for (int i = 0; i < 50; ++i)
        zero[size_t(i)] = PlotPoint{100.0 * (i + 1), 0};
    // A curve of zeros has no range to divide, so the scale falls back to steps of 1 in 10
    // divisions although 3 were asked for. Ten divisions have nine inner lines, labelled from the
    // top down; the two ends carry no label.
    const rmtkpv::BandScale z = rmtkpv::BandScaleOf(zero, 50, 3);
    EXPECT_EQ(z.step, 1);
    EXPECT_EQ(z.divisions, 10);
    ASSERT_EQ(z.labels.size(), 9);
    EXPECT_EQ(z.labels.first(), " 9,0");
    EXPECT_EQ(z.labels.last(), " 1,0");
    PlotArray current{};
    for (int i = 0; i < 50; ++i)
        current[size_t(i)] = PlotPoint{100.0 * (i + 1), 1 + 2.0 * i / 49};
    const rmtkpv::BandScale a = rmtkpv::BandScaleOf(current, 50, 5);
    EXPECT_EQ(a.divisions, 5);
    EXPECT_TRUE(a.labels.first().endsWith(",0") || a.labels.first().contains(','));
    // The band must enclose the whole curve; the small allowance is for floating-point rounding at
    // the top.
    EXPECT_LE(a.lower, a.min);
    EXPECT_GE(a.lower + a.span, a.max - 1e-6);
    PlotArray none{};
    // A default array holds no curve and is reported as empty, unlike the zeros at real airflows
    // above.
    EXPECT_TRUE(rmtkpv::BandScaleOf(none, 50, 5).empty);
}

namespace {

// The order of the members matters: the message sink is in place before the program starts and the
// form exists, and is removed after both are gone.
struct AcList {
    Messages messages;
    RmtkpvRun run;
    std::unique_ptr<rmtkpv::TFrm_Choix_AC> form;
    explicit AcList(const std::function<void(SettingsStore&)>& settings = {}) : run(settings)
    {
        kv::Rmtkpv(*run.dm).TblFAN_AC1->open();
        form = std::make_unique<rmtkpv::TFrm_Choix_AC>(*run.dm);
        form->show();
    }
    ~AcList()
    {
        // The form goes first, so that it never outlives the open table; the run, and the data
        // module with it, is destroyed only after this body.
        form.reset();
        kv::Rmtkpv(*run.dm).TblFAN_AC1->close();
    }
    // Keeps the list's order but drops candidates whose id does not start with "RA", so that
    // expected lists name only those rows.
    QStringList ids()
    {
        QStringList out;
        for (const auto& f : run.sel().AC_fans)
            if (f.id.startsWith("RA"))
                out << f.id;
        return out;
    }
    // Sends real key presses so that the field's own input limits apply, then waits for the refill
    // timer. Without the wait a test would read the list from before the typing.
    void type(QLineEdit* e, const QString& text)
    {
        e->clear();
        QTest::keyClicks(e, text);
        waitForRefill(form->Timer1);
    }
};

} // namespace

TEST(RmtkpvAcList, CurvesDutyPagingAndBands)
{
    AcList l;
    EXPECT_TRUE(l.messages.seen.isEmpty()) << l.messages.seen.join("|").toStdString();
    EXPECT_EQ(l.form->windowTitle(), "RMTKPV Serie - AC");
    EXPECT_TRUE(l.run.sel().SansPointDemande);
    // Class A: neither B, C nor X.
    EXPECT_EQ(l.ids(), QStringList({"RA0101", "RA0102", "RA0103", "RA0201", "RA0301", "RA0401", "RA0501", "RA0701",
                                    "RA0702"}));
    const int all = int(l.run.sel().AC_fans.size());
    // Clicking once per candidate is more than enough to reach the end. Paging must stop with four
    // candidates still in view, for example at index 5 of 9.
    for (int i = 0; i < all; ++i)
        l.form->BitBtn7Click();
    EXPECT_EQ(l.form->PremierCandidat, all - 4);
    l.type(l.form->Edit1, "12345");
    EXPECT_EQ(l.form->Edit1->text(), "1234");
    l.type(l.form->Edit1, "1000");
    // 1000 m³/h divided by 3.6 is 277.8 l/s, shown rounded.
    EXPECT_EQ(l.form->Edit1LS->text(), "278");
    l.type(l.form->Edit2, "150");
    ASSERT_FALSE(l.run.sel().SansPointDemande);
    const auto& f = l.run.sel().AC_fans;
    int n = 0;
    // Counts the candidates with an operating point, which stand at the front; the first "0"
    // starts those with curves alone.
    while (n < int(f.size()) && f[size_t(n)].m3h_C != "0")
        ++n;
    EXPECT_GE(n, 5);
    for (int i = 1; i < n; ++i)
        EXPECT_LE(num(f[size_t(i - 1)].ecart), num(f[size_t(i)].ecart));
    EXPECT_EQ(l.form->PremierCandidat, 0);
    for (int i = 0; i < all; ++i)
        l.form->BitBtn7Click();
    // With a duty the paging ends at the last four ranked candidates, so the curves alone behind
    // them are not reached.
    EXPECT_EQ(l.form->PremierCandidat, n - 4);
    // The first column: C's values and the caption " (C)".
    l.form->PremierCandidat = 0;
    l.form->Button1Click();
    auto& col = l.form->columns[0];
    EXPECT_TRUE(col.cap[0]->text().endsWith(" (C)"));
    EXPECT_EQ(col.val[0]->text(), f[0].m3h_C);
    EXPECT_EQ(col.val[8]->text(), f[0].NAerTot_C);
    EXPECT_EQ(col.val[2]->text(), f[0].tri ? "3 x " + f[0].tension : f[0].tension);
}

TEST(RmtkpvAcList, FiltersFanListAndAccessClass)
{
    AcList l;
    // The filter of the example: DD, 4 poles, three-phase 400 V.
    l.form->Series[1]->click();
    l.form->Poles[2]->click();
    l.form->Supply[4]->click();
    EXPECT_EQ(l.ids(), QStringList({"RA0102"}));
    const auto [filter, params] = l.form->buttonFilter();
    EXPECT_TRUE(filter.contains(":serie"));
    EXPECT_EQ(params.value("poles").toString(), "4");
    // Single phase: one speed only; speed variants.
    l.form->Poles[0]->click();
    l.form->Supply[1]->click();
    EXPECT_EQ(l.ids(), QStringList({"RA0101"}));
    l.form->Supply[2]->click();
    EXPECT_EQ(l.ids(), QStringList({"RA0701", "RA0702"}));
    // The fan list names designation, supply and speed; a choice lists every row of that name.
    QComboBox* combo = l.form->JvDBLookupCombo1;
    const int at = combo->findText("DD 7/7 M  230 V  1");
    // findText gives -1 for a missing entry, and entry 0 stands for no choice, so only an index
    // above 0 is a real fan.
    ASSERT_GT(at, 0);
    combo->setCurrentIndex(at);
    EXPECT_EQ(l.ids(), QStringList({"RA0701", "RA0702"}));
    EXPECT_GE(combo->findText("DD 9/9 4P  400 V  "), 1); // an empty speed as empty text
    // A button resets the fan list.
    l.form->Series[2]->click();
    EXPECT_EQ(combo->currentIndex(), 0);
    // The button caption carries the speed variant.
    l.form->Series[0]->click();
    l.form->Supply[2]->click();
    QStringList captions;
    for (auto& c : l.form->columns)
        if (!c.but->isHidden())
            captions << c.but->text();
    EXPECT_TRUE(captions.contains("DD 7/7 M (S2)"));
    // Access class "C": only X stays hidden.
    AcList c([](SettingsStore& s) { s.writeString("Commun\\User", "AccesBMG", "C"); });
    EXPECT_TRUE(c.ids().contains("RA0601"));
    EXPECT_TRUE(c.ids().contains("RA0202"));
    EXPECT_FALSE(c.ids().contains("RA0602"));
}

namespace {
// The texts a painting draws, with their boxes (from the baseline's start, ascent to descent).
class TextBoxes : public QPaintDevice {
public:
    // Claims all features so that QPainter hands texts over as text items instead of emulating
    // them through other calls. Everything except text is discarded.
    struct Engine : QPaintEngine {
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        std::vector<std::pair<QString, QRectF>> texts;
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        Type type() const override { return QPaintEngine::User; }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawRects(const QRectF*, int) override {}
        void drawLines(const QLineF*, int) override {}
        void drawEllipse(const QRectF&) override {}
        void drawPoints(const QPointF*, int) override {}
        void drawTextItem(const QPointF& at, const QTextItem& t) override
        {
            // The point is the start of the baseline: at y 100 with ascent 12 and descent 3 the
            // box runs from 88 to 103. Mapping it through the painter's transform puts shifted or
            // rotated texts into the same device coordinates, so that boxes can be compared.
            const QRectF box(at.x(), at.y() - t.ascent(), t.width(), t.ascent() + t.descent());
            texts.emplace_back(t.text(), painter()->transform().mapRect(box));
        }
    };
    explicit TextBoxes(QSize size) : m_size(size) {}
    QPaintEngine* paintEngine() const override { return &engine; }
    // Mutable because paintEngine() is const but has to return a pointer through which the engine
    // can be changed.
    mutable Engine engine;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        case PdmNumColors: return INT_MAX;
        // Pixels to millimetres at 96 dpi, 25.4 / 96 in whole numbers: 250 pixels give 66 mm.
        case PdmWidthMM: return m_size.width() * 254 / 960;
        case PdmHeightMM: return m_size.height() * 254 / 960;
        default: return 0;
        }
    }

private:
    QSize m_size;
};
} // namespace

// A duty on the airflow axis (0 Pa) that the fan passes: its "(C)" stays in the plot, clear of
// the airflow axis' figures, whichever side of the point it takes.
TEST(RmtkpvAcMiniCurve, TheDutysLabelAtZeroPascalStaysOffTheAxisFigures)
{
    ZOR_fans r = evalAc(ac("F1", "DD 1"), "1500", "0");
    for (const char* padispo : {"-40", "40"}) {
        SCOPED_TRACE(padispo);
        rmtkpv::AcMiniCurveData d;
        d.fan = &r.splineM3HPAOut;
        d.system = &r.courbesystOut;
        d.amp = &r.splineM3HAOut;
        d.watt = &r.splineM3HWOut;
        d.rpm = &r.splineM3HRPMOut;
        d.m3h_A = r.m3h_A;
        d.pa_A = r.pa_A;
        // C is set by hand to lie exactly on the axis; only the curves and point A come from the
        // evaluation.
        d.m3h_C = QStringLiteral("1500");
        d.pa_C = QStringLiteral("0");
        d.padispo = QString::fromLatin1(padispo);
        d.test = "6000";
        d.duty = true;
        TextBoxes boxes(QSize(250, 313));
        rmtkpv::AcMiniCurveInfo info;
        {
            QPainter p(&boxes);
            info = rmtkpv::DrawAcMiniCurve(p, QSize(250, 313), d);
        }
        QRectF c;
        for (const auto& [t, b] : boxes.engine.texts)
            if (t == QLatin1String("(C)")) c = b;
        // A null box means that no "(C)" was drawn at all, and then the overlap check would pass
        // for nothing.
        ASSERT_FALSE(c.isNull());
        int figures = 0;
        for (const auto& [t, b] : boxes.engine.texts) {
            if (!info.airflowLabels.contains(t)) continue;
            ++figures;
            // Boxes may touch or overlap by up to half a pixel; a collision needs more than that
            // in both directions.
            EXPECT_FALSE(b.intersected(c).height() > 0.5 && b.intersected(c).width() > 0.5)
                << "\"(C)\" at " << c.x() << "," << c.y() << " over the figure " << t.toStdString() << " at " << b.x() << "," << b.y();
        }
        // Makes sure that axis figures were really found and compared.
        EXPECT_GT(figures, 0);
    }
}

TEST(RmtkpvAcMiniCurve, PointsTitleUnitAndBands)
{
    ZOR_fans r = evalAc(ac("F1", "DD 1"), "1500", "200");
    rmtkpv::AcMiniCurveData d;
    d.fan = &r.splineM3HPAOut;
    d.system = &r.courbesystOut;
    d.amp = &r.splineM3HAOut;
    d.watt = &r.splineM3HWOut;
    d.rpm = &r.splineM3HRPMOut;
    d.m3h_A = r.m3h_A;
    d.pa_A = r.pa_A;
    d.m3h_C = r.m3h_C;
    d.pa_C = r.pa_C;
    d.padispo = "0";
    d.test = "6000";
    d.id = "RA0101";
    d.duty = true;
    QImage img(250, 313, QImage::Format_RGB32);
    QPainter p(&img);
    rmtkpv::AcMiniCurveInfo i = rmtkpv::DrawAcMiniCurve(p, img.size(), d);
    // With padispo "0" the points A and C share a single label.
    EXPECT_EQ(i.pointLabels, QStringList({"(A=C)"}));
    EXPECT_EQ(i.title, "6000");
    // The three bands together use exactly the divisions of the pressure axis, so their lines fall
    // on the same grid.
    EXPECT_EQ(i.bandDivisions[0] + i.bandDivisions[1] + i.bandDivisions[2], i.y.n);
    for (const auto& b : i.bands)
        EXPECT_FALSE(b.empty);
    // The second drawing changes several settings at once: accesC adds the id to the title, ls and
    // the factor 3.6 switch the airflow to l/s, and without a duty neither the points nor the
    // system curve appear.
    d.accesC = true;
    d.coeff = 3.6f;
    d.ls = true;
    d.duty = false;
    i = rmtkpv::DrawAcMiniCurve(p, img.size(), d);
    EXPECT_EQ(i.title, "6000/RA0101");
    EXPECT_EQ(i.unit, "l/s");
    EXPECT_TRUE(i.pointLabels.isEmpty());
    EXPECT_FALSE(i.system);
    // 3000 m³/h is 833 l/s, so the bound is 1375. An axis that was not converted would have to
    // reach 3000 and fail here.
    EXPECT_LE(i.x.range(), 1.1 * 3000 / 3.6 * 1.5);
}
