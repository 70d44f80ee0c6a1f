#pragma once
// A catalogue's model chart stands still once it has unrolled row by row: the random walk looks
// at the start form's bars only then (a form without a chart stands still).
#include <ModelChart.h>

#include <QWidget>

namespace kvrandom {

inline bool chartStands(QWidget* form) {
    auto* chart = form->findChild<kv::ModelChart*>(QStringLiteral("PanelModel"));
    return !chart || !chart->isVisible() || !chart->unrolling();
}

} // namespace kvrandom
