// The start forms of a group of programs on a copy of the run tree elsewhere and on an install
// (compiled into each group's test program, which defines groupProfile and instantiates the
// test with its programs).
#include "RelocatedSuite.h"

namespace kvsuite {

void expectEveryStartFormOnTheInstall(const QStringList& keys, const RunTreeCopy& install) {
    for (const QString& key : keys) expectTheStartFormOfTheRunTree(key, groupProfile, onTheInstall(install));
}

TEST_P(StartFormOnACopyElsewhere, ShowsTheCaptionsAndPicturesOfTheRunTree) {
    expectTheStartFormOfTheRunTree(GetParam(), groupProfile, onACopyElsewhere());
}

} // namespace kvsuite
