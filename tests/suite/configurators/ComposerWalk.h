#pragma once
// Navigation shared by the walks of the composer programs (ORN, VENTRA ORN): the start form's
// airflow and size part, modules added from the composer's browser, the fans confirmed on
// their line markers, the print button's road to a PDF.

#include "ConfiguratorWalk.h"

namespace kv {
class ComposerStartPart;
class TFrm_Main;
} // namespace kv

namespace kvsuite::cfg {

// The composer's part of the start form (airflow, size buttons, chart), or null and a failure.
kv::ComposerStartPart* composerStart(Walk& w, kv::TFrm_Menu* start);

// The browser of a module group (its button `group`) turned with its "next" button to the
// catalogue row `dessin` (empty: the group's first row, whose drawing goes to `dessin`); false
// (and a failure) when the group does not offer it.
bool browseTo(Walk& w, kv::TFrm_Main* f, const char* group, QString& dessin);

// The browser of a module group (its button `group`) turned with its "next" button to the
// catalogue row `dessin` (empty: the group's first row), then the module added to the row.
void addModule(Walk& w, kv::TFrm_Main* f, const char* group, QString dessin = {});

// The bar of a size on the start form's chart, clicked once the chart has unrolled; the
// composer that opens is walked by `compose`.
void sizeFromChart(Walk& w, kv::ComposerStartPart* part, const QString& size, const std::function<void(kv::TFrm_Main*)>& compose);

// The red line markers of the fans, each clicked and its fan form confirmed with OK.
void confirmFans(Walk& w, kv::TFrm_Main* f);

// What the composer shows of its unit (the price lines' codes, the total under the grid), then
// the print button: the options form closed with its button when `options`, the quotation form
// (its gross price read) written to `o.pdf` with its CSV lists; `o.back` when the composer is on
// top again afterwards.
void printToPdf(Walk& w, kv::TFrm_Main* f, UnitOffer& o, bool options = true);

} // namespace kvsuite::cfg
