// The catalogues' road to the configuration form: the chart's row (kept apart, as the
// catalogue library it needs is linked by the catalogue programs only).
#include "ConfigurationRoad.h"

#include <ModelChart.h>

namespace kvdocs {

ConfigurationRoad chartRoad() {
    ConfigurationRoad r;
    r.open = [](kvsuite::Walk& w, QWidget* start, const QString& model) {
        auto* chart = start->findChild<kv::ModelChart*>(QStringLiteral("PanelModel"));
        if (!chart) {
            w.fail(QStringLiteral("the start form has no model chart"));
            return;
        }
        w.step(QStringLiteral("the chart's row of ") + model);
        chart->onPoint(model);
        chart->onOpen();
    };
    return r;
}

} // namespace kvdocs
