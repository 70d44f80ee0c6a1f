// PARIO DV on the assembled run tree: the supply fan form that the offer opens hands on a typed
// external pressure; shown again from its zone of the drawing, a new pressure typed, the sound
// test room opened from the fan form and closed: back on the fan form the pressure typed is
// kept (not the one stored by the earlier showing), and it is the one the fan form hands on.
#include "ConfiguratorWalk.h"
#include "DutyWalk.h"

#include <ParioDvProfile.h>
#include <QuotationFormBase.h>
#include <ParioProgram.h>
#include <ParioZones.h>
#include <Src_Main.h>
#include <fanform/Src_Detail_ZEK.h>
#include <menu/Src_Menu.h>
#include <testroom/Src_Test_Room.h>

#include <gtest/gtest.h>

using namespace kvsuite;
using namespace kvsuite::cfg;
using duties::MessageWatch;

namespace {

kv::ProgramProfile parioProfile() {
    kv::ProgramProfile p = kv::parioDvProfile();
    pario::installProgramSeams(p);
    return p;
}

bool evaluated(Walk& w, kv::TFrm_Detail_ZEK* fan) {
    return waitUntil(w, [fan] { return fan->BitBtnWithColor2->isEnabled(); }, QStringLiteral("the pressure evaluated"), 5000);
}

} // namespace

TEST(DutyInputs, ParioFanFormKeepsTheTypedExternalPressureAfterTheTestRoom) {
    ProgramSession s(QStringLiteral("PARIODV"), parioProfile());
    QString handedOn;
    const auto r = runInApplicationLoop([&](Walk& w) {
        MessageWatch messages;
        kv::TFrm_Menu* start = startForm(w, s);
        if (!start) return;
        throughSize<pario::TFrm_Main>(w, start, {"900", "900"}, start->sizeButton(QStringLiteral("SpeedButton800")),
                                      [&](pario::TFrm_Main* f) {
            // First offer: 50 Pa typed on the supply fan form and handed on (stored for the path).
            w.step(QStringLiteral("the first offer: 50 Pa on the supply fan"));
            whenModalWidget(
                w, QStringLiteral("the supply fan form"), [](QWidget* x) { return dynamic_cast<kv::TFrm_Detail_ZEK*>(x) != nullptr; },
                [&](QWidget* x) {
                    auto* fan = dynamic_cast<kv::TFrm_Detail_ZEK*>(x);
                    if (!evaluated(w, fan)) return;
                    duties::typeKeys(w, fan->EditPDCExterne, QStringLiteral("50"));
                    if (!evaluated(w, fan)) return;
                    throughOfferChain(w, 1, true, [&w](kv::quotation::QuotationFormBase* q) { closeBox(w, q); });
                    click(w, fan->BitBtnWithColor2);
                });
            click(w, f->BitBtnWithColor1);
            if (s.dm().S.MyPDCExt.PDCExtP != QLatin1String("50"))
                w.fail(QStringLiteral("the supply fan handed on %1 Pa").arg(s.dm().S.MyPDCExt.PDCExtP));
            // The supply fan again from its zone of the drawing: the stored 50 Pa shown, 20 Pa
            // typed, the test room opened and closed.
            w.step(QStringLiteral("the supply fan's zone of the drawing"));
            std::optional<QPoint> at;
            for (int y = 5; y < f->Image0->height() && !at; y += 10)
                for (int x = 5; x < f->Image0->width() && !at; x += 10) {
                    QTest::mouseMove(f->Image0, QPoint(x, y));
                    QApplication::processEvents();
                    if (f->EditZoneImage0->text() == QString::number(pario::ZoneSupplyFan)) at = QPoint(x, y);
                }
            if (!at) return w.fail(QStringLiteral("no place of the drawing shows the supply fan's zone"));
            whenModalWidget(
                w, QStringLiteral("the supply fan form again"), [](QWidget* x) { return dynamic_cast<kv::TFrm_Detail_ZEK*>(x) != nullptr; },
                [&](QWidget* x) {
                    auto* fan = dynamic_cast<kv::TFrm_Detail_ZEK*>(x);
                    if (!evaluated(w, fan)) return;
                    if (fan->EditPDCExterne->text() != QLatin1String("50"))
                        w.fail(QStringLiteral("the stored pressure shows as %1").arg(fan->EditPDCExterne->text()));
                    duties::typeKeys(w, fan->EditPDCExterne, QStringLiteral("20"));
                    if (!evaluated(w, fan)) return;
                    const QString rpm = fan->Label16->text();
                    whenModal<kv::TFrm_Test_Room>(w, QStringLiteral("the sound test room"), [&](kv::TFrm_Test_Room* room) {
                        click(w, room->BitBtnWithColor2);
                    });
                    click(w, fan->BitBtnWithColor3);
                    w.step(QStringLiteral("back on the fan form"));
                    if (!evaluated(w, fan)) return;
                    if (fan->EditPDCExterne->text() != QLatin1String("20"))
                        w.fail(QStringLiteral("the external pressure shows %1, not the 20 typed").arg(fan->EditPDCExterne->text()));
                    if (fan->Label16->text() != rpm)
                        w.fail(QStringLiteral("the speed shows %1, not %2 as at 20 Pa").arg(fan->Label16->text(), rpm));
                    if (const QStringList said = messages.take(); !said.isEmpty()) w.fail(QStringLiteral("said ") + said.join(u'|'));
                    click(w, fan->BitBtnWithColor2);
                });
            click(w, f->Image0, *at);
            handedOn = s.dm().S.MyPDCExt.PDCExtP;
            w.step(QStringLiteral("the configuration form left by \"New\""));
            click(w, f->Menu1);
        });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    EXPECT_EQ(handedOn, QStringLiteral("20"));
}

int main(int argc, char** argv) { return suiteMain(argc, argv); }
