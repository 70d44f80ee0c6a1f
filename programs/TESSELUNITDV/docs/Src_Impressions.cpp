/*
 * Produces the printed documents of the unit by feeding the framework's page blocks with values
 * from the model code, the calculated components, the form choices and the database. The technical
 * pages and the coil section are drawn from top to bottom: each block starts where the previous
 * one left LigneDebut, so the order of the calls is the order on paper. The certificate rows are
 * looked up by the version in the choices, while header, sound and HR supply go by the current
 * model code. The measured sound is read from a table row, fitted to a curve and read off at the
 * unit's airflow.
 */
#include "Src_Impressions.h"

#include "TesselEcodesign.h"

#include <CurveReadOff.h>
#include <EcodesignProgram.h>
#include <KvNumber.h>
#include <Src_DM1.h>
#include <Src_Main.h>
#include <TesselRules.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tessel {

namespace {
bool has1000(const QString& m) { return m.contains(QLatin1String("1000")); }
} // namespace

DocChoices DocChoicesOf(const TFrm_Main& form)
{
    DocChoices c;
    c.preheat = form.wwRadioGroup1->itemIndex();
    c.postheat = form.wwRadioGroup8->itemIndex();
    c.coil = form.SpeedButtonBA->isChecked();
    c.version = form.wwRadioGroupVARD->itemIndex();
    c.coilApplication = form.wwRadioGroupBAC->itemIndex();
    c.coilLeft = form.wwRadioGroupBAL->itemIndex();
    c.coilRight = form.wwRadioGroupBAR->itemIndex();
    c.coilMounting = form.wwRadioGroupBAVEX->itemIndex();
    return c;
}

// The fields not set here keep the defaults of DocChoices. A model code outside the range leaves
// version at -1, for which VariantName is empty and the certificate rows stay empty.
DocChoices DocChoicesOf(const kv::TDM1& dm)
{
    DocChoices c;
    c.version = VersionOfModele(dm.S.ModeleHR);
    return c;
}

// The empty check keeps the bare range title from being used as a search key in the certificate
// tables.
QString VariantName(int version)
{
    const QString m = ModeleOfVersion(version);
    return m.isEmpty() ? QString() : QStringLiteral("TESSEL UNIT DV ") + m;
}

std::optional<double> MeasuredSoundLevel(const QVector<QPair<QString, QString>>& points, double q)
{
    kv::PlotArray in{}, out{};
    int n = 0;
    for (const auto& pt : points) {
        // Reading stops at the first incomplete pair, so points after a gap are lost: with (500,
        // 40), (1000, 46), a blank and (2000, 55) two points remain, and an airflow of 1500 gives
        // no level. The limit of 15 matches the columns MeasuredSoundPoints reads.
        if (n >= 15 || pt.first.isEmpty() || pt.second.isEmpty()) break;
        in[size_t(n)] = {kv::doc::DocNum(pt.first), kv::doc::DocNum(pt.second)};
        ++n;
    }
    // The spline needs two points; a level is read only inside the measured range.
    if (n < 2) return std::nullopt;
    constexpr int kNbPoints = 50;
    if (kv::Spline(in, n, out, kNbPoints) != kv::SplineStatus::Ok) return std::nullopt;
    // The limits are the two ends of the fitted curve, so the points must come in rising airflow;
    // if the curve ran downwards, lo would exceed hi and no airflow would pass.
    const double lo = out[0].x, hi = out[kNbPoints - 1].x;
    // Written as a negated range test so that an airflow that is not a number is refused as well.
    if (!(q >= lo && q <= hi)) return std::nullopt;
    return double(kv::ReadOffCurve(out, kNbPoints, q));
}

TFrm_Impressions::TFrm_Impressions(kv::TDM1& dm, kv::PlateUnitState& st, DocChoices c) : kv::PlateUnitImpressions(dm, st, c)
{
}

// ---------------------------------------------------------------------------------------
// Values

void TFrm_Impressions::adjustHeader(kv::doc::HeaderValues& h)
{
    // The model line: the range title and the model, then the weight.
    h.unitDescription = T(QStringLiteral("txt0712")) + QStringLiteral(" ") + Modele();
    h.weightSeparator = QStringLiteral(": ");
}

QVariantMap TFrm_Impressions::pebRow()
{
    const QString name = VariantName(choices.version);
    // A version outside the six selects no row.
    if (name.isEmpty()) return {};
    return kv::doc::ReadCertifPEB(m_doc.dm(), QStringLiteral("TYPEHR"), name);
}

