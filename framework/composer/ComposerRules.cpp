/*
 * Holds the rules of the module row and its price lines, working on ComposerState without any
 * form. A candidate goes through CheckCandidate, then AppendModule or InsertModule puts it in the
 * row, and Remplirprix rebuilds the price lines from the modules and returns the grid to show.
 * Modules and lines are counted from 1, and a line points to its module through the text in
 * dessinref, with "0" for lines of the whole unit. Calculation records lie in arrays parallel to
 * the lines, so whatever moves a line has to move its records too. Scaling, drawing positions,
 * option presets and totals are derived from the same state.
 */
#include "ComposerRules.h"

#include <KvNumber.h>

#include <QRegularExpression>
#include <cmath>

namespace kv {
namespace {
// a / b rounded to the nearest whole number, halves to even (a >= 0, b > 0).
long long divHalfEven(long long a, long long b) {
    // The remainder is doubled instead of halving b, so a tie is found exactly in whole numbers. 9
    // m³/h gives 90 / 36 = 2 remainder 18, a tie with an even 2, so 2 l/s; 27 m³/h gives 7
    // remainder 18, and the odd 7 goes up to 8.
    long long q = a / b, r = a % b;
    if (2 * r > b || (2 * r == b && (q % 2) != 0)) ++q;
    return q;
}
} // namespace
long long ComposerLsFromM3h(long long m3h) { return divHalfEven(m3h * 10, 36); }
long long ComposerM3hFromLs(long long ls) { return divHalfEven(ls * 36, 10); }
} // namespace kv

