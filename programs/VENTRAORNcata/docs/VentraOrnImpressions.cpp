/*
 * Prints the range's documents by choosing which inherited composer blocks run and in what order;
 * each print or export call builds its own form and hands it to the shared composer routine.
 */
#include "VentraOrnImpressions.h"

namespace ventraorn {

TFrm_Impressions::TFrm_Impressions(kv::TDM1& dm)
    : ComposerImpressions(dm, {QStringLiteral("txt0654"), QStringLiteral("VENTRA ORN"), QStringLiteral("VENTRAORN"),
                               {QStringLiteral("docs/")}}) {}

void TFrm_Impressions::jobHeader(kv::doc::HeaderValues& h) {
    // The technology logo at 390..450 beside the title, which ends at 385 before it.
    h.brandLogoFile = m_doc.DrawingFile(QStringLiteral("logoZEK.bmp"));
    h.titleRight = 385;
}

void TFrm_Impressions::layoutDocument(const QString& choix, int nochoix, bool /*LOT6: never a certificate here*/) {
    // Page and positions restart here, so nothing from an earlier layout carries over.
    NoPage = 1;
    PosCourante = PosBloc = 10;
    m_header.nbrePages = NbrePages;
    // The plan returns early, so none of the blocks below are laid out for it.
    if (nochoix == kPlan) {
        planPage();
        return;
    }
    header(choix);
    descriptionBlock();
    productionBlock(choix);
    priceDetailBlock(choix);
    accessoriesBlock(choix, true);
    priceBlock(choix);
    nextPage(choix);
    // False picks the option accessories; true, before the page change, picked the base ones.
    accessoriesBlock(choix, false, 8);
    companyLine();
    conditionsLines();
}

bool PrintVentraOrnDocument(kv::TDM1& dm, const kv::quotation::DocumentJob& job, QString& error) {
    TFrm_Impressions f(dm);
    return kv::composer::PrintComposerDocument(f, job, error);
}

bool ExportVentraOrnCsv(kv::TDM1& dm, const QString& fileNamePath, QString& error) {
    TFrm_Impressions f(dm);
    return kv::composer::ExportComposerCsv(f, fileNamePath, error);
}

} // namespace ventraorn
