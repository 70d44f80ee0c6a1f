// The energy-performance (PEB) certificate page and the CSV article lists.

#include "Src_Impressions.h"

#include <DocCsv.h>

#include <KvNumber.h>
#include <KvSys.h>
#include <OffreCsv.h>

#include <cmath>

namespace hsgt {

// ---------------------------------------------------------------------------------------
// PEB certificate

QString TFrm_Impressions::BoolToTranslatedStr(bool Val, int /*IdLangue*/) {
    return T(Val ? QStringLiteral("txt0086") : QStringLiteral("txt0087"));
}

QString TFrm_Impressions::BoolToCourant(bool Val, int IdLangue) { return kv::doc::BoolToCourant(Val, IdLangue); }

void TFrm_Impressions::PrintCertificatPEBPDF(int start) {
    kv::eco::DocContext ctx = blockContext();
    kv::doc::PebValues v;
    // The certificate row of the unit's article code; none: empty texts and "no".
    v.row = kv::doc::ReadCertifPEB(m_dm, QStringLiteral("CODEID"), cell(m_detail, 0, 0));
    v.logoFile = m_doc.logoPrintFile();
    for (int i = 0; i < 4; ++i) v.address[i] = m_doc.settingUser(QStringLiteral("adresse") + QString::number(i + 1));
    v.unitDescription = cell(m_detail, 0, 1);
    v.debitLS = m_dm.DebitLS();
    v.langue = m_dm.LangueID();
    v.date = kv::Clock::now().date().toString(QStringLiteral("dd/MM/yyyy"));
    v.dateBottom = 95;
    kv::doc::PrintCertificatPEBPDF(ctx, v, start);
}

// ---------------------------------------------------------------------------------------
// CSV article lists

bool TFrm_Impressions::ExportOffreCSV(const QString& FileNamePath) {
    snapshot();
    kv::OffreCsvError error;
    if (!kv::doc::ExportOffreCSV(m_dm, m_detail, m_ba, BAExterne, m_st.AccessoiresBase,
                                 countWithQuantity(m_st.AccessoiresBase), m_st.AccessoiresHorsBase,
                                 countWithQuantity(m_st.AccessoiresHorsBase), FileNamePath, error)) {
        fail(error.key, error.args);
        return false;
    }
    return true;
}

} // namespace hsgt
