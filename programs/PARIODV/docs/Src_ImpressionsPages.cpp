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
// ---------------------------------------------------------------------------------------
// External coil section

namespace {

bool oneOf(const QString& m, std::initializer_list<const char*> list)
{
    for (const char* s : list)
        if (m == QLatin1String(s)) return true;
    return false;
}

// The side modules' drawing numbers: none, mixing box, duct connection.
int sideDrawing(int item) { return item == 1 ? 105 : item == 2 ? 106 : -1; }
int centreDrawing(int item)
{
    switch (item) {
    case 0: return 100;
    case 1: return 101;
    case 2: return 102;
    case 3:
    case 4: return 103;
    default: return -1;
    }
}

std::array<QString, 2> crossSection(const QString& m)
{
    if (oneOf(m, {"300T R", "300T L", "400T R", "400T L", "450 GT R", "450T GT R", "450 GT R OUT", "450 BE R",
                  "450 BE R OUT", "450 R", "450 R OUT", "600 GT R", "600 GT R OUT", "450 GT L", "450T GT L",
                  "450 GT L OUT", "450 BE L", "450 BE L OUT", "450 L", "450 L OUT", "600 GT L", "600 GT L OUT"}))
        return {QStringLiteral("320"), QStringLiteral("500")};
    if (oneOf(m, {"800 GT R", "800 GT R OUT", "800 GT L", "800 GT L OUT"})) return {QStringLiteral("400"), QStringLiteral("700")};
    if (oneOf(m, {"1000 GT R", "1000 GT R OUT", "1000 GT L", "1000 GT L OUT"}))
        return {QStringLiteral("400"), QStringLiteral("900")};
    return {};
}

std::array<QString, 2> mixingBox(const QString& m)
{
    if (oneOf(m, {"300T R", "400T R", "450 GT R", "450 GT R OUT", "450T GT R", "450 BE R", "450 BE R OUT", "450 R",
                  "450 R OUT", "600 GT R", "600 GT R OUT", "300T L", "400T L", "450 GT L", "450 GT L OUT", "450T GT L",
                  "450 BE L", "450 BE L OUT", "450 L", "450 L OUT", "600 GT L", "600 GT L OUT"}))
        return {QStringLiteral("0"), QStringLiteral("0")};
    if (oneOf(m, {"800 GT R", "800 GT R OUT", "800 GT L", "800 GT L OUT"})) return {QStringLiteral("465"), QStringLiteral("465")};
    if (oneOf(m, {"1000 GT R", "1000 GT R OUT", "1000 GT L", "1000 GT L OUT"}))
        return {QStringLiteral("365"), QStringLiteral("825")};
    return {};
}

} // namespace

float TFrm_Impressions::GetTaille(int nodessin1, int nodessin2)
{
    return kv::doc::GetTaille(m_doc.dm(), m_dm.S.ModeleHR, nodessin1, nodessin2);
}

float TFrm_Impressions::GetPoids(int nodessin1, int nodessin2, int nodessin3)
{
    return kv::doc::GetPoids(m_doc.dm(), m_dm.S.ModeleHR, nodessin1, nodessin2, nodessin3);
}

kv::doc::CoilSectionInputs TFrm_Impressions::coilInputs()
{
    kv::doc::CoilSectionInputs in;
    in.modele = m_dm.S.ModeleHR;
    in.coil = m_st.NVBA;
    in.gridBA = m_ba;
    kv::doc::CoilPanel& p = in.panel;
    p.application = choices.coilApplication;
    p.left = choices.coilLeft;
    p.right = choices.coilRight;
    p.mounting = choices.coilMounting;
    p.orientation = -1;
    // The pictures as the configuration form shows them.
    const auto& z = m_st.coilPictureSizes;
    p.widthBAL = z[0].width();
    p.heightBAL = z[0].height();
    p.widthBAC = z[1].width();
    p.heightBAC = z[1].height();
    p.widthBAR = z[2].width();
    p.heightBAR = z[2].height();
    p.coilPicture = m_st.coilPictureFile;
    in.ficheTechnique = ficheTechnique();
    in.showPrixAvecDetail = m_dm.S.ShowPrixAvecDetail;
    in.showPrixBrut = m_dm.S.ShowPrixBrut;
    in.coeffRemise = m_dm.S.CoeffRemise;
    in.decimales = m_dm.S.Decimales;
    in.debitLS = m_dm.S.DebitLS;
    in.conditions = m_dm.S.MyConditions;
    in.taille = [this](int a, int b) { return GetTaille(a, b); };
    in.poids = [this](int a, int b, int c) { return GetPoids(a, b, c); };
    return in;
}

