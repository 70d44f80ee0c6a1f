#pragma once
// The composer's rules as plain functions on its state: the row of modules (add, insert,
// delete and their checks), the price lines and the moves of the per-line records, the
// plan's scale and layout, the line markers, the options' presets and the unit price.

#include "ComposerCatalogue.h"
#include "ComposerProfile.h"
#include "ComposerState.h"

#include <OptionRules.h>
#include <PriceLines.h>

#include <QPoint>
#include <QPolygon>
#include <QString>
#include <QVector>
#include <optional>

namespace kv {
// Airflow conversions of the start form, exact on whole numbers: m³/h ÷ 3.6 and l/s × 3.6,
// rounded to the nearest whole number, halves to even.
long long ComposerLsFromM3h(long long m3h);
long long ComposerM3hFromLs(long long ls);
} // namespace kv

namespace kv::composer {

// Pixels of a catalogue dimension (mm) on the plan at a scale in percent (halves to even).
int PixelSize(int mm, int echelle);
// The start form's supply airflow holds a figure other than 0 (the catalogue edition's hidden
// entry holds "0", or nothing after the composer's close button).
bool HasSupplyAirflow(const ComposerState& s);
// A coil line: its module code begins with "YA", "YB" or "YC".
bool IsCoilCode(const QString& sing);

enum class LineKind { None, Coil, Fan, Other };
LineKind KindOfLine(const MyPrix& line);

// Article codes of a catalogue row or a module, in order, the empty ones left out.
QStringList Articles(const DessinRow& row);
QStringList Articles(const Mydessin& m);

// What the candidate module brings that the row rules look at.
struct CandidateKinds {
    bool fca = false, fan = false, mk3 = false;
};
CandidateKinds KindsOf(const DessinRow& row, const ComposerCatalogue& cat);
// One fan; a second fan only beside a 3-way mixing box; never a third; one 3-way box.
bool RowAccepts(const ComposerState& s, CandidateKinds k);
// The first article code of the row that the price table lacks; empty when all are there.
QString MissingArticle(const DessinRow& row, const ComposerCatalogue& cat);
// Price lines of the row (modules and unit-level lines) with `extraCodes` more module lines.
int LinesNeeded(const ComposerState& s, int extraCodes);
// The FCA filter airflow limit of a model, if it has one.
std::optional<int> FcaLimit(const ComposerProfile& p, const QString& model);

// The outcome of the checks before a module is added or inserted, in the order the form
// reports them: the FCA warning (the module is still taken), then a refusal.
struct CandidateCheck {
    std::optional<int> fcaWarning; // limit exceeded by the supply airflow
    bool rowRefused = false;       // txt0322
    QString missingArticle;        // non-empty: refused, the code the price table lacks
    bool tooManyLines = false;     // more than 20 price lines
    bool ok() const { return !rowRefused && missingArticle.isEmpty() && !tooManyLines; }
};
CandidateCheck CheckCandidate(const ComposerState& s, const ComposerProfile& p, const ComposerCatalogue& cat,
                              const QString& model, const DessinRow& row, const QString& supplyAirflow);

// Fills a module from its catalogue row at the current scale (`picture`: its picture path).
void FillModule(Mydessin& m, const DessinRow& row, int echelle, bool pe50, const QString& picture);
// Appends a module (the row must hold fewer than ten); BasPlan follows the new module.
void AppendModule(ComposerState& s, const DessinRow& row, const QString& picture);
// Inserts a module before ModuleSelect (1..NbModules, fewer than ten modules); returns the
// number of its price lines.
int InsertModule(ComposerState& s, const DessinRow& row, const QString& picture);
// Deleting ModuleSelect would leave a row the add rule refuses: two fans and no 3-way mixing
// box (the lines of the module counted out by their module reference).
bool DeleteLeavesRefusedRow(const ComposerState& s);
// Deletes ModuleSelect and moves its lines' records out (DecalerBlockPrix first).
void DeleteModule(ComposerState& s);
// Left of each picture: OrigineX, then where the previous one ends.
void Positions(ComposerState& s);
int RowWidth(const ComposerState& s);

// Per-line records moved with the lines when a module is inserted before `position` with
// `n` lines; unit-level lines (module "0") are dropped, the rebuild writes them again.
void InsererBlockPrix(ComposerState& s, int position, int n);
// Per-line records of the lines of module k removed, the others closed up.
void DecalerBlockPrix(ComposerState& s, int k);
// The unit emptied: modules, lines, per-line records, fan records, the roof and base boxes.
void NouveauGroupe(ComposerState& s);
// The module calculations forgotten: fan records, lines and per-line records emptied (the
// count of lines kept for the rebuild), the options to be offered anew; the row and its boxes
// kept.
void ForgetCalculations(ComposerState& s);
// The airflow change: the calculations forgotten, the row kept for the next size.
void ChangeAirflow(ComposerState& s);

// Rebuilds the price lines, the module dimensions and weights, and returns the price grid
// (selling prices in the user's currency) with its total.
PriceGrid Remplirprix(ComposerState& s, const ComposerCatalogue& cat, const QString& model, const PriceSettings& ps,
                      const QString& displayName);
// The model text with every `replaced` (any letter case) replaced by the range name.
QString DisplayName(const QString& model, const QString& replaced, const QString& rangeName);
// The display name as the price lines' texts begin with it (the grid's column 1 and the CSV
// lists' description): the display name and a space.
QString LineDisplayName(const QString& model, const QString& replaced, const QString& rangeName);
// A price line's text as the grid and the CSV lists show it: the display name (and its space)
// followed by the line's label, one space between them when the label begins with its own.
QString LineText(const QString& lineDisplayName, const QString& libelle);

// Scale: shrink by 10 % steps until the row fits into 950 px; AutoscaleMax starts at 100 %.
// The modules' sizes are those of `model`'s rows: module identifiers repeat across models
// (every model's MS module is the same picture), so a lookup over the whole catalogue would
// take another model's heights.
void AutoscaleMin(ComposerState& s, const ComposerCatalogue& cat, const QString& model);
void Diminuer(ComposerState& s, const ComposerCatalogue& cat, const QString& model);
void AutoscaleMax(ComposerState& s, const ComposerCatalogue& cat, const QString& model);

// The MS picture variant (line index = module index, as the composer has it).
void MsPictureVariant(ComposerState& s, const QString& drawingsFolder);

// Texts and bands of the plan.
struct PlanText {
    QPoint at;
    QString text;
    bool centred = true;
};
QVector<PlanText> PlanTexts(const ComposerState& s);
struct PlanBands {
    std::optional<QPolygon> roof, base;
};
PlanBands Bands(ComposerState& s);
// Grid lines of a canvas (x positions of the vertical lines, y of the horizontal ones).
QVector<int> GridLines(int extent);

// What the options form presets for the row.
struct OptionsSurvey {
    bool heating = false;
    int fans = 0;
    bool damper = false, boxOrDamper = false, mk3 = false;
};
OptionsSurvey Survey(const ComposerState& s, const ComposerProfile& p, const QString& model);
QVector<OptionPreset> OptionPresets(const OptionsSurvey& v);

// A price line's selling price as the grid shows it: rounded to the currency's decimals.
double LineAmount(double prix, const PriceSettings& ps);
double LineAmount(const MyPrix& line, const PriceSettings& ps);
// Unit price handed to the quotation form: the lines' selling prices as the grid shows them
// (so that it is the grid's total) plus the totals of the base accessories.
double PrixTotal(const ComposerState& s, const PriceSettings& ps, const QVector<MyAccessories>& accessoiresBase);
// The first special-coil line: 1 (codes 845667, 845671) or 2 (845648, 845652), with its line.
struct SpecialCoil {
    int kind = 0;
    int line = 0;
};
SpecialCoil SpecialCoilLine(const ComposerState& s);

} // namespace kv::composer
