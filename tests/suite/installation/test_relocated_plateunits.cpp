// The plate-exchanger programs (VENTRA HS GT, PARIO DV, TESSEL UNIT DV) relocated, in this test
// process: on a copy of the whole run tree in another folder and on an install into a temporary
// prefix, each with a new user whose machine folder (XDG_CONFIG_DIRS) is empty, so that the
// programs find the installation's own machine settings beside their folders. Each start form
// shows what it shows on the build's run tree, and VENTRA HS GT and PARIO DV print their default
// quotation with its Ecodesign pages (the working-point page with the installation's SFPint
// limit, verdict and graph), through input at the widgets' positions.
#include "RelocatedSuite.h"

#include <ConfiguratorWalk.h>
#include <HsgtProgram.h>
#include <KvPdfRead.h>
#include <ParioDvProfile.h>
#include <ParioProgram.h>
#include <QuotationFormBase.h>
#include <Src_DM1.h>
#include <TesselProfile.h>
#include <TesselProgram.h>
#include <VentraHsGtProfile.h>
#include <menu/Src_Menu.h>

#include <QTableWidget>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace kvsuite;

namespace {
// The profile with which the program's main starts it.
kv::ProgramProfile plateUnitProfile(const QString& key) {
    kv::ProgramProfile p;
    if (key == QLatin1String("VENTRAHSGT")) {
        p = kv::ventraHsGtProfile();
        hsgt::installProgramSeams(p);
    } else if (key == QLatin1String("PARIODV")) {
        p = kv::parioDvProfile();
        pario::installProgramSeams(p);
    } else if (key == QLatin1String("TESSELUNITDV")) {
        p = kv::tesselUnitDvProfile();
        tessel::installProgramSeams(p);
    } else {
        throw std::invalid_argument("no plate-exchanger program " + key.toStdString());
    }
    return p;
}

const QStringList kPrograms{QStringLiteral("VENTRAHSGT"), QStringLiteral("PARIODV"), QStringLiteral("TESSELUNITDV")};

struct PlateUnitCase {
    const char* key;
    QStringList airflows;
    const char* size;
    const char* designation;
};

// A plate unit's default configuration from its start form to the quotation's PDF, with the
// Ecodesign pages: the information sheet and the working-point page with the installation's
// SFPint limit and verdict and its graph.
void expectPlateUnitQuotation(const PlateUnitCase& c, const SessionTree& where) {
    SCOPED_TRACE(c.key);
    const QString key = QString::fromLatin1(c.key);
    ProgramSession s(key, plateUnitProfile(key), {}, where);
    cfg::UnitOffer offer;
    offer.pdf = s.outDir() + QStringLiteral("/default quotation.pdf");
    offer.onQuotation = withTheEcodesignPages;
    const LoopResult r = runInApplicationLoop([&](Walk& w) {
        kv::TFrm_Menu* start = cfg::startForm(w, s);
        if (!start) return;
        cfg::throughSize(
            w, start, c.airflows, start->sizeButton(QString::fromLatin1(c.size)),
            [](QWidget* x) { return x->objectName() == QLatin1String("Frm_Main"); },
            [&](QWidget* f) {
                cfg::offerToPdf(w, f, cfg::control<QTableWidget>(w, f, QStringLiteral("StringGridDetail")),
                                cfg::control<QAbstractButton>(w, f, QStringLiteral("BitBtnWithColor1")), 2, offer);
            });
    });
    EXPECT_TRUE(r.ok()) << r.report();
    cfg::expectUnitQuotation(offer, s.dm(), QString::fromLatin1(c.designation));
    const QString text = kvtest::pdfText(offer.pdf);
    for (const char* k : {"txt0724", "txt0778", "txt0784", "txt0856", "txt0786"}) {
        const QString shown = s.dm().Text(QString::fromLatin1(k));
        EXPECT_TRUE(text.contains(shown)) << k << ": " << shown.toStdString();
    }
}

const PlateUnitCase kHsgt{"VENTRAHSGT", {"900", "850"}, "SpeedButton1000", "VENTRA HS GT 1000"};
const PlateUnitCase kPario{"PARIODV", {"900", "900"}, "SpeedButton800", "PARIO DV 800"};

} // namespace

INSTANTIATE_TEST_SUITE_P(Suite, StartFormOnACopyElsewhere, ::testing::ValuesIn(kPrograms), keyName);

TEST(DefaultQuotationOnACopyElsewhere, VentraHsGt) { expectPlateUnitQuotation(kHsgt, onACopyElsewhere()); }
TEST(DefaultQuotationOnACopyElsewhere, ParioDv) { expectPlateUnitQuotation(kPario, onACopyElsewhere()); }

// One install: every start form, then the two default quotations.
TEST(OnAnInstall, TheStartFormsShowWhatTheyShowOnTheRunTreeAndTheDefaultQuotationsPrint) {
    const RunTreeCopy install(RunTreeCopy::Kind::Install);
    expectEveryStartFormOnTheInstall(kPrograms, install);
    expectPlateUnitQuotation(kHsgt, onTheInstall(install));
    expectPlateUnitQuotation(kPario, onTheInstall(install));
}

kv::ProgramProfile kvsuite::groupProfile(const QString& key) { return plateUnitProfile(key); }

int main(int argc, char** argv) { return suiteMain(argc, argv); }
