#include "WaysOut.h"

#include <ConfiguratorWalk.h>
#include <OptionsForm.h>
#include <QuotationFormBase.h>

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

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

void leave(Walk& w, QWidget* form, Way way, QAbstractButton* button) {
    switch (way) {
    case Way::Button: click(w, button); break;
    case Way::CloseBox: {
        // The close box where the title bar has one; without it the window system's close
        // (Alt+F4) reaches the form all the same.
        const Qt::WindowFlags f = form ? form->window()->windowFlags() : Qt::WindowFlags();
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
        for (int r = 0; r < g->rowCount() && row < 0; ++r) {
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
            if (g->cell(4, row) != qty) w.fail(QStringLiteral("the quantity shows \"%1\"").arg(g->cell(4, row)));
        }
    }
    shown = shownOptions(g);
    w.step(QStringLiteral("the options form left by %1").arg(nameOf(way)));
    leave(w, o, way, o->BitBtnWithColor1);
}

void everyWayOutOfTheOptionsForm(Walk& w, QWidget* form, QAbstractButton* optionsButton,
                                 const std::function<Quotation(int round)>& print,
                                 const std::function<void(const Quotation&)>& check) {
    int round = 0;
    QVector<ShownArticle> options;
    for (Way way : kEveryWay) {
        ++round;
        whenModal<kv::TFrm_Options>(w, QStringLiteral("the options form"), [&w, &options, way, round](kv::TFrm_Options* o) {
            fillAndLeaveOptions(w, o, QString::number(round + 1), way, options);
        });
        w.step(QStringLiteral("the options button"));
        click(w, optionsButton);
        if (topWindow() != form) w.fail(QStringLiteral("the configuration form is not on top after the options form"));
        Quotation q = print(round);
        q.shown.articles += options;
        check(q);
    }
}

QString keepDocument(const QString& pdf, const QString& name) {
    const QString keep = QStringLiteral(KV_SUITE_TMP) + QStringLiteral("/waysout-%1.pdf").arg(name);
    QFile::remove(keep);
    QFile::copy(pdf, keep);
    return keep;
}

void writeQuotation(Walk& w, kv::quotation::QuotationFormBase* form, Quotation& q) {
    q.shown.gross = form->Edit5->text();
    q.shown.currency = form->Labeldevise->text();
    cfg::quotationToPdf(w, form, q.pdf, true);
}

void expectDocumentShowsScreen(Walk& w, kv::TDM1& dm, const Quotation& q) {
    w.step(QStringLiteral("the quotation read back against the screen"));
    for (const QString& d : differences(q.shown, readDocument(q.pdf), documentRules(dm))) w.fail(d);
}

void expectSameFigures(Walk& w, const QString& walked, const QString& shortest) {
    w.step(QStringLiteral("the figures against those of the shortest road"));
    for (const QString& d : figureDifferences(readDocument(walked), readDocument(shortest))) w.fail(d);
}

} // namespace waysout
