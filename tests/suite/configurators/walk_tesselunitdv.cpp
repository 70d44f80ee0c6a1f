// TESSEL UNIT DV on the assembled run tree, inside the application loop and driven by input at
// the widgets' own positions: the duty on the start form, the unit picture previewed under the
// pointer and clicked, the configuration form with a version and a colour, the offer button's
// chain (both fans, options, quotation form), the PDF through Qt's save dialog, read back with
// the totals the screen showed; then back on the configuration form with every choice. And
// every menu form of the start and configuration forms.
#include "ConfiguratorWalk.h"

#include <Src_DM1.h>
#include <Src_Main.h>
#include <TesselProfile.h>
#include <TesselProgram.h>
#include <menu/Src_Menu.h>

#include <gtest/gtest.h>

using namespace kvsuite;
using namespace kvsuite::cfg;

namespace {

kv::ProgramProfile tesselProfile() {
    kv::ProgramProfile p = kv::tesselUnitDvProfile();
    tessel::installProgramSeams(p);
    return p;
}

} // namespace

TEST(TesselUnitDvWalk, MainRoadFromTheUnitPictureThroughTheOfferToThePdf) {
    ProgramSession s(QStringLiteral("TESSELUNITDV"), tesselProfile());
    UnitOffer offer;
    offer.pdf = s.outDir() + QStringLiteral("/Offer TESSEL.pdf");
    QString model;
    const auto r = runInApplicationLoop([&](Walk& w) {
        kv::TFrm_Menu* start = startForm(w, s);
        if (!start) return;
        throughSize<tessel::TFrm_Main>(w, start, {"800", "750"}, start->Image1, [&](tessel::TFrm_Main* f) {
            w.step(QStringLiteral("the VARD version chosen"));
            tick(w, f->wwRadioGroupVARD->button(2));
            w.step(QStringLiteral("the colour RAL 7016 chosen"));
            tick(w, f->wwRadioGroupColor->button(1));
            model = s.dm().S.ModeleHR;
            offerToPdf(w, f, f->StringGridDetail, f->BitBtnWithColor1, 2, offer);
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    EXPECT_TRUE(offer.back) << r.report();
    EXPECT_FALSE(model.isEmpty());
    EXPECT_TRUE(s.opened.contains(offer.pdf)) << s.opened.join(u' ').toStdString();
    expectUnitQuotation(offer, s.dm(), QStringLiteral("TESSEL UNIT DV VARD"));
}

// Every menu form of the start form and the configuration form (its coil page cannot be
// reached), opened by its menu button and closed by its button, its close box or Escape (the
// mark-up form: its button): the program goes on, the form it came from is on top with the
// same choices and prices.
TEST(TesselUnitDvWalk, MenuFormsOfEveryMainFormLeaveItOnTopUnchanged) {
    ProgramSession s(QStringLiteral("TESSELUNITDV"), tesselProfile());
    bool configured = false;
    const auto r = runInApplicationLoop([&](Walk& w) {
        kv::TFrm_Menu* start = startForm(w, s);
        if (!start) return;
        visitMenuForms(w, start,
                       {{"Menu2", "Frm_language", Closing::CloseBox},
                        {"Menu1", "Frm_Company", Closing::Escape},
                        {"Menu3", "Frm_devise", Closing::Button, "BitBtnWithColor2"},
                        {"Menu5", "Frm_Unit", Closing::CloseBox},
                        {"Menu6", "Frm_MarkUp", Closing::Button, "BitBtn1"},
                        {"Menu4", "Frm_About", Closing::Escape}});
        throughSize<tessel::TFrm_Main>(w, start, {}, start->Image1, [&](tessel::TFrm_Main* f) {
            configured = true;
            w.step(QStringLiteral("the IFP version chosen"));
            tick(w, f->wwRadioGroupVARD->button(4));
            visitMenuForms(w, f,
                           {{"Menu2", "Frm_devise", Closing::Escape},
                            {"Menu3", "Frm_Company", Closing::CloseBox},
                            {"Menu4", "Frm_About", Closing::CloseBox},
                            {"Menu5", "Frm_Unit", Closing::Escape},
                            {"Menu6", "Frm_MarkUp", Closing::Button, "BitBtn1"}});
            w.step(QStringLiteral("the configuration form left by \"New\""));
            click(w, f->Menu1);
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    EXPECT_TRUE(configured) << r.report();
}

int main(int argc, char** argv) { return suiteMain(argc, argv); }
