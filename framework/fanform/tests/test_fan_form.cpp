// The fan forms for real, offscreen: activation, sound grids, pressure edit, closing, the
// library form's failure and its differences, the airflow unit.
#include "fanform/Src_Detail_ZEK.h"

#include <FanFixtures.h>
#include <FanMessages.h>
#include <KvControls.h>
#include <KvMessageAnswer.h>
#include <KvNumber.h>
#include <KvStartedDm.h>
#include <Src_DM1.h>
#include <Src_NR_Curves.h>
#include <testroom/Src_Test_Room.h>

#include <SplineU.h>

#include <QApplication>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace kv;

namespace {

const fixtures::Catalogue& fixtureCatalogue()
{
    static const fixtures::Catalogue cat = fixtures::load(QStringLiteral(KV_FAN_FIXTURES));
    return cat;
}

class FakeLibrary : public FanSelectionLibrary {
public:
    int folderResult = 0;
    int calls = 0;
    int SetXmlPath(const QByteArray&) override
    {
        ++calls;
        return folderResult;
    }
    int Calculate(const QByteArray&, QByteArray& out) override
    {
        ++calls;
        out = "X;1;1;1;1;1;1;1;1;8;70;70;70;70;70;70;70;70;70;70;70;70;70;70;70;70;";
        return 0;
    }
};

struct Messages {
    QStringList texts;
    Messages()
    {
        ui::messageHook() = [this](QWidget*, const QString& t) { texts << t; };
    }
    ~Messages() { ui::messageHook() = nullptr; }
};

FanFormHost host(FanHandOver& st, const char* code, FanSelectionLibrary* lib = nullptr)
{
    FanFormHost h;
    h.state = &st;
    const QString c = QString::fromLatin1(code);
    h.catalogue = [c] { return fixtureCatalogue().catalogueOf(c); };
    h.library = lib;
    h.air = [](int) { return FanLibraryAir{QStringLiteral("X"), 1013, 18.5, 37.6, QStringLiteral("/p/")}; };
    return h;
}

void opened(TFrm_Detail_ZEK& f, int tag, const char* m3h, const char* pdcInt)
{
    f.Tag = tag;
    f.Label11->setText(QString::fromLatin1(m3h));
    f.Label44->setText(QString::fromLatin1(pdcInt));
}

} // namespace

TEST(FanForm, CatalogueFormShowsThePointAndCopiesTheSpectraOnClose)
{
    kvtest::StartedDm s;
    Messages msgs;
    FanHandOver st;
    TFrm_Detail_ZEK f(*s.dm, host(st, "ZK100P"));
    opened(f, 6, "1000", "220");
    f.FormActivate(); // empty PDCExtP: the edit keeps "0"
    EXPECT_EQ(f.EditPDCExterne->text(), QStringLiteral("0"));
    ASSERT_TRUE(f.feasible());
    EXPECT_NE(f.Label16->text(), QStringLiteral("0"));
    EXPECT_FALSE(f.StringGrid2->cell(0, 0).isEmpty());
    EXPECT_EQ(f.StringGrid2->cell(8, 0), QStringLiteral("dBL"));
    EXPECT_EQ(f.StringGrid5->cell(8, 0), QStringLiteral("dBA"));
    EXPECT_EQ(f.StringGrid1->cell(0, 0), QStringLiteral("63"));
    EXPECT_TRUE(f.Label42->text().contains(QStringLiteral(" : ")));
    EXPECT_TRUE(f.chartInfo().operatingPoint);
    EXPECT_TRUE(msgs.texts.isEmpty());
    EXPECT_TRUE(f.FormCloseWork());
    EXPECT_TRUE(st.VentiloPulsionChoisi);
    EXPECT_EQ(st.FanPulsion.dbL63, f.StringGrid2->cell(0, 0));
    EXPECT_EQ(st.FanPulsion.dbA63, f.StringGrid5->cell(0, 0));
    EXPECT_EQ(st.pdcExt.PDCExtP, QStringLiteral("0"));
    EXPECT_EQ(st.FanPulsion.KWFan, f.Label14->text());
}

