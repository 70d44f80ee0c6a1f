/*
 * Checks the heater and filter detail forms against a real data module opened on a sample run
 * tree. A test puts figures into a record or the module's shared S state, shows the form, then
 * reads the label texts, visibility and geometry back. The last test needs neither form nor
 * module, because it calls the text function directly on a record. Expected texts use a decimal
 * comma, and airflow is held in m³/h with l/s derived from it by dividing by 3.6.
 */
#include "DetailForms.h"
#include "DetailTexts.h"
#include "KvTestTree.h"

#include <Src_DM1.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <gtest/gtest.h>

#include <memory>

using namespace kv;

namespace {

// Members are destroyed in reverse order, so dm goes before the tree whose directories it was
// given. Each test builds its own Env, so changes to S or the settings start afresh.
struct Env {
    kvtest::RunTree tree;
    std::unique_ptr<TDM1> dm;
    Env()
    {
        tree.buildSampleDatabases();
        dm = std::make_unique<TDM1>(kvtest::testProfile(), StartEnvironment{tree.programDir, tree.appData});
        // Installed before DataModuleCreate so that messages raised while it runs already reach
        // this empty handler.
        dm->onMessage = [](const QString&) {};
        dm->DataModuleCreate();
    }
};

// The figures carry more decimals than the labels show, so rounding is tested as well: 12.04 must
// give "12,0" and 21.96 "22,0".
MySING Heater(float debit, float kw)
{
    MySING k;
    k.sing = QStringLiteral("KWout");
    k.txt1 = QStringLiteral("3 kW");
    k.txt2 = QStringLiteral("230 V");
    k.debit = debit;
    k.Vitesse = 2.456f;
    k.PDC = 17.4f;
    k.Tin = 12.04f;
    k.Tout = 21.96f;
    k.kw = kw;
    return k;
}

TEST(DetailForms, PostHeaterShowsItsRecordWithThePreHeaterRows)
{
    Env e;
    TFrm_detail_KWout post(*e.dm);
    TFrm_detail_KWin pre(*e.dm);
    EXPECT_EQ(post.objectName(), "Frm_detail_KWout");
    EXPECT_EQ(pre.objectName(), "Frm_detail_KWin");
    post.setWindowTitle(QStringLiteral("Post-heating"));
    post.fill(Heater(1000.4f, 2.26f));
    post.show();
    EXPECT_EQ(post.windowTitle(), "Post-heating"); // activation keeps the opener's caption
    EXPECT_EQ(post.Label5->text(), "3 kW");
    EXPECT_EQ(post.Label10->text(), "230 V");
    EXPECT_EQ(post.Label2a->text(), "1000");
    // 1000.4 / 3.6 = 277.9, shown as 278.
    EXPECT_EQ(post.Label2aLS->text(), "278");
    EXPECT_EQ(post.Label3a->text(), "2,46");
    EXPECT_EQ(post.Label4a->text(), "17");
    EXPECT_EQ(post.Label1->text(), "12,0");
    EXPECT_EQ(post.Label17->text(), "22,0");
    EXPECT_EQ(post.Label8->text(), "( 2,3 kW )");
    // The same rows and captions as the pre-heater form.
    pre.show();
    for (const char* name : {"Label6", "Label9", "Label2", "Label3", "Label4", "Label13", "Label15"}) {
        auto* a = post.findChild<QLabel*>(name);
        auto* b = pre.findChild<QLabel*>(name);
        // A missing label ends the test here, before the null pointer is dereferenced below.
        ASSERT_TRUE(a && b) << name;
        EXPECT_EQ(a->text(), b->text()) << name;
        EXPECT_EQ(a->geometry(), b->geometry()) << name;
    }
    EXPECT_EQ(post.Label6->text(), e.dm->Text("txt0536"));
    EXPECT_FALSE(post.Label2a->isHidden());
    // The l/s label is filled even while hidden; the unit setting decides only which of the two is
    // visible.
    EXPECT_TRUE(post.Label2aLS->isHidden());
}

TEST(DetailForms, FilterFormShowsTheRecordOfItsTagAndTheAirflowUnit)
{
    Env e;
    auto& sing = e.dm->S.MySING;
    sing[iSingFILTREpul].txt2 = QStringLiteral("ePM1 55%");
    sing[iSingFILTREpul].debit = 950;
    sing[iSingFILTREext].txt2 = QStringLiteral("ePM10 50%");
    sing[iSingFILTREext].debit = 1000;
    struct Case { int tag; const char* classe; const char* m3h; const char* ls; };
    for (const Case& c : {Case{4, "ePM1 55%", "950", "264"}, Case{7, "ePM10 50%", "1000", "278"}}) {
        TFrm_detail_filtre f(*e.dm);
        f.Tag = c.tag;
        // The unit lives in the shared module, not in the form, so it is set before show: tag 4
        // runs in m³/h, tag 7 in l/s.
        e.dm->S.DebitLS = c.tag == 7;
        f.show();
        EXPECT_EQ(f.Label1a->text(), c.classe);
        EXPECT_EQ(f.Label6a->text(), c.m3h);
        EXPECT_EQ(f.Label6aLS->text(), c.ls);
        EXPECT_EQ(f.Label6aLS->isHidden(), c.tag == 4);
        EXPECT_EQ(f.Label6b->text(), c.tag == 7 ? "l/s" : "m³/h");
    }
    // Another tag shows no record.
    TFrm_detail_filtre none(*e.dm);
    none.show();
    EXPECT_TRUE(none.Label1a->text().isEmpty());
}

TEST(DetailForms, TheFiltersDimensionsShowWholeRightAlignedWithTheOtherValues)
{
    // A panel filter's and a carbon filter's dimensions as the composer writes them, the
    // caption of the row in each sample language.
    Env e;
    for (int language = 1; language <= 4; ++language) {
        e.dm->settings().writeInteger(QStringLiteral("Commun\\User"), QStringLiteral("Languageid"), language);
        for (const char* dims : {"592 x 592 x 48 mm", "145 (dia.) x 450 (L) mm", "1450 (dia.) x 1450 (L) mm"}) {
            SCOPED_TRACE(std::to_string(language) + " " + dims);
            TFrm_detail_filtre f(*e.dm);
            f.show();
            // Set after show, so that filling the form cannot replace the text being measured.
            f.Label4a->setText(QString::fromLatin1(dims));
            const QFontMetrics fm(f.Label4a->font());
            EXPECT_LE(fm.horizontalAdvance(f.Label4a->text()), f.Label4a->contentsRect().width());
            EXPECT_EQ(f.Label4a->geometry().right(), f.Label5a->geometry().right());
            // The caption and the value apart on their row.
            const int caption = f.Label4->x() + QFontMetrics(f.Label4->font()).horizontalAdvance(f.Label4->text());
            EXPECT_LE(caption, f.Label4->geometry().right());
            // The value is right-aligned, so its text starts at the right edge less its width; the
            // caption must end before that point.
            EXPECT_LT(caption, f.Label4a->geometry().right() - fm.horizontalAdvance(f.Label4a->text()));
        }
    }
}

TEST(DetailTexts, NoNumberTextOutOfAnInfiniteRecord)
{
    // Infinite airflow and a NaN power must both come out as zero texts, not as "inf" or "nan".
    MySING k = Heater(std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN());
    const KWinDetailTexts t = KWinDetail(k);
    EXPECT_EQ(t.debitM3h, "0");
    EXPECT_EQ(t.kwUtilise, "( 0,0 kW )");
}

} // namespace

int main(int argc, char** argv)
{
    // Widgets and font metrics need a live QApplication, so it is created before the tests and
    // outlasts them.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
