// The catalogue programs relocated, in this test process: on a copy of the whole run tree in
// another folder and on an install into a temporary prefix, with an empty machine folder, each
// start form shows what it shows on the build's run tree (its captions in French, its model
// chart's bars and pictures).
#include "RelocatedSuite.h"

#include <LumeraDvModaProfile.h>
#include <LumeraDvVardProfile.h>
#include <LumeraProfile.h>
#include <VentraDvVardProfile.h>
#include <VentraHsProfile.h>
#include <VentraKmProfile.h>
#include <VentraKmVardProfile.h>
#include <VentraZdvProfile.h>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace kvsuite;

namespace {

kv::ProgramProfile catalogueProfile(const QString& key) {
    if (key == QLatin1String("LUMERAKMVARD")) return lumera::lumeraKmVardProfile();
    if (key == QLatin1String("LUMERADVMODA")) return lumeradvmoda::lumeraDvModaProfile();
    if (key == QLatin1String("LUMERADVVARD")) return lumeradvvard::lumeraDvVardProfile();
    if (key == QLatin1String("VENTRAKM")) return ventrakm::ventraKmProfile();
    if (key == QLatin1String("VENTRAZDV")) return ventrazdv::ventraZdvProfile();
    if (key == QLatin1String("VENTRADVVARD")) return ventradvvard::ventraDvVardProfile();
    if (key == QLatin1String("VENTRAKMVARD")) return ventrakmvard::ventraKmVardProfile();
    if (key == QLatin1String("VENTRAHS")) return ventrahs::ventraHsProfile();
    throw std::invalid_argument("no catalogue program " + key.toStdString());
}

const QStringList kPrograms{QStringLiteral("LUMERAKMVARD"), QStringLiteral("LUMERADVMODA"), QStringLiteral("LUMERADVVARD"),
                            QStringLiteral("VENTRAKM"),     QStringLiteral("VENTRAZDV"),    QStringLiteral("VENTRADVVARD"),
                            QStringLiteral("VENTRAKMVARD"), QStringLiteral("VENTRAHS")};

} // namespace

INSTANTIATE_TEST_SUITE_P(Suite, StartFormOnACopyElsewhere, ::testing::ValuesIn(kPrograms), keyName);

TEST(OnAnInstall, EveryStartFormShowsWhatItShowsOnTheRunTree) {
    const RunTreeCopy install(RunTreeCopy::Kind::Install);
    expectEveryStartFormOnTheInstall(kPrograms, install);
}

kv::ProgramProfile kvsuite::groupProfile(const QString& key) { return catalogueProfile(key); }

int main(int argc, char** argv) { return suiteMain(argc, argv); }
