/*
 * Walks a program from a size on the model chart through choices, options and the printed
 * quotation back to the start form, and checks the PDF against the screen. shownPrices,
 * fillOptions and printQuotation each return a record of what was seen, and checkQuotationPdf
 * compares these records with the PDF's text. Each modal form gets its handler before the click
 * that opens it; the handlers fill the callers' locals by reference, so the click must not return
 * before they are done. Opening a size, choosing an item and filling the options also serve the
 * menu walk.
 */
#include "CatalogueWalk.h"

#include <KvControls.h>
#include <KvNumber.h>
#include <KvPdfRead.h>
#include <KvUi.h>
#include <ModelChart.h>
#include <OptionsForm.h>
#include <Src_DM1.h>
#include <Src_Offert_a.h>

#include <QFile>
#include <QFileDialog>
#include <QRegularExpression>
#include <QWheelEvent>
#include <QtTest/QTest>
#include <cmath>

namespace catwalk {

using namespace kvsuite;

namespace {

// Makes every run of white space one space and drops it at both ends, so that the searches in the
// PDF can be written with single spaces.
QString flat(QString s) { return s.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed(); }

// Text that is no number gives NaN, which cannot be taken for a price of 0. NaN compares false, so
// test with isnan first.
double number(const QString& text) { return kv::strToFloatDef(text.trimmed(), std::nan("")); }

// Accepts any quotation form, so that one of the wrong kind is met and reported by printQuotation
// instead of being waited for in vain.
bool isQuotationForm(QWidget* x) { return dynamic_cast<kv::quotation::QuotationFormBase*>(x) != nullptr; }
bool isOptionsForm(QWidget* x) { return dynamic_cast<kv::TFrm_Options*>(x) != nullptr; }

// The PDF's lines with their runs of spaces made one.
QStringList pdfLines(const QString& text) {
    QStringList out;
    for (const QString& l : text.split(u'\n')) out << flat(l);
    return out;
}

// The first line at or after `from` that contains `what`, -1 when none does.
int lineWith(const QStringList& lines, const QString& what, int from = 0) {
    // A start of -1, the answer of a search that found nothing, is taken as the first line.
    for (int i = std::max(0, from); i < lines.size(); ++i)
        if (lines[i].contains(what)) return i;
    return -1;
}

} // namespace

QString ShownPrices::shownText() const {
    QStringList out;
    for (const Line& l : lines) out << l.code + u'|' + l.text + u'|' + l.price + u'|' + l.currency;
    out << total + u' ' + currency;
    return out.join(u'\n');
}

// Reads the grid and also scrolls it where needed, so the grid may stand at its end afterwards. On
// a failure it returns what it has read so far.
ShownPrices shownPrices(Walk& w, QWidget* form) {
    ShownPrices p;
    auto* grid = form ? form->findChild<kv::ui::StringGrid*>(QStringLiteral("StringGridDetail")) : nullptr;
    if (!grid) {
        w.fail(QStringLiteral("the form has no price grid StringGridDetail"));
        return p;
    }
    // The last row is the total and is kept out of the lines. A grid without rows gives -1: the
    // loop is skipped and the failure below is recorded.
    const int last = grid->rowCount() - 1;
    for (int r = 0; r < last; ++r)
        if (!grid->cell(0, r).isEmpty())
            p.lines.push_back({grid->cell(0, r), grid->cell(1, r), grid->cell(2, r), grid->cell(3, r)});
    if (last < 0) {
        w.fail(QStringLiteral("the price grid has no rows"));
        return p;
    }
    p.total = grid->cell(2, last);
    p.currency = grid->cell(3, last);
    // The total is kept as text, to be looked for in the PDF as shown, and as a number for the sum
    // with the base accessories.
    p.value = number(p.total);
    if (std::isnan(p.value)) w.fail(QStringLiteral("the price grid's total \"%1\" is not a number").arg(p.total));
    // The total is what the user reads: its row must come into sight, turning the mouse wheel
    // over the grid where its rows run below it.
    auto inSight = [grid, last] {
        // The whole total cell must lie inside the viewport; a row cut off at the edge does not
        // count.
        return grid->isVisible() && grid->viewport()->rect().contains(grid->visualRect(grid->model()->index(last, 2)));
    };
    // At most one turn per row, so a grid that does not scroll cannot hold the walk. It also ends
    // when the grid cannot be reached, as a user could not turn the wheel over it then.
    for (int turn = 0; turn < grid->rowCount() && !inSight() && reachable(w, grid->viewport()); ++turn) {
        const QPoint at = grid->viewport()->rect().center();
        // An angle of -120 is one notch towards the user, which scrolls down. sendEvent delivers
        // it at once, so the next test sees the new position.
        QWheelEvent wheel(at, grid->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid->viewport(), &wheel);
    }
    if (!inSight()) w.fail(QStringLiteral("the price grid's total row cannot be brought into sight"));
    return p;
}

void openSizeFromChart(Walk& w, QWidget* startForm, const QString& size, const std::function<void(QDialog*)>& onForm) {
    w.step(QStringLiteral("size %1 clicked on the model chart").arg(size));
    auto* chart = startForm ? startForm->findChild<kv::ModelChart*>(QStringLiteral("PanelModel")) : nullptr;
    if (!chart) {
        w.fail(QStringLiteral("the start form has no model chart"));
        return;
    }
    // The bar is looked up and clicked only once the chart has finished unrolling; if that takes
    // over 10 seconds, the size is given up.
    if (!waitUntil(w, [chart] { return !chart->unrolling(); }, QStringLiteral("the chart's unrolling"), 10000)) return;
    QLabel* bar = chart->panel(QStringLiteral("PanelM%1tC").arg(size));
    if (!bar) {
        w.fail(QStringLiteral("the chart has no bar for size %1").arg(size));
        return;
    }
    // The form is known by its price grid and not by its class, so the same test serves every
    // program.
    whenModalWidget(
        w, QStringLiteral("the configuration form of size %1").arg(size),
        [](QWidget* x) { return x->findChild<kv::ui::StringGrid*>(QStringLiteral("StringGridDetail")) != nullptr; },
        [&w, onForm, size](QWidget* x) {
            auto* f = qobject_cast<QDialog*>(x);
            // The first price line names the unit of the size clicked.
            const ShownPrices p = shownPrices(w, f);
            // The word boundaries keep a size from matching inside a longer number: "04" is found
            // in "Unit 04" but not in "Unit 104".
            if (p.lines.isEmpty() || !p.lines[0].text.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(size))))
                w.fail(QStringLiteral("the configuration form prices \"%1\", not size %2")
                           .arg(p.lines.isEmpty() ? QString() : p.lines[0].text, size));
            onForm(f);
            // onForm is expected to close the form itself. One left open is rejected, since the
            // click below would otherwise not return.
            if (f->isVisible()) {
                w.fail(QStringLiteral("the configuration form is still open at the end of its walk"));
                f->reject();
            }
        });
    // The whole walk inside the form runs during this click.
    click(w, bar);
}

