// The RMTKPV quotation form: its activation, the entries kept in "Commun\LastOffre" before
// any dialog, the documents by the choice, the CSV list by the setting, a file in use, a
// failing page, the printer, and the road detail form -> quotation -> PDF in real modal loops.

#include "RmtkpvCandidates.h"
#include "RmtkpvFixture.h"

#include "../Src_Detail_AC.h"
#include "../Src_Detail_ECM.h"
#include "../Src_Offert_a.h"

#include <plan/Src_Plan.h>

#include <FanUnitProgram.h>
#include <KvSys.h>
#include <PdfTestTools.h>

#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace kv;
using namespace rmtkpvtest;
using kv::rmtkpv::TFrm_Offert_a;

namespace {

// The finished PDFs the kit would open in the viewer.
class ViewerCalls : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
    // The handler is registered for the whole process and calls show by name through the
    // meta-object, so show has to stay a slot and the class needs Q_OBJECT and the moc include at
    // the end. While it is set, openUrl on a file URL lands in urls and starts no viewer. The
    // destructor removes it because Qt would otherwise keep a pointer to a dead object.
    ViewerCalls() { QDesktopServices::setUrlHandler("file", this, "show"); }
    ~ViewerCalls() override { QDesktopServices::unsetUrlHandler("file"); }
public slots:
    void show(const QUrl& u) { urls << u; }
};

// The program's quotation dialogs answered by the test.
struct Answers {
    QString savePath;        // empty: the save dialog is cancelled
    QString printer;         // empty: the printer dialog is cancelled
    QStringList messages;
    int saveDialogs = 0, printerDialogs = 0;
    // A member initializer runs before the constructor body, so this copy holds the callbacks as
    // they were before the body replaces them.
    quotation::QuotationUi before = rmtkpv::RmtkpvQuotationUi();
    // The callbacks capture this and read savePath and printer when they are called. A test may
    // therefore set both after construction, but an Answers object must not be copied or moved
    // while its callbacks are installed.
    Answers()
    {
        quotation::QuotationUi& u = rmtkpv::RmtkpvQuotationUi();
        u.message = [this](QWidget*, const QString& t) { messages << t; };
        u.savePdfFile = [this](QWidget*) {
            ++saveDialogs;
            return savePath;
        };
        u.choosePrinter = [this](QWidget*) -> std::optional<QString> {
            ++printerDialogs;
            // An empty name becomes nullopt, which is how the callback reports a cancelled dialog;
            // a printer with an empty name cannot be expressed here.
            if (printer.isEmpty())
                return std::nullopt;
            return printer;
        };
    }
    ~Answers() { rmtkpv::RmtkpvQuotationUi() = before; }
};

// Members are destroyed in reverse order: the dialog callbacks are put back first, then the
// temporary directory goes, then the run, and the URL handler is released after that.
struct Quote {
    Messages dialogs;
    ViewerCalls viewer;
    RmtkpvRun run;
    QTemporaryDir out;
    Answers a;
    explicit Quote(const std::function<void(SettingsStore&)>& settings = {}) : run(settings)
    {
        // The version is process-wide and stays set for later tests; one that is already present
        // is left as it is.
        if (QCoreApplication::applicationVersion().isEmpty())
            QCoreApplication::setApplicationVersion("1.4.0.0");
    }
    // Puts one fan into the selection and makes it the shown one, as if chosen on screen. Detail
    // has to carry the same id and test as the entry in ECM_fans. With duty false the selection
    // has no duty point, which disables the sound item of the form.
    void showEc(const fanunit::TECM_fans& f, bool duty = true)
    {
        run.sel().TypeFan = "ZEK";
        run.sel().ECM_fans = {f};
        run.sel().SansPointDemande = !duty;
        run.sel().Detail.codeid = f.id;
        run.sel().Detail.Tnumb = f.test;
    }
    // The form opened modally over nothing; `body` runs inside its loop.
    void modal(const std::function<void(TFrm_Offert_a&)>& body)
    {
        // ASSERT_TRUE inside the lambda returns from the lambda alone, so this flag is what tells
        // the outer function whether the body was reached.
        bool ran = false;
        // The timer has to be queued before the blocking call below. It fires once the form's own
        // event loop runs, when the form is the active modal widget. Capturing by reference works
        // because this function is still waiting in that loop.
        QTimer::singleShot(0, [&] {
            auto* f = dynamic_cast<TFrm_Offert_a*>(QApplication::activeModalWidget());
            ASSERT_TRUE(f);
            ran = true;
            body(*f);
        });
        rmtkpv::OpenRmtkpvQuotation(*run.dm, nullptr);
        EXPECT_TRUE(ran);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr); // both buttons close the form
    }
    QString last(const char* name) { return run.dm->settings().readString("Commun\\LastOffre", name, "<none>"); }
};

} // namespace

