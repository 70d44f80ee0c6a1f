#pragma once
// The printing form of the VENTRA ORN catalogue: quotation, technical sheet and order form on
// two pages (first: header with the unit's schema, description, production list, price detail,
// base accessories and price block; second: header, option accessories, company and conditions
// lines), the plan as one landscape page; no module blocks and no Ecodesign page. The header
// carries the second logo "logoZEK". The job and the blocks are the composer's.

#include <ComposerImpressions.h>

namespace ventraorn {

class TFrm_Impressions : public kv::composer::ComposerImpressions {
public:
    explicit TFrm_Impressions(kv::TDM1& dm);

protected:
    void layoutDocument(const QString& choix, int nochoix, bool LOT6) override;
    void jobHeader(kv::doc::HeaderValues& h) override;
};

// The composer profile's document calls of the quotation forms.
bool PrintVentraOrnDocument(kv::TDM1& dm, const kv::quotation::DocumentJob& job, QString& error);
bool ExportVentraOrnCsv(kv::TDM1& dm, const QString& fileNamePath, QString& error);

} // namespace ventraorn
