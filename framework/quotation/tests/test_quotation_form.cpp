// The plain quotation form on the sample catalogue: typed entries, the print and PDF jobs with
// their CSV lists (PDF read back), the remembered entries, the certificate presets, the
// documentation-language list, the term lookups and the opening rule.
#include "QuotationTestSupport.h"

#include <QuotationCommon.h>
#include <QuotationOpen.h>
#include <Src_KVGsql.h>
#include <Src_Offert_a.h>

#include <KvSys.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QThread>
#include <gtest/gtest.h>

using namespace kv::quotation;
using qtest::Answers;
using qtest::FakeHost;
using qtest::Program;

namespace {

// Both sections live in the program's settings. The tests seed them before a form is built and
// read kLastOffre back afterwards, so the strings must match the sections the form uses.
const QString kLastOffre = QStringLiteral("Commun\\LastOffre");
const QString kUser = QStringLiteral("Commun\\User");

// Goes through createQuotationForm, so the opening rule is exercised as well, and expects the
// plain form with no CRM link configured. The window is shown without a modal loop: the test
// carries on, sends its clicks and can read result() and isVisible() afterwards.
std::unique_ptr<TFrm_Offert_a> plainForm(Program& p, FakeHost& host, Answers& a)
{
    auto base = createQuotationForm(*p.dm, host, a.ui());
    auto* plain = dynamic_cast<TFrm_Offert_a*>(base.get());
    EXPECT_NE(plain, nullptr);
    // The base pointer gives up ownership before the derived one takes it, so exactly one
    // unique_ptr deletes the form. The cast has to come first, while base still holds the object.
    base.release();
    std::unique_ptr<TFrm_Offert_a> form(plain);
    form->show();
    return form;
}

// Types the text key by key (accented letters included).
void type(QWidget* e, const QString& text)
{
    // Only a line edit is emptied first; on another kind of widget the keys add to what is there.
    if (auto* l = qobject_cast<QLineEdit*>(e)) l->clear();
    // The character travels as the event's text with an unknown key code, so é or ô needs no key
    // of its own on a keyboard layout.
    for (const QChar ch : text) QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// A click on a radio button's indicator.
void clickRadio(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(7, b->height() / 2)); }

// The match is exact, case and accents included. The first of several equal items wins, and -1
// means none.
int comboIndexOf(QComboBox* c, const QString& text)
{
    for (int i = 0; i < c->count(); ++i)
        if (c->itemText(i) == text) return i;
    return -1;
}

// A missing text fails the test, but ASSERT_GE returns from this helper only: the calling test
// goes on with the old selection.
void pick(QComboBox* c, const QString& text)
{
    const int i = comboIndexOf(c, text);
    ASSERT_GE(i, 0) << text.toStdString();
    c->setCurrentIndex(i);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user. It is
    // emitted by hand so that handlers tied to a user's choice run too.
    emit c->activated(i);
}

} // namespace