TEST(RmtkpvQuotation, ActivationCaptionsEntriesAndTheSoundItem)
{
    Quote q([](SettingsStore& s) {
        s.writeString("Commun\\LastOffre", "societe", "Acme");
        s.writeString("Commun\\LastOffre", "references", "R-12");
        s.writeBool("Commun\\User", "Add_CSV_file", true);
    });
    q.showEc(candidate("5"), false);
    q.modal([&](TFrm_Offert_a& f) {
        EXPECT_EQ(f.windowTitle(), q.run.dm->Text("txt0655") + " Serie");
        EXPECT_EQ(f.Edit1->text(), "Acme");
        EXPECT_EQ(f.Edit4->text(), "R-12");
        EXPECT_TRUE(f.wwCheckBoxCSV->isChecked());
        EXPECT_EQ(f.wwCheckBoxCSV->text(), q.run.dm->Text("txt0851"));
        EXPECT_EQ(f.Label2->text(), q.run.dm->Text("txt0068"));
        EXPECT_EQ(f.wwRadioGroup1->ItemIndex(), 0);
        // The menu text may hold an ampersand as shortcut marker; the radio item is compared
        // without it.
        EXPECT_EQ(f.wwRadioGroup1->itemText(3), q.run.dm->Text("txt0043").remove('&'));
        EXPECT_FALSE(f.wwRadioGroup1->button(1)->isEnabled()); // no duty: no sound page
        // The box is stored at once.
        f.wwCheckBoxCSV->click();
        // The default is true, so reading false proves that the click really stored the value.
        EXPECT_FALSE(q.run.dm->settings().readBool("Commun\\User", "Add_CSV_file", true));
        // Neither button is pressed in this test, so the form must be closed here or the modal
        // loop would not end.
        f.reject();
    });
}

TEST(RmtkpvQuotation, ACancelledSaveKeepsTheEntriesAndClosesTheForm)
{
    // The old value "10" shows that saving overwrites entries the form offers no value for: it
    // must read back as "" below.
    Quote q([](SettingsStore& s) { s.writeString("Commun\\LastOffre", "remise", "10"); });
    q.showEc(candidate("5"));
    q.modal([&](TFrm_Offert_a& f) {
        f.Edit1->setText("Client");
        f.Edit2->setText("Mr Smith");
        f.Edit3->setText("Fans");
        f.Edit4->setText("Ref 1");
        // savePath is still empty, so this click on the PDF button ends in a cancelled save
        // dialog.
        f.BitBtn2->click();
    });
    EXPECT_EQ(q.a.saveDialogs, 1);
    EXPECT_EQ(q.last("societe"), "Client");
    EXPECT_EQ(q.last("NomContact"), "Mr Smith");
    EXPECT_EQ(q.last("concerne"), "Fans");
    EXPECT_EQ(q.last("references"), "Ref 1");
    for (const char* n : {"remise", "quantite", "paiement", "delai", "PrenomContact", "validite"})
        EXPECT_EQ(q.last(n), "") << n;
    EXPECT_TRUE(q.a.messages.isEmpty());
    EXPECT_TRUE(QDir(q.out.path()).entryList(QDir::Files).isEmpty());
}

