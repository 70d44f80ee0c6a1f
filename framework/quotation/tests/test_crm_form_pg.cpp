// The CRM-linked quotation form against a real server (PostgreSQL through its ODBC driver, the
// CRM tables in schema "dbo"): customer and contact picks with their cards, the archive of the
// PDF and its two rows read back, the net totals, the user identity, the pick lists, the
// discount sheet, and what happens without an archive folder or with the archive box off.
#include "PgTestDb.h"
#include "QuotationTestSupport.h"

#include <CrmOdbc.h>
#include <QuotationCommon.h>
#include <QuotationOpen.h>
#include <Src_KVGsql.h>
#include <Src_KVGsql_PickList.h>

#include <KvSys.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace kv::quotation;
using kv::odbc::Connection;
using qtest::Answers;
using qtest::FakeHost;
using qtest::Program;

namespace {

const QString kCrm = QStringLiteral("CrmSQL");
const QDateTime kNow(QDate(2026, 12, 21), QTime(10, 11, 12));

void type(QWidget* e, const QString& text)
{
    if (auto* l = qobject_cast<QLineEdit*>(e)) l->clear();
    for (const QChar ch : text) QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

void clickRadio(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(7, b->height() / 2)); }

void pick(QComboBox* c, const QString& text)
{
    int i = -1;
    for (int k = 0; k < c->count(); ++k)
        if (c->itemText(k) == text) i = k;
    ASSERT_GE(i, 0) << text.toStdString();
    c->setCurrentIndex(i);
    emit c->activated(i);
}

class CrmForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = std::make_unique<kvtest::PgTestDb>();
        program = std::make_unique<Program>();
        auto& s = program->settings();
        s.writeString(kCrm, QStringLiteral("LinkedWithCRMKVG"), QStringLiteral("1"));
        s.writeString(kCrm, QStringLiteral("dbCRM"), db->crm());
        s.writeString(kCrm, QStringLiteral("dbMIS"), db->mis());
        s.writeString(kCrm, QStringLiteral("DossierPdfPath"), archive.path());
        host = std::make_unique<FakeHost>(*program->dm);
        host->price = 1000;
        raw = Connection::open(db->crm());
        kv::Clock::setOverride([] { return kNow; });
    }
    void TearDown() override { kv::Clock::setOverride({}); }

    kv::TDM1& dm() { return *program->dm; }

    std::unique_ptr<TFrm_KVGsql> form(const QuotationUi& ui)
    {
        auto base = createQuotationForm(dm(), *host, ui);
        auto* f = dynamic_cast<TFrm_KVGsql*>(base.get());
        EXPECT_NE(f, nullptr) << answers.messages.join(u'\n').toStdString();
        if (!f) return nullptr;
        base.release();
        std::unique_ptr<TFrm_KVGsql> out(f);
        out->show();
        return out;
    }
    std::unique_ptr<TFrm_KVGsql> form() { return form(answers.ui()); }

    std::unique_ptr<kv::odbc::Statement> rows(const char* table)
    {
        return raw->execute(QStringLiteral("SELECT * FROM dbo.%1 ORDER BY eFileNo").arg(QLatin1String(table)));
    }
    std::int64_t count(const char* table)
    {
        auto q = raw->execute(QStringLiteral("SELECT COUNT(*) AS n FROM dbo.%1").arg(QLatin1String(table)));
        q->next();
        return *q->integer(QStringLiteral("n"));
    }
    QStringList archiveFiles() const { return QDir(archive.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    std::unique_ptr<kvtest::PgTestDb> db;
    std::unique_ptr<Program> program;
    std::unique_ptr<FakeHost> host;
    std::unique_ptr<Connection> raw;
    QTemporaryDir archive;
    QTemporaryDir out;
    Answers answers;
};

} // namespace

