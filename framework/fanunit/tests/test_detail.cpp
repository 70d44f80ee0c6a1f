#include "Src_Detail_AC.h"
#include "Src_Detail_ECM.h"
#include "Src_Tm.h"

#include <KvNumber.h>
#include <KvStartedDm.h>
#include <plan/Src_Plan.h>
#include <testroom/Src_Test_Room.h>
#include <Src_DM1.h>

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>

using namespace kv;
using namespace kv::fanunit;

namespace {

struct Started : kvtest::StartedDm {
    QStringList messages;
    Started()
    {
        ui::messageHook() = [this](QWidget*, const QString& t) { messages << t; };
    }
    ~Started() { ui::messageHook() = nullptr; }
    FanUnitSelection& sel() { return SelectionOf(*dm); }
};

template <typename R>
void fillCurves(R& r)
{
    for (int k = 0; k < fanunit::NbrePoints; ++k) {
        const double q = 200 + 1800.0 * k / (fanunit::NbrePoints - 1);
        r.splineM3HPAOut[k] = {q, 400.0 * (1 - std::pow((q - 200) / 1800, 2))};
        const double qs = 2000.0 * k / (fanunit::NbrePoints - 1);
        r.courbesystOut[k] = {qs, 180.0 * std::pow(qs / 1000, 2)};
    }
    r.kev = QStringLiteral("KEV 450");
    r.codeid = QStringLiteral("900001");
    r.id = QStringLiteral("ZK1");
    r.test = QStringLiteral("2001");
    r.m3h_A = QStringLiteral("1000");
    r.m3h_B = QStringLiteral("1000");
    r.pa_A = QStringLiteral("150");
    r.pdc_int = QStringLiteral("30");
    r.pa_tot = QStringLiteral("180");
    r.pa_B = QStringLiteral("200");
    r.padispo = QStringLiteral("20");
    r.padyn = QStringLiteral("12");
    r.rpmA = QStringLiteral("2400");
    r.rpmB = QStringLiteral("2500");
    r.watt_B = QStringLiteral("260");
    r.NstatFan = QStringLiteral("55");
    r.NTotFan = QStringLiteral("45");
    r.ad = QStringLiteral("AD-EC");
    r.blades = QStringLiteral("7");
    r.pv = QStringLiteral("1234,5");
    r.EBid = QStringLiteral("EB1");
}

TECM_fans ecRecord(const char* padispo = "20")
{
    TECM_fans r;
    fillCurves(r);
    r.padispo = QString::fromLatin1(padispo);
    r.watt_A = QStringLiteral("250");
    r.amp = QStringLiteral("1,1");
    r.NstatMot_A = QStringLiteral("80");
    r.NstatMot_B = QStringLiteral("79");
    r.TensionAlim = QStringLiteral("230 V");
    r.graphmin = QStringLiteral("600");
    r.graphmax = QStringLiteral("1600");
    return r;
}

ZOR_fans acRecord()
{
    ZOR_fans r;
    fillCurves(r);
    r.tri = true;
    r.tension = QStringLiteral("400");
    r.amp_B = QStringLiteral("0,9");
    r.poles = QStringLiteral("4");
    r.rpmA = QStringLiteral("1400");
    r.rpmB = QStringLiteral("1420");
    r.pamax = QStringLiteral("500"); // above the curve's 400 Pa: moved onto the first point
    r.tmax = QStringLiteral("40");
    r.pamin = QStringLiteral("100");
    r.tmin = QStringLiteral("-20");
    r.m3h_C = QStringLiteral("1100");
    return r;
}

// Runs `step` inside the form's modal loop, then closes whatever modal window is on top.
void runModal(QDialog& form, const std::function<void()>& step)
{
    QTimer::singleShot(0, &form, [&] {
        step();
        if (QWidget* w = QApplication::activeModalWidget())
            w->close();
    });
    form.exec();
}

// Clicks `button` and closes the modal child it opens once that child runs.
QString clickAndCloseChild(QPushButton* button)
{
    QString child;
    QTimer::singleShot(0, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            child = w->objectName();
            w->close();
        }
    });
    button->click();
    return child;
}

QString text(FanDetailForm& f, const char* name) { return f.L(QString::fromLatin1(name))->text(); }

} // namespace

