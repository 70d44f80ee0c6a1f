// RMTKPV's main roads on the assembled run tree, in its application loop and by input events:
// the EC (or AC) picture of the start form -> the duty typed on the list -> the first fan's
// detail form -> the program's quotation form -> every page (sheet, sound page, drawing) as PDF
// through Qt's save dialog, read back with the designation, operating points and sound totals
// the detail form showed (the program prints no price).
#include "FanMenus.h"

#include <RmtkpvDetailForm.h>
#include <RmtkpvProfile.h>
#include <Src_Choix_AC.h>
#include <Src_Choix_ECM.h>
#include <Src_Detail_AC.h>
#include <Src_Detail_ECM.h>
#include <Src_Tm.h>
#include <Src_Menu.h>
#include <Src_Offert_a.h>
#include <Src_Liste_Plan.h>
#include <Src_Plan.h>
#include <Src_UpdateFan.h>
#include <Src_Verif.h>
#include <KvSettings.h>

#include <QTabBar>
#include <gtest/gtest.h>

#include <sqlite3.h>

using namespace kvsuite;
using fanwalk::named;

namespace {
kv::ProgramProfile rmtkpvProfile() {
    kv::ProgramProfile p = kv::rmtkpvProfile();
    kv::installRmtkpvProgram(p);
    return p;
}

struct Shown {
    QString fan, airflow, pressure;
    QStringList totals; // the four spectra's totals, "caption : value"
};
// Types the duty on an EC or AC list (after choosing `designation` in the list's designation
// box, when one is given) and waits for the list to fill again (a moment after the last key);
// the first column's button, or null with a failure.
QPushButton* dutyOnTheList(Walk& w, kv::rmtkpv::DutyListForm* list, const QString& designation = QString()) {
    if (!designation.isEmpty()) {
        w.step(QStringLiteral("the designation %1 chosen on the list").arg(designation));
        choose(w, named<QComboBox>(w, list, QStringLiteral("JvDBLookupCombo1")), designation);
    }
    w.step(QStringLiteral("the duty typed on the list"));
    typeInto(w, named<QLineEdit>(w, list, QStringLiteral("Edit1")), QStringLiteral("1000"));
    typeInto(w, named<QLineEdit>(w, list, QStringLiteral("Edit2")), QStringLiteral("150"));
    auto* first = named<QPushButton>(w, list, QStringLiteral("BitBtn2"));
    if (!first || !waitUntil(w, [&] { return !list->Timer1.isActive() && first->isVisible(); }, QStringLiteral("a fan for the duty on the list"), 10000))
        return nullptr;
    if (!list->ac() && list->columns[0].val[0]->text() != QLatin1String("1000"))
        w.fail(QStringLiteral("the first fan's airflow reads %1").arg(list->columns[0].val[0]->text()));
    return first;
}

// A form of the start form's maintenance list: its item is the text of `key`.
template <class T>
fanwalk::MenuForm maintenanceForm(kv::TDM1& dm, const char* key, const QString& name, fanwalk::Close close,
                                  const QString& button = QString()) {
    fanwalk::MenuForm m = fanwalk::menuForm<T>(name, QStringLiteral("wwDBComboBox2"), close, button);
    m.item = kv::ui::NoHotkey(dm.Text(QString::fromLatin1(key)));
    return m;
}

// A fan road in the program's loop: the fan type's picture (`picture`), the duty on its list,
// the first fan's detail form (`onDetail` runs on it), its quotation form (`onQuotation`
// chooses there) to `pdf` through Qt's save dialog, then back on the detail form, the list and
// the start form.
template <class List, class Detail>
void firstFanToPdf(Walk& w, kv::TFrm_Menu* menu, const QString& picture, const QString& kind, const QString& pdf,
                   const std::function<void(Walk&, QPushButton*, Detail*)>& onDetail,
                   const std::function<void(Walk&, kv::rmtkpv::TFrm_Offert_a*)>& onQuotation,
                   const QString& designation = QString()) {
    w.step(QStringLiteral("the %1 picture clicked").arg(kind));
    whenModal<List>(w, QStringLiteral("the %1 fan list").arg(kind), [&](List* list) {
        QPushButton* first = dutyOnTheList(w, list, designation);
        if (!first) return;
        whenModal<Detail>(w, QStringLiteral("the first fan's detail form"), [&](Detail* d) {
            onDetail(w, first, d);
            whenModal<kv::rmtkpv::TFrm_Offert_a>(w, QStringLiteral("the quotation form"), [&](kv::rmtkpv::TFrm_Offert_a* q) {
                onQuotation(w, q);
                fanwalk::whenSaveDialog(w, pdf);
                click(w, named<QPushButton>(w, q, QStringLiteral("BitBtn2")));
            });
            click(w, named<QPushButton>(w, d, QStringLiteral("BitBtn5")));
            fanwalk::backOn(w, d, QStringLiteral("the detail form"), QStringLiteral("BitBtn2"));
        });
        click(w, first);
        fanwalk::backOn(w, list, QStringLiteral("the list"), QStringLiteral("BitBtn1"));
    });
    click(w, named<QWidget>(w, menu, picture));
    fanwalk::backOn(w, menu, QStringLiteral("the start form"));
}

// The EC road: the EC picture (Image7), its list and detail form.
void firstEcFanToPdf(Walk& w, kv::TFrm_Menu* menu, const QString& pdf,
                     const std::function<void(Walk&, QPushButton*, kv::rmtkpv::DetailForm*)>& onDetail,
                     const std::function<void(Walk&, kv::rmtkpv::TFrm_Offert_a*)>& onQuotation,
                     const QString& designation = QString()) {
    firstFanToPdf<kv::rmtkpv::TFrm_Choix_ECM, kv::rmtkpv::DetailForm>(w, menu, QStringLiteral("Image7"),
                                                                       QStringLiteral("EC"), pdf, onDetail, onQuotation,
                                                                       designation);
}
} // namespace

