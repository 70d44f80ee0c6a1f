// ORN on the assembled run tree, inside the application loop and driven by input at the
// widgets' own positions: the supply airflow and a size on the start form, the composer's row
// built from the module browser (fan, filter, mixing box), the fan confirmed on its line
// marker, the print button's options and quotation forms, the PDF through Qt's save dialog with
// its CSV lists, read back with the total the screen showed; then the airflow changed, another
// size, and the new unit's quotation.
#include "ComposerWalk.h"

#include <ComposerStart.h>
#include <OrnProfile.h>
#include <QuotationFormBase.h>
#include <Src_DM1.h>
#include <Src_Main.h>
#include <menu/Src_Menu.h>

#include <QPushButton>
#include <gtest/gtest.h>

using namespace kvsuite;
using namespace kvsuite::cfg;

namespace {

kv::ProgramProfile ornProgram() { return orn::ornProfile(); }

} // namespace


TEST(OrnWalk, MainRoadThenTheAirflowChangedAndAnotherSizeQuoted) {
    ProgramSession s(QStringLiteral("ORN"), ornProgram());
    UnitOffer u3, u4;
    u3.pdf = s.outDir() + QStringLiteral("/ORN U3.pdf");
    u4.pdf = s.outDir() + QStringLiteral("/ORN U4.pdf");
    const auto r = runInApplicationLoop([&](Walk& w) {
        kv::TFrm_Menu* start = startForm(w, s);
        kv::ComposerStartPart* part = composerStart(w, start);
        if (!part) return;
        w.step(QStringLiteral("the supply airflow typed on the start form"));
        typeInto(w, part->Edit1, QStringLiteral("3000"));
        whenModal<kv::TFrm_Main>(w, QStringLiteral("the composer of ORN U3"), [&](kv::TFrm_Main* f) {
            addModule(w, f, "BtnType8", QStringLiteral("450001"));
            addModule(w, f, "BtnType5", QStringLiteral("450030"));
            addModule(w, f, "BtnType6", QStringLiteral("450041"));
            confirmFans(w, f);
            printToPdf(w, f, u3);
            w.step(QStringLiteral("the airflow changed"));
            click(w, f->BitBtn7);
        });
        w.step(QStringLiteral("ORN U3 clicked"));
        click(w, part->button(QStringLiteral("SpeedButtonU3")));
        w.step(QStringLiteral("another airflow typed on the start form"));
        typeInto(w, part->Edit1, QStringLiteral("4000"));
        whenModal<kv::TFrm_Main>(w, QStringLiteral("the composer of ORN U4 with the row"), [&](kv::TFrm_Main* f) {
            confirmFans(w, f);
            printToPdf(w, f, u4);
            w.step(QStringLiteral("the composer closed"));
            click(w, f->BitBtn4);
        });
        w.step(QStringLiteral("ORN U4 clicked"));
        click(w, part->button(QStringLiteral("SpeedButtonU4")));
        w.step(QStringLiteral("back on the start form"));
        if (topWindow() != start) w.fail(QStringLiteral("the start form is not on top"));
    });
    EXPECT_TRUE(r.ok()) << r.report();
    EXPECT_TRUE(u3.back && u4.back) << r.report();
    expectUnitQuotation(u3, s.dm(), QStringLiteral("ORN U3"));
    // The unit of the new size and its total, in the document and the lists.
    expectUnitQuotation(u4, s.dm(), QStringLiteral("ORN U4"));
    EXPECT_NE(u3.codes, u4.codes);
}

// Every menu form of the start form and of the composer with a unit on it, opened by its menu
// button and closed by its button, its close box or Escape (the mark-up form: its button):
// the program goes on, the form it came from is on top with the same unit and prices.
TEST(OrnWalk, MenuFormsOfTheStartFormAndTheComposerLeaveThemOnTopUnchanged) {
    ProgramSession s(QStringLiteral("ORN"), ornProgram());
    bool composed = false;
    const auto r = runInApplicationLoop([&](Walk& w) {
        kv::TFrm_Menu* start = startForm(w, s);
        kv::ComposerStartPart* part = composerStart(w, start);
        if (!part) return;
        visitMenuForms(w, start,
                       {{"Menu2", "Frm_language", Closing::CloseBox},
                        {"Menu1", "Frm_Company", Closing::Escape},
                        {"Menu3", "Frm_devise", Closing::CloseBox},
                        {"Menu5", "Frm_Unit", Closing::Escape},
                        {"Menu6", "Frm_MarkUp", Closing::Button, "BitBtn1"},
                        {"Menu4", "Frm_About", Closing::CloseBox}});
        w.step(QStringLiteral("the supply airflow typed on the start form"));
        typeInto(w, part->Edit1, QStringLiteral("3000"));
        whenModal<kv::TFrm_Main>(w, QStringLiteral("the composer of ORN U3"), [&](kv::TFrm_Main* f) {
            addModule(w, f, "BtnType8", QStringLiteral("450001"));
            addModule(w, f, "BtnType5", QStringLiteral("450030"));
            composed = f->StringGrid1->item(0, 0) && !f->StringGrid1->item(0, 0)->text().isEmpty();
            visitMenuForms(w, f,
                           {{"Menu1", "Frm_Company", Closing::Button, "BitBtnWithColor2"},
                            {"Menu3", "Frm_devise", Closing::Escape},
                            {"Menu5", "Frm_Unit", Closing::CloseBox},
                            {"Menu6", "Frm_MarkUp", Closing::Button, "BitBtn1"},
                            {"Menu4", "Frm_About", Closing::Escape}});
            w.step(QStringLiteral("the composer closed"));
            click(w, f->BitBtn4);
        });
        w.step(QStringLiteral("ORN U3 clicked"));
        click(w, part->button(QStringLiteral("SpeedButtonU3")));
        w.step(QStringLiteral("back on the start form"));
        if (topWindow() != start) w.fail(QStringLiteral("the start form is not on top"));
    });
    EXPECT_TRUE(r.ok()) << r.report();
    EXPECT_TRUE(composed) << r.report();
}

int main(int argc, char** argv) { return suiteMain(argc, argv); }