// Uses the same name and key column as pebRow, so both certificates belong to the same version.
kv::eco::CertifLOT6Row TFrm_Impressions::lot6Row()
{
    const QString name = VariantName(choices.version);
    if (name.isEmpty()) return {};
    return kv::eco::ReadCertifLOT6(m_dm, QStringLiteral("TYPEHR"), name);
}

kv::eco::EcodesignConfig TFrm_Impressions::ecodesignConfig() { return EcodesignConfigOf(m_dm, m_st, choices); }

// An empty name means there is no graph for this model.
QString TFrm_Impressions::ecodesignGraphFile()
{
    // One graph for every version of the size.
    if (!has1000(Modele())) return QString();
    return m_doc.DrawingFile(QStringLiteral("EcodesignArea1000 2018.png"));
}

void TFrm_Impressions::adjustSoundDetail(kv::doc::SoundDetailValues& v)
{
    // The room correction is a fixed subtraction per band.
    v.a = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    v.b = {-4.0f, -11.5f, -17.25f, -26.0f, -27.5f, -27.75f, -33.25f, -37.0f};
    // Its fan page prints no sound level: the bands are lifted by 3 dB, the room level
    // correction and a term of their own.
    static const float c[8] = {8.0f, 7.0f, 1.5f, -3.0f, -1.5f, -4.9f, -2.5f, -3.5f};
    // With v.z at 2 the first band is lifted by 3 + 2 + 8 = 13 and the fourth by 3 + 2 - 3 = 2.
    for (size_t k = 0; k < 8; ++k) v.lift[k] = 3.0f + float(v.z) + c[k];
}

kv::doc::CoilSectionValues TFrm_Impressions::coilValues()
{
    kv::doc::CoilSectionValues v;
    v.descriptionKey = QStringLiteral("HRyBA");
    v.mountingSuffix = QStringLiteral(" - VEX");
    // The three numbers stand for left side, coil and right side, in that order. A side item other
    // than 0 to 2 gives -1, the number that lists no price rows. Left 1, application 2 and right 3
    // give 3200, 3000 and -1.
    v.drawingNumbers = [](const kv::doc::CoilPanel& c) {
        auto side = [](int item) { return item == 0 ? 700 : item == 1 ? 3200 : item == 2 ? 3300 : -1; };
        return std::array<int, 3>{side(c.left), CoilDrawingNumber(c.application), side(c.right)};
    };
    // Other sizes get two empty texts.
    v.crossSection = [](const QString& m) -> std::array<QString, 2> {
        if (has1000(m)) return {QStringLiteral("400"), QStringLiteral("700")};
        return {};
    };
    v.connectionDiameter = [](const QString& m) { return has1000(m); };
    v.productionWithDescription = true;
    return v;
}

// ---------------------------------------------------------------------------------------
// Page count

int TFrm_Impressions::GetNbrePage(int nochoix, bool PEB, bool /*NS*/, bool LOT6)
{
    // Rounds up to whole pages: 0 gives 0, 560 gives 1 and 561 gives 2.
    auto pages = [](int height) { return (height + 559) / 560; };
    const auto& s = m_st.sing;
    int pages1 = 0, pages2 = 0;
    // An order form has no technical part, so pages1 stays 0 for it. The sum below follows the
    // blocks of layoutTechnicalPages, so a block added or removed there needs its height changed
    // here too.
    if (nochoix == kOffre || nochoix == kFicheTechnique) {
        int a = 8 * (n(UnitDescriptionKey()) + 1) + 4;
        a += 44;
        a += 8 * (n(QStringLiteral("ZEK")) + 1) + 106;
        a += 8 * (n(ControlBoxKey()) + 1) + 10;
        // A pressure drop above 0 is the sign that a heater is fitted. layoutTechnicalPages,
        // postHeater and supplyRecord use the same test and must agree with this one.
        if (s.SingKWin.PDC > 0) a += 8 * (n(QStringLiteral("KWin")) + 1) + 34;
        a += 8 * (n(ExchangerKey()) + 1) + 94;
        if (s.SingKWout.PDC > 0) a += 8 * (n(QStringLiteral("KWout")) + 1) + 102;
        a += 8 * (n(QStringLiteral("HRy_GF")) + 2) + 74;
        // The height is added once, however many of the four positions are occupied; the damper
        // line below works the same way.
        if (s.SingAirNeufER.sing == QLatin1String("ER") || s.SingAirVicieER.sing == QLatin1String("ER") ||
            s.SingAirVicieSR.sing == QLatin1String("SR") || s.SingAirNeufSR.sing == QLatin1String("SR"))
            a += 18;
        if (!s.SingAU.sing.isEmpty() || !s.SingAUCT.sing.isEmpty() || !s.SingVK.sing.isEmpty()) a += 18;
        pages1 = pages(a);
    }
    // The second part covers the quality-control code and the accessories, and it is the one part
    // an order form has.
    if (nochoix == kOffre || nochoix == kFicheTechnique || nochoix == kBonCommande) {
        int b = 24;
        if (!m_dm.S.CodeBarreQC.isEmpty()) b += 38;
        const qsizetype len = m_st.Accessoires.size();
        // Accessories count by quantity, so a list without quantities adds neither lines nor its
        // heading of 24.
        const int nb = kv::doc::CountWithQuantity(m_st.AccessoiresBase, len);
        if (nb > 0) b += 8 * nb + 24;
        b += 52;
        const int no = kv::doc::CountWithQuantity(m_st.AccessoiresOption, len);
        if (no > 0) b += 8 * no + 24;
        pages2 = pages(b);
    }
    // The two parts are rounded separately because the second starts on a new page: heights of 600
    // and 500 make 2 + 1 = 3 pages, although 1100 would fit on 2.
    int result = pages1 + pages2;
    // From here on the separate pages are added, whatever the document kind. The Ecodesign part
    // takes a second page for the typology "txt0745".
    if (choices.coil) result += 1;
    if (PEB) result += 1;
    if (LOT6) {
        result += 1;
        if (Lot6Typology() == QLatin1String("txt0745")) result += 1;
    }
    return result;
}

