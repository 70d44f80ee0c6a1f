#pragma once
// A KEV run for the tests: a run tree with the sample databases and the program's drawings,
// the program installed and its data module started; dialogs of the framework are answered
// with OK and their texts kept in `messages`.

#include "../KevProfile.h"

#include <DmRecords.h>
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

// A sample unit as its detail form leaves the selection state: KEV 400 EC (code id 740001,
// fan EE4001, both with plans) or KEV 400 AC (840001), its fan curve falling from 400 Pa to 0
// at 4300 m³/h, the system curve through (2000 m³/h, 150 Pa), the detail texts, six base
// accessories and the conditions of a quotation of 1320,00 × 2.
inline void selectSampleUnit(kv::TDM1& dm, bool ac)
{
    using namespace kv::fanunit;
    FanUnitSelection& sel = SelectionOf(dm);
    auto fill = [](FanCandidateBase& f) {
        f.id = "ZK1";
        f.test = "2001";
        f.taille = "7";
        f.m3h_A = "2000";
        f.pa_tot = "150";
        f.padispo = "20";
        f.poids = "48";
        for (int i = 0; i < NbrePoints; ++i) {
            const double q = 4300.0 * i / (NbrePoints - 1);
            f.splineM3HPAOut[size_t(i)] = {q, 400.0 * (1 - (q / 4300) * (q / 4300))};
            const double qs = 3000.0 * i / (NbrePoints - 1);
            f.courbesystOut[size_t(i)] = {qs, 150.0 * (qs / 2000) * (qs / 2000)};
        }
    };
    if (ac) {
        ZOR_fans f;
        fill(f);
        f.codeid = "840001";
        f.EBid = "EA4001";
        f.kev = "KEV 400 AC";
        f.pamax = "300";
        f.tmax = "60";
        f.pamin = "100";
        f.tmin = "40";
        sel.AC_fans = {f};
        sel.CodeidFan = f.codeid;
    } else {
        TECM_fans f;
        fill(f);
        f.codeid = "740001";
        f.EBid = "EE4001";
        f.kev = "KEV 400 EC";
        f.calib_prot = "5,2";
        sel.ECM_fans = {f};
        sel.CodeidFan = f.codeid;
    }
    sel.IndexFan = 0;
    DetailTexts& d = sel.Detail;
    d.codeid = "ZK1";
    d.Tnumb = "2001";
    for (int i = 1; i <= 45; ++i)
        d.Label[QStringLiteral("Label%1").arg(i)] = QStringLiteral("%1,0").arg(i);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 9; ++c)
            d.StringGrid[size_t(r)][size_t(c)] = QStringLiteral("%1,5").arg(70 - 4 * c);
    kv::TDM1State& st = dm.state();
    AccessoiresBase(st) = QVector<kv::MyAccessories>(24);
    AccessoiresOption(st) = QVector<kv::MyAccessories>(24);
    for (int i = 0; i < 6; ++i) {
        kv::MyAccessories& a = AccessoiresBase(st)[i];
        a.id = QStringLiteral("37000%1").arg(i);
        a.quantite = "1";
        a.libelle = "Accessory";
        a.total = "120";
    }
    st.MyConditions.PB = "1320,00";
    st.MyConditions.quantite = "2";
    st.ShowPrixBrut = true;
    st.ShowPrixAvecDetail = true;
    st.CoeffRemise = 1;
}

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
