/*
 * Turns one configuration into the Ecodesign figures by rating the exchanger at fixed air
 * conditions and evaluating the two fans over the air paths. CalculEcodesignAuPtFct drives the
 * steps: efficiency and pressure drops each come from a rating of their own, and the fan powers
 * come from CalculKWSFP_intLot6. Those powers are then handed to Get_SFPint_auPtFct, so they must
 * be computed first. A step whose inputs or rating fail gives a Figure that is not ok, and what is
 * derived from it follows suit.
 */
#include "EcodesignPoint.h"

#include <KvNumber.h>

#include <cmath>

namespace kv::eco {

namespace {

std::optional<double> number(const QString& text)
{
    double v = 0.0;
    // A text that parses to an infinity or NaN counts as no number, so neither can reach the later
    // sums.
    if (!kv::tryStrToFloat(text, v) || !std::isfinite(v)) return std::nullopt;
    return v;
}

// The program stores the fixed air conditions as texts in its number format.
double condition(const char* text) { return kv::strToFloat(QString::fromLatin1(text)); }

// One rating of the model's exchanger on its own records; none when the model has no HR row,
// the pressure setting is not a number, an airflow is not a number or outside the model's
// range, or the library refused the rating.
std::optional<TGS_OUTPUT> rating(const EcodesignConfig& cfg, const QString& debitExt, double tExt, double hrExt,
                                 const QString& debitInt, double tInt, double hrInt)
{
    if (!cfg.hr || !cfg.port.calculate) return std::nullopt;
    double patm = 1013.0;
    if (!PatmFromSetting(cfg.patm, patm)) return std::nullopt;
    const auto qExt = number(debitExt), qInt = number(debitInt);
    if (!qExt || !qInt) return std::nullopt;
    DutyValues d{*qExt, tExt, hrExt, *qInt, tInt, hrInt};
    // New records for each call: no rating sees the values of an earlier one, and cfg.exchanger is
    // not touched.
    ExchangerRecords rec;
    CalculGS(cfg.port, *cfg.hr, patm, d, rec);
    if (!RatingAccepted(rec)) return std::nullopt;
    return rec.output;
}

// A printed whole number as the page reads it back.
Figure whole(double v)
{
    if (!std::isfinite(v)) return Figure::none();
    // Reading the printed text back makes later sums, such as SFPint, use the whole number shown
    // on the page and not the library's decimals.
    const auto back = number(WholeText(v));
    return back ? Figure::of(*back) : Figure::none();
}

} // namespace

Figure DryThermalEfficiency(const EcodesignConfig& cfg, const QString& DebitExt, const QString& DebitInt)
{
    const auto out = rating(cfg, DebitExt, condition("5"), condition("27"), DebitInt, condition("25"), condition("27"));
    if (!out) return Figure::none();
    return Figure::of((*out)[16]);
}

Figure Get_GS_RendThSec_auPtFct(const EcodesignConfig& cfg, const QString& DebitExt, const QString& DebitInt)
{
    const Figure f = DryThermalEfficiency(cfg, DebitExt, DebitInt);
    return f.ok ? whole(f.value) : f;
}

Figure Get_GS_dPa_auPtFct(const EcodesignConfig& cfg, const QString& DebitExt, const QString& DebitInt,
                          const QString& PulsionExtraction)
{
    // The side is chosen before rating, so an unknown text returns without a call to the exchanger
    // library.
    int pos = 0;
    if (PulsionExtraction == QLatin1String("Pulsion")) pos = 22;
    else if (PulsionExtraction == QLatin1String("Extraction")) pos = 35;
    else return Figure::none();
    const auto out = rating(cfg, DebitExt, condition("20"), condition("30"), DebitInt, condition("20,1"), condition("30"));
    if (!out) return Figure::none();
    return whole((*out)[size_t(pos)]);
}

// The early returns leave both out parameters as the caller passed them. After that point
// pdcIntLot6 is filled only for a path that succeeded, while records is written whatever the paths
// gave.
std::array<Figure, 3> CalculKWSFP_intLot6(const EcodesignConfig& cfg, std::array<Figure, 3>* pdcIntLot6,
                                          SingRecords* records)
{
    std::array<Figure, 3> kw{};
    const QString& supply = cfg.duty[0];
    const QString& extract = cfg.duty[3];
    int q = 0;
    // Both airflows must read as whole numbers. q serves only this test; the values used come from
    // DutyFromTexts.
    if (!kv::tryStrToInt(supply, q) || !kv::tryStrToInt(extract, q)) return kw;
    DutyValues design;
    if (!DutyFromTexts(cfg.duty[0], cfg.duty[1], cfg.duty[2], cfg.duty[3], cfg.duty[4], cfg.duty[5], design)) return kw;
    double patm = 1013.0;
    if (!PatmFromSetting(cfg.patm, patm)) return kw;

    // Copies: the configuration's records stay as they are.
    SingRecords sing = cfg.sing;
    ExchangerRecords exchanger = cfg.exchanger;
    // The exchanger at 20 °C and 30 % on both sides, which the path sums below use.
    DutyValues at20 = design;
    // Only temperatures and humidities are replaced; the airflows stay those of the design duty.
    at20.tExt = condition("20");
    at20.hrExt = condition("30");
    at20.tInt = condition("20");
    at20.hrInt = condition("30");
    if (cfg.hr && cfg.port.calculate) {
        CalculGS(cfg.port, *cfg.hr, patm, at20, exchanger);
    } else {
        // Without a rating the copy still holds the configuration's earlier results; clearing the
        // flag keeps them from passing as a rating at 20 °C.
        exchanger.calculated = false;
    }

    if (!cfg.recipe || !cfg.fanPower) return kw;
    PathInputs in;
    in.modeleHR = cfg.modele;
    // The paths get the design duty, not at20, although the exchanger records passed with it hold
    // the 20 °C rating.
    in.duty = design;
    in.preheatElectric = cfg.preChauffage == 1;
    in.postheatElectric = cfg.postChauffage == 1;
    in.frostLimit = cfg.frostLimit;
    in.rows = cfg.rows;
    in.port = cfg.port;
    if (cfg.hr) in.hr = *cfg.hr;
    in.patmHPa = patm;
    AirPaths paths(*cfg.recipe, in, sing, exchanger);

    // Extract fan first, then the supply fan (whose path re-rates the exchanger at the design
    // conditions with the electric pre-heater).
    const PathTotal e = paths.CalculPDCAirVicie(true);
    if (e.ok()) {
        // Evaluated before CalculPDCAirNeuf runs, since that path can replace the rating in
        // exchanger and the extract fan would then be computed from the pre-heated one.
        kw[1] = cfg.fanPower(3, extract, e, sing, exchanger, cfg.pdcExtE);
        if (pdcIntLot6) (*pdcIntLot6)[1] = Figure::of(e.pdc);
    }
    const PathTotal s = paths.CalculPDCAirNeuf(true);
    if (s.ok()) {
        kw[2] = cfg.fanPower(6, supply, s, sing, exchanger, cfg.pdcExtP);
        if (pdcIntLot6) (*pdcIntLot6)[2] = Figure::of(s.pdc);
    }
    if (records) *records = sing;
    return kw;
}

Figure Get_SFPint_auPtFct(const EcodesignConfig& cfg, const QString& DebitExt, const QString& DebitInt,
                          const std::array<Figure, 3>& KWSFPLot6)
{
    const Figure dPp = Get_GS_dPa_auPtFct(cfg, DebitExt, DebitInt, QStringLiteral("Pulsion"));
    const Figure dPe = Get_GS_dPa_auPtFct(cfg, DebitExt, DebitInt, QStringLiteral("Extraction"));
    const auto qExt = number(DebitExt), qInt = number(DebitInt);
    const auto pS = number(cfg.pstatExtPulsion), pE = number(cfg.pstatExtExtraction);
    // One missing input, including either fan's power, withholds the whole SFPint; no partial sum
    // is given.
    if (!dPp.ok || !dPe.ok || !qExt || !qInt || !pS || !pE || !KWSFPLot6[1].ok || !KWSFPLot6[2].ok)
        return Figure::none();
    SfpIntInputs in;
    in.debitExt = *qExt;
    in.debitInt = *qInt;
    in.dpExchSupply = dPp.value;
    in.dpExchExtract = dPe.value;
    // The filter drops are read from the configuration's own records, not from the copy that
    // CalculKWSFP_intLot6 ran through the paths.
    in.dpFilterSupply = cfg.sing.SingFILTREpul.PDC;
    in.dpFilterExtract = cfg.sing.SingFILTREext.PDC;
    in.pExtSupply = *pS;
    in.pExtExtract = *pE;
    // Index 2 is the supply fan and index 1 the extract fan; swapping them would pair each power
    // with the other side's airflow and drops.
    in.powerSupply = KWSFPLot6[2].value;
    in.powerExtract = KWSFPLot6[1].value;
    return SfpInt(in);
}

EcodesignFigures CalculEcodesignAuPtFct(const EcodesignConfig& cfg)
{
    EcodesignFigures f;
    f.etaT = Get_GS_RendThSec_auPtFct(cfg, cfg.debitPulsion, cfg.debitExtraction);
    f.dpSupply = Get_GS_dPa_auPtFct(cfg, cfg.debitPulsion, cfg.debitExtraction, QStringLiteral("Pulsion"));
    f.dpExtract = Get_GS_dPa_auPtFct(cfg, cfg.debitPulsion, cfg.debitExtraction, QStringLiteral("Extraction"));
    f.KWSFPLot6 = CalculKWSFP_intLot6(cfg, &f.pdcIntLot6);
    f.sfpInt = Get_SFPint_auPtFct(cfg, cfg.debitPulsion, cfg.debitExtraction, f.KWSFPLot6);
    if (const auto q = number(cfg.debitPulsion)) f.airflow = Figure::of(*q);
    ComplianceInputs in;
    in.etaT = f.etaT;
    in.sfpInt = f.sfpInt;
    in.airflow = f.airflow;
    in.filterSupply = cfg.sing.SingFILTREpul.txt3;
    in.filterExtract = cfg.sing.SingFILTREext.txt3;
    f.compliance = Compliance(in);
    return f;
}

} // namespace kv::eco
