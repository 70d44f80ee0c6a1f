#pragma once
// The LUMERA DV benchmarks' program on a run tree with the sample catalogue and its drawings,
// and one combination change of a configuration form.

#include <KvTestTree.h>
#include <KvUi.h>
#include <ProgramBlock.h>
#include <Src_DM1.h>

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <benchmark/benchmark.h>

namespace lumerabench {

struct Setup {
    kvtest::RunTree tree;
    kv::ProgramRun run;
    Setup(const char* folder, const char* database, const char* program, const kv::ProgramProfile& profile)
        : tree(true, QString::fromLatin1(folder), QString::fromLatin1(database)) {
        kv::ui::setDialogRunner([](QMessageBox&) { return int(QMessageBox::Ok); });
        tree.buildSampleDatabases();
        const QString from = QStringLiteral(KV_DATA_DIR) + QStringLiteral("/Drawings/") + QString::fromLatin1(program);
        QDir().mkpath(tree.programDir + QStringLiteral("Drawings"));
        for (const QString& f : QDir(from).entryList(QDir::Files))
            QFile::copy(from + u'/' + f, tree.programDir + QStringLiteral("Drawings/") + f);
        run = kv::startProgram(profile, kv::StartEnvironment{tree.programDir, tree.appData});
    }
};

template <class Form>
void combinationChange(benchmark::State& state, Setup& s, const char* model) {
    kv::TDM1& dm = *s.run.DM1;
    dm.S.ModeleHR = QString::fromLatin1(model);
    Form f(dm);
    f.show();
    f.wwRadioGroup1->setItemIndex(1);
    int hand = 0;
    for (auto _ : state) {
        f.wwRadioGroupRL->setItemIndexChangeOnly(hand);
        f.wwRadioGroupCombiClick(f.wwRadioGroupRL);
        hand = 1 - hand;
        benchmark::DoNotOptimize(dm.S.CodeBarreQC);
    }
}

} // namespace lumerabench
