/*
 * Drives the composer form through its own buttons, from picking modules to writing the PDF. A
 * handler for a modal form is registered before the click that opens it, and code after that click
 * reads what the closed form left behind. Trouble is reported through `w.fail`, after which a
 * helper returns or goes on with its remaining steps.
 */
#include "ComposerWalk.h"

#include <ComposerStart.h>
#include <ModelChart.h>
#include <QuotationFormBase.h>
#include <Src_Main.h>
#include <menu/Src_Menu.h>

#include <QPushButton>

namespace kvsuite::cfg {

kv::ComposerStartPart* composerStart(Walk& w, kv::TFrm_Menu* start) {
    auto* part = start ? dynamic_cast<kv::ComposerStartPart*>(start->part()) : nullptr;
    if (!part) w.fail(QStringLiteral("the start form has no airflow and size part"));
    return part;
}

bool browseTo(Walk& w, kv::TFrm_Main* f, const char* group, QString& dessin) {
    click(w, control<QPushButton>(w, f, QString::fromLatin1(group)));
    // With no drawing asked for, the row the group opens on becomes the target, so the loop below
    // ends without a click.
    if (dessin.isEmpty() && f->browserRow()) dessin = f->browserRow()->dessin;
    // The 40 clicks bound the search: a drawing the group does not hold ends in the failure below,
    // not in an endless turn through the rows.
    for (int i = 0; i < 40 && !(f->browserRow() && f->browserRow()->dessin == dessin); ++i) click(w, f->NextButton);
    if (!f->browserRow() || f->browserRow()->dessin != dessin) {
        w.fail(QStringLiteral("the browser does not offer %1").arg(dessin));
        return false;
    }
    return true;
}

// `dessin` is a copy here, so the drawing `browseTo` fills in does not reach the caller.
void addModule(Walk& w, kv::TFrm_Main* f, const char* group, QString dessin) {
    w.step(QStringLiteral("module %1 of %2 added").arg(dessin.isEmpty() ? QStringLiteral("the first") : dessin, QString::fromLatin1(group)));
    if (browseTo(w, f, group, dessin)) click(w, f->BitBtn1);
}

void sizeFromChart(Walk& w, kv::ComposerStartPart* part, const QString& size, const std::function<void(kv::TFrm_Main*)>& compose) {
    w.step(QStringLiteral("size %1 clicked on the model chart").arg(size));
    kv::ModelChart* chart = part->PanelModel;
    if (!chart || !waitUntil(w, [chart] { return !chart->unrolling(); }, QStringLiteral("the chart's unrolling"), 10000)) {
        w.fail(QStringLiteral("the start form shows no chart"));
        return;
    }
    whenModal<kv::TFrm_Main>(w, QStringLiteral("the composer of %1").arg(size), compose);
    click(w, chart->panel(QStringLiteral("PanelM%1tC").arg(size)));
}

void confirmFans(Walk& w, kv::TFrm_Main* f) {
    for (int j = 1; j <= 20; ++j) {
        QWidget* m = f->marker(j);
        // Visibility and colour are read when the line's turn comes, after the fans of the lines
        // before it were confirmed.
        if (!m->isVisible() || !f->markerRed(j)) continue;
        w.step(QStringLiteral("the marker of line %1").arg(j));
        whenModalWidget(
            w, QStringLiteral("the fan of line %1 confirmed").arg(j),
            [](QWidget* x) { return x->objectName() == QLatin1String("Frm_Detail_ZEK"); },
            [&w](QWidget* fan) {
                auto* ok = control<QPushButton>(w, fan, QStringLiteral("BitBtnWithColor2"));
                if (ok && waitUntil(w, [ok] { return ok->isEnabled(); }, QStringLiteral("the fan form's OK button"))) click(w, ok);
            });
        click(w, m);
        if (f->markerRed(j)) w.fail(QStringLiteral("the marker of line %1 stays red").arg(j));
    }
}

void printToPdf(Walk& w, kv::TFrm_Main* f, UnitOffer& o, bool options) {
    w.step(QStringLiteral("the unit's price lines and total read off the composer"));
    // Cleared so that a second print into the same `o` does not keep the codes of the first.
    o.codes.clear();
    for (int r = 0; r < f->StringGrid1->rowCount(); ++r)
        if (const QString c = cellText(f->StringGrid1, r, 0); !c.isEmpty()) o.codes << c;
    o.unitTotal = shownNumber(cellText(f->StringGrid2, 0, 2));
    w.step(QStringLiteral("the print button"));
    // The 0 means that no fan form is expected after the print button.
    throughOfferChain(w, 0, options, [&w, &o](kv::quotation::QuotationFormBase* q) {
        o.gross = shownNumber(q->Edit5->text());
        // Written as a negated >= so that a NaN from `shownNumber`, a field without a figure,
        // fails too.
        if (!(o.gross >= o.unitTotal)) w.fail(QStringLiteral("the gross price %1 is below the unit's total").arg(q->Edit5->text()));
        quotationToPdf(w, q, o.pdf, true);
    });
    click(w, f->BitBtn6);
    o.back = topWindow() == f;
}

} // namespace kvsuite::cfg
