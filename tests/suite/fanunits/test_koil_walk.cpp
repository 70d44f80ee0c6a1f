// KOIL's main road on the assembled run tree, in its application loop and by input events:
// on the coil form a cooling duty, a catalogue coil and the air and water conditions typed in,
// the calculation through the coil library, Print, the real quotation form, the PDF through
// Qt's save dialog, read back with the price the form showed and the calculated coil.
#include "FanMenus.h"

#include <KoilProfile.h>
#include <KoilQuotation.h>
#include <QuotationFormBase.h>
#include <Src_Language.h>
#include <Src_Verif.h>
#include <Src_detail_Batteries.h>

#include <QComboBox>
#include <gtest/gtest.h>

using namespace kvsuite;
using fanwalk::named;

namespace {
// As the program's main makes it.
kv::ProgramProfile koilProfile() {
    kv::ProgramProfile p = kv::koilProfile();
    koil::Seams().openQuotation = koil::OpenKoilQuotation;
    p.createMainForm = [](kv::TDM1& dm) -> QWidget* { return koil::CreateMainForm(dm); };
    p.openTranslationEditor = [](kv::TDM1& dm, QWidget* owner) { kv::openTranslationEditor(dm, owner); };
    return p;
}
// On the coil form: the cooling duty, a catalogue coil, the air and water conditions typed in
// and the calculation; false (with the failure) when it shows no result.
bool calculateCoolingCoil(Walk& w, koil::TFrm_detail_batteries* form, const QString& coil) {
    w.step(QStringLiteral("the cooling duty chosen"));
    auto* duty = named<kv::ui::RadioGroup>(w, form, QStringLiteral("wwRadioGroup1"));
    if (duty) kvsuite::tick(w, duty->button(1));
    if (duty && duty->itemIndex() != 1) w.fail(QStringLiteral("the cooling duty is not chosen"));
    w.step(QStringLiteral("a catalogue coil chosen"));
    choose(w, named<QComboBox>(w, form, QStringLiteral("JvDBLookupCombo1")), coil);
    w.step(QStringLiteral("the air and water conditions typed"));
    const std::pair<const char*, const char*> inputs[] = {
        {"Edit32", "3600"}, {"Edit33", "0"}, {"Edit4", "30"}, {"Edit5", "50"}, {"Edit6", "7"}, {"Edit7", "12"}};
    for (const auto& [name, value] : inputs) typeInto(w, named<QLineEdit>(w, form, QString::fromLatin1(name)), QString::fromLatin1(value));
    w.step(QStringLiteral("the coil calculated"));
    click(w, named<QPushButton>(w, form, QStringLiteral("BitBtn2")));
    auto* result = named<QWidget>(w, form, QStringLiteral("PanelResultat"));
    if (!result || !result->isVisible()) {
        w.fail(QStringLiteral("the calculation shows no result"));
        return false;
    }
    return true;
}
} // namespace

TEST(KoilWalk, CatalogueCoilCalculatedPrintedToThePdfWithTheScreensPrice) {
    ProgramSession s(QStringLiteral("KOIL"), koilProfile());
    auto* form = dynamic_cast<koil::TFrm_detail_batteries*>(s.mainForm());
    ASSERT_NE(form, nullptr);
    const QString pdf = s.outDir() + QStringLiteral("/koil.pdf");
    QString coil, price, currency, capacity;
    const LoopResult r = runInApplicationLoop([&](Walk& w) {
        coil = QStringLiteral("YC 7-2");
        if (!calculateCoolingCoil(w, form, coil)) return;
        auto* result = named<QWidget>(w, form, QStringLiteral("PanelResultat"));
        capacity = form->L.value(QStringLiteral("Label72b")) ? form->L.value(QStringLiteral("Label72b"))->text() : QString();
        w.step(QStringLiteral("print"));
        whenModal<kv::quotation::QuotationFormBase>(w, QStringLiteral("the quotation form"), [&](kv::quotation::QuotationFormBase* q) {
            if (auto* e = named<QLineEdit>(w, q, QStringLiteral("Edit5"))) price = e->text();
            if (auto* l = named<QLabel>(w, q, QStringLiteral("Labeldevise"))) currency = l->text();
            fanwalk::whenSaveDialog(w, pdf);
            click(w, named<QPushButton>(w, q, QStringLiteral("BitBtn2")));
        });
        click(w, named<QPushButton>(w, form, QStringLiteral("BitBtnPrint")));
        w.step(QStringLiteral("back on the coil form"));
        if (topWindow() != form) w.fail(QStringLiteral("the coil form is not on top"));
        // The coil form is activated again when the quotation form leaves it, and its
        // activation hides the result panel (the result stays printable until an input changes).
        if (result && result->isVisible()) w.fail(QStringLiteral("the coil form still shows its result panel after the quotation"));
    });
    ASSERT_TRUE(r.ok()) << r.report();

    Walk read;
    const QString text = fanwalk::writtenPdf(read, pdf);
    ASSERT_TRUE(read.failures.isEmpty()) << read.failures.join(u'\n').toStdString();
    EXPECT_FALSE(price.isEmpty());
    EXPECT_TRUE(fanwalk::pdfShowsPrice(text, price, currency)) << price.toStdString() << " " << currency.toStdString() << "\n"
                                                               << text.toStdString();
    EXPECT_TRUE(text.contains(coil + QStringLiteral(" - (Codeid: ") + s.dm().state().Coil.calculated.codeId + u')'))
        << text.toStdString();
    EXPECT_FALSE(capacity.isEmpty());
    EXPECT_TRUE(text.contains(capacity)) << capacity.toStdString();
    EXPECT_EQ(kvtest::pdfPages(pdf), 2); // the coil page and its drawing
    EXPECT_TRUE(s.opened.contains(pdf)) << s.opened.join(u' ').toStdString();
}

// Every menu form of the coil form with a calculated coil, the value list of the call (a double
// click on the heading of the result's general block) and the quotation form closed
// unprinted, each closed as a user would.
TEST(KoilWalk, MenuFormsOfTheCoilFormLeaveItOnTopWithItsInputs) {
    using namespace fanwalk;
    ProgramSession s(QStringLiteral("KOIL"), koilProfile());
    auto* form = dynamic_cast<koil::TFrm_detail_batteries*>(s.mainForm());
    ASSERT_NE(form, nullptr);
    const LoopResult r = runInApplicationLoop(
        [&](Walk& w) {
            if (!calculateCoolingCoil(w, form, QStringLiteral("YC 7-2"))) return;
            auto quotation = [](MenuForm::Close close) {
                return menuForm<kv::quotation::QuotationFormBase>(QStringLiteral("the quotation form"), QStringLiteral("BitBtnPrint"), close);
            };
            MenuForm values = menuForm<koil::TFrm_Verif>(QStringLiteral("the value list of the call"), QStringLiteral("Label64"), Close::CloseBox);
            values.doubleClick = true;
            // The value list first: its headings are on the result panel, which every return to
            // the form hides.
            std::vector<MenuForm> forms{values, quotation(Close::CloseBox)};
            for (MenuForm& m : settingsMenus()) forms.push_back(std::move(m));
            forms.push_back(quotation(Close::Escape));
            // Every activation of the coil form hides its result panel (the result stays printable
            // while no input changes): the duty, coil and conditions must stay.
            openAndCloseEach(w, form, QStringLiteral("the coil form"), forms,
                             [form](QWidget* f) { return onScreenWithout(f, form->PanelResultat); });
        },
        60000);
    EXPECT_TRUE(r.ok()) << r.report();
}

int main(int argc, char** argv) { return suiteMain(argc, argv); }
