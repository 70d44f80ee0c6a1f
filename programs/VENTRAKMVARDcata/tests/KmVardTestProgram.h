/*
 * Gives each test a complete running program on a tree of its own. Building a Program fills the
 * tree with databases, drawings, sheets and settings, starts the program on it and shows the start
 * form. Message boxes are answered with Ok meanwhile and their texts kept, so a test can check
 * what was said. Configuration forms are then opened by size from the running program.
 */
#pragma once
// What the VENTRA KM VARD form and document tests share: the program on a sample tree (its
// drawings, the documents' drawings and datasheets copied), the start form shown, dialogs
// answered and recorded, and a configuration form of a size.
#include "KvTestTree.h"

#include <CatalogueData.h>
#include <KmVardForm.h>
#include <KvUi.h>
#include <ModelChart.h>
#include <ProgramBlock.h>
#include <Src_DM1.h>
#include <Src_Menu.h>
#include <VentraKmVardProfile.h>

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <memory>

namespace kmvardtest {
using namespace ventrakmvard;

inline const QString kFolder = QStringLiteral("VENTRA KM VARD Catalog");

// The runner captures this object's address, so it must stay where it was built; the destructor
// takes the runner off again.
struct Dialogs {
    QStringList seen;
    Dialogs() { kv::ui::setDialogRunner([this](QMessageBox& d) { seen << d.text(); return int(QMessageBox::Ok); }); }
    ~Dialogs() { kv::ui::setDialogRunner({}); }
};

// Copies the files of one level only, which is why Drawings/docs gets its own call. A file already
// in the target is kept, since QFile::copy does not overwrite.
inline void copyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    QDir d(from);
    for (const QString& f : d.entryList(QDir::Files)) QFile::copy(d.filePath(f), to + "/" + f);
}

// The member order matters: dialogs comes first, so boxes are answered from the start of
// construction until the run, the profile and the tree are gone.
struct Program {
    Dialogs dialogs;
    kvtest::RunTree tree{true, kFolder, QStringLiteral("DatasVENTRAKMVARDcata")};
    kv::ProgramProfile p;
    kv::ProgramRun run;
    explicit Program(const QByteArray& user = {}, const QByteArray& machine = {}, bool realOpening = false) {
        tree.buildSampleDatabases();
        copyFolder(QStringLiteral(KV_DATA_DIR) + "/Drawings/VENTRAKMVARDcata", tree.programDir + "Drawings");
        copyFolder(QStringLiteral(KV_DATA_DIR) + "/Drawings/docs", tree.programDir + "Drawings/docs");
        copyFolder(QStringLiteral(KV_DATA_DIR) + "/Cata/VENTRAKMVARDcata", tree.programDir + "Cata");
        // Both settings files have to exist before startProgram; empty arguments write none.
        if (!user.isEmpty()) {
            QDir().mkpath(tree.configHome + "/Kalvor Group");
            QFile f(tree.userSettingsFile());
            f.open(QIODevice::WriteOnly);
            f.write(user);
        }
        if (!machine.isEmpty()) tree.writeMachineSettings(machine);
        p = ventraKmVardProfile();
        // Without realOpening a chart click opens nothing, so no modal loop can hold up a test.
        if (!realOpening) p.openConfiguration = [](kv::TDM1&, QWidget*) {};
        run = kv::startProgram(p, kv::StartEnvironment{tree.programDir, tree.appData});
        start().show(); // loads the duty inputs
    }
    kv::TDM1& dm() { return *run.DM1; }
    kv::CatalogueData& cat() { return kv::CatalogueData::of(dm()); }
    kv::TFrm_Menu& start() { return *static_cast<kv::TFrm_Menu*>(run.mainForm.get()); }
    kv::ModelChart& chart() { return *start().findChild<kv::ModelChart*>("PanelModel"); }
    QString T(const char* k) { return dm().Text(QString::fromLatin1(k)); }
    // The size is set before the form is built. The form is given this program's data and start
    // form, so it must be destroyed before the Program.
    std::unique_ptr<TFrm_Main> open(const QString& model) {
        dm().S.ModeleHR = model;
        auto f = std::make_unique<TFrm_Main>(dm(), &start());
        f->show();
        return f;
    }
};

} // namespace kmvardtest
