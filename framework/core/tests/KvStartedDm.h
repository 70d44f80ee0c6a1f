#pragma once
// Test support: a data module started on the sample databases of a temporary run tree,
// with the plate-exchanger program's test profile; its messages are dropped.

#include "KvTestTree.h"

#include <Src_DM1.h>

#include <memory>

namespace kvtest {

struct StartedDm {
    RunTree tree;
    std::unique_ptr<kv::TDM1> dm;
    StartedDm()
    {
        tree.buildSampleDatabases();
        dm = std::make_unique<kv::TDM1>(testProfile(), kv::StartEnvironment{tree.programDir, tree.appData});
        dm->onMessage = [](const QString&) {};
        dm->DataModuleCreate();
    }
};

} // namespace kvtest
