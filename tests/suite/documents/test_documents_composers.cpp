// The documents of the modular units (ORN, VENTRA ORN) and of KOIL, written on the
// assembled run tree and checked: a unit composed of a module of every kind (fans, coils of
// each application, filters, mixing box, dampers, heater, silencer, empty section) with its
// lines confirmed, every kind of the quotation form; KOIL's coil of each application.
#include "DocumentCheck.h"

#include <ComposerRules.h>
#include <ComposerState.h>
#include <ModelChart.h>
#include <OrnProfile.h>
#include <Src_HRzBA_batteries.h>
#include <Src_Main.h>
#include <VentraOrnProfile.h>
#include <KoilProfile.h>
#include <KoilQuotation.h>
#include <Src_detail_Batteries.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace kvdocs;

namespace {

// One module to add: the group to click on the composer, and the text its browser row must show in
// dessin. Several modules may share a group, as 450002, 450010 and 450001 do in group 8 of ORN.
struct Module {
    int group;
    const char* dessin;
};

// The forms a line's marker opens: the fan, coil and pressure-drop forms, closed once they
// have computed; the extract-airflow form of the mixing box, accepted as it stands.
QVector<ModalAnswer> lineForms() {
    // Being static, the list can be read by the lambda below without a capture and is still there
    // when the answers are used after this function has returned. The comparison is
    // case-sensitive, so "Frm_Detail_" and "Frm_detail_" must stay as the forms spell them.
    static const QStringList lineForms{"Frm_Detail_ZEK", "Frm_Detail_ZEKEBM", "Frm_Detail_GD",   "Frm_detail_HR",
                                       "Frm_detail_KWin", "Frm_detail_KWout", "Frm_detail_kw", "Frm_detail_clapet",
                                       "Frm_detail_filtre", "Frm_detail_ms",   "Frm_DebitOut"};
    // The first answer knows its forms by object name and just closes them; the second knows the
    // coil form by its class, because it has to fill in and calculate before closing.
    return {{QStringLiteral("a line's form"), [](QWidget* x) { return lineForms.contains(x->objectName()); },
             [](QWidget* x) { x->close(); }},
            {QStringLiteral("a coil's form"), [](QWidget* x) { return dynamic_cast<kv::TFrm_HRzBA_batteries*>(x) != nullptr; },
             [](QWidget* x) {
                 // The air and fluid temperatures of the coil's application, then the calculation.
                 auto* c = dynamic_cast<kv::TFrm_HRzBA_batteries*>(x);
                 // A row is an item of wwRadioGroup1 and a column one of Edit4 to Edit7. Item 2,
                 // for example, types -5, 90, 40 and 35.
                 static const char* values[4][4] = {
                     {"-5", "90", "80", "60"}, {"30", "50", "7", "12"}, {"-5", "90", "40", "35"}, {"30", "50", "5", "5"}};
                 // Keeps the row inside the table: an index of -1 would read row 0.
                 const int duty = std::clamp(c->wwRadioGroup1->itemIndex(), 0, 3);
                 QLineEdit* edits[4] = {c->Edit4, c->Edit5, c->Edit6, c->Edit7};
                 // A hidden edit is passed over and keeps what it holds, so a row may carry more
                 // values than the form shows.
                 for (int k = 0; k < 4; ++k)
                     if (edits[k]->isVisible()) edits[k]->setText(QString::fromLatin1(values[duty][k]));
                 c->CalculerBatterie();
                 c->close();
             }}};
}

// Composes the unit on the composer and confirms its lines through their markers.
void compose(kvsuite::Walk& w, kv::TFrm_Main& f, kv::TDM1& dm, const QVector<Module>& modules) {
    for (const Module& m : modules) {
        f.groupClick(m.group);
        // The row is compared before each step, so a module already showing needs no click. After
        // 40 steps the search gives up, which keeps a missing module from looping forever.
        for (int i = 0; i < 40 && !(f.browserRow() && f.browserRow()->dessin == QLatin1String(m.dessin)); ++i) f.nextClick();
        // The loop ends both on a match and on giving up, so the row is tested once more. A
        // missing module is reported and the rest are still composed.
        if (!(f.browserRow() && f.browserRow()->dessin == QLatin1String(m.dessin))) {
            w.fail(QStringLiteral("module %1 is not in group %2").arg(QString::fromLatin1(m.dessin)).arg(m.group));
            continue;
        }
        answering(w, lineForms(), [&f] { f.BitBtn1->click(); });
    }
    // The lines other than the fans first, then the fans (the composer asks for that order).
    for (const bool fans : {false, true})
        for (int j = 1; j <= kv::kMaxLignes; ++j) {
            // Markers and Lignes are both counted from 1 here. Lines without a visible red marker
            // need no confirmation.
            QWidget* marker = f.marker(j);
            if (!marker || !marker->isVisible() || !f.markerRed(j)) continue;
            // The kind is read from the composer's state at the time of each pass, and a line is
            // clicked in the pass of its kind alone.
            const bool fan = kv::composer::KindOfLine(kv::ComposerOf(dm).S.Lignes[size_t(j)]) == kv::composer::LineKind::Fan;
            if (fan == fans) answering(w, lineForms(), [&w, marker] { kvsuite::click(w, marker); });
        }
}

// Opens the program, lets `open` bring up the composer from the start form, and does the work
// inside the answer to that composer: compose, write the documents through BitBtn6, close. The
// documents gather in `docs` and enter the report once the loop has ended.
ProgramReport composerDocuments(const QString& key, const std::function<kv::ProgramProfile()>& profile,
                                const QString& name, const std::function<void(kvsuite::Walk&, QWidget* start)>& open,
                                const QVector<Module>& modules) {
    ProgramReport report;
    kvsuite::ProgramSession s(key, profile(), chooseDocumentLanguage);
    QVector<WrittenDocument> docs;
    const auto r = kvsuite::runInApplicationLoop([&](kvsuite::Walk& w) {
        bool opened = false;
        const ModalAnswer composer{QStringLiteral("the composer"),
                                   [](QWidget* x) { return dynamic_cast<kv::TFrm_Main*>(x) != nullptr; },
                                   [&](QWidget* x) {
                                       opened = true;
                                       auto& f = *dynamic_cast<kv::TFrm_Main*>(x);
                                       compose(w, f, s.dm(), modules);
                                       writeEveryKind(w, s, name, [&f] { f.BitBtn6->click(); }, docs, lineForms());
                                       f.close();
                                   }};
        // The answer has to be in place before `open` runs, since the composer appears during that
        // call.
        answering(w, {composer}, [&] { open(w, s.mainForm()); });
        // Without this flag a composer that never appeared would leave no trace of its own, as all
        // the work is in its answer.
        if (!opened) w.fail(QStringLiteral("no composer came"));
    });
    report.add(docs, r, name);
    return report;
}

} // namespace

