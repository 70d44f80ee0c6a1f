// VENTRA HS GT on the assembled run tree, inside the application loop and driven by input at
// the widgets' own positions: the duty and the size on the start form, the configuration form,
// the offer chain (quotation button -> supply fan -> extract fan -> options -> quotation form),
// the PDF through Qt's save dialog, read back with the totals the screen showed; then back on
// the configuration form with every choice.
#include "ConfiguratorWalk.h"

#include <forms/FormsWalk.h>

#include <HsgtProgram.h>
#include <Src_Main.h>
#include <menu/Src_Menu.h>
#include <VentraHsGtProfile.h>

#include <gtest/gtest.h>

using namespace kvsuite;
using namespace kvsuite::cfg;

namespace {

kv::ProgramProfile hsgtProfile() {
    kv::ProgramProfile p = kv::ventraHsGtProfile();
    hsgt::installProgramSeams(p);
    return p;
}

} // namespace

TEST(VentraHsGtWalk, MainRoadFromTheDutyThroughTheOfferChainToThePdf) {
    ProgramSession s(QStringLiteral("VENTRAHSGT"), hsgtProfile());
    UnitOffer offer;
    offer.pdf = s.outDir() + QStringLiteral("/Offer 1000 GT.pdf");
    QString model;
    const auto r = runInApplicationLoop([&](Walk& w) {
        kv::TFrm_Menu* start = startForm(w, s);
        if (!start) return;
        throughSize<hsgt::TFrm_Main>(w, start, {"900", "850"}, start->sizeButton(QStringLiteral("SpeedButton1000")), [&](hsgt::TFrm_Main* f) {
            w.step(QStringLiteral("right hand chosen"));
            tick(w, f->wwRadioGroupRL->button(0));
            w.step(QStringLiteral("electric pre-heating chosen"));
            whenModalWidget(
                w, QStringLiteral("the pre-heater's detail form closed by its close box"),
                [](QWidget* x) { return x->objectName() == QLatin1String("Frm_detail_KWin"); },
                [&w](QWidget* d) { closeBox(w, d); });
            tick(w, f->wwRadioGroup1->button(1));
            model = s.dm().S.ModeleHR;
            offerToPdf(w, f, f->StringGridDetail, f->BitBtnWithColor1, 2, offer);
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    EXPECT_TRUE(offer.back) << r.report();
    EXPECT_EQ(model.toStdString(), "1000 GT R");
    EXPECT_TRUE(s.opened.contains(offer.pdf)) << s.opened.join(u' ').toStdString();
    expectUnitQuotation(offer, s.dm(), QStringLiteral("VENTRA HS GT 1000 R"));
}

// Every menu form of the start form, the configuration form and its coil panel, opened by its
// menu button and closed by its button, its close box or Escape (the mark-up and sound forms
// have no close box and take no Escape: their button): the program goes on, the form it came
// from is on top with the same choices and prices. "New" leaves the configuration form only
// once the coil panel's button has brought its main page back.
TEST(VentraHsGtWalk, MenuFormsOfEveryMainFormLeaveItOnTopUnchanged) {
    ProgramSession s(QStringLiteral("VENTRAHSGT"), hsgtProfile());
    hsgt::TFrm_Main* form = nullptr;
    const auto r = runInApplicationLoop([&](Walk& w) {
        kv::TFrm_Menu* start = startForm(w, s);
        if (!start) return;
        visitMenuForms(w, start,
                       {{"Menu2", "Frm_language", Closing::CloseBox},
                        {"Menu1", "Frm_Company", Closing::Button, "BitBtnWithColor2"},
                        {"Menu3", "Frm_devise", Closing::Escape},
                        {"Menu5", "Frm_Unit", Closing::CloseBox},
                        {"Menu6", "Frm_MarkUp", Closing::Button, "BitBtn1"},
                        {"Menu4", "Frm_About", Closing::Escape}});
        throughSize<hsgt::TFrm_Main>(w, start, {}, start->sizeButton(QStringLiteral("SpeedButton1000")), [&](hsgt::TFrm_Main* f) {
            form = f;
            w.step(QStringLiteral("right hand chosen"));
            tick(w, f->wwRadioGroupRL->button(0));
            visitMenuForms(w, f,
                           {{"Menu2", "Frm_devise", Closing::Button, "BitBtnWithColor2"},
                            {"Menu3", "Frm_Company", Closing::Escape},
                            {"Menu4", "Frm_About", Closing::CloseBox},
                            {"Menu5", "Frm_Unit", Closing::Escape},
                            {"Menu6", "Frm_MarkUp", Closing::Button, "BitBtn1"},
                            {"Menu7", "Frm_Test_Room", Closing::Button, "BitBtnWithColor2"}});
            w.step(QStringLiteral("the coil panel in front"));
            tick(w, f->wwCheckBox1);
            if (!f->coilPanelInFront()) w.fail(QStringLiteral("the coil panel is not in front"));
            visitMenuForms(w, f,
                           {{"Menu2", "Frm_devise", Closing::CloseBox},
                            {"Menu3", "Frm_Company", Closing::Button, "BitBtnWithColor2"},
                            {"Menu4", "Frm_About", Closing::Escape},
                            {"Menu5", "Frm_Unit", Closing::CloseBox},
                            {"Menu6", "Frm_MarkUp", Closing::Button, "BitBtn1"},
                            {"Menu7", "Frm_Test_Room", Closing::Button, "BitBtnWithColor2"}});
            if (!f->coilPanelInFront()) w.fail(QStringLiteral("the coil panel left the front"));
            // The coil panel's button is its only way back: "New" leaves the form as it is.
            w.step(QStringLiteral("\"New\" while the coil panel is in front"));
            const QStringList onPanel = forms::formState(f);
            click(w, f->Menu1);
            forms::expectBack(w, f, onPanel);
            if (!f->coilPanelInFront()) w.fail(QStringLiteral("the coil panel left the front"));
            w.step(QStringLiteral("the coil panel's button, the coil form closed uncalculated"));
            whenModalWidget(
                w, QStringLiteral("the coil form closed by its close box"),
                [](QWidget* x) { return x->objectName() == QLatin1String("Frm_HRzBA_batteries"); },
                [&w](QWidget* c) { closeBox(w, c); });
            click(w, f->BitBtnWithColor5);
            if (f->coilPanelInFront()) w.fail(QStringLiteral("the coil panel stays in front after its button"));
            w.step(QStringLiteral("the configuration form left by \"New\""));
            click(w, f->Menu1);
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    EXPECT_NE(form, nullptr) << r.report();
}

int main(int argc, char** argv) { return suiteMain(argc, argv); }
