// TESSEL UNIT DV on the assembled run tree, inside the application loop and driven by input at
// the widgets' own positions: the duty on the start form, the unit picture previewed under the
// pointer and clicked, the configuration form with a version and a colour, the offer button's
// chain (both fans, options, quotation form), the PDF through Qt's save dialog, read back with
// the totals the screen showed; then back on the configuration form with every choice. And
// every menu form of the start and configuration forms; and the option groups and the price
// grid that lie over the unit drawing's margins, which hide nothing of the unit.
#include "ConfiguratorWalk.h"

#include <Src_DM1.h>
#include <Src_Main.h>
#include <TesselProfile.h>
#include <TesselProgram.h>
#include <menu/Src_Menu.h>

#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

using namespace kvsuite;
using namespace kvsuite::cfg;

namespace {

kv::ProgramProfile tesselProfile() {
    kv::ProgramProfile p = kv::tesselUnitDvProfile();
    tessel::installProgramSeams(p);
    return p;
}

// The coloured pixels of the drawing shown in `image` under `over` (none: only its white margin).
int drawnUnder(QLabel* image, QWidget* over) {
    const QImage shown = image->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    if (shown.isNull()) return -1;
    QWidget* form = image->window();
    const QRect r = QRect(over->mapTo(form, QPoint(0, 0)) - image->mapTo(form, QPoint(0, 0)), over->size()).intersected(image->rect());
    const double sx = double(shown.width()) / image->width(), sy = double(shown.height()) / image->height();
    int drawn = 0;
    for (int y = int(r.top() * sy); y <= std::min(shown.height() - 1, int(r.bottom() * sy)); ++y)
        for (int x = int(r.left() * sx); x <= std::min(shown.width() - 1, int(r.right() * sx)); ++x)
            if (shown.pixel(x, y) != qRgb(255, 255, 255)) ++drawn;
    return drawn;
}

QString gridText(QTableWidget* grid) {
    QString t;
    for (int row = 0; row < grid->rowCount(); ++row)
        for (int col = 0; col < grid->columnCount(); ++col) t += cellText(grid, row, col) + u'|';
    return t;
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

// The version, colour and fan-control groups and the price grid lie over the margins of the
// unit drawing: each of their items takes its click there, and in every version and colour
// the drawing shows nothing under them.
TEST(TesselUnitDvWalk, TheGroupsOverTheDrawingTakeClicksAndHideNothingOfTheUnit) {
    ProgramSession s(QStringLiteral("TESSELUNITDV"), tesselProfile());
    int drawings = 0;
    QString plainPrices, co2Prices;
    const auto r = runInApplicationLoop([&](Walk& w) {
        kv::TFrm_Menu* start = startForm(w, s);
        if (!start) return;
        throughSize<tessel::TFrm_Main>(w, start, {}, start->Image1, [&](tessel::TFrm_Main* f) {
            for (int v = 0; v < f->wwRadioGroupVARD->count(); ++v)
                for (int c = 0; c < 2; ++c) {
                    w.step(QStringLiteral("version %1, colour %2").arg(v).arg(c));
                    tick(w, f->wwRadioGroupVARD->button(v));
                    tick(w, f->wwRadioGroupColor->button(c));
                    for (QWidget* over : std::initializer_list<QWidget*>{f->wwRadioGroupVARD, f->wwRadioGroupColor,
                                                                         f->wwRadioGroupKitCO2, f->StringGridDetail})
                        if (const int n = drawnUnder(f->Image0, over); n != 0)
                            w.fail(QStringLiteral("the drawing %1 shows %2 pixels under %3").arg(f->drawingFile()).arg(n).arg(over->objectName()));
                    ++drawings;
                }
            w.step(QStringLiteral("the CO2 fan control and back"));
            plainPrices = gridText(f->StringGridDetail);
            tick(w, f->wwRadioGroupKitCO2->button(1));
            co2Prices = gridText(f->StringGridDetail);
            tick(w, f->wwRadioGroupKitCO2->button(0));
            if (gridText(f->StringGridDetail) != plainPrices) w.fail(QStringLiteral("the constant-airflow prices did not come back"));
            w.step(QStringLiteral("the configuration form left by \"New\""));
            click(w, f->Menu1);
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    EXPECT_EQ(drawings, 12) << r.report();
    EXPECT_NE(co2Prices, plainPrices) << co2Prices.toStdString();
}

int main(int argc, char** argv) { return suiteMain(argc, argv); }