// ---------------------------------------------------------------------------------------
// Technical pages

void TFrm_Impressions::layoutTechnicalPages(const QString& choix, int nochoix)
{
    // Each breakIf comes before its block and names the height the block needs, so a block that no
    // longer fits moves to the next page as a whole. LigneDebut is passed afterwards because the
    // break may have changed it.
    PrintAlimentationPDF(LigneDebut);
    // The break depends on the description text existing, but the fan block is printed either way.
    if (m_doc.DescriptionExists(QStringLiteral("ZEK"))) breakIf(choix, nochoix, 8 * (n(QStringLiteral("ZEK")) + 1) + 102);
    PrintVentiloPDF(LigneDebut);
    breakIf(choix, nochoix, 8 * (n(QStringLiteral("BruitHRy")) + 2) + 54);
    PrintBruitMesureHRyPDF(LigneDebut);
    breakIf(choix, nochoix, 8 * (n(ControlBoxKey()) + 2));
    PrintCB4PDF(LigneDebut, nochoix);
    // The pre-heater is printed before the exchanger and the post-heater after it, each with its
    // own description.
    if (m_st.sing.SingKWin.PDC > 0) {
        breakIf(choix, nochoix, 8 * (n(QStringLiteral("KWin")) + 1) + 30);
        PrintKWPDF(m_st.sing.SingKWin, LigneDebut);
    }
    breakIf(choix, nochoix, 8 * (n(ExchangerKey()) + 1) + 98);
    PrintHRPDF(LigneDebut);
    if (m_st.sing.SingKWout.PDC > 0) {
        breakIf(choix, nochoix, 8 * (n(QStringLiteral("KWout")) + 1) + 30);
        PrintKWPDF(m_st.sing.SingKWout, LigneDebut);
    }
    breakIf(choix, nochoix, 8 * (n(QStringLiteral("HRy_GF")) + 2) + 70);
    PrintfiltreHRyPDF(LigneDebut);
    breakIf(choix, nochoix, 12);
    PrintERSRHRyPDF(LigneDebut);
    breakIf(choix, nochoix, 12);
    PrintAUVKHRyPDF(LigneDebut);
}

// The pre-heater is not counted here, even when it is fitted.
kv::doc::HeaterCount TFrm_Impressions::postHeater() const
{
    // The unit's one supply, with the post-heater's when there is one.
    kv::doc::HeaterCount h;
    h.kwout = m_st.sing.SingKWout.PDC > 0;
    h.nbreKW = h.kwout ? 1 : 0;
    return h;
}

