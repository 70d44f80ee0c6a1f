// The blocks of the optional equipment and of the separate pages: the heaters, the casing,
// the IRS detail, the certificates, the sound detail and the coil section.

#include "Src_Impressions.h"

#include "ParioEcodesign.h"

#include <EcodesignProgram.h>

#include <KvNumber.h>
#include <KvSys.h>
#include <Src_DM1.h>

namespace pario {

void TFrm_Impressions::PrintCasingPDF(int start, int /*nochoix*/)
{
    auto c = ctx();
    kv::doc::PrintTitledDescriptionPDF(c, QStringLiteral("txt0787"), QStringLiteral("CasingPPE"), start);
}

QVariantMap TFrm_Impressions::pebRow()
{
    // The certificate row of the unit's article code.
    return kv::doc::ReadCertifPEB(m_doc.dm(), QStringLiteral("CODEID"), kv::doc::Cell(m_detail, 0, 0));
}

void TFrm_Impressions::adjustCertificateData(kv::eco::CertificateData& d)
{
    // PARIO DV's typologies: two non-residential, two residential.
    d.nonResidential = {QStringLiteral("txt0745"), QStringLiteral("txt0746")};
    d.residential = {QStringLiteral("txt0747"), QStringLiteral("txt0748")};
}

kv::eco::CertifLOT6Row TFrm_Impressions::lot6Row()
{
    return kv::eco::ReadCertifLOT6(m_dm, QStringLiteral("CODEID"), kv::doc::Cell(m_detail, 0, 0));
}

kv::eco::EcodesignConfig TFrm_Impressions::ecodesignConfig() { return EcodesignConfigOf(m_dm, m_st, choices); }

QString TFrm_Impressions::ecodesignGraphFile()
{
    return m_doc.DrawingFile(QStringLiteral("EcodesignArea") + m_dm.S.ModeleHR + QStringLiteral(" 2018.png"));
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

kv::doc::CoilSectionValues TFrm_Impressions::coilValues()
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
    return v;
}

void TFrm_Impressions::PrintSectionBAPDF(const QString& choix, int nochoix)
{
    PrintBAEntetePDF(choix, 10);
    PrintBASchemaPDF(LigneDebut);
    PrintBAProductionPDF(LigneDebut);
    PrintBADescriptionPDF(LigneDebut);
    PrintBABatteriePDF(LigneDebut);
    if (!m_dm.S.ModeleHR.contains(QLatin1String("1000 GT"))) PrintBAERSRPDF(LigneDebut);
    PrintBAVEXPDF(LigneDebut);
    // The condensate kit prints nothing.
    PrintBAMSPDF(LigneDebut);
    PrintBADetailPrixPDF(LigneDebut, kv::doc::CountCodes(m_ba));
    if (nochoix != kFicheTechnique) PrintBAPrixPDF(LigneDebut);
    companyLine();
}

} // namespace pario