void chooseItem(Walk& w, QWidget* form, const QString& group, int item) {
    auto* g = form->findChild<kv::ui::RadioGroup*>(group);
    // Also guards the click below against a null button.
    if (!g || !g->button(item)) {
        w.fail(QStringLiteral("the form has no item %1 in %2").arg(item).arg(group));
        return;
    }
    tick(w, g->button(item));
    // The click may have had no effect, as on a disabled item, so the group is read back.
    if (g->itemIndex() != item)
        w.fail(QStringLiteral("%1 shows item %2 after a click on item %3").arg(group).arg(g->itemIndex()).arg(item));
}

OptionsSeen fillOptions(Walk& w, QDialog* form, const QString& qty) {
    OptionsSeen seen;
    // Columns used here: 0 the code, 2 the price, 4 the quantity, 5 the base tick.
    whenModal<kv::TFrm_Options>(w, QStringLiteral("the options form"), [&w, &seen, qty](kv::TFrm_Options* o) {
        kv::ui::StringGrid* g = o->wwDBGrid1;
        int free = -1;
        for (int r = 0; r < g->rowCount(); ++r) {
            const QTableWidgetItem* base = g->item(r, 5);
            const double price = number(g->cell(2, r));
            // Base rows add up to what the gross price holds beyond the grid's total: 2 at 35,50
            // and 1 at 20,00 give 91. A row without a readable price or quantity adds nothing.
            if (base && base->checkState() == Qt::Checked) {
                const double n = number(g->cell(4, r));
                if (!std::isnan(price) && !std::isnan(n)) seen.baseTotal += price * n;
            } else if (free < 0 && g->cell(4, r).isEmpty() && !std::isnan(price)) {
                free = r;
            }
        }
        if (free < 0) {
            // All rows go into the message, to show why none of them would do. enteredCode stays
            // empty, and checkQuotationPdf then leaves out its check of the option.
            QStringList rows;
            for (int r = 0; r < g->rowCount(); ++r)
                rows << g->cell(0, r) + u' ' + g->cell(2, r) + u' ' + g->cell(4, r);
            w.fail(QStringLiteral("the options form offers no priced option without a quantity: %1").arg(rows.join(QStringLiteral(", "))));
        } else {
            w.step(QStringLiteral("quantity %1 typed for option %2").arg(qty, g->cell(0, free)));
            typeIntoCell(w, g, free, 4, qty);
            // Read back from the cell, as the grid may refuse or reformat what was typed.
            if (g->cell(4, free) != qty) w.fail(QStringLiteral("the quantity shows \"%1\"").arg(g->cell(4, free)));
            seen.enteredCode = g->cell(0, free);
            seen.enteredQty = qty;
        }
        w.step(QStringLiteral("the options form closed by its close button"));
        click(w, o->BitBtnWithColor1);
    });
    w.step(QStringLiteral("the options button"));
    click(w, form->findChild<QAbstractButton*>(QStringLiteral("BitBtnWithColor2")));
    if (topWindow() != form) w.fail(QStringLiteral("the configuration form is not on top after the options form"));
    return seen;
}

