// TESSEL UNIT DV on the assembled run tree, inside the application loop and driven by input at
// the widgets' own positions: the duty on the start form, the unit picture previewed under the
// pointer and clicked, the configuration form with a version and a colour, the offer button's
// chain (both fans, options, quotation form), the PDF through Qt's save dialog, read back with
// the totals the screen showed; then back on the configuration form with every choice. And
// every menu form of the start and configuration forms; and the option groups and the price
// grid that lie over the unit drawing's margins, which hide nothing of the unit; and the plans
// the configuration form's and the fan form's plan buttons show.
#include "ConfiguratorWalk.h"

#include <QuotationFormBase.h>
#include <Src_Plan.h>

#include <Src_DM1.h>
#include <Src_Main.h>
#include <TesselProfile.h>
#include <TesselProgram.h>
#include <menu/Src_Menu.h>

#include <KvSettings.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QToolTip>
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

// The words and figures a drawing file writes (its <text> elements).
QStringList drawnTexts(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    static const QRegularExpression text(QStringLiteral("<text[^>]*>([^<]*)</text>"));
    QStringList out;
    auto it = text.globalMatch(QString::fromUtf8(f.readAll()));
    while (it.hasNext()) out << it.next().captured(1).trimmed();
    return out;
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

// The configuration form's plan button shows the plan of the first price line's article with
// the casing's length, width and height of that price row; the fan form's plan button (on the
// way to the offer) the plan of the unit's fan, named after it.
TEST(TesselUnitDvWalk, ThePlanButtonsShowTheUnitsPlanWithItsDimensionsAndTheFansPlan) {
    ProgramSession s(QStringLiteral("TESSELUNITDV"), tesselProfile());
    QString article, unitPlan, fanPlan, fan;
    QStringList casing;
    const auto r = runInApplicationLoop([&](Walk& w) {
        kv::TFrm_Menu* start = startForm(w, s);
        if (!start) return;
        throughSize<tessel::TFrm_Main>(w, start, {"800", "750"}, start->Image1, [&](tessel::TFrm_Main* f) {
            w.step(QStringLiteral("the IFP version chosen"));
            tick(w, f->wwRadioGroupVARD->button(4));
            article = cellText(f->StringGridDetail, 0, 0);
            const kv::db::Rows dims = s.dm().KalvorGroupSession.select(
                s.dm().profile().databaseName, QStringLiteral("SELECT LONG, LARG, HAUT FROM prix WHERE CODEID=:c"),
                {{QStringLiteral("c"), article}});
            if (!dims.rows.empty())
                for (const char* c : {"LONG", "LARG", "HAUT"})
                    casing << QString::number(dims.value(0, QString::fromLatin1(c)).toDouble(), 'f', 0);
            if (const auto hr = s.dm().hrRow(s.dm().S.ModeleHR)) fan = hr->VENTILO;
            w.step(QStringLiteral("the unit's plan from the plan button"));
            whenModal<kv::TFrm_Plan>(w, QStringLiteral("the unit's plan closed by its close box"), [&](kv::TFrm_Plan* p) {
                unitPlan = p->shownPicture();
                closeBox(w, p);
            });
            click(w, f->BitBtnWithColor4);
            w.step(QStringLiteral("the offer button: the supply fan form's plan button"));
            whenModalWidget(
                w, QStringLiteral("the supply fan form"), [](QWidget* x) { return x->objectName() == QLatin1String("Frm_Detail_ZEK"); },
                [&](QWidget* fanForm) {
                    whenModal<kv::TFrm_Plan>(w, QStringLiteral("the fan's plan closed by its button"), [&](kv::TFrm_Plan* p) {
                        fanPlan = p->shownPicture();
                        click(w, p->BitBtnWithColor2);
                    });
                    click(w, control<QPushButton>(w, fanForm, QStringLiteral("BitBtnWithColor1")));
                    auto* ok = control<QPushButton>(w, fanForm, QStringLiteral("BitBtnWithColor2"));
                    if (!ok || !waitUntil(w, [ok] { return ok->isEnabled(); }, QStringLiteral("the fan form's OK button"))) return;
                    throughOfferChain(w, 1, true, [&w](kv::quotation::QuotationFormBase* q) { closeBox(w, q); });
                    click(w, ok);
                });
            click(w, f->BitBtnWithColor1);
            w.step(QStringLiteral("the configuration form left by \"New\""));
            click(w, f->Menu1);
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    ASSERT_FALSE(article.isEmpty()) << r.report();
    ASSERT_EQ(casing.size(), 3) << article.toStdString();
    EXPECT_EQ(QFileInfo(unitPlan).completeBaseName(), article) << unitPlan.toStdString();
    const QStringList unitTexts = drawnTexts(unitPlan);
    for (const QString& d : casing) EXPECT_TRUE(unitTexts.contains(d)) << d.toStdString() << " in " << unitTexts.join(u'|').toStdString();
    EXPECT_TRUE(unitTexts.contains(article)) << unitTexts.join(u'|').toStdString();
    ASSERT_FALSE(fan.isEmpty());
    EXPECT_EQ(QFileInfo(fanPlan).completeBaseName(), fan) << "the fan form's plan button showed \"" << fanPlan.toStdString() << '"';
    const QStringList fanTexts = drawnTexts(fanPlan);
    EXPECT_TRUE(fanTexts.contains(fan)) << fanTexts.join(u'|').toStdString();
    EXPECT_TRUE(fanTexts.contains(QStringLiteral("\u00d8 ") + fan.right(3))) << fanTexts.join(u'|').toStdString();
}

int main(int argc, char** argv) { return suiteMain(argc, argv); }

// The documentation-language list of the quotation form: the pointer resting on it shows a hint
// in the user's language that names the installation manual it chooses and says nothing of the
// quality-control code, which takes the program's language whatever the list shows.
TEST(TesselUnitDvWalk, TheDocumentationLanguageHintNamesTheManualAndNoCode) {
    struct Case {
        int language;
        const char* manual; // the words naming the installation manual
        const char* code;   // the words naming the quality-control code
    };
    const Case cases[] = {{1, "installation manual", "quality-control"},
                          {2, "notice d'installation", "contrôle qualité"},
                          {3, "installatiehandleiding", "kwaliteitscontrole"},
                          {4, "Installationsanleitung", "Qualitätskontroll"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.manual);
        ProgramSession s(QStringLiteral("TESSELUNITDV"), tesselProfile(), [&c] {
            kv::SettingsStore().writeInteger(QStringLiteral("Commun\\User"), QStringLiteral("Languageid"), c.language);
        });
        QString hint;
        const auto r = runInApplicationLoop([&](Walk& w) {
            kv::TFrm_Menu* start = startForm(w, s);
            if (!start) return;
            throughSize<tessel::TFrm_Main>(w, start, {}, start->Image1, [&](tessel::TFrm_Main* f) {
                w.step(QStringLiteral("the offer button: the pointer rests on the documentation language"));
                throughOfferChain(w, 2, true, [&](kv::quotation::QuotationFormBase* q) {
                    QWidget* list = q->ComboBox1;
                    if (!list->isVisible()) {
                        w.fail(QStringLiteral("the quotation form shows no documentation language list"));
                    } else {
                        hover(w, list);
                        const QPoint at = list->rect().center();
                        QHelpEvent rest(QEvent::ToolTip, at, list->mapToGlobal(at));
                        QApplication::sendEvent(list, &rest);
                        if (QToolTip::isVisible()) hint = QToolTip::text();
                        QToolTip::hideText();
                    }
                    closeBox(w, q);
                });
                click(w, f->BitBtnWithColor1);
                w.step(QStringLiteral("the configuration form left by \"New\""));
                click(w, f->Menu1);
            });
        });
        EXPECT_TRUE(r.ok()) << r.report();
        EXPECT_TRUE(hint.contains(QString::fromUtf8(c.manual))) << hint.toStdString();
        EXPECT_FALSE(hint.contains(QString::fromUtf8(c.code), Qt::CaseInsensitive)) << hint.toStdString();
    }
}
