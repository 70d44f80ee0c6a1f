// The composer programs (ORN, VENTRA ORN) and KOIL relocated, in this test process: on a copy
// of the whole run tree in another folder and on an install into a temporary prefix, with an
// empty machine folder, each start form shows what it shows on the build's run tree.
#include "RelocatedSuite.h"

#include <KoilProfile.h>
#include <KoilQuotation.h>
#include <OrnProfile.h>
#include <Src_Language.h>
#include <Src_detail_Batteries.h>
#include <VentraOrnProfile.h>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace kvsuite;

namespace {

kv::ProgramProfile composerProfile(const QString& key) {
    if (key == QLatin1String("ORN")) return orn::ornProfile();
    if (key == QLatin1String("VENTRAORN")) return ventraorn::ventraOrnProfile();
    if (key == QLatin1String("KOIL")) {
        kv::ProgramProfile p = kv::koilProfile();
        koil::Seams().openQuotation = koil::OpenKoilQuotation;
        p.createMainForm = [](kv::TDM1& dm) -> QWidget* { return koil::CreateMainForm(dm); };
        p.openTranslationEditor = [](kv::TDM1& dm, QWidget* owner) { kv::openTranslationEditor(dm, owner); };
        return p;
    }
    throw std::invalid_argument("no composer program " + key.toStdString());
}

const QStringList kPrograms{QStringLiteral("ORN"), QStringLiteral("VENTRAORN"), QStringLiteral("KOIL")};

} // namespace

INSTANTIATE_TEST_SUITE_P(Suite, StartFormOnACopyElsewhere, ::testing::ValuesIn(kPrograms), keyName);

TEST(OnAnInstall, EveryStartFormShowsWhatItShowsOnTheRunTree) {
    const RunTreeCopy install(RunTreeCopy::Kind::Install);
    expectEveryStartFormOnTheInstall(kPrograms, install);
}

kv::ProgramProfile kvsuite::groupProfile(const QString& key) { return composerProfile(key); }

int main(int argc, char** argv) { return suiteMain(argc, argv); }
