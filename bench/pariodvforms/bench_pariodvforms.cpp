// The electric pre-heater switched on the PARIO DV configuration form of "300T R" with its
// sample 12 kW row: both path totals, the optimiser stepping down from 12 kW (one exchanger
// rating per 0.1 kW), the ratings of the heated air and the unit price lines.

#include <ParioDvProfile.h>
#include <Src_Main.h>

#include <KvTestTree.h>
#include <KvUi.h>
#include <Src_DM1.h>

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

class Duty : public kv::DutyInputs {
public:
    QString dutyText(int i) const override
    {
        static const QStringList t{"1000", "-15", "90", "1000", "22", "50"};
        return t.value(i - 1);
    }
};

struct Setup {
    kvtest::RunTree tree{true, QStringLiteral("PARIO DV Serie"), QStringLiteral("DatasPARIODV")};
    std::unique_ptr<kv::TDM1> dm;
    Duty duty;
    std::unique_ptr<pario::TFrm_Main> form;
    Setup()
    {
        tree.buildSampleDatabases();
        const kv::ProgramProfile p = kv::parioDvProfile();
        dm = std::make_unique<kv::TDM1>(p, kv::StartEnvironment{tree.programDir, tree.appData});
        dm->DataModuleCreate();
        dm->GS_CALCULATION = p.gsCalculation;
        dm->GS_K_CALCULATION = p.gsKCalculation;
        // a 12 kW pre-heater: the optimiser steps down from 12 kW
        dm->KalvorGroupSession.exec(kv::TDM1::SharedDatabase,
                                    QStringLiteral("UPDATE singularites SET kw = 12 WHERE PGM = 'PARIODV' AND "
                                                   "groupe = '300T R' AND sing = 'KWin'"));
        dm->S.Duty = &duty;
        dm->S.ModeleHR = QStringLiteral("300T R");
        dm->CalculGS("1000", "-15", "90", "1000", "22", "50");
        form = std::make_unique<pario::TFrm_Main>(*dm);
        form->FormActivate();
    }
};

void OptionChange(benchmark::State& state)
{
    static Setup s;
    if (!s.dm->GS_K_CALCULATION) {
        state.SkipWithError("no exchanger library");
        return;
    }
    const quint64 before = s.dm->S.GSCalculations;
    int n = 0;
    for (auto _ : state) {
        s.form->wwRadioGroup1->setItemIndex(1); // the change measured
        state.PauseTiming();
        s.form->wwRadioGroup1->setItemIndex(0);
        state.ResumeTiming();
        ++n;
    }
    state.counters["ratings per on and off"] = double(s.dm->S.GSCalculations - before) / double(std::max(1, n));
    state.counters["pre-heater kW"] = s.form->state().sing.SingKWin.kw;
    state.counters["paths ok"] = s.form->state().pathsOk ? 1 : 0;
}
BENCHMARK(OptionChange)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kv::ui::registerFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