TEST(FanForm, ClosingIsRefusedWhileAPressureEditWaits)
{
    kvtest::StartedDm s;
    Messages msgs;
    FanHandOver st;
    TFrm_Detail_ZEK f(*s.dm, host(st, "ZK100P"));
    opened(f, 6, "1000", "220");
    bool refused = false, accepted = false;
    QTimer::singleShot(0, &f, [&] {
        f.EditPDCExterne->setText(QStringLiteral("150"));
        f.BitBtnWithColor2->click(); // within the 250 ms
        refused = f.isVisible();
        QTimer::singleShot(400, &f, [&] {
            f.BitBtnWithColor2->click();
            accepted = !f.isVisible();
            if (QWidget* w = QApplication::activeModalWidget())
                w->close();
        });
    });
    f.exec();
    EXPECT_TRUE(refused);
    EXPECT_TRUE(accepted);
    EXPECT_EQ(st.pdcExt.PDCExtP, QStringLiteral("150"));
    EXPECT_EQ(st.FanPulsion.PstatExtFan, QStringLiteral("150"));
}

TEST(FanForm, UnreachablePointSaysSoAndLeavesTheFanUnchosen)
{
    kvtest::StartedDm s;
    Messages msgs;
    FanHandOver st;
    st.VentiloExtractionChoisi = true;
    st.FanExtraction.KWFan = QStringLiteral("99");
    TFrm_Detail_ZEK f(*s.dm, host(st, "ZK100E"));
    opened(f, 3, "90000", "180");
    f.FormActivate();
    EXPECT_FALSE(f.feasible());
    ASSERT_EQ(msgs.texts.size(), 1);
    EXPECT_EQ(msgs.texts[0], s.dm->Text(QString::fromLatin1(TxtFanPointUnreachable)));
    EXPECT_EQ(f.Label16->text(), QStringLiteral("0"));
    EXPECT_TRUE(f.StringGrid2->cell(0, 0).isEmpty());
    f.FormCloseWork();
    EXPECT_FALSE(st.VentiloExtractionChoisi);
    EXPECT_EQ(st.FanExtraction, MyFan{});
}

TEST(FanForm, LibraryFormDifferencesAndItsFailure)
{
    kvtest::StartedDm s;
    Messages msgs;
    FanHandOver st;
    FakeLibrary lib;
    TFrm_Detail_ZEKEBM f(*s.dm, host(st, "ZK100P", &lib));
    opened(f, 6, "1000", "220");
    f.FormActivate();
    ASSERT_TRUE(f.feasible());
    EXPECT_TRUE(f.BitBtnWithColor1->isHidden());
    EXPECT_FALSE(f.Label46->isHidden());
    EXPECT_EQ(f.Label46->text(), QStringLiteral("SFP"));
    EXPECT_EQ(f.StringGrid2->cell(0, 0), QStringLiteral("73,0")); // 70 dB + 70 dB
    EXPECT_EQ(lib.calls, 2);

    lib.folderResult = 1;
    lib.calls = 0;
    f.FormActivate();
    EXPECT_EQ(lib.calls, 1); // no calculation after the folder failed
    EXPECT_FALSE(f.feasible());
    EXPECT_EQ(f.Label14->text(), QStringLiteral("0"));
    ASSERT_FALSE(msgs.texts.isEmpty());
    EXPECT_EQ(msgs.texts.last(), s.dm->Text(QString::fromLatin1(TxtFanLibraryFailed)));
    f.FormCloseWork();
    EXPECT_FALSE(st.VentiloPulsionChoisi);
    EXPECT_EQ(st.FanPulsion, MyFan{});
}

TEST(FanForm, AirflowInLitresPerSecond)
{
    kvtest::StartedDm s;
    Messages msgs;
    s.dm->S.DebitLS = true;
    FanHandOver st;
    TFrm_Detail_ZEK f(*s.dm, host(st, "ZK100P"));
    opened(f, 6, "1000", "220");
    f.FormActivate();
    EXPECT_TRUE(f.Label11->isHidden());
    EXPECT_FALSE(f.Label11LS->isHidden());
    EXPECT_EQ(f.Label11LS->text(), QStringLiteral("278"));
    EXPECT_EQ(f.FacteurDebit, 3.6f);
    f.FormCloseWork();
    EXPECT_EQ(st.FanPulsion.debitfan, QStringLiteral("1000")); // stays in m3/h
}