TEST(DetailForm, SidesFollowTheAvailablePressure)
{
    struct Case {
        const char* padispo;
        const char* side;
        const char* rpm;
        const char* watt;
        const char* motor;
    };
    for (const Case& c : {Case{"-5", " (B)", "2500", "260", "79"}, Case{"0", " (A)", "2400", "250", "80"},
                          Case{"20", " (A)", "2400", "250", "80"}}) {
        Started s;
        s.sel().ECM_fans = {ecRecord(c.padispo)};
        TFrm_Detail_ECM f(*s.dm);
        f.codeid = QStringLiteral("ZK1");
        f.Tnumb = QStringLiteral("2001");
        runModal(f, [&] {
            EXPECT_TRUE(text(f, "Label6").endsWith(QString::fromLatin1(c.side))) << c.padispo;
            EXPECT_TRUE(text(f, "Label4").endsWith(QString::fromLatin1(c.side))) << c.padispo;
            EXPECT_TRUE(text(f, "Label43").endsWith(QString::fromLatin1(c.side))) << c.padispo;
            EXPECT_TRUE(text(f, "Label32").endsWith(QStringLiteral(" (B-A)")));
            EXPECT_EQ(text(f, "Label16"), QString::fromLatin1(c.rpm));
            EXPECT_EQ(text(f, "Label14"), QString::fromLatin1(c.watt));
            EXPECT_EQ(text(f, "Label17"), QString::fromLatin1(c.motor)); // hidden, filled all the same
            EXPECT_FALSE(f.L(QStringLiteral("Label17"))->isVisible());
            EXPECT_EQ(text(f, "Label13"), QStringLiteral("230"));
            EXPECT_EQ(text(f, "Label20"), QStringLiteral("(CID : 900001)"));
            EXPECT_EQ(s.sel().IndexFan, 0);
            EXPECT_EQ(s.sel().CodeidFan, QStringLiteral("900001"));
            // The state holds what the form shows.
            const DetailTexts& t = s.sel().Detail;
            EXPECT_EQ(t.label(QStringLiteral("Label16")), QString::fromLatin1(c.rpm));
            EXPECT_EQ(t.label(QStringLiteral("Label18")), QStringLiteral("45"));
            EXPECT_EQ(t.codeid, QStringLiteral("ZK1"));
            EXPECT_EQ(t.Tnumb, QStringLiteral("2001"));
            EXPECT_EQ(t.StringGrid[0][0], QStringLiteral("63"));
            EXPECT_EQ(t.StringGrid[3][8], QStringLiteral("dBL"));
            EXPECT_EQ(t.StringGrid[4][8], QStringLiteral("dBA"));
            EXPECT_EQ(t.StringGrid[1][2], f.grids[1]->cell(2, 0));
        });
    }
}

TEST(DetailForm, LitresPerSecondAndTheCheckButton)
{
    Started s;
    s.sel().ECM_fans = {ecRecord()};
    s.dm->S.DebitLS = true;
    s.dm->settings().writeString(QStringLiteral("Commun\\User"), QStringLiteral("UpdateFan"), QStringLiteral("yes"));
    {
        TFrm_Detail_ECM f(*s.dm);
        f.codeid = QStringLiteral("ZK1");
        f.Tnumb = QStringLiteral("2001");
        runModal(f, [&] {
            EXPECT_EQ(text(f, "Label11LS"), QStringLiteral("278"));
            EXPECT_TRUE(f.L(QStringLiteral("Label11LS"))->isVisible());
            EXPECT_FALSE(f.L(QStringLiteral("Label11"))->isVisible());
            EXPECT_EQ(text(f, "Label21"), QStringLiteral("l/s"));
            EXPECT_EQ(f.CoeffDebit, 3.6f);
            EXPECT_EQ(f.chartInfo().stepX, 100); // 1.02 x 2000 / 3.6 l/s
            EXPECT_FALSE(f.BitBtn6->isVisible()); // "yes" is not "YES"
        });
    }
    s.dm->settings().writeString(QStringLiteral("Commun\\User"), QStringLiteral("UpdateFan"), QStringLiteral("YES"));
    TFrm_Detail_ECM f(*s.dm);
    f.codeid = QStringLiteral("ZK1");
    f.Tnumb = QStringLiteral("2001");
    runModal(f, [&] {
        EXPECT_TRUE(f.BitBtn6->isVisible());
        EXPECT_EQ(clickAndCloseChild(f.BitBtn6), QStringLiteral("Frm_Verif"));
    });
}

