// VENTRA HS's quotation forms (the framework's forms with the range's values), offscreen on
// the sample catalogue.
#include "VentraHsTestProgram.h"

#include <CataloguePrices.h>
#include <DmRecords.h>
#include <KvNumber.h>
#include <QuotationOpen.h>
#include <Src_Offert_a.h>
#include <VentraHsQuotation.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace ventrahs;
using kv::quotation::DocumentJob;

namespace {
// The range's host with a document job that writes a one-line PDF.
struct RecordingHost : VentraHsQuotationHost {
    using VentraHsQuotationHost::VentraHsQuotationHost;
    // A job is recorded before its file is opened, so this list counts the requests, not the files
    // written. An empty list means the form stopped before asking for a document.
    std::vector<DocumentJob> jobs;
    bool printDocument(const DocumentJob& job, QString& error) override {
        jobs.push_back(job);
        QFile f(job.fileName);
        if (!f.open(QIODevice::WriteOnly)) {
            error = f.errorString();
            return false;
        }
        f.write("%PDF-1.4\n%%EOF\n");
        return true;
    }
};

// Members are destroyed in reverse order, so the host goes before the window it was built on, and
// the window before the program. The tests declare the form after this object, so the form goes
// first. The callbacks capture this object's address, so it must stay in place while a form is in
// use.
struct Quotation {
    ventrahstest::Program pr;
    std::unique_ptr<TFrm_Main> main;
    std::unique_ptr<RecordingHost> host;
    QStringList messages;
    QString savePath;
    QTemporaryDir dir;
    Quotation() { main = pr.open("VTHS12"); }
    // Each call replaces the host, which destroys the one an earlier form was created with, so
    // take one form per Quotation.
    std::unique_ptr<kv::quotation::TFrm_Offert_a> form() {
        host = std::make_unique<RecordingHost>(*main, 8000);
        kv::quotation::QuotationUi ui;
        // Messages are collected instead of shown, so no message box can halt the run and a test
        // can count them.
        ui.message = [this](QWidget*, const QString& t) { messages << t; };
        // The path is read when the form asks for it, not when the callback is set, so savePath
        // only has to be filled in before the click.
        ui.savePdfFile = [this](QWidget*) { return savePath; };
        ui.openUrl = [](const QUrl&) {};
        auto f = kv::quotation::createPlainQuotationForm(pr.dm(), *host, ui, main.get(), "8000,00");
        f->show();
        return f;
    }
};
} // namespace

TEST(VentraHsQuotation, QuotationButtonOpensTheRangesFormWithTheTotal) {
    ventrahstest::Program pr;
    auto f = pr.open("VTHS12");
    QString title, price;
    // Both flags start at the opposite of what is expected, so a quotation form that was not
    // reached fails the checks below.
    bool peb = false, printButton = true;
    // Both timers must be armed before the click: the dialogs are modal, and only their own event
    // loops can run these steps while the click is still being handled. ASSERT in a lambda leaves
    // just the lambda, not the test.
    QTimer::singleShot(200, [&] { // the options form first: closed with its close button
        auto* dlg = QApplication::activeModalWidget();
        ASSERT_NE(dlg, nullptr);
        dlg->findChild<QPushButton*>("BitBtnWithColor1")->click();
    });
    QTimer::singleShot(600, [&] { // then the quotation form
        auto* dlg = dynamic_cast<kv::quotation::TFrm_Offert_a*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        title = dlg->windowTitle();
        price = dlg->Edit5->text();
        // isVisibleTo asks whether the control would show inside the dialog, whatever the state of
        // the dialog's own window.
        peb = dlg->wwCheckBoxPEB->isVisibleTo(dlg);
        printButton = dlg->BitBtn1->isVisibleTo(dlg);
        dlg->close();
    });
    QTest::mouseClick(f->BitBtnWithColor1, Qt::LeftButton);
    const double total = kv::quotationTotal(pr.cat().S.StringGridDetail, kv::AccessoiresBase(pr.dm().S));
    EXPECT_GT(total, 0);
    // The total is computed again from the detail grid and formatted with two decimals, so the
    // comparison is of text with text.
    EXPECT_EQ(price, kv::floatToStrFixed(total, 8, 2));
    EXPECT_EQ(title, pr.dm().Text("txt0643"));
    EXPECT_TRUE(peb);
    EXPECT_FALSE(printButton);
    EXPECT_TRUE(pr.cat().S.OptionsRemplies);
}

