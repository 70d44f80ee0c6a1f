// The TESSEL UNIT DV fan on the sample catalogue: the range's low-power correction of the power
// at A, the operating point on both curves and the fan laws, the voltage rows, and the fan form
// with its sound panel hidden and its chart checked against the chart's geometry.

#include <TesselProfile.h>
#include <TesselProgram.h>

#include <FanChart.h>
#include <KvNumber.h>
#include <KvTestTree.h>
#include <KvUi.h>
#include <PlateUnitSeams.h>
#include <PlateUnitState.h>
#include <Src_DM1.h>
#include <fanform/FanCatalogueRead.h>
#include <fanform/Src_Detail_ZEK.h>
#include <Src_NR_Curves.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace kv;

namespace {

struct FanWorld {
    kvtest::RunTree tree{true, QStringLiteral("TESSEL UNIT DV Serie"), QStringLiteral("DatasTESSELUNITDV")};
    std::unique_ptr<TDM1> dm;
    FanCatalogue cat;
    FanWorld()
    {
        tree.buildSampleDatabases();
        dm = std::make_unique<TDM1>(tesselUnitDvProfile(), StartEnvironment{tree.programDir, tree.appData});
        dm->DataModuleCreate();
        cat = ReadUnitFanRows(*dm, QStringLiteral("VARD 1000 VDI")).catalogue;
    }
};

FanEvaluationOptions tesselOptions(const QString& modele = QStringLiteral("VARD 1000 VDI"))
{
    FanEvaluationOptions o;
    o.wattAAtLeastOne = true;
    o.lowPowerCorrection = true;
    o.modele = modele;
    return o;
}

double num(const QString& t) { return kv::strToFloatDef(t, -1); }

// Runs `look` on the modal window of type T as soon as it is the active one (polled every 10 ms,
// at most 5 s); `look` closes it.
template <class T>
void onModal(const std::function<void(T&)>& look, int tries = 500)
{
    QTimer::singleShot(10, [look, tries] {
        if (auto* w = dynamic_cast<T*>(QApplication::activeModalWidget())) {
            look(*w);
            return;
        }
        if (tries > 0)
            onModal<T>(look, tries - 1);
        else if (QWidget* other = QApplication::activeModalWidget())
            other->close(); // not the window expected: the test fails on what it did not see
    });
}

} // namespace

TEST(TesselFan, LowPowerCorrectionOfThePowerAtA)
{
    FanWorld w;
    ASSERT_FALSE(w.cat.fan.CODEID.isEmpty());
    int corrected = 0, above = 0;
    for (const char* q : {"250", "400", "600", "800", "1000", "1050"}) {
        const FanDuty duty{QString::fromLatin1(q), QStringLiteral("150"), QStringLiteral("50")};
        const FanEvaluationResult plain = FanEvaluation::RemplirDatas(w.cat, duty);
        const FanEvaluationResult r = FanEvaluation::RemplirDatas(w.cat, duty, tesselOptions());
        ASSERT_TRUE(plain.feasible && r.feasible) << q;
        const double raw = num(plain.donnees.watt_A);
        if (raw <= 100) {
            ++corrected;
            EXPECT_EQ(r.donnees.watt_A, kv::floatToStrFixed(raw + (7 - 0.06 * raw), 5, 0)) << q;
        } else {
            ++above;
            EXPECT_EQ(r.donnees.watt_A, plain.donnees.watt_A) << q;
        }
        // The SFP is the power at A over the airflow.
        EXPECT_EQ(r.display.sfp, kv::floatToStrFixed(num(r.donnees.watt_A) * 3.6 / num(q), 4, 2)) << q;
        // A code without "1000" keeps the power.
        EXPECT_EQ(FanEvaluation::RemplirDatas(w.cat, duty, tesselOptions(QStringLiteral("ORN 3"))).donnees.watt_A,
                  plain.donnees.watt_A);
    }
    EXPECT_GT(corrected, 0); // the sample fan draws under 100 W at low airflow
    EXPECT_GT(above, 0);
}