TEST(Documents, ORN) {
    expectClean(composerDocuments(
        QStringLiteral("ORN"), [] { return orn::ornProfile(); },
        QStringLiteral("ORN U3 of every module at 3000 m³/h"),
        [](kvsuite::Walk& w, QWidget* start) {
            start->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("3000"));
            auto* b = start->findChild<QToolButton*>(QStringLiteral("SpeedButtonU3"));
            if (!b) {
                w.fail(QStringLiteral("no size button U3"));
                return;
            }
            // click() sends no mouse movement, so a move to the middle of the button is delivered
            // first for whatever the form does when the pointer is over a size.
            const QPointF at(b->width() / 2.0, b->height() / 2.0);
            QMouseEvent move(QEvent::MouseMove, at, b->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(b, &move);
            b->click();
        },
        {{8, "450002"}, {5, "450030"}, {6, "450040"}, {7, "450042"}, {3, "450021"}, {4, "450022"},
         {4, "450024"}, {10, "450050"}, {6, "450060"}, {8, "450010"}, {8, "450001"}}));
}

TEST(Documents, VENTRAORN) {
    expectClean(composerDocuments(
        QStringLiteral("VENTRAORN"), [] { return ventraorn::ventraOrnProfile(); },
        QStringLiteral("VENTRA ORN M4 of fans, coils, filter and damper"),
        [](kvsuite::Walk& w, QWidget* start) {
            auto* chart = start->findChild<kv::ModelChart*>(QStringLiteral("PanelModel"));
            if (!chart) {
                w.fail(QStringLiteral("no model chart"));
                return;
            }
            // onOpen takes no model, so the chart must be pointed at one beforehand.
            chart->onPoint(QStringLiteral("VENTRA ORN M4"));
            chart->onOpen();
        },
        {{1, "450001"}, {3, "450021"}, {4, "450022"}, {7, "450042"}, {5, "450030"}}));
}

TEST(Documents, KOIL) {
    ProgramReport report;
    // The four applications of the catalogue coils: heating, cooling, condensing, evaporating.
    const QVector<QPair<int, QString>> duties{{0, "YC 7-2"}, {1, "YC 7-2"}, {2, "YC 7-4"}, {3, "YC 7-4DX"}};
    // Each duty gets a session of its own, so no coil starts from the entries of the one before.
    for (const auto& [duty, coil] : duties) {
        kv::ProgramProfile p = kv::koilProfile();
        koil::Seams().openQuotation = koil::OpenKoilQuotation;
        // The main form is replaced in the profile before the session receives it; the walk below
        // relies on it being the coil form.
        p.createMainForm = [](kv::TDM1& dm) -> QWidget* { return koil::CreateMainForm(dm); };
        kvsuite::ProgramSession s(QStringLiteral("KOIL"), p, chooseDocumentLanguage);
        const QString name = QStringLiteral("%1, duty %2").arg(coil).arg(duty);
        QVector<WrittenDocument> docs;
        const auto r = kvsuite::runInApplicationLoop([&](kvsuite::Walk& w) {
            auto* f = dynamic_cast<kv::TFrm_HRzBA_batteries*>(s.mainForm());
            if (!f) {
                w.fail(QStringLiteral("no coil form"));
                return;
            }
            // Events are processed after the duty and again after the coil, so that what each
            // choice sets off is done before the next entry.
            f->wwRadioGroup1->clickItem(duty);
            QApplication::processEvents();
            f->chooseLookupItem(f->JvDBLookupCombo1->findText(coil));
            QApplication::processEvents();
            f->Edit32->setText(QStringLiteral("3600"));
            // clear() does not move the focus, so each edit is sent a focus-out by hand to run
            // what the form does when the user leaves it empty.
            for (QLineEdit* e : {f->Edit33, f->Edit4, f->Edit5, f->Edit6, f->Edit7}) {
                e->clear();
                QFocusEvent out(QEvent::FocusOut);
                QApplication::sendEvent(e, &out);
            }
            QApplication::processEvents();
            f->CalculerBatterie();
            QApplication::processEvents();
            auto* print = f->findChild<QPushButton*>(QStringLiteral("BitBtnPrint"));
            if (!print) w.fail(QStringLiteral("no print button"));
            else writeEveryKind(w, s, name, [print] { print->click(); }, docs);
        });
        report.add(docs, r, name);
    }
    // Checked once after the loop, so one report covers all four duties.
    expectClean(report);
}

int main(int argc, char** argv) { return kvsuite::suiteMain(argc, argv); }
