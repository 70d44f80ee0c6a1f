#pragma once
// A VENTRA DV VARD run on the sample catalogue for the document tests: the test tree with the
// range's drawings, the documents' pictures and datasheets, the program started and its start
// form shown, message boxes answered OK and recorded.
#include "KvTestHelpers.h"
#include "KvTestTree.h"

#include <CatalogueData.h>
#include <DvVardForm.h>
#include <KvUi.h>
#include <ProgramBlock.h>
#include <Src_DM1.h>
#include <Src_Menu.h>
#include <VentraDvVardProfile.h>

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <memory>

namespace dvvardtest {

using namespace kv;
using ventradvvard::DvVardForm;

using kvtest::copyFolder;
using kvtest::Dialogs;

struct Program {
    Dialogs dialogs;
    kvtest::RunTree tree{true, "VENTRA DV VARD Catalog", "DatasVENTRADVVARDcata"};
    ProgramProfile p;
    ProgramRun run;
    explicit Program(const QByteArray& machine = {}) {
        tree.buildSampleDatabases();
        copyFolder(QStringLiteral(KV_DATA_DIR) + "/Drawings/VENTRADVVARDcata", tree.programDir + "Drawings", {"*.svg"});
        copyFolder(QStringLiteral(KV_DATA_DIR) + "/Drawings/docs", tree.programDir + "Drawings/docs");
        copyFolder(QStringLiteral(KV_DATA_DIR) + "/Cata/VENTRADVVARDcata", tree.programDir + "Cata");
        // The sample installation's machine settings, or the test's own.
        if (machine.isEmpty()) tree.writeSampleMachineSettings();
        else tree.writeMachineSettings(machine);
        p = ventradvvard::ventraDvVardProfile();
        run = startProgram(p, StartEnvironment{tree.programDir, tree.appData});
        start().show();
        dialogs.seen.clear();
    }
    TDM1& dm() { return *run.DM1; }
    CatalogueData& cat() { return CatalogueData::of(dm()); }
    TFrm_Menu& start() { return *static_cast<TFrm_Menu*>(run.mainForm.get()); }
    std::unique_ptr<DvVardForm> open(const QString& model) {
        dm().S.ModeleHR = model;
        auto f = std::make_unique<DvVardForm>(dm(), &start());
        f->show();
        return f;
    }
};

} // namespace dvvardtest
