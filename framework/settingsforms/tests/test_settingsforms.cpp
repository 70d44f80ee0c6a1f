#include <KvTestTree.h>

#include <KvSys.h>
#include <KvUi.h>
#include <Src_About.h>
#include <Src_Company.h>
#include <Src_devise.h>
#include <Src_DM1.h>
#include <Src_MarkUp.h>

#include <QApplication>
#include <QFile>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace kv;
using kvtest::RunTree;

namespace {
struct Dialogs {
    QStringList texts;
    int answer = QMessageBox::Ok;
    Dialogs() {
        ui::setDialogRunner([this](QMessageBox& d) { texts << d.text(); return answer; });
    }
    ~Dialogs() { ui::setDialogRunner({}); }
};

struct Env {
    RunTree tree;
    std::unique_ptr<TDM1> dm;
    QStringList messages;
    explicit Env(const QByteArray& machine = {}) {
        tree.buildSampleDatabases();
        QDir().mkpath(tree.programDir + "Drawings/menu");
        QFile::copy(QStringLiteral(KV_DATA_DIR) + "/Drawings/menu/logoAbout.svg", tree.programDir + "Drawings/menu/logoAbout.svg");
        if (!machine.isEmpty()) tree.writeMachineSettings(machine);
        dm = std::make_unique<TDM1>(kvtest::testProfile(), StartEnvironment{tree.programDir, tree.appData});
        dm->onMessage = [this](const QString& m) { messages << m; };
        dm->DataModuleCreate();
    }
    QString user(const char* name) { return dm->settings().readString("Commun\\User", name); }
};
} // namespace

TEST(CurrencyForm, StoresTheCurrentRow) {
    Env e;
    Dialogs d;
    {
        TFrm_devise f(*e.dm, nullptr);
        f.show();
        auto& t = *e.dm->TblDEVISE1;
        EXPECT_EQ(t.asString("DEVISE"), "EUR");
        EXPECT_EQ(f.Label1->text(), "EUR");
        EXPECT_EQ(f.model()->headerData(1, Qt::Horizontal).toString(), e.dm->Text("txt0034"));
        ASSERT_TRUE(t.findKey({"USD"}));
        EXPECT_EQ(f.Label1->text(), "USD");
        f.close();
    }
    EXPECT_EQ(e.user("devise"), "USD");
    EXPECT_EQ(e.user("taux"), "1,08");
    EXPECT_EQ(e.user("decimales"), "2");
    EXPECT_EQ(e.user("coeff"), "1");
    EXPECT_FLOAT_EQ(e.dm->S.Taux, 1.08f);
    EXPECT_EQ(e.dm->S.Devise, "USD");
    EXPECT_TRUE(d.texts.isEmpty());
    // A stored code that no longer exists leaves the grid on its first row.
    e.dm->S.Devise = "XYZ";
    TFrm_devise again(*e.dm, nullptr);
    again.show();
    EXPECT_EQ(e.dm->TblDEVISE1->recNo(), 0);
}

TEST(CurrencyForm, RefusesARowWithoutRateOrWithBrokenDecimals) {
    Env e;
    Dialogs d;
    struct Case { QVariant taux, coeff, dec; };
    for (Case c : {Case{QVariant(), 1.0, 2}, Case{1.2, QVariant(), 2}, Case{1.2, 1.0, 2.5}, Case{"abc", 1.0, 2}}) {
        d.texts.clear();
        e.dm->KalvorGroupSession.exec("DatasKalvorGroup", "DELETE FROM devise WHERE DEVISE='XXX'");
        e.dm->KalvorGroupSession.exec("DatasKalvorGroup", "INSERT INTO devise VALUES ('XXX', :t, :c, :d)",
                                      {{"t", c.taux}, {"c", c.coeff}, {"d", c.dec}});
        e.dm->TblDEVISE1->refresh();
        const QByteArray before = e.tree.userSettings();
        {
            TFrm_devise f(*e.dm, nullptr);
            f.show();
            ASSERT_TRUE(e.dm->TblDEVISE1->findKey({"XXX"}));
            f.BitBtnWithColor2Click();
        }
        ASSERT_EQ(d.texts.size(), 1);
        EXPECT_TRUE(d.texts[0].contains("XXX"));
        EXPECT_EQ(e.tree.userSettings(), before);
        EXPECT_EQ(e.dm->S.Devise, "EUR");
        EXPECT_FLOAT_EQ(e.dm->S.Taux, 1.0f);
    }
}

TEST(MarkUpForm, KeyFilterAndStoredValue) {
    Env e;
    Dialogs d;
    {
        TFrm_MarkUp f(*e.dm, nullptr);
        f.show();
        EXPECT_EQ(f.Edit1->text(), "1");
        EXPECT_EQ(f.windowTitle(), QString(e.dm->Text("txt0789")).remove('&'));
        f.Edit1->clear();
        QTest::keyClicks(f.Edit1, "a1.,25x");
        EXPECT_EQ(f.Edit1->text(), "1,25");
        f.BitBtn1Click();
    }
    EXPECT_EQ(e.user("MarkupKalvorGroup"), "1,25");
    EXPECT_DOUBLE_EQ(e.dm->S.Markup, 1.25);
    {
        TFrm_MarkUp f(*e.dm, nullptr);
        f.show();
        f.Edit1->clear();
        f.close();
        EXPECT_EQ(f.Edit1->text(), "1");
    }
    EXPECT_EQ(e.user("MarkupKalvorGroup"), "1");
    EXPECT_DOUBLE_EQ(e.dm->S.Markup, 1.0);
}

