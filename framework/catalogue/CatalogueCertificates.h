#pragma once
// The building-product assessment sheet of the catalogues: one page reproducing the outside
// rating service's assessment of the product (logo, the date of the assessment, the rating
// letter, product, maker and construction classification). Its content is fixed: apart from the
// translated labels and the footer it prints nothing of the configured unit.

#include <DocLayout.h>
#include <DocSession.h>

#include <QString>

namespace kv {

struct SundaHusValues {
    QString logoFile;  // the user's print logo, else the program's Drawings\logoSundaHus.png
    QString notice;    // footer: the rating service's notice
    QString printedBy; // footer: printed on <date> by <company>
};

// The sheet's values from the job's settings (Commun\Path logopathPrint, Commun\User adresse1)
// and today's date.
SundaHusValues SundaHusValuesOf(doc::DocSession& s);

// Draws the sheet from layout y `start` on the current page; PosBloc moves, PosCourante stays;
// no page is started. The two footer lines are placed in tenths of a millimetre above the
// bottom of the page.
void PrintCertificatSundaHusPDF(eco::DocContext& ctx, const SundaHusValues& v, int start);

} // namespace kv