TEST(DetailForm, AcRowsLimitsAndMotorTemperatureDialog)
{
    Started s;
    s.sel().AC_fans = {acRecord()};
    TFrm_Detail_AC f(*s.dm);
    f.codeid = QStringLiteral("ZK1");
    f.Tnumb = QStringLiteral("2001");
    runModal(f, [&] {
        EXPECT_EQ(text(f, "Label13"), QStringLiteral("3 x 400"));
        EXPECT_TRUE(text(f, "Label3").endsWith(QStringLiteral(" (B)")));
        EXPECT_TRUE(text(f, "Label29").endsWith(QStringLiteral(" (A)")));
        EXPECT_EQ(text(f, "Label14"), QStringLiteral("260"));
        EXPECT_EQ(text(f, "Label15"), QStringLiteral("0,9"));
        EXPECT_EQ(text(f, "Label17"), QStringLiteral("55"));
        // The upper limit above the curve's first point is moved there and kept.
        EXPECT_EQ(s.sel().AC_fans[0].pamax, QStringLiteral("400"));
        ASSERT_TRUE(f.chartInfo().qMax);
        EXPECT_DOUBLE_EQ(*f.chartInfo().qMax, 200);
        EXPECT_FALSE(f.chartInfo().warning);
        // The speed term of a 4-pole motor with pressure to spare.
        EXPECT_NEAR(f.soundPower().X, 10 - 10 * 1400 / 1500.0, 1e-4);
        ASSERT_NE(f.SpeedButton1, nullptr);
        QString tm;
        QTimer::singleShot(0, [&] {
            if (auto* d = dynamic_cast<TFrm_Tm*>(QApplication::activeModalWidget())) {
                tm = d->windowTitle();
                EXPECT_EQ(d->size(), QSize(324, 219));
                // The eight explanations in the user's language, in their keys' order.
                for (size_t i = 0; i < 8; ++i) {
                    const auto key = s.dm->findText(QString::fromLatin1(TFrm_Tm::keys()[i]));
                    ASSERT_TRUE(key.has_value()) << TFrm_Tm::keys()[i];
                    EXPECT_EQ(d->explanations[i]->text(), *key);
                }
                EXPECT_EQ(d->explanations[0]->geometry(), QRect(30, 166, 280, 14));
                EXPECT_EQ(d->explanations[7]->geometry(), QRect(160, 60, 150, 14)); // the dT texts need 150 px
                for (size_t i = 0; i < 8; ++i)
                    EXPECT_LE(d->explanations[i]->fontMetrics().horizontalAdvance(d->explanations[i]->text()),
                              d->explanations[i]->width()) << i;
                d->close();
            }
        });
        f.SpeedButton1->click();
        EXPECT_EQ(tm, QStringLiteral("Tm ?"));
    });
}

TEST(DetailForm, TestRoomRedrawsAndThePriceIsWrittenAgain)
{
    Started s;
    s.sel().ECM_fans = {ecRecord()};
    TFrm_Detail_ECM f(*s.dm);
    f.codeid = QStringLiteral("ZK1");
    f.Tnumb = QStringLiteral("2001");
    const QString offer = QStringLiteral("Commun\\LastOffre");
    const QString room = s.dm->profile().title + QStringLiteral("\\SoundTestRoom");
    runModal(f, [&] {
        EXPECT_EQ(s.dm->settings().readString(offer, QStringLiteral("prix"), QString()), QStringLiteral("1234,5"));
        const QString lpBefore = f.grids[3]->cell(4, 0);
        const int before = f.activations();
        s.dm->settings().writeString(offer, QStringLiteral("prix"), QStringLiteral("999"));
        // In the test room the user chooses another room; closing it stores R and z.
        QTimer::singleShot(0, [&] {
            auto* r = dynamic_cast<TFrm_Test_Room*>(QApplication::activeModalWidget());
            ASSERT_NE(r, nullptr);
            r->RadioButton1->click();
            r->BitBtnWithColor2Click();
        });
        f.BitBtn3->click();
        EXPECT_GT(f.activations(), before);
        EXPECT_EQ(s.dm->settings().readString(offer, QStringLiteral("prix"), QString()), QStringLiteral("1234,5"));
        const float z = float(strToFloatDef(s.dm->settings().readString(room, QStringLiteral("z"), QString()), 20.4));
        EXPECT_EQ(s.sel().Detail.StringGrid[3][4], f.grids[3]->cell(4, 0));
        if (std::abs(z - 20.4f) > 0.05f) {
            EXPECT_NE(f.grids[3]->cell(4, 0), lpBefore);
        }
        // The other children open and close.
        EXPECT_EQ(clickAndCloseChild(f.BitBtn4), QStringLiteral("Frm_NR_Curves"));
        EXPECT_EQ(clickAndCloseChild(f.BitBtn1), QStringLiteral("Frm_Plan"));
        EXPECT_FALSE(clickAndCloseChild(f.BitBtnWithColor1).isEmpty());
    });
    EXPECT_FALSE(s.sel().OptionsKept);
}

