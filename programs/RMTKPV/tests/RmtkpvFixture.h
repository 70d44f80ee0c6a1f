#pragma once
// The RMTKPV program in a temporary run tree: the shared database, the program folder with
// its pictures, a data module made as the program block makes it, and the message sink.

#include "../RmtkpvData.h"
#include "../RmtkpvProfile.h"

#include <FanUnitProgram.h>
#include <FanUnitState.h>
#include <KvTestTree.h>
#include <KvUi.h>
#include <Src_DM1.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QtTest/QTest>

#include <functional>
#include <memory>

namespace rmtkpvtest {

struct RmtkpvTree {
    kvtest::RunTree t{true, QStringLiteral("RMTKPV Serie"), QString()};
    QString programDir;
    RmtkpvTree()
    {
        programDir = t.root + "/RMTKPV Serie/";
        kvtest::RunTree::writeEngineIni(t.commonDir);
        kvtest::RunTree::buildDatabase("DatasKalvorGroup", t.commonDir);
        QDir().mkpath(programDir + "Drawings/menu");
        QFile::copy(KV_DATA_DIR "/Drawings/menu/logoIntro.svg", programDir + "Drawings/menu/logoIntro.svg");
        // The program's pictures (start pictures, fan drawings, print logo) and the rooms.
        const QDir own(QStringLiteral(KV_DATA_DIR "/Drawings/RMTKPV"));
        for (const QString& f : own.entryList({QStringLiteral("*.svg")}, QDir::Files))
            QFile::copy(own.filePath(f), programDir + QStringLiteral("Drawings/") + f);
        for (const char* f : {"FreeField", "KvgTestRoom", "RoomFloor", "RoomWall", "RoomCorner"})
            QFile::copy(QStringLiteral(KV_DATA_DIR "/Drawings/%1.svg").arg(f),
                        programDir + QStringLiteral("Drawings/%1.svg").arg(f));
    }
};

// Every message dialog answered at once; its texts kept.
struct Messages {
    QStringList seen;
    Messages()
    {
        kv::ui::setDialogRunner([this](QMessageBox& d) {
            seen << d.text();
            return int(QMessageBox::Ok);
        });
    }
    ~Messages() { kv::ui::setDialogRunner({}); }
};

struct RmtkpvRun {
    RmtkpvTree tree;
    kv::ProgramProfile profile = kv::rmtkpvProfile();
    std::unique_ptr<kv::TDM1> dm;
    QStringList dmMessages;
    explicit RmtkpvRun(const std::function<void(kv::SettingsStore&)>& settings = {})
    {
        kv::installRmtkpvProgram(profile);
        dm = std::make_unique<kv::TDM1>(profile, kv::StartEnvironment{tree.programDir, tree.t.appData});
        dm->onMessage = [this](const QString& m) { dmMessages << m; };
        if (profile.attachDataModule)
            profile.attachDataModule(*dm);
        if (settings)
            settings(dm->settings());
        dm->DataModuleCreate();
        profile.createStartForms(*dm);
    }
    ~RmtkpvRun() { kv::fanunit::Program().openDetail = {}; }
    kv::fanunit::FanUnitSelection& sel() { return kv::fanunit::SelectionOf(*dm); }
};

inline void whenModal(std::function<void()> body)
{
    QTimer::singleShot(0, [body] { body(); });
}

// Lets a list's one-shot refill run: it fires 10 ms after the last key, later on a busy machine.
inline void waitForRefill(const QTimer& timer)
{
    QTest::qWait(15);
    for (int i = 0; i < 2000 && timer.isActive(); ++i)
        QTest::qWait(5);
}

inline QDialog* topDialog() { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); }

} // namespace rmtkpvtest
