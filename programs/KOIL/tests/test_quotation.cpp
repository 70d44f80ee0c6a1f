// KOIL's quotation forms: the framework's forms with this program's profile, the delivery
// label of the calculated coil, the "+" buttons, net prices on the printed page, and the main
// road coil form -> Print -> quotation form -> PDF button -> save dialog in real modal loops.

#include "KoilFixture.h"

#include <CoilCall.h>
#include <KoilQuotation.h>
#include <KvControls.h>
#include <PdfTestTools.h>
#include <QuotationFormBase.h>
#include <QuotationOpen.h>
#include <Src_Language.h>
#include <Src_Offert_a.h>

#include <QLineEdit>
#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace koiltest;

namespace {

// Runs fn on the modal dialog of type T once it is on top, then closes it if still open.
template <class T>
void whenTop(const std::function<void(T*)>& fn, int tries = 400)
{
    QTimer::singleShot(5, [fn, tries] {
        if (auto* f = dynamic_cast<T*>(QApplication::activeModalWidget())) {
            fn(f);
            if (QApplication::activeModalWidget() == f) f->close();
        } else if (tries > 0) {
            whenTop<T>(fn, tries - 1);
        }
    });
}

// Takes the finished PDFs the kit hands to the desktop's viewer.
class ViewerCalls : public QObject {
    Q_OBJECT
public:
    ViewerCalls() { QDesktopServices::setUrlHandler("file", this, "show"); }
    ~ViewerCalls() override { QDesktopServices::unsetUrlHandler("file"); }
    QList<QUrl> urls;
public slots:
    void show(const QUrl& u) { urls << u; }
};

// A calculated catalogue coil in the record, as the coil form leaves it.
void recordCoil(kv::TDM1& dm, bool special = false)
{
    auto& c = dm.state().Coil;
    c.params.mode = 2;
    c.params.r_NOMINALCAPACITY = 30000;
    c.params.r_AIRFLOWRATE = 1;
    c.fluidName = "Water";
    c.code = "SPECIALCOIL";
    c.calculated = kv::CalculatedCoil{};
    c.calculated.valid = true;
    c.calculated.duty = 1;
    c.calculated.special = special;
    c.calculated.type = special ? QString() : QStringLiteral("A");
    c.calculated.codeId = special ? QString() : QStringLiteral("K07200");
    c.calculated.delaiMin = special ? QString() : QStringLiteral("4");
    c.calculated.pv = 520;
}

} // namespace

TEST(KoilQuotation, TheFormsShowKoilsCaptionsKindsAndNoCertificateOrLanguageControls)
{
    KoilRun k;
    recordCoil(*k.dm);
    koil::KoilQuotationHost host(*k.dm);
    kv::SettingsStore s;
    s.writeBool("Commun\\LastOffre", "ShowPrixAvecDetail", false);
    auto form = kv::quotation::createQuotationForm(*k.dm, host, koil::KoilQuotationUi(*k.dm));
    auto* plain = dynamic_cast<kv::quotation::TFrm_Offert_a*>(form.get());
    ASSERT_TRUE(plain);
    form->show();
    EXPECT_EQ(form->windowTitle(), k.dm->Text("txt0657") + " Serie");
    EXPECT_EQ(plain->Label1->text(), k.dm->Text("txt0067"));
    EXPECT_EQ(form->Label4->text(), k.dm->Text("txt0186"));
    EXPECT_EQ(form->Label13->text(), k.dm->Text("txt0772"));
    ASSERT_EQ(form->wwRadioGroup1->count(), 2);
    EXPECT_EQ(form->wwRadioGroup1->itemText(0), k.dm->Text("txt0077"));
    EXPECT_EQ(form->wwRadioGroup1->itemText(1), k.dm->Text("txt0078"));
    EXPECT_EQ(form->wwRadioGroup1->ItemIndex(), 0);
    for (QWidget* w : std::initializer_list<QWidget*>{form->ComboBox1, form->LabelLangue, form->wwCheckBoxPEB,
                                                      form->wwCheckBoxLOT6, form->PanelGraphLOT6, form->wwRadioGroup3})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_TRUE(plain->wwCheckBoxCSV->isVisible());
    EXPECT_EQ(form->wwDBLookupCombo1->currentId(), 2); // payment default
    EXPECT_EQ(form->wwDBLookupCombo2->currentId(), 1); // delivery default
    // The hidden detail flag is written back as it was restored.
    EXPECT_FALSE(k.dm->state().ShowPrixAvecDetail);
    form->reject();
    EXPECT_EQ(host.productText(), "Batterie");
}

TEST(KoilQuotation, DeliveryLabelOfTheCalculatedCoil)
{
    KoilRun k;
    koil::KoilQuotationHost host(*k.dm);
    recordCoil(*k.dm);
    EXPECT_EQ(host.delaiMinLabel(), "A : Délai minimum (semaines) : 4");
    // The special coil: the fixed text alone, not the type of whatever row the table is on.
    recordCoil(*k.dm, true);
    EXPECT_EQ(host.delaiMinLabel(), " : Délai minimum (semaines) : ");
    EXPECT_EQ(host.grossPrice(), 0);
}

