// VENTRA KM VARD on the sample catalogue (offscreen): the start form and its four-row chart,
// the configuration form opened from the chart in a real modal loop, its first-opening
// defaults, availability, hand change, drawings, price lines, QC code and the back button.
#include "KmVardTestProgram.h"
#include "KvGridShown.h"
#include "KvListChoice.h"

#include <CatalogueData.h>
#include <CatalogueLines.h>
#include <CataloguePrices.h>
#include <DmRecords.h>
#include <KmVardForm.h>
#include <KvNumber.h>
#include <KvUi.h>
#include <OptionsForm.h>
#include <ModelChart.h>
#include <ProgramBlock.h>
#include <Src_DM1.h>
#include <Src_Menu.h>
#include <TopDetailForm.h>
#include <VentraKmVardProfile.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <climits>
#include <functional>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace ventrakmvard;

namespace {
using kmvardtest::Program;

QString cell(TFrm_Main& f, int col, int row) { return f.StringGridDetail->cell(col, row); }
int totalRow(TFrm_Main& f) { return f.StringGridDetail->rowCount() - 1; }

void moveOver(QWidget* w, int x) {
    QMouseEvent e(QEvent::MouseMove, QPointF(x, 5), w->mapToGlobal(QPointF(x, 5)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
} // namespace

TEST(VentraKmVardStart, IdentityChartOfFourSizesAndLimit) {
    Program r("[VENTRA KM VARD Serie\\InitialValues]\ndebitpulsion=5000\n");
    ASSERT_TRUE(r.dm().createdOk());
    EXPECT_EQ(r.dm().profile().title, "VENTRA KM VARD Serie");
    EXPECT_EQ(r.dm().profile().productColumn, "VENTRAKMVARD");
    EXPECT_EQ(r.cat().S.FANtypeHR, "ZA");
    EXPECT_EQ(r.cat().S.FLUXHR, "PULSION");
    EXPECT_EQ(r.dm().settings().readString("VENTRA KM VARD Serie\\InitialValues", "HRextraction"), "40");
    // A stored supply airflow above the range's limit is reset, reported and written back.
    EXPECT_TRUE(r.dialogs.seen.contains(r.T("txt0326") + " 3290 m³/h")) << r.dialogs.seen.join("|").toStdString();
    EXPECT_EQ(r.start().Edit1->text(), "3290");
    EXPECT_EQ(r.dm().settings().readString("VENTRA KM VARD Serie\\InitialValues", "debitpulsion"), "3290");

    auto& c = r.chart();
    EXPECT_FLOAT_EQ(c.scaleEnd(), 3290.f * 1.05f);
    EXPECT_EQ(c.panel("PanelM0tR")->text(), "3290 ");
    EXPECT_EQ(c.panel("PanelM99tR")->text(), "914 ");
    for (const char* n : {"05", "08", "13", "16"}) {
        ASSERT_NE(c.panel(QString("PanelM") + n), nullptr) << n;
        EXPECT_TRUE(c.panel(QString("PanelM") + n)->isVisibleTo(&c)) << n;
    }
    for (const char* n : {"10", "12", "14"}) {
        ASSERT_NE(c.panel(QString("PanelM") + n), nullptr) << n; // built, queried, hidden
        EXPECT_FALSE(c.panel(QString("PanelM") + n)->isVisibleTo(&c)) << n;
    }
    EXPECT_EQ(r.dm().S.ModeleHR, "VTKMt 16");
    // The two pixels at each end of a bar read the size's Min and Max.
    QTRY_VERIFY_WITH_TIMEOUT(!c.unrolling(), 3000);
    QWidget* bar = c.panel("PanelM13tC");
    moveOver(bar, 0);
    EXPECT_EQ(c.panel("PanelM0tC")->text(), "450 m³/h");
    moveOver(bar, bar->width() - 1);
    EXPECT_EQ(c.panel("PanelM0tC")->text(), "2700 m³/h");
    EXPECT_EQ(c.panel("PanelM99tC")->text(), "750 l/s");
    EXPECT_EQ(r.dm().S.ModeleHR, "VTKMt 13");
}

TEST(VentraKmVardMain, ChartClickOpensTheFormModallyAndTheBackButtonKeepsTheChoices) {
    Program r({}, {}, true);
    auto& c = r.chart();
    QTRY_VERIFY_WITH_TIMEOUT(!c.unrolling(), 3000);
    QStringList seen;
    QTimer::singleShot(300, [&] {
        auto* f = dynamic_cast<TFrm_Main*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        seen << f->windowTitle() << QString::number(f->PanelDessin->width());
        EXPECT_FALSE(r.start().isVisible());
        f->wwRadioGroupRL->clickItem(1);
        f->wwRadioGroup8->clickItem(2);
        f->BitBtnWithColor3->click();
    });
    moveOver(c.panel("PanelM08tC"), 5);
    QTest::mouseClick(c.panel("PanelM08tC"), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0], r.T("txt0839") + " Catalog");
    EXPECT_EQ(seen[1], "306"); // sizes 05 and 08 take the small frame
    EXPECT_TRUE(r.start().isVisible());
    // Reopened (size 13 now): the hand and the post-heater come back.
    QTimer::singleShot(300, [&] {
        auto* f = dynamic_cast<TFrm_Main*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        seen << QString::number(f->wwRadioGroupRL->itemIndex()) << QString::number(f->wwRadioGroup8->itemIndex())
             << QString::number(f->PanelDessin->width());
        f->close(); // the close box: the choices are saved but not kept for the next opening
    });
    moveOver(c.panel("PanelM13tC"), 5);
    QTest::mouseClick(c.panel("PanelM13tC"), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(seen.size(), 5);
    EXPECT_EQ(seen.mid(2), (QStringList{"1", "2", "336"}));
    EXPECT_TRUE(r.dm().S.GardeChoix); // still set by the back button earlier in this run
}

TEST(VentraKmVardMain, FirstOpeningDefaultsOfTheSmallSizes) {
    Program r;
    auto f = r.open("VTKMt 05");
    EXPECT_EQ(f->wwRadioGroupSMO->itemIndex(), 1);
    EXPECT_FALSE(f->wwRadioGroupSMO->isItemEnabled(0));
    EXPECT_EQ(f->wwRadioGroupROTOR->itemIndex(), 0);
    EXPECT_FALSE(f->wwRadioGroupROTOR->isItemEnabled(1));
    EXPECT_EQ(f->wwRadioGroup1->itemIndex(), 1); // no preset: frost protection 1
    EXPECT_EQ(f->wwRadioGroupDUCT->itemIndex(), 1);
    EXPECT_TRUE(f->PanelKitMontage->isVisibleTo(f.get()));
    for (auto* g : f->wwRadioGroupConn) {
        EXPECT_EQ(g->itemIndex(), kER) << g->objectName().toStdString();
        for (int i = 0; i < 4; ++i) EXPECT_FALSE(g->isItemEnabled(i));
        EXPECT_TRUE(g->isItemEnabled(kER));
    }
    EXPECT_EQ(f->unitDrawingNumber(), 1106);
    EXPECT_EQ(f->pictureShown(3), "KMVU0_0");
    EXPECT_EQ(f->connectionDrawingNumber(kGroup3), 1000 + 79 + 200);
    EXPECT_EQ(cell(*f, 0, 0), "05" "0" "0" "0" "0"); // size, hand, wheel item, fan item, pre-filter
    EXPECT_EQ(f->StringGridDetail->rowCount(), kUnitGridRows);
    EXPECT_EQ(cell(*f, 1, totalRow(*f)), "Total");
    // The code: the first article, frost "0", heater "0", the four ER pieces, unit m³/h.
    EXPECT_EQ(r.dm().S.CodeBarreQC, QString("050000" "0" "0" "02" "02" "01" "01" "0") +
                                        kv::installManualDigit(r.dm().S.InstallManualId) + "1" "0" "000");
}

TEST(VentraKmVardMain, PresetsOfTheMachine) {
    Program r({}, "[Kalvor Group\\VENTRA KM VARD Serie\\Customize]\nwwRadioGroup1.ItemIndex=0\n"
                  "wwRadioGroupDUCT.ItemIndex=2\nPanelKitMontage.Visible=false\n");
    auto f = r.open("VTKMt 13");
    EXPECT_EQ(f->wwRadioGroup1->itemIndex(), 0);
    EXPECT_EQ(f->wwRadioGroupDUCT->itemIndex(), 2);
    EXPECT_FALSE(f->PanelKitMontage->isVisibleTo(f.get()));
    EXPECT_EQ(f->wwRadioGroupConn[kGroup3]->itemText(1), "MS30");
    EXPECT_TRUE(r.dm().S.CodeBarreQC.mid(6, 1) == "A");
}

TEST(VentraKmVardMain, SlipClampsOfSize12DropASavedEr) {
    Program r;
    {
        auto f = r.open("VTKMt 05");
        ASSERT_EQ(f->wwRadioGroupConn[kGroup5]->itemIndex(), kER);
        f->BitBtnWithColor3Click();
    }
    auto g = r.open("VTKMt 12");
    for (auto* grp : g->wwRadioGroupConn) {
        EXPECT_EQ(grp->itemIndex(), kSC) << grp->objectName().toStdString();
        EXPECT_EQ(grp->itemText(2), "CT/SC");
        EXPECT_FALSE(grp->isItemEnabled(kER));
    }
}

TEST(VentraKmVardMain, HandChangeMirrorsTheConnectionsAndTheirCaptions) {
    Program r;
    auto f = r.open("VTKMt 13");
    const std::array<int, 4> items{2, 1, 3, 0};
    for (int g = 0; g < 4; ++g) f->wwRadioGroupConn[size_t(g)]->clickItem(items[size_t(g)]);
    EXPECT_EQ(f->wwRadioGroupConn[kGroup3]->title().trimmed(), r.T("txt0511"));
    f->wwRadioGroupRL->clickItem(1);
    std::array<int, 4> now{};
    for (int g = 0; g < 4; ++g) now[size_t(g)] = f->wwRadioGroupConn[size_t(g)]->itemIndex();
    EXPECT_EQ(now, (std::array<int, 4>{3, 0, 2, 1}));
    EXPECT_EQ(f->wwRadioGroupConn[kGroup3]->title().trimmed(), r.T("txt0510"));
    EXPECT_EQ(f->wwRadioGroupConn[kGroup6]->title().trimmed(), r.T("txt0508"));
    EXPECT_EQ(f->unitDrawingNumber(), 7000 + 12 + 100 + 6);
}

TEST(VentraKmVardMain, ConnectionAndUnitDrawingsWithTheirPriceLines) {
    Program r;
    auto f = r.open("VTKMt 13");
    f->wwRadioGroupConn[kGroup5]->clickItem(kCTSC);
    EXPECT_EQ(f->connectionDrawingNumber(kGroup5), 27281);
    EXPECT_EQ(f->pictureShown(4), "KMVCCTSCSMO1T_0");
    f->wwRadioGroupSMO->setItemIndex(2);
    EXPECT_EQ(f->connectionDrawingNumber(kGroup5), 47281);
    f->wwRadioGroupConn[kGroup5]->clickItem(kSC);
    EXPECT_EQ(f->connectionDrawingNumber(kGroup5), 7280);
    // The price lines: the unit (five lines on this drawing: the last one has no text), then
    // the connections in the order 4, 3, 5, 6.
    f->wwRadioGroupConn[kGroup6]->clickItem(kCTMSSC);
    EXPECT_EQ(f->unitDrawingNumber(), 7106);
    EXPECT_EQ(cell(*f, 0, 0), "13" "0" "0" "0" "0");
    EXPECT_EQ(cell(*f, 1, 0), "VENTRA KM VARD 13 ");
    EXPECT_EQ(cell(*f, 1, 4), r.T("txt9329") + " ");
    EXPECT_EQ(cell(*f, 0, 5), "54" "0" "13" "2");
    EXPECT_EQ(cell(*f, 0, 6), "53" "0" "13" "2");
    EXPECT_EQ(cell(*f, 0, 7), "55" "0" "13" "2");
    EXPECT_EQ(cell(*f, 0, 8), "56" "3" "13" "2");
    EXPECT_EQ(cell(*f, 1, 8), "CT/MS/SC " + r.T("txt0624") + " + " + r.T("txt0650") + " + " + r.T("txt0791") + " (" +
                                  f->wwRadioGroupConn[kGroup6]->title() + ")");
    // Insulation and dismantling kit add their lines; the total follows.
    f->wwRadioGroupT2TB2->clickItem(1);
    f->wwCheckBoxKitMontage->click();
    EXPECT_EQ(cell(*f, 0, 9), "971300");
    EXPECT_EQ(cell(*f, 0, 10), "109000");
    EXPECT_EQ(cell(*f, 1, 10), "Kit " + r.T("txt0788"));
    double sum = 0;
    for (int row = 0; row < 11; ++row) sum += kv::strToFloatDef(cell(*f, 2, row), 0);
    EXPECT_EQ(cell(*f, 2, totalRow(*f)), kv::floatToStrFixed(sum, 8, 2));
    EXPECT_EQ(f->StringGridDetail->rowCount(), kUnitGridRows);
    // Size 16, left hand, ZA fans, pre-filter, electric 230 V.
    auto g = r.open("VTKMt 16");
    g->wwRadioGroupRL->clickItem(1);
    g->wwCheckBoxPrefiltre->click();
    g->wwRadioGroup8->clickItem(3);
    EXPECT_EQ(g->unitDrawingNumber(), 6151);
    EXPECT_EQ(g->pictureShown(3), "KMVU1E_0");
    EXPECT_TRUE(cell(*g, 1, 1).startsWith(g->wwRadioGroup8->title().trimmed() + " (")) << cell(*g, 1, 1).toStdString();
    EXPECT_TRUE(cell(*g, 1, 1).endsWith(g->wwRadioGroup8->itemText(3) + ")"));
    EXPECT_EQ(r.dm().S.CodeBarreQC.mid(19, 1), "1");
}

// The language list on the page shows the user's language; choosing another one by the
// mouse stores it with its manual language and translates the form; the next opening shows it.
TEST(VentraKmVardMain, LanguageListTranslatesTheForm) {
    Program r;
    kvtest::expectLanguageListRoad<TFrm_Main>(
        r.dm(), [&] { return r.open("VTKMt 13"); }, [](TFrm_Main& f) { return f.wwRadioGroupRL->title(); }, "txt0799",
        "Nederlands", 3);
}

TEST(VentraKmVardMain, AnotherCurrencyReprices) {
    Program r;
    auto f = r.open("VTKMt 13");
    const double eur = kv::strToFloatDef(cell(*f, 2, 0), 0);
    f->openSettings = [&](TFrm_Main&, kv::SettingsForm) {
        r.dm().S.Devise = "CHF";
        r.dm().S.Taux = 1.5;
    };
    r.cat().S.OptionsRemplies = true;
    f->Menu2Click();
    EXPECT_TRUE(r.cat().S.OptionsRemplies); // the options chosen stay, repriced
    EXPECT_EQ(cell(*f, 3, 0), "CHF");
    EXPECT_EQ(cell(*f, 3, totalRow(*f)), "CHF");
    EXPECT_NEAR(kv::strToFloatDef(cell(*f, 2, 0), 0), eur * 1.5, 0.01);
}

TEST(VentraKmVardMain, FanAvailabilityFollowsTheLargerDutyAirflow) {
    struct Case {
        const char* supply;
        const char* extract;
        bool za, kvg;
    };
    for (Case k : {Case{"1000", "1000", true, true}, Case{"900", "2600", true, false}, Case{"2800", "500", false, false}}) {
        Program r;
        r.start().Edit1->setText(k.supply);
        r.start().Edit4->setText(k.extract);
        auto f = r.open("VTKMt 13");
        EXPECT_EQ(f->wwRadioGroupFAN->isItemEnabled(0), k.za) << k.supply << " " << k.extract;
        EXPECT_EQ(f->wwRadioGroupFAN->isItemEnabled(1), k.kvg) << k.supply << " " << k.extract;
    }
}

TEST(VentraKmVardMain, QuotationButtonShowsTheOptionsFormOnce) {
    Program r;
    auto f = r.open("VTKMt 13");
    double total = -1;
    f->openQuotation = [&](TFrm_Main&, double t) { total = t; };
    int shown = 0;
    QTimer::singleShot(200, [&] {
        auto* dlg = QApplication::activeModalWidget();
        ASSERT_NE(dlg, nullptr);
        ++shown;
        dlg->findChild<QPushButton*>("BitBtnWithColor1")->click();
    });
    f->BitBtnWithColor1Click();
    EXPECT_EQ(shown, 1);
    const double unit = kv::strToFloatDef(cell(*f, 2, totalRow(*f)), 0);
    EXPECT_NEAR(total, unit + 95, 1e-6); // 372194 is a base option of quantity 1
    // Options of size 13 and of every size: five rows.
    EXPECT_EQ(kv::AccessoiresListe(r.dm().S).size(), 5);
    total = -1;
    f->BitBtnWithColor1Click(); // no options form this time
    EXPECT_NEAR(total, unit + 95, 1e-6);
}

TEST(VentraKmVardMain, UnitDrawingZonesAndHints) {
    Program r;
    auto f = r.open("VTKMt 05");
    r.cat().S.OptionsRemplies = true;
    r.cat().S.TopSING[kSingCTtl].sing = "kept";
    // Left hand, small picture: the pre-filter's rectangle wins inside the supply filter's.
    f->wwRadioGroupRL->clickItem(1);
    f->wwCheckBoxPrefiltre->click();
    r.cat().S.OptionsRemplies = true;
    r.cat().S.TopSING[kSingCTtl].sing = "kept";
    f->Image3MouseMove(255, 180);
    EXPECT_EQ(f->zoneOf(3), 3);
    EXPECT_EQ(f->EditZoneImage[3]->text(), "3");
    EXPECT_EQ(f->pictureShown(3), "KMVU1_3");
    EXPECT_EQ(f->hintOf(3), r.T("txt0840") + " ()"); // no path evaluated yet: no filter class
    EXPECT_EQ(f->Label1->text(), "3 / X=255 - Y=180");
    // A zone-only change keeps the records and the option list.
    EXPECT_TRUE(r.cat().S.OptionsRemplies);
    EXPECT_EQ(r.cat().S.TopSING[kSingCTtl].sing, "kept");
    const int redraws = f->redraws;
    f->Image3MouseMove(254, 181); // same zone: nothing is redrawn
    EXPECT_EQ(f->redraws, redraws);
    f->wwCheckBoxPrefiltre->click();
    f->Image3MouseMove(255, 180);
    EXPECT_EQ(f->zoneOf(3), 2);
    EXPECT_EQ(f->hintOf(3), r.T("txt0296") + " ()");
    // Right hand: (210, 150) is the post-heater only while one is chosen.
    f->wwRadioGroupRL->clickItem(0);
    f->Image3MouseMove(210, 150);
    EXPECT_EQ(f->zoneOf(3), 0);
    EXPECT_TRUE(f->hintOf(3).isEmpty());
    f->wwRadioGroup8->clickItem(2);
    f->Image3MouseMove(210, 150);
    EXPECT_EQ(f->zoneOf(3), 5);
    EXPECT_EQ(f->hintOf(3), r.T("txt0334") + "\n+\n" + r.T("txt0537"));
    // The page's background brings every picture back to zone 0.
    f->Panel1MouseMove();
    EXPECT_EQ(f->zoneOf(3), 0);
    EXPECT_EQ(f->pictureShown(3), "KMVU0E_0");
}

// The post-heater as the unit picture shows it in the form's frame of the size, at every
// size, for both hands and each heater: the pointer at the middle of the heater drawn on
// screen gets the post-heater's hint and highlights the heater itself.
TEST(VentraKmVardMain, PointingAtTheDrawnPostHeaterNamesIt) {
    Program r;
    // The heater's own colours (hot water, electric) and the highlight's.
    const QColor heater[4] = {{}, QColor(0xf6, 0xd0, 0xc8), QColor(0xff, 0xf0, 0xc0), QColor(0xff, 0xf0, 0xc0)};
    const QColor highlight(0xff, 0xd5, 0x4f);
    for (const SizeRow& size : sizeTable())
        for (int hand = 0; hand <= 1; ++hand)
            for (int post = 1; post <= 3; ++post) {
                SCOPED_TRACE(QStringLiteral("%1, hand %2, post-heating %3").arg(size.model).arg(hand).arg(post).toStdString());
                r.dm().S.ModeleHR = size.model;
                bool checked = false;
                openKmVardConfiguration(r.dm(), &r.start(), [&](TFrm_Main& f) {
                    QTimer::singleShot(0, &f, [&] {
                        checked = true;
                        f.wwRadioGroupRL->clickItem(hand);
                        f.wwRadioGroup8->clickItem(post);
                        QWidget* picture = f.Image[3];
                        const QImage shown = picture->grab().toImage();
                        QRect drawn;
                        for (int y = 0; y < shown.height(); ++y)
                            for (int x = 0; x < shown.width(); ++x)
                                if (shown.pixelColor(x, y) == heater[post]) drawn = drawn.united(QRect(x, y, 1, 1));
                        // The heater's own pixel nearest the middle of the heater.
                        QPoint at = drawn.center();
                        for (int best = INT_MAX, y = drawn.top(); y <= drawn.bottom(); ++y)
                            for (int x = drawn.left(); x <= drawn.right(); ++x)
                                if (const int d = (QPoint(x, y) - drawn.center()).manhattanLength();
                                    d < best && shown.pixelColor(x, y) == heater[post]) {
                                    best = d;
                                    at = QPoint(x, y);
                                }
                        EXPECT_FALSE(drawn.isEmpty()) << "no post-heater drawn in " << f.pictureShown(3).toStdString();
                        QMouseEvent e(QEvent::MouseMove, QPointF(at), picture->mapToGlobal(QPointF(at)), Qt::NoButton,
                                      Qt::NoButton, Qt::NoModifier);
                        QApplication::sendEvent(picture, &e);
                        EXPECT_EQ(f.zoneOf(3), 5) << "at " << at.x() << "," << at.y() << " of " << shown.width() << " x "
                                                  << shown.height();
                        EXPECT_EQ(f.hintOf(3), post == 1 ? r.T("txt0619") : r.T("txt0334") + "\n+\n" + r.T("txt0537"));
                        EXPECT_EQ(picture->grab().toImage().pixelColor(at), highlight);
                        f.close();
                    });
                });
                EXPECT_TRUE(checked);
            }
}

// The supply stream on one side for both hands: the connection captioned as the supply air
// outlet sits above the end of the unit where the picture draws the post-heater (and the
// supply fan), the outdoor air inlet above the other end. The captions name corners of the
// unit seen from above (back and front), so only the end, not the deck, is compared.
TEST(VentraKmVardMain, SupplyOutletCaptionAboveTheEndWithTheDrawnPostHeater) {
    Program r;
    const QColor hotWater(0xf6, 0xd0, 0xc8);
    // The connection groups 3 .. 6 and their pictures.
    const int pictureOf[4] = {1, 2, 4, 5};
    for (const char* model : {"VTKMt 05", "VTKMt 13"})
        for (int hand = 0; hand <= 1; ++hand) {
            SCOPED_TRACE(QStringLiteral("%1, hand %2").arg(model).arg(hand).toStdString());
            auto f = r.open(model);
            f->wwRadioGroupRL->clickItem(hand);
            f->wwRadioGroup8->clickItem(1);
            QWidget* unit = f->Image[3];
            const QImage shown = unit->grab().toImage();
            QRect drawn;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    if (shown.pixelColor(x, y) == hotWater) drawn = drawn.united(QRect(x, y, 1, 1));
            ASSERT_FALSE(drawn.isEmpty()) << f->pictureShown(3).toStdString();
            // Ends by the unit's middle, in the form's coordinates.
            const int middle = unit->mapTo(f.get(), unit->rect().center()).x();
            const bool heaterRight = unit->mapTo(f.get(), drawn.center()).x() > middle;
            auto endOf = [&](const char* key) {
                for (int g = 0; g < 4; ++g)
                    if (f->wwRadioGroupConn[size_t(g)]->title().trimmed() == r.T(key)) {
                        QWidget* p = f->Image[size_t(pictureOf[g])];
                        return p->mapTo(f.get(), p->rect().center()).x() > middle ? 1 : 0;
                    }
                return -1;
            };
            EXPECT_EQ(endOf("txt0510"), heaterRight ? 1 : 0) << "heater at " << drawn.center().x() << " of " << shown.width();
            EXPECT_EQ(endOf("txt0508"), heaterRight ? 0 : 1);
            // The hand mirrors the unit: the right hand heats at its right end.
            EXPECT_EQ(heaterRight, hand == 0);
        }
}

TEST(VentraKmVardMain, ConnectionPictureZonesAndHints) {
    Program r;
    auto f = r.open("VTKMt 13");
    r.cat().S.OptionsRemplies = true;
    f->ImageMouseMove(5, 10, 10);
    EXPECT_EQ(f->zoneOf(5), 1);
    EXPECT_EQ(f->pictureShown(5), "KMVCSCB_1");
    EXPECT_EQ(f->hintOf(5), " " + r.T("txt0791")); // Slip Clamps, item 0: the suffix alone
    f->wwRadioGroupConn[kGroup6]->clickItem(kCTMSSC);
    r.cat().S.OptionsRemplies = true;
    f->ImageMouseMove(5, 10, 10);
    EXPECT_EQ(f->hintOf(5), r.T("txt0624") + " + " + r.T("txt0650") + " + " + r.T("txt0791"));
    f->ImageMouseMove(1, 10, 10); // the other picture takes the highlight
    EXPECT_EQ(f->zoneOf(5), 0);
    EXPECT_EQ(f->zoneOf(1), 1);
    EXPECT_EQ(f->pictureShown(1), "KMVCSCB_1");
    EXPECT_TRUE(r.cat().S.OptionsRemplies);
    f->wwRadioGroupDUCT->setItemIndex(0);
    f->wwRadioGroupConn[kGroup3]->clickItem(kSC);
    f->ImageMouseMove(1, 10, 10);
    EXPECT_TRUE(f->hintOf(1).isEmpty()); // Standard ducts, item 0: no hint
}

TEST(VentraKmVardMain, ConnectionClickComputesBothPathsThenOpensTheTopView) {
    Program r;
    r.start().Edit1->setText("1800");
    r.start().Edit4->setText("1600");
    auto f = r.open("VTKMt 13");
    f->wwRadioGroup8->clickItem(2);
    f->wwRadioGroupConn[kGroup4]->clickItem(kCTMSSC);
    int views = 0;
    f->openTopView = [&](TFrm_Main&) {
        ++views;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr); // the wait cursor is back to normal
    };
    f->ImageClick(2);
    EXPECT_EQ(views, 1);
    const auto& s = r.cat().S.TopSING;
    EXPECT_EQ(s[kSingFILTREpul].txt2, "F7");
    EXPECT_EQ(s[kSingFILTREext].txt2, "M5");
    EXPECT_EQ(s[kSingCTtl].sing, "CTtl");
    EXPECT_EQ(s[kSingMSaNeuf].sing, "MSa");
    EXPECT_FLOAT_EQ(s[kSingFILTREpul].debit, 1800.f);
    EXPECT_FLOAT_EQ(s[kSingFILTREext].debit, 1600.f);
    EXPECT_GT(s[kSingKWout400].kw, 0.f);
    // The filter zone's hint now names the class.
    f->Image3MouseMove(100, 200);
    EXPECT_EQ(f->zoneOf(3), 2);
    EXPECT_EQ(f->hintOf(3), r.T("txt0296") + " (F7)");
    // A group click clears the records again.
    f->wwRadioGroupConn[kGroup4]->clickItem(kSC);
    EXPECT_TRUE(s[kSingFILTREpul].txt2.isEmpty());
    // No supply airflow: one message naming the model and the component, no view.
    r.start().Edit1->setText("0");
    r.dialogs.seen.clear();
    f->ImageClick(1);
    EXPECT_EQ(views, 1);
    ASSERT_EQ(r.dialogs.seen.size(), 1);
    EXPECT_EQ(r.dialogs.seen[0], r.T("txt9420").arg("VTKMt 13", "KWout400"));
}

// A connection picture's click without a seam: both paths, then the catalogue's top view in
// its own modal loop with this range's parts stretched over the 700 × 430 panel, the corner
// captions by hand and the dimensions A to K of the size's HR row.
TEST(VentraKmVardMain, ConnectionClickShowsTheTopViewModally) {
    Program r;
    r.start().Edit1->setText("1800");
    r.start().Edit4->setText("1600");
    auto f = r.open("VTKMt 12");
    f->wwRadioGroupRL->clickItem(1);
    f->wwRadioGroupConn[kGroup5]->clickItem(kCTSC);
    struct Seen {
        bool shown = false;
        QStringList names, files, captions, cotes;
        QSize panel, picture;
        QColor corner, middle, topLeft;
        bool trVisible = false;
    };
    auto look = [](Seen& s) {
        QTimer::singleShot(150, [&s] {
            auto* d = dynamic_cast<kv::TopDetailForm*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            s.shown = true;
            s.names = QStringList(d->layers.names.begin(), d->layers.names.end());
            s.files = d->layerFilesShown;
            s.captions = {d->Label4g->text(), d->Label2g->text(), d->Label2d->text(), d->Label4d->text()};
            for (QLabel* l : d->DBTextCote) s.cotes << l->text();
            s.panel = d->PanelImages->size();
            const QImage im = d->Image->pixmap().toImage();
            s.picture = im.size();
            s.corner = im.pixelColor(590, 95); // inside the top-right part (620..800 × 30..130 of 840 × 360)
            s.middle = im.pixelColor(350, 215); // the frame alone
            s.topLeft = im.pixelColor(50, 50);   // inside the top-left part (40..220 × 30..130), under the frame
            d->close();
        });
    };
    Seen a;
    look(a);
    f->ImageClick(4);
    ASSERT_TRUE(a.shown);
    EXPECT_EQ(a.names, (QStringList{"TOPL2000BLSC", "TOPL2000TLSC", "TOPL2000CADRE", "TOPL2000TRCTSC", "TOPL2000BRSC"}));
    for (const QString& file : a.files) EXPECT_FALSE(file.isEmpty());
    EXPECT_EQ(a.captions, (QStringList{r.T("txt0509"), r.T("txt0510"), r.T("txt0511"), r.T("txt0508")}));
    ASSERT_EQ(a.cotes.size(), 11);
    const std::vector<QString> cotes = kv::hrDimensions(r.dm(), "VTKMt 12", "ABCDEFGHIJK");
    EXPECT_EQ(a.cotes, QStringList(cotes.begin(), cotes.end()));
    EXPECT_FALSE(a.cotes[10].isEmpty());
    EXPECT_EQ(a.panel, QSize(700, 430));
    EXPECT_EQ(a.picture, QSize(700, 430));
    EXPECT_EQ(a.corner, QColor("#dde6ec"));
    // The frame lies over the bottom-left and top-left parts and is transparent inside: the
    // top-left connection shows through it.
    EXPECT_EQ(a.middle.alpha(), 0);
    EXPECT_EQ(a.topLeft, QColor("#dde6ec"));
    EXPECT_FALSE(r.cat().S.TopSING[kSingFILTREpul].txt2.isEmpty()); // the paths ran first

    // A missing part is an empty layer, without a message; a size without an HR row under the
    // filter shows no dimensions (not another size's).
    ASSERT_TRUE(QFile::remove(kv::catalogueDrawingFile(r.dm(), "TOPL2000TRCTSC")));
    r.cat().S.FANtypeHR = QStringLiteral("NOFAN");
    r.dialogs.seen.clear();
    Seen b;
    look(b);
    f->ImageClick(2);
    ASSERT_TRUE(b.shown);
    EXPECT_TRUE(b.files[3].isEmpty());
    EXPECT_FALSE(b.files[2].isEmpty());
    EXPECT_EQ(b.corner.alpha(), 0); // nothing there: the transparent frame
    for (const QString& c : b.cotes) EXPECT_TRUE(c.isEmpty());
    EXPECT_TRUE(r.dialogs.seen.isEmpty()) << r.dialogs.seen.join("|").toStdString();
}

TEST(VentraKmVardMain, OptionsListKeepsTheQuantitiesTypedThroughChoices) {
    Program r;
    auto f = r.open("VTKMt 13");
    // The options form as the button shows it: a quantity typed on the third row.
    auto visit = [&](const std::function<void(kv::TFrm_Options&)>& act) {
        QTimer::singleShot(200, [&] {
            auto* o = dynamic_cast<kv::TFrm_Options*>(QApplication::activeModalWidget());
            ASSERT_NE(o, nullptr);
            act(*o);
            o->BitBtnWithColor1->click();
        });
        f->BitBtnWithColor2Click();
    };
    QString third;
    visit([&](kv::TFrm_Options& o) {
        const auto rows = o.tableRows();
        ASSERT_EQ(rows.size(), 5);
        auto byId = [&](const char* id) {
            for (const auto& row : rows)
                if (row.id == QLatin1String(id)) return row;
            return kv::OptionRow{};
        };
        EXPECT_EQ(byId("372194").qty, 1);
        EXPECT_TRUE(byId("372194").base);
        EXPECT_EQ(byId("370005").qty, 1);
        EXPECT_FALSE(byId("370005").base); // the coil records stay empty: 370005 is no base option
        EXPECT_EQ(byId("372313").id, "372313"); // this size's own option
        ASSERT_FALSE(rows[2].qty.has_value());
        third = rows[2].id;
        o.setQuantity(2, "3");
    });
    EXPECT_TRUE(r.cat().S.OptionsRemplies);
    // Opened again for the same configuration: the quantity is kept.
    visit([&](kv::TFrm_Options& o) { EXPECT_EQ(o.tableRows()[2].qty, 3); });
    // A hover keeps the list, and so does a change of choice: the quantity typed stays.
    f->Image3MouseMove(100, 200);
    visit([&](kv::TFrm_Options& o) { EXPECT_EQ(o.tableRows()[2].qty, 3); });
    f->wwRadioGroupT2TB2->clickItem(1);
    f->wwRadioGroup1->clickItem(0);
    EXPECT_TRUE(r.cat().S.OptionsRemplies);
    visit([&](kv::TFrm_Options& o) {
        EXPECT_EQ(o.tableRows()[2].id, third);
        EXPECT_EQ(o.tableRows()[2].qty, 3);
    });
}

TEST(VentraKmVardMain, DimensionLabelsAndGroupHints) {
    Program r;
    auto f = r.open("VTKMt 13");
    EXPECT_EQ(f->LabelGroupW->text(), "1720 mm");
    EXPECT_EQ(f->LabelGroupH->text(), "1100 mm");
    EXPECT_EQ(f->LabelOptionsH->text(), "328 / 328 mm");
    EXPECT_EQ(f->LabelOptionsH->y(), 182);
    EXPECT_EQ(f->wwRadioGroupConn[kGroup4]->button(kCTSC)->toolTip(), r.T("txt0624") + " + " + r.T("txt0791"));
    EXPECT_EQ(f->wwRadioGroupSMO->button(2)->toolTip(), r.T("txt0919"));
    f->wwRadioGroupDUCT->setItemIndex(0);
    EXPECT_EQ(f->wwRadioGroupConn[kGroup4]->button(kCTSC)->toolTip(), r.T("txt0624"));
    // The three smallest sizes show the fixed connection height.
    auto g = r.open("VTKMt 05");
    EXPECT_EQ(g->LabelOptionsH->text(), "45 mm");
    EXPECT_EQ(g->LabelOptionsH->y(), 197);
    EXPECT_EQ(g->LabelGroupW->text(), "1400 mm");
}

namespace {
QString coilCell(TFrm_Main& f, int col, int row) { return f.PanelHRdBA->StringGridBA->cell(col, row); }
} // namespace

TEST(VentraKmVardCoil, HotWaterOnSize16OpensOnApplication2AndTheCloseIsRefused) {
    Program r;
    auto f = r.open("VTKMt 16");
    f->wwRadioGroup8->clickItem(1);
    f->wwCheckBox1->click();
    ASSERT_TRUE(f->PanelHRdBA->inFront());
    auto* bac = f->PanelHRdBA->wwRadioGroupBAC;
    EXPECT_EQ(bac->itemIndex(), 2);
    for (int i : {0, 1, 3, 5, 6}) EXPECT_FALSE(bac->isItemEnabled(i)) << i;
    for (int i : {2, 4}) EXPECT_TRUE(bac->isItemEnabled(i)) << i;
    EXPECT_EQ(f->PanelHRdBA->pictureBAC, "KMVB2");
    EXPECT_EQ(f->PanelHRdBA->PanelDessinLPBA->geometry(), QRect(209, 172, 600, 262));
    // The close box does nothing while the page is in front.
    EXPECT_FALSE(f->close());
    EXPECT_TRUE(f->isVisible());
    // The valve kit: V3V with servo-motor and EBA kit on application 2, priced from the coil base.
    EXPECT_EQ(f->PanelHRdBA->wwRadioGroupBAV3V->itemIndex(), 1);
    const auto& g = r.cat().S.StringGridBA;
    ASSERT_GE(g.lines.size(), 4);
    EXPECT_EQ(g.lines[0].code, "616020");
    EXPECT_TRUE(g.lines[0].text.startsWith(r.T("txt9338") + " (" + r.T("txt0803") + ")")) << g.lines[0].text.toStdString();
    EXPECT_EQ(g.lines.back().code, "616130"); // coil base + 10 + 3 for application 2
    EXPECT_EQ(coilCell(*f, 1, f->PanelHRdBA->StringGridBA->rowCount() - 1), "Total");
    // Application 4 keeps the post-heater; the EBA control kit only.
    bac->clickItem(4);
    EXPECT_EQ(f->PanelHRdBA->wwRadioGroupBAV3V->itemIndex(), 2);
    EXPECT_FALSE(f->PanelHRdBA->wwRadioGroupBAV3V->isItemEnabled(1));
    EXPECT_EQ(r.cat().S.StringGridBA.lines.back().code, "109001");
    f->BitBtnBA->click();
    EXPECT_FALSE(f->PanelHRdBA->inFront());
    EXPECT_EQ(f->wwRadioGroup8->itemIndex(), 1);
    EXPECT_TRUE(f->wwRadioGroup8->isItemEnabled(2));
}

TEST(VentraKmVardCoil, SidesByDuctAndSizeWithTheirDrawingsAndWidths) {
    Program r;
    {
        auto f = r.open("VTKMt 08");
        f->wwCheckBox1->click();
        EXPECT_EQ(f->PanelHRdBA->wwRadioGroupBAL->itemIndex(), 4);
        EXPECT_EQ(f->PanelHRdBA->wwRadioGroupBAR->itemIndex(), 4);
        for (int i = 0; i < 4; ++i) EXPECT_FALSE(f->PanelHRdBA->wwRadioGroupBAL->isItemEnabled(i)) << i;
        EXPECT_EQ(f->PanelHRdBA->wwRadioGroupBAC->itemIndex(), 1); // no post-heater: application 1
        EXPECT_EQ(f->PanelHRdBA->PanelDessinLPBA->geometry(), QRect(259, 197, 500, 212));
        // ER on a coil side: the round-connection text without the slip-clamp suffix.
        EXPECT_EQ(f->PanelHRdBA->hintSide(f->PanelHRdBA->wwRadioGroupBAL), r.T("txt0347") + " / " + r.T("txt0348"));
        f->BitBtnBA->click();
    }
    auto f = r.open("VTKMt 12");
    f->wwCheckBox1->click();
    auto* p = f->PanelHRdBA;
    EXPECT_EQ(p->wwRadioGroupBAL->itemIndex(), 3);
    EXPECT_EQ(p->wwRadioGroupBAR->itemIndex(), 3);
    EXPECT_EQ(p->pictureBAL, "KMVS3");
    EXPECT_EQ(p->pictureBAR, "KMVS3");
    // Drawing numbers 4553 and 4563 price the two sides; the pictures are LARG / 2 wide
    // against the coil, under the 12-pixel mounting strip.
    QStringList codes;
    for (const auto& l : r.cat().S.StringGridBA.lines) codes << l.code;
    EXPECT_TRUE(codes.contains("612530")) << codes.join(",").toStdString();
    EXPECT_TRUE(codes.contains("612630"));
    // Each side as wide as its length against the others, the longest (320 mm) the panel's
    // 100 px: the left SC of 260 mm is 81 px (LARG 163), the right one of 300 mm 94 px (188).
    EXPECT_EQ(p->ImageBAL->geometry(), QRect(100 - 81, 12, 81, 200));
    EXPECT_EQ(p->ImageBAR->geometry(), QRect(500, 12, 94, 200));
    EXPECT_EQ(r.cat().S.ImageBALWidth, 81);
    EXPECT_EQ(p->ImageDessinBAVEX->geometry(), QRect(0, 0, 600, 12));
    EXPECT_EQ(p->ImageBAC->geometry(), QRect(100, 12, 400, 200));
    EXPECT_EQ(p->hintSide(p->wwRadioGroupBAL), " " + r.T("txt0791"));
    // Applications 5 and 6 draw the centres of 2 and 3; 3 takes the post-heater away on return.
    p->wwRadioGroupBAC->clickItem(5);
    EXPECT_EQ(p->pictureBAC, "KMVB2");
    p->wwRadioGroupBAC->clickItem(6);
    EXPECT_EQ(p->pictureBAC, "KMVB3");
    p->wwRadioGroupBAC->clickItem(3);
    EXPECT_EQ(p->pictureBAC, "KMVB3");
    f->BitBtnBA->click();
    EXPECT_EQ(f->wwRadioGroup8->itemIndex(), 0);
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(f->wwRadioGroup8->isItemEnabled(i)) << i;
    // Unticking the box frees the post-heater again.
    f->wwCheckBox1->click();
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(f->wwRadioGroup8->isItemEnabled(i)) << i;
}

TEST(VentraKmVardCoil, RightButtonReopensThePageAndTheBackButtonRestoresIt) {
    Program r;
    {
        auto f = r.open("VTKMt 13");
        f->wwCheckBox1->click();
        f->PanelHRdBA->wwRadioGroupBAC->clickItem(2);
        f->BitBtnBA->click();
        ASSERT_FALSE(f->PanelHRdBA->inFront());
        // A right click on the ticked box brings the page back with its choices.
        QTest::mouseClick(f->wwCheckBox1, Qt::RightButton, {}, QPoint(5, 5));
        ASSERT_TRUE(f->PanelHRdBA->inFront());
        EXPECT_EQ(f->PanelHRdBA->wwRadioGroupBAC->itemIndex(), 2);
        EXPECT_TRUE(f->wwCheckBox1->isChecked());
        f->BitBtnBA->click();
        f->BitBtnWithColor3Click();
    }
    // Reopened: the ticked box opens the page again on the remembered application.
    auto f = r.open("VTKMt 13");
    EXPECT_TRUE(f->wwCheckBox1->isChecked());
    EXPECT_TRUE(f->PanelHRdBA->inFront());
    EXPECT_EQ(f->PanelHRdBA->wwRadioGroupBAC->itemIndex(), 2);
    EXPECT_EQ(f->PanelHRdBA->wwRadioGroupBAL->itemIndex(), 3);
}

TEST(VentraKmVardCoil, CloseRefusedInTheModalLoopUntilThePageIsLeft) {
    Program r({}, {}, true);
    r.dm().S.ModeleHR = "VTKMt 13";
    bool refused = false, closed = false;
    QTimer::singleShot(300, [&] {
        auto* f = dynamic_cast<TFrm_Main*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        f->wwCheckBox1->click();
        f->close();
        refused = f->isVisible();
        f->BitBtnBA->click();
        f->close();
        closed = !f->isVisible();
    });
    r.p.openConfiguration(r.dm(), &r.start());
    EXPECT_TRUE(refused);
    EXPECT_TRUE(closed);
    EXPECT_EQ(r.cat().S.MemoConfig[11], 1);
    EXPECT_EQ(r.cat().S.MemoConfig[13], 3);
}

TEST(VentraKmVardMain, FromTheChartThroughTheCoilPageAndTheOptionsToTheQuotationForm) {
    Program r({}, {}, true);
    auto& c = r.chart();
    QTRY_VERIFY_WITH_TIMEOUT(!c.unrolling(), 3000);
    QString price, total, caption;
    bool coilModal = false, peb = false;
    int forms = 0;
    // Each step waits for its form to be on top, however long the machine takes.
    auto whenTopIs = [](std::function<bool(QWidget*)> is, std::function<void(QWidget*)> act) {
        auto* t = new QTimer;
        t->setInterval(10);
        QObject::connect(t, &QTimer::timeout, [t, is, act] {
            QWidget* top = QApplication::activeModalWidget();
            if (!top || !top->isVisible() || !is(top)) return;
            t->stop();
            t->deleteLater();
            act(top);
        });
        t->start();
    };
    whenTopIs([](QWidget* w) { return dynamic_cast<TFrm_Main*>(w) != nullptr; }, [&](QWidget* w) {
        auto* f = dynamic_cast<TFrm_Main*>(w);
        // The coil page inside the real modal loop: the loop goes on.
        f->wwCheckBox1->click();
        QCoreApplication::processEvents();
        coilModal = QApplication::activeModalWidget() == f && f->PanelHRdBA->inFront();
        f->BitBtnBA->click();
        total = cell(*f, 2, totalRow(*f));
        // The options form first, then the quotation form.
        whenTopIs([](QWidget* o) { return dynamic_cast<kv::TFrm_Options*>(o) != nullptr; }, [&, f, whenTopIs](QWidget* o) {
            ++forms;
            whenTopIs([f](QWidget* q) { return q != f && !dynamic_cast<kv::TFrm_Options*>(q); }, [&](QWidget* dlg) {
                ++forms;
                caption = dlg->windowTitle();
                if (auto* ed = dlg->findChild<QLineEdit*>("Edit5")) price = ed->text();
                if (auto* b = dlg->findChild<QCheckBox*>("wwCheckBoxPEB")) peb = b->isVisibleTo(dlg);
                dlg->close();
            });
            static_cast<kv::TFrm_Options*>(o)->BitBtnWithColor1->click();
        });
        f->BitBtnWithColor1->click();
        f->BitBtnWithColor3->click();
    });
    moveOver(c.panel("PanelM13tC"), 5);
    QTest::mouseClick(c.panel("PanelM13tC"), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(coilModal);
    EXPECT_EQ(forms, 2);
    EXPECT_TRUE(caption.endsWith(" Catalog")) << caption.toStdString();
    EXPECT_TRUE(peb);
    // 372194 (95) goes with the unit; 370005 is no base option without a coil result.
    EXPECT_EQ(price, kv::floatToStrFixed(kv::strToFloatDef(total, 0) + 95, 8, 2));
    EXPECT_TRUE(r.start().isVisible());
    EXPECT_EQ(r.cat().S.MemoConfig[11], 1);
}

// The price grid shows its rows down to the total.
TEST(VentraKmVardMain, PriceGridShowsItsTotalRow) {
    Program r;
    auto f = r.open("VTKMt 13");
    EXPECT_TRUE(kvtest::priceGridShown(f->StringGridDetail));
    EXPECT_FALSE(f->StringGridDetail->cell(2, f->StringGridDetail->rowCount() - 1).isEmpty());
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// The post-heater the unit picture draws lies on the supply stream: on the side of the
// connection group the form captions with the supply-air outlet (the groups stand two a side)
// and in the picture's supply deck, the row where the pointer finds the supply fan, for both
// hands and every post-heater (clicked on the form, read off the picture it shows).
TEST(VentraKmVardForm, PostHeaterDrawnBesideTheSupplyOutletForBothHands) {
    Program r;
    auto f = r.open("VTKMt 12");
    const QString supply = r.T("txt0510").trimmed();
    struct Case {
        int hand, post;
        QRgb colour; // the hot-water coil's fill, the electric heater's
    };
    for (const Case c : {Case{0, 1, qRgb(0xf6, 0xd0, 0xc8)}, Case{1, 1, qRgb(0xf6, 0xd0, 0xc8)}, Case{0, 2, qRgb(0xff, 0xf0, 0xc0)},
                         Case{1, 2, qRgb(0xff, 0xf0, 0xc0)}}) {
        f->wwRadioGroupRL->clickItem(c.hand);
        f->wwRadioGroup8->clickItem(c.post);
        QApplication::processEvents();
        const std::string what = "hand " + std::to_string(c.hand) + ", post-heating " + std::to_string(c.post);
        // The heater's pixels on the unit picture.
        kv::ui::Image* unit = f->Image[3];
        const QImage img = unit->grab().toImage().convertToFormat(QImage::Format_RGB32);
        double sx = 0, sy = 0;
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) == c.colour) {
                    sx += x;
                    sy += y;
                    ++n;
                }
        ASSERT_GT(n, 200) << what << ": no heater drawn";
        const bool heaterRight = sx / n > img.width() / 2.0, heaterLow = sy / n > img.height() / 2.0;
        // The supply deck: where the picture's hint names the supply fan.
        double fanY = 0;
        int fanPoints = 0;
        for (int y = 0; y < img.height(); y += 4)
            for (int x = 0; x < img.width(); x += 4) {
                QMouseEvent e(QEvent::MouseMove, QPointF(x, y), unit->mapToGlobal(QPointF(x, y)), Qt::NoButton, Qt::NoButton,
                              Qt::NoModifier);
                QApplication::sendEvent(unit, &e);
                if (f->hintOf(3) == r.T("txt0466")) {
                    fanY += y;
                    ++fanPoints;
                }
            }
        f->Panel1MouseMove();
        ASSERT_GT(fanPoints, 0) << what << ": the pointer finds no supply fan";
        EXPECT_EQ(heaterLow, fanY / fanPoints > img.height() / 2.0) << what << ": the heater outside the supply deck";
        // The supply outlet's group: its side and row among the four groups.
        QPointF mean;
        std::vector<std::pair<kv::ui::KvRadioGroup*, QPointF>> groups;
        for (kv::ui::KvRadioGroup* g : f->wwRadioGroupConn) {
            const QPointF centre = QRectF(QRect(g->mapTo(f.get(), QPoint(0, 0)), g->size())).center();
            groups.emplace_back(g, centre);
            mean += centre / 4;
        }
        int found = 0;
        for (const auto& [g, centre] : groups) {
            if (g->title().trimmed() != supply)
                continue;
            ++found;
            EXPECT_EQ(heaterRight, centre.x() > mean.x()) << what << ": the heater on the other side than \"" << supply.toStdString() << "\"";
        }
        EXPECT_EQ(found, 1) << what;
    }
}
