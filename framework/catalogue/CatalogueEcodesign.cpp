// The Ecodesign sheets, the compliance check and the assessment sheet of the catalogue
// printing form, on the shared Ecodesign pages with the catalogue's data: the CertifLOT6 row
// of the unit's article code, the four typology keys, the sound column of the thermal class,
// the working-point figures from the fan and filter records.
#include "CatalogueCertificates.h"
#include "CatalogueImpressions.h"

#include <DmRecords.h>
#include <EcodesignProgram.h>
#include <KvNumber.h>
#include <Src_DM1.h>

#include <cmath>
#include <optional>

namespace kv {

namespace {
// Gives no value for a text that does not read, and also for infinity or NaN, which would
// otherwise spread through every sum they enter.
std::optional<double> number(const QString& text) {
    double v = 0.0;
    if (!tryStrToFloat(text, v) || !std::isfinite(v)) return std::nullopt;
    return v;
}
// Keeps a missing value apart from a real zero: "0" becomes a figure of 0, an unreadable text
// becomes none.
eco::Figure figureOf(const QString& text) {
    const auto v = number(text);
    return v ? eco::Figure::of(*v) : eco::Figure::none();
}
} // namespace

eco::CertificateData CatalogueImpressions::certificateData() {
    eco::CertificateData d = eco::CertificateDataOf(m_dm, doc::Cell(m_detail, 0, 1), m_doc.logoPrintFile());
    d.nonResidential = {QStringLiteral("txt0745"), QStringLiteral("txt0746")};
    d.residential = {QStringLiteral("txt0747"), QStringLiteral("txt0748")};
    // The sound power of the configured thermal class: T3/TB2 or T2/TB2.
    const int t2tb2 = inputs.choices.insulation;
    // Choice 0 takes the standard sound column and 1 the T2/TB2 one. Any other index, such as -1
    // for no selection, names no column.
    d.soundColumn = t2tb2 == 0 ? eco::kSoundColumn : t2tb2 == 1 ? eco::kSoundColumnT2TB2 : QString();
    d.graphAirflowUnit = QStringLiteral(" (m³/h) - (l/s)");
    return d;
}

// The lookup key is the first cell of the price lines, so these must be filled before a sheet is
// printed.
eco::CertifLOT6Row CatalogueImpressions::certifLOT6Row() {
    return eco::ReadCertifLOT6(m_dm, QStringLiteral("CODEID"), doc::Cell(m_detail, 0, 0));
}

void CatalogueImpressions::PrintCertificatLOT6PDF(int start) {
    auto c = ctx();
    eco::PrintCertificatLOT6PDF(c, certificateData(), certifLOT6Row(), start);
}

void CatalogueImpressions::PrintCertificatLOT6_UVNR_UVDF_PDF(int start) {
    auto c = ctx();
    // Built only for its web and soundColumn fields, so this sheet takes the same sound column as
    // the full certificate.
    const eco::CertificateData d = certificateData();
    eco::PrintCertificatLOT6_UVNR_UVDF_PDF(c, certifLOT6Row(), d.web, start, d.soundColumn);
}

void CatalogueImpressions::PrintCertificatLOT6_UVR_UVDF_PDF(int start) {
    auto c = ctx();
    const eco::CertificateData d = certificateData();
    eco::PrintCertificatLOT6_UVR_UVDF_PDF(c, certifLOT6Row(), d.web, start, d.soundColumn);
}

QString CatalogueImpressions::Get_GS_RendThSec_auPtFct(const QString&, const QString&) { return {}; }

// The last argument names the side, "Pulsion" or "Extraction", as sfpIntAt passes it. No pressure
// drop is calculated here; the empty result goes through number like any other text.
QString CatalogueImpressions::Get_GS_dPa_auPtFct(const QString&, const QString&, const QString&) { return {}; }

const MySING& CatalogueImpressions::ecodesignFilter(bool supply) {
    return sing(supply ? iRSingFILTREpul : iRSingFILTREext);
}

// DebitExt is used as the supply airflow and DebitInt as the extract airflow. The external
// pressures come from the fan records and not from the arguments, so the airflows passed should
// belong to the same working point as those records.
eco::Figure CatalogueImpressions::sfpIntAt(const QString& DebitExt, const QString& DebitInt) {
    const auto dpS = number(Get_GS_dPa_auPtFct(DebitExt, DebitInt, QStringLiteral("Pulsion")));
    const auto dpE = number(Get_GS_dPa_auPtFct(DebitExt, DebitInt, QStringLiteral("Extraction")));
    const auto qS = number(DebitExt), qE = number(DebitInt);
    const auto pS = number(FanPulsion(m_dm.S).PstatExtFan), pE = number(FanExtraction(m_dm.S).PstatExtFan);
    // All six texts must read. One missing value gives no figure at all, because a sum with a gap
    // would look like a valid but too favourable result.
    if (!dpS || !dpE || !qS || !qE || !pS || !pE) return eco::Figure::none();
    eco::SfpIntInputs in;
    in.debitExt = *qS;
    in.debitInt = *qE;
    in.dpExchSupply = *dpS;
    in.dpExchExtract = *dpE;
    in.dpFilterSupply = ecodesignFilter(true).PDC;
    in.dpFilterExtract = ecodesignFilter(false).PDC;
    in.pExtSupply = *pS;
    in.pExtExtract = *pE;
    // The two fan powers are members of the printing form and are not checked here, so they must
    // be set before this is called.
    in.powerSupply = PuissanceVentiloPulsion;
    in.powerExtract = PuissanceVentiloExtraction;
    return eco::SfpInt(in);
}

// The text "0" stands for a missing figure as well, so code that has to tell the two apart must
// use sfpIntAt, as LOT6Figures does.
QString CatalogueImpressions::Get_SFPint_auPtFct(const QString& DebitExt, const QString& DebitInt) {
    const eco::Figure f = sfpIntAt(DebitExt, DebitInt);
    return f.ok ? eco::WholeText(f) : QStringLiteral("0");
}

eco::ComplianceFigures CatalogueImpressions::LOT6Figures() {
    const QString qs = FanPulsion(m_dm.S).debitfan, qe = FanExtraction(m_dm.S).debitfan;
    eco::ComplianceInputs in;
    // ηt enters the bonus as the routine's text reads (72,9 gives −3, not the −0 of 73).
    in.etaTText = Get_GS_RendThSec_auPtFct(qs, qe);
    in.etaT = figureOf(in.etaTText);
    in.sfpInt = sfpIntAt(qs, qe);
    // Only the supply fan's airflow counts here; the extract airflow enters through the efficiency
    // and the SFP.
    in.airflow = figureOf(qs);
    in.filterSupply = ecodesignFilter(true).txt3;
    in.filterExtract = ecodesignFilter(false).txt3;
    return eco::Compliance(in);
}

// A verdict that could not be reached counts as not compliant.
bool CatalogueImpressions::CheckLOT6Compliance() { return LOT6Figures().compliant.value_or(false); }

QString CatalogueImpressions::EcodesignAreaFile() {
    // The parts are joined without separators, and the only added space is the one before 2018:
    // model "A", rotor type "B" and fan type "C" give "EcodesignAreaABC 2018.png". The picture
    // files must be named exactly so.
    return m_doc.DrawingFile(QStringLiteral("EcodesignArea") + m_dm.S.ModeleHR + ecodesignRotorType() + inputs.fanType +
                             QStringLiteral(" 2018.png"));
}

void CatalogueImpressions::PrintCertificatLOT6auPtFct_UVNR_UVDF_PDF(int start, bool GRAPHLOT6) {
    // The row is read as the sheet does; none of its fields is printed here.
    (void)certifLOT6Row();
    const eco::ComplianceFigures f = LOT6Figures();
    auto c = ctx();
    // The area picture's name is built only when the graph is wanted; otherwise an empty name is
    // passed.
    eco::PrintCertificatLOT6auPtFct_UVNR_UVDF_PDF(c, certificateData(), f, eco::CompliancePresetsOf(m_dm), start,
                                                  GRAPHLOT6, GRAPHLOT6 ? EcodesignAreaFile() : QString());
}

void CatalogueImpressions::PrintCertificatSundaHusPDF(int start) {
    auto c = ctx();
    // The kv:: prefix picks the free function; the plain name would find this member, which takes
    // one argument.
    kv::PrintCertificatSundaHusPDF(c, SundaHusValuesOf(m_doc), start);
}

} // namespace kv