// A fitted post-heater supplies the values itself and the HR table is not read. Otherwise
// positionHr true reads the model's HR row into m_hrSupply, and false returns what the last such
// read left there.
kv::doc::SupplyRecord TFrm_Impressions::supplyRecord(bool positionHr)
{
    kv::doc::SupplyRecord r;
    r.nbreAlim = 1;
    const kv::MySING& kw = m_st.sing.SingKWout;
    if (kw.PDC > 0) {
        r.v[0] = kw.txt2;
        r.a[0] = kw.Dim_ext + QStringLiteral(" A max.");
        r.prot[0] = kw.txt3;
        return r;
    }
    if (positionHr) {
        // Cleared before the query, so that a missing row or a failed read leaves empty texts and
        // not the values of the model read before.
        m_hrSupply = kv::doc::SupplyRecord{};
        m_hrSupply.nbreAlim = 1;
        // A database error is swallowed on purpose of printing on: the document then shows one
        // supply with empty values.
        try {
            kv::db::Rows hr = m_dm.KalvorGroupSession.select(m_dm.profile().databaseName,
                                                             QStringLiteral("SELECT * FROM HR WHERE MODELE=:m"),
                                                             {{QStringLiteral("m"), Modele()}});
            // The first row counts if the table holds several for the model.
            if (!hr.rows.empty()) {
                auto col = [&](const char* c) {
                    const QString name = QString::fromLatin1(c);
                    // A column the table does not have gives an empty text, so an older table
                    // layout does not stop the print.
                    return hr.column(name) >= 0 ? hr.value(0, name).toString() : QString();
                };
                m_hrSupply.v[0] = col("AlimV");
                m_hrSupply.a[0] = col("AlimA");
                m_hrSupply.prot[0] = col("AlimProt");
            }
        } catch (const kv::db::DbError&) {
        }
    }
    return m_hrSupply;
}

void TFrm_Impressions::PrintAlimentationPDF(int start)
{
    auto c = ctx();
    kv::doc::PrintAlimentationPDF(c, supplyRecord(true), postHeater(), start, QStringLiteral(" :"));
}

void TFrm_Impressions::PrintProductionPDF(int start)
{
    auto c = ctx();
    kv::doc::ProductionLayout layout;
    layout.extraSupplyNote = false;
    // The HR row of the model, as the supply block reads it (an order form has no supply block).
    kv::doc::PrintProductionPDF(c, m_detail, supplyRecord(true), postHeater(), start, layout);
}

void TFrm_Impressions::PrintVentiloPDF(int start)
{
    auto c = ctx();
    kv::doc::FanPageValues v = fanPageValues();
    // The sound is left to PrintBruitMesureHRyPDF, which the page layout calls as the next block
    // with measured values.
    v.soundPart = false;
    kv::doc::PrintVentiloPDF(c, v, start);
}

QVector<QPair<QString, QString>> MeasuredSoundPoints(kv::TDM1& dm, const QString& modele)
{
    // The first row of the program and the model (exact match on both).
    QVector<QPair<QString, QString>> points;
    // A table that cannot be read counts as a model without measurements, so callers see an empty
    // list and no exception.
    try {
        kv::db::Rows rows = dm.KalvorGroupSession.select(
            kv::TDM1::SharedDatabase, QStringLiteral("SELECT * FROM BruitMesure WHERE PGM = :p AND GROUPE = :g"),
            {{QStringLiteral("p"), QStringLiteral("TESSELUNITDV")}, {QStringLiteral("g"), modele}});
        for (size_t r = 0; r < rows.rows.size(); ++r) {
            // SQLite compares "=" exactly; the check keeps a case-insensitive column honest.
            if (rows.value(r, QStringLiteral("PGM")).toString() != QLatin1String("TESSELUNITDV") ||
                rows.value(r, QStringLiteral("GROUPE")).toString() != modele)
                continue;
            // Blank cells are appended too. They keep the gap in its place, which is what makes
            // MeasuredSoundLevel stop there and not join points across it.
            for (int i = 1; i <= 15; ++i) {
                // The column number has two digits: 7 gives "07", so the pair comes from M3H_07
                // and dBA_07.
                const QString s = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
                points.append({rows.value(r, QStringLiteral("M3H_") + s).toString().trimmed(),
                               rows.value(r, QStringLiteral("dBA_") + s).toString().trimmed()});
            }
            break;
        }
    } catch (const kv::db::DbError&) {
    }
    return points;
}

std::optional<double> CasingSoundPower(kv::TDM1& dm, const QString& modele, double q)
{
    const std::optional<double> lp = MeasuredSoundLevel(MeasuredSoundPoints(dm, modele), q);
    if (!lp) return std::nullopt;
    // Free field at 3 m: the power spreads over a sphere of 4π × 3² m².
    return *lp + 10.0 * std::log10(4.0 * std::numbers::pi * 3.0 * 3.0);
}

