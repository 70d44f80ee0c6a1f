#pragma once
// The main road of the selectors on the framework's fan-unit forms (KEV, KORDA): the duty
// typed on the start form, the unit picture clicked, the first candidate of the list opened,
// a quantity typed into the options form, the real quotation form, the PDF through Qt's save
// dialog; then back on the detail form, the list and the start form. The PDF is read back for
// the price and the currency the quotation form showed, the unit and the option.

#include "FanMenus.h"

#include <FanDetailForm.h>
#include <OptionsForm.h>
#include <QuotationFormBase.h>
#include <Src_Choix_AC.h>
#include <Src_Choix_ECM.h>
#include <Src_Menu.h>
#include <Src_Tm.h>

#include <gtest/gtest.h>

namespace fanwalk {

struct FanUnitRoad {
    // What the walk does.
    QString airflow = QStringLiteral("2000"), pressure = QStringLiteral("150");
    bool ac = false; // the AC list (the start form's hidden switch on "A")
    QString pdfName = QStringLiteral("offer.pdf");
    // On the list before the first candidate is opened (an EC type button, a filter).
    std::function<void(Walk&, kv::fanunit::CandidateListForm*)> onList;
    // On the options form before an option is given its quantity (what it offers read, say).
    std::function<void(Walk&, kv::TFrm_Options*)> onOptions;
    // On the quotation form before its PDF button (a certificate box ticked, say).
    std::function<void(Walk&, kv::quotation::QuotationFormBase*)> onQuotation;
    // The unit to open, by its column's button (the list paged on until it shows it); empty:
    // the first column's.
    QString candidate;
    // What the screen showed.
    QString unit;     // the candidate's model on the detail form
    QString option;   // the option given a quantity
    QString price;    // the quotation form's gross price
    QString currency; // and its currency
    QString pdf;      // the written file
    QStringList listFigures; // the opened column's figures on the list, rows 1 to 10
};

// On the options form: with `option` empty, the first option not chosen yet gets the quantity
// 2 (typed into its cell) and `option` its ID; then the form must show 2 for that option.
inline void optionOfTwo(Walk& w, kv::TFrm_Options* o, QString& option) {
    auto* grid = named<QTableWidget>(w, o, QStringLiteral("wwDBGrid1"));
    if (!grid) return;
    if (option.isEmpty()) {
        const int row = firstEmptyRow(grid, 4);
        if (row < 0) return w.fail(QStringLiteral("the options form offers no option to add"));
        option = grid->item(row, 0)->text();
        kvsuite::typeIntoCell(w, grid, row, 4, QStringLiteral("2"));
    }
    // The chosen options move to the front of the list.
    const int now = rowWith(grid, 0, option);
    if (now < 0 || grid->item(now, 4)->text() != QLatin1String("2"))
        w.fail(QStringLiteral("the option %1 does not show the quantity 2").arg(option));
}

inline kvsuite::LoopResult walkFanUnitRoad(kvsuite::ProgramSession& s, FanUnitRoad& road) {
    using namespace kvsuite;
    auto* menu = qobject_cast<kv::TFrm_Menu*>(s.mainForm());
    road.pdf = s.outDir() + u'/' + road.pdfName;
    return runInApplicationLoop([&](Walk& w) {
        w.step(QStringLiteral("the duty typed on the start form"));
        if (!menu) return w.fail(QStringLiteral("the main form is not the start form"));
        typeInto(w, named<QLineEdit>(w, menu, QStringLiteral("wwEdit1")), road.airflow);
        typeInto(w, named<QLineEdit>(w, menu, QStringLiteral("wwEdit2")), road.pressure);
        // The switch is hidden as shipped: the AC road is the program's when it holds "A".
        if (road.ac) menu->wwRadioGroup2->setItemIndex(0);

        w.step(QStringLiteral("the unit picture clicked"));
        const bool ac = road.ac;
        whenModalWidget(
            w, ac ? QStringLiteral("the AC candidate list") : QStringLiteral("the EC candidate list"),
            [ac](QWidget* x) {
                return ac ? dynamic_cast<kv::fanunit::TFrm_Choix_AC*>(x) != nullptr
                          : dynamic_cast<kv::fanunit::TFrm_Choix_ECM*>(x) != nullptr;
            },
            [&](QWidget* x) {
                auto* list = dynamic_cast<kv::fanunit::CandidateListForm*>(x);
                if (road.onList) road.onList(w, list);
                w.step(road.candidate.isEmpty() ? QStringLiteral("the first candidate opened")
                                                : QStringLiteral("the candidate %1 opened").arg(road.candidate));
                auto* first = named<QPushButton>(w, list, QStringLiteral("BitBtn2"));
                const kv::fanunit::CandidateListForm::Column* column = list ? &list->columns[0] : nullptr;
                for (int page = 0; list && !road.candidate.isEmpty(); ++page) {
                    column = nullptr;
                    for (const auto& c : list->columns)
                        if (c.but->isVisible() && c.but->text() == road.candidate) column = &c;
                    if (column || page > list->candidateCount()) break;
                    click(w, list->BitBtn7);
                }
                if (!column) return w.fail(QStringLiteral("the list shows no %1").arg(road.candidate));
                first = column->but;
                road.listFigures.clear();
                for (const QLabel* v : column->val) road.listFigures << v->text();
                if (!first || first->text().isEmpty()) w.fail(QStringLiteral("the first column shows no candidate"));
                whenModal<kv::fanunit::FanDetailForm>(w, QStringLiteral("the candidate's detail form"), [&](kv::fanunit::FanDetailForm* d) {
                    if (QLabel* name = named<QLabel>(w, d, QStringLiteral("Label19"))) road.unit = name->text();
                    if (first && road.unit != first->text())
                        w.fail(QStringLiteral("the detail form shows %1, the list's button %2").arg(road.unit, first->text()));
                    whenModal<kv::TFrm_Options>(w, QStringLiteral("the options form"), [&](kv::TFrm_Options* o) {
                        if (road.onOptions) road.onOptions(w, o);
                        optionOfTwo(w, o, road.option);
                        whenModal<kv::quotation::QuotationFormBase>(w, QStringLiteral("the quotation form"), [&](kv::quotation::QuotationFormBase* q) {
                            if (auto* price = named<QLineEdit>(w, q, QStringLiteral("Edit5"))) road.price = price->text();
                            if (auto* currency = named<QLabel>(w, q, QStringLiteral("Labeldevise"))) road.currency = currency->text();
                            if (road.onQuotation) road.onQuotation(w, q);
                            whenSaveDialog(w, road.pdf);
                            click(w, named<QPushButton>(w, q, QStringLiteral("BitBtn2")));
                        });
                        click(w, named<QPushButton>(w, o, QStringLiteral("BitBtnWithColor1")));
                    });
                    click(w, named<QPushButton>(w, d, QStringLiteral("BitBtn5")));
                    fanwalk::backOn(w, d, QStringLiteral("the detail form"), QStringLiteral("BitBtn2"));
                });
                click(w, first);
                fanwalk::backOn(w, list, QStringLiteral("the list"), QStringLiteral("BitBtn1"));
            });
        click(w, menu->Image1);
        fanwalk::backOn(w, menu, QStringLiteral("the start form"));
        if (menu->wwEdit1->text() != road.airflow || menu->wwEdit2->text() != road.pressure)
            w.fail(QStringLiteral("the start form lost its duty"));
    });
}

// The PDF of the road: written, opened for the user, with the screen's price, unit and option.
inline void expectFanUnitDocument(kvsuite::ProgramSession& s, const FanUnitRoad& road) {
    Walk w;
    w.step(QStringLiteral("the PDF read back"));
    const QString text = writtenPdf(w, road.pdf);
    EXPECT_TRUE(w.failures.isEmpty()) << w.failures.join(u'\n').toStdString();
    EXPECT_FALSE(road.price.isEmpty());
    // The gross price line: its caption, the form's price and currency.
    EXPECT_TRUE(pdfShowsPrice(text, s.dm().Text(QStringLiteral("txt0071")) + QStringLiteral(" : ") + road.price, road.currency))
        << "the screen's price " << road.price.toStdString() << " " << road.currency.toStdString() << " is not in the PDF:\n"
        << text.toStdString();
    EXPECT_TRUE(text.contains(road.unit)) << road.unit.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("2 x ") + road.option)) << road.option.toStdString() << "\n" << text.toStdString();
    EXPECT_TRUE(s.opened.contains(road.pdf)) << s.opened.join(u' ').toStdString();
}

