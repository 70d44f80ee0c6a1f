// LUMERA KM VARD's quotation form (the framework's form with the catalogue values) and its
// plan viewer, offscreen on the sample catalogue.
#include "LumeraTestProgram.h"

#include <LumeraQuotation.h>
#include <QuotationOpen.h>
#include <Src_Offert_a.h>
#include <Src_Plan.h>

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace lumera;
using kv::quotation::DocumentJob;

namespace {
// The range's host with a document job that writes a one-line PDF.
struct RecordingHost : LumeraQuotationHost {
    using LumeraQuotationHost::LumeraQuotationHost;
    // Jobs are stored in call order and before the file is written, so a job whose file cannot be
    // opened is counted too.
    std::vector<DocumentJob> jobs;
    // Writes a real file at the job's path, so steps that follow find a PDF there. On failure the
    // text goes out through `error` and the result is false.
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

// Members are destroyed in reverse order, so the host goes before the main form it was built on,
// and the program goes last. The form returned by form() uses the host and callbacks that capture
// `this`, so it must be destroyed before the Quotation; the tests declare it after `q` for that
// reason.
struct Quotation {
    lumeratest::Program pr;
    std::unique_ptr<TFrm_Main> main;
    std::unique_ptr<RecordingHost> host;
    QStringList messages;
    QList<QUrl> opened;
    QString savePath;
    QTemporaryDir dir;
    // `machine` is settings text in ini form, handed to the program before the main form opens, so
    // presets are in place when the forms read them.
    explicit Quotation(const QByteArray& machine = {}) : pr(machine) { main = pr.open("LMKMt12"); }
    std::unique_ptr<kv::quotation::TFrm_Offert_a> form() {
        // Each call replaces the host and with it the recorded jobs. A form from an earlier call
        // must be gone by then, as it was given the old host.
        host = std::make_unique<RecordingHost>(*main, 8000);
        kv::quotation::QuotationUi ui;
        // The three callbacks take the place of message box, file dialog and viewer, so no modal
        // window blocks the run. They read the members when called, so savePath can be set at any
        // time before the click.
        ui.message = [this](QWidget*, const QString& t) { messages << t; };
        ui.savePdfFile = [this](QWidget*) { return savePath; };
        ui.openUrl = [this](const QUrl& u) { opened << u; };
        auto f = kv::quotation::createPlainQuotationForm(pr.dm(), *host, ui, main.get(), "8000,00");
        f->show();
        return f;
    }
};
} // namespace

TEST(LumeraQuotation, CatalogueValuesOfTheForm) {
    Quotation q;
    q.pr.dm().settings().deleteValue("Commun\\LastOffre", "ShowPrixBrut"); // never stored
    auto f = q.form();
    EXPECT_EQ(f->windowTitle(), q.pr.dm().Text("txt0928"));
    // isVisibleTo asks whether the box would show together with the form, so the answer does not
    // depend on the window itself being on screen.
    EXPECT_FALSE(f->wwCheckBoxPEB->isVisibleTo(f.get()));
    EXPECT_FALSE(f->wwCheckBoxPEB->isChecked());
    EXPECT_FALSE(f->wwCheckBoxLOT6->isVisibleTo(f.get()));
    EXPECT_FALSE(f->wwCheckBoxLOT6->isChecked()); // no preset: off
    EXPECT_FALSE(f->PanelGraphLOT6->isVisibleTo(f.get()));
    EXPECT_FALSE(f->BitBtn1->isVisibleTo(f.get())); // no print button
    EXPECT_EQ(f->wwRadioGroup2->ItemIndex(), 1);     // no stored "ShowPrixBrut": net prices
    EXPECT_FALSE(q.pr.dm().S.ShowPrixBrut);
    ASSERT_EQ(f->wwRadioGroup1->count(), 3);
    EXPECT_EQ(f->wwRadioGroup1->itemText(0), q.pr.dm().Text("txt0512"));
    EXPECT_EQ(f->wwRadioGroup1->itemText(2), q.pr.dm().Text("txt0277"));
    // The documentation language not chosen yet: the manual of the program's language
    // (English, position 0), kept when the form closes.
    EXPECT_EQ(f->ComboBox1->currentIndex(), 0);
    f->close();
    // List position 0 is stored as id 1, so the index of the box is not the stored value.
    EXPECT_EQ(q.pr.dm().S.InstallManualId, 1);
    // The host's texts: the first price line names the model, the delays are column 4.
    EXPECT_EQ(q.host->productText(), q.main->StringGridDetail->cell(1, 0));
    // value(0) gives an empty text on an empty list, where an index access would be out of range.
    EXPECT_EQ(q.host->delaiMinCells().value(0), q.main->StringGridDetail->cell(4, 0));
}

TEST(LumeraQuotation, TheEcodesignBoxFollowsOnlyThePresets) {
    // Two presets act together: the first ticks the box, the second disables the choice with
    // graph, which leaves the choice without graph selected.
    Quotation q("[Kalvor Group\\LUMERA KM VARD Serie\\Customize]\nwwCheckBoxLOT6.Checked=true\n"
                "RadioButtonAvecGraphLOT6.Enabled=false\n");
    q.savePath = q.dir.filePath("offer.pdf");
    auto f = q.form();
    EXPECT_TRUE(f->wwCheckBoxLOT6->isChecked());
    EXPECT_FALSE(f->wwCheckBoxLOT6->isVisibleTo(f.get()));
    // The panel follows the tick and not the visibility of the box: the box stays hidden while its
    // panel shows.
    EXPECT_TRUE(f->PanelGraphLOT6->isVisibleTo(f.get()));
    EXPECT_TRUE(f->RadioButtonSansGraphLOT6->isChecked());
    QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    ASSERT_EQ(q.host->jobs.size(), 1u);
    // The job takes its values from the widgets, so the hidden box still counts: LOT6 is true, and
    // GRAPHLOT6 is false because the choice without graph is selected.
    EXPECT_TRUE(q.host->jobs[0].LOT6);
    EXPECT_FALSE(q.host->jobs[0].GRAPHLOT6);
    EXPECT_FALSE(q.host->jobs[0].PEB);
}

TEST(LumeraQuotation, PdfButtonWritesTheListsAndCopiesAndOpensTheDatasheet) {
    Quotation q;
    // Stored before form() is called, because the form sets its CSV box from this value when it is
    // built.
    q.pr.dm().settings().writeBool("Commun\\User", "Add_CSV_file", true);
    q.savePath = q.dir.filePath("offer.pdf");
    auto f = q.form();
    EXPECT_TRUE(f->wwCheckBoxCSV->isChecked());
    QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_TRUE(q.messages.isEmpty()) << q.messages.join("\n").toStdString();
    ASSERT_EQ(q.host->jobs.size(), 1u);
    EXPECT_EQ(q.host->jobs[0].nochoix, 0);
    // Companion names come from the chosen PDF path without its extension: offer.pdf gives
    // offer_IdBase.csv and offer_Datasheet.pdf.
    EXPECT_TRUE(QFile::exists(q.dir.filePath("offer_IdBase.csv")));
    QFile sheet(q.dir.filePath("offer_Datasheet.pdf"));
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    EXPECT_TRUE(sheet.readAll().startsWith("%PDF")); // the generic datasheet of the range in language 1
    // The PDF is shown by its job (wantShow); the datasheet copy is opened here.
    EXPECT_TRUE(q.host->jobs[0].wantShow);
    ASSERT_EQ(q.opened.size(), 1);
    EXPECT_EQ(q.opened[0], QUrl::fromLocalFile(q.dir.filePath("offer_Datasheet.pdf")));
}

TEST(LumeraQuotation, ADatasheetCopyInUseStopsTheSave) {
    Quotation q;
    q.savePath = q.dir.filePath("offer.pdf");
    QFile held(q.dir.filePath("offer_Datasheet.pdf"));
    ASSERT_TRUE(held.open(QIODevice::WriteOnly));
    held.close();
    QProcess holder;
    // The file name is passed as $0, so it needs no quoting inside the script. The shell opens it
    // on descriptor 3 and is then replaced by sleep, which inherits the descriptor. It remains one
    // process, so kill() below also releases the file.
    holder.start("/bin/sh", {"-c", "exec 3<\"$0\"; exec sleep 30", held.fileName()});
    ASSERT_TRUE(holder.waitForStarted());
    bool inUse = false;
    // waitForStarted only tells that the shell runs, not that it has opened the file. The loop
    // polls up to 50 times with 20 ms pauses, about one second in total.
    for (int i = 0; i < 50 && !inUse; ++i) {
        // Only the PDF's path is passed although the PDF does not exist yet; the function finds
        // the held datasheet copy next to it.
        inUse = !q.pr.dm().PDF_CSV_AreNotInUse(q.savePath, false);
        if (!inUse) QThread::msleep(20);
    }
    ASSERT_TRUE(inUse);
    auto f = q.form();
    QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    // Exactly one message, no job and no PDF: the check for files in use comes before anything is
    // printed.
    EXPECT_EQ(q.messages, QStringList{q.pr.dm().Text("txt0852")});
    EXPECT_TRUE(q.host->jobs.empty());
    EXPECT_FALSE(QFile::exists(q.savePath));
    holder.kill();
    // Waits for the process to end, so the QProcess is not destroyed while running and the file is
    // released before the folder is removed.
    holder.waitForFinished();
}

TEST(LumeraQuotation, PlanViewerShowsTheFirstArticlesDrawing) {
    lumeratest::Program pr;
    auto f = pr.open("LMKMt12");
    QString title, path;
    bool shown = false;
    // The click below opens a modal window and returns only when it closes. The checks therefore
    // run from a timer armed before the click, and what they read is copied to locals that remain
    // after the window is gone.
    QTimer::singleShot(200, [&] {
        auto* plan = dynamic_cast<kv::TFrm_Plan*>(QApplication::activeModalWidget());
        // Inside the lambda this assertion leaves only the lambda, so the test itself continues
        // after the click.
        ASSERT_NE(plan, nullptr);
        title = plan->windowTitle();
        path = plan->planPath();
        shown = !plan->shownPicture().isEmpty();
        plan->close();
    });
    QTest::mouseClick(f->BitBtnWithColor5, Qt::LeftButton);
    EXPECT_EQ(title, pr.dm().Text("txt0928") + " Catalog");
    // Column 0 of the first price line holds the article code, which is part of the drawing's
    // path.
    EXPECT_TRUE(path.contains("/Drawings/" + f->StringGridDetail->cell(0, 0))) << path.toStdString();
    EXPECT_TRUE(shown);
    // An article code with a leading zero keeps it; a missing drawing leaves the window empty.
    pr.dm().Catalogue->S.StringGridDetail.lines[0].code = "010002";
    // The code was changed in the catalogue's state and not in the grid on screen. That no picture
    // appears this time shows the viewer reads the state.
    QTimer::singleShot(200, [&] {
        auto* plan = dynamic_cast<kv::TFrm_Plan*>(QApplication::activeModalWidget());
        ASSERT_NE(plan, nullptr);
        path = plan->planPath();
        shown = !plan->shownPicture().isEmpty();
        plan->close();
    });
    QTest::mouseClick(f->BitBtnWithColor5, Qt::LeftButton);
    // An empty path is accepted as well as one with the full code; a path with the code cut to
    // 10002 would fail.
    EXPECT_TRUE(path.isEmpty() || path.contains("010002")) << path.toStdString();
    EXPECT_FALSE(shown);
}