TEST_F(CrmForm, PicksCustomerAndContactAndArchivesThePdfWithBothRows)
{
    auto f = form();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Edit5->text(), QStringLiteral("1000,00"));
    EXPECT_EQ(f->LabelDelaiMin->text(), QStringLiteral(" Délai minimum (semaines) : 6"));
    EXPECT_EQ(f->JvDBLookupCombo1->currentIndex(), -1); // nothing stored yet
    EXPECT_EQ(f->Label14->text(), QStringLiteral("City"));
    EXPECT_TRUE(f->wwCheckBox1->isChecked());

    pick(f->JvDBLookupCombo1, QStringLiteral("Zephyr Klimatechnik"));
    const QStringList card = f->Memo1->toPlainText().split(u'\n');
    ASSERT_EQ(card.size(), 8);
    EXPECT_EQ(card[0], QStringLiteral("Zephyr Klimatechnik GmbH  (Installateur)"));
    EXPECT_EQ(card[2], QStringLiteral("52062 Aachen"));
    EXPECT_EQ(f->LabelURL1->text(), QStringLiteral("https://zephyr.example"));
    EXPECT_EQ(f->LabelURL3->text(), QStringLiteral("info@zephyr.example"));
    EXPECT_EQ(f->JvDBLookupCombo2->count(), 2);
    pick(f->JvDBLookupCombo2, QStringLiteral("Becker"));
    EXPECT_EQ(f->Memo2->toPlainText().split(u'\n').value(0), QStringLiteral("Herr Jonas Becker (DE)"));
    EXPECT_EQ(f->LabelURL2->text(), QStringLiteral("j.becker@zephyr.example"));
    QTest::mouseClick(f->LabelURL2, Qt::LeftButton);
    ASSERT_EQ(answers.opened.size(), 1u);
    EXPECT_EQ(answers.opened[0].toString(), QStringLiteral("mailto:j.becker@zephyr.example"));

    type(f->Edit3, QStringLiteral("Rénovation école"));
    type(f->Edit4, QStringLiteral("REF-118"));
    type(f->Edit1, QStringLiteral("Aachen"));
    type(f->Edit8, QStringLiteral("2"));
    type(f->Edit6, QStringLiteral("10"));
    type(f->Edit9, QStringLiteral("Montage compris"));
    QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    EXPECT_TRUE(answers.messages.isEmpty()) << answers.messages.join(u'\n').toStdString();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(answers.saveAsked, 0);

    // The PDF: written by the program's printing form under its archive name, then shown.
    const QString name = QStringLiteral("20261221101112jdoe.pdf");
    const QString pdf = QDir(archive.path()).filePath(name);
    EXPECT_EQ(archiveFiles(), QStringList{name});
    ASSERT_EQ(host->jobs.size(), 1u);
    EXPECT_EQ(host->jobs[0].channel, DocumentJob::Channel::Pdf);
    EXPECT_FALSE(host->jobs[0].wantShow);
    ASSERT_EQ(answers.opened.size(), 2u);
    EXPECT_EQ(answers.opened[1], QUrl::fromLocalFile(pdf));
    const QString text = qtest::pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Company: Zephyr Klimatechnik"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Contact: Herr Jonas Becker")));
    EXPECT_TRUE(text.contains(QStringLiteral("Subject: Rénovation école")));

    auto t = rows("TeFile01");
    ASSERT_TRUE(t->next());
    EXPECT_EQ(t->text(QStringLiteral("DocumentType")), QStringLiteral("Offre de prix"));
    EXPECT_EQ(t->text(QStringLiteral("CustNo")), QStringLiteral("1"));
    EXPECT_EQ(t->text(QStringLiteral("ContactNo")), QStringLiteral("2"));
    EXPECT_EQ(t->text(QStringLiteral("Concern")), QStringLiteral("Rénovation école"));
    EXPECT_EQ(t->text(QStringLiteral("Reference")), QStringLiteral("REF-118"));
    EXPECT_EQ(t->text(QStringLiteral("City")), QStringLiteral("Aachen"));
    EXPECT_EQ(t->text(QStringLiteral("GrossPrice")), QStringLiteral("1000,00"));
    EXPECT_EQ(t->text(QStringLiteral("Qty")), QStringLiteral("2"));
    EXPECT_EQ(t->text(QStringLiteral("Discount")), QStringLiteral("10"));
    EXPECT_EQ(*t->real(QStringLiteral("TotalNetCost")), 1800.0);
    EXPECT_EQ(t->text(QStringLiteral("PaymentTerms")), QStringLiteral("30 days net"));
    EXPECT_EQ(t->text(QStringLiteral("DeliveryTime")), QStringLiteral("2 weeks")); // the default id 1
    EXPECT_EQ(t->text(QStringLiteral("Comments")), QStringLiteral("Montage compris\r"));
    EXPECT_EQ(t->text(QStringLiteral("eFileName")), name);
    EXPECT_EQ(t->text(QStringLiteral("Modele")), QStringLiteral("VENTRA HS 450 GT L"));
    EXPECT_EQ(t->dateTime(QStringLiteral("CreationDate")), kNow);
    const std::int64_t eFileNo = *t->integer(QStringLiteral("eFileNo"));
    EXPECT_FALSE(t->next());

    auto s = rows("HsKVGSoftSelection01");
    ASSERT_TRUE(s->next());
    EXPECT_EQ(*s->integer(QStringLiteral("eFileNo")), eFileNo);
    EXPECT_EQ(*s->integer(QStringLiteral("CustNo")), 1);
    EXPECT_EQ(*s->integer(QStringLiteral("ContactNo")), 2);
    EXPECT_EQ(s->text(QStringLiteral("eFileName")), name);
    EXPECT_EQ(*s->real(QStringLiteral("TotalNetCost")), 1800.0);
    EXPECT_EQ(s->text(QStringLiteral("ProgramUser")), QStringLiteral("John Doe (10.1.2.3)"));
    EXPECT_EQ(s->text(QStringLiteral("ProgramPath")), QStringLiteral("/opt/kalvor/VENTRA HS GT Serie/"));
    EXPECT_EQ(s->text(QStringLiteral("ProgramFile")), QStringLiteral("VENTRAHSGT"));
    EXPECT_FALSE(s->next());

    // The page header reads the customer and contact from the last quotation's entries, and
    // the next quotation starts from them.
    auto& st = program->settings();
    EXPECT_EQ(st.readString(QStringLiteral("Commun\\LastOffre"), QStringLiteral("societe")), QStringLiteral("Zephyr Klimatechnik"));
    EXPECT_EQ(st.readString(QStringLiteral("Commun\\LastOffre"), QStringLiteral("SexeContact")), QStringLiteral("Herr"));
    f.reset();
    auto again = form();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->JvDBLookupCombo1->currentText(), QStringLiteral("Zephyr Klimatechnik"));
    EXPECT_EQ(again->JvDBLookupCombo2->currentText(), QStringLiteral("Becker"));
    EXPECT_TRUE(again->Memo2->toPlainText().startsWith(QStringLiteral("Herr Jonas Becker")));
    EXPECT_EQ(again->Edit1->text(), QStringLiteral("Aachen"));
    // Changing the customer clears the contact and its card.
    pick(again->JvDBLookupCombo1, QStringLiteral("Aérotech"));
    EXPECT_EQ(again->JvDBLookupCombo2->currentIndex(), -1);
    EXPECT_TRUE(again->Memo2->toPlainText().isEmpty());
    EXPECT_TRUE(again->LabelURL2->text().isEmpty());
    EXPECT_EQ(again->JvDBLookupCombo2->count(), 1);
}

