// Certificates: every unit a program can print has its energy-performance row (where the
// program offers the certificate) and its Ecodesign row, a typology of its kind (two air flows
// or one; residential only up to 1000 m³/h), the figures its sheet's layout prints, and the
// area graph of the working-point page. A fan unit's or a plate-exchanger unit's Ecodesign
// figures are those the program evaluates for the unit at the row's declared point, within 5 %
// (a sound power within 1 dB).

#include "CatalogueCheck.h"
#include "SvgShapes.h"

#include <AirPaths.h>
#include <ComposerPressure.h>
#include <ComposerProgram.h>
#include <EcodesignFigures.h>
#include <FanEvaluation.h>
#include <FanUnitCatalogue.h>
#include <FanUnitCertificate.h>
#include <FanUnitEvaluation.h>
#include <KevProfile.h>
#include <KordaProfile.h>
#include <OrnFan.h>
#include <KvNumber.h>
#include <PlateUnitCertificates.h>
#include <UnitExchanger.h>

#include <QFileInfo>

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <tuple>
#include <optional>

namespace kv::check {

namespace {

enum class Flow { Two, One, Either };

// How a program prints its Ecodesign sheet.
struct Sheet {
    const char* program;
    const char* key; // the CertifLOT6 column the sheet reads the row by
    Flow flow;
    bool codeFromUnit; // the sheet names the unit's own article code, not the row's
};
const Sheet kSheets[] = {
    {"VENTRAHSGT", "CODEID", Flow::Two, false}, {"PARIODV", "CODEID", Flow::Two, false},
    {"TESSELUNITDV", "TYPEHR", Flow::Two, false}, {"VENTRAKM", "CODEID", Flow::Two, false},
    {"KEV", "TYPEHR", Flow::One, true},         {"KORDA", "TYPEHR", Flow::One, true},
    {"ORN", "TYPEHR", Flow::Either, false},
};

struct Unit {
    QString key;     // the value the sheet reads the row by
    QString model;   // the model of the unit's tables
    double maxAirflow = 0; // m³/h, 0: unknown
    QStringList graphs;    // the area graph(s) of its working-point page
};

double num(const QString& s, bool* ok = nullptr) { return number(QVariant(s), ok); }

// The largest airflow of a fan (m³/h): the top of its operating range, else of its curve.
double fanMax(const CatalogueDb& sh, const QString& code)
{
    double best = 0;
    for (const QString& t : {QStringLiteral("Fan_ecm"), QStringLiteral("Fan_ac")}) {
        if (!sh.hasTable(t))
            continue;
        const DbRows r = sh.select(QStringLiteral("SELECT * FROM ") + ident(t) + QStringLiteral(" WHERE CODEID=?"), {code});
        for (size_t i = 0; i < r.size(); ++i) {
            bool ok = false;
            const double top = number(r.value(i, QStringLiteral("PLAGEMAX")), &ok);
            if (ok && top > 0) {
                best = std::max(best, top);
                continue;
            }
            for (int k = 1; k <= 15; ++k) {
                const double q = number(r.value(i, QStringLiteral("M3H_%1").arg(k, 2, 10, QLatin1Char('0'))), &ok);
                if (ok)
                    best = std::max(best, q);
            }
        }
    }
    return best;
}

QHash<QString, double> modelAirflows(const CatalogueDb& db)
{
    QHash<QString, double> out;
    if (!db.hasColumn(QStringLiteral("HR"), QStringLiteral("DEBITMAX")))
        return out;
    const DbRows r = db.select(QStringLiteral("SELECT MODELE, DEBITMAX FROM HR"));
    for (size_t i = 0; i < r.size(); ++i) {
        const QString m = r.text(i, QStringLiteral("MODELE")).toUpper();
        out[m] = std::max(out.value(m), number(r.value(i, QStringLiteral("DEBITMAX"))));
    }
    return out;
}

std::vector<Unit> unitsOf(const Catalogue& c, const CheckedProgram& p, const Sheet& s)
{
    const CatalogueDb& db = c.product(p);
    const CatalogueDb& sh = c.shared();
    const QHash<QString, double> flows = modelAirflows(db);
    std::vector<Unit> out;
    const QString key = p.key;
    if (QLatin1String(s.key) == QLatin1String("CODEID")) {
        for (const UnitArticle& a : unitArticles(c, p)) {
            Unit u{a.code, a.model, flows.value(a.model.toUpper()), {}};
            if (key == QLatin1String("VENTRAKM")) {
                // The graph of the model's wheel and fan: the form offers the PREMIUM wheel.
                const DbRows hr = db.select(QStringLiteral("SELECT DISTINCT ROTORtype, FANtype FROM HR WHERE MODELE=? "
                                                           "AND ROTORtype='PREMIUM'"), {a.model});
                for (size_t i = 0; i < hr.size(); ++i)
                    u.graphs << QStringLiteral("EcodesignArea%1%2%3 2018.png")
                                    .arg(a.model, hr.text(i, QStringLiteral("ROTORtype")), hr.text(i, QStringLiteral("FANtype")));
            } else {
                u.graphs << QStringLiteral("EcodesignArea%1 2018.png").arg(a.model);
            }
            out.push_back(u);
        }
    } else if (key == QLatin1String("TESSELUNITDV")) {
        for (const QString& m : flows.keys()) {
            const DbRows hr = db.select(QStringLiteral("SELECT MODELE FROM HR WHERE MODELE=?"), {m});
            const QString model = hr.size() ? hr.text(0, QStringLiteral("MODELE")) : m;
            out.push_back({rangeOf(key) + u' ' + model, model, flows.value(m), {QStringLiteral("EcodesignArea1000 2018.png")}});
        }
    } else if (key == QLatin1String("KEV") || key == QLatin1String("KORDA")) {
        // One row per size ("KEV 400", "KORDA 9") for the EC units of that size.
        const QString t = key.toLower();
        const DbRows u = db.select(QStringLiteral("SELECT LIBELLE, VENTILO FROM %1 WHERE TYPE<>'AC'").arg(ident(db.table(t))));
        QMap<QString, double> bySize;
        for (size_t i = 0; i < u.size(); ++i) {
            const QString size = rangeOf(key) + u' ' + u.text(i, QStringLiteral("LIBELLE")).section(u' ', 1, 1);
            bySize[size] = std::max(bySize.value(size), fanMax(sh, u.text(i, QStringLiteral("VENTILO"))));
        }
        for (auto it = bySize.begin(); it != bySize.end(); ++it)
            out.push_back({it.key(), it.key(), it.value(), {}});
    } else if (db.hasTable(QStringLiteral("ventraorn"))) {
        // A size with two fans in parallel moves twice its fan's airflow.
        const QStringList twins = composer::ModularUnitProfile(rangeOf(key)).doubleFanModels;
        const DbRows u = db.select(QStringLiteral("SELECT LIBELLE, VENTILO FROM ventraorn"));
        for (size_t i = 0; i < u.size(); ++i) {
            const QString model = u.text(i, QStringLiteral("LIBELLE"));
            out.push_back({model, model, fanMax(sh, u.text(i, QStringLiteral("VENTILO"))) * (twins.contains(model) ? 2 : 1), {}});
        }
    }
    std::sort(out.begin(), out.end(), [](const Unit& a, const Unit& b) { return a.key < b.key; });
    return out;
}

// What a row's layout prints that a unit's row must hold, as "column: what is wrong".
QStringList rowFaults(const DbRows& r, size_t i, const Sheet& s, const Unit& u)
{
    QStringList out;
    auto v = [&](const char* c) { return r.text(i, QString::fromLatin1(c)).trimmed(); };
    auto filled = [&](const char* c) {
        if (v(c).isEmpty())
            out << QStringLiteral("%1 empty").arg(QLatin1String(c));
    };
    auto positive = [&](const char* c) {
        bool ok = false;
        const double x = num(v(c), &ok);
        if (!ok || !(x > 0))
            out << QStringLiteral("%1 \"%2\" is no figure above zero").arg(QLatin1String(c), v(c));
        return ok ? x : 0.0;
    };
    const QString typ = v("TYPOLOGIE").toLower();
    const bool residential = typ == QLatin1String("txt0747") || typ == QLatin1String("txt0748");
    const bool two = typ == QLatin1String("txt0745") || typ == QLatin1String("txt0747");
    if (!residential && !two && typ != QLatin1String("txt0746")) {
        out << QStringLiteral("TYPOLOGIE \"%1\" is none of the four typologies").arg(v("TYPOLOGIE"));
        return out;
    }
    if (s.flow == Flow::Two && !two)
        out << QStringLiteral("TYPOLOGIE %1 is a one-flow unit's, this one has two air flows").arg(typ);
    if (s.flow == Flow::One && two)
        out << QStringLiteral("TYPOLOGIE %1 is a bidirectional unit's, this one has one air flow").arg(typ);
    if (residential && u.maxAirflow > 1000.5)
        out << QStringLiteral("TYPOLOGIE %1 is residential for a unit of %2 m³/h").arg(typ).arg(std::round(u.maxAirflow));
    if (!s.codeFromUnit)
        filled("CODEID");
    filled("MOTORISATION");
    positive("PUISSANCEelecABS");
    if (two) {
        filled("TYPESRC");
        const double eta = positive("RENDTHERM");
        if (eta > 100)
            out << QStringLiteral("RENDTHERM %1 % above 100 %").arg(v("RENDTHERM"));
    }
    if (!residential) {
        filled("FABRICANT");
        const double q = positive("DEBITnominal");
        if (u.maxAirflow > 0 && q * 3600 > u.maxAirflow * 1.05)
            out << QStringLiteral("DEBITnominal %1 m³/s is %2 m³/h, above the unit's %3 m³/h")
                       .arg(v("DEBITnominal")).arg(std::round(q * 3600)).arg(std::round(u.maxAirflow));
        positive("SFPINT");
    } else {
        filled("FOURNISSEUR");
        const double qmax = positive("DEBITmax");
        if (u.maxAirflow > 0 && qmax > u.maxAirflow * 1.05)
            out << QStringLiteral("DEBITmax %1 m³/h above the unit's %2 m³/h").arg(v("DEBITmax")).arg(std::round(u.maxAirflow));
        if (u.maxAirflow > 0 && qmax > 0 && qmax < u.maxAirflow * 0.5)
            out << QStringLiteral("DEBITmax %1 m³/h for a unit of %2 m³/h").arg(v("DEBITmax")).arg(std::round(u.maxAirflow));
        const double qref = positive("DEBITref");
        // The reference airflow is 70 % of the largest, in m³/s.
        if (qmax > 0 && qref > 0 && std::abs(qref * 3600 - 0.7 * qmax) > 0.15 * 0.7 * qmax)
            out << QStringLiteral("DEBITref %1 m³/s is not 70 % of DEBITmax %2 m³/h").arg(v("DEBITref"), v("DEBITmax"));
        positive("SPI");
        for (const char* sec : {"SECfr", "SECmoy", "SECch"}) {
            bool ok = false;
            num(v(sec), &ok);
            if (!ok)
                out << QStringLiteral("%1 \"%2\" is no figure").arg(QLatin1String(sec), v(sec));
        }
        filled("CLASSEenergetique");
    }
    return out;
}

std::optional<FanEcmRow> ecFanRow(const CatalogueDb& sh, const QString& code);

// The largest power (W) of an EC fan's full-speed curve over the airflows lo .. hi: its points
// inside and its values at both ends, linear between the points; 0 without a curve.
double largestFanPower(const CatalogueDb& sh, const QString& fan, double lo, double hi)
{
    const std::optional<FanEcmRow> f = ecFanRow(sh, fan);
    if (!f)
        return 0;
    std::vector<std::pair<double, double>> pts;
    for (size_t k = 0; k < f->M3H.size(); ++k) {
        bool okQ = false, okW = false;
        const double q = number(QVariant(f->M3H[k]), &okQ), w = number(QVariant(f->WATT[k]), &okW);
        if (!okQ || !okW)
            break;
        pts.emplace_back(q, w);
    }
    double best = 0;
    for (size_t k = 0; k < pts.size(); ++k) {
        if (pts[k].first >= lo && pts[k].first <= hi)
            best = std::max(best, pts[k].second);
        if (k + 1 < pts.size())
            for (const double x : {lo, hi})
                if (pts[k].first <= x && x <= pts[k + 1].first && pts[k + 1].first > pts[k].first)
                    best = std::max(best, pts[k].second + (pts[k + 1].second - pts[k].second) * (x - pts[k].first)
                                                              / (pts[k + 1].first - pts[k].first));
    }
    return best;
}

// The articles of one model (the unit and its heater versions) are one casing with one
// certified range: its energy-performance rows measure the largest airflow of the model's
// range (HR DEBITMAX, within 5 %) and airflows within it (not below DEBITMIN), their fans'
// largest power is the largest its EC fan (HR MAPPING) draws over the range (within 5 %), and
// all rows of the model print the same airflows, fan power and efficiencies; its Ecodesign
// rows of the residential layout give that largest airflow too.
void oneRangePerCasing(const CatalogueDb& db, const CatalogueDb& sh, const CheckedProgram& p, const DbRows& rows, Report& r)
{
    if (!db.hasColumn(QStringLiteral("CertifPEB"), QStringLiteral("TYPEHR"))
        || !db.hasColumn(QStringLiteral("HR"), QStringLiteral("DEBITMIN")))
        return;
    // A model whose rows give several ranges (a range by fan type or wheel) is left out: its
    // certified range is the configuration's.
    QHash<QString, std::pair<double, double>> range; // model (upper case): DEBITMIN, DEBITMAX
    QSet<QString> several;
    QHash<QString, QString> fanOf; // model (upper case): its EC fan
    const DbRows hr = db.select(QStringLiteral("SELECT * FROM HR"));
    for (size_t i = 0; i < hr.size(); ++i) {
        bool okLo = false, okHi = false;
        const double lo = number(hr.value(i, QStringLiteral("DEBITMIN")), &okLo);
        const double hi = number(hr.value(i, QStringLiteral("DEBITMAX")), &okHi);
        const QString model = hr.text(i, QStringLiteral("MODELE")).trimmed().toUpper();
        if (!okLo || !okHi)
            continue;
        if (range.contains(model) && range.value(model) != std::pair{lo, hi})
            several.insert(model);
        range[model] = {lo, hi};
        fanOf[model] = hr.text(i, QStringLiteral("MAPPING")).trimmed();
    }
    for (const QString& m : several)
        range.remove(m);
    const QStringList same{QStringLiteral("DEBIT1"), QStringLiteral("DEBIT2"), QStringLiteral("DEBIT3"),
                           QStringLiteral("DEBIT4"), QStringLiteral("WmaxFANS"), QStringLiteral("REND1"),
                           QStringLiteral("REND2"), QStringLiteral("REND3"), QStringLiteral("REND4")};
    QStringList faults;
    QHash<QString, size_t> first; // model: its first row
    auto key = [&](size_t i) { return rows.text(i, p.certificateKey); };
    // A row names its model by the HR code or by the range's name before it ("TESSEL UNIT DV 1000").
    const QString rangeName = rangeOf(p.key).toUpper() + u' ';
    for (size_t i = 0; i < rows.size(); ++i) {
        QString model = rows.text(i, QStringLiteral("TYPEHR")).trimmed();
        if (!range.contains(model.toUpper()) && model.toUpper().startsWith(rangeName))
            model = model.mid(rangeName.size());
        const auto it = range.constFind(model.toUpper());
        if (it == range.constEnd())
            continue;
        const auto [lo, hi] = *it;
        QStringList f;
        bool ok = false;
        const double q1 = number(rows.value(i, QStringLiteral("DEBIT1")), &ok);
        if (ok && std::abs(q1 - hi) > 0.05 * hi)
            f << QStringLiteral("DEBIT1 %1 m³/h is not the model's largest airflow %2 m³/h").arg(rows.text(i, QStringLiteral("DEBIT1"))).arg(hi);
        for (int k = 1; k <= 4; ++k) {
            const double qk = number(rows.value(i, QStringLiteral("DEBIT%1").arg(k)), &ok);
            if (ok && qk < 0.95 * lo)
                f << QStringLiteral("DEBIT%1 %2 m³/h below the model's range from %3 m³/h").arg(k).arg(qk).arg(lo);
        }
        // "2 x 283": the power of each of its two fans.
        const QString wmax = rows.text(i, QStringLiteral("WmaxFANS")).trimmed();
        const double fanPower = fanOf.value(model.toUpper()).isEmpty() ? 0 : largestFanPower(sh, fanOf.value(model.toUpper()), lo, hi);
        const double printedPower = number(QVariant(wmax.section(u' ', -1)), &ok);
        if (fanPower > 0 && !wmax.isEmpty() && (!ok || std::abs(printedPower - fanPower) > 0.05 * fanPower))
            f << QStringLiteral("WmaxFANS \"%1\" is not its fan's largest power %2 W over the range").arg(wmax).arg(std::round(fanPower));
        if (!first.contains(model.toUpper())) {
            first[model.toUpper()] = i;
        } else {
            const size_t j = first.value(model.toUpper());
            QStringList differ;
            for (const QString& c : same)
                if (rows.text(i, c).trimmed() != rows.text(j, c).trimmed())
                    differ << QStringLiteral("%1 \"%2\" against \"%3\"").arg(c, rows.text(i, c), rows.text(j, c));
            if (!differ.isEmpty())
                f << QStringLiteral("not the certified range of %1's casing (%2: %3)").arg(model, key(j), differ.join(QStringLiteral(", ")));
        }
        if (!f.isEmpty())
            faults << QStringLiteral("%1 (%2)").arg(key(i), f.join(QStringLiteral("; ")));
    }
    if (db.hasColumn(QStringLiteral("CertifLOT6"), QStringLiteral("DEBITmax"))
        && db.hasColumn(QStringLiteral("CertifLOT6"), QStringLiteral("TYPEHR"))) {
        const DbRows lot6 = db.select(QStringLiteral("SELECT * FROM CertifLOT6"));
        for (size_t i = 0; i < lot6.size(); ++i) {
            const QString typo = lot6.text(i, QStringLiteral("TYPOLOGIE")).toLower();
            if (typo != QLatin1String("txt0747") && typo != QLatin1String("txt0748"))
                continue;
            const auto it = range.constFind(lot6.text(i, QStringLiteral("TYPEHR")).trimmed().toUpper());
            bool ok = false;
            const double qmax = number(lot6.value(i, QStringLiteral("DEBITmax")), &ok);
            if (it != range.constEnd() && ok && std::abs(qmax - it->second) > 0.05 * it->second)
                faults << QStringLiteral("%1 (CertifLOT6 DEBITmax %2 m³/h is not the model's largest airflow %3 m³/h)")
                              .arg(lot6.text(i, p.certificateKey), lot6.text(i, QStringLiteral("DEBITmax")))
                              .arg(it->second);
        }
    }
    if (!faults.isEmpty())
        r.add(p.key, Kind::Certificate, QStringLiteral("%1 certificate rows are not their casing's certified range: %2")
                                            .arg(faults.size()).arg(faults.join(QStringLiteral("; "))));
}

void energyPerformance(const Catalogue& c, const CheckedProgram& p, Report& r)
{
    const CatalogueDb& db = c.product(p);
    if (!db.hasTable(QStringLiteral("CertifPEB")) || !db.hasColumn(QStringLiteral("CertifPEB"), p.certificateKey))
        return;
    QStringList keys;
    if (p.certificateKey == QLatin1String("CODEID"))
        for (const UnitArticle& a : unitArticles(c, p))
            keys << a.code;
    else if (db.hasTable(QStringLiteral("HR")))
        for (const Sheet& s : kSheets)
            if (p.key == QLatin1String(s.program))
                for (const Unit& u : unitsOf(c, p, s))
                    keys << u.key;
    QStringList missing;
    for (const QString& k : keys) {
        const DbRows row = db.select(QStringLiteral("SELECT COUNT(*) AS n FROM CertifPEB WHERE %1=? COLLATE NOCASE")
                                         .arg(ident(p.certificateKey)), {k});
        if (row.value(0, QStringLiteral("n")).toInt() == 0)
            missing << k;
    }
    if (!missing.isEmpty())
        r.add(p.key, Kind::Certificate, QStringLiteral("%1 units have no CertifPEB row: %2").arg(missing.size()).arg(missing.join(QStringLiteral(", "))));
    // Every figure of the certificate's rows: four airflows (whole numbers) and efficiencies.
    const DbRows rows = db.select(QStringLiteral("SELECT * FROM CertifPEB"));
    QStringList bad;
    for (size_t i = 0; i < rows.size(); ++i) {
        QStringList f;
        for (int k = 1; k <= 4; ++k) {
            const QString d = rows.text(i, QStringLiteral("DEBIT%1").arg(k)).trimmed();
            bool ok = false;
            const int q = d.toInt(&ok);
            if (!ok || q <= 0)
                f << QStringLiteral("DEBIT%1 \"%2\"").arg(k).arg(d);
            bool okE = false;
            const double e = number(rows.value(i, QStringLiteral("REND%1").arg(k)), &okE);
            if (!okE || !(e > 0) || e > 100)
                f << QStringLiteral("REND%1 \"%2\"").arg(k).arg(rows.text(i, QStringLiteral("REND%1").arg(k)));
        }
        if (!f.isEmpty())
            bad << QStringLiteral("%1 (%2)").arg(rows.text(i, p.certificateKey), f.join(QStringLiteral(", ")));
    }
    if (!bad.isEmpty())
        r.add(p.key, Kind::Certificate, QStringLiteral("%1 CertifPEB rows print no figure: %2").arg(bad.size()).arg(bad.join(QStringLiteral("; "))));
    oneRangePerCasing(db, c.shared(), p, rows, r);
}

// The fan units' Ecodesign figures against the program's own evaluation of each unit at the
// row's nominal point (DEBITnominal m³/s, PRESSIONextNom Pa): the internal pressure drop of
// its casing, the power at that duty, the static fan efficiency and the internal specific fan
// power (internal drop over that efficiency), the face velocity through the casing's
// cross-section at the fan (its plan data, casingSection; within 5 %) and the ducted casing's
// A-weighted sound power (within 1 dB). The row's other columns are not the unit's figures to
// compute: DEBITnominal and PRESSIONextNom are the declared point the figures are taken at,
// FUITESext the declared casing leakage (a measurement no unit data give), TYPEHR, CODEID and
// CONFIGURATION name the unit, TYPOLOGIE, FABRICANT and MOTORISATION are texts the sheet rules
// hold, and the heat-recovery and residential columns stay empty for a unit without them.
// A row with an article code is its unit's (in the casing configuration it names, else in the
// one its fan type's list opens in); a row without serves, and is held against, every EC unit
// of its size.
struct FanRange {
    const char* program;
    fanunit::FanUnitProfile (*profile)();
    ProgramProfile (*programProfile)();
};
const FanRange kFanRanges[] = {
    {"KEV", &kevFanUnitProfile, &kevProfile},
    {"KORDA", &kordaFanUnitProfile, &kordaProfile},
};

template <size_t N>
void fill(std::array<QString, N>& out, const DbRows& r, size_t i, const char* prefix, bool twoDigits)
{
    for (size_t k = 0; k < N; ++k)
        out[k] = r.text(i, twoDigits ? QStringLiteral("%1_%2").arg(QLatin1String(prefix)).arg(k + 1, 2, 10, QLatin1Char('0'))
                                     : QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(k + 1));
}

std::optional<FanEcmRow> ecFanRow(const CatalogueDb& sh, const QString& code)
{
    if (!sh.hasTable(QStringLiteral("Fan_ecm")))
        return std::nullopt;
    const DbRows r = sh.select(QStringLiteral("SELECT * FROM Fan_ecm WHERE CODEID=? COLLATE NOCASE"), {code});
    if (r.size() == 0)
        return std::nullopt;
    FanEcmRow f;
    auto t = [&](const char* c) { return r.text(0, QString::fromLatin1(c)); };
    f.CODEID = t("CODEID");
    f.LIBELLE = t("LIBELLE");
    f.MOTEUR = t("MOTEUR");
    f.TEST = t("TEST");
    f.SECT_H = t("SECT_H");
    f.SECT_L = t("SECT_L");
    f.TYPEAD = t("TYPEAD");
    f.BLADES = t("BLADES");
    f.PLAGEMIN = t("PLAGEMIN");
    f.PLAGEMAX = t("PLAGEMAX");
    f.TENSION = t("TENSION");
    f.BMG = t("BMG");
    f.FREQUENCE = t("FREQUENCE");
    fill(f.M3H, r, 0, "M3H", true);
    fill(f.PSTAT, r, 0, "PSTAT", true);
    fill(f.RPM, r, 0, "RPM", true);
    fill(f.WATT, r, 0, "WATT", true);
    fill(f.AMP, r, 0, "AMP", true);
    return f;
}

fanunit::EcTables ecTables(const CatalogueDb& sh)
{
    fanunit::EcTables t;
    if (sh.hasTable(QStringLiteral("NstatRPMZEK"))) {
        const DbRows r = sh.select(QStringLiteral("SELECT * FROM NstatRPMZEK"));
        for (size_t i = 0; i < r.size(); ++i) {
            NstatRPMZEKRow m;
            m.MOTEUR = r.text(i, QStringLiteral("MOTEUR"));
            fill(m.RPM, r, i, "RPM", false);
            fill(m.N, r, i, "N", false);
            t.motors.emplace(m.MOTEUR, m);
        }
    }
    if (sh.hasTable(QStringLiteral("WabsCosPhi"))) {
        const DbRows r = sh.select(QStringLiteral("SELECT * FROM WabsCosPhi"));
        if (r.size() > 0) {
            WabsCosPhiRow w;
            fill(w.WABS, r, 0, "WABS", true);
            fill(w.COSPHI, r, 0, "COSPHI", true);
            t.cosPhi = w;
        }
    }
    return t;
}

// The AD row (sound data) of a sound type, none when the shared database has none.
std::optional<ADRow> adRow(const CatalogueDb& sh, const QString& typeAd)
{
    if (!sh.hasTable(QStringLiteral("AD")))
        return std::nullopt;
    const DbRows r = sh.select(QStringLiteral("SELECT * FROM AD WHERE TYPEAD=? COLLATE NOCASE"), {typeAd});
    if (r.size() == 0)
        return std::nullopt;
    ADRow a;
    a.TYPEAD = r.text(0, QStringLiteral("TYPEAD"));
    auto opt = [&](const QString& c) -> std::optional<double> {
        bool ok = false;
        const double v = number(r.value(0, c), &ok);
        return ok && !r.text(0, c).trimmed().isEmpty() ? std::optional<double>(v) : std::nullopt;
    };
    a.RPM = opt(QStringLiteral("RPM"));
    for (int k = 0; k < 15; ++k) {
        a.M3[size_t(k)] = opt(QStringLiteral("M3_%1").arg(k + 1));
        a.NSTAT[size_t(k)] = opt(QStringLiteral("NSTAT%1").arg(k + 1));
    }
    return a;
}

// "what": the row's figure against the program's, when they differ by more than 5 %.
void compare(QStringList& out, const char* column, const QString& printed, double program, const char* unit, int decimals)
{
    bool ok = false;
    const double v = number(QVariant(printed), &ok);
    if (!ok) {
        out << QStringLiteral("%1 \"%2\" is no figure").arg(QLatin1String(column), printed);
        return;
    }
    // A sound level is held within 1 dB, every other figure within 5 %.
    const bool level = QLatin1String(unit) == QLatin1String("dB(A)");
    if (std::abs(v - program) > (level ? 1.0 : 0.05 * std::abs(program)))
        out << QStringLiteral("%1 %2 %3, the unit's %4 %3")
                   .arg(QLatin1String(column), printed, QString::fromUtf8(unit), floatToStrFixed(program, 7, decimals));
}

// A non-residential row (the layouts that print an internal drop and a fan efficiency).
bool nonResidential(const QString& typology)
{
    const QString t = typology.trimmed().toLower();
    return t == QLatin1String("txt0745") || t == QLatin1String("txt0746");
}

// A program's singularites row of one model and code, empty when the table has none.
DbRows singularity(const CatalogueDb& shared, const char* program, const QString& model, const QString& code)
{
    return shared.select(QStringLiteral("SELECT * FROM singularites WHERE PGM=? AND groupe=? AND sing=?"),
                         {QString::fromLatin1(program), model, code});
}

// The cross-section (m²) of a fan unit's casing at its fan, from its plan data: a unit row's A
// × B (KORDA's plan window lays them over its casing drawing), else the unit's plan drawing
// (Drawings/<CODEID>): the front view's vertical dimension (height) times the side view's
// horizontal one (width, the right-hand of its two horizontal dimensions). No panel thickness
// is held: the outer section.
std::optional<double> casingSection(const Catalogue& c, const CheckedProgram& p, const DbRows& units, size_t u)
{
    bool okA = false, okB = false;
    const double a = number(units.value(u, QStringLiteral("A")), &okA), b = number(units.value(u, QStringLiteral("B")), &okB);
    if (okA && okB && a > 0 && b > 0)
        return a / 1000.0 * (b / 1000.0);
    const QString file = c.pictures(p).resolve(units.text(u, QStringLiteral("CODEID")).trimmed());
    if (file.isEmpty())
        return std::nullopt;
    std::optional<double> height;
    std::vector<std::pair<double, double>> horizontals; // left end, figure
    for (const SvgDimension& d : dimensions(readSvgFile(c.pictures(p).filePath(file)))) {
        bool ok = false;
        const double v = number(QVariant(d.figure.section(u' ', 0, 0)), &ok);
        if (!ok || !(v > 0))
            continue;
        if (d.vertical())
            height = v;
        else if (d.horizontal())
            horizontals.emplace_back(std::min(d.line.x1(), d.line.x2()), v);
    }
    if (!height || horizontals.size() < 2)
        return std::nullopt;
    const double width = std::max_element(horizontals.begin(), horizontals.end())->second;
    return *height / 1000.0 * (width / 1000.0);
}

void fanUnitFigures(const Catalogue& c, const CheckedProgram& p, const CatalogueDb& certDb, Report& r)
{
    const FanRange* range = nullptr;
    for (const FanRange& f : kFanRanges)
        if (p.key == QLatin1String(f.program))
            range = &f;
    if (!range || !certDb.hasTable(QStringLiteral("CertifLOT6")))
        return;
    const fanunit::FanUnitProfile profile = range->profile();
    const ProgramProfile program = range->programProfile();
    const CatalogueDb& db = c.product(p);
    const CatalogueDb& sh = c.shared();
    const QString table = db.table(profile.unitTable);
    if (table.isEmpty())
        return;
    const fanunit::EcTables tables = ecTables(sh);
    const DbRows units = db.select(QStringLiteral("SELECT * FROM %1 WHERE TYPE<>? COLLATE NOCASE").arg(ident(table)),
                                   {profile.typeAc});
    const DbRows rows = certDb.select(QStringLiteral("SELECT * FROM CertifLOT6"));
    QStringList faults;
    for (size_t i = 0; i < rows.size(); ++i) {
        const QString typo = rows.text(i, QStringLiteral("TYPOLOGIE")).toLower();
        if (!nonResidential(typo))
            continue; // the residential layout prints no internal drop nor fan efficiency
        const QString size = rows.text(i, QStringLiteral("TYPEHR")).trimmed();
        const QString code = rows.text(i, QStringLiteral("CODEID")).trimmed();
        bool okQ = false, okP = false;
        const double qNom = number(rows.value(i, QStringLiteral("DEBITnominal")), &okQ) * 3600.0;
        const double pNom = number(rows.value(i, QStringLiteral("PRESSIONextNom")), &okP);
        for (size_t u = 0; u < units.size(); ++u) {
            const QString name = units.text(u, QStringLiteral("LIBELLE"));
            const QString unitCode = units.text(u, QStringLiteral("CODEID"));
            const bool ofSize = name.startsWith(size + u' ') || name == size;
            if (code.isEmpty() ? !ofSize : unitCode.compare(code, Qt::CaseInsensitive) != 0)
                continue;
            const QString configuration = rows.text(i, QStringLiteral("CONFIGURATION")).trimmed();
            const QString who = QStringLiteral("%1 %2%3").arg(size, unitCode, configuration.isEmpty() ? QString() : u' ' + configuration);
            QStringList f;
            if (!code.isEmpty() && !ofSize)
                f << QStringLiteral("TYPEHR %1 is not the size of %2").arg(size, name);
            bool known = configuration.isEmpty();
            for (const auto& [c, columns] : profile.pdcColumns)
                known = known || c.compare(configuration, Qt::CaseInsensitive) == 0;
            if (!known) {
                f << QStringLiteral("CONFIGURATION %1 is none of the range's casing configurations").arg(configuration);
                faults << QStringLiteral("%1 (%2)").arg(who, f.join(QStringLiteral("; ")));
                continue;
            }
            if (!okQ || !okP || !(qNom > 0)) {
                f << QStringLiteral("no nominal point (DEBITnominal \"%1\", PRESSIONextNom \"%2\")")
                         .arg(rows.text(i, QStringLiteral("DEBITnominal")), rows.text(i, QStringLiteral("PRESSIONextNom")));
                faults << QStringLiteral("%1 (%2)").arg(who, f.join(QStringLiteral("; ")));
                continue;
            }
            fanunit::UnitInput<FanEcmRow> in;
            in.unit.LIBELLE = name;
            in.unit.TYPE = units.text(u, QStringLiteral("TYPE"));
            in.unit.CODEID = unitCode;
            in.unit.VENTILO = units.text(u, QStringLiteral("VENTILO"));
            // The row's casing configuration, else the one its fan type's list opens in.
            const auto [aCol, bCol] = profile.pdcColumnsOf(configuration.isEmpty() ? fanunit::ConfigurationOfEcType(program, in.unit.TYPE)
                                                                                    : configuration.toUpper());
            in.unit.PDC_A = units.text(u, aCol);
            in.unit.PDC_B = units.text(u, bCol);
            in.fan = ecFanRow(sh, in.unit.VENTILO);
            const fanunit::Duty duty{floatToStrFixed(qNom, 6, 0), floatToStrFixed(pNom, 6, 0)};
            const fanunit::CertificateFigures e = fanunit::CertificateFiguresAt(
                profile, in, tables, in.fan ? adRow(sh, in.fan->TYPEAD) : std::nullopt, duty);
            if (!e.fault.isEmpty()) {
                f << e.fault;
            } else {
                compare(f, "PDCintPulsion", rows.text(i, QStringLiteral("PDCintPulsion")), e.pdcInt, "Pa", 0);
                compare(f, "PUISSANCEelecABS", rows.text(i, QStringLiteral("PUISSANCEelecABS")), e.watt, "W", 0);
                compare(f, "RENDstatVENTILO", rows.text(i, QStringLiteral("RENDstatVENTILO")), e.etaStatic, "%", 1);
                compare(f, "SFPINT", rows.text(i, QStringLiteral("SFPINT")), e.sfpInt, "W/(m³/s)", 0);
                const std::optional<double> area = casingSection(c, p, units, u);
                if (area)
                    compare(f, "VITESSEpulsion", rows.text(i, QStringLiteral("VITESSEpulsion")), qNom / 3600.0 / *area, "m/s", 2);
                else
                    f << QStringLiteral("no casing section (plan) to give the face velocity");
                if (e.casingSound)
                    compare(f, "dBACAISSON", rows.text(i, QStringLiteral("dBACAISSON")), *e.casingSound, "dB(A)", 0);
                else
                    f << QStringLiteral("no sound data to give the casing's sound power");
            }
            if (!f.isEmpty())
                faults << QStringLiteral("%1 (%2)").arg(who, f.join(QStringLiteral("; ")));
        }
    }
    if (!faults.isEmpty())
        r.add(p.key, Kind::Certificate,
              QStringLiteral("%1 CertifLOT6 figures are not their unit's at the nominal point: %2")
                  .arg(faults.size())
                  .arg(faults.join(QStringLiteral("; "))));
}

// One table's rows held against the computed columns of each row: "model key (what differs)"
// for each row whose printed figure is more than 5 % off or that cannot be evaluated.
template <typename Point, typename Figures>
QStringList heldRows(const CatalogueDb& db, const QString& table, const QString& keyColumn, const std::vector<Point>& points,
                     const std::function<Figures(const Point&)>& evaluate)
{
    const DbRows rows = db.hasTable(table) ? db.select(QStringLiteral("SELECT * FROM ") + ident(table)) : DbRows{};
    QStringList faults;
    for (const Point& point : points) {
        QStringList f;
        const Figures figures = evaluate(point);
        if (!figures.fault.isEmpty())
            f << figures.fault;
        for (size_t k = 0; k < rows.size(); ++k) {
            if (rows.text(k, keyColumn).trimmed().compare(point.key, Qt::CaseInsensitive) != 0)
                continue;
            for (const certif::Column& col : figures.columns)
                if (col.isText) {
                    const QString printed = rows.text(k, col.name).trimmed();
                    if (printed.compare(col.text, Qt::CaseInsensitive) != 0)
                        f << QStringLiteral("%1 \"%2\", the unit's %3").arg(col.name, printed, col.text);
                } else
                    compare(f, col.name.toLatin1().constData(), rows.text(k, col.name).trimmed(), col.value, col.unit,
                        col.decimals);
            break;
        }
        if (!f.isEmpty())
            faults << QStringLiteral("%1 %2 (%3)").arg(point.model, point.key, f.join(QStringLiteral("; ")));
    }
    return faults;
}

// The plate-exchanger units' Ecodesign figures against the program's own evaluation of the
// unit at the row's declared point (tools/ecodesign-rows): the thermal efficiency, the internal
// pressure drops, the fans' power, the static fan efficiency, SFPint, the face velocities and,
// where the program measured it, the casing's sound power of a non-residential row; the
// thermal efficiency, the power at the largest airflow, the specific power input and, from
// them, the specific energy consumption in the three climates and its class of a residential
// one; the energy-performance rows' efficiencies at their four airflows (the
// exchanger's at the same reference conditions). A tree without the engine's installation
// file is no tree a program starts on (the rules' own small trees): nothing is evaluated there.
void plateUnitFigures(const Catalogue& c, const CheckedProgram& p, Report& r)
{
    if (!certif::PlateUnitPrograms().contains(p.key)
        || !QFileInfo(c.runRoot() + QStringLiteral("/Common Files/EDBEngine.ini")).isFile())
        return;
    QString error;
    const std::unique_ptr<certif::PlateUnitProgram> program = certif::PlateUnitProgram::open(p.key, c.runRoot(), &error);
    if (!program) {
        r.add(p.key, Kind::Certificate, QStringLiteral("the Ecodesign figures cannot be evaluated: %1").arg(error));
        return;
    }
    certif::PlateUnitProgram& u = *program;
    const QStringList lot6 = heldRows<certif::RowPoint, certif::RowFigures>(
        c.product(p), QStringLiteral("CertifLOT6"), u.keyColumn(), u.rows(), [&u](const certif::RowPoint& x) { return u.figures(x); });
    if (!lot6.isEmpty())
        r.add(p.key, Kind::Certificate, QStringLiteral("%1 CertifLOT6 figures are not their unit's at its declared point: %2")
                                            .arg(lot6.size())
                                            .arg(lot6.join(QStringLiteral("; "))));
    const QStringList peb = heldRows<certif::PebPoint, certif::PebFigures>(
        c.product(p), QStringLiteral("CertifPEB"), u.keyColumn(), u.pebRows(),
        [&u](const certif::PebPoint& x) { return u.pebFigures(x); });
    if (!peb.isEmpty())
        r.add(p.key, Kind::Certificate, QStringLiteral("%1 CertifPEB efficiencies are not their exchanger's at their airflows: %2")
                                            .arg(peb.size())
                                            .arg(peb.join(QStringLiteral("; "))));
}

// Every catalogue unit's energy-performance rows against its own exchanger (the catalogue
// programs evaluate none themselves): the four measured airflows within the model's range (HR
// DEBITMIN .. DEBITMAX, 5 %), the efficiency not rising with the airflow, and each within 5
// points of one of the model's exchangers at the row's airflows.
void catalogueUnitEfficiencies(const Catalogue& c, const CheckedProgram& p, Report& r)
{
    const CatalogueDb& db = c.product(p);
    if (certif::PlateUnitPrograms().contains(p.key) || !db.hasTable(QStringLiteral("CertifPEB"))
        || !db.hasColumn(QStringLiteral("CertifPEB"), p.certificateKey) || !db.hasTable(QStringLiteral("HR"))
        || !(db.hasColumn(QStringLiteral("HR"), QStringLiteral("ROTOR_DIA")) || db.hasColumn(QStringLiteral("HR"), QStringLiteral("LARGEUR"))))
        return;
    struct Model {
        double lo = 0, hi = 0;
        std::vector<UnitExchanger> exchangers;
    };
    QHash<QString, Model> models; // upper case
    const DbRows hr = db.select(QStringLiteral("SELECT * FROM HR"));
    for (size_t i = 0; i < hr.size(); ++i) {
        Model& m = models[hr.text(i, QStringLiteral("MODELE")).trimmed().toUpper()];
        bool ok = false;
        const double lo = number(hr.value(i, QStringLiteral("DEBITMIN")), &ok);
        if (ok && lo > 0)
            m.lo = m.lo > 0 ? std::min(m.lo, lo) : lo;
        const double hi = number(hr.value(i, QStringLiteral("DEBITMAX")), &ok);
        if (ok)
            m.hi = std::max(m.hi, hi);
        const std::optional<UnitExchanger> found = exchangerOfHrRow(hr, i);
        if (!found)
            continue;
        const UnitExchanger& e = *found;
        if (std::find(m.exchangers.begin(), m.exchangers.end(), e) == m.exchangers.end())
            m.exchangers.push_back(e);
    }
    QHash<QString, QString> modelOfCode;
    for (const UnitArticle& a : unitArticles(c, p))
        modelOfCode.insert(a.code.toUpper(), a.model);
    const bool byType = db.hasColumn(QStringLiteral("CertifPEB"), QStringLiteral("TYPEHR"));
    const DbRows rows = db.select(QStringLiteral("SELECT * FROM CertifPEB"));
    QStringList faults;
    for (size_t i = 0; i < rows.size(); ++i) {
        const QString key = rows.text(i, p.certificateKey).trimmed();
        QString model = byType ? rows.text(i, QStringLiteral("TYPEHR")).trimmed() : QString();
        if (model.isEmpty())
            model = modelOfCode.value(key.toUpper());
        const auto it = models.constFind(model.toUpper());
        if (model.isEmpty() || it == models.constEnd() || it->exchangers.empty())
            continue; // not a unit article: the other rules tell
        const Model& m = *it;
        std::array<double, 4> q{}, eta{};
        bool figures = true;
        for (int k = 0; k < 4; ++k) {
            bool okQ = false, okE = false;
            q[size_t(k)] = number(rows.value(i, QStringLiteral("DEBIT%1").arg(k + 1)), &okQ);
            eta[size_t(k)] = number(rows.value(i, QStringLiteral("REND%1").arg(k + 1)), &okE);
            figures = figures && okQ && okE && q[size_t(k)] > 0;
        }
        if (!figures)
            continue; // no figure: energyPerformance lists it
        QStringList f;
        for (int k = 0; k < 4; ++k)
            if ((m.lo > 0 && q[size_t(k)] < 0.95 * m.lo) || (m.hi > 0 && q[size_t(k)] > 1.05 * m.hi))
                f << QStringLiteral("DEBIT%1 %2 m³/h outside the unit's range %3 .. %4 m³/h").arg(k + 1).arg(q[size_t(k)]).arg(m.lo).arg(m.hi);
        for (int a = 0; a < 4; ++a)
            for (int b = 0; b < 4; ++b)
                if (q[size_t(a)] < q[size_t(b)] && eta[size_t(a)] < eta[size_t(b)] - 1e-9)
                    f << QStringLiteral("REND%1 %2 % at %3 m³/h above REND%4 %5 % at %6 m³/h (an exchanger's efficiency falls as its airflow rises)")
                             .arg(b + 1).arg(eta[size_t(b)]).arg(q[size_t(b)]).arg(a + 1).arg(eta[size_t(a)]).arg(q[size_t(a)]);
        // Within 5 points of one of the model's exchangers at every airflow.
        QStringList evaluated;
        bool matched = false;
        for (const UnitExchanger& e : m.exchangers) {
            const std::optional<std::array<double, 4>> rated =
                efficiencies(e, std::max(m.hi, *std::max_element(q.begin(), q.end())), q);
            if (!rated) {
                evaluated << QStringLiteral("%1: no rating at these airflows").arg(e.name());
                continue;
            }
            const std::array<double, 4>& own = *rated;
            double worst = 0;
            for (int k = 0; k < 4; ++k)
                worst = std::max(worst, std::abs(eta[size_t(k)] - own[size_t(k)]));
            matched = matched || worst <= 5.0;
            QStringList values;
            for (const double v : own)
                values << floatToStrFixed(v, 6, 1);
            evaluated << QStringLiteral("%1: %2 %").arg(e.name(), values.join(QStringLiteral(" / ")));
        }
        if (!matched) {
            QStringList printed;
            for (int k = 0; k < 4; ++k)
                printed << rows.text(i, QStringLiteral("REND%1").arg(k + 1));
            f << QStringLiteral("REND1 .. REND4 %1 % are not its exchanger's at %2 m³/h (%3)")
                     .arg(printed.join(QStringLiteral(" / ")))
                     .arg(QStringLiteral("%1 / %2 / %3 / %4").arg(q[0]).arg(q[1]).arg(q[2]).arg(q[3]))
                     .arg(evaluated.join(QStringLiteral("; ")));
        }
        if (!f.isEmpty())
            faults << QStringLiteral("%1 %2 (%3)").arg(model, key, f.join(QStringLiteral("; ")));
    }
    if (!faults.isEmpty())
        r.add(p.key, Kind::Certificate, QStringLiteral("%1 CertifPEB rows are not their unit's exchanger at their airflows: %2")
                                            .arg(faults.size())
                                            .arg(faults.join(QStringLiteral("; "))));
}

// The rows an EC fan's evaluation reads: its Fan_ecm row, its motor and the power factors;
// none without its fan row.
std::optional<FanCatalogue> fanCatalogueOf(const CatalogueDb& sh, const fanunit::EcTables& tables, const QString& code)
{
    const std::optional<FanEcmRow> row = ecFanRow(sh, code);
    if (!row)
        return std::nullopt;
    FanCatalogue fan;
    fan.idventilo = code;
    fan.fan = *row;
    if (const auto m = tables.motors.find(fan.fan.MOTEUR); m != tables.motors.end())
        fan.motor = m->second;
    fan.cosPhi = tables.cosPhi.value_or(WabsCosPhiRow{});
    return fan;
}

// One listing of the CertifLOT6 rows a rule finds at fault ("n CertifLOT6 <what>: ...").
void listRows(Report& r, const CheckedProgram& p, const QStringList& faults, const char* what)
{
    if (!faults.isEmpty())
        r.add(p.key, Kind::Certificate, QStringLiteral("%1 CertifLOT6 %2: %3")
                                            .arg(faults.size())
                                            .arg(QString::fromUtf8(what), faults.join(QStringLiteral("; "))));
}

// The programs whose Ecodesign rows the catalogue generators evaluate from the unit's own data
// (no evaluation in the program itself): each row's figures hold together as the sheet's
// labels define them. SFPint is the internal drops of the ventilation components over the
// static fan efficiency, the power is airflow x (internal + external pressure) over that
// efficiency on each air path, the fan efficiency lies within 0 .. 100 % (the thermal one is
// held with the row's layout) and every row of one model declares the same nominal airflow; a
// residential row's specific energy consumption and class are those of its own figures.
struct ConsistentSheet {
    const char* program;
    bool twoPaths; // supply and extract, each with its internal drop and the external pressure
};
const ConsistentSheet kConsistentSheets[] = {{"VENTRAKM", true}, {"ORN", false}};

void consistentFigures(const Catalogue& c, const CheckedProgram& p, const CatalogueDb& certDb, Report& r)
{
    const ConsistentSheet* sheet = nullptr;
    for (const ConsistentSheet& s : kConsistentSheets)
        if (p.key == QLatin1String(s.program))
            sheet = &s;
    if (!sheet || !certDb.hasTable(QStringLiteral("CertifLOT6")))
        return;
    QHash<QString, QString> modelOfCode;
    for (const UnitArticle& a : unitArticles(c, p))
        modelOfCode.insert(a.code.toUpper(), a.model);
    const DbRows rows = certDb.select(QStringLiteral("SELECT * FROM CertifLOT6"));
    QStringList faults;
    QMap<QString, QStringList> nominalOfModel; // model: "code airflow" of each row
    QMap<QString, QSet<QString>> airflowsOfModel;
    for (size_t i = 0; i < rows.size(); ++i) {
        const QString typo = rows.text(i, QStringLiteral("TYPOLOGIE")).toLower();
        const QString code = rows.text(i, QStringLiteral("CODEID")).trimmed();
        QString model = rows.text(i, QStringLiteral("TYPEHR")).trimmed();
        if (model.isEmpty())
            model = modelOfCode.value(code.toUpper(), code);
        const QString who = code.isEmpty() || code == model ? model : QStringLiteral("%1 %2").arg(model, code);
        QStringList f;
        if (typo == QLatin1String("txt0747") || typo == QLatin1String("txt0748")) {
            // The residential layout: the specific energy consumption of the row's own specific
            // power input, thermal efficiency (none without heat recovery), control factor and
            // drive, ducted, with a wheel or no exchanger (no electric defrosting), and its class.
            bool okSpi = false, okCtrl = false, okEta = true;
            const double spi = number(rows.value(i, QStringLiteral("SPI")), &okSpi);
            const double ctrl = number(rows.value(i, QStringLiteral("FACTEURctrl")), &okCtrl);
            const double eta = sheet->twoPaths ? number(rows.value(i, QStringLiteral("RENDTHERM")), &okEta) : 0.0;
            const std::optional<double> x = eco::DriveExponent(rows.text(i, QStringLiteral("MOTORISATION")));
            const eco::SpecificEnergyConsumption sec =
                okSpi && okCtrl && okEta && x ? eco::SpecificEnergyConsumptionOf({spi, eta, ctrl, *x, true, false})
                                              : eco::SpecificEnergyConsumption{};
            if (!sec.average.ok) {
                f << QStringLiteral("no specific energy consumption of SPI \"%1\", FACTEURctrl \"%2\" and MOTORISATION \"%3\"")
                         .arg(rows.text(i, QStringLiteral("SPI")), rows.text(i, QStringLiteral("FACTEURctrl")),
                              rows.text(i, QStringLiteral("MOTORISATION")));
            } else {
                compare(f, "SECfr", rows.text(i, QStringLiteral("SECfr")).trimmed(), sec.cold.value, "kWh/(m².a)", 1);
                compare(f, "SECmoy", rows.text(i, QStringLiteral("SECmoy")).trimmed(), sec.average.value, "kWh/(m².a)", 1);
                compare(f, "SECch", rows.text(i, QStringLiteral("SECch")).trimmed(), sec.warm.value, "kWh/(m².a)", 1);
                const QString cls = eco::EnergyClass(sec.average.value);
                if (rows.text(i, QStringLiteral("CLASSEenergetique")).trimmed() != cls)
                    f << QStringLiteral("CLASSEenergetique \"%1\", its SEC's %2").arg(rows.text(i, QStringLiteral("CLASSEenergetique")), cls);
            }
            if (!f.isEmpty())
                faults << QStringLiteral("%1 (%2)").arg(who, f.join(QStringLiteral("; ")));
            continue;
        }
        if (!nonResidential(typo))
            continue;
        auto figure = [&](const char* column, bool positive) {
            bool ok = false;
            const QString t = rows.text(i, QString::fromLatin1(column)).trimmed();
            const double v = number(QVariant(t), &ok);
            if (!ok || (positive && !(v > 0)) || v < 0) {
                f << QStringLiteral("%1 \"%2\" is no figure%3").arg(QLatin1String(column), t,
                                                                    positive ? QStringLiteral(" above zero") : QString());
                return std::optional<double>{};
            }
            return std::optional<double>{v};
        };
        const auto q = figure("DEBITnominal", true);
        const auto pExt = figure("PRESSIONextNom", false);
        const auto dSupply = figure("PDCintPulsion", true);
        const auto dExtract = sheet->twoPaths ? figure("PDCintExtraction", true) : std::optional<double>{0.0};
        const auto eta = figure("RENDstatVENTILO", true);
        const auto power = figure("PUISSANCEelecABS", true);
        const auto sfp = figure("SFPINT", true);
        if (eta && *eta > 100)
            f << QStringLiteral("RENDstatVENTILO %1 % above 100 %").arg(rows.text(i, QStringLiteral("RENDstatVENTILO")));
        if (q && pExt && dSupply && dExtract && eta && power && sfp && *eta <= 100) {
            const double internal = *dSupply + *dExtract;
            const double paths = sheet->twoPaths ? 2.0 : 1.0;
            compare(f, "SFPINT", rows.text(i, QStringLiteral("SFPINT")).trimmed(), internal / (*eta / 100.0), "W/(m³/s)", 0);
            compare(f, "PUISSANCEelecABS", rows.text(i, QStringLiteral("PUISSANCEelecABS")).trimmed(),
                    *q * (internal + paths * *pExt) / (*eta / 100.0), "W", 0);
        }
        if (q) {
            nominalOfModel[model] << QStringLiteral("%1 %2 m³/s").arg(code.isEmpty() ? model : code, rows.text(i, QStringLiteral("DEBITnominal")).trimmed());
            airflowsOfModel[model].insert(floatToStrFixed(*q, 7, 3));
        }
        if (!f.isEmpty())
            faults << QStringLiteral("%1 (%2)").arg(who, f.join(QStringLiteral("; ")));
    }
    for (auto it = airflowsOfModel.begin(); it != airflowsOfModel.end(); ++it)
        if (it.value().size() > 1)
            faults << QStringLiteral("%1 (nominal airflows differ: %2)").arg(it.key(), nominalOfModel.value(it.key()).join(QStringLiteral(", ")));
    listRows(r, p, faults, "rows do not hold together as the sheet's labels define them");
}

// ORN's Ecodesign rows against the program's own evaluation of each size's reference unit (the
// F7 filter module and the fan section) at the row's nominal point: the filter's drop as the
// composer computes a line's drop, the fan as the fan module evaluates it (two fans in
// parallel on the two-fan sizes), its power at that duty and the static fan efficiency.
void modularUnitFigures(const Catalogue& c, const CheckedProgram& p, const CatalogueDb& certDb, Report& r)
{
    if (p.key != QLatin1String("ORN") || !certDb.hasTable(QStringLiteral("CertifLOT6")))
        return;
    const CatalogueDb& db = c.product(p);
    const CatalogueDb& sh = c.shared();
    if (!db.hasTable(QStringLiteral("ventraorn")) || !sh.hasTable(QStringLiteral("singularites")))
        return;
    const fanunit::EcTables tables = ecTables(sh);
    const composer::SingLookup lookup = [&sh](composer::SingQuery, const QString& model, const QString& code) {
        const DbRows r = singularity(sh, "ORN", model, code);
        if (r.size() == 0)
            return std::optional<composer::SingRow>{};
        composer::SingRow row;
        row.a = float(number(r.value(0, QStringLiteral("a"))));
        row.b = float(number(r.value(0, QStringLiteral("b"))));
        row.c = float(number(r.value(0, QStringLiteral("c"))));
        row.h = int(number(r.value(0, QStringLiteral("H"))));
        row.l = int(number(r.value(0, QStringLiteral("L"))));
        row.p = int(number(r.value(0, QStringLiteral("P"))));
        row.qty = int(number(r.value(0, QStringLiteral("qty"))));
        return std::optional<composer::SingRow>{row};
    };
    const DbRows rows = certDb.select(QStringLiteral("SELECT * FROM CertifLOT6"));
    QStringList faults;
    for (size_t i = 0; i < rows.size(); ++i) {
        const QString typo = rows.text(i, QStringLiteral("TYPOLOGIE")).toLower();
        if (!nonResidential(typo))
            continue;
        const QString model = rows.text(i, QStringLiteral("TYPEHR")).trimmed();
        const DbRows unit = db.select(QStringLiteral("SELECT VENTILO FROM ventraorn WHERE LIBELLE=?"), {model});
        bool okQ = false, okP = false;
        const double q = number(rows.value(i, QStringLiteral("DEBITnominal")), &okQ) * 3600.0;
        const double pExt = number(rows.value(i, QStringLiteral("PRESSIONextNom")), &okP);
        if (unit.size() == 0 || !okQ || !okP || !(q > 0))
            continue; // no unit of the range, or no nominal point: the consistency rule tells
        QStringList f;
        ComposerState s;
        s.DebitPulsion = floatToStrFixed(q, 6, 0);
        s.NbLignes = 1;
        s.Lignes[1].sing = QStringLiteral("F7");
        const composer::PdcOutcome o = composer::CalculPDC2(s, 1, model, lookup, {});
        const FanCatalogue fan = fanCatalogueOf(sh, tables, unit.text(0, QStringLiteral("VENTILO"))).value_or(FanCatalogue{});
        double pdc = 0;
        if (o != composer::PdcOutcome::Done || !tryStrToFloat(s.Lignes[1].pdc, pdc)) {
            f << QStringLiteral("the F7 filter module's drop cannot be computed");
        } else {
            const FanEvaluationResult e = FanEvaluation::RemplirDatas(
                fan, {s.DebitPulsion, s.Lignes[1].pdc, floatToStrFixed(pExt, 6, 0)}, orn::FanVariant(model).calculation.evaluation);
            if (!e.feasible || !e.numbers.atA) {
                f << QStringLiteral("the unit does not reach its nominal point %1 m³/h at %2 Pa").arg(s.DebitPulsion).arg(pExt);
            } else {
                compare(f, "PDCintPulsion", rows.text(i, QStringLiteral("PDCintPulsion")).trimmed(), pdc, "Pa", 0);
                compare(f, "PUISSANCEelecABS", rows.text(i, QStringLiteral("PUISSANCEelecABS")).trimmed(), e.numbers.wattA, "W", 0);
                compare(f, "RENDstatVENTILO", rows.text(i, QStringLiteral("RENDstatVENTILO")).trimmed(), e.numbers.nstatFan, "%", 1);
            }
        }
        if (!f.isEmpty())
            faults << QStringLiteral("%1 (%2)").arg(model, f.join(QStringLiteral("; ")));
    }
    listRows(r, p, faults, "figures are not their reference unit's at the nominal point");
}

// VENTRA KM's Ecodesign rows against what the program's data give for the unit (the program
// evaluates neither its fans nor its wheel): each air path's internal drop holds at least its
// filter's drop at the nominal airflow (the wheel adds its own), and both fans' power at that
// airflow and each path's total pressure is one of the size's fans' (HR VENTILO: its curves
// and motor, evaluated as the air-handling units' fan form does), within 5 %.
void rotaryUnitFigures(const Catalogue& c, const CheckedProgram& p, const CatalogueDb& certDb, Report& r)
{
    if (p.key != QLatin1String("VENTRAKM") || !certDb.hasTable(QStringLiteral("CertifLOT6")))
        return;
    const CatalogueDb& db = c.product(p);
    const CatalogueDb& sh = c.shared();
    if (!db.hasColumn(QStringLiteral("HR"), QStringLiteral("VENTILO")) || !sh.hasTable(QStringLiteral("singularites")))
        return;
    QHash<QString, QString> modelOfCode;
    for (const UnitArticle& a : unitArticles(c, p))
        modelOfCode.insert(a.code.toUpper(), a.model);
    const fanunit::EcTables tables = ecTables(sh);
    auto filterDrop = [&sh](const QString& model, const QString& sing, double q) -> std::optional<double> {
        const DbRows f = singularity(sh, "VENTRAKM", model, sing);
        if (f.size() == 0)
            return std::nullopt;
        SingRow row;
        row.a = number(f.value(0, QStringLiteral("a")));
        row.b = number(f.value(0, QStringLiteral("b")));
        row.c = number(f.value(0, QStringLiteral("c")));
        row.H = int(number(f.value(0, QStringLiteral("H"))));
        row.L = int(number(f.value(0, QStringLiteral("L"))));
        row.qty = int(number(f.value(0, QStringLiteral("qty"))));
        const ComponentDrop d = EvaluateComponent(row, float(q), true);
        return d.result.ok() ? std::optional<double>{d.pdc} : std::nullopt;
    };
    const DbRows rows = certDb.select(QStringLiteral("SELECT * FROM CertifLOT6"));
    QStringList faults;
    for (size_t i = 0; i < rows.size(); ++i) {
        const QString typo = rows.text(i, QStringLiteral("TYPOLOGIE")).toLower();
        if (!nonResidential(typo))
            continue;
        const QString code = rows.text(i, QStringLiteral("CODEID")).trimmed();
        const QString model = modelOfCode.value(code.toUpper());
        bool okQ = false, okP = false, okS = false, okE = false, okW = false;
        const double q = number(rows.value(i, QStringLiteral("DEBITnominal")), &okQ) * 3600.0;
        const double pExt = number(rows.value(i, QStringLiteral("PRESSIONextNom")), &okP);
        const double dSupply = number(rows.value(i, QStringLiteral("PDCintPulsion")), &okS);
        const double dExtract = number(rows.value(i, QStringLiteral("PDCintExtraction")), &okE);
        const double watt = number(rows.value(i, QStringLiteral("PUISSANCEelecABS")), &okW);
        if (model.isEmpty() || !okQ || !okP || !okS || !okE || !okW || !(q > 0))
            continue; // not a unit article, or no figures: the other rules tell
        QStringList f;
        const QString airflow = floatToStrFixed(q, 6, 0);
        for (const auto& [sing, column, drop] : {std::tuple{QStringLiteral("FILTREpul"), "PDCintPulsion", dSupply},
                                                 std::tuple{QStringLiteral("FILTREext"), "PDCintExtraction", dExtract}}) {
            const std::optional<double> filter = filterDrop(model, sing, q);
            if (!filter)
                f << QStringLiteral("no drop of its %1 at %2 m³/h").arg(sing, airflow);
            else if (drop < *filter - 0.5)
                f << QStringLiteral("%1 %2 Pa below its filter's %3 Pa at %4 m³/h")
                         .arg(QLatin1String(column)).arg(drop).arg(std::round(*filter)).arg(airflow);
        }
        // Both fans' power with each of the size's fans; the row is one of them.
        const DbRows fans = db.select(QStringLiteral("SELECT DISTINCT VENTILO FROM HR WHERE MODELE=?"), {model});
        QStringList powers;
        bool matched = false;
        for (size_t k = 0; k < fans.size(); ++k) {
            const std::optional<FanCatalogue> found = fanCatalogueOf(sh, tables, fans.text(k, QStringLiteral("VENTILO")));
            if (!found)
                continue;
            const FanCatalogue& fan = *found;
            double total = 0;
            bool reaches = true;
            for (const double d : {dSupply, dExtract}) {
                const FanEvaluationResult e =
                    FanEvaluation::RemplirDatas(fan, {airflow, floatToStrFixed(d, 6, 0), floatToStrFixed(pExt, 6, 0)});
                reaches = reaches && e.feasible && e.numbers.atA;
                total += e.numbers.wattA;
            }
            if (!reaches)
                continue;
            powers << QStringLiteral("%1 %2 W").arg(fan.idventilo).arg(std::round(total));
            matched = matched || std::abs(watt - total) <= 0.05 * total;
        }
        if (!matched)
            f << QStringLiteral("PUISSANCEelecABS %1 W is none of its fans' at %2 m³/h and %3 Pa (%4)")
                     .arg(rows.text(i, QStringLiteral("PUISSANCEelecABS")), airflow)
                     .arg(pExt)
                     .arg(powers.isEmpty() ? QStringLiteral("no fan reaches it") : powers.join(QStringLiteral(", ")));
        if (!f.isEmpty())
            faults << QStringLiteral("%1 %2 (%3)").arg(model, code, f.join(QStringLiteral("; ")));
    }
    listRows(r, p, faults, "figures are not their unit's data at the nominal point");
}

// The thermal efficiency of every Ecodesign row of a wheel unit against its wheel (HR
// ROTOR_DIA and ROTORtype, the model of UnitExchanger) at balanced airflows: a non-residential
// row's at its nominal airflow (DEBITnominal), a residential row's at its reference airflow
// (DEBITref), within 5 % of one of the model's wheels.
void wheelEfficiencies(const Catalogue& c, const CheckedProgram& p, const CatalogueDb& certDb, Report& r)
{
    const CatalogueDb& db = c.product(p);
    if (p.exchanger != QLatin1String("rotary") || !certDb.hasColumn(QStringLiteral("CertifLOT6"), QStringLiteral("RENDTHERM"))
        || !db.hasColumn(QStringLiteral("HR"), QStringLiteral("ROTOR_DIA")))
        return;
    QHash<QString, std::vector<UnitExchanger>> wheels; // model (upper case)
    const DbRows hr = db.select(QStringLiteral("SELECT * FROM HR"));
    for (size_t i = 0; i < hr.size(); ++i) {
        const std::optional<UnitExchanger> e = exchangerOfHrRow(hr, i);
        std::vector<UnitExchanger>& w = wheels[hr.text(i, QStringLiteral("MODELE")).trimmed().toUpper()];
        if (e && e->wheel && std::find(w.begin(), w.end(), *e) == w.end())
            w.push_back(*e);
    }
    QHash<QString, QString> modelOfCode;
    for (const UnitArticle& a : unitArticles(c, p))
        modelOfCode.insert(a.code.toUpper(), a.model);
    const DbRows rows = certDb.select(QStringLiteral("SELECT * FROM CertifLOT6"));
    QStringList faults;
    for (size_t i = 0; i < rows.size(); ++i) {
        const QString code = rows.text(i, QStringLiteral("CODEID")).trimmed();
        const QString model = modelOfCode.value(code.toUpper());
        const std::vector<UnitExchanger> own = wheels.value(model.toUpper());
        if (model.isEmpty() || own.empty())
            continue; // not a wheel unit's article: the other rules tell
        const bool residential = !nonResidential(rows.text(i, QStringLiteral("TYPOLOGIE")));
        const char* column = residential ? "DEBITref" : "DEBITnominal";
        bool okQ = false, okE = false;
        const double q = number(rows.value(i, QString::fromLatin1(column)), &okQ) * 3600.0;
        const double eta = number(rows.value(i, QStringLiteral("RENDTHERM")), &okE);
        if (!okQ || !okE || !(q > 0))
            continue; // no figure: the row rules list it
        QStringList evaluated;
        bool matched = false;
        for (const UnitExchanger& e : own) {
            const double rated = wheelEfficiency(q, e.size, e.matrix);
            matched = matched || std::abs(eta - rated) <= 0.05 * rated;
            evaluated << QStringLiteral("%1: %2 %").arg(e.name(), floatToStrFixed(rated, 6, 1));
        }
        if (!matched)
            faults << QStringLiteral("%1 %2 (RENDTHERM %3 % is not its wheel's at %4 %5 m³/h: %6)")
                          .arg(model, code, rows.text(i, QStringLiteral("RENDTHERM")), QString::fromLatin1(column),
                               floatToStrFixed(q, 6, 0), evaluated.join(QStringLiteral("; ")));
    }
    listRows(r, p, faults, "efficiencies are not their wheel's at their airflow");
}

} // namespace

void checkCertificates(const Catalogue& c, Report& r)
{
    for (const CheckedProgram& p : c.programs()) {
        if (p.productColumn.isEmpty())
            continue;
        energyPerformance(c, p, r);
        catalogueUnitEfficiencies(c, p, r);
        const Sheet* sheet = nullptr;
        for (const Sheet& s : kSheets)
            if (p.key == QLatin1String(s.program))
                sheet = &s;
        if (!sheet)
            continue;
        // The rows in the program's database, or in the shared one.
        const CatalogueDb* db = c.product(p).hasTable(QStringLiteral("CertifLOT6")) ? &c.product(p)
                                : c.shared().hasTable(QStringLiteral("CertifLOT6")) ? &c.shared() : nullptr;
        const std::vector<Unit> units = unitsOf(c, p, *sheet);
        QStringList missing, faults, noGraph;
        const PictureFolder& pics = c.pictures(p);
        for (const Unit& u : units) {
            const DbRows row = db ? db->select(QStringLiteral("SELECT * FROM CertifLOT6 WHERE %1=? COLLATE NOCASE")
                                                   .arg(ident(QString::fromLatin1(sheet->key))), {u.key})
                                  : DbRows{};
            if (row.size() == 0) {
                missing << u.key;
                continue;
            }
            const QStringList f = rowFaults(row, 0, *sheet, u);
            if (!f.isEmpty())
                faults << QStringLiteral("%1 (%2)").arg(u.key, f.join(QStringLiteral("; ")));
            // The working-point page of the first typology draws the unit's area graph.
            if (row.text(0, QStringLiteral("TYPOLOGIE")).compare(QLatin1String("txt0745"), Qt::CaseInsensitive) == 0)
                for (const QString& g : u.graphs)
                    if (pics.resolve(g).isEmpty() && !noGraph.contains(g))
                        noGraph << g;
        }
        if (!missing.isEmpty())
            r.add(p.key, Kind::Certificate, QStringLiteral("%1 of %2 units have no CertifLOT6 row (an empty Ecodesign sheet): %3")
                                                .arg(missing.size()).arg(units.size()).arg(missing.join(QStringLiteral(", "))));
        if (!faults.isEmpty())
            r.add(p.key, Kind::Certificate, QStringLiteral("%1 CertifLOT6 rows do not fit their unit: %2")
                                                .arg(faults.size()).arg(faults.join(QStringLiteral("; "))));
        if (!noGraph.isEmpty())
            r.add(p.key, Kind::Certificate, QStringLiteral("%1 Ecodesign graphs missing: %2").arg(noGraph.size()).arg(noGraph.join(QStringLiteral(", "))));
        if (db) {
            fanUnitFigures(c, p, *db, r);
            consistentFigures(c, p, *db, r);
            modularUnitFigures(c, p, *db, r);
            rotaryUnitFigures(c, p, *db, r);
            wheelEfficiencies(c, p, *db, r);
        }
        plateUnitFigures(c, p, r);
    }
}

} // namespace kv::check
