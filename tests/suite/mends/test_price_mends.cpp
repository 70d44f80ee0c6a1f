// The catalogue programs' quotations on the assembled run tree, by real input: an accessory
// without a price prints the on-request wording of the document's language (never "0,00"),
// mounted or delivered apart, net-priced or not, and the mounted list's total sums the priced
// lines; a net quotation's net price is the sum of the net lines it prints.
#include <CataloguePrograms.h>
#include <FormsWalk.h>

#include <KvPdfRead.h>
#include <KvSettings.h>
#include <KvUi.h>
#include <OptionsForm.h>
#include <QuotationFormBase.h>
#include <QuotationWidgets.h>
#include <Src_Offert_a.h>

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <gtest/gtest.h>

#include <cmath>

using namespace kvsuite;
using namespace kvsuite::forms;
using catwalk::CatalogueProgram;
using catwalk::catalogueProgram;

namespace {

// A figure as the forms and documents write it ("1.234,56"); NaN when the text is none.
double figure(const QString& text) {
    static const QRegularExpression re(QStringLiteral("^-?[0-9.]*[0-9](,[0-9]+)?$"));
    const QString t = text.trimmed();
    if (!re.match(t).hasMatch()) return std::nan("");
    return QString(t).remove(u'.').replace(u',', u'.').toDouble();
}

// The amount of a document line: the figure before the currency's code at the line's end.
double lineAmount(const QString& line, const QString& currency) {
    const QStringList t = line.simplified().split(u' ');
    if (t.size() < 2 || t.back() != currency) return std::nan("");
    return figure(t[t.size() - 2]);
}

QString lineWith(const QString& text, const QString& needle) {
    for (const QString& l : text.split(u'\n'))
        if (l.contains(needle)) return l.simplified();
    return {};
}

// The tick of a grid cell, clicked where the grid draws it.
void clickTick(Walk& w, QTableWidget* g, int row, int column) {
    QStyleOptionViewItem opt;
    opt.rect = g->visualRect(g->model()->index(row, column));
    opt.features = QStyleOptionViewItem::HasCheckIndicator;
    const QRect ind = g->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, g);
    click(w, g->viewport(), ind.isValid() ? ind.center() : opt.rect.center());
}

// What the options form showed at its close: each row with a quantity, its price as shown
// and its base tick.
struct OptionShown {
    QString code, price;
    int quantity = 0;
    bool base = false;
};

// The quotation form reached by the quotation button (the options form first, handled by
// `onOptions`), filled in with a customer, net or gross prices with `discount`, and its
// quotation written as PDF through the save dialog; the PDF's text.
QString writeQuotation(Walk& w, ProgramSession& s, QDialog* form, const std::function<void(kv::TFrm_Options*)>& onOptions,
                       bool net, const QString& discount, QString* currency, const QString& quantity = {}) {
    const QString pdf = s.outDir() + QStringLiteral("/quotation.pdf");
    auto isQuotation = [](QWidget* x) { return dynamic_cast<kv::quotation::QuotationFormBase*>(x) != nullptr; };
    auto onQuotation = [&](QWidget* x) {
        auto* q = dynamic_cast<kv::quotation::QuotationFormBase*>(x);
        if (auto* plain = dynamic_cast<kv::quotation::TFrm_Offert_a*>(q)) typeInto(w, plain->Edit1, QStringLiteral("Customer"));
        tick(w, q->wwRadioGroup1->button(0));
        w.step(net ? QStringLiteral("net prices") : QStringLiteral("gross prices"));
        tick(w, q->wwRadioGroup2->button(net ? 1 : 0));
        tick(w, q->wwRadioGroup3->button(0));
        w.step(QStringLiteral("discount %1").arg(discount));
        typeInto(w, q->Edit6, discount);
        if (!quantity.isEmpty()) {
            w.step(QStringLiteral("quantity %1").arg(quantity));
            typeInto(w, q->Edit8, quantity);
        }
        if (currency) *currency = q->Labeldevise->text().trimmed();
        if (auto* csv = q->findChild<QCheckBox*>(QStringLiteral("wwCheckBoxCSV")); csv && csv->isVisible() && !csv->isChecked()) {
            w.step(QStringLiteral("the CSV lists ticked"));
            tick(w, csv);
        }
        whenModal<QFileDialog>(w, QStringLiteral("the PDF named in the save dialog"), [&w, pdf](QFileDialog* d) { saveAs(w, d, pdf); });
        w.step(QStringLiteral("the PDF button"));
        click(w, q->BitBtn2);
    };
    whenModalWidget(
        w, QStringLiteral("the form the quotation button opens"),
        [isQuotation](QWidget* x) { return isQuotation(x) || dynamic_cast<kv::TFrm_Options*>(x) != nullptr; },
        [&](QWidget* x) {
            if (isQuotation(x)) return onQuotation(x);
            whenModalWidget(w, QStringLiteral("the quotation form"), isQuotation, onQuotation);
            auto* o = dynamic_cast<kv::TFrm_Options*>(x);
            if (onOptions) onOptions(o);
            w.step(QStringLiteral("the options form closed by its close button"));
            click(w, o->BitBtnWithColor1);
        });
    w.step(QStringLiteral("the quotation button"));
    click(w, form->findChild<QAbstractButton*>(QStringLiteral("BitBtnWithColor1")));
    if (!QFile::exists(pdf)) {
        w.fail(QStringLiteral("no PDF written"));
        return {};
    }
    return kvtest::pdfText(pdf);
}