// A mail or web label whose address no program of this computer opens says so in the user's
// language, with the address in a text the user can select and copy (here no program takes
// any address: the desktop's own opening, without a hook, fails).
TEST_F(CrmForm, AnAddressNoProgramOpensIsShownToCopy)
{
    QuotationUi ui = answers.ui();
    ui.openUrl = nullptr;
    ui.message = nullptr;
    auto f = form(ui);
    ASSERT_TRUE(f);
    pick(f->JvDBLookupCombo1, QStringLiteral("Zephyr Klimatechnik"));
    pick(f->JvDBLookupCombo2, QStringLiteral("Becker"));
    for (QLabel* label : {f->LabelURL2, f->LabelURL1}) {
        SCOPED_TRACE(label->objectName().toStdString());
        QString text;
        Qt::TextInteractionFlags flags;
        int boxes = 0;
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    ++boxes;
                    text = box->text();
                    flags = box->textInteractionFlags();
                    box->accept();
                }
        });
        QTest::mouseClick(label, Qt::LeftButton);
        ASSERT_EQ(boxes, 1);
        EXPECT_EQ(text, dm().Text(QStringLiteral("txt9932")).replace(QStringLiteral("%1"), label->text()));
        EXPECT_TRUE(text.contains(label->text()));
        EXPECT_TRUE(flags.testFlag(Qt::TextSelectableByMouse));
    }
    EXPECT_TRUE(answers.opened.empty());
}

