#pragma once
// A catalogue program on a fresh run tree with the sample catalogue and its drawings (and,
// where the range has them, its documents' pictures and datasheets); messages are collected,
// never shown. Form is the program's configuration form.
//
//   kvtest::CatalogueProgram<TFrm_Main> pr({"LUMERA DV MODA Catalog", "DatasLUMERADVMODAcata",
//                                           "LUMERADVMODAcata", "LUMERA DV MODA Serie"}, &profile);
#include "KvTestTree.h"

#include <CatalogueData.h>
#include <KvUi.h>
#include <ProgramBlock.h>
#include <Src_DM1.h>
#include <Src_Menu.h>

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <memory>

namespace kvtest {

inline void copyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    QDir d(from);
    for (const QString& f : d.entryList(QDir::Files)) QFile::copy(d.filePath(f), to + "/" + f);
}

struct CollectedDialogs {
    QStringList seen;
    CollectedDialogs() {
        kv::ui::setDialogRunner([this](QMessageBox& d) {
            seen << d.text();
            return int(QMessageBox::Ok);
        });
    }
    ~CollectedDialogs() { kv::ui::setDialogRunner({}); }
};

struct CatalogueNames {
    const char* folder;   // program folder of the run tree ("LUMERA DV MODA Catalog")
    const char* database; // product database ("DatasLUMERADVMODAcata")
    const char* program;  // folder of its drawings and datasheets under data/ ("LUMERADVMODAcata")
    const char* registry; // settings title ("LUMERA DV MODA Serie"): its Customize key takes the machine presets
};

template <class Form>
struct CatalogueProgram {
    CollectedDialogs dialogs;
    RunTree tree;
    kv::ProgramProfile p;
    kv::ProgramRun run;
    // `machine`: lines of the program's Customize key.
    CatalogueProgram(const CatalogueNames& n, kv::ProgramProfile (*profile)(), const QByteArray& machine = {})
        : tree(true, QString::fromUtf8(n.folder), QString::fromUtf8(n.database)) {
        tree.buildSampleDatabases();
        const QString data = QStringLiteral(KV_DATA_DIR);
        copyFolder(data + "/Drawings/" + n.program, tree.programDir + "Drawings");
        copyFolder(data + "/Drawings/docs", tree.programDir + "Drawings/docs");
        copyFolder(data + "/Cata/" + n.program, tree.programDir + "Cata");
        if (!machine.isEmpty())
            tree.writeMachineSettings("[Kalvor Group\\" + QByteArray(n.registry) + "\\Customize]\n" + machine);
        p = profile();
        run = kv::startProgram(p, kv::StartEnvironment{tree.programDir, tree.appData});
        start().show(); // loads the duty inputs
    }
    kv::TDM1& dm() { return *run.DM1; }
    kv::CatalogueData& cat() { return *dm().Catalogue; }
    kv::TFrm_Menu& start() { return *static_cast<kv::TFrm_Menu*>(run.mainForm.get()); }
    QString text(const char* key) { return dm().findText(QString::fromLatin1(key)).value_or(QString()); }
    std::unique_ptr<Form> open(const QString& model) {
        dm().S.ModeleHR = model;
        auto f = std::make_unique<Form>(dm(), &start());
        f->show();
        return f;
    }
};

} // namespace kvtest