TEST(FanForm, NoiseRatingButtonShowsTheSoundPressureGrid)
{
    kvtest::StartedDm s;
    Messages msgs;
    FanHandOver st;
    TFrm_Detail_ZEK f(*s.dm, host(st, "ZK100P"));
    opened(f, 6, "1000", "220");
    f.FormActivate();
    bool drawn = false;
    QTimer::singleShot(0, &f, [&] {
        if (auto* nr = dynamic_cast<TFrm_NR_Curves*>(QApplication::activeModalWidget())) {
            drawn = nr->chart().spectrumDrawn;
            nr->close();
        }
    });
    f.BitBtnWithColor4Click();
    EXPECT_TRUE(drawn);
}

TEST(FanForm, TestRoomChangesThePressureNotThePower)
{
    kvtest::StartedDm s;
    Messages msgs;
    FanHandOver st;
    FanFormHost h = host(st, "ZK100P");
    int closeWork = 0;
    h.testRoomCloseWork = [&] { ++closeWork; };
    TFrm_Detail_ZEK f(*s.dm, h);
    opened(f, 6, "1000", "220");
    f.FormActivate();
    const QString lw = f.StringGrid2->cell(4, 0), lp = f.StringGrid4->cell(4, 0);
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* room = dynamic_cast<TFrm_Test_Room*>(QApplication::activeModalWidget());
        ASSERT_TRUE(room);
        seen = true;
        room->RadioButton1->click();
        room->Edit4->setText(QStringLiteral("1"));
        room->BitBtnWithColor2Click();
    });
    f.BitBtnWithColor3Click();
    EXPECT_TRUE(seen);
    EXPECT_EQ(closeWork, 1);
    EXPECT_EQ(f.StringGrid2->cell(4, 0), lw);
    EXPECT_NE(f.StringGrid4->cell(4, 0), lp);
}

TEST(FanForm, UnitSoundPanelFillsTheUnitsArraysAndHandsBackAtEveryChange)
{
    kvtest::StartedDm s;
    Messages msgs;
    FanHandOver st;
    FanFormHost h = host(st, "ZK100P");
    SoundArrays arrays;
    QString flux;
    int changes = 0;
    h.soundPanel = FanSoundPanel::UnitSound;
    h.unitSound = &arrays;
    h.fluxCourant = &flux;
    h.failedValue = QString();
    h.stateChanged = [&] { ++changes; };
    TFrm_Detail_ZEK f(*s.dm, h);
    EXPECT_EQ(f.StringGrid1, nullptr);
    EXPECT_EQ(f.Panelson, nullptr);
    ASSERT_NE(f.StringGrid7, nullptr);
    EXPECT_TRUE(f.BitBtnWithColor3->isHidden()); // no test room
    EXPECT_TRUE(f.BitBtnWithColor4->isHidden()); // no noise-rating chart
    EXPECT_EQ(f.BitBtnWithColor5->objectName(), QStringLiteral("BitBtn1"));
    opened(f, 3, "1000", "220");
    f.FormActivate();
    ASSERT_TRUE(f.feasible());
    EXPECT_EQ(flux, QStringLiteral("EXTRACTION"));
    EXPECT_TRUE(arrays.extractionValid);
    const SoundPanel p = DisplaySoundLevelCalculationOnScreen(arrays, flux);
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(f.StringGrid7->cell(c, 0), p.row1.cells[size_t(c)]);
    EXPECT_EQ(f.Label52->text(), p.row1.total);
    EXPECT_EQ(f.StringGrid6->cell(0, 0), QStringLiteral("63"));
    EXPECT_EQ(changes, 1);
    // A point out of reach: empty value labels, the arrays lose this fan's sound.
    f.Label11->setText(QStringLiteral("90000"));
    EXPECT_FALSE(f.RemplirDatas(QStringLiteral("0")));
    EXPECT_TRUE(f.Label16->text().isEmpty());
    EXPECT_FALSE(arrays.extractionValid);
    EXPECT_EQ(changes, 2);
    f.FormCloseWork();
    EXPECT_EQ(changes, 3);
    EXPECT_FALSE(st.VentiloExtractionChoisi);
}