TEST(DetailForm, AcPlanIsTheAcCandidatesWhateverTheEcListHolds)
{
    Started s;
    TECM_fans ec = ecRecord();
    ec.codeid = QStringLiteral("700777");
    s.sel().ECM_fans = {ec};
    ZOR_fans a = acRecord();
    a.codeid = QStringLiteral("800888");
    s.sel().AC_fans = {acRecord(), a};
    s.sel().AC_fans[0].test = QStringLiteral("1999"); // the shown one is the second
    TFrm_Detail_AC f(*s.dm);
    f.codeid = QStringLiteral("ZK1");
    f.Tnumb = QStringLiteral("2001");
    int seams = 0;
    FanDetailForm::sizeAccessories() = [&](FanDetailForm& d) {
        ++seams;
        EXPECT_EQ(&d, &f);
    };
    runModal(f, [&] {
        EXPECT_EQ(s.sel().IndexFan, 1);
        QString plan;
        QTimer::singleShot(0, [&] {
            if (auto* p = dynamic_cast<TFrm_Plan*>(QApplication::activeModalWidget())) {
                plan = p->planPath();
                p->close();
            }
        });
        f.BitBtn1->click();
        EXPECT_TRUE(plan.endsWith(QStringLiteral("800888.svg"))) << plan.toStdString();
        // The band header and the spectra's unit cells are white on navy.
        EXPECT_EQ(f.grids[0]->item(0, 3)->background().color(), QColor(0, 0, 128));
        EXPECT_EQ(f.grids[2]->item(0, 8)->foreground().color(), QColor(Qt::white));
        EXPECT_EQ(f.grids[2]->item(0, 3)->foreground().color(), QColor(0, 0, 128));
    });
    FanDetailForm::sizeAccessories() = nullptr;
    EXPECT_GE(seams, 1);
}

TEST(DetailForm, NoUsableSoundDataShowsDashesAndOneMessage)
{
    Started s;
    TECM_fans r = ecRecord();
    r.ad = QStringLiteral("NO-SUCH-TYPE");
    s.sel().ECM_fans = {r};
    TFrm_Detail_ECM f(*s.dm);
    f.codeid = QStringLiteral("ZK1");
    f.Tnumb = QStringLiteral("2001");
    runModal(f, [&] {
        for (int g = 1; g < 5; ++g)
            for (int c = 0; c < 8; ++c)
                EXPECT_EQ(f.grids[size_t(g)]->cell(c, 0), QStringLiteral("-"));
        EXPECT_TRUE(text(f, "Label36").endsWith(QStringLiteral(" : -")));
        const int before = f.activations();
        EXPECT_EQ(clickAndCloseChild(f.BitBtn4), QStringLiteral("Frm_NR_Curves"));
        QApplication::processEvents(); // the activation on return from the child
        EXPECT_EQ(f.activations(), before + 1);
    });
    EXPECT_GE(f.activations(), 2);
    EXPECT_EQ(s.messages.count(*s.dm->findText(QStringLiteral("txt9150"))), 1);
}

TEST(DetailForm, SoundOfTheCatalogueRow)
{
    Started s;
    s.sel().ECM_fans = {ecRecord()};
    TFrm_Detail_ECM f(*s.dm);
    f.codeid = QStringLiteral("ZK1");
    f.Tnumb = QStringLiteral("2001");
    runModal(f, [&] {
        ASSERT_TRUE(f.soundPower().ok);
        for (int c = 0; c < 8; ++c)
            EXPECT_TRUE(f.grids[1]->cell(c, 0).contains(u',')) << c;
        EXPECT_EQ(f.grids[1]->cell(8, 0), QStringLiteral("dBL"));
        EXPECT_TRUE(s.messages.isEmpty());
    });
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