TEST(RmtkpvWalk, EcFanWithTheDutyOnTheListToThePdfOfTheScreensFigures) {
    ProgramSession s(QStringLiteral("RMTKPV"), rmtkpvProfile());
    auto* menu = qobject_cast<kv::TFrm_Menu*>(s.mainForm());
    ASSERT_NE(menu, nullptr);
    const QString pdf = s.outDir() + QStringLiteral("/rmtkpv-ec.pdf");
    Shown shown;
    const LoopResult r = runInApplicationLoop([&](Walk& w) {
        firstEcFanToPdf(
            w, menu, pdf,
            [&](Walk& w, QPushButton* first, kv::rmtkpv::DetailForm* d) {
                shown.fan = d->L(QStringLiteral("Label19"))->text();
                shown.airflow = d->L(QStringLiteral("Label11"))->text();
                shown.pressure = d->L(QStringLiteral("Label12"))->text();
                for (const char* t : {"Label36", "Label38", "Label41", "Label42"}) shown.totals << d->L(QString::fromLatin1(t))->text();
                if (shown.fan != first->text()) w.fail(QStringLiteral("the detail form shows %1, the list %2").arg(shown.fan, first->text()));
            },
            [](Walk& w, kv::rmtkpv::TFrm_Offert_a* q) {
                w.step(QStringLiteral("every page chosen"));
                auto* kinds = named<kv::quotation::KvRadioGroup>(w, q, QStringLiteral("wwRadioGroup1"));
                if (kinds) kvsuite::tick(w, kinds->button(3));
                if (kinds && kinds->ItemIndex() != 3) w.fail(QStringLiteral("the last document kind is not chosen"));
            });
    });
    ASSERT_TRUE(r.ok()) << r.report();

    Walk read;
    const QString text = fanwalk::writtenPdf(read, pdf);
    ASSERT_TRUE(read.failures.isEmpty()) << read.failures.join(u'\n').toStdString();
    QString flat = text;
    flat.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    EXPECT_TRUE(flat.contains(shown.fan)) << shown.fan.toStdString();
    // The sound page writes its captions in capitals.
    for (const QString& total : shown.totals) EXPECT_TRUE(flat.contains(total, Qt::CaseInsensitive)) << total.toStdString();
    EXPECT_EQ(kvtest::pdfPages(pdf), 3); // the sheet, the sound page, the drawing
    EXPECT_TRUE(flat.contains(QStringLiteral("AIRFLOW (A) ") + shown.airflow + QStringLiteral(" m³/h"))) << shown.airflow.toStdString();
    EXPECT_TRUE(flat.contains(QStringLiteral("PRESSURE (A) ") + shown.pressure + QStringLiteral(" Pa"))) << shown.pressure.toStdString();
    EXPECT_TRUE(s.opened.contains(pdf)) << s.opened.join(u' ').toStdString();
}