TEST_F(CrmForm, NetTotalOfEachPrintedDocument)
{
    struct Case {
        int kind;
        const char *gross, *qty, *discount;
        double total;
    };
    const Case cases[] = {
        {0, "1000", "2", "10", 1800.0},   {1, "1000", "2", "10", 0.0},   {2, "1000", "2", "10", 0.0},
        {0, "1000", "", "", 1000.0},      {0, "1000", "2", "abc", 2000.0}, {0, "1.000", "2", "0", 2.0}, // a typed point is the decimal comma
        {0, "200,50", "3", "12,5", 526.31},
    };
    for (const Case& c : cases) {
        auto f = form();
        ASSERT_TRUE(f);
        clickRadio(f->wwRadioGroup1->button(c.kind));
        type(f->Edit5, QString::fromLatin1(c.gross));
        type(f->Edit8, QString::fromLatin1(c.qty));
        type(f->Edit6, QString::fromLatin1(c.discount));
        type(f->Edit9, QString());
        type(f->Edit10, QString());
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        EXPECT_EQ(f->result(), QDialog::Accepted);
    }
    EXPECT_TRUE(answers.messages.isEmpty()) << answers.messages.join(u'\n').toStdString();
    // Each document: printed, then its archive copy written.
    ASSERT_EQ(host->jobs.size(), 2 * std::size(cases));
    EXPECT_EQ(host->jobs[0].channel, DocumentJob::Channel::Printer);
    EXPECT_EQ(host->jobs[0].printerName, QStringLiteral("Office printer"));
    EXPECT_EQ(host->jobs[1].channel, DocumentJob::Channel::Pdf);
    EXPECT_TRUE(answers.opened.empty()); // the archive copy of a printed document is not shown

    auto t = rows("TeFile01");
    const char* kinds[] = {"Offre de prix", "Fiche technique", "Bon de commande"};
    for (const Case& c : cases) {
        ASSERT_TRUE(t->next());
        EXPECT_EQ(t->text(QStringLiteral("DocumentType")), QLatin1String(kinds[c.kind]));
        EXPECT_DOUBLE_EQ(*t->real(QStringLiteral("TotalNetCost")), c.total) << c.gross << " " << c.qty << " " << c.discount;
        // Neither customer nor contact, both comments empty.
        EXPECT_EQ(t->text(QStringLiteral("CustNo")), QStringLiteral("0"));
        EXPECT_EQ(t->text(QStringLiteral("ContactNo")), QStringLiteral("0"));
        EXPECT_EQ(t->text(QStringLiteral("Comments")), QStringLiteral("\r"));
    }
    auto s = rows("HsKVGSoftSelection01");
    ASSERT_TRUE(s->next());
    EXPECT_EQ(*s->integer(QStringLiteral("CustNo")), 0);
    EXPECT_EQ(*s->integer(QStringLiteral("ContactNo")), 0);
    EXPECT_EQ(count("HsKVGSoftSelection01"), std::int64_t(std::size(cases)));
}

