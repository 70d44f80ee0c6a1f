#pragma once
// The VENTRA HS program on a fresh run tree with the sample catalogue, its drawings and
// datasheets; messages are collected, never shown.
#include "KvTestTree.h"

#include <CatalogueData.h>
#include <KvUi.h>
#include <ProgramBlock.h>
#include <Src_DM1.h>
#include <Src_Main.h>
#include <Src_Menu.h>
#include <VentraHsProfile.h>

#include <QDir>
#include <QFile>
#include <QMessageBox>

namespace ventrahstest {

inline void copyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    QDir d(from);
    for (const QString& f : d.entryList(QDir::Files)) QFile::copy(d.filePath(f), to + "/" + f);
}

struct Dialogs {
    QStringList seen;
    Dialogs() { kv::ui::setDialogRunner([this](QMessageBox& d) { seen << d.text(); return int(QMessageBox::Ok); }); }
    ~Dialogs() { kv::ui::setDialogRunner({}); }
};

struct Program {
    Dialogs dialogs;
    kvtest::RunTree tree{true, "VENTRA HS Catalog", "DatasVENTRAHScata"};
    kv::ProgramProfile p;
    kv::ProgramRun run;
    explicit Program(const QByteArray& machine = {}, const QString& supply = {}, const QString& extract = {}) {
        tree.buildSampleDatabases();
        copyFolder(QStringLiteral(KV_DATA_DIR) + "/Drawings/VENTRAHScata", tree.programDir + "Drawings");
        copyFolder(QStringLiteral(KV_DATA_DIR) + "/Drawings/docs", tree.programDir + "Drawings/docs");
        if (QDir(QStringLiteral(KV_DATA_DIR) + "/Cata/VENTRAHScata").exists())
            copyFolder(QStringLiteral(KV_DATA_DIR) + "/Cata/VENTRAHScata", tree.programDir + "Cata");
        if (!machine.isEmpty()) tree.writeMachineSettings(machine);
        p = ventrahs::ventraHsProfile();
        run = kv::startProgram(p, kv::StartEnvironment{tree.programDir, tree.appData});
        start().show(); // loads the duty inputs
        if (!supply.isEmpty()) start().Edit1->setText(supply);
        if (!extract.isEmpty()) start().Edit4->setText(extract);
    }
    kv::TDM1& dm() { return *run.DM1; }
    // A fixture row of the product database's price table.
    void addPrice(const QString& model, int nodessin, const QString& code, const QString& label, double price) {
        dm().KalvorGroupSession.exec(QStringLiteral("DatasVENTRAHScata"),
                                     QStringLiteral("INSERT INTO prix (TYPEHR, NODESSIN, CODEID, LIBELLE, PRIX, DELAImin, MONTE) "
                                                    "VALUES (:t, :n, :c, :l, :p, '4', 0)"),
                                     {{QStringLiteral("t"), model},
                                      {QStringLiteral("n"), nodessin},
                                      {QStringLiteral("c"), code},
                                      {QStringLiteral("l"), label},
                                      {QStringLiteral("p"), price}});
    }
    kv::CatalogueData& cat() { return *dm().Catalogue; }
    kv::TFrm_Menu& start() { return *static_cast<kv::TFrm_Menu*>(run.mainForm.get()); }
    std::unique_ptr<ventrahs::TFrm_Main> open(const QString& model) {
        dm().S.ModeleHR = model;
        auto f = std::make_unique<ventrahs::TFrm_Main>(dm(), &start());
        f->show();
        return f;
    }
};

} // namespace ventrahstest
