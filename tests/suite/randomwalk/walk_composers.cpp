// The random walks of the composer programs (ORN, VENTRA ORN) on the assembled run tree.
#include "ChartStands.h"
#include "RandomWalk.h"

#include <OrnProfile.h>
#include <VentraOrnProfile.h>

#include <QLabel>
#include <gtest/gtest.h>

using namespace kvrandom;

namespace {

Program composer(const char* name, const char* key, std::function<kv::ProgramProfile()> profile) {
    Program p;
    p.name = QString::fromLatin1(name);
    p.key = QString::fromLatin1(key);
    p.profile = std::move(profile);
    p.entries = {
        {QRegularExpression(QStringLiteral("^(Frm_Menu|Frm_Main)$")), QStringLiteral("wwDBLookupCombo1"), kLanguages, {}},
        {QRegularExpression(QStringLiteral("^Frm_MarkUp$")), QStringLiteral("Edit1"),
         {QStringLiteral("1"), QStringLiteral("1,15"), QStringLiteral("1,3")}, {}},
    };
    p.printButtons = {{QStringLiteral("Frm_Main"), {QStringLiteral("BitBtn6")}}};
    p.unitForms = QRegularExpression(QStringLiteral("^Frm_Main$"));
    p.chainForms = QRegularExpression(QStringLiteral("^Frm_Detail_ZEK.*$"));
    p.seeds = {1, 2, 3};
    return p;
}

const std::vector<Program>& programs() {
    static const std::vector<Program> all = [] {
        std::vector<Program> out;
        Program orn = composer("Orn", "ORN", [] { return orn::ornProfile(); });
        // The airflow the sizes are offered for, in the unit the start form shows.
        orn.entries.push_back({QRegularExpression(QStringLiteral("^Frm_Menu$")), QStringLiteral("Edit1"), {}, [](QWidget* f) {
                                   auto* unit = f->findChild<QLabel*>(QStringLiteral("Label2"));
                                   return unit && unit->text().contains(QLatin1String("l/s"))
                                              ? QStringList{QStringLiteral("700"), QStringLiteral("1100"), QStringLiteral("1400")}
                                              : QStringList{QStringLiteral("2500"), QStringLiteral("4000"), QStringLiteral("5000")};
                               }});
        out.push_back(orn);
        Program ventraOrn = composer("VentraOrn", "VENTRAORN", [] { return ventraorn::ventraOrnProfile(); });
        // The model chart unrolls row by row: its bars are offered once it stands still.
        ventraOrn.ready = chartStands;
        ventraOrn.actions = [](QWidget* form, std::vector<Action>& out) {
            if (form->objectName() == QLatin1String("Frm_Menu")) chartBars(form, out);
        };
        out.push_back(ventraOrn);
        return out;
    }();
    return all;
}

class RandomWalk : public ::testing::TestWithParam<Case> {};

TEST_P(RandomWalk, EveryStepLeavesTheProgramSoundAndEveryPrintShowsTheScreen) { runSeed(*GetParam().program, GetParam().seed); }

INSTANTIATE_TEST_SUITE_P(Composers, RandomWalk, ::testing::ValuesIn(casesOf(programs())),
                         [](const auto& info) { return caseName(info.param); });

} // namespace

int main(int argc, char** argv) { return kvsuite::suiteMain(argc, argv); }