TEST_F(CrmForm, TwoArchivesInOneSecondKeepBothDocuments)
{
    for (const char* subject : {"First", "Second"}) {
        auto f = form();
        ASSERT_TRUE(f);
        type(f->Edit3, QString::fromLatin1(subject));
        QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    }
    EXPECT_TRUE(answers.messages.isEmpty()) << answers.messages.join(u'\n').toStdString();
    const QStringList files{QStringLiteral("20261221101112jdoe.pdf"), QStringLiteral("20261221101112jdoe_2.pdf")};
    EXPECT_EQ(archiveFiles(), files);
    EXPECT_TRUE(qtest::pdfText(QDir(archive.path()).filePath(files[0])).contains(QStringLiteral("Subject: First")));
    EXPECT_TRUE(qtest::pdfText(QDir(archive.path()).filePath(files[1])).contains(QStringLiteral("Subject: Second")));
    auto t = rows("TeFile01");
    for (const QString& name : files) {
        ASSERT_TRUE(t->next());
        EXPECT_EQ(t->text(QStringLiteral("eFileName")), name);
    }
    auto s = rows("HsKVGSoftSelection01");
    for (const QString& name : files) {
        ASSERT_TRUE(s->next());
        EXPECT_EQ(s->text(QStringLiteral("eFileName")), name);
    }
}

TEST_F(CrmForm, WithoutArchiveFolderThePaperCopyPrintsAndThePdfIsSavedElsewhere)
{
    const QString missing = out.filePath(QStringLiteral("no such folder"));
    struct Case {
        QString folder;
        const char* key;
    };
    for (const Case& c : {Case{QString(), "txt9100"}, Case{missing, "txt9101"}}) {
        answers = Answers{};
        host->jobs.clear();
        program->settings().writeString(kCrm, QStringLiteral("DossierPdfPath"), c.folder);
        const QString expected = dm().Text(QString::fromLatin1(c.key));

        auto f = form();
        ASSERT_TRUE(f);
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        ASSERT_EQ(host->jobs.size(), 1u);
        EXPECT_EQ(host->jobs[0].channel, DocumentJob::Channel::Printer);
        ASSERT_EQ(answers.messages.size(), 1);
        EXPECT_TRUE(answers.messages[0].startsWith(expected)) << answers.messages[0].toStdString();
        EXPECT_EQ(f->result(), QDialog::Accepted);

        answers.messages.clear();
        answers.savePath = out.filePath(QStringLiteral("kept-%1").arg(QLatin1String(c.key)));
        auto g = form();
        ASSERT_TRUE(g);
        QTest::mouseClick(g->BitBtn2, Qt::LeftButton);
        ASSERT_EQ(answers.messages.size(), 1);
        EXPECT_TRUE(answers.messages[0].startsWith(expected));
        EXPECT_EQ(answers.saveAsked, 1);
        ASSERT_EQ(host->jobs.size(), 2u);
        EXPECT_EQ(host->jobs[1].fileName, answers.savePath + QStringLiteral(".pdf"));
        EXPECT_TRUE(host->jobs[1].wantShow);
        EXPECT_TRUE(QFileInfo::exists(answers.savePath + QStringLiteral(".pdf")));
        EXPECT_EQ(g->result(), QDialog::Accepted);
    }
    EXPECT_FALSE(QFileInfo::exists(missing)); // never created
    EXPECT_EQ(count("TeFile01"), 0);
    EXPECT_EQ(count("HsKVGSoftSelection01"), 0);
}