// The painted colour at a point of a grid's first row.
QColor painted(ui::StringGrid* g, int x, int y)
{
    g->show();
    QApplication::processEvents();
    return g->viewport()->grab().toImage().pixelColor(x, y);
}

TEST(FanForm, SoundGridPaintersOfBothForms)
{
    // Both forms: the header white on navy, values navy on white, the unit column navy; only
    // the catalogue form draws a line on each value cell's right edge.
    kvtest::StartedDm s;
    Messages msgs;
    FanHandOver st;
    FakeLibrary lib;
    TFrm_Detail_ZEK cat(*s.dm, host(st, "ZK100P"));
    TFrm_Detail_ZEKEBM libForm(*s.dm, host(st, "ZK100P", &lib));
    for (TFrm_Detail_ZEK* f : {&cat, static_cast<TFrm_Detail_ZEK*>(&libForm)}) {
        SCOPED_TRACE(f->objectName().toStdString());
        opened(*f, 6, "1000", "220");
        f->FormActivate();
        ASSERT_TRUE(f->feasible());
        EXPECT_EQ(painted(f->StringGrid1, 2, 2), QColor(0, 0, 128));
        EXPECT_EQ(painted(f->StringGrid2, 2, 2), QColor(Qt::white));
        EXPECT_EQ(painted(f->StringGrid2, 8 * 47 + 2, 2), QColor(0, 0, 128));
        const QColor edge = painted(f->StringGrid2, 46, 12);
        EXPECT_EQ(edge == QColor(Qt::black), f == &cat);
        // The text is centred on the cell: ink on both sides of its middle, none at its edges.
        const QImage img = f->StringGrid2->viewport()->grab().toImage();
        int left = 0, right = 0, edges = 0;
        for (int y = 3; y < 20; ++y)
            for (int x = 1; x < 45; ++x) {
                const bool ink = img.pixelColor(x, y) != QColor(Qt::white);
                (x < 23 ? left : right) += ink ? 1 : 0;
                edges += ink && (x < 3 || x > 43) ? 1 : 0;
            }
        EXPECT_GT(left, 5);
        EXPECT_GT(right, 5);
        EXPECT_EQ(edges, 0);
    }
}

TEST(FanForm, ChartGeometryFollowsTheFanCurveAndTheDuty)
{
    // Axes from the curve's maxima with 2 % headroom and the axis steps; the points A and B
    // where the duty puts them; the red duty line at A's height; in m3/h and in l/s.
    for (const bool ls : {false, true}) {
        SCOPED_TRACE(ls ? "l/s" : "m3/h");
        kvtest::StartedDm s;
        Messages msgs;
        s.dm->S.DebitLS = ls;
        FanHandOver st;
        TFrm_Detail_ZEK f(*s.dm, host(st, "ZK100P"));
        opened(f, 6, "1000", "220");
        f.FormActivate();
        ASSERT_TRUE(f.feasible());
        const TZEK_fans& d = f.DonneesVentilo();
        const FanChartInfo& c = f.chartInfo();
        const double fd = ls ? 3.6 : 1.0;
        const int w = 548, h = 677;
        double maxQ = 0, maxP = 0;
        for (int i = 0; i < d.nFanOut; ++i) {
            maxQ = std::max(maxQ, d.splineM3HPAOut[size_t(i)].x);
            maxP = std::max(maxP, d.splineM3HPAOut[size_t(i)].y);
        }
        int divX = 8, divY = 8;
        const double stepX = PasEchelle(divX, maxQ * 1.02 / fd), stepY = PasEchelle(divY, maxP * 1.02);
        ASSERT_TRUE(c.scaled);
        EXPECT_EQ(c.divX, divX);
        EXPECT_EQ(c.divY, divY);
        EXPECT_DOUBLE_EQ(c.stepX, stepX);
        EXPECT_DOUBLE_EQ(c.stepY, stepY);
        EXPECT_GE(divX * stepX, maxQ * 1.02 / fd);
        EXPECT_NEAR(c.scaleX, (w - 70) / (divX * stepX), 1e-4);
        EXPECT_NEAR(c.scaleY, (h - 50) / (divY * stepY), 1e-4);
        const double q = strToFloat(d.m3h_A), a = strToFloat(d.pa_tot), ba = strToFloat(d.padispo);
        ASSERT_TRUE(c.operatingPoint);
        EXPECT_NEAR(c.pointA.x(), q * c.scaleX / fd + 35, 0.51);
        EXPECT_NEAR(c.pointA.y(), h - a * c.scaleY - 25, 0.51);
        EXPECT_NEAR(c.pointB.y(), h - (a + ba) * c.scaleY - 25, 0.51);
        EXPECT_LT(c.pointB.y(), c.pointA.y()); // some pressure is left: B above A
        const int rowA = h - int(a * c.scaleY) - 25;
        EXPECT_EQ(f.chart().pixelColor(60, rowA), QColor(255, 0, 0));
        EXPECT_EQ(f.chart().pixelColor(60, rowA - 6), QColor(Qt::white));
    }
}