TEST(TesselFan, TheFormulaAtItsEdges)
{
    FanWorld w;
    // The powers scaled so that the power at A comes out as 50 W, 100 W, 101 W and 0,4 W.
    struct Case { double target; const char* expected; };
    const FanDuty duty{QStringLiteral("600"), QStringLiteral("150"), QStringLiteral("50")};
    const double raw = num(FanEvaluation::RemplirDatas(w.cat, duty).donnees.watt_A);
    ASSERT_GT(raw, 0);
    for (Case c : {Case{50, "54"}, Case{100, "101"}, Case{101, "101"}, Case{0.4, "8"}}) {
        FanCatalogue scaled = w.cat;
        for (QString& t : scaled.fan.WATT)
            if (!t.isEmpty())
                t = kv::floatToStrFixed(num(t) * c.target / raw, 15, 6);
        const FanEvaluationResult r = FanEvaluation::RemplirDatas(scaled, duty, tesselOptions());
        ASSERT_TRUE(r.feasible) << c.target;
        EXPECT_EQ(r.donnees.watt_A, c.expected) << c.target;
    }
}

TEST(TesselFan, OperatingPointOnBothCurvesAndTheFanLaws)
{
    FanWorld w;
    const FanEvaluationResult r =
        FanEvaluation::RemplirDatas(w.cat, {QStringLiteral("1000"), QStringLiteral("180"), QStringLiteral("40")}, tesselOptions());
    ASSERT_TRUE(r.feasible);
    const TZEK_fans& d = r.donnees;
    const double qC = num(d.m3h_C), pC = num(d.pa_C), qA = num(d.m3h_A), pA = num(d.pa_tot);
    // C lies on the system curve through A (p = k q²) within 0,5 %.
    EXPECT_NEAR(pC, pA * (qC / qA) * (qC / qA), 0.005 * pC);
    // and on the fan's full-speed curve: the catalogue curve p0 (1 - (q/qmax)²).
    EXPECT_NEAR(pC, 820.0 * (1 - (qC / 1750.0) * (qC / 1750.0)), 0.005 * pC);
    // A from C by the fan laws: n_A / n_C = q_A / q_C.
    EXPECT_NEAR(num(d.rpmA) / num(d.rpmC), qA / qC, 0.005);
    EXPECT_EQ(r.display.suffix, " (A)");
    EXPECT_EQ(r.display.voltage, "230"); // "230 V"
}

TEST(TesselFan, ChartGeometryOfTheRangesFan)
{
    FanWorld w;
    const FanEvaluationResult r =
        FanEvaluation::RemplirDatas(w.cat, {QStringLiteral("1000"), QStringLiteral("180"), QStringLiteral("150")}, tesselOptions());
    ASSERT_TRUE(r.feasible);
    const QSize size(548, 677);
    auto draw = [&](float facteur, FanChartInfo& info) {
        QImage img(size, QImage::Format_RGB32);
        img.fill(Qt::black);
        QPainter p(&img);
        info = DessinerCourbe(p, size, r.donnees, facteur);
        return img;
    };
    FanChartInfo m3h, ls;
    const QImage image = draw(1.0f, m3h);
    draw(3.6f, ls);
    ASSERT_TRUE(m3h.scaled);
    ASSERT_TRUE(m3h.operatingPoint);
    // The fan blows up to 1750 m³/h and 820 Pa: axes to 1,02 times those, on steps of the
    // 1-2-3-5 series (1785 m³/h: 6 × 300; 836 Pa: 5 × 200).
    EXPECT_EQ(m3h.stepX, 300);
    EXPECT_EQ(m3h.divX, 6);
    EXPECT_EQ(m3h.stepY, 200);
    EXPECT_EQ(m3h.divY, 5);
    EXPECT_GE(m3h.stepX * m3h.divX, 1750);
    EXPECT_GE(m3h.stepY * m3h.divY, 820);
    // A at 1000 m³/h and its total pressure (330 Pa), margins 35 and 25.
    const double paTot = num(r.donnees.pa_tot);
    EXPECT_NEAR(paTot, 330, 0.5);
    EXPECT_NEAR(m3h.pointA.x(), 1000 * m3h.scaleX + 35, 1);
    EXPECT_NEAR(m3h.pointA.y(), 677 - paTot * m3h.scaleY - 25, 1);
    // The fan has pressure to spare: B above A, at A's airflow.
    EXPECT_LT(m3h.pointB.y(), m3h.pointA.y());
    EXPECT_EQ(m3h.pointB.x(), m3h.pointA.x());
    // The usage band 220 … 1150 m³/h.
    EXPECT_TRUE(m3h.band);
    int yellow = 0;
    for (int x = 0; x < size.width(); ++x)
        for (int y = 0; y < size.height(); ++y) yellow += image.pixelColor(x, y) == QColor(Qt::yellow);
    EXPECT_GT(yellow, 1000);
    // In l/s: 1750 / 3,6 = 486 l/s on steps of 100; A at the same place on the plot.
    EXPECT_EQ(ls.stepX, 100);
    EXPECT_EQ(ls.divX, 5);
    EXPECT_NEAR(ls.pointA.x(), m3h.pointA.x(), 2);
    EXPECT_EQ(ls.pointA.y(), m3h.pointA.y());
}