// A figure as the forms show it (decimal comma); NaN when the text is none.
double shownFigure(const QString& text) {
    bool ok = false;
    const double v = QString(text).replace(u',', u'.').toDouble(&ok);
    return ok && !text.isEmpty() ? v : std::nan("");
}

// The largest absorbed power of a fan's catalogue curve and its motor's largest temperature,
// read from the shared database of the run tree (an empty text when the row is missing).
QStringList curveMaxima(const QString& database, const QString& code) {
    QStringList out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(database).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return out;
    }
    QString sql = QStringLiteral("SELECT TMAX");
    for (int i = 1; i <= 15; ++i) sql += QStringLiteral(", WATT_%1").arg(i, 2, 10, QLatin1Char('0'));
    sql += QStringLiteral(" FROM Fan_ecm WHERE CODEID = ?");
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK) {
        const QByteArray c = code.toUtf8();
        sqlite3_bind_text(st, 1, c.constData(), int(c.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(st) == SQLITE_ROW) {
            double largest = 0;
            for (int i = 1; i <= 15; ++i) {
                const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
                if (t && *t) largest = std::max(largest, QString::fromUtf8(t).replace(u',', u'.').toDouble());
            }
            out << QString::number(qRound(largest)) << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

// The EC fan's technical-sheet tab shows its nominal data: the "Max" row holds the largest
// current, power and temperature, the power the largest of the fan's catalogue curve and not
// below the power the operating point draws; the technical sheet prints the same row. For the
// first fan of the list and for fans of the other programs' catalogues (a plate unit's, ORN's,
// TESSEL UNIT DV's), chosen by their designation on the list.
class RmtkpvNominal : public ::testing::TestWithParam<const char*> {};

TEST_P(RmtkpvNominal, EcFanNominalMaximaShownOnTheTabAndPrintedOnTheSheet) {
    const QString designation = QString::fromUtf8(GetParam());
    ProgramSession s(QStringLiteral("RMTKPV"), rmtkpvProfile());
    auto* menu = qobject_cast<kv::TFrm_Menu*>(s.mainForm());
    ASSERT_NE(menu, nullptr);
    const QString pdf = s.outDir() + QStringLiteral("/rmtkpv-nominal.pdf");
    QString code, power;
    QStringList maxima;
    bool tabShown = false;
    const LoopResult r = runInApplicationLoop([&](Walk& w) {
        firstEcFanToPdf(
            w, menu, pdf,
            [&](Walk& w, QPushButton*, kv::rmtkpv::DetailForm* form) {
                auto* d = dynamic_cast<kv::rmtkpv::TFrm_Detail_ECM*>(form);
                if (!d) return w.fail(QStringLiteral("the detail form is not the EC one"));
                code = d->L(QStringLiteral("Label44"))->text();
                power = d->L(QStringLiteral("Label14"))->text();
                w.step(QStringLiteral("the technical-sheet tab clicked"));
                QTabBar* bar = d->PageControl1->tabBar();
                click(w, bar, bar->tabRect(d->PageControl1->indexOf(d->TabSheet1)).center());
                tabShown = d->StringGrid6->isVisible();
                for (int c = 1; c <= 3; ++c) maxima << d->StringGrid6->cell(c, 2);
            },
            [](Walk&, kv::rmtkpv::TFrm_Offert_a*) {}, // the technical sheet, the form's first kind
            designation);
    });
    ASSERT_TRUE(r.ok()) << r.report();
    EXPECT_TRUE(tabShown);
    ASSERT_EQ(maxima.size(), 3);
    for (const QString& m : maxima) EXPECT_FALSE(std::isnan(shownFigure(m))) << code.toStdString() << ": " << maxima.join(u'|').toStdString();
    const QStringList curve = curveMaxima(s.tree.commonDir() + QStringLiteral("/DatasKalvorGroup.EDBCat"), code);
    ASSERT_EQ(curve.size(), 2) << code.toStdString();
    EXPECT_EQ(maxima[1].toStdString(), curve[0].toStdString()) << code.toStdString();
    EXPECT_EQ(maxima[2].toStdString(), curve[1].toStdString()) << code.toStdString();
    EXPECT_GE(shownFigure(maxima[1]), shownFigure(power)) << power.toStdString();

    Walk read;
    QString flat = fanwalk::writtenPdf(read, pdf);
    ASSERT_TRUE(read.failures.isEmpty()) << read.failures.join(u'\n').toStdString();
    flat.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    EXPECT_TRUE(flat.contains(QStringLiteral("MAXIMUM ") + maxima.join(u' '))) << maxima.join(u' ').toStdString() << "\n" << flat.toStdString();
}

std::string nominalCaseName(const ::testing::TestParamInfo<const char*>& i) {
    static const char* const names[] = {"FirstOfTheList", "PlateUnitsCatalogueFan", "OrnFan", "TesselFan"};
    return names[i.index];
}
INSTANTIATE_TEST_SUITE_P(RmtkpvWalk, RmtkpvNominal,
                         ::testing::Values("", "EC fan LD1001", "ZEK U2 EC", "EC fan TU1000"), nominalCaseName);

// The AC road: the AC picture -> the duty typed on the AC list -> the first fan's detail form,
// with the operating point C the fan reaches and the duty A -> every page as PDF, read back
// with both points and the sound totals the form showed.
TEST(RmtkpvWalk, AcFanWithTheDutyOnTheListToThePdfOfBothPointsShown) {
    ProgramSession s(QStringLiteral("RMTKPV"), rmtkpvProfile());
    auto* menu = qobject_cast<kv::TFrm_Menu*>(s.mainForm());
    ASSERT_NE(menu, nullptr);
    const QString pdf = s.outDir() + QStringLiteral("/rmtkpv-ac.pdf");
    Shown shown;
    QString airflowC, pressureC;
    const LoopResult r = runInApplicationLoop([&](Walk& w) {
        firstFanToPdf<kv::rmtkpv::TFrm_Choix_AC, kv::rmtkpv::TFrm_Detail_AC>(
            w, menu, QStringLiteral("Image6"), QStringLiteral("AC"), pdf,
            [&](Walk&, QPushButton* first, kv::rmtkpv::TFrm_Detail_AC* d) {
                shown.fan = d->L(QStringLiteral("Label19"))->text();
                shown.airflow = d->L(QStringLiteral("Label33"))->text();
                shown.pressure = d->L(QStringLiteral("Label45"))->text();
                airflowC = d->L(QStringLiteral("Label11"))->text();
                pressureC = d->L(QStringLiteral("Label12"))->text();
                for (const char* t : {"Label36", "Label38", "Label41", "Label42"}) shown.totals << d->L(QString::fromLatin1(t))->text();
                if (shown.fan != first->text()) w.fail(QStringLiteral("the detail form shows %1, the list %2").arg(shown.fan, first->text()));
                if (shown.airflow != QLatin1String("1000") || shown.pressure != QLatin1String("150"))
                    w.fail(QStringLiteral("the duty A reads %1 m³/h, %2 Pa").arg(shown.airflow, shown.pressure));
            },
            [&](Walk&, kv::rmtkpv::TFrm_Offert_a* q) {
                w.step(QStringLiteral("every page chosen"));
                auto* kinds = named<kv::quotation::KvRadioGroup>(w, q, QStringLiteral("wwRadioGroup1"));
                if (kinds) kvsuite::tick(w, kinds->button(3));
                if (kinds && kinds->ItemIndex() != 3) w.fail(QStringLiteral("the last document kind is not chosen"));
            });
    });
    ASSERT_TRUE(r.ok()) << r.report();

    Walk read;
    const QString text = fanwalk::writtenPdf(read, pdf);
    ASSERT_TRUE(read.failures.isEmpty()) << read.failures.join(u'\n').toStdString();
    QString flat = text;
    flat.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    EXPECT_TRUE(flat.contains(shown.fan)) << shown.fan.toStdString();
    for (const QString& total : shown.totals) EXPECT_TRUE(flat.contains(total, Qt::CaseInsensitive)) << total.toStdString();
    EXPECT_EQ(kvtest::pdfPages(pdf), 3); // the sheet, the sound page, the drawing
    // The sheet's operating-point block: C and A, airflow and pressure.
    const QString atC = s.dm().Text(QStringLiteral("txt0241")) + QStringLiteral(" (C) ");
    const QString atA = s.dm().Text(QStringLiteral("txt0242")) + QStringLiteral(" (A) ");
    EXPECT_TRUE(flat.contains(atC + airflowC + QStringLiteral(" m³/h"))) << airflowC.toStdString() << "\n" << flat.toStdString();
    EXPECT_TRUE(flat.contains(atA + shown.airflow + QStringLiteral(" m³/h"))) << shown.airflow.toStdString();
    EXPECT_TRUE(flat.contains(atC + pressureC + QStringLiteral(" Pa"))) << pressureC.toStdString();
    EXPECT_TRUE(flat.contains(atA + shown.pressure + QStringLiteral(" Pa"))) << shown.pressure.toStdString();
    EXPECT_TRUE(s.opened.contains(pdf)) << s.opened.join(u' ').toStdString();
}

// Every menu form of the start form (translations, company, units, About) and of the EC detail
// form, and the quotation form closed unprinted, each closed as a user would.
TEST(RmtkpvWalk, MenuFormsOfTheStartAndDetailFormsLeaveThemOnTopUnchanged) {
    using namespace fanwalk;
    ProgramSession s(QStringLiteral("RMTKPV"), rmtkpvProfile());
    auto* menu = qobject_cast<kv::TFrm_Menu*>(s.mainForm());
    ASSERT_NE(menu, nullptr);
    const LoopResult r = runInApplicationLoop(
        [&](Walk& w) {
            openAndCloseEach(w, menu, QStringLiteral("the start form"), {translationEditor(), companyForm(), unitsForm(), aboutForm()});
            w.step(QStringLiteral("the EC picture clicked"));
            whenModal<kv::rmtkpv::TFrm_Choix_ECM>(w, QStringLiteral("the EC fan list"), [&](kv::rmtkpv::TFrm_Choix_ECM* list) {
                QPushButton* first = dutyOnTheList(w, list);
                if (!first) return;
                whenModal<kv::rmtkpv::DetailForm>(w, QStringLiteral("the first fan's detail form"), [&](kv::rmtkpv::DetailForm* d) {
                    auto quotation = [](MenuForm::Close close) {
                        return menuForm<kv::rmtkpv::TFrm_Offert_a>(QStringLiteral("the quotation form"), QStringLiteral("BitBtn5"), close);
                    };
                    openAndCloseEach(w, d, QStringLiteral("the detail form"),
                                     {quotation(Close::CloseBox),
                                      menuForm<kv::TFrm_Plan>(QStringLiteral("the drawing viewer"), QStringLiteral("BitBtn1"), Close::Button,
                                                              QStringLiteral("BitBtnWithColor2")),
                                      menuForm<kv::TFrm_Test_Room>(QStringLiteral("the sound test room"), QStringLiteral("BitBtn3"), Close::Button,
                                                                   QStringLiteral("BitBtnWithColor2")),
                                      menuForm<kv::TFrm_NR_Curves>(QStringLiteral("the noise-rating curves"), QStringLiteral("BitBtn4"), Close::CloseBox),
                                      menuForm<kv::TFrm_Help_Unit>(QStringLiteral("the help on sound units"), QStringLiteral("BitBtn7"), Close::Escape),
                                      quotation(Close::Escape)});
                    click(w, named<QPushButton>(w, d, QStringLiteral("BitBtn2")));
                });
                click(w, first);
                backOn(w, list, QStringLiteral("the list"), QStringLiteral("BitBtn1"));
            });
            click(w, named<QWidget>(w, menu, QStringLiteral("Image7")));
            backOn(w, menu, QStringLiteral("the start form"));
        },
        60000);
    EXPECT_TRUE(r.ok()) << r.report();
}

// Every form behind the AC detail form's buttons, the motor-temperature dialog on its chart, and the quotation form closed unprinted, each closed as a user would.
TEST(RmtkpvWalk, MenuFormsOfTheAcDetailFormLeaveItOnTopUnchanged) {
    using namespace fanwalk;
    ProgramSession s(QStringLiteral("RMTKPV"), rmtkpvProfile());
    auto* menu = qobject_cast<kv::TFrm_Menu*>(s.mainForm());
    ASSERT_NE(menu, nullptr);
    const LoopResult r = runInApplicationLoop(
        [&](Walk& w) {
            w.step(QStringLiteral("the AC picture clicked"));
            whenModal<kv::rmtkpv::TFrm_Choix_AC>(w, QStringLiteral("the AC fan list"), [&](kv::rmtkpv::TFrm_Choix_AC* list) {
                QPushButton* first = dutyOnTheList(w, list);
                if (!first) return;
                whenModal<kv::rmtkpv::TFrm_Detail_AC>(w, QStringLiteral("the first fan's detail form"), [&](kv::rmtkpv::TFrm_Detail_AC* d) {
                    auto quotation = [](MenuForm::Close close) {
                        return menuForm<kv::rmtkpv::TFrm_Offert_a>(QStringLiteral("the quotation form"), QStringLiteral("BitBtn5"), close);
                    };
                    std::vector<MenuForm> forms{
                        quotation(Close::Escape),
                        menuForm<kv::TFrm_Plan>(QStringLiteral("the drawing viewer"), QStringLiteral("BitBtn1"), Close::CloseBox),
                        menuForm<kv::TFrm_Test_Room>(QStringLiteral("the sound test room"), QStringLiteral("BitBtn3"), Close::Button,
                                                     QStringLiteral("BitBtnWithColor2")),
                        menuForm<kv::TFrm_NR_Curves>(QStringLiteral("the noise-rating curves"), QStringLiteral("BitBtn4"), Close::Escape),
                        menuForm<kv::TFrm_Help_Unit>(QStringLiteral("the help on sound units"), QStringLiteral("BitBtn7"), Close::CloseBox),
                        quotation(Close::CloseBox),
                        // The first fan's chart has motor-temperature bands.
                        menuForm<kv::fanunit::TFrm_Tm>(QStringLiteral("the motor-temperature dialog"), QStringLiteral("SpeedButton1"), Close::Escape)};
                    openAndCloseEach(w, d, QStringLiteral("the AC detail form"), forms);
                    click(w, named<QPushButton>(w, d, QStringLiteral("BitBtn2")));
                });
                click(w, first);
                backOn(w, list, QStringLiteral("the list"), QStringLiteral("BitBtn1"));
            });
            click(w, named<QWidget>(w, menu, QStringLiteral("Image6")));
            backOn(w, menu, QStringLiteral("the start form"));
        },
        60000);
    EXPECT_TRUE(r.ok()) << r.report();
}

// A maintenance user ("UpdateFan" "YES"): the start form's maintenance list opens the program's
// four maintenance forms, the detail form's check grid shows; each closed as a user would.
// The list keeps the item last chosen, as the program does.
TEST(RmtkpvWalk, MaintenanceFormsOfTheStartAndDetailFormsLeaveThemOnTopUnchanged) {
    using namespace fanwalk;
    ProgramSession s(QStringLiteral("RMTKPV"), rmtkpvProfile(),
                     [] { kv::SettingsStore().writeString(QStringLiteral("Commun\\User"), QStringLiteral("UpdateFan"), QStringLiteral("YES")); });
    auto* menu = qobject_cast<kv::TFrm_Menu*>(s.mainForm());
    ASSERT_NE(menu, nullptr);
    const LoopResult r = runInApplicationLoop(
        [&](Walk& w) {
            QWidget* list = named<QComboBox>(w, menu, QStringLiteral("wwDBComboBox2"));
            if (!list || !list->isVisible()) return w.fail(QStringLiteral("the maintenance list is not shown"));
            openAndCloseEach(w, menu, QStringLiteral("the start form"),
                             {maintenanceForm<kv::rmtkpv::TFrm_UpdateFan_ECM>(s.dm(), "txt0387", QStringLiteral("the EC test import"), Close::CloseBox),
                              maintenanceForm<kv::rmtkpv::TFrm_UpdateFan_AC>(s.dm(), "txt0392", QStringLiteral("the AC test import"), Close::CloseBox),
                              maintenanceForm<kv::rmtkpv::TFrm_UpdateFan_AD>(s.dm(), "txt0394", QStringLiteral("the AD editor"), Close::CloseBox),
                              maintenanceForm<kv::rmtkpv::TFrm_Liste_Plan>(s.dm(), "txt0420", QStringLiteral("the list of fans without a drawing"),
                                                                           Close::Button, QStringLiteral("BitBtn1"))},
                             [list](QWidget* f) { return onScreenWithout(f, list); });
            w.step(QStringLiteral("the EC picture clicked"));
            whenModal<kv::rmtkpv::TFrm_Choix_ECM>(w, QStringLiteral("the EC fan list"), [&](kv::rmtkpv::TFrm_Choix_ECM* fans) {
                QPushButton* first = dutyOnTheList(w, fans);
                if (!first) return;
                whenModal<kv::rmtkpv::DetailForm>(w, QStringLiteral("the first fan's detail form"), [&](kv::rmtkpv::DetailForm* d) {
                    openAndCloseEach(w, d, QStringLiteral("the detail form"),
                                     {menuForm<kv::TFrm_Verif>(QStringLiteral("the check grid"), QStringLiteral("BitBtn6"), Close::CloseBox)});
                    click(w, named<QPushButton>(w, d, QStringLiteral("BitBtn2")));
                });
                click(w, first);
                backOn(w, fans, QStringLiteral("the list"), QStringLiteral("BitBtn1"));
            });
            click(w, named<QWidget>(w, menu, QStringLiteral("Image7")));
            backOn(w, menu, QStringLiteral("the start form"));
        },
        60000);
    EXPECT_TRUE(r.ok()) << r.report();
}

int main(int argc, char** argv) { return suiteMain(argc, argv); }