QuotationSeen printQuotation(Walk& w, ProgramSession& s, QDialog* form, const QString& company, bool optionsFilled) {
    QuotationSeen seen;
    seen.pdf = s.outDir() + QStringLiteral("/quotation.pdf");
    // Kept in a variable because two ways lead to it: directly from the quotation button, or after
    // the options form.
    auto onQuotation = [&w, &seen, company](QWidget* x) {
        auto* q = dynamic_cast<kv::quotation::TFrm_Offert_a*>(x);
        if (!q) {
            w.fail(QStringLiteral("the quotation button opened %1, not the plain quotation form")
                       .arg(QString::fromLatin1(x->metaObject()->className())));
            qobject_cast<QDialog*>(x)->reject();
            return;
        }
        QPointer<QDialog> guard(q);
        typeInto(w, q->Edit1, company);
        tick(w, q->wwRadioGroup1->button(0));
        if (q->wwRadioGroup1->ItemIndex() != 0) w.fail(QStringLiteral("the quotation is not the document chosen"));
        // Read now, because the form closes once the PDF is made.
        seen.gross = q->Edit5->text();
        // Set up before the PDF button is clicked, since the save dialog opens during that click.
        whenModal<QFileDialog>(w, QStringLiteral("the PDF named in Qt's save dialog"),
                               [&w, &seen](QFileDialog* d) { saveAs(w, d, seen.pdf); });
        w.step(QStringLiteral("the quotation form's PDF button"));
        click(w, q->BitBtn2);
        // The PDF button is expected to close the form. If it is still there after 10 seconds it
        // is rejected, so that the walk gets back to the configuration form.
        if (!waitUntil(w, [guard] { return !guard || !guard->isVisible(); }, QStringLiteral("the quotation form's closing"),
                       10000) &&
            guard)
            guard->reject();
    };
    whenModalWidget(
        w, QStringLiteral("the form the quotation button opens"),
        [](QWidget* x) { return isQuotationForm(x) || isOptionsForm(x); },
        [&w, onQuotation, optionsFilled](QWidget* x) {
            if (!isOptionsForm(x)) return onQuotation(x);
            // The options form comes first while the options are not filled.
            if (optionsFilled)
                w.fail(QStringLiteral("the quotation button opened the options form again: the options entered were "
                                      "not kept"));
            // Must be set up before the options form is closed, since the quotation form follows
            // on that close.
            whenModalWidget(w, QStringLiteral("the quotation form"), isQuotationForm, onQuotation);
            click(w, dynamic_cast<kv::TFrm_Options*>(x)->BitBtnWithColor1);
        });
    w.step(QStringLiteral("the quotation button"));
    click(w, form->findChild<QAbstractButton*>(QStringLiteral("BitBtnWithColor1")));
    w.step(QStringLiteral("the PDF read back"));
    if (topWindow() != form) w.fail(QStringLiteral("the configuration form is not on top after the quotation form"));
    if (!s.opened.contains(seen.pdf)) w.fail(QStringLiteral("the PDF was not shown (opened: %1)").arg(s.opened.join(u',')));
    // Without a file the text stays empty, and walkMainRoad then leaves out the comparison with
    // the screen.
    if (!QFile::exists(seen.pdf)) {
        w.fail(QStringLiteral("no PDF at %1").arg(seen.pdf));
        return seen;
    }
    seen.text = kvtest::pdfText(seen.pdf);
    if (seen.text.trimmed().isEmpty()) w.fail(QStringLiteral("the PDF has no text"));
    return seen;
}