void TFrm_Impressions::coilBlock(const std::function<void(kv::doc::CoilSection&)>& block)
{
    kv::doc::CoilSectionValues v;
    v.descriptionKey = QStringLiteral("HR_BAext");
    v.mountingSuffix = QStringLiteral(" - OUT");
    v.drawingNumbers = [](const kv::doc::CoilPanel& c) {
        return std::array<int, 3>{sideDrawing(c.left), centreDrawing(c.application), sideDrawing(c.right)};
    };
    v.crossSection = &crossSection;
    v.connectionDiameter = [](const QString& m) {
        for (const char* s : {"300", "450", "600", "800"})
            if (m.contains(QLatin1String(s))) return true;
        return false;
    };
    v.mixingBoxDimensions = &mixingBox;
    v.mixingBoxPicture = m_doc.DrawingFile(QStringLiteral("ms.wmf"));
    const kv::doc::CoilSectionInputs in = coilInputs();
    auto c = ctx();
    const QString choix = m_choix;
    c.header = [this, choix](int start, const QString& unitText) { PrintEntetePDF(choix, start, &unitText); };
    kv::doc::CoilSection section(c, v, in);
    block(section);
}

void TFrm_Impressions::PrintHRkBAEntetePDF(const QString& choix, int start)
{
    m_choix = choix;
    coilBlock([&](kv::doc::CoilSection& s) { s.PrintEntetePDF(start); });
}
void TFrm_Impressions::PrintHRkBASchemaPDF(int start)
{
    coilBlock([&](kv::doc::CoilSection& s) { s.PrintSchemaPDF(start); });
}
void TFrm_Impressions::PrintHRkBACotesPoidsPDF(int start)
{
    coilBlock([&](kv::doc::CoilSection& s) { s.PrintCotesPoidsPDF(start); });
}
void TFrm_Impressions::PrintHRkBAProductionPDF(int start)
{
    coilBlock([&](kv::doc::CoilSection& s) { s.PrintProductionPDF(start); });
}
void TFrm_Impressions::PrintHRkBADescriptionPDF(int start)
{
    coilBlock([&](kv::doc::CoilSection& s) { s.PrintDescriptionPDF(start); });
}
void TFrm_Impressions::PrintHRkBABatteriePDF(int start)
{
    coilBlock([&](kv::doc::CoilSection& s) { s.PrintBatteriePDF(start); });
}
void TFrm_Impressions::PrintHRkBAERSRHRkPDF(int start)
{
    coilBlock([&](kv::doc::CoilSection& s) { s.PrintERSRPDF(start); });
}
void TFrm_Impressions::PrintHRkBAVEXPDF(int start)
{
    coilBlock([&](kv::doc::CoilSection& s) { s.PrintVEXPDF(start); });
}
void TFrm_Impressions::PrintHRkBATKPDF(int /*start*/) {}
void TFrm_Impressions::PrintHRkBAMSPDF(int start)
{
    coilBlock([&](kv::doc::CoilSection& s) { s.PrintMSPDF(start); });
}
void TFrm_Impressions::PrintHRkBADetailPrixPDF(int start, int nbre)
{
    coilBlock([&](kv::doc::CoilSection& s) { s.PrintDetailPrixPDF(start, nbre); });
}
void TFrm_Impressions::PrintHRkBAPrixPDF(int start)
{
    coilBlock([&](kv::doc::CoilSection& s) { s.PrintPrixPDF(start); });
}

void TFrm_Impressions::PrintSectionBAPDF(const QString& choix, int nochoix)
{
    PrintHRkBAEntetePDF(choix, 10);
    PrintHRkBASchemaPDF(LigneDebut);
    PrintHRkBAProductionPDF(LigneDebut);
    PrintHRkBADescriptionPDF(LigneDebut);
    PrintHRkBABatteriePDF(LigneDebut);
    if (!m_dm.S.ModeleHR.contains(QLatin1String("1000 GT"))) PrintHRkBAERSRHRkPDF(LigneDebut);
    PrintHRkBAVEXPDF(LigneDebut);
    PrintHRkBATKPDF(LigneDebut);
    PrintHRkBAMSPDF(LigneDebut);
    PrintHRkBADetailPrixPDF(LigneDebut, kv::doc::CountCodes(m_ba));
    if (nochoix != kFicheTechnique) PrintHRkBAPrixPDF(LigneDebut);
    auto c = ctx();
    kv::doc::PrintCompanyLine(c, m_doc.companyLineText(), Ligne);
}

} // namespace pario