// Follows one quotation from start to end: typed entries, the job handed to the host, the text of
// the finished PDF, the shared state S, the stored entries, and a second form filled from those.
TEST(PlainQuotationForm, PdfWithCsvListsFromTypedEntries)
{
    Program p;
    p.settings().writeString(kUser, QStringLiteral("Devise"), QStringLiteral("EUR"));
    FakeHost host(*p.dm);
    Answers a;
    QTemporaryDir out;
    a.savePath = out.filePath(QStringLiteral("Offre Aérotech")); // the dialog adds ".pdf"
    auto form = plainForm(p, host, a);

    // The price comes from the host and not from the settings; here the fake host's preset price
    // is used, shown with a comma and two decimals.
    EXPECT_EQ(form->Edit5->text(), QStringLiteral("1234,50"));
    EXPECT_EQ(form->windowTitle(), p.dm->Text(QStringLiteral("txt0855")));
    EXPECT_EQ(form->wwRadioGroup1->itemText(0), QStringLiteral("Quotation"));
    EXPECT_EQ(form->Label1->text(), QStringLiteral("Company")); // accelerator mark removed
    EXPECT_EQ(form->wwRadioGroup2->itemText(0), QStringLiteral("Gross/Discount"));
    EXPECT_EQ(form->Labeldevise->text(), QStringLiteral("EUR"));
    EXPECT_EQ(form->wwDBLookupCombo1->currentText(), QStringLiteral("30 days net")); // default id 2
    EXPECT_EQ(form->ComboBox1->count(), 9);

    type(form->Edit1, QStringLiteral("Aérotech SA"));
    type(form->Edit2, QStringLiteral("Dubois"));
    type(form->Edit3, QStringLiteral("Rénovation école"));
    type(form->Edit4, QStringLiteral("REF-118"));
    type(form->Edit6, QStringLiteral("12,5"));
    type(form->Edit8, QStringLiteral("2"));
    type(form->Edit7, QStringLiteral("3 mois"));
    pick(form->wwDBLookupCombo1, QStringLiteral("Cash on delivery"));
    clickRadio(form->wwRadioGroup2->button(1)); // net prices
    QTest::mouseClick(form->wwCheckBoxCSV, Qt::LeftButton);
    // The CSV choice is stored by the click itself, before any document is asked for.
    EXPECT_TRUE(p.settings().readBool(kUser, QStringLiteral("Add_CSV_file"), false));
    QTest::mouseClick(form->BitBtn2, Qt::LeftButton);

    EXPECT_EQ(form->result(), QDialog::Accepted);
    // A fatal check, because jobs[0] is read next and would be out of range in an empty list.
    ASSERT_EQ(host.jobs.size(), 1u);
    const DocumentJob& job = host.jobs[0];
    const QString pdf = a.savePath + QStringLiteral(".pdf");
    EXPECT_EQ(job.channel, DocumentJob::Channel::Pdf);
    EXPECT_EQ(job.fileName, pdf);
    EXPECT_TRUE(job.wantShow);
    EXPECT_EQ(job.nochoix, 0);
    EXPECT_FALSE(job.PEB); // language 1: no EPB box
    EXPECT_TRUE(job.LOT6);
    EXPECT_TRUE(job.GRAPHLOT6);

    const QString text = qtest::pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Quotation"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Company: Aérotech SA")));
    EXPECT_TRUE(text.contains(QStringLiteral("Dubois")));
    // The document still carries the gross price although net prices were chosen. The discount
    // travels beside it as a factor: 12,5 % gives 1 - 12,5 / 100 = 0,875, with the gross flag at
    // 0.
    EXPECT_TRUE(text.contains(QStringLiteral("Gross: 1234,50 EUR")));
    EXPECT_TRUE(text.contains(QStringLiteral("Payment: Cash on delivery")));
    EXPECT_TRUE(text.contains(QStringLiteral("CoeffRemise: 0,875")));
    EXPECT_TRUE(text.contains(QStringLiteral("Gross prices: 0")));

    ASSERT_EQ(host.csvStems.size(), 1u);
    // The lists are named from the document's path without ".pdf", and each list adds its own
    // ending, such as "_IdBase.csv".
    EXPECT_EQ(host.csvStems[0], a.savePath);
    EXPECT_TRUE(QFileInfo::exists(a.savePath + QStringLiteral("_IdBase.csv")));

    // 0.875 is 7/8 and has an exact binary form, so the strict comparison holds even if the factor
    // passed through a float.
    EXPECT_DOUBLE_EQ(p.dm->S.CoeffRemise, 0.875);
    EXPECT_FALSE(p.dm->S.ShowPrixBrut);
    auto& s = p.settings();
    EXPECT_EQ(s.readString(kLastOffre, QStringLiteral("societe")), QStringLiteral("Aérotech SA"));
    // The payment term is remembered by its table id and not by its text or position: "Cash on
    // delivery" is id 1, next to "30 days net" with id 2.
    EXPECT_EQ(s.readString(kLastOffre, QStringLiteral("paiement")), QStringLiteral("1"));
    EXPECT_EQ(s.readString(kLastOffre, QStringLiteral("delai")), QStringLiteral("1"));
    EXPECT_EQ(s.readString(kLastOffre, QStringLiteral("ShowPrixBrut")), QStringLiteral("0"));
    EXPECT_EQ(p.dm->S.MyConditions.NomContact, QStringLiteral("Dubois"));
    EXPECT_EQ(p.dm->S.MyConditions.PB, QStringLiteral("1234,50"));
    EXPECT_TRUE(a.messages.isEmpty()) << a.messages.join(u'\n').toStdString();

    // The next quotation starts from these entries.
    form.reset();
    // The same Program is used again, so only what was stored can reach the new form; the first
    // one has already been destroyed.
    auto again = plainForm(p, host, a);
    EXPECT_EQ(again->Edit1->text(), QStringLiteral("Aérotech SA"));
    EXPECT_EQ(again->Edit6->text(), QStringLiteral("12,5"));
    EXPECT_EQ(again->wwRadioGroup2->ItemIndex(), 1);
    EXPECT_EQ(again->wwRadioGroup3->ItemIndex(), 0);
    EXPECT_EQ(again->wwDBLookupCombo1->currentText(), QStringLiteral("Cash on delivery"));
    EXPECT_TRUE(again->wwCheckBoxCSV->isChecked());
}

// The choice in the first radio group reaches the shared state at once and the job later, as an
// index in nochoix and as the caption in choix.
TEST(PlainQuotationForm, TechnicalSheetOnTheChosenPrinterWithoutCsv)
{
    Program p;
    FakeHost host(*p.dm);
    Answers a;
    auto form = plainForm(p, host, a);
    clickRadio(form->wwRadioGroup1->button(1));
    EXPECT_TRUE(p.dm->S.ChoixFicheTechnique);
    QTest::mouseClick(form->wwCheckBoxLOT6, Qt::LeftButton);
    // The panel with the graph choice goes away with the LOT6 box. The form itself is on screen,
    // so a false isVisible() here really means that the panel is hidden.
    EXPECT_FALSE(form->PanelGraphLOT6->isVisible());
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    ASSERT_EQ(host.jobs.size(), 1u);
    EXPECT_EQ(host.jobs[0].channel, DocumentJob::Channel::Printer);
    // This name comes from the scripted printer answer that Answers starts with. Resetting that
    // answer, as the next test does, plays a cancelled printer dialog.
    EXPECT_EQ(host.jobs[0].printerName, QStringLiteral("Office printer"));
    EXPECT_EQ(host.jobs[0].nochoix, 1);
    EXPECT_EQ(host.jobs[0].choix, QStringLiteral("Technical sheet"));
    EXPECT_FALSE(host.jobs[0].LOT6);
    EXPECT_TRUE(host.jobs[0].GRAPHLOT6); // the radio state still passes
    EXPECT_TRUE(host.csvStems.empty());
    EXPECT_EQ(form->result(), QDialog::Accepted);
}