TEST_F(CrmForm, ArchiveBoxUncheckedArchivesNothing)
{
    answers.savePath = out.filePath(QStringLiteral("not archived.pdf"));
    auto f = form();
    ASSERT_TRUE(f);
    QTest::mouseClick(f->wwCheckBox1, Qt::LeftButton);
    ASSERT_FALSE(f->wwCheckBox1->isChecked());
    QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    EXPECT_EQ(answers.saveAsked, 1);
    EXPECT_TRUE(QFileInfo::exists(answers.savePath));
    EXPECT_EQ(f->result(), QDialog::Accepted);

    auto g = form();
    ASSERT_TRUE(g);
    QTest::mouseClick(g->wwCheckBox1, Qt::LeftButton);
    QTest::mouseClick(g->BitBtn1, Qt::LeftButton);
    ASSERT_EQ(host->jobs.size(), 2u);
    EXPECT_EQ(host->jobs[1].channel, DocumentJob::Channel::Printer);
    EXPECT_TRUE(archiveFiles().isEmpty());
    EXPECT_EQ(count("TeFile01"), 0);
    EXPECT_TRUE(answers.messages.isEmpty());
}

TEST_F(CrmForm, ProgramUserFromTheCrmUserList)
{
    struct Case {
        const char* logon;
        bool usersReachable;
        const char* programUser;
    };
    const Case cases[] = {
        {"o'brien", true, "Seán O'Brien (10.1.2.3)"},
        {"nobody", true, "nobody (10.1.2.3)"},
        {"jdoe", false, "jdoe (10.1.2.3)"},
    };
    for (const Case& c : cases) {
        answers.logon = QString::fromUtf8(c.logon);
        QuotationUi ui = answers.ui();
        const QString crm = db->crm();
        const QString mis = c.usersReachable ? db->mis()
                                             : QStringLiteral("Driver={PostgreSQL Unicode};Server=127.0.0.1;Port=1;Database=mis;Uid=crm;");
        ui.connectCrm = [crm, mis](kv::TDM1&) -> kv::crm::Result<CrmLink> {
            auto opened = kv::crm::OdbcCrmDatabase::open(crm);
            if (!opened) return opened.failure();
            CrmLink l;
            l.crm = std::move(opened.value());
            l.users = std::make_unique<kv::crm::OdbcUserDirectory>(mis);
            return l;
        };
        auto f = form(ui);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->getUserAndIP(), QString::fromUtf8(c.programUser));
        QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    }
    EXPECT_TRUE(answers.messages.isEmpty()) << answers.messages.join(u'\n').toStdString();
    auto s = rows("HsKVGSoftSelection01");
    for (const Case& c : cases) {
        ASSERT_TRUE(s->next());
        EXPECT_EQ(s->text(QStringLiteral("ProgramUser")), QString::fromUtf8(c.programUser));
        EXPECT_TRUE(s->text(QStringLiteral("eFileName")).startsWith(QStringLiteral("20261221101112") + QString::fromUtf8(c.logon).replace(u'\'', u'\'')));
    }
}

TEST_F(CrmForm, FailingSelectionRowIsReportedAndTheDocumentStays)
{
    raw->execute(QStringLiteral("DROP TABLE dbo.HsKVGSoftSelection01"));
    auto f = form();
    ASSERT_TRUE(f);
    QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    ASSERT_EQ(answers.messages.size(), 1);
    EXPECT_TRUE(answers.messages[0].startsWith(dm().Text(QStringLiteral("txt9105")))) << answers.messages[0].toStdString();
    EXPECT_EQ(count("TeFile01"), 1);
    EXPECT_EQ(archiveFiles().size(), 1);
    EXPECT_EQ(answers.opened.size(), 1u); // the archived PDF is still shown
    EXPECT_EQ(f->result(), QDialog::Accepted);
}

TEST_F(CrmForm, FailingDocumentRowIsReportedAndThePdfKept)
{
    raw->execute(QStringLiteral("DROP TABLE dbo.TeFile01"));
    auto f = form();
    ASSERT_TRUE(f);
    QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    ASSERT_EQ(answers.messages.size(), 1);
    EXPECT_TRUE(answers.messages[0].startsWith(dm().Text(QStringLiteral("txt9104")))) << answers.messages[0].toStdString();
    EXPECT_EQ(archiveFiles().size(), 1);
    EXPECT_EQ(count("HsKVGSoftSelection01"), 0);
    EXPECT_EQ(f->result(), QDialog::Accepted);
}

