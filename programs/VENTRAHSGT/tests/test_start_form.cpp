// The program's start form with its own profile and sample data: the duty's airflows are
// taken only where a size the form offers rates them (450 GT from 150 m³/h up to 1600 GT's
// 1900 m³/h; the 2000 size is never shown), each refusal typed by key and answered naming the
// field and the bound.
#include "../VentraHsGtProfile.h"

#include <KvNumberField.h>
#include <KvTestHelpers.h>
#include <KvTestTree.h>
#include <KvUi.h>
#include <Src_DM1.h>
#include <Src_Menu.h>

#include <QApplication>
#include <QMessageBox>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

struct StartForm {
    kvtest::RunTree tree;
    std::unique_ptr<kv::TDM1> dm;
    std::unique_ptr<kv::TFrm_Menu> form;
    QStringList dialogs;
    explicit StartForm(bool ls) {
        tree.buildSampleDatabases();
        kv::ui::setDialogRunner([this](QMessageBox& box) {
            dialogs << box.text();
            return int(QMessageBox::Ok);
        });
        kv::ProgramProfile p = kv::ventraHsGtProfile();
        dm = std::make_unique<kv::TDM1>(p, kv::StartEnvironment{tree.programDir, tree.appData});
        dm->onMessage = [this](const QString& m) { dialogs << m; };
        dm->DataModuleCreate();
        dm->GS_CALCULATION = p.gsCalculation;
        if (ls) dm->settings().writeString("Commun\\User", "DebitL/S", "1");
        form = std::make_unique<kv::TFrm_Menu>(*dm);
        form->show();
        QApplication::processEvents();
        dialogs.clear();
    }
    ~StartForm() { kv::ui::setDialogRunner({}); }
    QString setting(const char* name) { return dm->settings().readString("VENTRA HS GT Serie\\InitialValues", name); }
    // The sizes whose preview shows efficiencies for the duty shown, the pointer resting on each.
    QStringList rated() {
        QStringList out;
        for (const char* name : {"SpeedButton450", "SpeedButton600", "SpeedButton1000", "SpeedButton1300", "SpeedButton1600"}) {
            QWidget* b = form->sizeButton(QString::fromLatin1(name));
            if (!b || !b->isVisible()) continue;
            QTest::mouseMove(b, b->rect().center() - QPoint(2, 0));
            QTest::mouseMove(b, b->rect().center());
            QApplication::processEvents();
            if (form->LabelRend1->isVisible()) out << QString::fromLatin1(name);
        }
        return out;
    }
};

} // namespace

TEST(HsgtStartForm, AirflowsAreBoundedByTheSizesOffered) {
    StartForm s(false);
    auto& f = *s.form;
    ASSERT_EQ(f.Edit1->text(), "1000");
    const QString supply = f.Label2->text().trimmed(), extract = f.Label8->text().trimmed();
    struct Case {
        QLineEdit* edit;
        const char* typed;
        const char* shown;   // null: refused, the value before shown again
        QString message;     // the answer of a refused value
        const char* setting;
    };
    const Case cases[] = {
        {f.Edit1, "1901", nullptr, "The airflow must not exceed 1900 m³/h", "debitpulsion"},
        {f.Edit1, "2100", nullptr, "The airflow must not exceed 1900 m³/h", "debitpulsion"},
        {f.Edit4, "2000", nullptr, "The airflow must not exceed 1900 m³/h", "debitextraction"},
        {f.Edit1, "149", nullptr, supply + ": \"149\" is not accepted here: please type a whole number from 150 to 1900.", "debitpulsion"},
        {f.Edit4, "1", nullptr, extract + ": \"1\" is not accepted here: please type a whole number from 150 to 1900.", "debitextraction"},
        {f.Edit1, "1900", "1900", QString(), "debitpulsion"},
        {f.Edit4, "150", "150", QString(), "debitextraction"},
        {f.Edit4, "1900", "1900", QString(), "debitextraction"},
    };
    for (const Case& c : cases) {
        const QString before = c.edit->text(), stored = s.setting(c.setting);
        s.dialogs.clear();
        kvtest::typeAndLeave(c.edit, QString::fromLatin1(c.typed));
        QApplication::processEvents();
        EXPECT_EQ(c.edit->text(), c.shown ? QString::fromLatin1(c.shown) : before) << c.typed;
        EXPECT_EQ(s.setting(c.setting), c.shown ? QString::fromLatin1(c.shown) : stored) << c.typed;
        if (c.message.isEmpty()) EXPECT_TRUE(s.dialogs.isEmpty()) << c.typed << ": " << s.dialogs.join(" / ").toStdString();
        else EXPECT_EQ(s.dialogs, QStringList{c.message}) << c.typed;
    }
    // The largest airflow taken is rated by the largest size offered; the smallest by the smallest.
    EXPECT_EQ(s.rated(), QStringList{"SpeedButton1600"});
    kvtest::typeAndLeave(f.Edit1, "150");
    kvtest::typeAndLeave(f.Edit4, "150");
    EXPECT_EQ(s.rated(), QStringList{"SpeedButton450"});
}

