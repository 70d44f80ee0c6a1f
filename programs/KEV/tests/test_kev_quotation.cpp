// The KEV quotation profile of the framework's quotation forms: captions, the two document
// kinds, the controls KEV does not show, the Ecodesign box and its machine preset, the gross
// price, and what a print or PDF job hands to the program's document calls.

#include "KevRun.h"
#include "../KevQuotation.h"

#include <FanDetailForm.h>
#include <KvNumber.h>
#include <OptionsForm.h>
#include <QuotationFormBase.h>
#include <QuotationOpen.h>
#include <Src_Choix_AC.h>
#include <Src_Choix_ECM.h>
#include <Src_Menu.h>
#include <Src_Offert_a.h>

#include <QLineEdit>
#include <QDesktopServices>
#include <QFileDialog>
#include <QProcess>

#include <QTemporaryDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace kv;
using kevtest::KevRun;
using kevtest::top;
using quotation::DocumentJob;

namespace {

void writePrice(KevRun& k)
{
    auto& s = k.dm->settings();
    s.writeString("Commun\\LastOffre", "prix", "1000");
    s.writeString("Commun\\User", "coeff", "1,2");
    s.writeString("Commun\\User", "MarkupKalvorGroup", "1,1");
}

void type(QLineEdit* e, const QString& text)
{
    e->clear();
    QTest::keyClicks(e, text);
}

// The program's document calls replaced by a recorder for one test.
struct RecordedDocuments {
    struct Call {
        bool ac;
        DocumentJob job;
        QString pb, quantite;
        bool formVisible;
        bool prixBrut;
        double coeffRemise;
    };
    std::vector<Call> calls;
    QStringList csvStems;
    QString failWith;
    QWidget* form = nullptr;
    KevDocumentCalls saved = KevDocuments();
    RecordedDocuments()
    {
        KevDocuments().print = [this](TDM1& dm, bool ac, const DocumentJob& job, QString& error) {
            calls.push_back({ac, job, dm.S.MyConditions.PB, dm.S.MyConditions.quantite, form && form->isVisible(),
                             dm.S.ShowPrixBrut, dm.S.CoeffRemise});
            error = failWith;
            return failWith.isEmpty();
        };
        KevDocuments().exportCsv = [this](TDM1&, bool, const QString& stem, QString&) {
            csvStems << stem;
            return true;
        };
    }
    ~RecordedDocuments() { KevDocuments() = saved; }
};

} // namespace

TEST(KevQuotationForm, CaptionsKindsAndControlsOfBothFanTypes)
{
    struct Case {
        bool ac;
        QByteArray preset; // the machine's "wwCheckBoxLOT6.Checked"; empty: none
        bool lot6Checked, lot6Shown;
    };
    const Case cases[] = {
        {false, {}, true, true},
        {false, "False", false, true},
        {false, "True", true, true},
        {true, {}, false, false},
        {true, "True", false, false},
    };
    for (const Case& c : cases) {
        const QByteArray ini =
            c.preset.isEmpty() ? QByteArray() : "[Kalvor Group\\KEV Serie\\Customize]\nwwCheckBoxLOT6.Checked=" + c.preset + "\n";
        KevRun k(ini);
        writePrice(k);
        KevQuotationHost host(*k.dm, c.ac, "KEV 400 EC", "KEV 400", "6");
        auto form = quotation::createQuotationForm(*k.dm, host, KevQuotationUi(*k.dm));
        auto* plain = dynamic_cast<quotation::TFrm_Offert_a*>(form.get());
        ASSERT_TRUE(plain);
        form->show();
        const std::string what = std::string(c.ac ? "AC " : "EC ") + c.preset.toStdString();
        EXPECT_EQ(form->windowTitle(), k.dm->Text("txt0671") + " Serie") << what;
        EXPECT_EQ(plain->Label1->text(), k.dm->Text("txt0067"));
        EXPECT_EQ(plain->Label2->text(), k.dm->Text("txt0068"));
        EXPECT_EQ(plain->wwCheckBoxCSV->text(), k.dm->Text("txt0851"));
        ASSERT_EQ(form->wwRadioGroup1->count(), 2);
        EXPECT_EQ(form->wwRadioGroup1->itemText(0), k.dm->Text("txt0077"));
        EXPECT_EQ(form->wwRadioGroup1->itemText(1), k.dm->Text("txt0078"));
        EXPECT_EQ(form->wwRadioGroup1->ItemIndex(), 0);
        EXPECT_FALSE(form->ComboBox1->isVisible());
        EXPECT_FALSE(form->LabelLangue->isVisible());
        EXPECT_FALSE(form->wwCheckBoxPEB->isVisible());
        EXPECT_FALSE(form->PanelGraphLOT6->isVisible());
        EXPECT_EQ(form->wwCheckBoxLOT6->isChecked(), c.lot6Checked) << what;
        EXPECT_EQ(form->wwCheckBoxLOT6->isVisible(), c.lot6Shown) << what;
        if (c.lot6Shown) {
            QTest::mouseClick(form->wwCheckBoxLOT6, Qt::LeftButton, {}, QPoint(5, form->wwCheckBoxLOT6->height() / 2));
            EXPECT_NE(form->wwCheckBoxLOT6->isChecked(), c.lot6Checked);
            EXPECT_FALSE(form->PanelGraphLOT6->isVisible()); // no graph choice in KEV
        }
        // 1000 × 1,2 × 1,1 × 1 with 2 decimals, no thousands separator.
        EXPECT_EQ(form->Edit5->text(), "1320,00");
        EXPECT_TRUE(k.messages.isEmpty()) << k.messages.join("\n").toStdString();
    }
}