namespace kv::composer {

namespace {
// Empty or unreadable text counts as 0, so a catalogue figure left blank adds nothing to a sum.
double num(const QString& t) { return strToFloatDef(t, 0.0); }
// Whole digit strings too long for an integer count as very large.
double airflowValue(const QString& t, bool& ok) {
    double v = 0;
    ok = tryStrToFloat(t, v);
    return ok ? v : 0.0;
}
} // namespace

int PixelSize(int mm, int echelle) {
    // echelle is a percentage: at 50 a module is drawn about half as wide as at 100. Each size is
    // rounded on its own, so a row's width has to be summed from the rounded pixels.
    return int(roundHalfEven(double(mm) * double(echelle) * 0.01 / EchellePlan));
}

bool IsCoilCode(const QString& sing) {
    const QString two = sing.left(2);
    return two == QLatin1String("YA") || two == QLatin1String("YB") || two == QLatin1String("YC");
}

bool HasSupplyAirflow(const ComposerState& s) {
    double q = 0;
    return tryStrToFloat(s.DebitPulsion, q) && q != 0;
}

LineKind KindOfLine(const MyPrix& line) {
    if (line.sing.isEmpty()) return LineKind::None;
    if (IsCoilCode(line.sing)) return LineKind::Coil;
    if (line.sing == QLatin1String("ZEK")) return LineKind::Fan;
    return LineKind::Other;
}

// Empty slots are skipped and the order is kept. Remplirprix writes one line per code returned
// here, so this count is also the number of lines a module takes.
QStringList Articles(const DessinRow& row) {
    QStringList out;
    for (const QString& c : {row.cid1, row.cid2, row.cid3})
        if (!c.isEmpty()) out << c;
    return out;
}

QStringList Articles(const Mydessin& m) {
    QStringList out;
    for (const QString& c : {m.cid1, m.cid2, m.cid3})
        if (!c.isEmpty()) out << c;
    return out;
}

// A code the catalogue does not know sets no flag; MissingArticle is what reports it.
CandidateKinds KindsOf(const DessinRow& row, const ComposerCatalogue& cat) {
    CandidateKinds k;
    for (const QString& c : Articles(row))
        if (const PrixArticle* a = cat.article(c)) {
            k.fca = k.fca || a->sing == QLatin1String("FCA");
            k.fan = k.fan || a->sing == QLatin1String("ZEK");
            k.mk3 = k.mk3 || a->sing == QLatin1String("MK3");
        }
    return k;
}

namespace {
// Fan and 3-way mixing box lines of the row, the lines of module `leftOut` (1..) not counted.
struct RowCounts {
    int zek = 0, mk3 = 0;
};
// The test leftOut > 0 matters: with the default 0, the text "0" would otherwise match the lines
// of the whole unit and skip them.
RowCounts countRow(const ComposerState& s, int leftOut = 0) {
    RowCounts c;
    const QString out = QString::number(leftOut);
    for (int j = 1; j <= s.NbLignes; ++j) {
        if (leftOut > 0 && s.Lignes[j].dessinref == out) continue;
        if (s.Lignes[j].sing == QLatin1String("ZEK")) ++c.zek;
        if (s.Lignes[j].sing == QLatin1String("MK3")) ++c.mk3;
    }
    return c;
}
} // namespace

// The box must already stand in the row when a second fan comes: fan, box, fan is accepted, while
// fan, fan is refused, even if the second module brings a box itself. A third fan and a second box
// are refused.
bool RowAccepts(const ComposerState& s, CandidateKinds k) {
    const RowCounts c = countRow(s);
    const int nZEK = c.zek, nMK3 = c.mk3;
    bool ok = true;
    if (nZEK > 0 && k.fan) ok = nMK3 > 0 && nZEK < 2;
    if (nMK3 > 0 && k.mk3) ok = false;
    return ok;
}

QString MissingArticle(const DessinRow& row, const ComposerCatalogue& cat) {
    for (const QString& c : Articles(row))
        if (!cat.article(c)) return c;
    return QString();
}

// Counts what a rebuild would write: three modules with two codes each, roof and base ticked, and
// a candidate with two codes need 6 + 2 + 2 = 10 lines.
int LinesNeeded(const ComposerState& s, int extraCodes) {
    int n = extraCodes;
    for (int k = 1; k <= s.NbModules; ++k) n += int(Articles(s.Modules[k]).size());
    n += int(s.Toiture) + int(s.Socle) + int(s.PE50) + int(s.Autre);
    return n;
}

std::optional<int> FcaLimit(const ComposerProfile& p, const QString& model) {
    auto it = p.fcaLimits.find(model);
    if (it == p.fcaLimits.end()) return std::nullopt;
    return it->second;
}

// The checks run from the row rule to the line count and stop at the first refusal, so at most one
// refusal is reported. The FCA warning does not refuse anything and can come together with a
// refusal.
CandidateCheck CheckCandidate(const ComposerState& s, const ComposerProfile& p, const ComposerCatalogue& cat,
                              const QString& model, const DessinRow& row, const QString& supplyAirflow) {
    CandidateCheck c;
    const CandidateKinds k = KindsOf(row, cat);
    if (k.fca)
        if (auto lim = FcaLimit(p, model)) {
            bool ok = false;
            const double q = airflowValue(supplyAirflow, ok);
            // The limit itself is still accepted: with 1500, an airflow of 1500 gives no warning
            // and 1501 does. Text that is not a number gives none either.
            if (ok && q > *lim) c.fcaWarning = *lim;
        }
    c.rowRefused = !RowAccepts(s, k);
    if (c.rowRefused) return c;
    c.missingArticle = MissingArticle(row, cat);
    if (!c.missingArticle.isEmpty()) return c;
    c.tooManyLines = LinesNeeded(s, int(Articles(row).size())) > kMaxLignes;
    return c;
}

// Leaves imageleft and the weights alone; the first comes from the caller or Positions, the
// weights from Remplirprix.
void FillModule(Mydessin& m, const DessinRow& row, int echelle, bool pe50, const QString& picture) {
    m.plan = row.dessin;
    m.dessin = picture;
    m.imagetop = OrigineY;
    m.imagewidth = PixelSize(row.largeur, echelle);
    m.Bawidth = PixelSize(row.balargeur, echelle);
    m.imageheight = PixelSize(row.hauteur, echelle);
    m.cid1 = row.cid1;
    m.cid2 = row.cid2;
    m.cid3 = row.cid3;
    m.Dim_Long = QString::number(pe50 ? row.l50 : row.l30);
    m.Dim_Larg = QString::number(pe50 ? row.p50 : row.p30);
    m.Dim_haut = QString::number(pe50 ? row.h50 : row.h30);
    m.conseil = row.conseil;
}

int RowWidth(const ComposerState& s) {
    int w = 0;
    for (int k = 1; k <= s.NbModules; ++k) w += s.Modules[k].imagewidth;
    return w;
}

void Positions(ComposerState& s) {
    int x = OrigineX;
    for (int k = 1; k <= s.NbModules; ++k) {
        s.Modules[k].imageleft = x;
        x += s.Modules[k].imagewidth;
    }
}

// A full row is left unchanged without any signal. Price lines are not touched here; they follow
// with the next Remplirprix.
void AppendModule(ComposerState& s, const DessinRow& row, const QString& picture) {
    if (s.NbModules >= kMaxModules) return;
    const int k = ++s.NbModules;
    FillModule(s.Modules[k], row, s.Echelle, s.PE50, picture);
    s.Modules[k].imageleft = OrigineX;
    for (int i = 1; i < k; ++i) s.Modules[k].imageleft += s.Modules[i].imagewidth;
    s.BasPlan = PixelSize(row.hauteur, s.Echelle) + OrigineY;
}

// Puts the new module in the place of the selected one, which moves right with those after it.
// Returns the number of codes the module brings; 0 is also the answer when there is no valid
// selection or the row is full, and then nothing has changed.
int InsertModule(ComposerState& s, const DessinRow& row, const QString& picture) {
    const int at = s.ModuleSelect;
    if (at < 1 || at > s.NbModules || s.NbModules >= kMaxModules) return 0;
    ++s.NbModules;
    // From the end downwards, otherwise the first copy would overwrite a module that still has to
    // move.
    for (int k = s.NbModules; k > at; --k) s.Modules[k] = s.Modules[k - 1];
    s.Modules[at] = Mydessin{};
    FillModule(s.Modules[at], row, s.Echelle, s.PE50, picture);
    Positions(s);
    return int(Articles(row).size());
}

// Counts the row as if the selected module were gone. In fan, box, fan, deleting the box leaves
// two fans and no box: true. Deleting one of the fans gives false.
bool DeleteLeavesRefusedRow(const ComposerState& s) {
    const int k = s.ModuleSelect;
    if (k < 1 || k > s.NbModules) return false;
    // The add rule takes a second fan only beside a 3-way mixing box: a row left with two fans
    // and none is one it would never have built (the second fan's duty has no extract side).
    const RowCounts c = countRow(s, k);
    return c.zek >= 2 && c.mk3 == 0;
}

void DeleteModule(ComposerState& s) {
    const int k = s.ModuleSelect;
    if (k < 1 || k > s.NbModules) return;
    s.Modules[k] = Mydessin{};
    // Has to run while k is still the module's number in dessinref. The lines kept are not
    // renumbered here; Remplirprix writes their module numbers again.
    DecalerBlockPrix(s, k);
    for (int i = k; i < s.NbModules; ++i) s.Modules[i] = s.Modules[i + 1];
    // Starts at the old last place, because the shift above leaves a second copy of the last
    // module there.
    for (int i = s.NbModules; i <= kMaxModules; ++i) s.Modules[i] = Mydessin{};
    --s.NbModules;
    Positions(s);
}

namespace {
// Everything that travels with a price line when it changes slot. A record added here must be
// added to take and put as well, and in take at the same position, since the braces there fill the
// members by order.
struct LineRecords {
    MyPrix ligne;
    MyEU filtre;
    Mybatterie batterie;
    MyCoilFluid fluide;
    MyCT clapet;
    MyMS ms;
    MyKW kw;
    MyGD gd;
};
LineRecords take(const ComposerState& s, int j) {
    return {s.Lignes[j], s.Filtres[j], s.Batteries[j], s.BatteriesFluide[j], s.Clapets[j], s.SectionsMS[j], s.Resistances[j], s.SilencieuxGD[j]};
}
void put(ComposerState& s, int j, const LineRecords& r) {
    s.Lignes[j] = r.ligne;
    s.Filtres[j] = r.filtre;
    s.Batteries[j] = r.batterie;
    s.BatteriesFluide[j] = r.fluide;
    s.Clapets[j] = r.clapet;
    s.SectionsMS[j] = r.ms;
    s.Resistances[j] = r.kw;
    s.SilencieuxGD[j] = r.gd;
}
// Slot j holds no line: its price line and every record of the line emptied.
void clearLine(ComposerState& s, int j) {
    put(s, j, LineRecords{});
    s.ClapetsMK3[j] = MyCT{};
    s.ClapetsMK2[j] = MyCT{};
    s.FanConfirmed[j] = false;
}
} // namespace

void InsererBlockPrix(ComposerState& s, int position, int n) {
    // The lines are copied out before any slot is emptied, because a shifted line lands on the
    // slot of one that has yet to move. With lines of modules 1, 2, 3, position 2 and n = 1, the
    // last two go to slots 3 and 4 and slot 2 stays empty for the new module.
    std::vector<LineRecords> old;
    for (int j = 1; j <= s.NbLignes && j <= kMaxLignes; ++j) old.push_back(take(s, j));
    for (int j = 1; j <= kMaxLignes; ++j) put(s, j, LineRecords{});
    for (int j = 1; j <= int(old.size()); ++j) {
        LineRecords r = old[size_t(j - 1)];
        const int ref = strToIntDef(r.ligne.dessinref, 0);
        if (ref == 0) continue; // a unit-level line: written again by the rebuild
        int to = j;
        if (ref >= position) {
            r.ligne.dessinref = QString::number(ref + n);
            to = j + n;
        }
        // A line pushed past the last slot is dropped.
        if (to <= kMaxLignes) put(s, to, r);
    }
}

// Closes the gap a module leaves: with lines of modules 1, 2, 2, 3 and k = 2, the first and fourth
// remain, now in slots 1 and 2 with their records, slots 3 and 4 are emptied and NbLignes becomes
// 2.
void DecalerBlockPrix(ComposerState& s, int k) {
    const QString ref = QString::number(k);
    std::vector<LineRecords> kept;
    for (int j = 1; j <= s.NbLignes && j <= kMaxLignes; ++j) {
        if (s.Lignes[j].dessinref == ref) continue;
        if (s.Lignes[j].dessinref.isEmpty()) continue;
        kept.push_back(take(s, j));
    }
    const int old = s.NbLignes;
    for (int j = 1; j <= old && j <= kMaxLignes; ++j)
        put(s, j, j <= int(kept.size()) ? kept[size_t(j - 1)] : LineRecords{});
    s.NbLignes = int(kept.size());
}

namespace {
void clearLines(ComposerState& s) {
    // Slot 0 is emptied too, although the lines are counted from 1.
    for (int j = 0; j <= kMaxLignes; ++j) clearLine(s, j);
}
void clearFans(ComposerState& s) {
    s.FanPdcExt = MyPDCExt{};
    s.Ventilo1 = TZEK_fans{};
    s.Ventilo3 = s.Ventilo1;
    s.Ventilo2 = s.Ventilo1;
}
} // namespace

// Empties the unit but leaves the typed airflow and the drawing scale as they are.
void NouveauGroupe(ComposerState& s) {
    s.Toiture = false;
    s.Socle = false;
    // The next unit starts without the 50 mm panels and the special execution of this one.
    s.PE50 = false;
    s.Autre = false;
    s.DescriptionSpeciale.clear();
    s.PrixSpecial.clear();
    clearFans(s);
    for (auto& m : s.Modules) m = Mydessin{};
    clearLines(s);
    s.NbModules = 0;
    s.NbLignes = 0;
    s.OptionEntries.clear();
    s.RetourComposition = false;
}

// Empties the price lines together with their records, while the modules and the line count stay.
// The line texts and prices come back with the next Remplirprix, which reads them from the
// modules.
void ForgetCalculations(ComposerState& s) {
    s.OptionsVues = false;
    clearFans(s);
    const int n = s.NbLignes;
    clearLines(s);
    s.NbLignes = n;
}

void ChangeAirflow(ComposerState& s) {
    ForgetCalculations(s);
    s.RetourComposition = true;
}

// Replaces every occurrence, whatever its case. The replaced text is escaped so that it is taken
// literally, and an empty one is skipped because an empty pattern would match between all the
// characters.
QString DisplayName(const QString& model, const QString& replaced, const QString& rangeName) {
    QString out = model;
    if (!replaced.isEmpty())
        out.replace(QRegularExpression(QRegularExpression::escape(replaced), QRegularExpression::CaseInsensitiveOption),
                    rangeName);
    return out;
}

QString LineDisplayName(const QString& model, const QString& replaced, const QString& rangeName) {
    return DisplayName(model, replaced, rangeName) + u' ';
}

QString LineText(const QString& lineDisplayName, const QString& libelle) {
    // LineDisplayName ends with a space, so a label that starts with one would give two; one of
    // them is cut.
    if (libelle.startsWith(u' ') && lineDisplayName.endsWith(u' ')) return lineDisplayName.chopped(1) + libelle;
    return lineDisplayName + libelle;
}

// Rewrites the lines in a fixed order: the codes of the modules from left to right, then roof,
// base, 50 mm panels and special execution. The order counts, because the panel line sums the
// lines before it. A rebuild that gives the same lines keeps them in the same slots, next to their
// records.
PriceGrid Remplirprix(ComposerState& s, const ComposerCatalogue& cat, const QString& model, const PriceSettings& ps,
                      const QString& displayName) {
    // Sizes follow the panel thickness, so they are read again after the PE50 box changes. A
    // module whose plan the model's catalogue does not hold keeps the sizes it has.
    for (int k = 1; k <= s.NbModules; ++k)
        if (const DessinRow* r = cat.find(model, s.Modules[k].plan)) {
            Mydessin& m = s.Modules[k];
            m.Dim_Long = QString::number(s.PE50 ? r->l50 : r->l30);
            m.Dim_Larg = QString::number(s.PE50 ? r->p50 : r->p30);
            m.Dim_haut = QString::number(s.PE50 ? r->h50 : r->h30);
            // The advice in the catalogue's language (read again after a language change).
            m.conseil = r->conseil;
        }
    int n = 0;
    // Does not check for a free slot: callers test n against kMaxLignes first. Only the fields
    // named are cleared, so calculation records in the parallel arrays survive a rebuild.
    auto line = [&]() -> MyPrix& {
        ++n;
        MyPrix& l = s.Lignes[n];
        l.dessinref.clear(); l.codeid.clear(); l.libelle.clear(); l.detail.clear(); l.prix.clear();
        l.prixAvecPE.clear(); l.sing.clear(); l.delaimin.clear(); l.monte.clear();
        return l;
    };
    // longueur is summed over the row, while largeur ends up as the width of the last module; the
    // roof and base prices below use them.
    double largeur = 0, longueur = 0;
    for (int k = 1; k <= s.NbModules; ++k) {
        Mydessin& m = s.Modules[k];
        largeur = num(m.Dim_Larg);
        longueur += num(m.Dim_Long);
        double poids = 0, poidsPE = 0;
        for (const QString& code : Articles(m)) {
            if (n >= kMaxLignes) break; // refused at add, insert and box tick: never written
            MyPrix& l = line();
            l.dessinref = QString::number(k);
            l.codeid = code;
            // A code the catalogue does not know still takes its line, with the code alone and no
            // price or weight.
            if (const PrixArticle* a = cat.article(code)) {
                l.libelle = a->libelle;
                l.detail = a->detail;
                l.prix = a->prix;
                // The price with 50 mm panels is rounded to a whole amount: 101 × 1.25 = 126.25
                // gives 126.
                l.prixAvecPE = QString::number(roundHalfEven(num(a->prix) * num(a->coefprixpe)));
                l.sing = a->sing;
                l.delaimin = a->delaimin;
                l.monte = a->monte;
                poids += num(a->poids);
                poidsPE += num(a->poids) * num(a->coefpdspe);
            }
        }
        m.poids = floatToStrFixed(poids, 8, 1);
        m.poidsAvecPE = floatToStrFixed(poidsPE, 8, 1);
    }
    auto unitLine = [&](const QString& code) -> MyPrix* {
        if (n >= kMaxLignes) return nullptr;
        MyPrix& l = line();
        l.dessinref = QStringLiteral("0");
        l.codeid = code;
        return &l;
    };
    if (s.Toiture)
        if (MyPrix* l = unitLine(QStringLiteral("845810"))) {
            const PrixArticle* a = cat.article(l->codeid);
            // The roof is priced by area: lengths of 600 and 900 mm at a width of 800 mm give 1.5
            // × 0.8 = 1.2 m².
            const double area = (longueur / 1000.0) * (largeur / 1000.0);
            const double prix = a ? num(a->prix) * area : 0.0;
            l->libelle = a ? a->libelle : QString();
            l->detail = a ? a->detail : QString();
            l->prix = floatToStr(prix);
            l->prixAvecPE = floatToStr((a ? num(a->coefprixpe) : 0.0) * prix);
            l->sing = a ? a->sing : QString();
            l->delaimin = a ? a->delaimin : QString();
            l->monte = a ? a->monte : QString();
        }
    if (s.Socle)
        if (MyPrix* l = unitLine(QStringLiteral("845811"))) {
            const PrixArticle* a = cat.article(l->codeid);
            // The base has a price per metre of row length plus a fixed part from a second
            // article, named after the last two characters of the model ("ORN U3" gives KOILU3).
            // At 100 per metre, 1500 mm and a fixed 40, the line costs 190.
            const PrixArticle* b = cat.article(QStringLiteral("KOIL") + model.right(2));
            const double p = a ? num(a->prix) : 0, k = a ? num(a->coefprixpe) : 0;
            const double q = b ? num(b->prix) : 0, mq = b ? num(b->coefprixpe) : 0;
            l->libelle = a ? a->libelle : QString();
            l->detail = a ? a->detail : QString();
            l->prix = floatToStr(p * longueur * 0.001 + q);
            l->prixAvecPE = floatToStr(k * p * longueur * 0.001 + mq * q);
            l->sing = b ? b->sing : QString();
            l->delaimin = b ? b->delaimin : QString();
            l->monte = b ? b->monte : QString();
        }
    // Must stay after roof and base so that their surcharge is included. The other lines keep
    // their plain price and this one carries the whole difference: 100 against 120 and 200 against
    // 250 give a line of 70.
    if (s.PE50) {
        double extra = 0;
        for (int j = 1; j <= n; ++j) extra += num(s.Lignes[j].prixAvecPE) - num(s.Lignes[j].prix);
        if (MyPrix* l = unitLine(QStringLiteral("PE"))) {
            l->libelle = QStringLiteral("/PE");
            l->detail = QStringLiteral("/PE");
            l->prix = floatToStr(extra);
            l->prixAvecPE = l->prix;
            l->monte = QStringLiteral("1");
        }
    }
    if (s.Autre)
        if (MyPrix* l = unitLine(QStringLiteral("845812"))) {
            l->libelle = u'/' + s.DescriptionSpeciale;
            l->detail = QStringLiteral("/SP");
            // The typed price text is taken over as it stands; num reads it later, so text that is
            // not a number counts as 0.
            l->prix = s.PrixSpecial;
            l->prixAvecPE = s.PrixSpecial;
            l->monte = QStringLiteral("1");
        }
    s.NbLignes = n;
    s.LignesModele = model;
    // A shorter list leaves no line of the longer one behind it: the slots after the last
    // line hold nothing (the production list and the module pages read every slot).
    for (int j = n + 1; j <= kMaxLignes; ++j) clearLine(s, j);
    // A rebuild takes back every fan confirmation, also for lines that did not change.
    for (int j = 1; j <= kMaxLignes; ++j) s.FanConfirmed[j] = false;

    // The grid takes the plain price of a line even with 50 mm panels, since the surcharge has its
    // own line; using prixAvecPE here would charge it twice.
    PriceGrid g;
    for (int j = 1; j <= n; ++j) {
        const MyPrix& l = s.Lignes[j];
        PriceLine pl;
        pl.code = s.PE50 ? u'*' + l.codeid + u'*' : l.codeid;
        pl.text = LineText(displayName, l.libelle);
        pl.price = LinePrice(num(l.prix), ps);
        pl.currency = ps.devise;
        pl.delai = l.delaimin;
        pl.monte = l.monte;
        g.lines.push_back(pl);
    }
    FinishGrid(g, ps);
    return g;
}

namespace {
// Starts from the catalogue's millimetres instead of the present pixels, so repeated steps do not
// add up rounding errors. With basPlanAll, each module found sets BasPlan and the last one found
// stands; without it, only the last module of the row does.
void rescale(ComposerState& s, const ComposerCatalogue& cat, const QString& model, bool basPlanAll) {
    for (int k = 1; k <= s.NbModules; ++k)
        if (const DessinRow* r = cat.find(model, s.Modules[k].plan)) {
            Mydessin& m = s.Modules[k];
            m.imagewidth = PixelSize(r->largeur, s.Echelle);
            m.Bawidth = PixelSize(r->balargeur, s.Echelle);
            m.imageheight = PixelSize(r->hauteur, s.Echelle);
            if (basPlanAll || k == s.NbModules) s.BasPlan = m.imageheight + OrigineY;
        }
    Positions(s);
}
// The left margin counts towards the 950 pixels.
bool fits(const ComposerState& s) { return OrigineX + RowWidth(s) <= 950; }
} // namespace

void Diminuer(ComposerState& s, const ComposerCatalogue& cat, const QString& model) {
    s.Echelle -= 10;
    rescale(s, cat, model, false);
}

// Goes down in steps of 10 until the row fits; the test on the scale ends the loop when it reaches
// 0. Positions is called once more for the case where no step was needed.
void AutoscaleMin(ComposerState& s, const ComposerCatalogue& cat, const QString& model) {
    while (!fits(s) && s.Echelle > 0) Diminuer(s, cat, model);
    Positions(s);
}

void AutoscaleMax(ComposerState& s, const ComposerCatalogue& cat, const QString& model) {
    // Back to full scale first, so that a row that became shorter is drawn larger again.
    s.Echelle = 100;
    rescale(s, cat, model, true);
    AutoscaleMin(s, cat, model);
}

void MsPictureVariant(ComposerState& s, const QString& folder) {
    const QString a = folder + QStringLiteral("450010.wmf"), b = folder + QStringLiteral("450010b.wmf");
    // Stops one line early because the body reads line j + 1. Pictures other than the two named
    // above are left as they are.
    for (int j = 1; j <= s.NbLignes - 1 && j <= kMaxModules; ++j) {
        if (!s.Lignes[j].libelle.contains(QLatin1String("MS"))) continue;
        const QString& next = s.Lignes[j + 1].libelle;
        if (next.contains(QLatin1String("KB")) && next.contains(QLatin1String("ZEK")) && s.Modules[j].dessin == a)
            s.Modules[j].dessin = b;
        else if (next.contains(QLatin1String("ZEK")) && !next.contains(QLatin1String("KB")) && s.Modules[j].dessin == b)
            s.Modules[j].dessin = a;
    }
}

QVector<PlanText> PlanTexts(const ComposerState& s) {
    QVector<PlanText> out;
    for (int k = 1; k <= s.NbModules; ++k) {
        const Mydessin& m = s.Modules[k];
        const int cx = m.imageleft + m.imagewidth / 2;
        out.push_back({QPoint(cx, m.imagetop - 20), s.PE50 ? m.poidsAvecPE : m.poids, true});
        out.push_back({QPoint(cx, m.imagetop + m.imageheight + 14), m.Dim_Long, true});
    }
    if (s.NbModules > 0) {
        const Mydessin& m = s.Modules[s.NbModules];
        // The height, the x and the width are stacked at three, four and five eighths of the last
        // module's height: at 160 pixels, h8 is 20 and they stand 56, 76 and 96 pixels below its
        // top.
        const int x = m.imageleft + m.imagewidth + 5, h8 = m.imageheight / 8;
        out.push_back({QPoint(x, m.imagetop - 20), QStringLiteral("kg"), false});
        out.push_back({QPoint(x, m.imagetop + m.imageheight + 14), QStringLiteral("mm(L)"), false});
        out.push_back({QPoint(x, m.imagetop - 4 + 3 * h8), m.Dim_haut + QStringLiteral(" mm(H)"), false});
        out.push_back({QPoint(m.imageleft + m.imagewidth + 25, m.imagetop - 4 + 4 * h8), QStringLiteral("x"), false});
        out.push_back({QPoint(x, m.imagetop - 4 + 5 * h8), m.Dim_Larg + QStringLiteral(" mm(B)"), false});
    }
    return out;
}

// Also stores the left edges in the state, which is why s is not const: XToiture at each call,
// XSocle only with the base ticked and a module that has a base width.
PlanBands Bands(ComposerState& s) {
    PlanBands b;
    int W = 0, B = 0;
    for (int k = 1; k <= s.NbModules; ++k) {
        W += s.Modules[k].imagewidth;
        B += s.Modules[k].Bawidth;
    }
    s.XToiture = OrigineX - 10;
    if (s.Toiture && W > s.XToiture)
        b.roof = QPolygon({QPoint(s.XToiture, OrigineY - 9), QPoint(W + 20, OrigineY - 9), QPoint(W + 20, OrigineY - 2),
                           QPoint(s.XToiture, OrigineY - 2)});
    if (s.Socle) {
        for (int k = 1; k <= s.NbModules; ++k)
            if (s.Modules[k].Bawidth != 0) {
                s.XSocle = s.Modules[k].imageleft;
                break;
            }
        if (B > s.XSocle)
            b.base = QPolygon({QPoint(s.XSocle - 2, s.BasPlan - 2), QPoint(s.XSocle + B - 4, s.BasPlan - 2),
                               QPoint(s.XSocle + B - 4, s.BasPlan + 12), QPoint(s.XSocle - 2, s.BasPlan + 12)});
    }
    return b;
}

QVector<int> GridLines(int extent) {
    QVector<int> out;
    const long long n = roundHalfEven(extent * PasGrille / 100.0);
    // Each position is computed from its index, not by adding a rounded step, so the lines do not
    // drift over a wide drawing.
    for (long long i = 1; i <= n; ++i) out.push_back(int(roundHalfEven(double(i) * 100.0 / PasGrille)));
    return out;
}

OptionsSurvey Survey(const ComposerState& s, const ComposerProfile& p, const QString& model) {
    OptionsSurvey v;
    for (int j = 1; j <= s.NbLignes; ++j) {
        const QString& c = s.Lignes[j].sing;
        if (IsCoilCode(c) || c == QLatin1String("KW")) v.heating = true;
        if (c == QLatin1String("ZEK")) ++v.fans;
        if (c == QLatin1String("CT")) v.damper = true;
        if (c == QLatin1String("CT") || c == QLatin1String("MK2") || c == QLatin1String("MK3")) v.boxOrDamper = true;
        if (c == QLatin1String("MK3")) v.mk3 = true;
    }
    // Doubled after the loop, once the fan lines are counted: two of them in a double-fan model
    // give 4, the case OptionPresets tests as f4.
    if (p.doubleFanModels.contains(model)) v.fans *= 2;
    return v;
}

// Several rules can apply at once, and the entries come out in the order written. Two fans, a coil
// and an MK3 box without a CT line give 370035, 370012, 010007, 020009, 000339, 000340 and 005370,
// one of each.
QVector<OptionPreset> OptionPresets(const OptionsSurvey& v) {
    using B = OptionPreset::Base;
    QVector<OptionPreset> out;
    auto add = [&](bool when, const char* id, int qty, bool base) {
        if (!when) return;
        OptionPreset p;
        p.id = QString::fromLatin1(id);
        p.qty = qty;
        p.base = base ? B::Yes : B::No;
        out.push_back(p);
    };
    const bool f12 = v.fans == 1 || v.fans == 2, f4 = v.fans == 4;
    add(f12 && !v.heating, "370029", 1, true);
    add(f4 && !v.heating, "370029", 2, true);
    add(f4 && v.heating, "370029", 1, true);
    add(f12 && v.heating, "370035", 1, true);
    add(f4 && v.heating, "370035", 1, true);
    add(v.fans == 2, "370012", 1, true);
    add(f4, "370012", 2, true);
    add(v.damper, "370005", 1, true);
    add(v.fans != 0, "010007", 1, false);
    add(v.fans == 2 && v.mk3, "020009", 1, true);
    add(f4, "020009", 2, true);
    add(v.boxOrDamper, "000339", 1, false);
    add(v.boxOrDamper, "000340", 1, false);
    add(v.fans != 0, "005370", 1, false);
    return out;
}

// Reads back the price text the grid shows, so the total adds the amounts as displayed rather than
// the unrounded ones.
double LineAmount(double prix, const PriceSettings& ps) { return num(LinePrice(prix, ps)); }
double LineAmount(const MyPrix& line, const PriceSettings& ps) { return LineAmount(num(line.prix), ps); }

double PrixTotal(const ComposerState& s, const PriceSettings& ps, const QVector<MyAccessories>& base) {
    double t = 0;
    for (int j = 1; j <= s.NbLignes; ++j) t += LineAmount(s.Lignes[j], ps);
    for (const MyAccessories& a : base)
        if (!a.total.isEmpty()) t += num(a.total);
    return t;
}

SpecialCoil SpecialCoilLine(const ComposerState& s) {
    for (int j = 1; j <= s.NbLignes; ++j)
        if (s.Lignes[j].codeid == QLatin1String("845667") || s.Lignes[j].codeid == QLatin1String("845671")) return {1, j};
    for (int j = 1; j <= s.NbLignes; ++j)
        if (s.Lignes[j].codeid == QLatin1String("845648") || s.Lignes[j].codeid == QLatin1String("845652")) return {2, j};
    return {};
}

} // namespace kv::composer