void checkQuotationPdf(Walk& w, kv::TDM1& dm, const QuotationSeen& q, const ShownPrices& shown,
                       const OptionsSeen& options, const QString& company) {
    w.step(QStringLiteral("the PDF against the screen"));
    const QStringList lines = pdfLines(q.text);
    if (lineWith(lines, company) < 0) w.fail(QStringLiteral("the PDF does not name the company \"%1\"").arg(company));

    // The price detail: every line of the grid with its price, then the grid's total.
    int at = lineWith(lines, dm.Text(QStringLiteral("txt0311")));
    if (at < 0) {
        w.fail(QStringLiteral("the PDF has no price detail"));
        return;
    }
    for (const ShownPrices::Line& l : shown.lines) {
        const QString price = l.price + u' ' + l.currency;
        int found = -1;
        // The search goes on from the last line found, so the lines must come in the grid's order
        // and two equal ones need two lines in the PDF. The space after the code keeps 12 from
        // matching 120. A line not found leaves `at` in place, so the ones after it can still be
        // found.
        for (int i = at + 1; i < lines.size() && found < 0; ++i)
            if (lines[i].startsWith(l.code + u' ') && lines[i].endsWith(price)) found = i;
        if (found < 0) w.fail(QStringLiteral("the price detail lacks %1 at %2").arg(l.code, price));
        else at = found;
    }
    const QString totalLabel = dm.Text(QStringLiteral("txt0314")) + QStringLiteral(" : ");
    // Searched after the last price line, so the same label further up is not taken for this
    // total.
    const int total = lineWith(lines, totalLabel, at + 1);
    const QString shownTotal = shown.total + u' ' + shown.currency;
    if (total < 0 || !lines[total].endsWith(totalLabel + shownTotal))
        w.fail(QStringLiteral("the price detail's total reads \"%1\", the screen showed %2")
                   .arg(total < 0 ? QString() : lines[total], shownTotal));

    // The gross price: the quotation form's, the grid's total with the base accessories.
    const QString grossLabel = dm.Text(QStringLiteral("txt0071")) + QStringLiteral(" : ");
    const int gross = lineWith(lines, grossLabel);
    // Takes the first two words after the label, amount and currency: "1091,00 EUR net" gives
    // "1091,00 EUR". Without the label it is empty and the comparison fails.
    const QString printed = gross < 0 ? QString() : lines[gross].mid(lines[gross].indexOf(grossLabel) + grossLabel.size()).section(u' ', 0, 1);
    if (printed != q.gross + u' ' + shown.currency)
        w.fail(QStringLiteral("the PDF's gross price reads \"%1\", the quotation form showed %2 %3")
                   .arg(printed, q.gross, shown.currency));
    // Half a cent of tolerance absorbs floating-point error: a total of 1000,00 with base
    // accessories of 91 must show 1091,00.
    if (std::abs(number(q.gross) - (shown.value + options.baseTotal)) > 0.005)
        w.fail(QStringLiteral("the quotation form's gross price %1 is not the total %2 with the base accessories %3")
                   .arg(q.gross, shown.total)
                   .arg(options.baseTotal));

    // The option entered, with its quantity, among the optional accessories.
    if (!options.enteredCode.isEmpty()) {
        const int list = lineWith(lines, dm.Text(QStringLiteral("txt0315")));
        // Searched from the list's heading on, so the code in an earlier part does not count. The
        // space after the quantity keeps 2 from matching 20.
        if (list < 0 || lineWith(lines, options.enteredCode + u' ' + options.enteredQty + u' ', list) < 0)
            w.fail(QStringLiteral("the PDF's optional accessories lack %1 × %2").arg(options.enteredQty, options.enteredCode));
    }
}