TEST_F(CrmForm, PickListsOfEarlierDocuments)
{
    raw->execute(QStringLiteral("INSERT INTO dbo.TeFile01 (Concern, Reference, City) VALUES (?, ?, ?), (?, ?, ?), (?, ?, ?)"),
                 {kv::odbc::Value::text(QStringLiteral("Extension hall B")), kv::odbc::Value::text(QStringLiteral("R-2")),
                  kv::odbc::Value::text(QStringLiteral("Namur")), kv::odbc::Value::text(QStringLiteral("Bureaux Liège")),
                  kv::odbc::Value::text(QStringLiteral("R-1")), kv::odbc::Value::text(QStringLiteral("Liège")),
                  kv::odbc::Value::text(QStringLiteral("Extension hall B")), kv::odbc::Value::text(QStringLiteral("R-3")),
                  kv::odbc::Value::text(QStringLiteral("Namur"))});
    auto f = form();
    ASSERT_TRUE(f);
    QStringList listed;
    QString caption;
    int rowsShown = 0;
    auto answer = [&](const QString& typed, bool ok) {
        QTimer::singleShot(0, [&, typed, ok] {
            auto* d = qobject_cast<TFrm_KVGsql_PickList*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            caption = d->windowTitle();
            listed.clear();
            for (int i = 0; i < d->wwDBLookupCombo1->count(); ++i) listed << d->wwDBLookupCombo1->itemText(i);
            d->wwDBLookupCombo1BeforeDropDown();
            rowsShown = d->wwDBLookupCombo1->maxVisibleItems();
            d->wwDBLookupCombo1->setFocus();
            QTest::keyClicks(d->wwDBLookupCombo1->lineEdit(), typed);
            QTest::mouseClick(ok ? d->BitBtnWithColor2 : d->BitBtnWithColor1, Qt::LeftButton);
        });
    };
    answer(QStringLiteral("ext"), true);
    QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
    EXPECT_EQ(caption, QStringLiteral("Concerne ..."));
    EXPECT_EQ(listed, (QStringList{QStringLiteral("Bureaux Liège"), QStringLiteral("Extension hall B")}));
    EXPECT_EQ(rowsShown, 2);
    EXPECT_EQ(f->Edit3->text(), QStringLiteral("Extension hall B")); // completed from the list

    type(f->Edit4, QStringLiteral("mine"));
    answer(QStringLiteral("R-"), false);
    QTest::mouseClick(f->BitBtn4, Qt::LeftButton);
    EXPECT_EQ(listed, (QStringList{QStringLiteral("R-1"), QStringLiteral("R-2"), QStringLiteral("R-3")}));
    EXPECT_EQ(f->Edit4->text(), QStringLiteral("mine")); // Close changes nothing

    raw->execute(QStringLiteral("DELETE FROM dbo.TeFile01"));
    answer(QStringLiteral("Mons"), true);
    QTest::mouseClick(f->BitBtn5, Qt::LeftButton);
    EXPECT_EQ(caption, QStringLiteral("Localité ..."));
    EXPECT_TRUE(listed.isEmpty());
    EXPECT_EQ(f->Edit1->text(), QStringLiteral("Mons")); // what the user typed
}