QVector<OptionShown> shownOptions(kv::ui::StringGrid* g) {
    QVector<OptionShown> out;
    for (int r = 0; r < g->rowCount(); ++r) {
        const int q = g->cell(4, r).toInt();
        if (q <= 0) continue;
        const QTableWidgetItem* b = g->item(r, 5);
        out.push_back({g->cell(0, r), g->cell(2, r), q, b && b->checkState() == Qt::Checked});
    }
    return out;
}

} // namespace

// VENTRA ZDV, VENTRA KM, VENTRA DV VARD and VENTRA KM VARD: an accessory the options form lists
// without a price (its price cell shows the on-request word) and given a quantity prints the
// on-request wording of the document's language where its price would stand, after the net
// mark where it is net-priced, mounted or delivered apart; no line prints 0,00; the mounted
// list's total is the sum of the priced mounted lines as the options form shows them.
TEST(PriceMends, AnAccessoryWithoutAPricePrintsOnRequestInTheDocumentsLanguage) {
    struct Case {
        const char* key;
        const char* option; // its article code
        bool base;          // ticked as mounted
        int language;
        const char* printed; // how its line ends
    };
    const Case cases[] = {
        {"VENTRAZDV", "372211", false, 2, "(Net) Sur demande"},
        {"VENTRAKM", "372220", true, 1, "On request"},
        {"VENTRADVVARD", "373211", false, 4, "(Netto) Auf Anfrage"},
        {"VENTRAKMVARD", "372211", false, 3, "Op aanvraag"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const CatalogueProgram& p = catalogueProgram(c.key);
        const int language = c.language;
        ProgramSession s(QString::fromLatin1(p.key), p.profile(), [language] {
            kv::SettingsStore().writeInteger(QStringLiteral("Commun\\User"), QStringLiteral("Languageid"), language);
        });
        ASSERT_NE(s.mainForm(), nullptr);
        QString text, currency, shownPrice;
        QVector<OptionShown> shown;
        const auto r = runInApplicationLoop([&](Walk& w) {
            catwalk::openSizeFromChart(w, s.mainForm(), p.size, [&](QDialog* f) {
                auto onOptions = [&](kv::TFrm_Options* o) {
                    kv::ui::StringGrid* g = o->wwDBGrid1;
                    int row = -1;
                    for (int i = 0; i < g->rowCount(); ++i)
                        if (g->cell(0, i) == QLatin1String(c.option)) row = i;
                    if (row < 0) return w.fail(QStringLiteral("the options form does not list %1").arg(c.option));
                    shownPrice = g->cell(2, row);
                    w.step(QStringLiteral("quantity 2 typed for %1").arg(c.option));
                    typeIntoCell(w, g, row, 4, QStringLiteral("2"));
                    const QTableWidgetItem* tick = g->item(row, 5);
                    if (tick && (tick->checkState() == Qt::Checked) != c.base) {
                        w.step(QStringLiteral("its base tick"));
                        clickTick(w, g, row, 5);
                    }
                    shown = shownOptions(g);
                };
                text = writeQuotation(w, s, f, onOptions, false, QStringLiteral("10"), &currency);
                w.step("Back");
                click(w, child(w, f, "BitBtnWithColor3"));
            });
        });
        ASSERT_TRUE(r.ok()) << r.report();
        // The grid shows no amount for it (the on-request word, cut to the column).
        EXPECT_TRUE(std::isnan(figure(shownPrice))) << shownPrice.toStdString();
        const QString line = lineWith(text, QString::fromLatin1(c.option));
        EXPECT_TRUE(line.endsWith(QString::fromUtf8(c.printed))) << line.toStdString() << "\n" << text.toStdString();
        // No accessory line prints a price of 0.
        const QRegularExpression free(QStringLiteral("(^|\\s)-?0,00 ") + currency + QStringLiteral("$"));
        bool found = false;
        for (const OptionShown& o : shown) {
            found = found || (o.code == QLatin1String(c.option) && o.base == c.base);
            const QString l = lineWith(text, o.code + u' ');
            EXPECT_FALSE(free.match(l).hasMatch()) << l.toStdString();
        }
        EXPECT_TRUE(found) << "the options form did not keep the tick";
        // The article lists carry it like any other article: one line per unit of its quantity, in the list
        // of its kind.
        QFile csv(s.outDir() + (c.base ? QStringLiteral("/quotation_IdBase.csv") : QStringLiteral("/quotation_IdOption.csv")));
        ASSERT_TRUE(csv.open(QIODevice::ReadOnly)) << csv.fileName().toStdString();
        const QStringList rows = QString::fromLatin1(csv.readAll()).split(QRegularExpression(QStringLiteral("\\r?\\n")));
        EXPECT_EQ(rows.filter(QRegularExpression(QStringLiteral("^(C_|G)?") + QString::fromLatin1(c.option) + u';')).size(), 2)
            << rows.join(u'\n').toStdString();
        if (!c.base) continue;
        // The mounted list's total: the priced mounted lines as the options form showed them
        // (gross prices), the one on request adding nothing.
        double expected = 0;
        for (const OptionShown& o : shown)
            if (o.base && !std::isnan(figure(o.price))) expected += o.quantity * figure(o.price);
        const QString base = text.section(QString::fromLatin1(c.option), 1);
        const QString total = lineWith(base, QStringLiteral("Total :"));
        EXPECT_NEAR(lineAmount(total, currency), expected, 0.005) << total.toStdString();
    }
}

// LUMERA KM VARD 16, two units at net prices and a discount of 12,5 %: the net price the
// quotation prints is the sum of its printed net lines (the unit's price lines and the mounted
// accessories), each the screen's gross price at the discount rounded to the currency's
// decimals, and the quantity stands under it.
TEST(PriceMends, TheNetPriceIsTheSumOfThePrintedNetLines) {
    const CatalogueProgram& p = catalogueProgram("LUMERAKMVARD");
    ProgramSession s(QString::fromLatin1(p.key), p.profile());
    ASSERT_NE(s.mainForm(), nullptr);
    QString text, currency;
    QStringList grid; // code;price of the unit's price lines as the form shows them
    QVector<OptionShown> shown;
    const auto r = runInApplicationLoop([&](Walk& w) {
        catwalk::openSizeFromChart(w, s.mainForm(), QStringLiteral("16"), [&](QDialog* f) {
            if (auto* g = child<kv::ui::StringGrid>(w, f, "StringGridDetail"))
                for (int row = 0; row + 1 < g->rowCount(); ++row)
                    if (!g->cell(0, row).isEmpty()) grid << g->cell(0, row) + u';' + g->cell(2, row);
            text = writeQuotation(
                w, s, f, [&](kv::TFrm_Options* o) { shown = shownOptions(o->wwDBGrid1); }, true, QStringLiteral("12,5"), &currency,
                QStringLiteral("2"));
            w.step("Back");
            click(w, child(w, f, "BitBtnWithColor3"));
        });
    });
    ASSERT_TRUE(r.ok()) << r.report();
    ASSERT_FALSE(grid.isEmpty());
    const QStringList lines = text.split(u'\n');
    auto printedOf = [&](const QString& code) {
        for (const QString& l : lines)
            if (l.simplified().startsWith(code + u' '))
                if (const double a = lineAmount(l, currency); !std::isnan(a)) return a;
        return std::nan("");
    };
    auto netOf = [](double gross) { return std::round(gross * 0.875 * 100) / 100; };
    double printedSum = 0, screenSum = 0;
    for (const QString& g : grid) {
        const QString code = g.section(u';', 0, 0);
        const double gross = figure(g.section(u';', 1));
        const double printed = printedOf(code);
        EXPECT_NEAR(printed, netOf(gross), 0.001) << code.toStdString();
        printedSum += printed;
        screenSum += netOf(gross);
    }
    for (const OptionShown& o : shown) {
        if (!o.base || std::isnan(figure(o.price))) continue;
        const double printed = printedOf(o.code);
        EXPECT_NEAR(printed, netOf(o.quantity * figure(o.price)), 0.001) << o.code.toStdString();
        printedSum += printed;
        screenSum += netOf(o.quantity * figure(o.price));
    }
    const QString caption = s.dm().Text(QStringLiteral("txt0777")) + QStringLiteral(" :");
    const QString netLine = lineWith(text, caption);
    const QRegularExpression amount(QRegularExpression::escape(caption) + QStringLiteral("\\s*([0-9.,]+) "));
    const auto m = amount.match(netLine);
    ASSERT_TRUE(m.hasMatch()) << netLine.toStdString() << "\n" << text.toStdString();
    EXPECT_NEAR(figure(m.captured(1)), printedSum, 0.001) << netLine.toStdString();
    EXPECT_NEAR(figure(m.captured(1)), screenSum, 0.001) << netLine.toStdString();
    // The net price is a unit's: the quantity typed on the form stands right under it (no
    // discount line with net prices), so that an order for two is not read as one.
    const QStringList all = text.split(u'\n');
    qsizetype at = -1;
    for (qsizetype i = 0; i < all.size() && at < 0; ++i)
        if (all[i].contains(caption)) at = i;
    ASSERT_GE(at, 0);
    const QString quantity = s.dm().Text(QStringLiteral("txt0090")) + QStringLiteral(" : 2 ") + s.dm().Text(QStringLiteral("txt0091"));
    QString below;
    for (qsizetype i = at + 1; i < all.size() && i <= at + 3 && below.isEmpty(); ++i)
        if (!all[i].trimmed().isEmpty()) below = all[i].simplified();
    EXPECT_TRUE(below.startsWith(quantity)) << below.toStdString() << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(s.dm().Text(QStringLiteral("txt0072")) + QStringLiteral(" :"))) << text.toStdString();
}

int main(int argc, char** argv) { return suiteMain(argc, argv); }