void TFrm_Impressions::PrintBruitMesureHRyPDF(int start)
{
    auto c = ctx();
    kv::eco::DocPen p(c);
    const QStringList lines = p.description(QStringLiteral("BruitHRy"));
    const int cLines = int(lines.size());
    const int top = start;
    p.PosCourante() = top;
    // The frame grows with the description. With top at 100 and three lines, the lines stand at
    // 112, 120 and 128, L is 132, the level is written at 144, the frame ends at 154 and the next
    // block starts at 158.
    p.PosBloc() = top + 8 * (cLines + 1);
    const int L = p.PosBloc();
    p.font(8);
    p.frame(30, top, 450, L + 22);
    p.font(8, true);
    p.text(35, top + 3, p.T(QStringLiteral("txt0451")));
    p.font(8);
    for (int k = 1; k <= cLines; ++k) p.text(35, top + 4 + 8 * k, lines[k - 1]);
    p.text(35, L + 12, p.T(QStringLiteral("txt00713")) + QStringLiteral(" :"));

    const double q = kv::doc::DocNum(m_dm.S.unitDuty().Edit1);
    const std::optional<double> dB = MeasuredSoundLevel(MeasuredSoundPoints(m_dm, Modele()), q);
    // Without a level the label stays and the value and its unit are left out, so the height of
    // the block is the same in both cases.
    if (dB) {
        p.textRight(340, 420, L + 12, kv::floatToStrFixed(float(*dB), 5, 1));
        p.text(430, L + 12, QStringLiteral("dBA"));
    }
    // Both positions are moved below the frame, since the following block starts from them;
    // without this it would be drawn over this one.
    p.PosCourante() = p.PosBloc() = L + 26;
}

void TFrm_Impressions::PrintfiltreHRyPDF(int start)
{
    auto c = ctx();
    kv::doc::PrintFiltrePDF(c, m_st.sing.SingFILTREpul, m_st.sing.SingFILTREext, QStringLiteral("HRy_GF"), start, true,
                            QStringLiteral(" :"));
}

void TFrm_Impressions::PrintERSRHRyPDF(int start)
{
    auto c = ctx();
    kv::doc::PrintERSRPDF(c, m_st.sing.SingAirNeufER, m_st.sing.SingAirVicieER, m_st.sing.SingAirNeufSR,
                          m_st.sing.SingAirVicieSR, start);
}

void TFrm_Impressions::PrintAUVKHRyPDF(int start)
{
    // Whatever the configuration's other choices: nothing without a damper code.
    auto c = ctx();
    kv::doc::PrintAUVKPDF(c, m_st.sing.SingAU, m_st.sing.SingAUCT, m_st.sing.SingVK, start, false);
}

// ---------------------------------------------------------------------------------------
// External coil section

void TFrm_Impressions::PrintSectionBAPDF(const QString& choix, int nochoix)
{
    // The section begins at the fixed position 10 and has no breakIf between its blocks: it is
    // laid out as the single page that GetNbrePage adds for it.
    PrintBAEntetePDF(choix, 10);
    PrintBASchemaPDF(LigneDebut);
    PrintBAProductionPDF(LigneDebut);
    PrintBADescriptionPDF(LigneDebut);
    PrintBABatteriePDF(LigneDebut);
    if (has1000(Modele())) PrintBAERSRPDF(LigneDebut);
    PrintBAVEXPDF(LigneDebut);
    PrintHRyBATKPDF(LigneDebut);
    PrintHRyBAMSPDF(LigneDebut);
    // The price lines are printed on a technical sheet as well; the price block after them is the
    // part left out there.
    PrintBADetailPrixPDF(LigneDebut, kv::doc::CountCodes(m_ba));
    if (nochoix != kFicheTechnique) PrintBAPrixPDF(LigneDebut);
    companyLine();
}

// ---------------------------------------------------------------------------------------
// Ecodesign

QString TFrm_Impressions::Get_SFPint_auPtFct(const QString& DebitExt, const QString& DebitInt)
{
    // The configuration is built once and used for both the fan power limit figures and the
    // result, so the two rest on the same state.
    const kv::eco::EcodesignConfig cfg = ecodesignConfig();
    const kv::eco::Figure f = kv::eco::Get_SFPint_auPtFct(cfg, DebitExt, DebitInt, kv::eco::CalculKWSFP_intLot6(cfg));
    return kv::eco::WholeText(f);
}

} // namespace tessel