TEST(RmtkpvQuotation, ThePdfOfEachChoiceAndTheCsvBySetting)
{
    struct Case {
        int item;
        bool csv;
        int pages;
    };
    // Items 0 and 2 give one page and item 3 the complete document of three. Item 1, the sound
    // page, is covered by the AC road test below. Each case gets a new Quote, so settings, files
    // and recorded URLs do not carry over.
    for (const Case& c : {Case{0, false, 1}, Case{2, false, 1}, Case{3, true, 3}}) {
        Quote q([&](SettingsStore& s) { s.writeBool("Commun\\User", "Add_CSV_file", c.csv); });
        q.showEc(candidate("5"));
        q.a.savePath = q.out.filePath("Projet A.pdf");
        q.modal([&](TFrm_Offert_a& f) {
            f.wwRadioGroup1->setItemIndex(c.item);
            f.BitBtn2->click();
        });
        ASSERT_TRUE(QFile::exists(q.a.savePath)) << c.item << q.a.messages.join("|").toStdString();
        EXPECT_EQ(pdftest::pageCount(q.a.savePath), c.pages);
        // The list takes its name from the PDF: "Projet A.pdf" gives "Projet A_IdBase.csv".
        // Comparing with c.csv checks both its presence and its absence.
        EXPECT_EQ(QFile::exists(q.out.filePath("Projet A_IdBase.csv")), c.csv);
        ASSERT_EQ(q.viewer.urls.size(), 1);
        EXPECT_EQ(q.viewer.urls[0].toLocalFile(), q.a.savePath);
        EXPECT_TRUE(q.a.messages.isEmpty()) << q.a.messages.join("|").toStdString();
    }
}

TEST(RmtkpvQuotation, AFileInUseWritesNothing)
{
    Quote q([](SettingsStore& s) { s.writeBool("Commun\\User", "Add_CSV_file", true); });
    q.showEc(candidate("5"));
    q.a.savePath = q.out.filePath("busy.pdf");
    // The temporary QFile closes at the end of the statement and leaves an empty file, so a size
    // of 0 at the end shows that nothing was written.
    QFile(q.a.savePath).open(QIODevice::WriteOnly);
    QProcess holder;
    // The path is passed as $0, so blanks in it need no quoting. Descriptor 3 opens the file for
    // appending, which does not truncate it, and keeps it open during the sleep.
    holder.start("bash", {"-c", "exec 3>>\"$0\"; sleep 20", q.a.savePath});
    ASSERT_TRUE(holder.waitForStarted());
    // waitForStarted does not tell whether bash has already opened the file, so this polls for up
    // to 100 x 20 ms = 2 s, well within the 20 s of the holder.
    for (int i = 0; i < 100 && !isFileInUse(q.a.savePath); ++i)
        QThread::msleep(20);
    ASSERT_TRUE(isFileInUse(q.a.savePath));
    q.modal([&](TFrm_Offert_a& f) { f.BitBtn2->click(); });
    holder.kill();
    holder.waitForFinished();
    ASSERT_EQ(q.a.messages.size(), 1);
    EXPECT_EQ(q.a.messages[0], q.run.dm->Text("txt0852"));
    EXPECT_EQ(QFileInfo(q.a.savePath).size(), 0);
    EXPECT_FALSE(QFile::exists(q.out.filePath("busy_IdBase.csv")));
}

