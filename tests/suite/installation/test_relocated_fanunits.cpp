// The fan-unit programs (KEV, KORDA, RMTKPV) relocated, in this test process: on a copy of the
// whole run tree in another folder and on an install into a temporary prefix, with an empty
// machine folder. Each start form shows what it shows on the build's run tree, and KEV prints
// its default quotation with the Ecodesign information sheet, through input at the widgets'
// positions. KORDA without its picture folder says so once and its start form stays usable.
#include "RelocatedSuite.h"

#include <ConfiguratorWalk.h>
#include <FanUnitRoad.h>
#include <KevProfile.h>
#include <KordaProfile.h>
#include <KvPdfRead.h>
#include <RmtkpvProfile.h>
#include <Src_Choix_ECM.h>
#include <Src_DM1.h>

#include <QDir>
#include <gtest/gtest.h>


#include <stdexcept>

using namespace kvsuite;

namespace {

// The profile with which the program's main starts it.
kv::ProgramProfile fanUnitProfile(const QString& key) {
    kv::ProgramProfile p;
    if (key == QLatin1String("KEV")) {
        p = kv::kevProfile();
        kv::installKevProgram(p);
    } else if (key == QLatin1String("KORDA")) {
        p = kv::kordaProfile();
        kv::installKordaProgram(p);
    } else if (key == QLatin1String("RMTKPV")) {
        p = kv::rmtkpvProfile();
        kv::installRmtkpvProgram(p);
    } else {
        throw std::invalid_argument("no fan-unit program " + key.toStdString());
    }
    return p;
}

QString native(const QString& path) { return QDir::toNativeSeparators(path); }

const QStringList kPrograms{QStringLiteral("KEV"), QStringLiteral("KORDA"), QStringLiteral("RMTKPV")};

// KEV's duty through its EC list, the first candidate and the options to the PDF, with the
// Ecodesign information sheet.
void expectKevQuotation(const SessionTree& where) {
    SCOPED_TRACE("KEV");
    ProgramSession s(QStringLiteral("KEV"), fanUnitProfile(QStringLiteral("KEV")), {}, where);
    fanwalk::FanUnitRoad road;
    road.pdfName = QStringLiteral("default quotation.pdf");
    road.onQuotation = withTheEcodesignPages;
    const LoopResult r = fanwalk::walkFanUnitRoad(s, road);
    ASSERT_TRUE(r.ok()) << r.report();
    fanwalk::expectFanUnitDocument(s, road);
    const QString sheet = s.dm().Text(QStringLiteral("txt0724"));
    EXPECT_TRUE(kvtest::pdfText(road.pdf).contains(sheet)) << sheet.toStdString();
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Suite, StartFormOnACopyElsewhere, ::testing::ValuesIn(kPrograms), keyName);

TEST(DefaultQuotationOnACopyElsewhere, Kev) { expectKevQuotation(onACopyElsewhere()); }

// One install: every start form, then KEV's default quotation.
TEST(OnAnInstall, TheStartFormsShowWhatTheyShowOnTheRunTreeAndTheDefaultQuotationPrints) {
    const RunTreeCopy install(RunTreeCopy::Kind::Install);
    expectEveryStartFormOnTheInstall(kPrograms, install);
    expectKevQuotation(onTheInstall(install));
}

// KORDA without its picture folder: one message naming the folder (none for each picture); the
// start form's unit picture says which picture it misses and still opens the candidate list.
TEST(DamagedInstallation, WithoutItsPictureFolderKordaSaysSoOnceAndItsStartFormStaysUsable) {
    const QString key = QStringLiteral("KORDA");
    RunTreeCopy tree;
    const QString drawings = tree.programDir(program(key)) + QStringLiteral("Drawings");
    ASSERT_TRUE(QDir(drawings).removeRecursively());
    MessageAnswers answers;
    ProgramSession s(key, fanUnitProfile(key), {}, {RunTreeCopy::Kind::Programs, &tree, true});
    ASSERT_NE(s.mainForm(), nullptr) << answers.texts().join(u'\n').toStdString();
    ASSERT_EQ(answers.messages.size(), 1) << answers.texts().join(u'\n').toStdString();
    EXPECT_EQ(answers.messages[0].text, s.dm().Text(QStringLiteral("txt9435")).replace(QStringLiteral("%1"), native(drawings)));
    bool listed = false;
    const LoopResult r = runInApplicationLoop([&](Walk& w) {
        QWidget* start = s.mainForm();
        auto* picture = cfg::control<QLabel>(w, start, QStringLiteral("Image1"));
        if (!picture) return;
        w.step(QStringLiteral("the unit picture's place"));
        const QString says = s.dm().Text(QStringLiteral("txt9436")).replace(QStringLiteral("%1"), QStringLiteral("StartKORDA.wmf"));
        if (!picture->isVisible() || picture->text() != says) w.fail(QStringLiteral("the unit picture's place shows \"%1\"").arg(picture->text()));
        typeInto(w, cfg::control<QLineEdit>(w, start, QStringLiteral("wwEdit1")), QStringLiteral("3000"));
        typeInto(w, cfg::control<QLineEdit>(w, start, QStringLiteral("wwEdit2")), QStringLiteral("250"));
        w.step(QStringLiteral("the unit picture clicked"));
        whenModal<kv::fanunit::TFrm_Choix_ECM>(w, QStringLiteral("the candidate list"), [&](kv::fanunit::TFrm_Choix_ECM* list) {
            listed = true;
            click(w, cfg::control<QPushButton>(w, list, QStringLiteral("BitBtn1")));
        });
        click(w, picture);
    });
    EXPECT_TRUE(r.ok()) << r.report();
    EXPECT_TRUE(listed);
    EXPECT_EQ(answers.messages.size(), 1) << answers.texts().join(u'\n').toStdString();
}


kv::ProgramProfile kvsuite::groupProfile(const QString& key) { return fanUnitProfile(key); }

int main(int argc, char** argv) { return suiteMain(argc, argv); }
