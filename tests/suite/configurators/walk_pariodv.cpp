// PARIO DV on the assembled run tree, inside the application loop and driven by input at the
// widgets' own positions: the duty and the size on the start form, the configuration form with
// the outdoor mounting, the offer button's chain (both fans, options, quotation form),
// the PDF through Qt's save dialog, read back with the totals the screen showed; then back on
// the configuration form with every choice. The widest drawing leaves the plan and options
// buttons beside it reachable.
#include "ConfiguratorWalk.h"

#include <ParioDvProfile.h>
#include <ParioProgram.h>
#include <Src_DM1.h>
#include <Src_Main.h>
#include <QuotationFormBase.h>
#include <menu/Src_Menu.h>
#include <optionsform/OptionsForm.h>
#include <plan/Src_Plan.h>

#include <KvPdfRead.h>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cmath>

using namespace kvsuite;
using namespace kvsuite::cfg;

namespace {

kv::ProgramProfile parioProfile() {
    kv::ProgramProfile p = kv::parioDvProfile();
    pario::installProgramSeams(p);
    return p;
}

} // namespace

TEST(ParioDvWalk, MainRoadFromTheDutyThroughTheOfferToThePdf) {
    ProgramSession s(QStringLiteral("PARIODV"), parioProfile());
    UnitOffer offer;
    offer.pdf = s.outDir() + QStringLiteral("/Offer 800 GT.pdf");
    QString model;
    const auto r = runInApplicationLoop([&](Walk& w) {
        kv::TFrm_Menu* start = startForm(w, s);
        if (!start) return;
        throughSize<pario::TFrm_Main>(w, start, {"900", "900"}, start->sizeButton(QStringLiteral("SpeedButton800")), [&](pario::TFrm_Main* f) {
            w.step(QStringLiteral("outdoor mounting chosen"));
            const double indoor = shownNumber(cellText(f->StringGridDetail, f->StringGridDetail->rowCount() - 1, 2));
            tick(w, f->wwRadioGroupVEX->button(1));
            model = s.dm().S.ModeleHR;
            offerToPdf(w, f, f->StringGridDetail, f->BitBtnWithColor1, 2, offer);
            if (!(offer.unitTotal > indoor)) w.fail(QStringLiteral("the outdoor unit costs no more than the indoor one"));
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    EXPECT_TRUE(offer.back) << r.report();
    EXPECT_EQ(model.toStdString(), "800 GT R OUT");
    EXPECT_TRUE(s.opened.contains(offer.pdf)) << s.opened.join(u' ').toStdString();
    expectUnitQuotation(offer, s.dm(), QStringLiteral("PARIO DV 800 GT R OUT"));
}

// The quotation with the sound detail page, both fans confirmed as the offer button asks: the
// page details the unit's sound pressure level that the fan block prints (the same test room):
// its A-weighted total is that level, and no band is louder than the fans' sound power.
TEST(ParioDvWalk, TheSoundDetailPageAddsUpToTheFanBlocksSoundPressure) {
    ProgramSession s(QStringLiteral("PARIODV"), parioProfile());
    UnitOffer offer;
    offer.pdf = s.outDir() + QStringLiteral("/Offer sound.pdf");
    offer.onQuotation = [](Walk& w, kv::quotation::QuotationFormBase* q) {
        w.step(QStringLiteral("the sound detail box ticked"));
        if (!q->wwCheckBoxNS->isVisible()) return w.fail(QStringLiteral("the quotation form offers no sound detail box"));
        if (!q->wwCheckBoxNS->isChecked()) tick(w, q->wwCheckBoxNS);
    };
    const auto r = runInApplicationLoop([&](Walk& w) {
        kv::TFrm_Menu* start = startForm(w, s);
        if (!start) return;
        throughSize<pario::TFrm_Main>(w, start, {"900", "900"}, start->sizeButton(QStringLiteral("SpeedButton800")),
                                      [&](pario::TFrm_Main* f) { offerToPdf(w, f, f->StringGridDetail, f->BitBtnWithColor1, 2, offer); });
    });
    ASSERT_TRUE(r.ok()) << r.report();
    const QString text = kvtest::pdfText(offer.pdf);
    const qsizetype last = text.lastIndexOf(u'\f', text.size() - 2);
    ASSERT_GT(last, 0) << text.toStdString();
    const QString pages = text.left(last), detail = text.mid(last + 1);
    ASSERT_NE(detail.indexOf(s.dm().Text(QStringLiteral("txt9347"))), -1) << detail.toStdString();
    // The fan block: the sound power rows of both fans, then the pressure level at the room's
    // distance, the one figure of the offer pages followed by "dBA".
    double fanBlock = std::nan(""), loudest = 0;
    for (const QString& line : pages.split(u'\n')) {
        const QString l = line.simplified();
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("(\\d+,\\d) dBA$")).match(l);
        if (m.hasMatch() && std::isnan(fanBlock)) fanBlock = shownNumber(m.captured(1));
        if (l.endsWith(QStringLiteral(" dBL")))
            for (const QString& v : l.split(u' '))
                if (v.contains(u',')) loudest = std::max(loudest, shownNumber(v));
    }
    ASSERT_FALSE(std::isnan(fanBlock)) << pages.toStdString();
    // The A-weighted table's total: its caption, three blanks, the level and "dBA".
    const QRegularExpressionMatch t =
        QRegularExpression(QRegularExpression::escape(s.dm().Text(QStringLiteral("txt0837"))) + QStringLiteral("\\s+(\\d+,\\d) dBA"))
            .match(detail);
    ASSERT_TRUE(t.hasMatch()) << detail.toStdString();
    const double total = shownNumber(t.captured(1));
    EXPECT_NEAR(total, fanBlock, 0.15) << detail.toStdString();
    ASSERT_GT(loudest, 0) << pages.toStdString();
    for (const QString& line : detail.split(u'\n')) {
        const QString l = line.simplified();
        if (!l.endsWith(QStringLiteral(" dBL")) && !l.endsWith(QStringLiteral(" dBA"))) continue;
        for (const QString& v : l.split(u' ')) {
            if (!v.contains(u',')) continue;
            EXPECT_LT(shownNumber(v), loudest) << l.toStdString();
        }
    }
}

// Every menu form of the start form, the configuration form and its coil-section page, opened
// by its menu button and closed by its button, its close box or Escape (the mark-up form has
// no close box and takes no Escape: its button): the program goes on, the form it came from is
// on top with the same choices and prices.
TEST(ParioDvWalk, MenuFormsOfEveryMainFormLeaveItOnTopUnchanged) {
    ProgramSession s(QStringLiteral("PARIODV"), parioProfile());
    pario::TFrm_Main* form = nullptr;
    const auto r = runInApplicationLoop([&](Walk& w) {
        kv::TFrm_Menu* start = startForm(w, s);
        if (!start) return;
        visitMenuForms(w, start,
                       {{"Menu2", "Frm_language", Closing::Escape},
                        {"Menu1", "Frm_Company", Closing::CloseBox},
                        {"Menu3", "Frm_devise", Closing::Button, "BitBtnWithColor2"},
                        {"Menu5", "Frm_Unit", Closing::Escape},
                        {"Menu6", "Frm_MarkUp", Closing::Button, "BitBtn1"},
                        {"Menu4", "Frm_About", Closing::CloseBox}});
        throughSize<pario::TFrm_Main>(w, start, {"900", "900"}, start->sizeButton(QStringLiteral("SpeedButton800")), [&](pario::TFrm_Main* f) {
            form = f;
            w.step(QStringLiteral("outdoor mounting chosen"));
            tick(w, f->wwRadioGroupVEX->button(1));
            visitMenuForms(w, f,
                           {{"Menu2", "Frm_devise", Closing::CloseBox},
                            {"Menu3", "Frm_Company", Closing::Button, "BitBtnWithColor2"},
                            {"Menu4", "Frm_About", Closing::Escape},
                            {"Menu5", "Frm_Unit", Closing::CloseBox},
                            {"Menu6", "Frm_MarkUp", Closing::Button, "BitBtn1"}});
            w.step(QStringLiteral("the coil-section page in front"));
            tick(w, f->wwCheckBox1);
            if (!f->coilPageInFront()) w.fail(QStringLiteral("the coil-section page is not in front"));
            visitMenuForms(w, f,
                           {{"Menu2", "Frm_devise", Closing::Escape},
                            {"Menu3", "Frm_Company", Closing::CloseBox},
                            {"Menu4", "Frm_About", Closing::CloseBox},
                            {"Menu5", "Frm_Unit", Closing::Escape},
                            {"Menu6", "Frm_MarkUp", Closing::Button, "BitBtn1"}});
            if (!f->coilPageInFront()) w.fail(QStringLiteral("the coil-section page left the front"));
            w.step(QStringLiteral("back from the coil-section page, no coil calculated"));
            whenModalWidget(
                w, QStringLiteral("the coil form closed by its close box without a coil"), [f](QWidget* x) { return x != f; },
                [&w](QWidget* coil) { closeBox(w, coil); });
            click(w, f->BitBtnWithColor5);
            if (f->coilPageInFront() || f->wwCheckBox1->isChecked())
                w.fail(QStringLiteral("the coil-section page stays without a coil"));
            w.step(QStringLiteral("the configuration form left by \"New\""));
            click(w, f->Menu1);
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    EXPECT_NE(form, nullptr) << r.report();
}

// The 1000 GT drawing panel is the widest: centred on the form, it reaches into the button
// column. The plan and options buttons open their forms from a click on their right-hand edge,
// where the drawing panel lies behind them.
TEST(ParioDvWalk, TheWidestDrawingLeavesPlanAndOptionsReachable) {
    ProgramSession s(QStringLiteral("PARIODV"), parioProfile());
    bool plan = false, options = false;
    int panelLeft = -1, buttonsRight = -1;
    const auto r = runInApplicationLoop([&](Walk& w) {
        kv::TFrm_Menu* start = startForm(w, s);
        if (!start) return;
        throughSize<pario::TFrm_Main>(w, start, {"900", "900"}, start->sizeButton(QStringLiteral("SpeedButton1000")), [&](pario::TFrm_Main* f) {
            panelLeft = f->PanelDessin->x();
            buttonsRight = f->BitBtnWithColor4->geometry().right();
            w.step(QStringLiteral("the plan viewer from the plan button's right-hand edge"));
            whenModal<kv::TFrm_Plan>(w, QStringLiteral("the plan viewer closed"), [&](kv::TFrm_Plan* p) {
                plan = true;
                closeBox(w, p);
            });
            click(w, f->BitBtnWithColor4, QPoint(f->BitBtnWithColor4->width() - 4, f->BitBtnWithColor4->height() / 2));
            w.step(QStringLiteral("the options form from the options button's right-hand edge"));
            whenModal<kv::TFrm_Options>(w, QStringLiteral("the options form closed"), [&](kv::TFrm_Options* o) {
                options = true;
                click(w, o->BitBtnWithColor1); // it has no close box
            });
            click(w, f->BitBtnWithColor2, QPoint(f->BitBtnWithColor2->width() - 4, 8));
            w.step(QStringLiteral("the configuration form left by \"New\""));
            click(w, f->Menu1);
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    EXPECT_LT(panelLeft, buttonsRight - 4) << "the drawing panel no longer reaches behind the buttons";
    EXPECT_TRUE(plan) << r.report();
    EXPECT_TRUE(options) << r.report();
}

int main(int argc, char** argv) { return suiteMain(argc, argv); }