// PDF and print buttons: the job carries the kind and the Ecodesign state, the conditions hold
// the texts of this form, the form is hidden while the job runs and back when it fails; the
// CSV lists follow the user setting.
TEST(KevQuotationForm, JobsCarryTheKindLot6AndTheFormsTexts)
{
    KevRun k;
    writePrice(k);
    QTemporaryDir out;
    RecordedDocuments rec;
    QStringList messages;
    quotation::QuotationUi ui = KevQuotationUi(*k.dm);
    ui.savePdfFile = [&](QWidget*) { return out.filePath("offer.pdf"); };
    ui.choosePrinter = [](QWidget*) { return std::optional<QString>(QStringLiteral("Office printer")); };
    ui.message = [&](QWidget*, const QString& t) { messages << t; };
    KevQuotationHost host(*k.dm, false, "KEV 400 EC", "KEV 400", "6");

    // A technical sheet as PDF with the CSV lists, net prices with a 10 % discount.
    {
        auto form = quotation::createQuotationForm(*k.dm, host, ui);
        auto* plain = dynamic_cast<quotation::TFrm_Offert_a*>(form.get());
        ASSERT_TRUE(plain);
        rec.form = form.get();
        form->show();
        form->wwRadioGroup1->setItemIndex(1);
        form->wwRadioGroup2->setItemIndex(1);
        type(form->Edit5, "900,00");
        type(form->Edit6, "10");
        type(form->Edit8, "3");
        if (!plain->wwCheckBoxCSV->isChecked())
            QTest::mouseClick(plain->wwCheckBoxCSV, Qt::LeftButton, {}, QPoint(5, plain->wwCheckBoxCSV->height() / 2));
        QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
        ASSERT_EQ(rec.calls.size(), 1u);
        const auto& c = rec.calls[0];
        EXPECT_FALSE(c.ac);
        EXPECT_EQ(c.job.nochoix, 1);
        EXPECT_TRUE(c.job.LOT6);
        EXPECT_FALSE(c.job.PEB);
        EXPECT_EQ(c.job.channel, DocumentJob::Channel::Pdf);
        EXPECT_EQ(c.job.fileName, out.filePath("offer.pdf"));
        EXPECT_TRUE(c.job.wantShow);
        EXPECT_EQ(c.pb, "900,00");
        EXPECT_EQ(c.quantite, "3");
        EXPECT_FALSE(c.formVisible); // hidden while the document is drawn
        EXPECT_FALSE(c.prixBrut);
        EXPECT_DOUBLE_EQ(c.coeffRemise, 0.9);
        EXPECT_EQ(rec.csvStems, QStringList{out.filePath("offer")});
        EXPECT_EQ(form->result(), QDialog::Accepted);
        EXPECT_FALSE(form->isVisible());
    }
    // Net with an empty discount gives factor 1; without the CSV setting no lists; a failing
    // job is reported and brings the form back with its entries.
    {
        rec.failWith = "disk full";
        auto form = quotation::createQuotationForm(*k.dm, host, ui);
        auto* plain = dynamic_cast<quotation::TFrm_Offert_a*>(form.get());
        ASSERT_TRUE(plain);
        rec.form = form.get();
        form->show();
        EXPECT_EQ(form->wwRadioGroup2->ItemIndex(), 1); // kept from the last quotation
        EXPECT_TRUE(plain->wwCheckBoxCSV->isChecked());
        QTest::mouseClick(plain->wwCheckBoxCSV, Qt::LeftButton, {}, QPoint(5, plain->wwCheckBoxCSV->height() / 2));
        type(form->Edit6, "");
        type(form->Edit3, "Ecole");
        QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
        ASSERT_EQ(rec.calls.size(), 2u);
        EXPECT_DOUBLE_EQ(rec.calls[1].coeffRemise, 1.0);
        EXPECT_EQ(rec.calls[1].job.nochoix, 0);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith(k.dm->Text("txt9201"))) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].endsWith("disk full"));
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(form->Edit3->text(), "Ecole");
        EXPECT_EQ(rec.csvStems.size(), 1);

        // The print button: the printer chosen, the job on the printer channel.
        rec.failWith.clear();
        messages.clear();
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        ASSERT_EQ(rec.calls.size(), 3u);
        EXPECT_EQ(rec.calls[2].job.channel, DocumentJob::Channel::Printer);
        EXPECT_EQ(rec.calls[2].job.printerName, "Office printer");
        EXPECT_EQ(form->result(), QDialog::Accepted);
        EXPECT_TRUE(messages.isEmpty());
        EXPECT_EQ(rec.csvStems.size(), 1); // no CSV on paper
    }
    // The AC unit's job goes to the AC calls, without Ecodesign sheet.
    {
        KevQuotationHost acHost(*k.dm, true, "KEV 400 AC", "KEV 400", "8");
        auto form = quotation::createQuotationForm(*k.dm, acHost, ui);
        rec.form = form.get(); // the earlier form is gone
        form->show();
        QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
        ASSERT_EQ(rec.calls.size(), 4u);
        EXPECT_TRUE(rec.calls[3].ac);
        EXPECT_FALSE(rec.calls[3].job.LOT6);
    }
}

