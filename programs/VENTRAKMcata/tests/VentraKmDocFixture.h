#pragma once
#include <array>
// What the VENTRA KM document tests share: the program on a sample tree, the configuration
// form of a size, its printing form (whole documents and single blocks) and the PDF read-back.
#include "KvTestTree.h"

#include <CatalogueData.h>
#include <DmRecords.h>
#include <KvUi.h>
#include <ModelChart.h>
#include <ProgramBlock.h>
#include <QuotationOpen.h>
#include <RotaryForm.h>
#include <Src_DM1.h>
#include <Src_Menu.h>
#include <Src_Offert_a.h>
#include <VentraKmImpressions.h>
#include <VentraKmProfile.h>
#include <VentraKmQuotation.h>

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace vkmtest {
using namespace kv;

inline void copyFolder(const QString& from, const QString& to, const QStringList& filter = {}) {
    QDir().mkpath(to);
    QDir d(from);
    for (const QString& f : d.entryList(filter, QDir::Files)) QFile::copy(d.filePath(f), to + "/" + f);
}

struct Dialogs {
    QStringList seen;
    Dialogs() { ui::setDialogRunner([this](QMessageBox& d) { seen << d.text(); return int(QMessageBox::Ok); }); }
    ~Dialogs() { ui::setDialogRunner({}); }
};

struct Program {
    Dialogs dialogs;
    kvtest::RunTree tree{true, "VENTRA KM Catalog", "DatasVENTRAKMcata"};
    ProgramProfile p;
    ProgramRun run;
    explicit Program(const QByteArray& machine = {}) {
        tree.buildSampleDatabases();
        copyFolder(QStringLiteral(KV_DATA_DIR) + "/Drawings/VENTRAKMcata", tree.programDir + "Drawings", {"*.svg", "*.png"});
        copyFolder(QStringLiteral(KV_DATA_DIR) + "/Drawings/docs", tree.programDir + "Drawings/docs");
        copyFolder(QStringLiteral(KV_DATA_DIR) + "/Cata/VENTRAKMcata", tree.programDir + "Cata");
        // The sample installation's machine settings, or the test's own.
        if (machine.isEmpty()) tree.writeSampleMachineSettings();
        else tree.writeMachineSettings(machine);
        p = ventrakm::ventraKmProfile();
        run = startProgram(p, StartEnvironment{tree.programDir, tree.appData});
        start().show();
        dialogs.seen.clear();
    }
    TDM1& dm() { return *run.DM1; }
    CatalogueData& cat() { return CatalogueData::of(dm()); }
    TFrm_Menu& start() { return *static_cast<TFrm_Menu*>(run.mainForm.get()); }
    std::unique_ptr<RotaryCatalogueForm> open(const QString& model) {
        dm().S.ModeleHR = model;
        auto f = std::make_unique<RotaryCatalogueForm>(dm(), &start());
        f->show();
        return f;
    }
};

inline QString pdfText(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
inline int pdfPages(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished(30000);
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        if (l.startsWith(QLatin1String("Pages:"))) return l.mid(6).trimmed().toInt();
    return -1;
}
// The "x / N" fields of the page headers, in order.
inline QStringList pageFields(const QString& text) {
    QStringList out;
    static const QRegularExpression re(QStringLiteral("Page :\\s+(\\d+)\\s*/\\s*(\\d+)"));
    for (auto it = re.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        out << m.captured(1) + "/" + m.captured(2);
    }
    return out;
}
inline QStringList pages(const QString& text) { return text.split(u'\f', Qt::SkipEmptyParts); }

struct Docs {
    Program pr;
    std::unique_ptr<RotaryCatalogueForm> f;
    QTemporaryDir dir;
    QStringList failures;
    int estimate = 0;
    explicit Docs(const QString& model = "VTKM12", const QByteArray& machine = {}) : pr(machine) {
        f = pr.open(model);
        pr.dm().S.ShowPrixAvecDetail = true;
        pr.dm().S.ShowPrixBrut = true;
        pr.dm().S.CoeffRemise = 1.0;
        auto& c = pr.dm().S.MyConditions;
        c.PB = "8000,00";
        c.remise = "25";
        c.quantite = "1";
        c.devise = "EUR";
    }
    QString print(int kind, bool peb = false, const QString& name = "doc.pdf") {
        f->computeAirPaths();
        ventrakm::TFrm_Impressions d(pr.dm(), f->documentInputs());
        const QString file = dir.filePath(name);
        d.AllBox1.setChannel(PdfKit::Channel::Pdf);
        d.AllBox1.setFileName(file);
        d.AllBox1.setWantShow(false);
        d.onFailure = [this](const QString& t) { failures << t; };
        const QString choix[] = {"Offre de prix", "Fiche technique", "Bon de commande KVG"};
        EXPECT_TRUE(d.PrintOffreVTKMPDF(choix[kind], kind, peb, false, false)) << failures.join("\n").toStdString();
        estimate = d.GetNbrePage(kind, peb, false);
        return file;
    }
    QString T(const char* key) { return pr.dm().Text(QString::fromLatin1(key)); }
    // This copy's Ecodesign rows of four unit articles in the four typologies (VTKM12 of both
    // hands, VTKM08, VTKM10), each with its casing sound power for both thermal classes, and no
    // row for 050000 (VTKM05); the sample gives every unit the row of its kind.
    void fourTypologies() {
        const QString db = pr.dm().profile().databaseName;
        auto exec = [&](const QString& sql) { pr.dm().KalvorGroupSession.exec(db, sql); };
        exec("DELETE FROM CertifLOT6 WHERE CODEID IN ('040000', '040001', '020000', '030000', '050000')");
        const QString common = "MOTORISATION, TYPESRC, PUISSANCEelecABS, FUITESext, FUITESint";
        const QString commonValues = "'txt9080', 'txt9723', '412', '1,8', '3,5'";
        for (const auto& [code, typ, rend, sound, soundT2] :
             std::initializer_list<std::array<const char*, 5>>{{"040000", "txt0745", "81", "52", "50"},
                                                              {"040001", "txt0746", "80", "53", "51"}}) {
            exec(QStringLiteral("INSERT INTO CertifLOT6 (CODEID, TYPOLOGIE, RENDTHERM, dBACAISSON, dBACAISSONt2tb2, %1, "
                                "FABRICANT, DEBITnominal, SFPINT, VITESSEpulsion, VITESSEextraction, PRESSIONextNom, "
                                "PDCintPulsion, PDCintExtraction, RENDstatVENTILO, PERFENERGIEFILTREpulsion, "
                                "PERFENERGIEFILTREextraction) VALUES ('%2', '%3', '%4', '%5', '%6', %7, 'Kalvor Group', "
                                "'0,64', '815', '1,92', '1,88', '250', '142', '131', '61,5', 'ePM1 55% (F7)', "
                                "'ePM10 50% (M5)')")
                     .arg(common, QLatin1String(code), QLatin1String(typ), QLatin1String(rend), QLatin1String(sound),
                          QLatin1String(soundT2), commonValues));
        }
        for (const auto& [code, typ, rend, sound, soundT2] :
             std::initializer_list<std::array<const char*, 5>>{{"020000", "txt0747", "84", "46", "44"},
                                                              {"030000", "txt0748", "83", "48", "47"}}) {
            exec(QStringLiteral("INSERT INTO CertifLOT6 (CODEID, TYPOLOGIE, RENDTHERM, dBACAISSON, dBACAISSONt2tb2, %1, "
                                "FOURNISSEUR, TYPEctrl, FACTEURctrl, DEBITmax, DEBITref, PRESSIONextRef, SPI, SECfr, "
                                "SECmoy, SECch, CLASSEenergetique) VALUES ('%2', '%3', '%4', '%5', '%6', %7, "
                                "'Kalvor Group', 'txt9083', '0,65', '1400', '0,27', '50', '0,29', '-78,4', '-40,2', "
                                "'-16,8', 'A')")
                     .arg(common, QLatin1String(code), QLatin1String(typ), QLatin1String(rend), QLatin1String(sound),
                          QLatin1String(soundT2), commonValues));
        }
    }
    // The unit's article code as the documents read it (detail grid cell 0, 0).
    void articleCode(const QString& code) { pr.cat().S.StringGridDetail.lines[0].code = code; }
};

// The printing form with its blocks callable one by one on a document of its own.
struct BlockPrinter : ventrakm::TFrm_Impressions {
    using ventrakm::TFrm_Impressions::TFrm_Impressions;
    bool draw(const QString& file, const std::function<void()>& blocks) {
        AllBox1.setChannel(PdfKit::Channel::Pdf);
        AllBox1.setFileName(file);
        AllBox1.setWantShow(false);
        return runJob("Offre de prix", kOffre, [&] {
            NoPage = 1;
            Ligne = PosY = 10;
            blocks();
        });
    }
};

} // namespace vkmtest