TEST(UnitForm, StoresTheChoice) {
    Env e;
    TFrm_Unit f(*e.dm, nullptr);
    f.show();
    EXPECT_EQ(f.windowTitle(), "VENTRA HS GT Serie");
    EXPECT_EQ(f.wwRadioGroup1->title(), e.dm->Text("txt0718"));
    f.wwRadioGroup1->setItemIndex(1);
    EXPECT_TRUE(e.dm->S.DebitLS);
    EXPECT_FALSE(e.dm->S.DebitLSAvant);
    f.close();
    EXPECT_EQ(e.user("DebitL/S"), "1");
}

TEST(CompanyForm, ValuesWarningSchemeAndPartnerLock) {
    Env e;
    Dialogs d;
    {
        TFrm_Company f(*e.dm, nullptr);
        f.show();
        EXPECT_TRUE(d.texts.isEmpty());
        f.Edit1->setText("Jane");
        f.Edit9->setText("https://www.example.com/x://y");
        f.Edit9Exit();
        EXPECT_EQ(f.Edit9->text(), "www.example.com/x://y");
        EXPECT_TRUE(d.texts.isEmpty());
        const QString s30(30, 'a');
        for (QLineEdit* x : {f.Edit1, f.Edit2, f.Edit3, f.Edit4, f.Edit5}) x->setText(s30);
        EXPECT_TRUE(d.texts.isEmpty()); // 5 × 30 + 5 × 3 = 165 with an empty telephone
        f.Edit6->setText(QString(20, '1'));
        EXPECT_EQ(d.texts.size(), 1); // 185 characters
        f.Edit7->setText("fax");
        EXPECT_EQ(d.texts.size(), 2); // every change while too long
        EXPECT_EQ(d.texts[0], e.dm->Text("txt9005"));
        f.close(); // the close box stores as OK does
    }
    EXPECT_EQ(e.user("username"), QString(30, 'a'));
    EXPECT_EQ(e.user("Web"), "www.example.com/x://y");
    EXPECT_EQ(e.user("FAX"), "fax");
    EXPECT_EQ(TFrm_Company::RemoveHttpfromText("no scheme"), "no scheme");

    Env partner("[Kalvor Group\\Commun]\nIconName=truve.ico\n");
    TFrm_Company f(*partner.dm, nullptr);
    f.show();
    EXPECT_TRUE(f.Edit1->isEnabled());
    EXPECT_TRUE(f.Edit8->isEnabled());
    for (QLineEdit* x : {f.Edit2, f.Edit3, f.Edit4, f.Edit5, f.Edit6, f.Edit7, f.Edit9}) EXPECT_FALSE(x->isEnabled());
}

TEST(AboutForm, TextsLogoAndLink) {
    Env e("[Kalvor Group\\Kalvor Group Suite]\nSuiteVersion=4.2\nSuiteDate=01/03/2026\n");
    Version::setProgramVersion("2.3.0.17");
    e.dm->settings().writeString("Commun\\User", "Adresse1", "Main street 1");
    e.dm->settings().writeString("Commun\\User", "Tel", "0123");
    e.dm->settings().writeString("Commun\\User", "Web", "javascript:alert(1)");
    QStringList opened;
    TFrm_About::opener() = [&](const QString& u) { opened << u; };
    {
        TFrm_About f(*e.dm, nullptr);
        f.show();
        EXPECT_FALSE(f.Image1->pixmap().isNull());
        EXPECT_EQ(f.ProductName->text(), "VENTRA HS GT Serie");
        const QStringList lines = f.RichEdit1->toPlainText().split('\n');
        ASSERT_EQ(lines.size(), 13);
        EXPECT_EQ(lines[2], "Version 2.3.0.17");
        EXPECT_EQ(lines[6], "Main street 1");
        EXPECT_EQ(lines[11], "Tel.0123");
        EXPECT_EQ(f.Label1->text(), "Suite: 4.2 - 01/03/2026");
        f.LabelURLClick();
        EXPECT_TRUE(opened.isEmpty()); // not a web address
        f.LabelURL->setText("www.example.com");
        f.LabelURLClick();
        EXPECT_EQ(opened, QStringList{"https://www.example.com"});
    }
    Version::setProgramVersion({});
    e.dm->settings().writeString("Commun\\Path", "logopathAbout", "/nonexistent.bmp");
    EXPECT_ANY_THROW(TFrm_About(*e.dm, nullptr));
    Env bare;
    bare.dm->settings().writeString("Commun\\Path", "logopathAbout", "");
    TFrm_About f(*bare.dm, nullptr);
    f.show();
    EXPECT_EQ(f.Label1->text(), "Suite:  - ");
}

TEST(HelpForm, Labels) {
    Env e;
    TFrm_Help_Unit f(*e.dm, nullptr);
    f.show();
    EXPECT_EQ(f.Label1->text(), e.dm->Text("txt0323"));
    EXPECT_EQ(f.Label2->text(), "dB re. 1 pW (10⁻¹² W)");
    EXPECT_EQ(f.Label4->text(), "dB re. 20 µPa");
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName("VENTRA HS GT Serie");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
