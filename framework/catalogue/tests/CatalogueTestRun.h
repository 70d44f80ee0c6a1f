#pragma once
// A catalogue program started for real on a run tree of its own, for the programs' start tests:
// the message boxes answered and collected, the sample (or installed) databases, the program's
// drawings copied in, the configuration opening recorded instead of shown, and the start form's
// parts (data, start panel, model chart) at hand.

#include "KvTestTree.h"

#include <CatalogueData.h>
#include <CatalogueStartForm.h>
#include <KvUi.h>
#include <ModelChart.h>
#include <ProgramBlock.h>
#include <Src_DM1.h>
#include <Src_Menu.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <functional>

namespace kvtest {

// Every message box answered OK; its text kept in `seen`.
struct DialogLog {
    QStringList seen;
    DialogLog()
    {
        kv::ui::setDialogRunner([this](QMessageBox& d) {
            seen << d.text();
            return int(QMessageBox::Ok);
        });
    }
    ~DialogLog() { kv::ui::setDialogRunner({}); }
};

// Writes the user's settings file of the run tree.
inline void writeUserSettings(RunTree& t, const QByteArray& ini)
{
    QDir().mkpath(t.configHome + "/Kalvor Group");
    QFile f(t.userSettingsFile());
    f.open(QIODevice::WriteOnly);
    f.write(ini);
}

// A mouse move over `w` at (x, 5).
inline void moveOver(QWidget* w, int x)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(x, 5), w->mapToGlobal(QPointF(x, 5)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// What a program's start test starts.
struct CatalogueTestProgram {
    QString folder;                           // the run tree's title
    QString database;                         // the program's database
    std::function<kv::ProgramProfile()> profile;
    QString drawings;                         // the program's folder under data/Drawings; empty: none copied
    // What the configuration opening records; empty: the model.
    std::function<QString(kv::TDM1&)> opening;
};

struct CatalogueTestRun {
    // `before` runs on the tree once its databases are there, before the start; `development`:
    // the sample databases of a development tree, else the installed ones.
    CatalogueTestRun(const CatalogueTestProgram& program, std::function<void(RunTree&)> before = {},
                     bool development = true)
        : tree(development, program.folder, program.database)
    {
        development ? tree.buildSampleDatabases() : tree.buildInstalledDatabases();
        if (before)
            before(tree);
        if (!program.drawings.isEmpty()) {
            QDir().mkpath(tree.programDir + "Drawings");
            QDir pictures(QStringLiteral(KV_DATA_DIR) + "/Drawings/" + program.drawings);
            for (const QString& f : pictures.entryList({"*.svg"}))
                QFile::copy(pictures.filePath(f), tree.programDir + "Drawings/" + f);
        }
        p = program.profile();
        p.openConfiguration = [this, opening = program.opening](kv::TDM1& dm, QWidget* start) {
            opened << (opening ? opening(dm) : dm.S.ModeleHR);
            EXPECT_FALSE(start->isVisible());
        };
        run = kv::startProgram(p, kv::StartEnvironment{tree.programDir, tree.appData});
    }

    kv::TDM1& dm() { return *run.DM1; }
    kv::CatalogueData& cat() { return kv::CatalogueData::of(dm()); }
    kv::TFrm_Menu& form() { return *static_cast<kv::TFrm_Menu*>(run.mainForm.get()); }
    kv::CatalogueStartForm& part() { return *static_cast<kv::CatalogueStartForm*>(form().part()); }
    kv::ModelChart& chart() { return *form().findChild<kv::ModelChart*>("PanelModel"); }
    QLabel* panel(const QString& n) { return chart().panel(n); }
    QString user(const QString& section, const QString& name) { return dm().settings().readString(section, name); }

    DialogLog dialogs;
    RunTree tree;
    kv::ProgramProfile p;
    kv::ProgramRun run;
    QStringList opened; // what each configuration opening recorded
};

} // namespace kvtest