TEST(PlainQuotationForm, CancelledDialogsKeepTheFormAndTheStoredEntries)
{
    Program p;
    FakeHost host(*p.dm);
    Answers a;
    // An empty answer stands for a printer dialog closed without a choice.
    a.printer.reset();
    auto form = plainForm(p, host, a);
    type(form->Edit3, QStringLiteral("Extension hall B"));
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    QTest::mouseClick(form->BitBtn2, Qt::LeftButton); // save dialog answers nothing
    // Each button asks its own dialog once, and a cancelled one does not lead on to the other.
    EXPECT_EQ(a.printerAsked, 1);
    EXPECT_EQ(a.saveAsked, 1);
    EXPECT_TRUE(host.jobs.empty());
    EXPECT_TRUE(form->isVisible());
    // The entries are stored even though neither dialog gave an answer, so a cancelled print does
    // not lose what was typed. Only the job depends on the answer.
    EXPECT_EQ(p.settings().readString(kLastOffre, QStringLiteral("concerne")), QStringLiteral("Extension hall B"));
    EXPECT_EQ(p.dm->S.MyConditions.concerne, QStringLiteral("Extension hall B"));
}

TEST(PlainQuotationForm, FailingDocumentIsReportedAndTheFormStays)
{
    Program p;
    FakeHost host(*p.dm);
    host.failDocuments = true;
    Answers a;
    auto form = plainForm(p, host, a);
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    ASSERT_EQ(a.messages.size(), 1);
    // The message opens with the program's own text and then carries the reason given by the host,
    // so both parts are checked.
    EXPECT_TRUE(a.messages[0].startsWith(p.dm->Text(QStringLiteral("txt9201"))));
    EXPECT_TRUE(a.messages[0].contains(QStringLiteral("out of paper")));
    // A failed document does not close the form, so the user can try again with the entries still
    // in place.
    EXPECT_TRUE(form->isVisible());
}

TEST(PlainQuotationForm, FileInUseWritesNothing)
{
    Program p;
    FakeHost host(*p.dm);
    Answers a;
    QTemporaryDir out;
    a.savePath = out.filePath(QStringLiteral("busy.pdf"));
    // Creates the empty file. The temporary QFile closes it at the end of the statement, so the
    // test process does not hold the file itself.
    QFile(a.savePath).open(QIODevice::WriteOnly);
    QProcess holder;
    // The path is passed as $0 and not pasted into the script, so no character in it needs
    // quoting. Descriptor 3 stays open on the file while the shell sleeps, which is what makes the
    // file count as in use.
    holder.start(QStringLiteral("bash"), {QStringLiteral("-c"), QStringLiteral("exec 3>>\"$0\"; sleep 20"), a.savePath});
    ASSERT_TRUE(holder.waitForStarted());
    // waitForStarted() only says that the process runs, not that the shell has opened the file
    // yet. The loop waits for that, for at most 100 x 20 ms = 2 s, and the check after it stops
    // the test if it never happens.
    for (int i = 0; i < 100 && !kv::isFileInUse(a.savePath); ++i) QThread::msleep(20);
    ASSERT_TRUE(kv::isFileInUse(a.savePath));
    auto form = plainForm(p, host, a);
    QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
    // The holder is ended before the checks, so that a fatal one cannot leave the test with the
    // file still held in the temporary folder.
    holder.kill();
    holder.waitForFinished();
    EXPECT_TRUE(host.jobs.empty());
    ASSERT_EQ(a.messages.size(), 1);
    EXPECT_EQ(a.messages[0], p.dm->Text(QStringLiteral("txt0852")));
    EXPECT_TRUE(form->isVisible());
}

// One start situation and the form state expected from it. An empty machine value means that the
// ini text has no Customize section at all. The name becomes part of the test's name, so it must
// be unique and made of letters, digits or underscores.
struct PresetCase {
    const char* name;
    int language;
    const char* icon;
    QByteArray machine; // the Customize section's values
    bool pebVisible, pebChecked, lot6Checked, graphEnabled, graphSelected;
    int messages;
};

class CertificatePresetCases : public ::testing::TestWithParam<PresetCase> {};