TEST(TesselFan, FanFormHidesItsSoundPanelAndDrawsTheChart)
{
    kvtest::RunTree tree{true, QStringLiteral("TESSEL UNIT DV Serie"), QStringLiteral("DatasTESSELUNITDV")};
    tree.buildSampleDatabases();
    ProgramProfile prof = tesselUnitDvProfile();
    tessel::installProgramSeams(prof);
    TDM1 dm(prof, StartEnvironment{tree.programDir, tree.appData});
    dm.DataModuleCreate();
    dm.S.ModeleHR = QStringLiteral("VARD 1000 VDI");
    FanFormRequest r;
    r.tag = 6;
    r.captionKey = QStringLiteral("txt0466");
    r.airflow = QStringLiteral("1000");
    r.airflowLS = QStringLiteral("278");
    r.internalPdc = QStringLiteral("180");
    bool looked = false;
    onModal<TFrm_Detail_ZEK>([&](TFrm_Detail_ZEK& form) {
        TFrm_Detail_ZEK* f = &form;
        looked = true;
        EXPECT_FALSE(f->Panelson->isVisibleTo(f));
        EXPECT_FALSE(f->BitBtnWithColor3->isVisibleTo(f));
        EXPECT_FALSE(f->BitBtnWithColor4->isVisibleTo(f));
        EXPECT_TRUE(f->feasible());
        EXPECT_FALSE(f->chart().isNull());
        EXPECT_EQ(f->Label14->text(), f->DonneesVentilo().watt_A);
        // The sound is still computed for the closing.
        EXPECT_FALSE(f->StringGrid2->cell(0, 0).isEmpty());
        // The NR window (its button stays hidden; a direct call): the range's caption, 800 x 600,
        // the fixed axes of 9 bands and 11 x 10 dB.
        bool nr = false;
        onModal<TFrm_NR_Curves>([&](TFrm_NR_Curves& curves) {
            TFrm_NR_Curves* n = &curves;
            nr = true;
            EXPECT_TRUE(n->windowTitle().startsWith("TESSEL UNIT DV Serie")) << n->windowTitle().toStdString();
            EXPECT_EQ(n->size(), QSize(800, 600));
            EXPECT_EQ(n->picture().width(), 800); // the plot is the image less 50 pixels a side
            EXPECT_EQ(n->chart().nx, 9);
            EXPECT_EQ(n->chart().ny, 11);
            EXPECT_DOUBLE_EQ(n->chart().stepY, 10.0);
            EXPECT_TRUE(n->chart().spectrumDrawn);
            n->close();
        });
        f->BitBtnWithColor4Click();
        EXPECT_TRUE(nr);
        // An emptied external pressure: the form re-evaluates (its timer), then closes.
        f->EditPDCExterne->clear();
        QTimer::singleShot(800, f, [f] { f->close(); });
    });
    tessel::OpenFanFormOfRequest(nullptr, dm, r);
    ASSERT_TRUE(looked);
    PlateUnitState& st = PlateUnitStateOf(dm);
    EXPECT_TRUE(st.FanPulsionChoisi);
    EXPECT_FALSE(st.FanExtractionChoisi);
    EXPECT_EQ(dm.S.MyPDCExt.PDCExtP, "0"); // an empty external pressure is stored as 0
    EXPECT_FALSE(st.FanPulsion.dbL1000.isEmpty());
    EXPECT_TRUE(st.FanExtraction.modelefan.isEmpty());
}
