// RMTKPV's main road on the assembled run tree, in its application loop and by input events:
// the EC picture of the start form -> the duty typed on the EC list -> the first fan's detail
// form -> the program's quotation form -> every page (sheet, sound page, drawing) as PDF
// through Qt's save dialog, read back with the designation, operating point and sound totals
// the detail form showed (the program prints no price).
#include "FanMenus.h"

#include <RmtkpvDetailForm.h>
#include <RmtkpvProfile.h>
#include <Src_Choix_ECM.h>
#include <Src_Menu.h>
#include <Src_Offert_a.h>
#include <Src_Plan.h>

#include <gtest/gtest.h>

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
// Types the duty on the EC list and waits for the list to fill again (a moment after the last
// key); the first column's button, or null with a failure.
QPushButton* dutyOnTheList(Walk& w, kv::rmtkpv::TFrm_Choix_ECM* list) {
    w.step(QStringLiteral("the duty typed on the list"));
    typeInto(w, named<QLineEdit>(w, list, QStringLiteral("Edit1")), QStringLiteral("1000"));
    typeInto(w, named<QLineEdit>(w, list, QStringLiteral("Edit2")), QStringLiteral("150"));
    auto* first = named<QPushButton>(w, list, QStringLiteral("BitBtn2"));
    if (!first || !waitUntil(w, [&] { return !list->Timer1.isActive() && first->isVisible(); }, QStringLiteral("a fan for the duty on the list"), 10000))
        return nullptr;
    if (list->columns[0].val[0]->text() != QLatin1String("1000"))
        w.fail(QStringLiteral("the first fan's airflow reads %1").arg(list->columns[0].val[0]->text()));
    return first;
}
} // namespace

TEST(RmtkpvWalk, EcFanWithTheDutyOnTheListToThePdfOfTheScreensFigures) {
    ProgramSession s(QStringLiteral("RMTKPV"), rmtkpvProfile());
    auto* menu = qobject_cast<kv::TFrm_Menu*>(s.mainForm());
    ASSERT_NE(menu, nullptr);
    const QString pdf = s.outDir() + QStringLiteral("/rmtkpv-ec.pdf");
    Shown shown;
    const LoopResult r = runInApplicationLoop([&](Walk& w) {
        w.step(QStringLiteral("the EC picture clicked"));
        whenModal<kv::rmtkpv::TFrm_Choix_ECM>(w, QStringLiteral("the EC fan list"), [&](kv::rmtkpv::TFrm_Choix_ECM* list) {
            QPushButton* first = dutyOnTheList(w, list);
            if (!first) return;
            whenModal<kv::rmtkpv::DetailForm>(w, QStringLiteral("the first fan's detail form"), [&](kv::rmtkpv::DetailForm* d) {
                shown.fan = d->L(QStringLiteral("Label19"))->text();
                shown.airflow = d->L(QStringLiteral("Label11"))->text();
                shown.pressure = d->L(QStringLiteral("Label12"))->text();
                for (const char* t : {"Label36", "Label38", "Label41", "Label42"}) shown.totals << d->L(QString::fromLatin1(t))->text();
                if (shown.fan != first->text()) w.fail(QStringLiteral("the detail form shows %1, the list %2").arg(shown.fan, first->text()));
                whenModal<kv::rmtkpv::TFrm_Offert_a>(w, QStringLiteral("the quotation form"), [&](kv::rmtkpv::TFrm_Offert_a* q) {
                    w.step(QStringLiteral("every page chosen"));
                    auto* kinds = named<kv::quotation::KvRadioGroup>(w, q, QStringLiteral("wwRadioGroup1"));
                    if (kinds) kvsuite::tick(w, kinds->button(3));
                    if (kinds && kinds->ItemIndex() != 3) w.fail(QStringLiteral("the last document kind is not chosen"));
                    fanwalk::whenSaveDialog(w, pdf);
                    click(w, named<QPushButton>(w, q, QStringLiteral("BitBtn2")));
                });
                click(w, named<QPushButton>(w, d, QStringLiteral("BitBtn5")));
                fanwalk::backOn(w, d, QStringLiteral("the detail form"), QStringLiteral("BitBtn2"));
            });
            click(w, first);
            fanwalk::backOn(w, list, QStringLiteral("the list"), QStringLiteral("BitBtn1"));
        });
        click(w, named<QWidget>(w, menu, QStringLiteral("Image7")));
        fanwalk::backOn(w, menu, QStringLiteral("the start form"));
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

int main(int argc, char** argv) { return suiteMain(argc, argv); }