TEST_P(CertificatePresetCases, FormCreatePresets)
{
    const PresetCase& c = GetParam();
    QByteArray ini;
    if (!c.machine.isEmpty()) ini = "[Kalvor Group\\VENTRA HS GT Serie\\Customize]\n" + c.machine;
    Program p(ini);
    // Language and icon are set before the form is built, because the presets are applied during
    // construction.
    p.dm->S.LangueID = c.language;
    p.dm->S.BrandIcon = QString::fromLatin1(c.icon);
    FakeHost host(*p.dm);
    Answers a;
    // Built directly and never shown, so only the constructor's work is checked and the opening
    // rule plays no part.
    TFrm_Offert_a form(*p.dm, host, a.ui());
    // isVisible() would be false for every child of a form that is not shown. isHidden() tells
    // whether the box itself was hidden.
    EXPECT_EQ(!form.wwCheckBoxPEB->isHidden(), c.pebVisible);
    EXPECT_EQ(form.wwCheckBoxPEB->isChecked(), c.pebChecked);
    EXPECT_EQ(form.wwCheckBoxLOT6->isChecked(), c.lot6Checked);
    EXPECT_EQ(form.RadioButtonAvecGraphLOT6->isEnabled(), c.graphEnabled);
    // Its caption is a label of its own, greyed with it.
    EXPECT_EQ(form.Label15->isEnabled(), c.graphEnabled);
    // An equal colour in both states would leave the label looking active while its radio button
    // is disabled.
    EXPECT_NE(form.Label15->palette().color(QPalette::Disabled, QPalette::WindowText),
              form.Label15->palette().color(QPalette::Active, QPalette::WindowText));
    EXPECT_EQ(form.RadioButtonAvecGraphLOT6->isChecked(), c.graphSelected);
    EXPECT_EQ(form.RadioButtonSansGraphLOT6->isChecked(), !c.graphSelected);
    EXPECT_EQ(a.messages.size(), c.messages) << a.messages.join(u'\n').toStdString();
    // The label of the with-graph choice selects it only while it is enabled.
    form.Label16Click();
    form.Label15Click();
    EXPECT_EQ(form.RadioButtonAvecGraphLOT6->isChecked(), c.graphEnabled);
}

