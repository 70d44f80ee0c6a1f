#pragma once
// The shared coil form as a road meets it when a coil section is chosen: calculated with the
// figures it proposes, its result waited for, closed by its close box.

#include <SuiteWalk.h>

#include <Src_HRzBA_batteries.h>

#include <QAbstractButton>

namespace kvsuite {

// Expects the coil form to open next (modal) and calculates and closes it there.
inline void calculateCoilFormWhenItOpens(Walk& w) {
    whenModal<kv::TFrm_HRzBA_batteries>(w, QStringLiteral("the coil form calculated and closed"), [&w](kv::TFrm_HRzBA_batteries* c) {
        auto* calc = c->findChild<QAbstractButton*>(QStringLiteral("BitBtn2"));
        if (!calc || !waitUntil(w, [calc] { return calc->isVisible() && calc->isEnabled(); }, QStringLiteral("the calculate button")))
            return;
        click(w, calc);
        auto* result = c->findChild<QWidget*>(QStringLiteral("PanelResultat"));
        waitUntil(w, [result] { return result && result->isVisible(); }, QStringLiteral("the coil's result"));
        closeBox(w, c);
    });
}

} // namespace kvsuite
