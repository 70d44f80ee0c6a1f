// The blocks of the optional equipment and of the separate pages: the heaters, the casing,
// the IRS detail, the certificates, the sound detail and the coil section.

#include "Src_Impressions.h"

#include "ParioEcodesign.h"

#include <EcodesignProgram.h>

#include <KvNumber.h>
#include <KvSys.h>
#include <Src_DM1.h>

namespace pario {

void TFrm_Impressions::PrintKWPDF(const kv::MySING& MonKW, int start)
{
    auto c = ctx();
    kv::doc::PrintKWPDF(c, MonKW, MonKW.sing + QStringLiteral("Ext"), start);
}

void TFrm_Impressions::PrintCasingPDF(int start, int /*nochoix*/)
{
    auto c = ctx();
    kv::doc::PrintTitledDescriptionPDF(c, QStringLiteral("txt0787"), QStringLiteral("CasingPPE"), start);
}

bool TFrm_Impressions::CheckIRSinOption()
{
    return kv::doc::CheckIRSinOption(kv::doc::ReadIrsRows(m_doc.dm(), m_dm.S.ModeleHR), m_st.AccessoiresBase,
                                     m_st.AccessoiresOption);
}

void TFrm_Impressions::PrintDetailIRS(int start)
{
    auto c = ctx();
    kv::doc::PrintDetailIRS(c, kv::doc::ReadIrsRows(m_doc.dm(), m_dm.S.ModeleHR), m_st.AccessoiresBase,
                            m_st.AccessoiresOption, m_doc.DrawingFile(QStringLiteral("IRS.wmf")), start);
}

void TFrm_Impressions::PrintCertificatPEBPDF(int start)
{
    auto c = ctx();
    kv::doc::PebValues v;
    // The certificate row of the unit's article code; none: empty texts, "no" and "AC".
    v.row = kv::doc::ReadCertifPEB(m_doc.dm(), QStringLiteral("CODEID"), kv::doc::Cell(m_detail, 0, 0));
    v.logoFile = m_doc.logoPrintFile();
    for (int i = 0; i < 4; ++i) v.address[i] = m_doc.settingUser(QStringLiteral("adresse") + QString::number(i + 1));
    v.unitDescription = kv::doc::Cell(m_detail, 0, 1);
    v.debitLS = m_dm.S.DebitLS;
    v.langue = m_dm.S.LangueID;
    v.date = kv::Clock::now().date().toString(QStringLiteral("dd/MM/yyyy"));
    v.dateBottom = 105;
    kv::doc::PrintCertificatPEBPDF(c, v, start);
}

void TFrm_Impressions::PrintDetailNS()
{
    m_kit->setOrientation(QPageLayout::Portrait);
    m_kit->newPage();
    auto c = ctx();
    kv::doc::SoundDetailValues v;
    v.pulsion = &m_st.FanPulsion;
    v.extraction = &m_st.FanExtraction;
    v.logoFile = m_doc.logoPrintFile();
    for (int i = 0; i < 4; ++i) v.address[i] = m_doc.settingUser(QStringLiteral("adresse") + QString::number(i + 1));
    v.testRoom = m_dm.TextSoundTestRoom();
    const QString room = m_dm.profile().title + QStringLiteral("\\SoundTestRoom");
    auto& set = m_dm.settings();
    v.R = set.readString(room, QStringLiteral("R"), QString());
    v.Config = set.readString(room, QStringLiteral("Config"), QString());
    v.Z = set.readString(room, QStringLiteral("Z"), QString());
    v.z = kv::doc::DocNum(set.readString(room, QStringLiteral("z"), QStringLiteral("20,40")));
    kv::doc::PrintDetailNS(c, v);
}

kv::eco::CertificateData TFrm_Impressions::certificateData()
{
    kv::eco::CertificateData d =
        kv::eco::CertificateDataOf(m_dm, kv::doc::Cell(m_detail, 0, 1), m_doc.DrawingFile(QStringLiteral("logoPrint.bmp")));
    // PARIO DV's typologies: two non-residential, two residential.
    d.nonResidential = {QStringLiteral("txt0745"), QStringLiteral("txt0746")};
    d.residential = {QStringLiteral("txt0747"), QStringLiteral("txt0748")};
    return d;
}

void TFrm_Impressions::PrintCertificatLOT6PDF(int start)
{
    auto c = ctx();
    const kv::eco::CertifLOT6Row row = kv::eco::ReadCertifLOT6(m_dm, QStringLiteral("CODEID"), kv::doc::Cell(m_detail, 0, 0));
    kv::eco::PrintCertificatLOT6PDF(c, certificateData(), row, start);
}

void TFrm_Impressions::PrintCertificatLOT6auPtFct_UVNR_UVDF_PDF(int start, bool GRAPHLOT6)
{
    auto c = ctx();
    // The figures of the Ecodesign pass, on copies of the configuration's records.
    const kv::eco::EcodesignFigures f = kv::eco::CalculEcodesignAuPtFct(EcodesignConfigOf(m_dm, m_st, choices));
    const QString graph =
        m_doc.DrawingFile(QStringLiteral("EcodesignArea") + m_dm.S.ModeleHR + QStringLiteral(" 2018.png"));
    kv::eco::PrintCertificatLOT6auPtFct_UVNR_UVDF_PDF(c, certificateData(), f.compliance, kv::eco::CompliancePresetsOf(m_dm),
                                                      start, GRAPHLOT6, graph);
}
void TFrm_Impressions::PrintSectionBAPDF(const QString& /*choix*/, int /*nochoix*/) {}

} // namespace pario