// Without presets, language 2 shows PEB unchecked, with LOT6 and the graph on. English hides PEB
// and ignores its True; the Bramsel icon keeps it visible but also ignores the True. FrenchPeb
// shows that TRUE and 0 are both read as booleans. With the graph disabled, the choice without a
// graph is selected. "maybe" is no boolean: it gives one message, and PEB keeps its unchecked
// default.
INSTANTIATE_TEST_SUITE_P(
    Presets, CertificatePresetCases,
    ::testing::Values(
        PresetCase{"Missing", 2, "KALVOR.ICO", {}, true, false, true, true, true, 0},
        PresetCase{"EnglishHidesPeb", 1, "KALVOR.ICO", "wwCheckBoxPEB.Checked=True\n", false, false, true, true, true, 0},
        PresetCase{"FrenchPeb", 2, "KALVOR.ICO", "wwCheckBoxPEB.Checked=TRUE\nwwCheckBoxLOT6.Checked=0\n", true, true, false, true,
                   true, 0},
        PresetCase{"DutchBramsel", 3, "Bramsel.ico", "wwCheckBoxPEB.Checked=True\n", true, false, true, true, true, 0},
        PresetCase{"GraphDisabled", 1, "KALVOR.ICO", "RadioButtonAvecGraphLOT6.Enabled=False\n", false, false, true, false, false,
                   0},
        PresetCase{"NotBoolean", 2, "KALVOR.ICO", "wwCheckBoxPEB.Checked=maybe\nwwCheckBoxLOT6.Checked=1\n", true, false, true,
                   true, true, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlainQuotationForm, DocumentationLanguageList)
{
    Program p;
    FakeHost host(*p.dm);
    Answers a;
    // Zero means that no manual has been chosen; the list then has no current item, index -1.
    p.dm->S.InstallManualId = 0;
    auto form = plainForm(p, host, a);
    ASSERT_EQ(form->ComboBox1->count(), 9);
    // Ids 1 to 7 and 9 (the sample names every manual language), then French / Dutch.
    const QStringList shown{"English", "Français", "Nederlands", "Deutsch", "Español", "Italiano", "Svenska", "Polski",
                            "Français / Nederlands"};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(form->ComboBox1->itemText(i), shown[i]) << i;
    EXPECT_EQ(form->ComboBox1->currentIndex(), -1);
    form->reject();
    EXPECT_EQ(p.dm->S.InstallManualId, 0);
    // An id without a row gives an empty item.
    p.dm->KalvorGroupSession.exec(kv::TDM1::SharedDatabase, QStringLiteral("DELETE FROM Traductions WHERE LANGUEID=9"));
    auto without = plainForm(p, host, a);
    EXPECT_EQ(without->ComboBox1->itemText(7), QString());
    without->reject();

    // The stored value is the list position plus one and not the language id: 9 selects index 8,
    // French / Dutch, although language id 9 is Polski at index 7. In the same way Deutsch at
    // index 3 is stored as 4.
    p.dm->S.InstallManualId = 9;
    auto again = plainForm(p, host, a);
    EXPECT_EQ(again->ComboBox1->currentIndex(), 8);
    pick(again->ComboBox1, QStringLiteral("Deutsch"));
    EXPECT_EQ(p.dm->S.InstallManualId, 4);
    again->reject();
    // The choice is written when it is picked, so rejecting the form does not take it back.
    EXPECT_EQ(p.dm->S.InstallManualId, 4);
}

// The documentation language says what it chooses (the installation manual, not the
// document's language), in the user's language.
TEST(PlainQuotationForm, TheDocumentationLanguageSaysWhatItChooses)
{
    const std::pair<int, const char*> cases[] = {
        {1, "installation manual"}, {2, "notice d'installation"}, {3, "installatiehandleiding"}, {4, "Installationsanleitung"}};
    for (const auto& [language, words] : cases) {
        SCOPED_TRACE(words);
        // A new Program for each language, so no texts or settings carry over from the round
        // before.
        Program p;
        // The language is given through the settings before the form exists, so the texts are
        // those of a user who has this language stored.
        p.dm->settings().writeString(QStringLiteral("Commun\\User"), QStringLiteral("Languageid"), QString::number(language));
        FakeHost host(*p.dm);
        Answers a;
        auto form = plainForm(p, host, a);
        EXPECT_TRUE(form->ComboBox1->toolTip().contains(QString::fromUtf8(words))) << form->ComboBox1->toolTip().toStdString();
        EXPECT_EQ(form->LabelLangue->toolTip(), form->ComboBox1->toolTip());
        form->reject();
    }
}

TEST(PlainQuotationForm, TermsListedAgainAfterTheTranslationEditor)
{
    Program p;
    FakeHost host(*p.dm);
    Answers a;
    p.settings().writeInteger(kLastOffre, QStringLiteral("paiement"), 7); // no longer in the table
    int page = -1;
    // Stands in for the editor and runs inside the button's click. It adds a term as an id in
    // payement00 and its text in payement01, so the form has something new to find when the click
    // returns.
    a.translationEditor = [&](QWidget*, int pageIndex) {
        page = pageIndex;
        auto& s = p.dm->KalvorGroupSession;
        s.exec(QStringLiteral("DatasKalvorGroup"), QStringLiteral("INSERT INTO payement00 (ID) VALUES ('3')"));
        s.exec(QStringLiteral("DatasKalvorGroup"), QStringLiteral("INSERT INTO payement01 (ID, LANGUE) VALUES ('3', '60 days end of month')"));
    };
    auto form = plainForm(p, host, a);
    EXPECT_EQ(form->wwDBLookupCombo1->count(), 2);
    // A stored id that is not in the table does not bring back the default: id 2 would show "30
    // days net".
    EXPECT_EQ(form->wwDBLookupCombo1->currentText(), QStringLiteral("Cash on delivery")); // stays on its row
    QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
    // Each button opens the editor on its own page, 5 here and 4 for the second one. The start
    // value -1 would show that the editor was never called.
    EXPECT_EQ(page, 5);
    ASSERT_EQ(form->wwDBLookupCombo1->count(), 3);
    EXPECT_EQ(form->wwDBLookupCombo1->itemText(2), QStringLiteral("60 days end of month"));
    pick(form->wwDBLookupCombo1, QStringLiteral("60 days end of month"));
    // currentId() gives the table's id, here 3, while the item's position is 2.
    EXPECT_EQ(form->wwDBLookupCombo1->currentId(), 3);
    QTest::mouseClick(form->SpeedButton2, Qt::LeftButton);
    EXPECT_EQ(page, 4);
}

TEST(QuotationOpening, UnreachableCrmOpensThePlainFormWithTheSameGrossPrice)
{
    Program p;
    auto& s = p.settings();
    // The link setting makes the opening rule try the CRM first. Without it the plain form is
    // opened with no attempt and no message.
    s.writeString(QStringLiteral("CrmSQL"), QStringLiteral("LinkedWithCRMKVG"), QStringLiteral("1"));
    // Nothing listens on port 1.
    s.writeString(QStringLiteral("CrmSQL"), QStringLiteral("dbCRM"),
                  QStringLiteral("Driver={PostgreSQL Unicode};Server=127.0.0.1;Port=1;Database=crm;Uid=crm;"));
    s.writeString(QStringLiteral("Commun\\User"), QStringLiteral("decimales"), QStringLiteral("3"));
    FakeHost host(*p.dm);
    host.price = 98765.4321;
    Answers a;
    auto form = createQuotationForm(*p.dm, host, a.ui());
    ASSERT_NE(dynamic_cast<TFrm_Offert_a*>(form.get()), nullptr);
    // The price still follows the user's decimals after the fallback: 98765.4321 with three
    // decimals becomes 98765,432.
    EXPECT_EQ(form->Edit5->text(), QStringLiteral("98765,432"));
    ASSERT_EQ(a.messages.size(), 1);
    // One message covers the whole fallback: it begins with the reason for the failed link and
    // ends with the text about the form that opens instead.
    EXPECT_TRUE(a.messages[0].startsWith(p.dm->Text(QStringLiteral("txt9106")))) << a.messages[0].toStdString();
    EXPECT_TRUE(a.messages[0].endsWith(p.dm->Text(QStringLiteral("txt9203"))));
}

TEST(QuotationOpening, CustomersNotReadableOpensThePlainForm)
{
    // A connection that opens but cannot read its customers. The other calls succeed with empty
    // results, so the customer list is the only thing that can fail.
    struct NoCustomers : kv::crm::CrmDatabase {
        kv::crm::Result<std::vector<kv::crm::Customer>> customers() override
        {
            return kv::crm::Failure{QString::fromLatin1(kv::crm::keys::CrmUnreachable), QStringLiteral("[08S01] lost")};
        }
        kv::crm::Result<std::vector<kv::crm::Contact>> contacts(int) override { return std::vector<kv::crm::Contact>{}; }
        kv::crm::Result<QStringList> pickList(kv::crm::PickList) override { return QStringList{}; }
        kv::crm::Result<kv::crm::SelectionRow> postFile(const kv::crm::FileRow&) override { return kv::crm::SelectionRow{}; }
        kv::crm::Status postSelection(const kv::crm::SelectionRow&) override { return kv::crm::Done{}; }
    };
    Program p;
    p.settings().writeString(QStringLiteral("CrmSQL"), QStringLiteral("LinkedWithCRMKVG"), QStringLiteral("1"));
    FakeHost host(*p.dm);
    Answers a;
    auto ui = a.ui();
    // Only the connection step is replaced; the remaining answers still come from a.ui(). The link
    // owns the database object, which therefore lives as long as the link does.
    ui.connectCrm = [](kv::TDM1&) -> kv::crm::Result<CrmLink> {
        CrmLink l;
        l.crm = std::make_unique<NoCustomers>();
        return l;
    };
    auto form = createQuotationForm(*p.dm, host, ui);
    ASSERT_NE(dynamic_cast<TFrm_Offert_a*>(form.get()), nullptr);
    EXPECT_EQ(form->Edit5->text(), QStringLiteral("1234,50"));
    ASSERT_EQ(a.messages.size(), 1);
    // The driver's own detail is passed on in the message, not just the general text for an
    // unreachable CRM.
    EXPECT_TRUE(a.messages[0].contains(QStringLiteral("[08S01] lost")));
}

// Gross prices give a factor of 1 whatever the discount. For net prices it is 1 - discount / 100,
// so 25 gives 0.75. An empty text, or one with a point instead of the comma, is not read as a
// number and also gives 1.
TEST(QuotationCommon, DiscountFactorOfPrintedPrices)
{
    EXPECT_FLOAT_EQ(coeffRemise(true, QStringLiteral("12,5")), 1.0f);
    EXPECT_FLOAT_EQ(coeffRemise(false, QStringLiteral("12,5")), 0.875f);
    EXPECT_FLOAT_EQ(coeffRemise(false, QString()), 1.0f);
    EXPECT_FLOAT_EQ(coeffRemise(false, QStringLiteral("12.5")), 1.0f);
    EXPECT_FLOAT_EQ(coeffRemise(false, QStringLiteral("25")), 0.75f);
    bool v = false;
    // The return value says whether the text could be read, and the boolean itself goes into v.
    // Spaces around it and its case do not matter, -1 counts as true, and an empty text is not
    // readable.
    EXPECT_TRUE(parsePresetBool(QStringLiteral(" fAlSe "), v));
    EXPECT_FALSE(v);
    EXPECT_TRUE(parsePresetBool(QStringLiteral("-1"), v));
    EXPECT_TRUE(v);
    EXPECT_FALSE(parsePresetBool(QString(), v));
}

TEST(PlainQuotationForm, FailingCsvListsAreReportedAfterThePdf)
{
    Program p;
    // Stored before the form is built, which then opens with the CSV box already checked.
    p.settings().writeBool(kUser, QStringLiteral("Add_CSV_file"), true);
    FakeHost host(*p.dm);
    host.throwOnCsv = true;
    Answers a;
    QTemporaryDir out;
    a.savePath = out.filePath(QStringLiteral("offer.pdf"));
    auto form = plainForm(p, host, a);
    EXPECT_TRUE(form->wwCheckBoxCSV->isChecked());
    QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
    // The PDF is complete before the lists are written, so their failure leaves it in place. The
    // form is accepted all the same, unlike when the document itself fails.
    EXPECT_TRUE(QFileInfo::exists(a.savePath));
    ASSERT_EQ(a.messages.size(), 1);
    EXPECT_EQ(a.messages[0], p.dm->Text(QStringLiteral("txt9202")) + QStringLiteral(" disk full"));
    EXPECT_EQ(form->result(), QDialog::Accepted);
}

// The discount (empty or 0 to 100) and the quantity (empty or a whole number from 1 to 9999),
// typed key by key and left by Tab: a refused text is answered once and the field keeps its
// value; the PDF button then writes the document with the kept values.
TEST(PlainQuotationForm, DiscountAndQuantityCheckedWhereTyped)
{
    // One text typed into the discount or the quantity field. kept is what the field shows after
    // Tab: for a refused text it is the stored start value, 10 or 3. Characters that do not belong
    // in a number are dropped first, so '1;0" becomes 10, and a point turns into the decimal
    // comma, 1.5 into 1,5. That is why 1.15 is fine as a form of number but refused as a quantity.
    struct Case { bool discount; QString typed; bool refused; QString kept; };
    const Case cases[] = {
        {true, QStringLiteral("150"), true, QStringLiteral("10")},
        {true, QStringLiteral("-5"), true, QStringLiteral("10")},
        {true, QStringLiteral("1.5"), false, QStringLiteral("1,5")},
        {true, QStringLiteral("12,5"), false, QStringLiteral("12,5")},
        {true, QStringLiteral("abc"), false, QString()}, // letters dropped: empty, which a discount may be
        {true, QStringLiteral("2147483647"), true, QStringLiteral("10")},
        {true, QString(300, u'9'), true, QStringLiteral("10")},
        {true, QStringLiteral("'1;0\""), false, QStringLiteral("10")},
        {false, QStringLiteral("0"), true, QStringLiteral("3")},
        {false, QStringLiteral("2147483647"), true, QStringLiteral("3")},
        {false, QStringLiteral("1.15"), true, QStringLiteral("3")},
        {false, QStringLiteral("1,15"), true, QStringLiteral("3")},
        {false, QStringLiteral("-3"), true, QStringLiteral("3")},
        {false, QStringLiteral("9999"), false, QStringLiteral("9999")},
        {false, QString(), false, QString()},
    };
    for (const Case& c : cases) {
        Program p;
        p.settings().writeString(kLastOffre, QStringLiteral("remise"), QStringLiteral("10"));
        p.settings().writeString(kLastOffre, QStringLiteral("quantite"), QStringLiteral("3"));
        FakeHost host(*p.dm);
        Answers a;
        QTemporaryDir out;
        a.savePath = out.filePath(QStringLiteral("offer"));
        auto form = plainForm(p, host, a);
        // Qt gives keyboard focus only inside the active window. Without this, Tab might not make
        // the field lose focus, and the check on leaving it would not run.
        QApplication::setActiveWindow(form.get());
        QLineEdit* e = c.discount ? form->Edit6 : form->Edit8;
        const std::string what = (c.discount ? "discount " : "quantity ") + c.typed.left(20).toStdString();
        QTest::mouseClick(e, Qt::LeftButton);
        e->selectAll();
        // Emptied by a key press of its own, since keyClicks sends nothing for an empty typed text
        // and the old value would otherwise stay.
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, c.typed);
        QTest::keyClick(e, Qt::Key_Tab);
        EXPECT_EQ(a.messages.size(), c.refused ? 1 : 0) << what << " " << a.messages.join(u'|').toStdString();
        EXPECT_EQ(e->text(), c.kept) << what;
        if (c.refused) {
            const QString caption = c.discount ? p.dm->Text(QStringLiteral("txt0072")) : p.dm->Text(QStringLiteral("txt0090"));
            // value(0) gives an empty string when no message came, so the check fails cleanly
            // where an index would run past the end.
            EXPECT_TRUE(a.messages.value(0).startsWith(caption)) << what << " " << a.messages.value(0).toStdString();
        }
        QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
        // A document is written in the refused cases too, because the field is back at a valid
        // value by the time the button is clicked.
        ASSERT_EQ(host.jobs.size(), 1u) << what;
        // The field that was not typed into must pass on its stored value, which shows that the
        // two checks do not disturb each other.
        EXPECT_EQ(p.dm->S.MyConditions.remise, c.discount ? c.kept : QStringLiteral("10")) << what;
        EXPECT_EQ(p.dm->S.MyConditions.quantite, c.discount ? QStringLiteral("3") : c.kept) << what;
    }
}

// The gross price the program puts in may be typed over: a number from 0 with the currency's
// decimals, refused with one message otherwise (the program's price kept); the document is
// written with the price shown.
TEST(PlainQuotationForm, GrossPriceTypedOverIsChecked)
{
    // Unlike the discount, the price may not be empty, so "abc" is refused here once its letters
    // are dropped. Zero is accepted.
    struct Case { QString typed; bool refused; QString kept; };
    const Case cases[] = {
        {QStringLiteral("abc"), true, QStringLiteral("1234,50")}, // letters dropped: empty, refused
        {QString(), true, QStringLiteral("1234,50")},
        {QStringLiteral("-5"), true, QStringLiteral("1234,50")},
        {QStringLiteral("10,125"), true, QStringLiteral("1234,50")}, // more decimals than the currency's
        {QString(300, u'9'), true, QStringLiteral("1234,50")},
        {QStringLiteral("'1;0\""), false, QStringLiteral("10")},
        {QStringLiteral("1.5"), false, QStringLiteral("1,5")},
        {QStringLiteral("0"), false, QStringLiteral("0")},
        {QStringLiteral("25000000"), false, QStringLiteral("25000000")},
    };
    for (const Case& c : cases) {
        Program p;
        FakeHost host(*p.dm);
        Answers a;
        QTemporaryDir out;
        a.savePath = out.filePath(QStringLiteral("offer"));
        auto form = plainForm(p, host, a);
        form->Edit5->setText(QStringLiteral("1234,50")); // as the configuration form puts it in
        QApplication::setActiveWindow(form.get());
        const std::string what = "gross price " + c.typed.left(20).toStdString();
        QTest::mouseClick(form->Edit5, Qt::LeftButton);
        form->Edit5->selectAll();
        QTest::keyClick(form->Edit5, Qt::Key_Delete);
        QTest::keyClicks(form->Edit5, c.typed);
        QTest::keyClick(form->Edit5, Qt::Key_Tab);
        EXPECT_EQ(a.messages.size(), c.refused ? 1 : 0) << what << " " << a.messages.join(u'|').toStdString();
        EXPECT_EQ(form->Edit5->text(), c.kept) << what;
        if (c.refused) {
            EXPECT_TRUE(a.messages.value(0).startsWith(p.dm->Text(QStringLiteral("txt0071")))) << what << " " << a.messages.value(0).toStdString();
        }
        QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
        ASSERT_EQ(host.jobs.size(), 1u) << what;
        // The accepted text is used as typed and is not padded to two decimals: 1,5 stays 1,5.
        EXPECT_EQ(p.dm->S.MyConditions.PB, c.kept) << what;
    }
}

// A discount or quantity stored before the check (Commun\LastOffre) is shown as it is and
// said once when the form opens; no document is written with it until it is corrected.
TEST(PlainQuotationForm, StoredDiscountAndQuantityFlaggedAndRefusedForTheDocument)
{
    Program p;
    p.settings().writeString(kLastOffre, QStringLiteral("remise"), QStringLiteral("150"));
    p.settings().writeString(kLastOffre, QStringLiteral("quantite"), QStringLiteral("2147483647"));
    FakeHost host(*p.dm);
    Answers a;
    QTemporaryDir out;
    a.savePath = out.filePath(QStringLiteral("offer"));
    auto form = plainForm(p, host, a);
    // Lets the event loop run before the messages are counted, so that any raised after show() has
    // returned are included.
    QTest::qWait(20);
    EXPECT_EQ(form->Edit6->text(), QStringLiteral("150"));
    EXPECT_EQ(form->Edit8->text(), QStringLiteral("2147483647"));
    // One message for each stored value, the discount first.
    ASSERT_EQ(a.messages.size(), 2) << a.messages.join(u'|').toStdString();
    EXPECT_TRUE(a.messages[0].contains(QStringLiteral("150")));
    QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
    EXPECT_TRUE(host.jobs.empty());
    // The refused document adds a single message, 2 + 1 = 3, although both fields are wrong.
    EXPECT_EQ(a.messages.size(), 3);
    EXPECT_TRUE(form->isVisible());
    QApplication::setActiveWindow(form.get());
    // The first field is left by the click into the second, and the second by the click on the PDF
    // button, so no Tab is needed. Typing over the selection replaces the old text.
    for (auto [e, t] : {std::pair{form->Edit6, QStringLiteral("15")}, std::pair{form->Edit8, QStringLiteral("2")}}) {
        QTest::mouseClick(e, Qt::LeftButton);
        e->selectAll();
        QTest::keyClicks(e, t);
    }
    QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
    ASSERT_EQ(host.jobs.size(), 1u);
    // The corrected quantity has replaced the stored one, so the next form starts from a valid
    // value.
    EXPECT_EQ(p.settings().readString(kLastOffre, QStringLiteral("quantite")), QStringLiteral("2"));
}

// The gross price of a large order is written in fixed notation with the currency's decimals.
TEST(QuotationCommon, GrossPriceInFixedNotation)
{
    Program p;
    p.settings().writeString(kUser, QStringLiteral("decimales"), QStringLiteral("2"));
    // Twelve digits before the comma are more than the default precision of a general number
    // format, which would switch to an exponent. All digits are expected, without thousands
    // separators.
    EXPECT_EQ(grossPriceText(*p.dm, 558345750000.0), QStringLiteral("558345750000,00"));
    EXPECT_EQ(grossPriceText(*p.dm, 1234.5), QStringLiteral("1234,50"));
}

// The form's own messages (a discount or quantity refused, a file in use) carry the program's
// title as its windows and its other messages do, not the executable's name.
TEST(QuotationCommon, MessagesCarryTheProgramsTitle)
{
    // The display name belongs to the whole application, so it is saved here and put back before
    // the checks, for the tests that run later in the same process.
    const QString before = QApplication::applicationDisplayName();
    QApplication::setApplicationDisplayName(QStringLiteral("VENTRA DV VARD Catalog"));
    QString title, text;
    QTimer poll;
    // showMessage blocks in the box's own event loop, and the timer keeps firing inside it. The
    // handler reads title and text while the box exists and then presses OK; without that click
    // the call would not return.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            text = box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    poll.start(20);
    // Uses a default QuotationUi and not the scripted answers, so that a real message box appears.
    QuotationUi().showMessage(nullptr, QStringLiteral("Discount: \"150\" is not accepted here"));
    poll.stop();
    QApplication::setApplicationDisplayName(before);
    EXPECT_EQ(title, QStringLiteral("VENTRA DV VARD Catalog"));
    EXPECT_EQ(text, QStringLiteral("Discount: \"150\" is not accepted here"));
}
