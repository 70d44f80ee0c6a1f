// The KEV selection's road through the detail form, in real modal loops: start form ->
// EC list -> a candidate's detail form (chart, rows, spectra; test room, plan, noise-rating
// curves) -> back to the list, evaluated again.

#include "KevRun.h"
#include "../KevProfile.h"

#include <DmRecords.h>
#include <FanDetailForm.h>
#include <FanUnitAccessories.h>
#include <OptionsForm.h>
#include <QuotationFormBase.h>
#include <FanUnitProgram.h>
#include <FanUnitState.h>
#include <KvNumber.h>
#include <KvTestTree.h>
#include <KvUi.h>
#include <Src_Choix_AC.h>
#include <Src_Choix_ECM.h>
#include <Src_Tm.h>
#include <Src_DM1.h>
#include <Src_Menu.h>
#include <Src_NR_Curves.h>
#include <plan/Src_Plan.h>
#include <testroom/Src_Test_Room.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace kv;
using kvtest::RunTree;

namespace {

using kevtest::KevRun;
using kevtest::top;

// Clicks `button`; `inChild` runs in the child's modal loop, which is closed after it.
void withChild(QPushButton* button, const std::function<void(QDialog*)>& inChild)
{
    QTimer::singleShot(0, [inChild] {
        QDialog* child = top();
        inChild(child);
        if (top() == child && child)
            child->close();
    });
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

TEST(KevDetail, ListCandidateDetailAndBack)
{
    KevRun k;
    TFrm_Menu menu(*k.dm);
    menu.show();
    menu.wwEdit1->setText("2000");
    menu.wwEdit2->setText("150");
    bool detailSeen = false;
    QTimer::singleShot(0, [&] {
        auto* list = dynamic_cast<fanunit::TFrm_Choix_ECM*>(top());
        ASSERT_TRUE(list);
        auto& sel = fanunit::SelectionOf(*k.dm);
        const QString firstId = list->columns[0].val[9]->text();
        withChild(list->columns[0].but, [&](QDialog* d) {
            auto* detail = dynamic_cast<fanunit::FanDetailForm*>(d);
            ASSERT_TRUE(detail);
            detailSeen = true;
            EXPECT_EQ(detail->objectName(), "Frm_Detail_ECM");
            EXPECT_EQ(detail->codeid, firstId);
            EXPECT_EQ(detail->windowTitle(), "KEV Serie");
            ASSERT_GE(sel.IndexFan, 0);
            const auto& r = sel.ECM_fans[size_t(sel.IndexFan)];
            EXPECT_EQ(detail->L("Label19")->text(), r.kev);
            EXPECT_EQ(detail->L("Label11")->text(), "2000");
            EXPECT_EQ(sel.CodeidFan, r.codeid);
            EXPECT_TRUE(detail->chartInfo().scaled);
            EXPECT_TRUE(detail->soundPower().ok);
            EXPECT_EQ(sel.Detail.label("Label19"), r.kev);
            EXPECT_EQ(k.dm->settings().readString("Commun\\LastOffre", "prix", ""), r.pv);
            // The test room: a free-field room changes the sound pressure, not the power.
            const QString lw = detail->grids[1]->cell(4, 0), lp = detail->grids[3]->cell(4, 0);
            withChild(detail->BitBtn3, [&](QDialog* room) {
                auto* t = dynamic_cast<TFrm_Test_Room*>(room);
                ASSERT_TRUE(t);
                t->RadioButton1->click();
                t->Edit4->setText("1");
                t->BitBtnWithColor2Click();
            });
            EXPECT_EQ(detail->grids[1]->cell(4, 0), lw);
            EXPECT_NE(detail->grids[3]->cell(4, 0), lp);
            EXPECT_EQ(sel.Detail.StringGrid[3][4], detail->grids[3]->cell(4, 0));
            // The plan of the candidate, and its fan maker's drawing.
            withChild(detail->BitBtn1, [&](QDialog* p) {
                auto* plan = dynamic_cast<TFrm_Plan*>(p);
                ASSERT_TRUE(plan);
                EXPECT_EQ(plan->windowTitle(), "KEV Serie"); // the range title, not another range's fan choice
                EXPECT_TRUE(plan->planPath().endsWith(r.codeid + ".svg")) << plan->planPath().toStdString();
                EXPECT_TRUE(plan->planExists());
                plan->wwRadioGroup1->setItemIndex(1);
                EXPECT_TRUE(plan->planPath().endsWith(r.EBid + ".svg"));
            });
            // The noise-rating curves with the unit's spectrum.
            withChild(detail->BitBtn4, [&](QDialog* n) {
                auto* nr = dynamic_cast<TFrm_NR_Curves*>(n);
                ASSERT_TRUE(nr);
                EXPECT_TRUE(nr->chart().spectrumDrawn);
                EXPECT_EQ(nr->chart().curves, 12);
            });
        });
        EXPECT_TRUE(detailSeen);
        EXPECT_EQ(top(), list);
        list->close();
    });
    QTest::mouseClick(menu.Image1, Qt::LeftButton);
    EXPECT_TRUE(detailSeen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(k.messages.isEmpty()) << k.messages.join("\n").toStdString();
}

TEST(KevDetail, AcCandidateWithItsMotorTemperatureLimits)
{
    KevRun k;
    TFrm_Menu menu(*k.dm);
    menu.show();
    menu.wwEdit1->setText("2000");
    menu.wwEdit2->setText("150");
    menu.wwRadioGroup2->setItemIndex(0); // the hidden switch on its AC item
    bool detailSeen = false;
    QTimer::singleShot(0, [&] {
        auto* list = dynamic_cast<fanunit::TFrm_Choix_AC*>(top());
        ASSERT_TRUE(list);
        auto& sel = fanunit::SelectionOf(*k.dm);
        withChild(list->columns[0].but, [&](QDialog* d) {
            auto* detail = dynamic_cast<fanunit::FanDetailForm*>(d);
            ASSERT_TRUE(detail);
            detailSeen = true;
            EXPECT_EQ(detail->objectName(), "Frm_Detail_AC");
            ASSERT_GE(sel.IndexFan, 0);
            const auto& r = sel.AC_fans[size_t(sel.IndexFan)];
            EXPECT_TRUE(detail->soundPower().ok); // the AC fans' sound type
            EXPECT_EQ(detail->L("Label13")->text(), r.tri ? "3 x " + r.tension : r.tension);
            EXPECT_TRUE(detail->L("Label3")->text().endsWith(" (B)"));
            // Both limits of the catalogue are on the chart.
            EXPECT_TRUE(detail->chartInfo().qMax.has_value());
            EXPECT_TRUE(detail->chartInfo().qMin.has_value());
            ASSERT_NE(detail->SpeedButton1, nullptr);
            QString tm;
            QTimer::singleShot(0, [&] {
                if (auto* f = dynamic_cast<fanunit::TFrm_Tm*>(top())) {
                    tm = f->objectName();
                    f->close();
                }
            });
            detail->SpeedButton1->click();
            EXPECT_EQ(tm, "Frm_Tm");
        });
        EXPECT_EQ(top(), list);
        list->close();
    });
    QTest::mouseClick(menu.Image1, Qt::LeftButton);
    EXPECT_TRUE(detailSeen);
    EXPECT_TRUE(k.messages.isEmpty()) << k.messages.join("\n").toStdString();
}

namespace {

// The catalogue rows a filter keeps: each as "CODE ID", in the table's order.
QStringList keptOptions(KevRun& k, const fanunit::OptionFilter& f)
{
    db::Table& t = *k.dm->TblListeOPTIONS1;
    t.setFilter(f.text);
    t.setFilterParams(f.params);
    t.setFiltered(true);
    t.open();
    QStringList kept;
    for (t.first(); !t.eof(); t.next())
        kept << t.asString("CODE") + u' ' + t.asString("ID");
    t.close();
    t.setFiltered(false);
    return kept;
}

} // namespace

// The catalogue options that fit a candidate: the program column, the other fan type, the
// current against AMP (bound as a number), the size and an empty TYPE.
TEST(KevAccessories, CatalogueFilterKeepsTheFittingOptions)
{
    KevRun k;
    struct Case {
        const char *otherFan, *current, *taille;
        QStringList ids;
    };
    const QStringList common{"370004", "370013", "370005", "370020", "370021"};
    const std::vector<Case> cases{
        // EC unit, size 7: the spare fans of the three EC units of that size
        {"AC", "1,5", "7", common + QStringList{"EE4001", "EE4002", "EE4003", "370031"}},
        {"AC", "0,005", "7", common + QStringList{"EE4001", "EE4002", "EE4003", "370031", "370040"}}, // low current
        {"ZEK", "1,5", "10", common + QStringList{"EA6001", "370030", "370042"}}, // AC unit, size 10
        {"AC", "100", "7", {}},                                                  // above every rating
        {"AC", "1,5", "x' OR '1'='1", common + QStringList{"370031"}},           // a size is a value
    };
    for (const Case& c : cases) {
        const auto f = fanunit::CatalogueOptionFilter("KEV", c.otherFan, c.current, c.taille);
        fanunit::SizeAccessoryArrays(*k.dm, f);
        for (const auto& a : k.dm->S.MyAccessories)
            EXPECT_EQ(a.size(), c.ids.size()) << c.otherFan << " " << c.current << " " << c.taille;
        QStringList ids;
        for (const QString& o : keptOptions(k, f))
            ids << o.section(u' ', 1);
        ids.sort();
        QStringList want = c.ids;
        want.sort();
        EXPECT_EQ(ids, want) << c.otherFan << " " << c.current << " " << c.taille;
    }
    // Sizing keeps what the entries held.
    k.dm->S.MyAccessories[0][0].id = "370004";
    fanunit::SizeAccessoryArrays(*k.dm, fanunit::CatalogueOptionFilter("KEV", "AC", "1,5", "7"));
    EXPECT_EQ(k.dm->S.MyAccessories[0][0].id, "370004");
}

// A unit is offered its own spare fan (the row of CODE "EB" whose ID is its fan maker's code),
// not the spare fans of the other units of its size and fan kind; the arrays are sized so.
TEST(KevAccessories, EachUnitIsOfferedItsOwnSpareFanOnly)
{
    KevRun k;
    struct Case {
        bool ac;
        const char *taille, *ebid;
        QStringList spares; // the spare-fan rows kept
    };
    const std::vector<Case> cases{
        {false, "11", "EE7001", {"EE7001"}},
        {false, "11", "EE7003", {"EE7003"}},
        {false, "7", "EE4002", {"EE4002"}},
        {true, "11", "EA7002", {"EA7002"}},
        {false, "11", "", {}}, // no maker's code: no spare fan
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.taille) + " " + c.ebid);
        fanunit::TECM_fans ec;
        fanunit::ZOR_fans ac;
        fanunit::FanCandidateBase& r = c.ac ? static_cast<fanunit::FanCandidateBase&>(ac) : ec;
        ec.amp = QStringLiteral("1,5");
        ac.amp_B = QStringLiteral("1,5");
        r.taille = QString::fromLatin1(c.taille);
        r.EBid = QString::fromLatin1(c.ebid);
        const auto f = fanunit::CatalogueOptionFilter("KEV", fanunit::Program().profile, c.ac, r, fanunit::SelectionOf(*k.dm));
        const QStringList kept = keptOptions(k, f);
        QStringList spares;
        for (const QString& o : kept)
            if (o.startsWith("EB "))
                spares << o.mid(3);
        EXPECT_EQ(spares, c.spares);
        fanunit::SizeAccessoryArrays(*k.dm, f);
        for (const auto& a : k.dm->S.MyAccessories)
            EXPECT_EQ(a.size(), kept.size());
    }
}

TEST(KevAccessories, ChosenLinesSplitByBaseWithTheirTotals)
{
    KevRun k;
    auto& s = k.dm->S;
    fanunit::SizeAccessoryArrays(*k.dm, fanunit::CatalogueOptionFilter("KEV", "AC", "1,5", "7"));
    auto& liste = AccessoiresListe(s);
    ASSERT_GE(liste.size(), 3);
    liste[0] = MyAccessories{0, "370004", "2", true, "150,00", "", "", "", "1"};
    liste[1] = MyAccessories{0, "370005", "", false, "85,00", "", "", "", "0"};
    liste[2] = MyAccessories{0, "370020", "1", false, "64,00", "", "", "", "0"};
    EXPECT_EQ(fanunit::CalculAccessoires(*k.dm), 2);
    EXPECT_EQ(AccessoiresChoisis(s)[0].total, "300,00");
    EXPECT_EQ(AccessoiresChoisis(s)[0].libelle, "SUP Anti-vibration mounts");
    EXPECT_EQ(AccessoiresBase(s)[0].id, "370004");
    EXPECT_TRUE(AccessoiresBase(s)[1].id.isEmpty());
    EXPECT_EQ(AccessoiresOption(s)[0].id, "370020");
    EXPECT_EQ(AccessoiresOption(s)[0].total, "64,00");
    // 300 in the user's currency back to the catalogue price; a zero factor adds nothing.
    EXPECT_DOUBLE_EQ(fanunit::UnitPrice(1850, AccessoiresBase(s), 1.2 * 1.1), 1850 + 300 / (1.2 * 1.1));
    EXPECT_DOUBLE_EQ(fanunit::UnitPrice(1850, AccessoiresBase(s), 0), 1850);
    EXPECT_DOUBLE_EQ(fanunit::UnitPrice(1850, {}, 1.32), 1850);
}

// An article that several programs' option rows share (370005: KEV's repair switch, another
// program's frost thermostat or valve) takes KEV's own code and text, whatever the other
// programs' rows say and wherever they stand in the catalogue.
TEST(KevAccessories, SharedArticleTakesTheLabelOfKevsOwnRow)
{
    KevRun k;
    auto& s = k.dm->S;
    fanunit::SizeAccessoryArrays(*k.dm, fanunit::CatalogueOptionFilter("KEV", "AC", "1,5", "7"));
    auto& liste = AccessoiresListe(s);
    ASSERT_GE(liste.size(), 1);
    const auto others = k.dm->KalvorGroupSession.select(
        TDM1::SharedDatabase, "SELECT COUNT(*) FROM listeoptions00 WHERE ID='370005' AND (KEV IS NULL OR KEV='')");
    ASSERT_GT(others.rows.at(0).at(0).toInt(), 0) << "the sample's other programs use 370005 too";
    liste[0] = MyAccessories{0, "370005", "1", false, "85,00", "", "", "", "0"};
    ASSERT_EQ(fanunit::CalculAccessoires(*k.dm), 1);
    EXPECT_EQ(AccessoiresChoisis(s)[0].libelle, "INT Repair switch");
    EXPECT_EQ(AccessoiresOption(s)[0].libelle, "INT Repair switch");
}

// The quotation button: the options (a recording fake here), the unit price with the base
// accessories in "Commun\LastOffre" "prix", then the quotation; the next activation writes
// pv again.
TEST(KevAccessories, QuotationButtonWritesTheUnitPrice)
{
    KevRun k;
    k.dm->settings().writeString("Commun\\User", "coeff", "1,2");
    k.dm->settings().writeString("Commun\\User", "MarkupKalvorGroup", "1,1");
    struct Case {
        bool withOption;
        const char* coeff;
    };
    for (const Case c : {Case{false, "1,2"}, Case{true, "1,2"}, Case{true, "0"}}) {
        k.dm->settings().writeString("Commun\\User", "coeff", c.coeff);
        TFrm_Menu menu(*k.dm);
        menu.show();
        menu.wwEdit1->setText("2000");
        menu.wwEdit2->setText("150");
        QString prixAtQuotation, pv;
        int optionsShown = 0;
        fanunit::FanDetailForm::optionsForm() = [&](fanunit::FanDetailForm&) {
            ++optionsShown;
            auto& liste = AccessoiresListe(k.dm->S);
            for (auto& a : k.dm->S.MyAccessories)
                std::fill(a.begin(), a.end(), MyAccessories{});
            if (c.withOption && !liste.isEmpty())
                liste[0] = MyAccessories{0, "370004", "2", true, "150,00", "", "", "", "1"};
        };
        fanunit::FanDetailForm::quotation() = [&](fanunit::FanDetailForm&) {
            prixAtQuotation = k.dm->settings().readString("Commun\\LastOffre", "prix", "");
        };
        auto& sel = fanunit::SelectionOf(*k.dm);
        QTimer::singleShot(0, [&] {
            auto* list = dynamic_cast<fanunit::TFrm_Choix_ECM*>(top());
            ASSERT_TRUE(list);
            withChild(list->columns[0].but, [&](QDialog* d) {
                auto* detail = dynamic_cast<fanunit::FanDetailForm*>(d);
                ASSERT_TRUE(detail);
                pv = sel.ECM_fans[size_t(sel.IndexFan)].pv;
                EXPECT_FALSE(AccessoiresListe(k.dm->S).isEmpty());
                QTest::mouseClick(detail->BitBtn5, Qt::LeftButton);
                EXPECT_TRUE(sel.OptionsKept);
                detail->FormActivate();
                EXPECT_EQ(k.dm->settings().readString("Commun\\LastOffre", "prix", ""), pv);
            });
            EXPECT_FALSE(sel.OptionsKept);
            list->close();
        });
        QTest::mouseClick(menu.Image1, Qt::LeftButton);
        fanunit::FanDetailForm::optionsForm() = nullptr;
        fanunit::FanDetailForm::quotation() = nullptr;
        EXPECT_EQ(optionsShown, 1);
        const double factor = strToFloat(c.coeff) * 1.1;
        const double want = strToFloat(pv) + (c.withOption && factor != 0 ? 300 / factor : 0);
        EXPECT_EQ(prixAtQuotation, floatToStr(want)) << c.withOption << " " << c.coeff;
        EXPECT_TRUE(prixAtQuotation.contains(',') || !c.withOption || factor == 0) << prixAtQuotation.toStdString();
    }
}

namespace {
using kevtest::whenTop;

int rowOf(const QVector<OptionRow>& rows, const QString& id)
{
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].id == id)
            return i;
    return -1;
}
} // namespace