void walkMainRoad(Walk& w, ProgramSession& s, const CatalogueProgram& p) {
    QWidget* start = s.mainForm();
    const QString company = QStringLiteral("Walk Customer %1").arg(QString::fromLatin1(p.key));
    openSizeFromChart(w, start, p.size, [&](QDialog* form) {
        ShownPrices before = shownPrices(w, form);
        for (const auto& [group, item] : p.choices) {
            w.step(QStringLiteral("item %1 of %2").arg(item).arg(group));
            chooseItem(w, form, group, item);
        }
        const ShownPrices chosen = shownPrices(w, form);
        // The table's choices include an item that adds a price line, so equal prices mean that
        // the clicks did not take effect.
        if (chosen == before) w.fail(QStringLiteral("the choices left the prices as they were"));
        const OptionsSeen options = fillOptions(w, form, QStringLiteral("2"));
        // Read again after the options form: the quantity typed there belongs to the optional
        // accessories and must leave the grid alone. This reading is the one the PDF is held
        // against.
        const ShownPrices shown = shownPrices(w, form);
        if (!(shown == chosen)) w.fail(QStringLiteral("the options form changed the prices on screen"));
        // True because fillOptions has just run: if the options form comes up again on the way to
        // the quotation, that is a failure.
        const QuotationSeen q = printQuotation(w, s, form, company, true);
        if (!(shownPrices(w, form) == shown)) w.fail(QStringLiteral("the prices on screen changed with the quotation"));
        if (!q.text.isEmpty()) checkQuotationPdf(w, s.dm(), q, shown, options, company);
        w.step(QStringLiteral("back to the start form"));
        // Has to close the form, or openSizeFromChart reports it as still open.
        click(w, form->findChild<QAbstractButton*>(QStringLiteral("BitBtnWithColor3")));
    });
    w.step(QStringLiteral("the start form again"));
    if (topWindow() != start) w.fail(QStringLiteral("the start form is not on top"));
}

} // namespace catwalk
