#pragma once
// What the composer's documents share between the calculating edition and the catalogue: the
// page header with its model box, service-side arrow and the unit's schema, the schema scale,
// the production list, the landscape plan page with its MS schemas, and the CSV article
// lists. Everything is read from the composer state (module pictures as the state holds them,
// MS variant included; the roof, base and 50 mm boxes; the flags), never from the forms.
// Blocks draw in layout units on a DocContext and keep the block convention.

#include "ComposerState.h"

#include <DocBlocks.h>
#include <OffreCsv.h>

#include <QString>
#include <QVector>
#include <functional>

namespace kv::composer {

// The schema scale of the module row: portrait the smaller of 360 / W and 0.41, landscape of
// 580 / W and 0.9, W the sum of the picture widths (single precision); 0 without modules.
float GraphicScale(const ComposerState& s, bool landscape);

// The unit designation: the model with the range word replaced (any case) by the range name,
// every price line's detail, then " - (" + airflow + " l/s)" or " m³/h)" (none when no
// airflow was typed: "0" or empty).
QString UnitDesignation(const ComposerState& s, const QString& model, const QString& replaced,
                        const QString& rangeName, bool debitLS);

// A price line with an article label, and the number of price lines with `sing` == code.
bool AnyLabel(const ComposerState& s);
int CountSing(const ComposerState& s, const QString& sing);

// The drawings of the service-side arrow: "flechegauche.wmf" or "flechedroite.wmf" (the right
// side wins); empty when neither side is set.
QString ArrowName(const ComposerState& s);

// The composer's header layout: logo to 162, title right-aligned in 85..450, the customer box
// of 36 units with "txt0067" and "txt0186", the model box of 12 units from 38 below it, the
// designation at 70; no technology logo. A program changes what its header differs in after.
void SetComposerHeaderLayout(doc::HeaderValues& h);

struct ComposerPageValues {
    doc::HeaderValues header; // customer box, logo, version line, pages, layout (SetComposerHeaderLayout)
    QString designation;
    QString arrowFile;        // empty: no arrow
    int jpegQuality = 75, jpgDpi = 200;
};

// The page header at `start`: the library's header (logo, version line, title, customer box,
// model box with the designation), the arrow in the model box, then the unit's schema (when
// PlanSurOffre and a price line has a label) or an empty frame 90 units high.
void PrintComposerHeader(eco::DocContext& ctx, ComposerState& s, const ComposerPageValues& v, const QString& choix,
                         int start);

// The production list: every coded price line as code + label (25 characters), four columns
// filled column by column; PosCourante = start + 16 + 8 rows.
void PrintProductionPDF(eco::DocContext& ctx, const ComposerState& s, int start);
int ProductionHeight(const ComposerState& s);

// The MS schemas: up to three MS lines of different MSid (the first one from picture B when a
// label holds "KBS").
struct MsSchema {
    int line = 0;
    bool pictureB = false;
};
QVector<MsSchema> MsSchemas(const ComposerState& s);

struct PlanPageValues {
    doc::HeaderValues header; // customer values, logo
    QString designation;
    QString arrowFile;
    QString msPicture, msbPicture; // "drawings/ms", "drawings/msb"
    int jpegQuality = 75, jpgDpi = 200;
};
// The landscape plan page on the current page (its scales are the caller's landscape ones).
void PrintComposerPlanPage(eco::DocContext& ctx, ComposerState& s, const PlanPageValues& v);
// The MS schemas of the plan at `start` (PosCourante unchanged).
void PrintMSsurPlanPDF(eco::DocContext& ctx, const ComposerState& s, const PlanPageValues& v, int start);

// The CSV lists: the coded price lines (the leading ones mounted "1" last) described as the
// price grid shows them (LineDisplayName followed by the line's label), the base
// accessories, and the accessories delivered apart (their file only when one has a quantity;
// an earlier one of that name is removed otherwise). `length`: the entries examined.
OffreCsvLists ComposerCsvLists(const ComposerState& s, const QString& displayName, const QVector<MyAccessories>& base,
                               const QVector<MyAccessories>& option, qsizetype length, ErpCodeFn erp);

} // namespace kv::composer