TEST(KevOptions, PresetsFollowTheCandidateAndLaterOnesOverride)
{
    fanunit::FanCandidateBase r;
    r.taille = "4";
    r.EBid = "370004";
    const auto p = fanunit::ResolvePresets(kevOptionPresets(), r);
    // Size 4: 370013 instead of 370004; the maker's code equal to 370004 presets it outside
    // the base; the later presets come first for the form's first-match rule.
    ASSERT_EQ(p.size(), 4);
    EXPECT_EQ(p[0].code, "AR");
    EXPECT_EQ(p[1].id, "370004");
    EXPECT_EQ(p[1].base, OptionPreset::Base::No);
    EXPECT_EQ(p[2].id, "370005");
    EXPECT_EQ(p[3].id, "370013");
    EXPECT_EQ(p[3].base, OptionPreset::Base::Yes);
    r.taille = "7";
    r.EBid.clear();
    const auto q = fanunit::ResolvePresets(kevOptionPresets(), r);
    ASSERT_EQ(q.size(), 3);
    EXPECT_EQ(q[2].id, "370004");
    EXPECT_EQ(q[2].base, OptionPreset::Base::Yes);
}

// Detail form -> options (presets, prices in the user's currency, net row, emptied
// quantity) -> quotation form with the unit price and its base accessories -> detail form;
// the second opening keeps the choices.
TEST(KevOptions, DetailOptionsQuotationAndBackInModalLoops)
{
    KevRun k;
    k.dm->settings().writeString("Commun\\User", "coeff", "1,2");
    k.dm->settings().writeString("Commun\\User", "MarkupKalvorGroup", "1,1");
    TFrm_Menu menu(*k.dm);
    menu.show();
    menu.wwEdit1->setText("2000");
    menu.wwEdit2->setText("150");
    auto& sel = fanunit::SelectionOf(*k.dm);
    int optionsSeen = 0, quotationsSeen = 0;
    QString pv, taille, ebid;
    QStringList gross;
    QTimer::singleShot(0, [&] {
        auto* list = dynamic_cast<fanunit::TFrm_Choix_ECM*>(top());
        ASSERT_TRUE(list);
        withChild(list->columns[0].but, [&](QDialog* d) {
            auto* detail = dynamic_cast<fanunit::FanDetailForm*>(d);
            ASSERT_TRUE(detail);
            const fanunit::FanCandidateBase* r = detail->shownRecord();
            ASSERT_TRUE(r);
            pv = r->pv;
            taille = r->taille;
            ebid = r->EBid;
            for (int round = 0; round < 2; ++round) {
                whenTop<TFrm_Options>([&, round](TFrm_Options* o) {
                    ++optionsSeen;
                    const QVector<OptionRow> rows = o->tableRows();
                    // Column titles: code, description, the currency code, net, quantity.
                    EXPECT_EQ(o->columnTitle(0), *k.dm->findText("txt0098"));
                    EXPECT_EQ(o->columnTitle(1), *k.dm->findText("txt0099"));
                    EXPECT_EQ(o->columnTitle(2), "EUR");
                    EXPECT_EQ(o->columnTitle(3), *k.dm->findText("txt0101"));
                    EXPECT_EQ(o->columnTitle(4), *k.dm->findText("txt0102"));
                    const int sup = rowOf(rows, "370004"), sup4 = rowOf(rows, "370013");
                    const int eb = rowOf(rows, ebid), ar = rowOf(rows, "370020"), net = rowOf(rows, "370021");
                    ASSERT_GE(sup, 0);
                    ASSERT_GE(sup4, 0);
                    ASSERT_GE(eb, 0); // the sample catalogue has the spare fan of every unit
                    ASSERT_GE(ar, 0);
                    ASSERT_GE(net, 0);
                    EXPECT_EQ(rowOf(rows, "370030"), -1); // AC only
                    EXPECT_EQ(rowOf(rows, "370044"), -1); // a TYPE
                    EXPECT_EQ(rows[sup].prixdev, "158,40");
                    EXPECT_EQ(rows[sup].langue, "SUP Anti-vibration mounts");
                    EXPECT_EQ(rows[net].net, *k.dm->findText("txt0108"));
                    EXPECT_FALSE(o->wwDBGrid1->item(net, 5)->flags() & Qt::ItemIsUserCheckable);
                    if (round == 0) {
                        EXPECT_EQ(rows[sup].qty, 1);
                        EXPECT_TRUE(rows[sup].base);
                        EXPECT_FALSE(rows[sup4].qty.has_value());
                        for (int i : {eb, ar, rowOf(rows, "370005")}) {
                            if (i < 0)
                                continue;
                            EXPECT_EQ(rows[i].qty, 1) << rows[i].id.toStdString();
                            EXPECT_FALSE(rows[i].base) << rows[i].id.toStdString();
                        }
                        // Emptying a quantity clears BASE; the row cannot be ticked then.
                        o->setQuantity(sup, "");
                        EXPECT_FALSE(o->tableRows()[sup].base);
                        EXPECT_FALSE(o->wwDBGrid1->item(sup, 5)->flags() & Qt::ItemIsUserCheckable);
                        o->setQuantity(sup4, "2");
                        o->setBase(sup4, true);
                    } else {
                        // Kept from the first opening.
                        EXPECT_FALSE(rows[sup].qty.has_value());
                        EXPECT_EQ(rows[sup4].qty, 2);
                        EXPECT_TRUE(rows[sup4].base);
                    }
                    o->BitBtnWithColor1Click();
                });
                whenTop<quotation::QuotationFormBase>([&](quotation::QuotationFormBase* q) {
                    ++quotationsSeen;
                    gross << q->Edit5->text();
                });
                QTest::mouseClick(detail->BitBtn5, Qt::LeftButton);
                QCoreApplication::processEvents(); // the detail form's activation on return
                EXPECT_EQ(top(), detail);
                EXPECT_TRUE(sel.OptionsKept);
                EXPECT_EQ(k.dm->settings().readString("Commun\\LastOffre", "prix", ""), pv);
            }
        });
        EXPECT_FALSE(sel.OptionsKept);
        list->close();
    });
    QTest::mouseClick(menu.Image1, Qt::LeftButton);
    EXPECT_EQ(optionsSeen, 2);
    EXPECT_EQ(quotationsSeen, 2);
    // 370013 × 2 at 135 × 1,32 = 178,20 each in the base: 356,40 ÷ 1,32 = 270 on pv.
    const QString want = floatToStrFixed((strToFloat(pv) + 270) * 1.2 * 1.1, 8, 2);
    EXPECT_EQ(gross, QStringList({want, want}));
    EXPECT_TRUE(k.messages.isEmpty()) << k.messages.join("\n").toStdString();
}