// The options and quotation step of a detail form without a document: the options form (a
// quantity typed in on the first round, found kept on a later one), then the quotation form
// closed by `close`; its price is returned.
inline QString optionsThenQuotationClosed(Walk& w, kv::fanunit::FanDetailForm* d, FanUnitRoad& road, MenuForm::Close close) {
    using namespace kvsuite;
    QString price;
    whenModal<kv::TFrm_Options>(w, QStringLiteral("the options form"), [&](kv::TFrm_Options* o) {
        optionOfTwo(w, o, road.option);
        whenModal<kv::quotation::QuotationFormBase>(w, QStringLiteral("the quotation form closed unprinted"), [&](kv::quotation::QuotationFormBase* q) {
            price = q->Edit5->text();
            if (close == MenuForm::Close::Escape) key(w, q, Qt::Key_Escape);
            else closeBox(w, q);
        });
        click(w, named<QPushButton>(w, o, QStringLiteral("BitBtnWithColor1")));
    });
    click(w, named<QPushButton>(w, d, QStringLiteral("BitBtn5")));
    return price;
}

// The menu forms of a selector on the framework's fan-unit forms: the start form's settings
// forms with the duty typed, then on the first candidate's detail form the options and the
// quotation form closed unprinted, every form behind its buttons, and the options and the
// quotation again with the quantity and the price kept. After each form the program runs and
// the form it came from is on top, unchanged.
inline kvsuite::LoopResult walkFanUnitMenus(kvsuite::ProgramSession& s, FanUnitRoad& road, const MenuForm& plan) {
    using namespace kvsuite;
    auto* menu = qobject_cast<kv::TFrm_Menu*>(s.mainForm());
    return runInApplicationLoop(
        [&](Walk& w) {
            w.step(QStringLiteral("the duty typed on the start form"));
            if (!menu) return w.fail(QStringLiteral("the main form is not the start form"));
            typeInto(w, named<QLineEdit>(w, menu, QStringLiteral("wwEdit1")), road.airflow);
            typeInto(w, named<QLineEdit>(w, menu, QStringLiteral("wwEdit2")), road.pressure);
            openAndCloseEach(w, menu, QStringLiteral("the start form"), settingsMenus());

            if (road.ac) menu->wwRadioGroup2->setItemIndex(0); // the hidden switch, as in walkFanUnitRoad

            w.step(QStringLiteral("the unit picture clicked"));
            whenModal<kv::fanunit::CandidateListForm>(w, QStringLiteral("the candidate list"), [&](kv::fanunit::CandidateListForm* list) {
                if (list->ac() != road.ac) w.fail(QStringLiteral("the list of the other fan type opened"));
                if (road.onList) road.onList(w, list);
                whenModal<kv::fanunit::FanDetailForm>(w, QStringLiteral("the first candidate's detail form"), [&](kv::fanunit::FanDetailForm* d) {
                    const QString first = optionsThenQuotationClosed(w, d, road, MenuForm::Close::CloseBox);
                    backOn(w, d, QStringLiteral("the detail form"));
                    const QStringList shown = onScreen(d);
                    std::vector<MenuForm> forms = detailMenus(plan);
                    // The AC form's motor-temperature dialog on its chart.
                    if (road.ac) forms.push_back(menuForm<kv::fanunit::TFrm_Tm>(QStringLiteral("the motor-temperature dialog"), QStringLiteral("SpeedButton1"), MenuForm::Close::CloseBox));
                    openAndCloseEach(w, d, QStringLiteral("the detail form"), forms);
                    w.step(QStringLiteral("the options and the quotation again"));
                    const QString again = optionsThenQuotationClosed(w, d, road, MenuForm::Close::Escape);
                    if (first.isEmpty() || again != first) w.fail(QStringLiteral("the quotation's price was %1, now %2").arg(first, again));
                    backOn(w, d, QStringLiteral("the detail form"));
                    if (onScreen(d) != shown) w.fail(QStringLiteral("the detail form changed: ") + kvsuite::changedLines(shown, onScreen(d)));
                    click(w, named<QPushButton>(w, d, QStringLiteral("BitBtn2")));
                });
                click(w, named<QPushButton>(w, list, QStringLiteral("BitBtn2")));
                backOn(w, list, QStringLiteral("the list"), QStringLiteral("BitBtn1"));
            });
            click(w, menu->Image1);
            backOn(w, menu, QStringLiteral("the start form"));
        },
        60000);
}

} // namespace fanwalk
