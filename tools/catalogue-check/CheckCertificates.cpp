// Certificates: every unit a program can print has its energy-performance row (where the
// program offers the certificate) and its Ecodesign row, a typology of its kind (two air flows
// or one; residential only up to 1000 m³/h), the figures its sheet's layout prints, and the
// area graph of the working-point page. A fan unit's or a plate-exchanger unit's Ecodesign
// figures are those the program evaluates for the unit at the row's declared point, within 5 %
// (a sound power within 1 dB).

#include "CatalogueCheck.h"

#include <FanUnitCatalogue.h>
#include <FanUnitCertificate.h>
#include <FanUnitEvaluation.h>
#include <KevProfile.h>
#include <KordaProfile.h>
#include <KvNumber.h>
#include <PlateUnitCertificates.h>

#include <QFileInfo>

#include <QRegularExpression>

#include <cmath>
#include <functional>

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
        const DbRows u = db.select(QStringLiteral("SELECT LIBELLE, VENTILO FROM ventraorn"));
        for (size_t i = 0; i < u.size(); ++i)
            out.push_back({u.text(i, QStringLiteral("LIBELLE")), u.text(i, QStringLiteral("LIBELLE")),
                           fanMax(sh, u.text(i, QStringLiteral("VENTILO"))), {}});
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
    for (size_t i = 0; i < rows.size(); ++i) {
        const QString model = rows.text(i, QStringLiteral("TYPEHR")).trimmed();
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
// power (internal drop over that efficiency), the velocity through the fan's section (within
// 5 %) and the ducted casing's A-weighted sound power (within 1 dB). A row with an article code is its unit's (in the
// casing configuration it names, else in the one its fan type's list opens in); a row without
// serves, and is held against, every EC unit of its size.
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
        if (typo != QLatin1String("txt0745") && typo != QLatin1String("txt0746"))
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
                if (e.faceVelocity)
                    compare(f, "VITESSEpulsion", rows.text(i, QStringLiteral("VITESSEpulsion")), *e.faceVelocity, "m/s", 2);
                else
                    f << QStringLiteral("no fan section to give the face velocity");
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

} // namespace

void checkCertificates(const Catalogue& c, Report& r)
{
    for (const CheckedProgram& p : c.programs()) {
        if (p.productColumn.isEmpty())
            continue;
        energyPerformance(c, p, r);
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
        if (db)
            fanUnitFigures(c, p, *db, r);
        plateUnitFigures(c, p, r);
    }
}

} // namespace kv::check
