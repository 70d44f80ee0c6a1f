// Options the user entered on a catalogue program's options form stay until a change whose
// rules clear them: LUMERA KM VARD's options button shows them again and the quotation
// carries them; in VENTRA ZDV the pointer over the connection pictures and a connection
// change leave them, and the quotation carries them. Real forms, real input, PDF read back.
#include "FormsWalk.h"

#include <CataloguePrograms.h>
#include <OptionsForm.h>

#include <gtest/gtest.h>

using namespace kvsuite;
using namespace kvsuite::forms;
using catwalk::CatalogueProgram;
using catwalk::catalogueProgram;

namespace {

// The options button again: the option entered still shows its quantity.
void optionsShownAgain(Walk& w, QDialog* form, const catwalk::OptionsSeen& entered) {
    whenModal<kv::TFrm_Options>(w, QStringLiteral("the options form shown again"), [&w, entered](kv::TFrm_Options* o) {
        kv::ui::StringGrid* g = o->wwDBGrid1;
        int row = -1;
        for (int r = 0; r < g->rowCount(); ++r)
            if (g->cell(0, r) == entered.enteredCode) row = r;
        if (row < 0) w.fail(QStringLiteral("the options form no longer lists %1").arg(entered.enteredCode));
        else if (g->cell(4, row) != entered.enteredQty)
            w.fail(QStringLiteral("option %1 shows the quantity \"%2\", not the %3 entered")
                       .arg(entered.enteredCode, g->cell(4, row), entered.enteredQty));
        click(w, o->BitBtnWithColor1);
    });
    w.step(QStringLiteral("the options button again"));
    click(w, form->findChild<QAbstractButton*>(QStringLiteral("BitBtnWithColor2")));
}

// Options entered, `between` on the form, the options button again when `showAgain`, then the
// quotation with the options as entered.
void optionsKept(const char* key, const std::function<void(Walk&, QDialog*)>& between, bool showAgain = true) {
    const CatalogueProgram& p = catalogueProgram(key);
    ProgramSession s(QString::fromLatin1(p.key), p.profile());
    ASSERT_NE(s.mainForm(), nullptr);
    const QString company = QStringLiteral("Options Customer");
    const auto r = runInApplicationLoop([&](Walk& w) {
        catwalk::openSizeFromChart(w, s.mainForm(), p.size, [&](QDialog* f) {
            const catwalk::OptionsSeen options = catwalk::fillOptions(w, f, QStringLiteral("3"));
            if (options.enteredCode.isEmpty()) return;
            between(w, f);
            if (showAgain) optionsShownAgain(w, f, options);
            const catwalk::ShownPrices shown = catwalk::shownPrices(w, f);
            const catwalk::QuotationSeen q = catwalk::printQuotation(w, s, f, company, true);
            if (!q.text.isEmpty()) catwalk::checkQuotationPdf(w, s.dm(), q, shown, options, company);
            w.step(QStringLiteral("Back"));
            click(w, child(w, f, "BitBtnWithColor3"));
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
}

// The pointer onto each connection picture of the VENTRA ZDV form and off it again.
void overTheConnectionPictures(Walk& w, QDialog* f) {
    for (const char* picture : {"Image1", "Image2", "Image4", "Image5"}) {
        w.step(QStringLiteral("the pointer onto %1 and off it").arg(QString::fromLatin1(picture)));
        hover(w, child(w, f, picture));
        hover(w, child(w, f, "Image3"));
    }
}

} // namespace

TEST(CatalogueOptions, LumeraKmVardOptionsButtonAndQuotationKeepTheOptionsEntered) {
    optionsKept("LUMERAKMVARD", [](Walk&, QDialog*) {});
}

// Straight from the pointer moves to Print: the quotation opens without the options form and
// carries the option entered.
TEST(CatalogueOptions, ZdvPointerOverTheConnectionPicturesThenPrintQuotesTheOptionsEntered) {
    optionsKept("VENTRAZDV", overTheConnectionPictures, false);
}

TEST(CatalogueOptions, ZdvConnectionPicturesAndAConnectionChangeKeepTheOptionsEntered) {
    optionsKept("VENTRAZDV", [](Walk& w, QDialog* f) {
        overTheConnectionPictures(w, f);
        w.step("another connection on the top left");
        auto* top = child<kv::ui::RadioGroup>(w, f, "wwRadioGroup3");
        int other = -1;
        for (int i = 0; top && i < top->count() && other < 0; ++i)
            if (i != top->itemIndex() && top->isItemEnabled(i) && top->isItemVisible(i)) other = i;
        if (other < 0) w.fail(QStringLiteral("the top left offers no other connection"));
        else catwalk::chooseItem(w, f, QStringLiteral("wwRadioGroup3"), other);
    });
}

