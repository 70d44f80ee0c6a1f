/*
 * Starts ORN on a throwaway run tree so tests can drive the real start form without anyone at the
 * screen. Message boxes are answered with Ok and their texts kept, then sample databases and
 * drawings are laid out before the program starts on them. The accessors reach into the run from
 * there, so they hold only while the Program object lives.
 */
#pragma once
// The ORN program on the sample catalogue in a temporary run tree (offscreen).
#include "KvTestTree.h"

#include <ComposerStart.h>
#include <ComposerState.h>
#include <OrnProfile.h>
#include <ProgramBlock.h>
#include <Src_DM1.h>
#include <Src_Menu.h>
#include <KvUi.h>

#include <QDir>
#include <QFile>

namespace orntest {

struct Dialogs {
    QStringList seen;
    Dialogs() {
        // The runner keeps a pointer to this object, so the destructor must clear it.
        kv::ui::setDialogRunner([this](QMessageBox& d) {
            seen << d.text();
            return int(QMessageBox::Ok);
        });
    }
    ~Dialogs() { kv::ui::setDialogRunner({}); }
};

// Member order matters: dialogs comes first, so the runner is set before startup and removed after
// run is destroyed.
struct Program {
    Dialogs dialogs;
    kvtest::RunTree tree{true, "ORN Serie", "DatasORN"};
    kv::ProgramProfile p;
    kv::ProgramRun run;
    explicit Program(bool ls = false) {
        tree.buildSampleDatabases();
        QDir().mkpath(tree.programDir + "Drawings");
        for (const char* sub : {"/Drawings/ORN", "/Drawings/menu"}) {
            QDir pictures(QStringLiteral(KV_DATA_DIR) + sub);
            for (const QString& f : pictures.entryList({"*.svg"}))
                QFile::copy(pictures.filePath(f), tree.programDir + "Drawings/" + (QString(sub).endsWith("menu") ? "menu/" : "") + f);
        }
        QDir().mkpath(tree.programDir + "Drawings/menu");
        QFile::copy(QStringLiteral(KV_DATA_DIR) + "/Drawings/menu/logoIntro.svg", tree.programDir + "Drawings/menu/logoIntro.svg");
        p = orn::ornProfile();
        run = kv::startProgram(p, kv::StartEnvironment{tree.programDir, tree.appData});
        // Needs the data module that startProgram returns, and is written before the start form is
        // shown.
        if (ls) dm().settings().writeBool(QStringLiteral("Commun\\User"), QStringLiteral("DebitL/S"), true);
        start().show();
    }
    kv::TDM1& dm() { return *run.DM1; }
    kv::TFrm_Menu& start() { return *static_cast<kv::TFrm_Menu*>(run.mainForm.get()); }
    kv::ComposerStartPart& part() { return *static_cast<kv::ComposerStartPart*>(start().part()); }
    kv::ComposerState& S() { return kv::ComposerOf(dm()).S; }
};

} // namespace orntest