TEST(HsgtStartForm, AirflowsInLsAreThoseWhoseM3hTwinASizeRates) {
    StartForm s(true);
    auto& f = *s.form;
    ASSERT_TRUE(f.Edit1LS->isVisibleTo(&f));
    // 528 l/s would be 1901 m³/h, above the 1600 size's 1900; 41 l/s 148 m³/h, below 150.
    kvtest::typeAndLeave(f.Edit1LS, "528");
    EXPECT_EQ(s.dialogs, QStringList{"The airflow must not exceed 527 l/s"});
    s.dialogs.clear();
    kvtest::typeAndLeave(f.Edit1LS, "41");
    ASSERT_EQ(s.dialogs.size(), 1);
    EXPECT_TRUE(s.dialogs[0].endsWith("please type a whole number from 42 to 527.")) << s.dialogs[0].toStdString();
    s.dialogs.clear();
    kvtest::typeAndLeave(f.Edit1LS, "527");
    kvtest::typeAndLeave(f.Edit4LS, "527");
    EXPECT_TRUE(s.dialogs.isEmpty()) << s.dialogs.join(" / ").toStdString();
    EXPECT_EQ(f.Edit1->text(), "1897");
    EXPECT_EQ(s.setting("debitpulsion"), "1897");
    EXPECT_EQ(s.rated(), QStringList{"SpeedButton1600"});
}

// A stored airflow above what any size offered rates (kept by an earlier version) is set to
// the bound with the form's message when the form opens.
TEST(HsgtStartForm, AStoredAirflowAboveTheSizesIsSetToTheirBound) {
    kvtest::RunTree tree;
    tree.buildSampleDatabases();
    QStringList dialogs;
    kv::ui::setDialogRunner([&](QMessageBox& box) {
        dialogs << box.text();
        return int(QMessageBox::Ok);
    });
    kv::TDM1 dm(kv::ventraHsGtProfile(), kv::StartEnvironment{tree.programDir, tree.appData});
    dm.onMessage = [&](const QString& m) { dialogs << m; };
    dm.DataModuleCreate();
    dm.settings().writeString("VENTRA HS GT Serie\\InitialValues", "debitpulsion", "2100");
    {
        kv::TFrm_Menu form(dm);
        form.show();
        QApplication::processEvents();
        EXPECT_TRUE(dialogs.contains("The airflow must not exceed 1900 m³/h")) << dialogs.join(" / ").toStdString();
        EXPECT_EQ(form.Edit1->text(), "1900");
        EXPECT_EQ(dm.settings().readString("VENTRA HS GT Serie\\InitialValues", "debitpulsion"), "1900");
    }
    kv::ui::setDialogRunner({});
}
