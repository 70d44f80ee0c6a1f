// VENTRA ORN on the assembled run tree, inside the application loop and driven by input at the
// widgets' own positions: a size clicked on the start form's model chart, the composer's row
// built from the module browser (fan, coil, damper), the print button's options and quotation
// forms, the PDF through Qt's save dialog with its CSV lists and the model's datasheet, read
// back with the totals the screen showed; then the airflow changed, another size clicked on the
// chart, and the new unit's quotation.
#include "ComposerWalk.h"

#include <ComposerStart.h>
#include <ModelChart.h>
#include <Src_DM1.h>
#include <Src_Main.h>
#include <VentraOrnProfile.h>
#include <menu/Src_Menu.h>

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace kvsuite;
using namespace kvsuite::cfg;

TEST(VentraOrnWalk, MainRoadThenTheAirflowChangedAndAnotherSizeQuoted) {
    ProgramSession s(QStringLiteral("VENTRAORN"), ventraorn::ventraOrnProfile());
    UnitOffer m4, m8;
    m4.pdf = s.outDir() + QStringLiteral("/VENTRA ORN M4.pdf");
    m8.pdf = s.outDir() + QStringLiteral("/VENTRA ORN M8.pdf");
    const auto r = runInApplicationLoop([&](Walk& w) {
        kv::TFrm_Menu* start = startForm(w, s);
        kv::ComposerStartPart* part = composerStart(w, start);
        if (!part) return;
        sizeFromChart(w, part, QStringLiteral("M4"), [&](kv::TFrm_Main* f) {
            addModule(w, f, "BtnType1", QStringLiteral("450001"));
            addModule(w, f, "BtnType4", QStringLiteral("450022"));
            addModule(w, f, "BtnType7", QStringLiteral("450042"));
            printToPdf(w, f, m4);
            w.step(QStringLiteral("the airflow changed"));
            click(w, f->BitBtn7);
        });
        sizeFromChart(w, part, QStringLiteral("M8"), [&](kv::TFrm_Main* f) {
            printToPdf(w, f, m8);
            w.step(QStringLiteral("the composer closed"));
            click(w, f->BitBtn4);
        });
        w.step(QStringLiteral("back on the start form"));
        if (topWindow() != start) w.fail(QStringLiteral("the start form is not on top"));
    });
    EXPECT_TRUE(r.ok()) << r.report();
    EXPECT_TRUE(m4.back && m8.back) << r.report();
    expectUnitQuotation(m4, s.dm(), QStringLiteral("VENTRA ORN M4"));
    // The unit of the new size and its total, in the document and the lists.
    expectUnitQuotation(m8, s.dm(), QStringLiteral("VENTRA ORN M8"));
    EXPECT_NE(m4.codes, m8.codes);
    for (const UnitOffer* o : {&m4, &m8}) {
        const QFileInfo fi(o->pdf);
        const QString sheet = fi.path() + u'/' + fi.completeBaseName() + QStringLiteral("_Datasheet.pdf");
        EXPECT_TRUE(QFileInfo::exists(sheet)) << sheet.toStdString();
        EXPECT_TRUE(s.opened.contains(sheet)) << s.opened.join(u' ').toStdString();
    }
}

// Every menu form of the start form and of the composer with a unit on it, opened by its menu
// button and closed by its button, its close box or Escape (the mark-up form: its button):
// the program goes on, the form it came from is on top with the same unit and prices.
TEST(VentraOrnWalk, MenuFormsOfTheStartFormAndTheComposerLeaveThemOnTopUnchanged) {
    ProgramSession s(QStringLiteral("VENTRAORN"), ventraorn::ventraOrnProfile());
    bool composed = false;
    const auto r = runInApplicationLoop([&](Walk& w) {
        kv::TFrm_Menu* start = startForm(w, s);
        kv::ComposerStartPart* part = composerStart(w, start);
        if (!part) return;
        visitMenuForms(w, start,
                       {{"Menu2", "Frm_language", Closing::Escape},
                        {"Menu1", "Frm_Company", Closing::CloseBox},
                        {"Menu3", "Frm_devise", Closing::Escape},
                        {"Menu5", "Frm_Unit", Closing::CloseBox},
                        {"Menu6", "Frm_MarkUp", Closing::Button, "BitBtn1"},
                        {"Menu4", "Frm_About", Closing::Escape}});
        sizeFromChart(w, part, QStringLiteral("U3"), [&](kv::TFrm_Main* f) {
            addModule(w, f, "BtnType1");
            addModule(w, f, "BtnType7");
            composed = !cellText(f->StringGrid1, 0, 0).isEmpty();
            visitMenuForms(w, f,
                           {{"Menu1", "Frm_Company", Closing::Escape},
                            {"Menu3", "Frm_devise", Closing::Button, "BitBtnWithColor2"},
                            {"Menu5", "Frm_Unit", Closing::Escape},
                            {"Menu6", "Frm_MarkUp", Closing::Button, "BitBtn1"},
                            {"Menu4", "Frm_About", Closing::CloseBox}});
            w.step(QStringLiteral("the composer closed"));
            click(w, f->BitBtn4);
        });
        w.step(QStringLiteral("back on the start form"));
        if (topWindow() != start) w.fail(QStringLiteral("the start form is not on top"));
    });
    EXPECT_TRUE(r.ok()) << r.report();
    EXPECT_TRUE(composed) << r.report();
}

int main(int argc, char** argv) { return suiteMain(argc, argv); }