// Both fan types: the options form with its presets (370004 in the base), then the quotation
// form with the gross price in the user's currency; the AC form has no Ecodesign box.
TEST(KevQuotation, DetailFormOpensTheQuotationFormWithTheGrossPrice)
{
    for (const bool ac : {false, true}) {
        KevRun k;
        k.dm->settings().writeString("Commun\\User", "coeff", "1,2");
        k.dm->settings().writeString("Commun\\User", "MarkupKalvorGroup", "1,1");
        TFrm_Menu menu(*k.dm);
        menu.show();
        menu.wwEdit1->setText("2000");
        menu.wwEdit2->setText("150");
        menu.wwRadioGroup2->setItemIndex(ac ? 0 : 1);
        bool quotationSeen = false;
        QTimer::singleShot(0, [&] {
            QDialog* list = top();
            ASSERT_TRUE(list);
            auto* ecList = dynamic_cast<fanunit::TFrm_Choix_ECM*>(list);
            auto* acList = dynamic_cast<fanunit::TFrm_Choix_AC*>(list);
            ASSERT_TRUE(ac ? acList != nullptr : ecList != nullptr);
            QPushButton* first = ac ? acList->columns[0].but : ecList->columns[0].but;
            withChild(first, [&](QDialog* d) {
                auto* detail = dynamic_cast<fanunit::FanDetailForm*>(d);
                ASSERT_TRUE(detail);
                const fanunit::FanCandidateBase* r = detail->shownRecord();
                ASSERT_TRUE(r);
                ASSERT_NE(r->taille, "4");
                const QString pv = r->pv;
                whenTop<TFrm_Options>([&](TFrm_Options* o) {
                    EXPECT_EQ(o->property("Tag").toInt(), ac ? 0 : 1);
                    EXPECT_EQ(rowOf(o->tableRows(), ac ? "370031" : "370030"), -1); // the other type's
                    EXPECT_GE(rowOf(o->tableRows(), ac ? "370030" : "370031"), 0);
                    o->BitBtnWithColor1Click();
                });
                whenTop<quotation::QuotationFormBase>([&](quotation::QuotationFormBase* form) {
                    quotationSeen = true;
                    EXPECT_EQ(form->Edit5->text(), floatToStrFixed((strToFloat(pv) + 120) * 1.2 * 1.1, 8, 2));
                    EXPECT_EQ(form->wwCheckBoxLOT6->isVisibleTo(form), !ac);
                    if (ac) {
                        EXPECT_FALSE(form->wwCheckBoxLOT6->isChecked());
                    }
                });
                QTest::mouseClick(detail->BitBtn5, Qt::LeftButton);
                QCoreApplication::processEvents(); // the detail form's activation on return
                EXPECT_EQ(top(), detail);
                EXPECT_EQ(k.dm->settings().readString("Commun\\LastOffre", "prix", ""), pv);
            });
            list->close();
        });
        QTest::mouseClick(menu.Image1, Qt::LeftButton);
        EXPECT_TRUE(quotationSeen) << ac;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

