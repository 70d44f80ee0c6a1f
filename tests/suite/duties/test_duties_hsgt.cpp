// VENTRA HS GT on the assembled run tree, typed as a user types: on the configuration form the
// exchanger's pressure replaced by its range is said once; on the supply fan form a negative
// external pressure is refused once and the pressure evaluated kept; the sound test room
// refuses a dimension or distance of 0 once and keeps the previous one, and takes a typed point
// as the decimal comma.
#include "ConfiguratorWalk.h"
#include "DutyWalk.h"

#include <HsgtProgram.h>
#include <HsgtZones.h>
#include <Src_Main.h>
#include <VentraHsGtProfile.h>
#include <fanform/Src_Detail_ZEK.h>
#include <menu/Src_Menu.h>
#include <testroom/Src_Test_Room.h>

#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace kvsuite;
using namespace kvsuite::cfg;
using duties::MessageWatch;

namespace {

kv::ProgramProfile hsgtProfile() {
    kv::ProgramProfile p = kv::ventraHsGtProfile();
    hsgt::installProgramSeams(p);
    return p;
}

// The pointer passes over the unit drawing until the zone is highlighted; the point, or none.
std::optional<QPoint> zonePoint(hsgt::TFrm_Main* f, int zone) {
    QWidget* img = f->Image0;
    for (int y = 5; y < img->height(); y += 10)
        for (int x = 5; x < img->width(); x += 10) {
            QTest::mouseMove(img, QPoint(x, y));
            QApplication::processEvents();
            if (f->state().ZoneImage0 == zone) return QPoint(x, y);
        }
    return std::nullopt;
}

// Clicks the zone of the drawing (the form it opens answered by `act`).
void openZone(Walk& w, hsgt::TFrm_Main* f, int zone, const QString& formName, std::function<void(QWidget*)> act) {
    const auto at = zonePoint(f, zone);
    if (!at) return w.fail(QStringLiteral("no place of the drawing shows zone %1").arg(zone));
    whenModalWidget(w, formName, [formName](QWidget* x) { return x->objectName() == formName; }, std::move(act));
    click(w, f->Image0, *at);
}

bool waitForEvaluation(Walk& w, kv::TFrm_Detail_ZEK* fan) {
    return waitUntil(w, [fan] { return fan->BitBtnWithColor2->isEnabled(); }, QStringLiteral("the pressure evaluated"), 5000);
}

} // namespace

