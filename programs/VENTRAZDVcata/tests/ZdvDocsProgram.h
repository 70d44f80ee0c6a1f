#pragma once
// A VENTRA ZDV run on the sample catalogue for the document tests: the test tree with the
// range's drawings, the documents' pictures and datasheets, the program started and its start
// form shown, message boxes answered OK and recorded.
#include "KvTestHelpers.h"
#include "KvTestTree.h"

#include <CatalogueData.h>
#include <KvUi.h>
#include <ProgramBlock.h>
#include <Src_DM1.h>
#include <Src_Menu.h>
#include <VentraZdvProfile.h>
#include <ZdvForm.h>

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <memory>

namespace zdvtest {

using namespace kv;
using ventrazdv::TFrm_Main;

using kvtest::copyFolder;
using kvtest::Dialogs;

struct Program {
    Dialogs dialogs;
    kvtest::RunTree tree{true, "VENTRA ZDV Catalog", "DatasVENTRAZDVcata"};
    ProgramProfile p;
    ProgramRun run;
    explicit Program(const QByteArray& machine = {}) {
        tree.buildSampleDatabases();
        copyFolder(QStringLiteral(KV_DATA_DIR) + "/Drawings/VENTRAZDVcata", tree.programDir + "Drawings", {"*.svg"});
        copyFolder(QStringLiteral(KV_DATA_DIR) + "/Drawings/docs", tree.programDir + "Drawings/docs");
        copyFolder(QStringLiteral(KV_DATA_DIR) + "/Cata/VENTRAZDVcata", tree.programDir + "Cata");
        if (!machine.isEmpty()) tree.writeMachineSettings(machine);
        p = ventrazdv::ventraZdvProfile();
        run = startProgram(p, StartEnvironment{tree.programDir, tree.appData});
        start().show();
        dialogs.seen.clear();
    }
    TDM1& dm() { return *run.DM1; }
    CatalogueData& cat() { return CatalogueData::of(dm()); }
    TFrm_Menu& start() { return *static_cast<TFrm_Menu*>(run.mainForm.get()); }
    std::unique_ptr<TFrm_Main> open(const QString& model) {
        dm().S.ModeleHR = model;
        auto f = std::make_unique<TFrm_Main>(dm(), &start());
        f->show();
        return f;
    }
};

} // namespace zdvtest
