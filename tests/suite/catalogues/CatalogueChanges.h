#pragma once
// What the walks of a change on a catalogue's configuration form share (the change mends and
// the change matrix): the coil page brought to the front and sent back, its sides read, and
// the quotation printed from the form with the screen's lines noted and read back against it.

#include <CataloguePrograms.h>
#include <CatalogueWalk.h>
#include <ChangeMends.h>

#include <KvControls.h>
#include <KvUi.h>

#include <QAbstractButton>
#include <QDialog>
#include <QTableWidget>

namespace catwalk {

using namespace kvsuite;
using namespace waysout;

// A button the user sees: on screen and not covered by another control at its centre.
inline bool inFront(QWidget* b) {
    if (!b || !b->isVisible()) return false;
    QWidget* top = b->window();
    QWidget* at = top->childAt(b->mapTo(top, b->rect().center()));
    return at && (at == b || b->isAncestorOf(at));
}

// The coil page's own button when it is in front; whether it was.
inline bool coilPageBack(Walk& w, QWidget* form) {
    for (const char* n : {"BitBtnBA", "BitBtnWithColor4"})
        if (auto* back = form->findChild<QAbstractButton*>(QString::fromLatin1(n)); inFront(back)) {
            w.step(QStringLiteral("the coil page's button"));
            click(w, back);
            return true;
        }
    return false;
}

// The coil page brought to the front (by its box, or by the first external coil its group
// allows) and sent back by its button.
inline void coilSection(Walk& w, QDialog* form, CoilPage how) {
    if (how == CoilPage::CheckBox) {
        auto* box = form->findChild<QAbstractButton*>(QStringLiteral("wwCheckBox1"));
        if (!box) return w.fail(QStringLiteral("the form has no external coil box"));
        w.step(QStringLiteral("the external coil box ticked"));
        tick(w, box);
    } else {
        auto* g = form->findChild<kv::ui::RadioGroup*>(QStringLiteral("wwRadioGroup9"));
        if (!g) return w.fail(QStringLiteral("the form has no external coil group"));
        int item = 1;
        while (item < g->count() && !g->isItemEnabled(item)) ++item;
        chooseItem(w, form, QStringLiteral("wwRadioGroup9"), item);
    }
    if (!coilPageBack(w, form)) w.fail(QStringLiteral("the coil page did not come to the front"));
}

// The coil page's side items (left, right) and whether each is one the page offers.
struct Sides {
    int left = -1, right = -1;
    bool offered = true;
};
inline Sides sidesOf(QWidget* form) {
    Sides out;
    auto* l = form->findChild<kv::ui::RadioGroup*>(QStringLiteral("wwRadioGroupBAL"));
    auto* r = form->findChild<kv::ui::RadioGroup*>(QStringLiteral("wwRadioGroupBAR"));
    if (!l || !r) return out;
    out.left = l->itemIndex();
    out.right = r->itemIndex();
    out.offered = l->isItemEnabled(out.left) && r->isItemEnabled(out.right);
    return out;
}

// The quotation button of the configuration form: the options form must not come again when
// its quantities were typed; the quotation written to `<outDir>/<name>.pdf` with its lists, and
// the screen's price lines noted (with the coil section's while it is chosen). The options as
// the options form showed them, but for an option whose base tick follows the unit's choices
// (optionBaseByUnit) and that the walk gave no quantity (typeOption's 2): as the unit now
// takes it.
inline Quotation printCatalogue(Walk& w, ProgramSession& s, QDialog* form, const QString& name,
                                const QVector<ShownArticle>& options, const char* key) {
    Quotation q;
    q.pdf = s.outDir() + u'/' + name + QStringLiteral(".pdf");
    QVector<ShownArticle> again;
    expectOptionsThenQuotation(w, QStringLiteral("quotation button"), Way::Button, q, again);
    w.step(QStringLiteral("the quotation button"));
    click(w, changes::button(form, "BitBtnWithColor1"));
    if (!again.isEmpty()) w.fail(QStringLiteral("the quotation button showed the options form again, filled anew"));
    auto* grid = form->findChild<QTableWidget*>(QStringLiteral("StringGridDetail"));
    QVector<ShownArticle> left = again.isEmpty() ? options : again;
    left.removeIf([&](const ShownArticle& a) { return !optionOfferedByUnit(QString::fromLatin1(key), a.code, form); });
    addOptionsOfferedSince(QString::fromLatin1(key), form, s.dm(), left);
    for (ShownArticle& a : left)
        if (a.quantity != 2)
            if (const std::optional<bool> base = optionBaseByUnit(QString::fromLatin1(key), a.code, form))
                a.kind = *base ? ShownArticle::Kind::Base : ShownArticle::Kind::Apart;
    q.shown.articles = shownPriceLines(grid) + left;
    if (!q.shown.articles.isEmpty()) q.shown.designation = q.shown.articles.front().text;
    auto* box = form->findChild<QAbstractButton*>(QStringLiteral("wwCheckBox1"));
    auto* group = form->findChild<kv::ui::RadioGroup*>(QStringLiteral("wwRadioGroup9"));
    const bool coilChosen = (box && box->isChecked()) || (group && group->itemIndex() > 0);
    if (auto* coil = form->findChild<QTableWidget*>(QStringLiteral("StringGridBA")); coil && coilChosen)
        q.shown.articles += shownPriceLines(coil);
    return q;
}

// The quotation printed and read back against the screen, a copy kept with its lists (its path);
// then back to the start form.
inline QString printAndKeep(Walk& w, ProgramSession& s, QDialog* form, bool walked, const QVector<ShownArticle>& options,
                            const char* key) {
    const QString name = QString::fromLatin1(walked ? "walked" : "anew");
    const Quotation q = printCatalogue(w, s, form, name, options, key);
    expectDocumentShowsScreen(w, s.dm(), q);
    const QString kept = changes::keepWithLists(q.pdf, name);
    w.step(QStringLiteral("back to the start form"));
    click(w, changes::button(form, "BitBtnWithColor3"));
    return kept;
}

} // namespace catwalk
