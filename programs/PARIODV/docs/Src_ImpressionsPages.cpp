// The blocks of the separate pages and of the optional equipment: the heaters, the casing,
// the IRS detail, the coil section, the certificates and the sound detail.

#include "Src_Impressions.h"

#include <Src_DM1.h>

namespace pario {

void TFrm_Impressions::PrintKWPDF(const kv::MySING& /*MonKW*/, int /*start*/) {}
void TFrm_Impressions::PrintCasingPDF(int /*start*/, int /*nochoix*/) {}
bool TFrm_Impressions::CheckIRSinOption() { return false; }
void TFrm_Impressions::PrintDetailIRS(int /*start*/) {}
void TFrm_Impressions::PrintDetailNS() {}
void TFrm_Impressions::PrintCertificatPEBPDF(int /*start*/) {}
void TFrm_Impressions::PrintCertificatLOT6PDF(int /*start*/) {}
void TFrm_Impressions::PrintCertificatLOT6auPtFct_UVNR_UVDF_PDF(int /*start*/, bool /*GRAPHLOT6*/) {}
void TFrm_Impressions::PrintSectionBAPDF(const QString& /*choix*/, int /*nochoix*/) {}

} // namespace pario
