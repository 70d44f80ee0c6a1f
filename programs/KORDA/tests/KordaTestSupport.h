#pragma once
// The KORDA tests' run tree (program folder with both sample databases and the drawings), the
// started program and the helpers of the modal loops.

#include "../KordaProfile.h"

#include <FanDetailForm.h>
#include <FanUnitProgram.h>
#include <Src_Choix.h>
#include <FanUnitState.h>
#include <KvTestTree.h>
#include <KvUi.h>
#include <Src_DM1.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace kordatest {
using namespace kv;
using kvtest::RunTree;
// A run tree with the KORDA program folder and both sample databases.
struct KordaTree {
    RunTree t;
    QString programDir;
    KordaTree()
    {
        programDir = t.root + "/KORDA Serie/";
        RunTree::writeEngineIni(t.commonDir);
        RunTree::buildDatabase("DatasKalvorGroup", t.commonDir);
        RunTree::buildDatabase("DatasKORDA", programDir + "Datas");
        QDir().mkpath(programDir + "Drawings/menu");
        QFile::copy(KV_DATA_DIR "/Drawings/menu/logoIntro.svg", programDir + "Drawings/menu/logoIntro.svg");
        for (const char* f : {"StartKORDA", "KordaMono", "KordaDuo", "KordaQuattro", "Blank", "logoPrint", "logoZEK"})
            QFile::copy(QStringLiteral(KV_DATA_DIR "/Drawings/KORDA/%1.svg").arg(f),
                        programDir + QStringLiteral("Drawings/%1.svg").arg(f));
    }
};

struct Messages {
    QStringList seen;
    Messages()
    {
        ui::setDialogRunner([this](QMessageBox& d) {
            seen << d.text();
            return int(QMessageBox::Ok);
        });
    }
    ~Messages() { ui::setDialogRunner({}); }
};

struct Korda {
    KordaTree tree;
    ProgramProfile profile = kordaProfile();
    std::unique_ptr<TDM1> dm;
    QStringList dmMessages;
    Korda()
    {
        installKordaProgram(profile);
        dm = std::make_unique<TDM1>(profile, StartEnvironment{tree.programDir, tree.t.appData});
        dm->onMessage = [this](const QString& m) { dmMessages << m; };
        dm->DataModuleCreate();
    }
    ~Korda() { fanunit::Program().openDetail = {}; }
    fanunit::FanUnitSelection& sel() { return fanunit::SelectionOf(*dm); }
};

inline void whenModal(std::function<void()> body)
{
    QTimer::singleShot(0, [body] { body(); });
}

inline QDialog* topDialog() { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); }

// Opens the list of AC or EC units under the casing configuration `config`, the detail form
// of the listed unit `unit` by its panel, runs `body` on it and closes the form and the list.
inline void onDetail(Korda& k, QWidget* menu, bool ac, const QString& config, const QString& unit,
                     const std::function<void(fanunit::FanDetailForm&)>& body)
{
    fanunit::ChooseConfiguration(*k.dm, config, QStringLiteral("ZEK3"));
    bool seen = false;
    whenModal([&] {
        auto* list = dynamic_cast<fanunit::CandidateListForm*>(topDialog());
        if (!list) {
            ADD_FAILURE() << "no list";
            return;
        }
        int at = -1;
        auto& sel = k.sel();
        if (ac) {
            for (size_t i = 0; i < sel.AC_fans.size() && at < 0; ++i)
                if (sel.AC_fans[i].kev == unit && sel.AC_fans[i].ecart != QLatin1String("999999"))
                    at = int(i);
        } else {
            for (size_t i = 0; i < sel.ECM_fans.size() && at < 0; ++i)
                if (sel.ECM_fans[i].kev == unit && sel.ECM_fans[i].NTotFan != QLatin1String("0"))
                    at = int(i);
        }
        if (at < 0) {
            ADD_FAILURE() << unit.toStdString() << " is not listed";
            list->reject();
            return;
        }
        list->PremierCandidat = at;
        list->Button1Click();
        whenModal([&, list] {
            auto* form = dynamic_cast<fanunit::FanDetailForm*>(topDialog());
            if (form) {
                seen = true;
                body(*form);
                form->BitBtn2->click();
            }
            QTimer::singleShot(0, [list] { list->reject(); });
        });
        QTest::mouseClick(list->columns[0].but, Qt::LeftButton);
    });
    fanunit::OpenCandidateList(*k.dm, menu, ac);
    EXPECT_TRUE(seen) << unit.toStdString();
}

} // namespace kordatest