namespace {

// Types the pressure key by key, as the user does, and waits for the form's evaluation of it
// (its timer fired and its close button usable again).
void typePressure(TFrm_Detail_ZEK& f, const QString& text)
{
    f.EditPDCExterne->setFocus();
    f.EditPDCExterne->selectAll();
    QTest::keyClick(f.EditPDCExterne, Qt::Key_Backspace);
    QTest::keyClicks(f.EditPDCExterne, text);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.Timer1->isActive() && f.BitBtnWithColor2->isEnabled(); }, 10000));
}

// What the form shows of the fan's point and hands back.
QStringList figures(TFrm_Detail_ZEK& f, const FanHandOver& st)
{
    QStringList out;
    for (QLabel* l : {f.Label33, f.Label30, f.Label16, f.Label14, f.Label15, f.Label17, f.Label18, f.Label12c})
        out << l->objectName() + QStringLiteral("=") + l->text();
    for (int c = 0; c < 8; ++c)
        out << QStringLiteral("Lw%1=").arg(c) + f.StringGrid2->cell(c, 0);
    out << QStringLiteral("KWFan=") + st.FanEnCours.KWFan << QStringLiteral("RPMFan=") + st.FanEnCours.RPMFan
        << QStringLiteral("PstatExtFan=") + st.FanEnCours.PstatExtFan;
    return out;
}

std::unique_ptr<TFrm_Detail_ZEK> shownForm(kvtest::StartedDm& s, FanHandOver& st, FakeLibrary* lib, const char* pdcInt)
{
    std::unique_ptr<TFrm_Detail_ZEK> f(lib ? new TFrm_Detail_ZEKEBM(*s.dm, host(st, "ZK100P", lib))
                                           : new TFrm_Detail_ZEK(*s.dm, host(st, "ZK100P")));
    opened(*f, 6, "1000", pdcInt);
    f->show(); // the showing evaluates at the stored pressure of the path
    QApplication::processEvents();
    return f;
}

} // namespace

