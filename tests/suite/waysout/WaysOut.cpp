/*
 * Walks a program's options, currency, mark-up and quotation forms, notes what they show and
 * compares the notes with the PDF written. A form is awaited by arming a handler with whenModal or
 * whenModalWidget before the click that opens it, so these two steps must keep their order. The
 * handlers write into variables of the caller, above all a Quotation, which joins the steps:
 * writeQuotation notes price and currency, everyWayOutOfTheOptionsForm adds the option rows, and
 * expectDocumentShowsScreen compares the result with the document. Mismatches go to Walk::fail,
 * and eachPriceChange turns the outcome of a walk into a gtest result.
 */
#include "WaysOut.h"

#include <ProgramProfile.h>

#include <ConfiguratorWalk.h>
#include <OptionsForm.h>
#include <QuotationFormBase.h>
#include <Src_MarkUp.h>
#include <Src_devise.h>

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTableView>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace waysout {

using namespace kvsuite;

QString nameOf(Way way) {
    switch (way) {
    case Way::Button: return QStringLiteral("its button");
    case Way::CloseBox: return QStringLiteral("the window's close");
    case Way::Escape: return QStringLiteral("Escape");
    }
    return {};
}

// `button` is read for Way::Button alone; the other two ways act on `form`.
void leave(Walk& w, QWidget* form, Way way, QAbstractButton* button) {
    switch (way) {
    case Way::Button: click(w, button); break;
    case Way::CloseBox: {
        // The close box where the title bar has one; without it the window system's close
        // (Alt+F4) reaches the form all the same.
        const Qt::WindowFlags f = form ? form->window()->windowFlags() : Qt::WindowFlags();
        // A missing close button flag counts only together with CustomizeWindowHint, which turns
        // off Qt's default title bar hints. Without that hint the title bar has its default
        // buttons, so the close box is used.
        if ((f & Qt::CustomizeWindowHint) && !(f & Qt::WindowCloseButtonHint)) windowSystemClose(w, form);
        else closeBox(w, form);
        break;
    }
    case Way::Escape: key(w, form, Qt::Key_Escape); break;
    }
}

void fillAndLeaveOptions(Walk& w, kv::TFrm_Options* o, const QString& qty, Way way, QVector<ShownArticle>& shown) {
    kv::ui::StringGrid* g = o->wwDBGrid1;
    if (!qty.isEmpty()) {
        // The first priced row without a quantity; where every priced row has one, the first
        // priced row takes the new quantity.
        int row = -1, priced = -1;
        // Column 2 holds the price, column 4 the quantity. With row 0 unpriced, row 1 priced with
        // quantity 2 and row 2 priced without one, `priced` becomes 1 and `row` 2; had row 2 a
        // quantity as well, `row` would stay -1 and fall back to 1.
        for (int r = 0; r < g->rowCount() && row < 0; ++r) {
            // Written as a negated "greater than" so that NaN, which notPrinted also expects from
            // amount(), skips the row just as zero does.
            if (!(amount(g->cell(2, r)) > 0)) continue;
            if (priced < 0) priced = r;
            if (g->cell(4, r).isEmpty()) row = r;
        }
        if (row < 0) row = priced;
        if (row < 0) {
            w.fail(QStringLiteral("the options form offers no priced option"));
        } else {
            w.step(QStringLiteral("quantity %1 typed for option %2").arg(qty, g->cell(0, row)));
            typeIntoCell(w, g, row, 4, qty);
            // The cell is compared as text, so the grid has to show the quantity exactly as it was
            // typed.
            if (g->cell(4, row) != qty) w.fail(QStringLiteral("the quantity shows \"%1\"").arg(g->cell(4, row)));
        }
    }
    // Noted before leaving, while the form is still there to be read. The list is replaced, not
    // extended, and it is filled even when nothing was typed.
    shown = shownOptions(g);
    w.step(QStringLiteral("the options form left by %1").arg(nameOf(way)));
    leave(w, o, way, o->BitBtnWithColor1);
}

void everyWayOutOfTheOptionsForm(Walk& w, QWidget* form, QAbstractButton* optionsButton,
                                 const std::function<Quotation(int round)>& print,
                                 const std::function<void(const Quotation&)>& check) {
    // Counts from 1 for `print`; the typed quantity is one higher, so the three rounds type 2, 3
    // and 4.
    int round = 0;
    QVector<ShownArticle> options;
    for (Way way : kEveryWay) {
        ++round;
        // `options` is captured by reference and filled while the click below runs; `way` and
        // `round` are copied because they belong to this turn of the loop.
        whenModal<kv::TFrm_Options>(w, QStringLiteral("the options form"), [&w, &options, way, round](kv::TFrm_Options* o) {
            fillAndLeaveOptions(w, o, QString::number(round + 1), way, options);
        });
        w.step(QStringLiteral("the options button"));
        click(w, optionsButton);
        if (topWindow() != form) w.fail(QStringLiteral("the configuration form is not on top after the options form"));
        Quotation q = print(round);
        // Appended after `print` has returned, so the option rows follow the articles it noted
        // itself.
        q.shown.articles += options;
        check(q);
    }
}

// Polls with a timer because timers go on firing in the nested event loop of a modal box, while
// the walk's own code is held up in the click that opened it. The connection ends with m_poll, so
// the Walk must outlive this object.
NoMessage::NoMessage(Walk& w) {
    m_poll.setInterval(10);
    QObject::connect(&m_poll, &QTimer::timeout, [&w] {
        // The cast gives null for other modal windows, so the forms a walk opens on purpose are
        // left alone.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        w.fail(QStringLiteral("a message came on top: %1").arg(box->text()));
        // Closing the box ends its event loop and lets the walk go on, with the failure already
        // recorded.
        box->accept();
    });
    m_poll.start();
}

void chooseCurrency(Walk& w, QAbstractButton* currencyButton, const QString& currency) {
    whenModal<kv::TFrm_devise>(w, QStringLiteral("the currency form"), [&w, currency](kv::TFrm_devise* d) {
        QTableView* grid = d->JvDBGrid1;
        int row = -1;
        for (int r = 0; r < grid->model()->rowCount() && row < 0; ++r)
            if (grid->model()->index(r, 0).data().toString() == currency) row = r;
        if (row < 0) return w.fail(QStringLiteral("the currency form offers no %1").arg(currency));
        w.step(QStringLiteral("%1 clicked in the currency list").arg(currency));
        // visualRect gives viewport coordinates, hence the click goes to the viewport and not to
        // the view itself.
        click(w, grid->viewport(), grid->visualRect(grid->model()->index(row, 0)).center());
        w.step(QStringLiteral("the currency form closed by its button"));
        click(w, d->BitBtnWithColor2);
    });
    w.step(QStringLiteral("the currency button"));
    click(w, currencyButton);
}

void typeMarkUp(Walk& w, QAbstractButton* markUpButton, const QString& markUp) {
    whenModal<kv::TFrm_MarkUp>(w, QStringLiteral("the mark-up form"), [&w, markUp](kv::TFrm_MarkUp* m) {
        w.step(QStringLiteral("the mark-up %1 typed").arg(markUp));
        typeInto(w, m->Edit1, markUp);
        w.step(QStringLiteral("the mark-up form closed by its button"));
        click(w, m->BitBtn1);
    });
    w.step(QStringLiteral("the mark-up button"));
    click(w, markUpButton);
}

const std::vector<PriceChange>& priceChanges() {
    static const std::vector<PriceChange> all{
        {"Currency", [](Walk& w, QAbstractButton* b) { chooseCurrency(w, b, QStringLiteral("USD")); }, QStringLiteral("USD")},
        {"MarkUp", [](Walk& w, QAbstractButton* b) { typeMarkUp(w, b, QStringLiteral("1,3")); }, QString()},
    };
    return all;
}

// A session per change keeps the currency set by one from reaching the next. ASSERT_NE returns
// from this function when there is no main form, which skips the remaining changes; a failed walk
// is only an EXPECT, so the next change still runs.
void eachPriceChange(const QString& key, const std::function<kv::ProgramProfile()>& profile,
                     const std::function<void(Walk&, ProgramSession&, const PriceChange&)>& walk) {
    for (const PriceChange& change : priceChanges()) {
        SCOPED_TRACE(change.name);
        ProgramSession s(key, profile());
        ASSERT_NE(s.mainForm(), nullptr);
        const auto r = runInApplicationLoop([&](Walk& w) {
            // Created inside the loop's callback, so it watches for exactly as long as `walk`
            // runs.
            NoMessage none(w);
            walk(w, s, change);
        });
        EXPECT_TRUE(r.ok()) << r.report();
    }
}

QVector<ShownArticle> optionsThroughAPriceChange(Walk& w, QWidget* form, QAbstractButton* optionsButton,
                                                 const std::function<void()>& change,
                                                 const std::function<void()>& afterChange) {
    QVector<ShownArticle> before, after;
    whenModal<kv::TFrm_Options>(w, QStringLiteral("the options form"), [&w, &before](kv::TFrm_Options* o) {
        fillAndLeaveOptions(w, o, QStringLiteral("2"), Way::Button, before);
    });
    w.step(QStringLiteral("the options button"));
    click(w, optionsButton);
    change();
    if (afterChange) afterChange();
    if (topWindow() != form) w.fail(QStringLiteral("the form is not on top after the price change"));
    whenModal<kv::TFrm_Options>(w, QStringLiteral("the options form again"), [&w, &after](kv::TFrm_Options* o) {
        // The empty quantity makes this second visit a pure reading: nothing is typed that could
        // hide a lost choice.
        fillAndLeaveOptions(w, o, QString(), Way::Button, after);
    });
    w.step(QStringLiteral("the options button"));
    click(w, optionsButton);
    w.step(QStringLiteral("the options chosen against those shown before the price change"));
    if (before.isEmpty()) w.fail(QStringLiteral("no option was chosen"));
    for (const ShownArticle& a : before) {
        // Options are matched by code, so a changed row order does not matter.
        const auto it = std::find_if(after.begin(), after.end(), [&a](const ShownArticle& b) { return b.code == a.code; });
        if (it == after.end()) w.fail(QStringLiteral("the option %1 is no longer chosen after the price change").arg(a.code));
        else if (it->quantity != a.quantity || it->kind != a.kind)
            w.fail(QStringLiteral("the option %1 shows %2 instead of %3").arg(a.code).arg(it->quantity).arg(a.quantity));
        else if (amount(a.price) > 0 && it->price == a.price) // an article on request stays so
            w.fail(QStringLiteral("the option %1 keeps its price %2 after the price change").arg(a.code, a.price));
    }
    return after;
}

QString keepDocument(const QString& pdf, const QString& name) {
    // The running test's own name goes into the file's: two cases of one program run side by
    // side and must not take each other's kept copy away.
    QString test;
    if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
        test = QString::fromLatin1(info->test_suite_name()) + u'.' + QString::fromLatin1(info->name());
    // Names of parameterised tests contain slashes, which would be taken as folders:
    // "Roads/Out.Prints/0" becomes "Roads_Out.Prints_0". `name` is not treated this way and must
    // have none.
    test.replace(u'/', u'_');
    const QString keep = QStringLiteral(KV_SUITE_TMP) + QStringLiteral("/waysout-%1-%2.pdf").arg(test, name);
    // QFile::copy does not overwrite, so a copy left by an earlier run has to go first.
    QFile::remove(keep);
    QFile::copy(pdf, keep);
    return keep;
}

void writeQuotation(Walk& w, kv::quotation::QuotationFormBase* form, Quotation& q) {
    // Both fields are read before quotationToPdf gets the form, so nothing done while saving can
    // alter what was noted.
    q.shown.gross = form->Edit5->text();
    q.shown.currency = form->Labeldevise->text();
    cfg::quotationToPdf(w, form, q.pdf, true);
}

void expectDocumentShowsScreen(Walk& w, kv::TDM1& dm, const Quotation& q) {
    w.step(QStringLiteral("the quotation read back against the screen"));
    for (const QString& d : differences(q.shown, readDocument(q.pdf), documentRules(dm))) w.fail(d);
}

void expectChangedQuotation(Walk& w, kv::TDM1& dm, const Quotation& q, const PriceChange& change) {
    if (!change.currency.isEmpty() && q.shown.currency != change.currency)
        w.fail(QStringLiteral("the quotation form shows %1, not %2").arg(q.shown.currency, change.currency));
    expectDocumentShowsScreen(w, dm, q);
}

void expectSameFigures(Walk& w, const QString& walked, const QString& shortest) {
    w.step(QStringLiteral("the figures against those of the shortest road"));
    for (const QString& d : figureDifferences(readDocument(walked), readDocument(shortest))) w.fail(d);
}

// Only arms the handlers and returns; they run during the caller's later click. That is why they
// hold pointers to the caller's objects and copies of `button` and `way`. When the quotation form
// comes directly, `options` stays untouched, and printPlateUnit relies on this to detect an
// options form that came again.
void expectOptionsThenQuotation(Walk& w, const QString& button, Way way, Quotation& q, QVector<ShownArticle>& options) {
    Walk* walk = &w;
    Quotation* quotation = &q;
    auto onQuotation = [walk, quotation, button](QWidget* x) {
        if (auto* f = dynamic_cast<kv::quotation::QuotationFormBase*>(x)) writeQuotation(*walk, f, *quotation);
        else walk->fail(QStringLiteral("the %1 opened %2").arg(button, x->objectName()));
    };
    whenModalWidget(
        w, QStringLiteral("the form the %1 opens").arg(button),
        [](QWidget* x) { return dynamic_cast<kv::quotation::QuotationFormBase*>(x) || dynamic_cast<kv::TFrm_Options*>(x); },
        [walk, way, shown = &options, onQuotation](QWidget* x) {
            auto* o = dynamic_cast<kv::TFrm_Options*>(x);
            if (!o) return onQuotation(x);
            // Armed before the options form is left, because leaving it is what brings up the
            // quotation form.
            whenModalWidget(
                *walk, QStringLiteral("the quotation form"),
                [](QWidget* y) { return dynamic_cast<kv::quotation::QuotationFormBase*>(y) != nullptr; }, onQuotation);
            fillAndLeaveOptions(*walk, o, QString(), way, *shown);
        });
}

QString shownText(QWidget* form, const QString& name) {
    auto* l = form ? form->findChild<QLabel*>(name) : nullptr;
    // isVisibleTo asks whether the label would show if `form` did, so the answer does not depend
    // on the form itself being on screen. A null form or an unknown name gives the empty string.
    return l && l->isVisibleTo(form) ? l->text().trimmed() : QString();
}

namespace {
// Decimals of a number as written ("12,34" 2).
int decimalsOf(const QString& t) {
    // The comma is the decimal sign and counting stops at the first non-digit: "1.234,50 kg" gives
    // 2, "1.234" gives 0.
    const qsizetype comma = t.indexOf(u',');
    if (comma < 0) return 0;
    int n = 0;
    for (qsizetype i = comma + 1; i < t.size() && t.at(i).isDigit(); ++i) ++n;
    return n;
}

} // namespace

QString notPrinted(const PrintedDocument& doc, const Figure& f) {
    const double shown = amount(f.value);
    if (std::isnan(shown)) return QStringLiteral("%1 shows \"%2\", no number").arg(f.where, f.value);
    // The form with thousands groups stands first, otherwise "1.234,5" would match as 1. The
    // lookbehind keeps a match from starting inside a number, so 234,5 is not found there either.
    static const QRegularExpression number(QStringLiteral("(?<![\\d.,])(-?\\d{1,3}(?:\\.\\d{3})+(?:,\\d+)?|-?\\d+(?:,\\d+)?)"));
    for (const QString& l : doc.lines) {
        for (auto it = number.globalMatch(l); it.hasNext();) {
            const auto m = it.next();
            const QString rest = l.mid(m.capturedEnd()).trimmed();
            // The unit must follow the number directly, apart from spaces; with an empty unit a
            // number anywhere in the line may match.
            if (!f.unit.isEmpty() && !rest.startsWith(f.unit)) continue;
            const QString printed = m.captured(1);
            // Both values are rounded to the fewer decimals and may differ by one unit of the last
            // one. For "12,34" shown and "12,3" printed, d is 1 and 123 meets 123; a printed
            // "12,4" (124) still passes, "12,5" (125) does not.
            const int d = std::min(decimalsOf(printed), decimalsOf(f.value));
            const double scale = std::pow(10.0, d);
            if (std::abs(std::round(amount(printed) * scale) - std::round(shown * scale)) <= 1) return {};
        }
    }
    return QStringLiteral("the document does not print %1's \"%2 %3\"").arg(f.where, f.value, f.unit);
}


} // namespace waysout
