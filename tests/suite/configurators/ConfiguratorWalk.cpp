/*
 * Walks a configuration form from the start form to a written quotation and checks the PDF and its
 * CSV list against the figures the screen showed. The forms are modal, so each step registers the
 * handler of the next form first and then clicks; the click comes back once that form has closed.
 * Figures read on the way are collected in a `UnitOffer`, which `expectUnitQuotation` later
 * compares with the files. Amounts from the screen and from the PDF both go through `shownNumber`,
 * which makes them comparable as numbers.
 */
#include "ConfiguratorWalk.h"

#include <CsvBlanks.h>

#include <forms/FormsWalk.h>

#include <KvPdfRead.h>
#include <Src_DM1.h>

#include <KvNumber.h>
#include <menu/Src_Menu.h>
#include <Src_Offert_a.h>

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kvsuite::cfg {

kv::TFrm_Menu* startForm(Walk& w, ProgramSession& s) {
    auto* f = dynamic_cast<kv::TFrm_Menu*>(s.mainForm());
    if (!f) w.fail(QStringLiteral("the program shows no start form"));
    return f;
}

bool previewSize(Walk& w, kv::TFrm_Menu* start, QWidget* size) {
    if (!start || !size) {
        w.fail(QStringLiteral("the start form shows no such size"));
        return false;
    }
    hover(w, size);
    if (!start->LabelRend1 || !start->LabelRend1->isVisible()) {
        w.fail(QStringLiteral("no preview over %1").arg(size->objectName()));
        return false;
    }
    return true;
}

// Reads an amount with points as thousands separators and a comma before the decimals: "1.234,50
// EUR" matches as "1.234,50" and goes on as "1234,50". A point is never a decimal sign here, so
// "12.5" would read as 125. Text that does not start with a figure gives NaN, which makes every
// later >, >= or equality check on it false.
double shownNumber(const QString& text) {
    QString t = text.trimmed();
    // A currency code or unit after the figure.
    static const QRegularExpression figure(QStringLiteral("^-?[0-9.]*[0-9](,[0-9]+)?"));
    const auto m = figure.match(t);
    if (!m.hasMatch()) return std::numeric_limits<double>::quiet_NaN();
    double v = 0;
    if (!kv::tryStrToFloat(m.captured(0).remove(u'.'), v)) return std::numeric_limits<double>::quiet_NaN();
    return v;
}

// A missing grid, a cell out of range and a cell without an item all give an empty string, so
// callers may pass row -1 for an empty grid.
QString cellText(QTableWidget* grid, int row, int column) {
    if (!grid || row < 0 || row >= grid->rowCount() || column >= grid->columnCount()) return QString();
    const QTableWidgetItem* it = grid->item(row, column);
    return it ? it->text() : QString();
}

namespace {
bool named(QWidget* x, const char* name) { return x->objectName() == QLatin1String(name); }
} // namespace

// Handles one form per call and recurses for the rest. With `fans` 2 and `options` true the order
// is supply fan, extract fan, options form, quotation form; with 0 and false only the quotation
// form is awaited.
void throughOfferChain(Walk& w, int fans, bool options,
                       const std::function<void(kv::quotation::QuotationFormBase*)>& quotation) {
    if (fans > 0) {
        whenModalWidget(
            w, fans == 2 ? QStringLiteral("the supply fan confirmed") : QStringLiteral("the extract fan confirmed"),
            [](QWidget* x) { return named(x, "Frm_Detail_ZEK"); },
            [&w, fans, options, quotation](QWidget* fan) {
                auto* ok = control<QPushButton>(w, fan, QStringLiteral("BitBtnWithColor2"));
                if (!ok || !waitUntil(w, [ok] { return ok->isEnabled(); }, QStringLiteral("the fan form's OK button"))) return;
                // The next form's handler has to be in place before OK is clicked, because that
                // click is what brings the next form up.
                throughOfferChain(w, fans - 1, options, quotation);
                click(w, ok);
            });
    } else if (options) {
        whenModalWidget(
            w, QStringLiteral("the options form closed by its button"), [](QWidget* x) { return named(x, "Frm_Options"); },
            [&w, quotation](QWidget* o) {
                throughOfferChain(w, 0, false, quotation);
                click(w, control<QPushButton>(w, o, QStringLiteral("BitBtnWithColor1")));
            });
    } else {
        whenModal<kv::quotation::QuotationFormBase>(w, QStringLiteral("the quotation form"), quotation);
    }
}

void quotationToPdf(Walk& w, kv::quotation::QuotationFormBase* q, const QString& file, bool csv) {
    if (!q) {
        w.fail(QStringLiteral("no quotation form"));
        return;
    }
    // Only the plain quotation form takes the customer here; another kind goes on with the fields
    // of the base class.
    if (auto* plain = dynamic_cast<kv::quotation::TFrm_Offert_a*>(q)) typeInto(w, plain->Edit1, QStringLiteral("Walk Customer"));
    typeInto(w, q->Edit3, QStringLiteral("Main road"));
    if (q->wwRadioGroup1->ItemIndex() != 0) click(w, q->wwRadioGroup1->button(0));
    // Clicked only when its state differs from `csv`, since a click toggles it. A form without the
    // box is accepted and `csv` then has no effect.
    if (auto* box = q->findChild<QCheckBox*>(QStringLiteral("wwCheckBoxCSV")); box && box->isChecked() != csv)
        click(w, box);
    whenModal<QFileDialog>(w, QStringLiteral("the PDF named in the save dialog"), [&w, file](QFileDialog* d) {
        saveAs(w, d, file);
    });
    click(w, q->BitBtn2);
}

QList<double> amountsAfter(const QString& pdfText, const QString& label) {
    // The label is escaped, so its punctuation is matched literally. Only blanks and tabs may
    // stand around the colon, which keeps the amount on the label's own line: "Total : 1.234,50"
    // yields 1234.5, while a figure on the next line is not taken.
    const QRegularExpression re(QRegularExpression::escape(label) + QStringLiteral("[ \\t]*:[ \\t]*(-?[0-9.]*[0-9](?:,[0-9]+)?)"));
    QList<double> out;
    for (auto it = re.globalMatch(pdfText); it.hasNext();) out << shownNumber(it.next().captured(1));
    return out;
}

void throughSize(Walk& w, kv::TFrm_Menu* start, const QStringList& airflows, QWidget* size,
                 const std::function<bool(QWidget*)>& isForm, const std::function<void(QWidget*)>& configure) {
    if (!start) return;
    if (!airflows.isEmpty()) {
        w.step(QStringLiteral("the airflows typed on the start form"));
        typeInto(w, start->Edit1, airflows.value(0));
        // A single airflow serves both fields: {"3000"} types 3000 twice, {"3000", "2500"} types
        // one in each.
        typeInto(w, start->Edit4, airflows.value(1, airflows.value(0)));
    }
    const QString name = size ? size->objectName() : QStringLiteral("no size");
    w.step(QStringLiteral("%1 previewed under the pointer").arg(name));
    // A null `size` ends here with the failure `previewSize` reports, before anything is clicked.
    if (!previewSize(w, start, size)) return;
    whenModalWidget(w, QStringLiteral("the configuration form of %1").arg(name), isForm, [&w, start, configure](QWidget* f) {
        if (start->isVisible()) w.fail(QStringLiteral("the start form stays shown under the configuration form"));
        configure(f);
    });
    click(w, size);
    w.step(QStringLiteral("back on the start form"));
    // Reached only after the configuration form has closed, so the start form must be the top
    // window again.
    if (topWindow() != start) w.fail(QStringLiteral("the start form is not on top"));
}

void offerToPdf(Walk& w, QWidget* form, QTableWidget* grid, QAbstractButton* offer, int fans, UnitOffer& o) {
    w.step(QStringLiteral("the unit's total read off the price grid"));
    if (!grid) {
        w.fail(QStringLiteral("no price grid"));
        return;
    }
    // The last row holds the total. An empty grid asks for row -1, gets an empty text and so NaN,
    // and fails the check below.
    o.unitTotal = shownNumber(cellText(grid, grid->rowCount() - 1, 2));
    if (!(o.unitTotal > 0)) w.fail(QStringLiteral("the price grid shows no total"));
    // Stops before the total row. Codes are added to those `o` already holds, so each offer needs
    // a `UnitOffer` of its own.
    for (int i = 0; i < grid->rowCount() - 1; ++i)
        if (const QString c = cellText(grid, i, 0); !c.isEmpty()) o.codes << c;
    // Taken before the offer button so that the state after the quotation can be compared with it.
    const QStringList before = forms::formState(form);
    w.step(QStringLiteral("the offer button"));
    throughOfferChain(w, fans, true, [&w, form, &o, before](kv::quotation::QuotationFormBase* q) {
        o.gross = shownNumber(q->Edit5->text());
        if (!(o.gross >= o.unitTotal)) w.fail(QStringLiteral("the gross price %1 is below the unit's total").arg(q->Edit5->text()));
        // Registered from within the quotation handler because it waits for `form` itself, which
        // was already open before the offer click; it is meant for the moment the quotation form
        // has closed.
        whenModalWidget(
            w, QStringLiteral("back on the configuration form"), [form](QWidget* x) { return x == form; },
            [&w, form, &o, before](QWidget*) {
                forms::expectBack(w, form, before);
                // `back` keeps the result for the caller, and it is read before "New" leaves the
                // form.
                o.back = topWindow() == form && forms::formState(form) == before;
                w.step(QStringLiteral("the configuration form left by \"New\""));
                click(w, control<QAbstractButton>(w, form, QStringLiteral("Menu1")));
            });
        // The caller's hook runs after the gross price was read and before the form is filled in,
        // so `o.gross` is the price as the form opened.
        if (o.onQuotation) o.onQuotation(w, q);
        quotationToPdf(w, q, o.pdf, true);
    });
    click(w, offer);
}

void expectUnitQuotation(const UnitOffer& o, kv::TDM1& dm, const QString& designation) {
    SCOPED_TRACE(o.pdf.toStdString());
    ASSERT_TRUE(QFileInfo::exists(o.pdf));
    const QString text = kvtest::pdfText(o.pdf);
    EXPECT_TRUE(text.contains(designation)) << text.left(1500).toStdString();
    const QFileInfo fi(o.pdf);
    // The list lies beside the PDF under its name: "unit.pdf" goes with "unit_IdBase.csv".
    const QStringList base = csvLines(fi.path() + u'/' + fi.completeBaseName() + QStringLiteral("_IdBase.csv"));
    EXPECT_FALSE(o.codes.isEmpty());
    // The first line of the list is left out of the search for blanks. An unreadable file gives no
    // lines and passes this check, but then fails the search for the codes below.
    const QStringList blanks = csvBlankFindings(QStringLiteral("_IdBase.csv"), base.mid(1));
    EXPECT_TRUE(blanks.isEmpty()) << blanks.join(u'\n').toStdString();
    for (const QString& code : o.codes) {
        EXPECT_TRUE(text.contains(code)) << code.toStdString();
        EXPECT_FALSE(base.filter(code).isEmpty()) << code.toStdString() << "\n" << base.join(u'\n').toStdString();
    }
    // The label comes from the program's own texts, so it follows the language the PDF is written
    // in.
    const QString total = dm.Text(QStringLiteral("txt0314"));
    const QList<double> totals = amountsAfter(text, total);
    ASSERT_FALSE(totals.isEmpty()) << text.toStdString();
    EXPECT_DOUBLE_EQ(totals[0], o.unitTotal) << linesWith(text, total).join(u'\n').toStdString();
    // The second total, where there is one, is added to the unit's: 1.000,00 and 50,00 must give a
    // gross price of 1050. The tolerance of half a cent absorbs the rounding of the sum; the other
    // amounts are compared directly.
    EXPECT_NEAR(totals[0] + (totals.size() > 1 ? totals[1] : 0.0), o.gross, 0.005) << linesWith(text, total).join(u'\n').toStdString();
    const QString gross = dm.Text(QStringLiteral("txt0071"));
    EXPECT_DOUBLE_EQ(amountAfter(text, gross), o.gross) << linesWith(text, gross).join(u'\n').toStdString();
}

void visitMenuForms(Walk& w, QWidget* from, const QList<MenuForm>& forms) {
    // Indexed by `int(m.how)`, so the order must be that of the `Closing` enumerators.
    static const char* how[] = {"its button", "its close box", "Escape"};
    for (const MenuForm& m : forms) {
        auto* menu = control<QAbstractButton>(w, from, QString::fromLatin1(m.menu));
        if (!menu) continue;
        const QString caption = QString(menu->text()).remove(u'&');
        w.step(QStringLiteral("\"%1\" (%2) on %3").arg(caption, QString::fromLatin1(m.menu), from->objectName()));
        const QStringList before = forms::formState(from);
        const QString form = QString::fromLatin1(m.form);
        // The handler captures this copy, not the loop's reference.
        const MenuForm visit = m;
        whenModalWidget(
            w, QStringLiteral("%1 closed by %2").arg(form, QString::fromLatin1(how[int(m.how)])),
            [form](QWidget* x) { return x->objectName() == form; },
            [&w, visit](QWidget* f) {
                switch (visit.how) {
                case Closing::Button: click(w, control<QAbstractButton>(w, f, QString::fromLatin1(visit.button))); break;
                case Closing::CloseBox: closeBox(w, f); break;
                case Closing::Escape: key(w, f, Qt::Key_Escape); break;
                }
            });
        click(w, menu);
        w.step(QStringLiteral("back on %1 after %2").arg(from->objectName(), form));
        forms::expectBack(w, from, before);
    }
}

// The first amount after the label, or NaN when there is none, which fails an equality check
// instead of passing as 0.
double amountAfter(const QString& pdfText, const QString& label) {
    const QList<double> all = amountsAfter(pdfText, label);
    return all.isEmpty() ? std::numeric_limits<double>::quiet_NaN() : all.first();
}

QStringList linesWith(const QString& pdfText, const QString& needle) {
    QStringList out;
    for (const QString& l : pdfText.split(u'\n'))
        if (l.contains(needle)) out << l.trimmed();
    return out;
}

QStringList csvLines(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts);
}