TEST(KoilQuotation, PlusButtonsOpenTheEditorOnThePaymentAndDeliveryPages)
{
    KoilRun k;
    recordCoil(*k.dm);
    koil::KoilQuotationHost host(*k.dm);
    auto form = kv::quotation::createQuotationForm(*k.dm, host, koil::KoilQuotationUi(*k.dm));
    form->show();
    for (auto [button, page] : {std::pair{form->SpeedButton1, 5}, std::pair{form->SpeedButton2, 4}}) {
        int shown = -1;
        whenTop<kv::TFrm_language>([&](kv::TFrm_language* e) { shown = e->PageControl1->currentIndex(); });
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(shown, page);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    // The lists are active again.
    EXPECT_EQ(form->wwDBLookupCombo1->currentId(), 2);
    form->reject();
}

TEST(KoilQuotation, NetPricesWithADiscountOfTenPrintNineTenthsOfTheGrossPrice)
{
    KoilRun k;
    recordCoil(*k.dm);
    ViewerCalls viewer;
    QTemporaryDir out;
    const QString pdf = out.filePath("net.pdf");
    koil::KoilQuotationHost host(*k.dm);
    kv::quotation::QuotationUi ui = koil::KoilQuotationUi(*k.dm);
    ui.savePdfFile = [&](QWidget*) { return pdf; };
    ui.openUrl = [](const QUrl&) {};
    QStringList messages;
    ui.message = [&](QWidget*, const QString& t) { messages << t; };
    auto form = kv::quotation::createQuotationForm(*k.dm, host, ui);
    form->show();
    form->Edit5->setText("1000,00");
    form->Edit6->setText("10");
    form->wwRadioGroup2->setItemIndex(1);
    form->wwRadioGroup2Click();
    QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString t = pdftest::text(pdf, false);
    EXPECT_TRUE(t.contains("900,00 EUR")) << t.toStdString();
    EXPECT_TRUE(t.contains(k.dm->Text("txt0777") + " :"));
    // The CSV setting is off: no list.
    EXPECT_FALSE(QFileInfo::exists(out.filePath("net_IdBase.csv")));
}

// From the coil form: a cooling calculation through the coil library, Print, the quotation
// form, its PDF button and the save dialog; the PDF (coil page and drawing page) and
// "_IdBase.csv" lie side by side.
TEST(KoilMainRoad, CoolingCalculationToThePdfAndItsCsvListInModalLoops)
{
    if (!kv::RealCoilLibrary().DLLv5) GTEST_SKIP() << "this build has no coil library";
    kv::CoilLibraryBinding() = kv::RealCoilLibrary();
    KoilForm k([](kvtest::RunTree&) { writeUserSetting("Commun\\User", "Add_CSV_file", "1"); });
    QDir().mkpath(k.programDir + "Drawings/docs");
    QFile::copy(QStringLiteral(KOIL_DATA_DIR "/Drawings/docs/logoPrint.svg"), k.programDir + "Drawings/docs/logoPrint.svg");
    QFile::copy(QStringLiteral(KOIL_DATA_DIR "/Drawings/KOIL/K07200.svg"), k.programDir + "Drawings/K07200.svg");
    koil::Seams().openQuotation = koil::OpenKoilQuotation;
    ViewerCalls viewer;
    k.duty(1);
    k.coil("YC 7-2");
    k.fillInputs("3600");
    k.f().CalculerBatterie();
    settle();
    ASSERT_TRUE(k.messages.isEmpty()) << k.messages.join("\n").toStdString();
    QTemporaryDir out;
    const QString pdf = out.filePath("koil.pdf");
    bool saved = false;
    QString price;
    whenTop<kv::quotation::TFrm_Offert_a>([&](kv::quotation::TFrm_Offert_a* q) {
        price = q->Edit5->text();
        EXPECT_TRUE(q->wwCheckBoxCSV->isChecked());
        whenTop<QFileDialog>([&](QFileDialog* d) {
            saved = true;
            // The whole path in the name field: taken whatever folder the dialog is still reading.
            if (auto* name = d->findChild<QLineEdit*>("fileNameEdit")) name->setText(pdf);
            else d->selectFile(pdf);
            static_cast<QDialog*>(d)->accept();
        });
        QTest::mouseClick(q->BitBtn2, Qt::LeftButton);
    });
    k.v().BitBtnPrintClick();
    koil::Seams().openQuotation = nullptr;
    ASSERT_TRUE(saved);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(k.messages.isEmpty()) << k.messages.join("\n").toStdString();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_EQ(pdftest::pageCount(pdf), 2);
    const QString t = pdftest::text(pdf, false);
    const QString codeId = k.dm->state().Coil.calculated.codeId;
    EXPECT_TRUE(t.contains("YC 7-2 - (Codeid: " + codeId + ")"));
    EXPECT_TRUE(t.contains(price + " EUR")) << price.toStdString();
    QFile csv(out.filePath("koil_IdBase.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_TRUE(csv.readAll().endsWith(";1;YC 7-2;0\r\n"));
    EXPECT_FALSE(QFileInfo::exists(out.filePath("koil_IdOption.csv")));
    EXPECT_EQ(viewer.urls.value(0), QUrl::fromLocalFile(pdf));
}

#include "test_quotation.moc"
