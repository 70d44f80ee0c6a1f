#pragma once
// A KEV run for the tests: a run tree with the sample databases and the program's drawings,
// the program installed and its data module started; dialogs of the framework are answered
// with OK and their texts kept in `messages`.

#include "../KevProfile.h"

#include <KvTestTree.h>
#include <KvUi.h>
#include <Src_DM1.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTimer>

#include <functional>

#include <memory>

namespace kevtest {

struct KevRun {
    kvtest::RunTree t;
    QString programDir;
    kv::ProgramProfile profile = kv::kevProfile();
    std::unique_ptr<kv::TDM1> dm;
    QStringList messages;
    explicit KevRun(const QByteArray& machineSettings = {})
    {
        using kvtest::RunTree;
        programDir = t.root + "/KEV Serie/";
        RunTree::writeEngineIni(t.commonDir);
        RunTree::buildDatabase("DatasKalvorGroup", t.commonDir);
        RunTree::buildDatabase("DatasKEV", programDir + "Datas");
        if (!machineSettings.isEmpty())
            t.writeMachineSettings(machineSettings);
        QDir().mkpath(programDir + "Drawings/menu");
        QFile::copy(KV_DATA_DIR "/Drawings/menu/logoIntro.svg", programDir + "Drawings/menu/logoIntro.svg");
        // The program's drawings and the shared ones (the test room's pictures).
        for (const char* folder : {"/Drawings/KEV/", "/Drawings/"})
            for (const QString& f : QDir(KV_DATA_DIR + QString::fromLatin1(folder)).entryList({"*.svg"}, QDir::Files))
                QFile::copy(KV_DATA_DIR + QString::fromLatin1(folder) + f, programDir + "Drawings/" + f);
        kv::installKevProgram(profile);
        dm = std::make_unique<kv::TDM1>(profile, kv::StartEnvironment{programDir, t.appData});
        dm->onMessage = [this](const QString& m) { messages << m; };
        dm->DataModuleCreate();
        kv::ui::setDialogRunner([this](QMessageBox& d) {
            messages << d.text();
            return int(QMessageBox::Ok);
        });
    }
    ~KevRun() { kv::ui::setDialogRunner({}); }
};

inline QDialog* top() { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); }

// Runs `fn` once the modal form on top is a T (polled from the event loop), then closes it
// when `fn` left it open.
template <class T>
void whenTop(const std::function<void(T*)>& fn, int tries = 200)
{
    QTimer::singleShot(5, [fn, tries] {
        if (auto* f = dynamic_cast<T*>(top())) {
            fn(f);
            if (top() == f)
                f->close();
        } else if (tries > 0) {
            whenTop<T>(fn, tries - 1);
        }
    });
}

} // namespace kevtest