// `code` works both ways. Empty, it selects the first editable row without a quantity and receives
// that row's code, so a later call with the same string finds the same article again. Filled, it
// selects the row of that article whatever quantity stands there. `code` is held by reference
// until the options form has closed.
void typeOptionQuantity(Walk& w, QAbstractButton* optionsButton, QString& code, const QString& qty) {
    whenModalWidget(
        w, QStringLiteral("an option's quantity typed"), [](QWidget* x) { return x->objectName() == QLatin1String("Frm_Options"); },
        [&w, &code, qty](QWidget* o) {
            auto* g = control<QTableWidget>(w, o, QStringLiteral("wwDBGrid1"));
            int row = -1;
            // A missing grid skips the loop and ends in the failure below, like a grid without a
            // fitting row.
            for (int r = 0; g && r < g->rowCount() && row < 0; ++r) {
                const QTableWidgetItem* c = g->item(r, 0);
                const QTableWidgetItem* q = g->item(r, 4);
                if (!c || !q || !(q->flags() & Qt::ItemIsEditable)) continue;
                if (code.isEmpty() ? q->text().isEmpty() : c->text() == code) row = r;
            }
            if (row < 0) {
                w.fail(QStringLiteral("the options form offers no article %1").arg(code.isEmpty() ? QStringLiteral("without a quantity") : code));
            } else {
                code = g->item(row, 0)->text();
                w.step(QStringLiteral("%1 of %2 typed").arg(qty, code));
                g->scrollToItem(g->item(row, 4));
                typeIntoCell(w, g, row, 4, qty);
            }
            // Clicked after a failure too, since the options form is modal and the click on
            // `optionsButton` returns only once it has closed.
            click(w, control<QWidget>(w, o, QStringLiteral("BitBtnWithColor1")));
        });
    w.step(QStringLiteral("the options button"));
    click(w, optionsButton);
}

} // namespace kvsuite::cfg
