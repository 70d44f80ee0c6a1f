#include "BenchSetup.h"

#include "KvTestTree.h"

#include <Src_DM1.h>

#include <QDir>
#include <QFile>

#if defined(KV_HAVE_GS_KVG)
#include <GS_KVG.h>
#endif

namespace hsgtbench {

struct Setup::Impl {
    kvtest::RunTree tree;
    std::unique_ptr<kv::TDM1> dm;
    std::unique_ptr<hsgt::HsgtDm> hdm;
};

Setup::Setup() : m(std::make_unique<Impl>())
{
    m->tree.buildSampleDatabases();
    QFile::link(QStringLiteral(HSGT_REPO_ROOT) + "/data/Drawings/VENTRAHSGT", m->tree.programDir + "Drawings");
    m->dm = std::make_unique<kv::TDM1>(kvtest::testProfile(), kv::StartEnvironment{m->tree.programDir, m->tree.appData});
    m->dm->DataModuleCreate();
#if defined(KV_HAVE_GS_KVG)
    m->dm->GS_CALCULATION = [](double* in, double* out) { GS_CALCULATION(nullptr, nullptr, in, nullptr, nullptr, out); };
#else
    m->dm->GS_CALCULATION = [](double* in, double* out) {
        for (int i = 0; i < 37; ++i)
            out[i] = 0;
        for (int i = 0; i < 9; ++i)
            out[i + 1] = in[i];
        out[13] = in[2] + 0.8 * (in[5] - in[2]);
        out[26] = in[5] - 0.8 * (in[5] - in[2]);
        out[22] = 80;
        out[35] = 75;
    };
#endif
    m->hdm = std::make_unique<hsgt::HsgtDm>(*m->dm);
    m->hdm->ModeleHR() = QStringLiteral("1000 GT L");
    m->hdm->setDuty({"1000", "-10", "90", "1000", "22", "50"});
    m->hdm->CalculGS("1000", "-10", "90", "1000", "22", "50");
}

Setup::~Setup()
{
    m->hdm.reset();
    m->dm.reset();
}

hsgt::HsgtDm& Setup::dm() { return *m->hdm; }

} // namespace hsgtbench