namespace {

// Records the finished PDFs the kit hands to the desktop's viewer.
class ViewerCalls : public QObject {
    Q_OBJECT
public:
    ViewerCalls() { QDesktopServices::setUrlHandler("file", this, "show"); }
    ~ViewerCalls() override { QDesktopServices::unsetUrlHandler("file"); }
    QList<QUrl> urls;
public slots:
    void show(const QUrl& u) { urls << u; }
};

QString pdfText(const QString& pdf)
{
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pdfPages(const QString& pdf)
{
    QProcess p;
    p.start("pdfinfo", {pdf});
    p.waitForFinished(30000);
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
        if (l.startsWith("Pages:"))
            return l.mid(6).trimmed().toInt();
    return -1;
}

QByteArray fileBytes(const QString& f)
{
    QFile in(f);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

} // namespace

// The main road to a document, in real modal loops: start form (EC, then AC through the hidden
// switch) -> list -> the first candidate's detail form -> options -> quotation form -> PDF
// button -> save dialog; the PDF is read back (EC: page 1 with both charts, the plans and the
// Ecodesign sheet; AC: page 1 and the plan page with the unit's weight) and the CSV lists lie
// beside it. Back on the detail form, then the list and the start form.
TEST(KevDocuments, StartFormToThePdfAndItsCsvListsInModalLoops)
{
    for (const bool ac : {false, true}) {
        KevRun k;
        QTemporaryDir out;
        ViewerCalls viewer;
        k.dm->settings().writeBool("Commun\\User", "Add_CSV_file", true);
        TFrm_Menu menu(*k.dm);
        menu.show();
        menu.wwEdit1->setText("2000");
        menu.wwEdit2->setText("150");
        menu.wwRadioGroup2->setItemIndex(ac ? 0 : 1);
        const QString pdf = out.filePath(ac ? "ac-offer.pdf" : "ec-offer.pdf");
        QString codeid, kev;
        bool saved = false;
        QTimer::singleShot(0, [&] {
            QDialog* list = top();
            ASSERT_TRUE(list);
            auto* ecList = dynamic_cast<fanunit::TFrm_Choix_ECM*>(list);
            auto* acList = dynamic_cast<fanunit::TFrm_Choix_AC*>(list);
            ASSERT_TRUE(ac ? acList != nullptr : ecList != nullptr);
            QPushButton* first = ac ? acList->columns[0].but : ecList->columns[0].but;
            QTimer::singleShot(0, [&] {
                auto* detail = dynamic_cast<fanunit::FanDetailForm*>(top());
                ASSERT_TRUE(detail);
                codeid = detail->shownRecord()->codeid;
                kev = detail->shownRecord()->kev;
                kevtest::whenTop<TFrm_Options>([](TFrm_Options* o) { o->BitBtnWithColor1Click(); });
                kevtest::whenTop<quotation::QuotationFormBase>([&](quotation::QuotationFormBase* q) {
                    kevtest::whenTop<QFileDialog>([&](QFileDialog* d) {
                        saved = true;
                        // The whole path in the name field: taken whatever folder the dialog is still reading.
                        if (auto* name = d->findChild<QLineEdit*>("fileNameEdit")) name->setText(pdf);
                        else d->selectFile(pdf);
                        static_cast<QDialog*>(d)->accept();
                    });
                    QTest::mouseClick(q->BitBtn2, Qt::LeftButton);
                });
                QTest::mouseClick(detail->BitBtn5, Qt::LeftButton);
                QCoreApplication::processEvents();
                EXPECT_EQ(top(), detail);
                detail->close();
            });
            QTest::mouseClick(first, Qt::LeftButton);
            list->close();
        });
        QTest::mouseClick(menu.Image1, Qt::LeftButton);
        ASSERT_TRUE(saved) << ac;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        // One message at most: a missing fan drawing is not one of them.
        EXPECT_TRUE(k.messages.isEmpty()) << k.messages.join("\n").toStdString();
        ASSERT_TRUE(QFile::exists(pdf)) << ac;
        EXPECT_EQ(viewer.urls.value(0), QUrl::fromLocalFile(pdf));
        const QString t = pdfText(pdf);
        EXPECT_TRUE(t.contains(k.dm->Text("txt0077") + " " + k.dm->Text("txt0671"))) << t.toStdString();
        EXPECT_TRUE(t.contains("dBL") && t.contains("m\u00B3/h") && t.contains("(A)")) << t.toStdString();
        if (ac) {
            EXPECT_EQ(pdfPages(pdf), 2);
            EXPECT_TRUE(t.contains("Tm="));
            EXPECT_TRUE(t.contains(k.dm->Text("txt0023") + " : ")) << t.toStdString();
            EXPECT_FALSE(t.contains(k.dm->Text("txt0023") + " : - kg"));
        } else {
            EXPECT_GE(pdfPages(pdf), 3); // page 1, the plans, the Ecodesign sheet
            EXPECT_TRUE(t.contains(k.dm->Text("txt0857"))) << t.toStdString();
        }
        // The base list: the header, the unit line, the preset base accessory.
        const QString stem = pdf.left(pdf.size() - 4);
        const QByteArray base = fileBytes(stem + "_IdBase.csv");
        ASSERT_FALSE(base.isEmpty());
        EXPECT_TRUE(base.contains(";1;" + kev.toLatin1() + ";0\r\n")) << base.toStdString();
        EXPECT_TRUE(base.contains("370004")) << base.toStdString();
        EXPECT_TRUE(QFile::exists(stem + "_IdOption.csv")); // the preset separate accessories
    }
}

#include "test_kev_quotation.moc"