TEST(RmtkpvQuotation, AFailingPageReportsAndWritesNoFile)
{
    Quote q([](SettingsStore& s) { s.writeBool("Commun\\User", "Add_CSV_file", true); });
    fanunit::TECM_fans bad = candidate("5");
    // Text in place of a number makes the page fail while the document is being built.
    bad.padispo = "n/a";
    q.showEc(bad);
    q.a.savePath = q.out.filePath("fail.pdf");
    q.modal([&](TFrm_Offert_a& f) { f.BitBtn2->click(); });
    ASSERT_EQ(q.a.messages.size(), 1);
    // Just the start is compared, since details of the failure may follow the translated text.
    EXPECT_TRUE(q.a.messages[0].startsWith(q.run.dm->Text("txt9201")));
    EXPECT_FALSE(QFile::exists(q.a.savePath));
    EXPECT_FALSE(QFile::exists(q.out.filePath("fail_IdBase.csv")));
    EXPECT_TRUE(q.viewer.urls.isEmpty());
    // The wait cursor must be taken back on the failure path too.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(RmtkpvQuotation, PrintingOnTheChosenPrinterInLandscape)
{
    Quote q;
    q.showEc(candidate("5"));
    PdfKit& box = fanunit::AllBox1(*q.run.dm);
    const QString printed = q.out.filePath("printed.pdf");
    // Printer output is redirected to a file, so the test needs no real printer and can count the
    // pages.
    box.setPrinterOutputFile(printed);
    // Starting from portrait makes the landscape check below prove that the form changed the
    // orientation.
    box.setOrientation(QPageLayout::Portrait);
    q.a.printer = "Office";
    q.modal([&](TFrm_Offert_a& f) {
        f.wwRadioGroup1->setItemIndex(3);
        f.BitBtn1->click();
    });
    EXPECT_EQ(q.a.printerDialogs, 1);
    EXPECT_EQ(box.channel(), PdfKit::Channel::Printer);
    EXPECT_EQ(box.printerName(), "Office");
    EXPECT_EQ(box.orientation(), QPageLayout::Landscape);
    ASSERT_TRUE(QFile::exists(printed)) << q.a.messages.join("|").toStdString();
    EXPECT_EQ(pdftest::pageCount(printed), 3);
    EXPECT_TRUE(q.viewer.urls.isEmpty());
    // A cancelled printer dialog prints nothing and closes the form as well.
    QFile::remove(printed);
    q.a.printer.clear();
    q.modal([&](TFrm_Offert_a& f) { f.BitBtn1->click(); });
    EXPECT_FALSE(QFile::exists(printed));
    // The redirect points into the temporary directory, which disappears with q, so it is cleared
    // first.
    box.setPrinterOutputFile({});
}

TEST(RmtkpvRoad, EcDetailQuotationAndTheCompleteDocumentInRealModalLoops)
{
    Quote q([](SettingsStore& s) { s.writeBool("Commun\\User", "Add_CSV_file", true); });
    fanunit::TECM_fans f = candidate("5");
    q.showEc(f);
    q.a.savePath = q.out.filePath("Offre.pdf");
    bool detailSeen = false, formSeen = false;
    QTimer::singleShot(0, [&] {
        auto* detail = dynamic_cast<rmtkpv::TFrm_Detail_ECM*>(QApplication::activeModalWidget());
        ASSERT_TRUE(detail);
        detailSeen = true;
        // This inner timer must be queued before BitBtn5 is clicked: the click blocks in the
        // quotation's loop, and the timer fires there. When the click returns, the quotation is
        // closed and the detail form is active again.
        QTimer::singleShot(0, [&] {
            auto* form = dynamic_cast<TFrm_Offert_a*>(QApplication::activeModalWidget());
            ASSERT_TRUE(form);
            formSeen = true;
            // Key and mouse events are sent here instead of setText and click, so the input takes
            // the user's path through the widgets.
            QTest::keyClicks(form->Edit1, "Acme");
            form->wwRadioGroup1->setItemIndex(3);
            QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
        });
        detail->BitBtn5->click();
        // Back on the detail form, which stays open.
        EXPECT_EQ(QApplication::activeModalWidget(), detail);
        detail->close();
    });
    rmtkpv::OpenEcDetail(*q.run.dm, nullptr, f.id, f.test);
    EXPECT_TRUE(detailSeen);
    EXPECT_TRUE(formSeen);
    ASSERT_TRUE(QFile::exists(q.a.savePath)) << q.a.messages.join("|").toStdString();
    EXPECT_EQ(pdftest::pageCount(q.a.savePath), 3);
    const QString text = pdftest::text(q.a.savePath);
    EXPECT_TRUE(text.contains("Acme"));
    EXPECT_TRUE(text.contains("DD 7/7 EC"));
    EXPECT_TRUE(text.contains("Printed by"));
    QFile csv(q.out.filePath("Offre_IdBase.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // Comparing the end of the file checks the last row with its CRLF and leaves whatever precedes
    // it open.
    EXPECT_TRUE(csv.readAll().endsWith("RE0101;1;DD 7/7 EC;0\r\n"));
    EXPECT_EQ(q.last("societe"), "Acme");
}

TEST(RmtkpvRoad, AcDetailOnPointAPrintsTheDutyOnTheSoundPage)
{
    Quote q;
    fanunit::ZOR_fans f = acCandidate("1000", "1080");
    q.run.sel().TypeFan = "AC";
    q.run.sel().AC_fans = {f};
    q.run.sel().SansPointDemande = false;
    q.a.savePath = q.out.filePath("ac.pdf");
    QTimer::singleShot(0, [&] {
        auto* detail = dynamic_cast<rmtkpv::TFrm_Detail_AC*>(QApplication::activeModalWidget());
        ASSERT_TRUE(detail);
        EXPECT_TRUE(detail->RadioButton2->isEnabled());
        // The choice has to be made before BitBtn5 opens the quotation, because the sound page is
        // expected to follow it.
        detail->RadioButton2->click(); // the sound at the duty A
        QTimer::singleShot(0, [&] {
            auto* form = dynamic_cast<TFrm_Offert_a*>(QApplication::activeModalWidget());
            ASSERT_TRUE(form);
            form->wwRadioGroup1->setItemIndex(1);
            form->BitBtn2->click();
        });
        detail->BitBtn5->click();
        detail->close();
    });
    rmtkpv::OpenAcDetail(*q.run.dm, nullptr, f.id, f.test);
    ASSERT_TRUE(QFile::exists(q.a.savePath)) << q.a.messages.join("|").toStdString();
    EXPECT_EQ(pdftest::pageCount(q.a.savePath), 1);
    const auto words = pdftest::words(q.a.savePath);
    // The selection box prints A's airflow and pressure (1000 m3/h, 200 Pa), not C's.
    EXPECT_TRUE(pdftest::findWord(words, "1000"));
    // Finding 1000 alone would not rule out that C's airflow is printed as well, so 1080 must be
    // absent.
    EXPECT_FALSE(pdftest::findWord(words, "1080"));
    EXPECT_TRUE(pdftest::findWord(words, "RA0101"));
}

TEST(RmtkpvRoad, TheDrawingOfTheShownFanInTheViewerAndAsPdf)
{
    Quote q;
    fanunit::TECM_fans f = candidate("5");
    q.showEc(f);
    const QString saved = q.out.filePath("plan.pdf");
    // A reference is needed to replace the program's own callback in place; before keeps a copy to
    // put back.
    auto& dialog = TFrm_Plan::saveDialog();
    const auto before = dialog;
    dialog = [&](QWidget*) { return saved; };
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* detail = dynamic_cast<rmtkpv::TFrm_Detail_ECM*>(QApplication::activeModalWidget());
        ASSERT_TRUE(detail);
        QTimer::singleShot(0, [&] {
            auto* plan = dynamic_cast<TFrm_Plan*>(QApplication::activeModalWidget());
            ASSERT_TRUE(plan);
            seen = true;
            EXPECT_TRUE(plan->planPath().endsWith("Drawings/RE0101.svg"));
            EXPECT_TRUE(plan->shownPicture().endsWith("RE0101.svg"));
            plan->BitBtnWithColor1->click();
            plan->close();
        });
        detail->BitBtn1->click();
        detail->close();
    });
    rmtkpv::OpenEcDetail(*q.run.dm, nullptr, f.id, f.test);
    // The callback refers to the local saved, so it is restored before the first ASSERT of this
    // function that could return early.
    dialog = before;
    EXPECT_TRUE(seen);
    ASSERT_TRUE(QFile::exists(saved));
    EXPECT_EQ(pdftest::pageCount(saved), 1);
    EXPECT_TRUE(pdftest::text(saved).contains("Printed by " + q.run.dm->Text("txt0655") + " selection program"));
    // pdfinfo prints the document properties, so this looks at the metadata and not at the page
    // text.
    EXPECT_TRUE(pdftest::run("pdfinfo", {saved}).contains("Drawing : "));
}

#include "test_rmtkpv_quotation.moc"