TEST(VentraHsQuotation, PdfJobTakesTheFormsChoicesAndTheDiscountFactor) {
    struct Case {
        int priceGroup; // wwRadioGroup2: 0 gross with discount, 1 net
        const char* discount;
        float coeff;
    };
    // With price group 1 the expected factor is 1 - discount / 100: 10 gives 0.9 and 12.5 gives
    // 0.875. With group 0 the same 10 leaves it at 1. Each case builds its own program and folder,
    // so no file or job carries over.
    for (const Case c : {Case{1, "10", 0.9f}, Case{0, "10", 1.0f}, Case{1, "12.5", 0.875f}, Case{1, "x", 1.0f}}) {
        Quotation q;
        q.savePath = q.dir.filePath("offer.pdf");
        auto f = q.form();
        EXPECT_TRUE(f->wwCheckBoxPEB->isVisibleTo(f.get()));
        f->wwCheckBoxPEB->setChecked(true);
        f->wwRadioGroup1->setItemIndex(1);
        f->wwRadioGroup2->setItemIndex(c.priceGroup);
        f->Edit6->setText(c.discount);
        QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
        if (QString::fromLatin1(c.discount) == QLatin1String("x")) {
            // Not a discount: said once, no document, the form stays.
            EXPECT_TRUE(q.host->jobs.empty());
            EXPECT_EQ(q.messages.size(), 1) << q.messages.join("\n").toStdString();
            EXPECT_TRUE(f->isVisible());
            EXPECT_FALSE(QFile::exists(q.savePath));
            continue;
        }
        // ASSERT, because the checks below read jobs[0], which does not exist in an empty list.
        ASSERT_EQ(q.host->jobs.size(), 1u) << q.messages.join("\n").toStdString();
        EXPECT_EQ(q.host->jobs[0].nochoix, 1);
        EXPECT_EQ(q.host->jobs[0].choix, q.pr.dm().Text("txt0078"));
        EXPECT_TRUE(q.host->jobs[0].PEB);
        // 0.9 has no exact binary form, so the comparison allows for float rounding.
        EXPECT_FLOAT_EQ(q.pr.dm().S.CoeffRemise, c.coeff) << c.priceGroup << " " << c.discount;
        EXPECT_TRUE(QFile::exists(q.savePath));
    }
}

TEST(VentraHsQuotation, DatasheetOfTheModelAndLanguageBesideEveryKind) {
    struct Case {
        int kind, langue;
        const char* sheet; // the document the copied datasheet names at its foot
    };
    // Kind and language change together. Language 2 expects the model's own sheet, VTHS12_fr.pdf;
    // languages 1 and 3 expect the range's VENTRA_HS.pdf.
    for (const Case c : {Case{0, 1, "VENTRA_HS.pdf"}, Case{1, 2, "VTHS12_fr.pdf"}, Case{2, 3, "VENTRA_HS.pdf"}}) {
        Quotation q;
        // The settings are written before the form is created, so they are in place whether it
        // reads them then or at the click.
        q.pr.dm().settings().writeInteger("Commun\\User", "Languageid", c.langue);
        q.pr.dm().settings().writeBool("Commun\\User", "Add_CSV_file", false);
        q.savePath = q.dir.filePath("offer.pdf");
        auto f = q.form();
        f->wwRadioGroup1->setItemIndex(c.kind);
        QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
        ASSERT_EQ(q.host->jobs.size(), 1u) << q.messages.join("\n").toStdString();
        EXPECT_FALSE(QFile::exists(q.dir.filePath("offer_IdBase.csv")));
        // The sheet's name comes from the chosen path: offer.pdf gives offer_Datasheet.pdf in the
        // same folder.
        QFile sheet(q.dir.filePath("offer_Datasheet.pdf"));
        ASSERT_TRUE(sheet.open(QIODevice::ReadOnly)) << c.kind;
        EXPECT_TRUE(sheet.readAll().contains(c.sheet)) << c.kind << " " << c.langue;
    }
}

int main(int argc, char** argv) {
    // Qt needs the application object before any widget exists, so it is created ahead of the
    // tests and outlives them all.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