TEST(FanForm, ARefusedExternalPressureKeepsTheLastOneAndItsFigures)
{
    kvtest::StartedDm s;
    const QString caption = s.dm->Text(QStringLiteral("txt0254"));
    for (const bool library : {false, true}) {
        SCOPED_TRACE(library ? "library form" : "catalogue form");
        FakeLibrary lib;
        FakeLibrary* l = library ? &lib : nullptr;
        // The references: fresh forms opened on 0 Pa and on 50 Pa.
        FanHandOver atZeroSt, at50St;
        at50St.pdcExt.PDCExtP = QStringLiteral("50");
        QString available;
        QStringList at50;
        {
            kvtest::MessageAnswer quiet;
            auto zero = shownForm(s, atZeroSt, l, "220");
            ASSERT_TRUE(zero->feasible());
            available = zero->Label33->text().trimmed();
            auto fresh = shownForm(s, at50St, l, "220");
            ASSERT_TRUE(fresh->feasible());
            at50 = figures(*fresh, at50St);
            EXPECT_TRUE(quiet.seen.isEmpty()) << quiet.seen.join(" | ").toStdString();
        }
        ASSERT_GT(strToFloat(available), 50.0);
        FanHandOver st;
        auto f = shownForm(s, st, l, "220");
        {
            kvtest::MessageAnswer none;
            typePressure(*f, QStringLiteral("50"));
            EXPECT_TRUE(none.seen.isEmpty()) << none.seen.join(" | ").toStdString();
        }
        ASSERT_EQ(figures(*f, st), at50);
        const QString justAbove = QString::number(strToFloat(available) + 1, 'f', 0);
        for (const QString& typed : {justAbove, QStringLiteral("99999"), QStringLiteral("1O"), QStringLiteral("12.5"),
                                     QStringLiteral("-30"), QStringLiteral("-0,5")}) {
            SCOPED_TRACE(typed.toStdString());
            kvtest::MessageAnswer answer;
            typePressure(*f, typed);
            ASSERT_EQ(answer.seen.size(), 1) << answer.seen.join(" | ").toStdString();
            // The field, what was typed, the bound and the value kept.
            EXPECT_EQ(answer.seen[0], s.dm->Text(QStringLiteral("txt9548")).arg(caption, typed, available, QStringLiteral("50")));
            EXPECT_TRUE(answer.seen[0].startsWith(caption + QStringLiteral(": ")));
            EXPECT_EQ(f->EditPDCExterne->text(), QStringLiteral("50"));
            EXPECT_EQ(figures(*f, st), at50);
            QTest::qWait(300);
            EXPECT_EQ(answer.seen.size(), 1); // said once, the field not evaluated again
        }
        // The available pressure itself is taken.
        {
            kvtest::MessageAnswer none;
            typePressure(*f, available);
            EXPECT_TRUE(none.seen.isEmpty()) << none.seen.join(" | ").toStdString();
            EXPECT_EQ(f->EditPDCExterne->text(), available);
            typePressure(*f, QStringLiteral("50"));
        }
        EXPECT_TRUE(f->FormCloseWork());
        EXPECT_EQ(st.pdcExt.PDCExtP, QStringLiteral("50"));
        EXPECT_EQ(st.FanPulsion.KWFan, at50St.FanEnCours.KWFan);
        EXPECT_EQ(st.FanPulsion.PstatExtFan, QStringLiteral("50"));
    }
}

TEST(FanForm, NoPressureIsTakenWhenTheFanHasNoneLeftForTheDucts)
{
    kvtest::StartedDm s;
    const QString caption = s.dm->Text(QStringLiteral("txt0254"));
    FanHandOver ref;
    double available = 0;
    {
        kvtest::MessageAnswer quiet;
        available = strToFloat(shownForm(s, ref, nullptr, "220")->Label33->text());
    }
    ASSERT_GT(available, 30.0);
    // An internal drop 20 Pa above what the fan has at this airflow: point B is shown.
    const QByteArray internal = QByteArray::number(220 + int(available) + 20);
    FanHandOver st;
    kvtest::MessageAnswer answer;
    auto f = shownForm(s, st, nullptr, internal.constData());
    ASSERT_TRUE(f->feasible());
    const QString left = f->Label33->text().trimmed();
    ASSERT_LT(strToFloat(left), 0.0);
    ASSERT_TRUE(answer.seen.isEmpty()) << answer.seen.join(" | ").toStdString();
    const QString rpm = f->Label16->text();
    for (const QString& typed : {QStringLiteral("10"), QStringLiteral("abc")}) {
        SCOPED_TRACE(typed.toStdString());
        answer.seen.clear();
        typePressure(*f, typed);
        ASSERT_EQ(answer.seen.size(), 1) << answer.seen.join(" | ").toStdString();
        EXPECT_EQ(answer.seen[0], s.dm->Text(QStringLiteral("txt9549")).arg(caption, typed, left, QStringLiteral("0")));
        EXPECT_EQ(f->EditPDCExterne->text(), QStringLiteral("0"));
        EXPECT_EQ(f->Label16->text(), rpm);
    }
    // No external pressure stays possible: it is what the form shows.
    answer.seen.clear();
    typePressure(*f, QStringLiteral("0"));
    EXPECT_TRUE(answer.seen.isEmpty()) << answer.seen.join(" | ").toStdString();
    EXPECT_EQ(f->Label16->text(), rpm);
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