TEST_F(CrmForm, DiscountSheetOfTheCustomer)
{
    QTemporaryDir sheets;
    QFile(QDir(sheets.path()).filePath(QStringLiteral("zephyr.xlsx"))).open(QIODevice::WriteOnly);
    program->settings().writeString(kCrm, QStringLiteral("PopupPath"), sheets.path());
    program->settings().writeString(kCrm, QStringLiteral("ExcelPathPgm"), QStringLiteral("/bin/true"));
    auto f = form();
    ASSERT_TRUE(f);
    pick(f->JvDBLookupCombo1, QStringLiteral("Zephyr Klimatechnik"));
    QTest::mouseClick(f->SpeedButton3, Qt::LeftButton);
    ASSERT_EQ(answers.started.size(), 1u);
    EXPECT_EQ(answers.started[0],
              (QStringList{QStringLiteral("/bin/true"), QDir(sheets.path()).filePath(QStringLiteral("zephyr.xlsx"))}));
    pick(f->JvDBLookupCombo1, QStringLiteral("Aérotech"));
    QTest::mouseClick(f->SpeedButton3, Qt::LeftButton);
    EXPECT_EQ(answers.messages, QStringList{QStringLiteral("No discount sheet for this customer.")});
    QTest::mouseClick(f->LabelURL1, Qt::LeftButton);
    ASSERT_EQ(answers.opened.size(), 1u);
    EXPECT_EQ(answers.opened[0].toString(), QStringLiteral("https://aerotech.example"));
}

// A customer without a discount sheet is told so in the program's language.
TEST_F(CrmForm, NoDiscountSheetIsSaidInTheUsersLanguage)
{
    struct Case {
        int language;
        const char* said;
    };
    for (const Case& c : {Case{3, "Geen kortingsblad voor deze klant."}, Case{4, "Kein Rabattblatt für diesen Kunden."},
                          Case{2, "Pas de fiche de remise pour ce client."}}) {
        SCOPED_TRACE(c.language);
        program->settings().writeString(QStringLiteral("Commun\\User"), QStringLiteral("Languageid"), QString::number(c.language));
        answers.messages.clear();
        auto f = form();
        ASSERT_TRUE(f);
        pick(f->JvDBLookupCombo1, QStringLiteral("Aérotech"));
        QTest::mouseClick(f->SpeedButton3, Qt::LeftButton);
        EXPECT_EQ(answers.messages, QStringList{QString::fromUtf8(c.said)});
        EXPECT_TRUE(answers.started.empty());
    }
}

TEST_F(CrmForm, FailingArchiveDocumentKeepsTheFormOpen)
{
    host->failDocuments = true;
    auto f = form();
    ASSERT_TRUE(f);
    QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    ASSERT_EQ(answers.messages.size(), 1);
    EXPECT_TRUE(answers.messages[0].startsWith(dm().Text(QStringLiteral("txt9103")))) << answers.messages[0].toStdString();
    EXPECT_TRUE(answers.messages[0].contains(QStringLiteral("out of paper")));
    EXPECT_TRUE(archiveFiles().isEmpty()); // no half-written or empty archive file is left
    EXPECT_EQ(count("TeFile01"), 0);
    EXPECT_TRUE(f->isVisible());
    EXPECT_NE(f->result(), QDialog::Accepted);
}

// The fields' lengths (40 and 125 characters) hold for typing; what the last quotation stored
// comes back whole, and so does what a pick list of the archive gives.
TEST_F(CrmForm, StoredTextsComeBackWholeTypingStopsAtTheLength)
{
    auto& s = dm().settings();
    const QString subject(60, u's'), comment(200, u'c');
    s.writeString(QStringLiteral("Commun\\LastOffre"), QStringLiteral("concerne"), subject);
    s.writeString(QStringLiteral("Commun\\LastOffre"), QStringLiteral("commentaire1"), comment);
    s.writeString(QStringLiteral("Commun\\LastOffre"), QStringLiteral("localite"), QString(45, u'l'));
    auto f = form();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Edit3->text(), subject);
    EXPECT_EQ(f->Edit9->text(), comment);
    EXPECT_EQ(f->Edit1->text(), QString(45, u'l'));
    f->Edit4->clear();
    QTest::keyClicks(f->Edit4, QString(60, u'r'));
    EXPECT_EQ(f->Edit4->text(), QString(40, u'r'));
    f->Edit10->clear();
    QTest::keyClicks(f->Edit10, QString(200, u'x'));
    EXPECT_EQ(f->Edit10->text(), QString(125, u'x'));
}
