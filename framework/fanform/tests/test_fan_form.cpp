// The fan forms for real, offscreen: activation, sound grids, pressure edit, closing, the
// library form's failure and its differences, the airflow unit.
#include "fanform/Src_Detail_ZEK.h"

#include <FanFixtures.h>
#include <FanMessages.h>
#include <KvControls.h>
#include <KvNumber.h>
#include <KvStartedDm.h>
#include <Src_DM1.h>
#include <Src_NR_Curves.h>
#include <testroom/Src_Test_Room.h>

#include <QApplication>
#include <QTimer>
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

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