TEST(DutyInputs, HsgtExchangerFanFormAndTestRoomAnswerImpossibleValuesOnce) {
    ProgramSession s(QStringLiteral("VENTRAHSGT"), hsgtProfile());
    kv::TDM1& dm = s.dm();
    bool reached = false;
    const auto r = runInApplicationLoop([&](Walk& w) {
        MessageWatch messages;
        kv::TFrm_Menu* start = startForm(w, s);
        if (!start) return;
        throughSize<hsgt::TFrm_Main>(w, start, {"900", "850"}, start->sizeButton(QStringLiteral("SpeedButton1000")),
                                     [&](hsgt::TFrm_Main* f) {
            w.step(QStringLiteral("the exchanger's form from its zone"));
            openZone(w, f, hsgt::ZoneExchanger, QStringLiteral("Frm_detail_HR"), [&](QWidget* x) {
                auto* patm = x->findChild<QLineEdit*>(QStringLiteral("EditPatm"));
                auto* calc = x->findChild<QPushButton*>(QStringLiteral("BitBtnWithColor1"));
                const QString caption = x->findChild<QLabel*>(QStringLiteral("Label1"))->text().trimmed();
                messages.take();
                for (const auto& [typed, used] : {std::pair{"abc", "1013"}, {"0", "600"}, {"2147483647", "1100"}}) {
                    w.step(QStringLiteral("\"%1\" typed as the pressure and calculated").arg(QString::fromLatin1(typed)));
                    duties::typeKeys(w, patm, QString::fromLatin1(typed));
                    click(w, calc);
                    const QStringList said = messages.take();
                    const QString expected =
                        dm.Text(QStringLiteral("txt9218")).arg(caption, "600", "1100", QString::fromLatin1(used) + " mbar");
                    if (said != QStringList{expected})
                        w.fail(QStringLiteral("said \"%1\" instead of once \"%2\"").arg(said.join(u'|'), expected));
                    if (patm->text() != QLatin1String(used)) w.fail(QStringLiteral("the pressure shows %1").arg(patm->text()));
                }
                w.step(QStringLiteral("1013 typed back, the exchanger's form closed by its close box"));
                duties::typeKeys(w, patm, QStringLiteral("1013"));
                click(w, calc);
                if (const QStringList said = messages.take(); !said.isEmpty()) w.fail(QStringLiteral("said ") + said.join(u'|'));
                closeBox(w, x);
            });
            w.step(QStringLiteral("the supply fan's form from its zone"));
            openZone(w, f, hsgt::ZoneSupplyFan, QStringLiteral("Frm_Detail_ZEK"), [&](QWidget* x) {
                reached = true;
                auto* fan = dynamic_cast<kv::TFrm_Detail_ZEK*>(x);
                if (!fan) return w.fail(QStringLiteral("not the fan form"));
                waitForEvaluation(w, fan);
                messages.take();
                // The fan's available pressure without external pressure: the bound of the field.
                if (!fan->EditPDCExterne->text().isEmpty() && fan->EditPDCExterne->text() != QLatin1String("0"))
                    w.fail(QStringLiteral("the fan form opens with %1 Pa").arg(fan->EditPDCExterne->text()));
                const QString available = fan->Label33->text().trimmed();
                w.step(QStringLiteral("50 Pa typed as the external pressure"));
                duties::typeKeys(w, fan->EditPDCExterne, QStringLiteral("50"));
                waitForEvaluation(w, fan);
                const QString rpm = fan->Label16->text();
                w.step(QStringLiteral("-30 Pa typed"));
                duties::typeKeys(w, fan->EditPDCExterne, QStringLiteral("-30"));
                QTest::qWait(300);
                waitForEvaluation(w, fan);
                QString name = fan->Label2->text();
                name.remove(QStringLiteral(" (A)"));
                const QString expected = dm.Text(QStringLiteral("txt9548")).arg(name.trimmed(), "-30", available, "50");
                if (const QStringList said = messages.take(); said != QStringList{expected})
                    w.fail(QStringLiteral("said \"%1\" instead of once \"%2\"").arg(said.join(u'|'), expected));
                if (fan->EditPDCExterne->text() != QLatin1String("50") || fan->Label16->text() != rpm)
                    w.fail(QStringLiteral("the fan form shows %1 Pa, %2 rpm").arg(fan->EditPDCExterne->text(), fan->Label16->text()));
                click(w, fan->BitBtnWithColor2);
            });
            w.step(QStringLiteral("the sound test room from the menu"));
            whenModal<kv::TFrm_Test_Room>(w, QStringLiteral("the sound test room"), [&](kv::TFrm_Test_Room* room) {
                w.step(QStringLiteral("the user's own room"));
                tick(w, room->RadioButton3);
                const QString dims = room->Label1->text().trimmed();
                const std::pair<QLineEdit*, QString> fields[] = {{room->Edit1, dims + " AB"},
                                                                 {room->Edit3, dims + " AE"},
                                                                 {room->Edit4, room->Label22->text().trimmed()}};
                for (const auto& [edit, caption] : fields) {
                    for (const char* typed : {"0", "0.0"}) {
                        w.step(QStringLiteral("%1 typed as %2").arg(QString::fromLatin1(typed), caption));
                        const QString before = edit->text();
                        duties::typeKeys(w, edit, QString::fromLatin1(typed), true);
                        const QString expected = dm.Text(QStringLiteral("txt9220")).arg(caption, before);
                        if (const QStringList said = messages.take(); said != QStringList{expected})
                            w.fail(QStringLiteral("said \"%1\" instead of once \"%2\"").arg(said.join(u'|'), expected));
                        if (edit->text() != before) w.fail(QStringLiteral("shows \"%1\"").arg(edit->text()));
                    }
                }
                w.step(QStringLiteral("2.5 typed as the distance"));
                duties::typeKeys(w, room->Edit4, QStringLiteral("2.5"), true);
                if (room->Edit4->text() != QLatin1String("2,5")) w.fail(QStringLiteral("shows \"%1\"").arg(room->Edit4->text()));
                w.step(QStringLiteral("the room closed by its button"));
                click(w, room->BitBtnWithColor2);
            });
            click(w, f->Menu7);
            w.step(QStringLiteral("the configuration form left by \"New\""));
            click(w, f->Menu1);
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    EXPECT_TRUE(reached) << r.report();
}

int main(int argc, char** argv) { return suiteMain(argc, argv); }
