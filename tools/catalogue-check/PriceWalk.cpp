// The walks of the catalogue configuration forms: every choice a form offers, as the
// program's own rules number it, with the price rows (and the heater rows its price rules
// mark) and the layered pictures it shows.

#include "PriceWalk.h"

#include <optional>

#include <DvVardRules.h>
#include <KmVardForm.h>
#include <KmVardRules.h>
#include <LumeraDvModaProfile.h>
#include <LumeraDvModaRules.h>
#include <LumeraDvVardProfile.h>
#include <LumeraDvVardRules.h>
#include <LumeraProfile.h>
#include <LumeraRules.h>
#include <TopDetailForm.h>
#include <VentraDvVardProfile.h>
#include <ZdvRules.h>

namespace kv::check {

// A number counts as priced when it has rows under the model or under "ALL", the model name whose
// rows serve all sizes. The model is upper-cased because priceRows() stores its keys that way; a
// lower-case key would find nothing. An unknown model or number yields an empty list, not an
// error.
bool PriceRows::any(const QString& model, int nodessin) const
{
    return !labels.value(model.toUpper()).value(nodessin).isEmpty() ||
           !labels.value(QStringLiteral("ALL")).value(nodessin).isEmpty();
}

// Looks for the marker as a case-sensitive substring of the row labels, so a short marker accepts
// longer ones: "KW" is satisfied by a label holding "KW_OUT". A number without rows gives false,
// the same answer as rows without the marker; ModelWalk::marked() calls any() first to tell the
// two apart.
bool PriceRows::marked(const QString& model, int nodessin, const QString& marker) const
{
    for (const QString& m : {model.toUpper(), QStringLiteral("ALL")})
        for (const QString& l : labels.value(m).value(nodessin))
            if (l.contains(marker))
                return true;
    return false;
}

// The model's own rows and the "ALL" rows compete on rowid, and the lowest wins whichever group it
// is in: with row 40 under the model and row 12 under "ALL", the code of row 12 is returned. The
// result is empty when neither group has an entry, which is also the case when the price table has
// no CODEID column.
QString PriceRows::firstCode(const QString& model, int nodessin) const
{
    std::optional<std::pair<qint64, QString>> best;
    for (const QString& m : {model.toUpper(), QStringLiteral("ALL")}) {
        const auto it = first.value(m).constFind(nodessin);
        if (it != first.value(m).constEnd() && (!best || it->first < best->first))
            best = *it;
    }
    return best ? best->second : QString();
}

// Reads the whole price table once into maps keyed by upper-case model and then by drawing number,
// so that the walks can test thousands of combinations without further queries.
PriceRows priceRows(const CatalogueDb& db)
{
    PriceRows out;
    const QString t = db.table(QStringLiteral("prix"));
    // Without the table or its number column the result stays empty, and any() is then false for
    // every number: a walk reports each number it prices as missing.
    if (t.isEmpty() || !db.hasColumn(t, QStringLiteral("NODESSIN")))
        return out;
    const bool hasLong = db.hasColumn(t, QStringLiteral("LONG"));
    const bool hasCode = db.hasColumn(t, QStringLiteral("CODEID"));
    // LONG and CODEID are selected only where the table has them, since naming an absent column
    // would make the statement fail. Sorting by rowid within a number is what makes the first row
    // met below the one with the lowest rowid.
    const DbRows r = db.select(QStringLiteral("SELECT rowid AS rid, TYPEHR, NODESSIN, LIBELLE%1%2 FROM ")
                                   .arg(hasLong ? QStringLiteral(", LONG") : QString(), hasCode ? QStringLiteral(", CODEID") : QString()) +
                               ident(t) + QStringLiteral(" ORDER BY NODESSIN, rowid"));
    for (size_t i = 0; i < r.size(); ++i) {
        const QString m = r.text(i, QStringLiteral("TYPEHR")).toUpper();
        const int n = r.value(i, QStringLiteral("NODESSIN")).toInt();
        out.labels[m][n] << r.text(i, QStringLiteral("LIBELLE"));
        out.rows[m][n] << std::pair{hasCode ? r.text(i, QStringLiteral("CODEID")) : QString(), r.text(i, QStringLiteral("LIBELLE"))};
        // Only the first row of a model and number is kept, which through the sort order is its
        // lowest rowid. firstCode() needs the rowid next to the code to compare the model's entry
        // with the one of "ALL".
        if (hasCode && !out.first[m].contains(n))
            out.first[m][n] = {r.value(i, QStringLiteral("rid")).toLongLong(), r.text(i, QStringLiteral("CODEID"))};
        // Starts as false so that a table without a LONG column counts each of its rows as having
        // no length; number() is not called in that case.
        bool ok = false;
        const double l = hasLong ? number(r.value(i, QStringLiteral("LONG")), &ok) : 0.0;
        // Written as a negated comparison so that a NaN is counted too, along with zero, negative
        // and unreadable lengths.
        if (!ok || !(l > 0))
            out.withoutLength[m][n] += 1;
    }
    return out;
}

// A catalogue without an HR table gives an empty list, and the walks then skip every size and
// report nothing. Names keep their stored case, and the walks look sizes up with a case-sensitive
// contains(), so a size is walked only if it is spelled the same here.
QStringList hrModels(const CatalogueDb& db)
{
    QStringList out;
    if (!db.hasTable(QStringLiteral("HR")))
        return out;
    const DbRows r = db.select(QStringLiteral("SELECT DISTINCT MODELE FROM HR ORDER BY rowid"));
    for (size_t i = 0; i < r.size(); ++i)
        out << r.text(i, QStringLiteral("MODELE"));
    return out;
}

// An empty set means that the fan types are not known, and the walks read it as no restriction,
// not as no fan. The values are upper-cased, so whatever is looked up in the set has to be upper
// case as well.
QSet<QString> hrFanTypes(const CatalogueDb& db, const QString& model)
{
    QSet<QString> out;
    if (!db.hasColumn(QStringLiteral("HR"), QStringLiteral("FANtype")))
        return out;
    const DbRows r = db.select(QStringLiteral("SELECT DISTINCT FANtype FROM HR WHERE MODELE=? COLLATE NOCASE"), {model});
    for (size_t i = 0; i < r.size(); ++i)
        out.insert(r.text(i, QStringLiteral("FANtype")).toUpper());
    return out;
}

// The sink, when there is one, gets each valid number before the tests below, repeats and priced
// numbers included, so it sees all that the form can ask for. The finding, in contrast, is
// recorded once per number, with the description of the first choice that led to it.
void ModelWalk::price(int n, const QString& what)
{
    // Negative numbers and 9999 are treated as no number at all: they are neither handed to the
    // sink nor looked up.
    if (m_sink && n >= 0 && n != 9999)
        (*m_sink)({m_model, n, {}, {}});
    if (n < 0 || n == 9999 || m_rows.any(m_model, n))
        return;
    // The three checks share m_seen, and the leading letter keeps their keys apart: "p" for
    // prices, "m" for markers, "i" for pictures. A new kind of check needs a letter of its own, or
    // one finding could hide another.
    const QString key = QStringLiteral("p%1").arg(n);
    if (m_seen.contains(key))
        return;
    m_seen.insert(key);
    m_prices << QStringLiteral("%1 (%2)").arg(n).arg(what);
}

// Checks that among the rows of a number there is one for the given heater or accessory. The same
// number can be tested for several markers, so the marker is part of the key: 1204 with "KW_IN" is
// remembered as "m1204KW_IN".
void ModelWalk::marked(int n, const QString& marker, const QString& what)
{
    if (m_sink && n >= 0)
        (*m_sink)({m_model, n, marker, {}});
    // A number with no rows at all is left to price(), which reports it; without the any() test
    // the same gap would be listed a second time as a missing marker. Callers therefore pass the
    // number to price() as well.
    if (n < 0 || !m_rows.any(m_model, n) || m_rows.marked(m_model, n, marker))
        return;
    const QString key = QStringLiteral("m%1%2").arg(n).arg(marker);
    if (m_seen.contains(key))
        return;
    m_seen.insert(key);
    m_marks << QStringLiteral("%1 has no \"%2\" row (%3)").arg(n).arg(marker, what);
}

// The plan picture is named after the code of the number's first price row, so a number without a
// row or code has no picture to check here. The sink can receive two records from one call: the
// number with the plan flag set, then the picture name from picture().
void ModelWalk::plan(int n, const QString& what)
{
    if (m_sink && n >= 0)
        (*m_sink)({m_model, n, {}, {}, true});
    const QString code = n < 0 ? QString() : m_rows.firstCode(m_model, n);
    if (!code.isEmpty())
        picture(code, QStringLiteral("plan of %1, ").arg(code) + what);
}

// Takes the name without its extension; ".wmf" is added only for the lookup. Sink records made
// here carry -1 as the number, which marks them as picture records.
void ModelWalk::picture(const QString& name, const QString& what)
{
    if (m_sink && !name.isEmpty())
        (*m_sink)({m_model, -1, {}, name});
    if (name.isEmpty() || m_seen.contains(QStringLiteral("i") + name))
        return;
    // Remembered before the lookup, so a picture that exists is also resolved only once, although
    // the view loops ask for the same layers many times.
    m_seen.insert(QStringLiteral("i") + name);
    if (m_pictures.resolve(name + QStringLiteral(".wmf")).isEmpty())
        m_pics << QStringLiteral("%1 (%2)").arg(name, what);
}

// Joins the findings of one model into at most three messages, one for each kind of gap, and adds
// nothing for an empty list. It has to be called after the last check of a model, as later
// findings would not be included.
void ModelWalk::report(const QString& program, Report& r) const
{
    if (!m_prices.isEmpty())
        r.add(program, Kind::Price, QStringLiteral("%1 has no price row for: %2").arg(m_model, m_prices.join(QStringLiteral(", "))));
    if (!m_marks.isEmpty())
        r.add(program, Kind::Price, QStringLiteral("%1: the price of a heater it offers is missing: %2")
                                        .arg(m_model, m_marks.join(QStringLiteral(", "))));
    if (!m_pics.isEmpty())
        r.add(program, Kind::Picture, QStringLiteral("%1 shows pictures its Drawings lack: %2").arg(m_model, m_pics.join(QStringLiteral(", "))));
}

namespace {

// The heater rows of a unit's drawing number as its price rules mark them: the hot-water
// post-heater "IBA", the electric one `electric`, the electric pre-heater "KW_IN".
void heaterMarks(ModelWalk& w, int n, bool hotWater, bool electricPost, bool electricPre, const QString& what,
                 const QString& electric = QStringLiteral("KW_OUT"))
{
    // The three tests are independent: a unit with an electric pre-heater and an electric
    // post-heater must have both a "KW_IN" row and a row for the post-heater's marker under the
    // same number.
    if (hotWater)
        w.marked(n, QStringLiteral("IBA"), what);
    if (electricPost)
        w.marked(n, electric, what);
    if (electricPre)
        w.marked(n, QStringLiteral("KW_IN"), what);
}

// The top view's layers of every connection the form offers on its four groups.
void topViews(ModelWalk& w, const kv::TopViewRule& rule, const QString& model, int items,
              const std::function<bool(int duct, int item)>& offered)
{
    // Varies one group at a time while the other three rest on a default item. With five items
    // that makes at most 4 x 5 = 20 views per hand and duct instead of 5^4 = 625; views in which
    // two groups leave their default are not walked.
    for (int hand = 0; hand <= 1; ++hand)
        for (int duct = 0; duct <= 2; ++duct)
            for (int g = 0; g < 4; ++g)
                for (int k = 0; k < items; ++k) {
                    if (!offered(duct, k))
                        continue;
                    kv::TopViewInputs in;
                    in.model = model;
                    in.hand = hand;
                    in.duct = duct;
                    in.items = {0, 0, 0, 0};
                    // The resting groups take item 0, or the lowest offered item if the duct does
                    // not offer 0. When a duct offers only items 2 and 3, the other groups stay on
                    // 2 while the walked group goes through 2 and 3, so no view contains a
                    // connection the form would refuse.
                    for (int o = 0; o < 4; ++o)
                        if (!offered(duct, 0))
                            for (int j = 0; j < items; ++j)
                                if (offered(duct, j)) {
                                    in.items[size_t(o)] = j;
                                    break;
                                }
                    // Must follow the loop above, which also fills the walked group with the
                    // default.
                    in.items[size_t(g)] = k;
                    // Groups are counted from 0 in the code but named 3 to 6 in the messages,
                    // hence g + 3. The connection checks of the other walks do the same.
                    for (const QString& n : kv::topViewLayers(rule, in).names)
                        w.picture(n, QStringLiteral("top view: hand %1, duct %2, group %3 item %4").arg(hand).arg(duct).arg(g + 3).arg(k));
                }
}

} // namespace

// Walks each size that the HR table also lists: first the whole units, then the connections with
// their side views, then the accessories and external sections. Programs with another key return
// at once.
void walkZdv(const Catalogue& c, const CheckedProgram& p, Report& r, const WalkSink* sink)
{
    using namespace ventrazdv;
    if (p.key != QLatin1String("VENTRAZDV"))
        return;
    const CatalogueDb& db = c.product(p);
    const PriceRows pr = priceRows(db);
    const QStringList hr = hrModels(db);
    for (const SizeRow& s : sizeTable()) {
        if (!hr.contains(s.model))
            continue;
        // A new walk for each size starts with an empty memory of seen keys, so a gap shared by
        // two sizes is reported for both.
        ModelWalk w(pr, c.pictures(p), s.model, sink);
        const int base = s.base;
        const bool h230 = heater230Allowed(s.model, QString());
        const QSet<QString> fans = hrFanTypes(db, s.model);
        ZdvChoices ch;
        // The unit by hand, fan maker, antifreeze, post-heater and pre-filter.
        for (int hand = 0; hand <= 1; ++hand)
            for (int fan = 0; fan <= 1; ++fan) {
                // Fan item 0 stands for "ZA" and item 1 for the size's other maker. An item is
                // left out only when the HR table names fan types for the size and this one is not
                // among them.
                if (!fans.isEmpty() && !fans.contains(fan == 0 ? QStringLiteral("ZA") : otherFanMaker(s.model)))
                    continue;
                for (int af = 0; af <= 4; ++af)
                    for (int post = 0; post <= 3; ++post)
                        for (int pre = 0; pre <= 1; ++pre) {
                            // Antifreeze item 2 and post-heating item 3 exist only where
                            // heater230Allowed() agrees. For one hand and fan that leaves 4 x 3 x
                            // 2 = 24 units instead of 5 x 4 x 2 = 40.
                            if (!h230 && (af == 2 || post == 3))
                                continue;
                            // Rebuilt for each combination, so that nothing set for an earlier one
                            // can change the number.
                            ch = ZdvChoices{};
                            ch.hand = hand;
                            ch.fan = fan;
                            ch.antifreeze = af;
                            ch.postHeating = post;
                            ch.prefilter = pre == 1;
                            const int n = unitNumber(ch, base);
                            const QString what = QStringLiteral("unit: hand %1, fan %2, antifreeze %3, post-heating %4, pre-filter %5")
                                                     .arg(hand).arg(fan).arg(af).arg(post).arg(pre);
                            w.price(n, what);
                            w.plan(n, what);
                            // Translates form items into heaters: post-heating 1 is hot water, 2
                            // and 3 are electric, and antifreeze 1 and 2 are the electric
                            // pre-heater. The remaining antifreeze items need no heater row.
                            heaterMarks(w, n, post == 1, post == 2 || post == 3, af == 1 || af == 2, what);
                        }
            }
        // The connections the form enables, their side views; the ECAc coupling of a lower
        // connection with an external section's end cap.
        struct Sections {
            bool coil;
            int bal, bar;
        };
        // Three cases: no external section, a coil section with left end item 5, and one with
        // right end item 5. The end items matter because sideStates() and the side view are worked
        // out from the complete choices, not from the connection alone.
        for (const Sections sec : {Sections{false, 0, 0}, Sections{true, 5, 0}, Sections{true, 0, 5}})
            for (int hand = 0; hand <= 1; ++hand)
                for (int mounting = 0; mounting <= 1; ++mounting)
                    for (int duct = 0; duct <= 2; ++duct)
                        for (int smo = 1; smo <= 2; ++smo)
                            for (int g = 0; g < 4; ++g)
                                for (int k = 0; k < 8; ++k) {
                                    ch = ZdvChoices{};
                                    ch.hand = hand;
                                    ch.mounting = mounting;
                                    ch.duct = duct;
                                    ch.smo = smo;
                                    ch.coilSection = sec.coil;
                                    ch.bal = sec.bal;
                                    ch.bar = sec.bar;
                                    ch.connection = {0, 0, 0, 0};
                                    ch.connection[size_t(g)] = k;
                                    // The form's own rules decide which items count. The loops
                                    // produce 3 x 2 x 2 x 3 x 2 x 4 x 8 = 2304 combinations per
                                    // size, and those a user could not select are dropped below
                                    // before they are priced.
                                    const kv::SideStates st = kv::sideStates(sharedChoices(ch, s.model), QString());
                                    // Item 7 needs two permissions: it must be enabled and also
                                    // shown for this group.
                                    if (!st.enabled[size_t(g)][size_t(k)] || (k == 7 && !st.item7Shown[size_t(g)]))
                                        continue;
                                    // A value of 0 or more is the one item the group is fixed to,
                                    // so the others are skipped; a negative value leaves the group
                                    // free.
                                    if (st.forced[size_t(g)] >= 0 && st.forced[size_t(g)] != k)
                                        continue;
                                    const QString what = QStringLiteral("connection group %1 item %2: hand %3, duct %4, SMO %5")
                                                             .arg(g + 3).arg(k).arg(hand).arg(duct).arg(smo);
                                    w.price(connectionNumber(ch, g, base), what);
                                    // Both sides, "D" and "G", are drawn for each connection. The
                                    // mounting is added to the picture text only; the price text
                                    // above leaves it out.
                                    for (const char* gd : {"D", "G"})
                                        for (const QString& n : zdvSideView(ch, s.model, QString::fromLatin1(gd)).names)
                                            w.picture(n, QStringLiteral("side view %1, ").arg(QLatin1String(gd)) + what +
                                                             QStringLiteral(", mounting %1").arg(mounting));
                                }
        ch = ZdvChoices{};
        ch.climate = 1;
        w.price(climateKey(ch), QStringLiteral("cold climate"));
        for (int hand = 0; hand <= 1; ++hand) {
            ch = ZdvChoices{};
            ch.hand = hand;
            ch.fireBypass = true;
            w.price(fireBypassKey(ch, base), QStringLiteral("fire bypass, hand %1").arg(hand));
        }
        // From here to the outdoor key the choices build up without a reset: the mounting kit key
        // is computed with the insulation still set, and the outdoor key with both. Keep the
        // order, or reset ch, when adding an accessory in between.
        ch = ZdvChoices{};
        ch.insulation = 1;
        w.price(insulationKey(ch, base), QStringLiteral("insulation T2/TB2"));
        ch.kitMontage = true;
        w.price(mountingKitKey(ch), QStringLiteral("mounting kit"));
        ch.mounting = 1;
        w.price(outdoorKey(ch, base), QStringLiteral("outdoor mounting"));
        // The external coil section (application item 0 is never offered) and filter section.
        for (int app = 1; app <= 6; ++app) {
            ch = ZdvChoices{};
            ch.coilApplication = app;
            // Priced before a valve kit is set; the kits below then reuse the same choices with
            // the application kept.
            w.price(coilBodyNumber(ch, base), QStringLiteral("coil application %1").arg(app));
            for (int kit = 1; kit <= 2; ++kit) {
                // Kit 1 is skipped for applications that ebaOnly() limits to the other kit, so
                // such an application is checked with kit 2 alone.
                if (kit == 1 && ebaOnly(app))
                    continue;
                ch.valveKit = kit;
                w.price(valveKitKey(ch, base), QStringLiteral("valve kit %1 with application %2").arg(kit).arg(app));
            }
        }
        // Both ends get the same item, so one pass covers the left and the right numbers. Each end
        // has its own number, which makes pairs of different ends unnecessary here.
        for (int end = 0; end <= 5; ++end) {
            ch = ZdvChoices{};
            ch.bal = end;
            ch.bar = end;
            w.price(coilLeftEndNumber(ch, base), QStringLiteral("coil section left end %1").arg(end));
            w.price(coilRightEndNumber(ch, base), QStringLiteral("coil section right end %1").arg(end));
        }
        w.price(sectionMountingKey(1, base), QStringLiteral("section outdoors"));
        w.price(filterBodyNumber(base), QStringLiteral("filter section"));
        w.report(p.key, r);
    }
}

// Follows the same plan as walkZdv(), with a silencer among the unit choices and top views in
// place of side views. Connections are not filtered: each of the five items counts as offered for
// every duct.
void walkDvVard(const Catalogue& c, const CheckedProgram& p, Report& r, const WalkSink* sink)
{
    using namespace ventradvvard;
    if (p.key != QLatin1String("VENTRADVVARD"))
        return;
    const CatalogueDb& db = c.product(p);
    const PriceRows pr = priceRows(db);
    const QStringList hr = hrModels(db);
    const kv::TopViewRule top = topViewRule();
    for (const SizeRow& s : sizeTable()) {
        if (!hr.contains(s.model))
            continue;
        ModelWalk w(pr, c.pictures(p), s.model, sink);
        const int base = s.base;
        const QSet<QString> fans = hrFanTypes(db, s.model);
        DvVardChoices ch;
        for (int hand = 0; hand <= 1; ++hand)
            for (int fan = 0; fan <= 1; ++fan) {
                if (!fans.isEmpty() && !fans.contains(fan == 0 ? QStringLiteral("ZA") : QStringLiteral("KVG")))
                    continue;
                for (int af = 0; af <= 4; ++af)
                    for (int post = 0; post <= 4; ++post)
                        for (int pre = 0; pre <= 1; ++pre)
                            for (int silencer = 0; silencer <= 1; ++silencer) {
                                // For one hand and fan this makes 5 x 5 x 2 x 2 = 100 units, each
                                // starting from default choices.
                                ch = DvVardChoices{};
                                ch.hand = hand;
                                ch.fan = fan;
                                ch.antifreeze = af;
                                ch.postHeating = post;
                                ch.prefilter = pre == 1;
                                ch.silencer = silencer == 1;
                                const int n = unitNumber(ch, base);
                                const QString what =
                                    QStringLiteral("unit: hand %1, fan %2, antifreeze %3, post-heating %4, pre-filter %5, silencer %6")
                                        .arg(hand).arg(fan).arg(af).arg(post).arg(pre).arg(silencer);
                                w.price(n, what);
                                w.plan(n, what);
                                heaterMarks(w, n, post == kPhWater3r || post == kPhWater4r,
                                            post == kPhElectric400 || post == kPhElectric230, af == kAfPre400 || af == kAfPre230, what);
                                // The blank belongs to the marker: a label with "GD" directly
                                // followed by another character does not satisfy it.
                                if (ch.silencer)
                                    w.marked(n, QStringLiteral("GD "), what);
                            }
            }
        for (int hand = 0; hand <= 1; ++hand)
            for (int duct = 0; duct <= 2; ++duct)
                for (int smo = 0; smo <= 2; ++smo)
                    for (int g = 0; g < 4; ++g)
                        for (int k = 0; k <= 4; ++k) {
                            ch = DvVardChoices{};
                            ch.hand = hand;
                            ch.duct = duct;
                            ch.smo = smo;
                            ch.connection[size_t(g)] = k;
                            w.price(connectionNumber(ch, g, base), QStringLiteral("connection group %1 item %2: hand %3, duct %4, SMO %5")
                                                                       .arg(g + 3).arg(k).arg(hand).arg(duct).arg(smo));
                        }
        // Since all items are offered, the resting groups stay on item 0, and each size gives 2 x
        // 3 x 4 x 5 = 120 views.
        topViews(w, top, s.model, 5, [](int, int) { return true; });
        ch = DvVardChoices{};
        ch.climate = 1;
        w.price(climateKey(ch), QStringLiteral("cold climate"));
        // The choices are not reset after the cold climate, so climate is still 1 for the
        // insulation key, and both are set for the mounting kit key.
        ch.insulation = 1;
        w.price(insulationKey(ch, base), QStringLiteral("insulation T2/TB2"));
        ch.kitMontage = true;
        w.price(mountingKitKey(ch), QStringLiteral("mounting kit"));
        for (int app = 1; app <= 6; ++app) {
            ch = DvVardChoices{};
            ch.coilApplication = app;
            w.price(coilApplicationNumber(ch, base), QStringLiteral("coil application %1").arg(app));
            for (int kit = 1; kit <= 2; ++kit) {
                // Applications 3, 4 and 5 take the EBA control kit only.
                if (kit == 1 && app >= 3 && app <= 5)
                    continue;
                ch.valveKit = kit;
                w.price(valveKitKey(ch, base), QStringLiteral("valve kit %1 with application %2").arg(kit).arg(app));
            }
        }
        // coilEndNumber() takes the end item and side directly, so no choices are filled in; five
        // items on two sides give ten numbers.
        for (int end = 0; end <= 4; ++end)
            for (bool left : {true, false})
                w.price(coilEndNumber(end, left, base), QStringLiteral("coil section %1 end %2").arg(left ? QStringLiteral("left") : QStringLiteral("right")).arg(end));
        w.report(p.key, r);
    }
}

// Differs from walkDvVard() in that the connections and coil sides offered depend on the size and
// the duct, and that coil sections are numbered from a base of their own.
void walkKmVard(const Catalogue& c, const CheckedProgram& p, Report& r, const WalkSink* sink)
{
    using namespace ventrakmvard;
    if (p.key != QLatin1String("VENTRAKMVARD"))
        return;
    const CatalogueDb& db = c.product(p);
    const PriceRows pr = priceRows(db);
    const QStringList hr = hrModels(db);
    const kv::TopViewRule top = kmvardTopViewRule();
    for (const SizeRow& s : sizeTable()) {
        if (!hr.contains(s.model))
            continue;
        ModelWalk w(pr, c.pictures(p), s.model, sink);
        // The unit, its connections and the insulation count from base; coil sides, coil
        // applications and valve kits count from cb. Swapping the two would look up the wrong rows
        // without any error.
        const int base = s.base, cb = coilBase(s.model);
        const QSet<QString> fans = hrFanTypes(db, s.model);
        KmVardChoices ch;
        // The STANDARD wheel (rotor item 1) is never offered.
        for (int hand = 0; hand <= 1; ++hand)
            for (int rotor = 0; rotor <= 0; ++rotor)
                for (int fan = 0; fan <= 1; ++fan) {
                    if (!fans.isEmpty() && !fans.contains(fan == 0 ? QStringLiteral("ZA") : QStringLiteral("KVG")))
                        continue;
                    for (int post = 0; post <= 3; ++post)
                        for (int pre = 0; pre <= 1; ++pre) {
                            ch = KmVardChoices{};
                            ch.hand = hand;
                            ch.rotor = rotor;
                            ch.fan = fan;
                            ch.postHeating = post;
                            ch.prefilter = pre == 1;
                            const int n = unitNumber(ch, base);
                            const QString what = QStringLiteral("unit: hand %1, wheel %2, fan %3, post-heating %4, pre-filter %5")
                                                     .arg(hand).arg(rotor).arg(fan).arg(post).arg(pre);
                            w.price(n, what);
                            w.plan(n, what);
                            // The electric post-heater is marked plain "KW" here, not the default
                            // "KW_OUT". No pre-heater is passed, so "KW_IN" is not asked for.
                            heaterMarks(w, n, post == 1, post == 2 || post == 3, false, what, QStringLiteral("KW"));
                        }
                }
        for (int duct = 0; duct <= 2; ++duct) {
            // Depends on the size and duct only, so it is read once outside the hand, SMO and
            // group loops.
            const Availability a = availability(s.model, duct);
            for (int hand = 0; hand <= 1; ++hand)
                for (int smo = 0; smo <= 2; ++smo)
                    for (int g = 0; g < 4; ++g)
                        for (int k = 0; k <= 4; ++k) {
                            if (!a.connection[size_t(k)])
                                continue;
                            ch = KmVardChoices{};
                            ch.hand = hand;
                            ch.duct = duct;
                            ch.smo = smo;
                            ch.connection[size_t(g)] = k;
                            w.price(connectionNumber(ch, g, base), QStringLiteral("connection group %1 item %2: hand %3, duct %4, SMO %5")
                                                                       .arg(g + 3).arg(k).arg(hand).arg(duct).arg(smo));
                        }
            // The key does not depend on the duct, so a side offered for two ducts is checked
            // twice. A missing row is still listed once, with the first duct that offers it, while
            // the sink receives both.
            for (int k = 0; k <= 4; ++k)
                if (a.coilSide[size_t(k)])
                    for (bool left : {true, false})
                        w.price(coilSideKey(k, left, cb), QStringLiteral("coil section %1 side %2, duct %3")
                                                              .arg(left ? QStringLiteral("left") : QStringLiteral("right")).arg(k).arg(duct));
        }
        // Uses the same availability as the price loop above, so the views and the prices cover
        // the same connections.
        topViews(w, top, s.model, 5, [&](int duct, int item) { return availability(s.model, duct).connection[size_t(item)]; });
        ch = KmVardChoices{};
        ch.insulation = 1;
        w.price(insulationKey(ch, base), QStringLiteral("insulation T2/TB2"));
        ch.kitMontage = true;
        w.price(mountingKitKey(ch), QStringLiteral("mounting kit"));
        // Application 0 is included here, while the other two walks with coil applications start
        // at 1. Seven applications with two kits, less the three exclusions, make 11 valve kit
        // keys.
        for (int app = 0; app <= 6; ++app) {
            w.price(coilApplicationKey(app, cb), QStringLiteral("coil application %1").arg(app));
            for (int kit = 1; kit <= 2; ++kit) {
                // The refrigerant applications 3, 4 and 6 take the EBA control kit only.
                if (kit == 1 && (app == 3 || app == 4 || app == 6))
                    continue;
                ch = KmVardChoices{};
                ch.coilApplication = app;
                ch.valveKit = kit;
                w.price(valveKitKey(ch, cb), QStringLiteral("valve kit %1 with application %2").arg(kit).arg(app));
            }
        }
        w.report(p.key, r);
    }
}

namespace {

// What sets one Lumera program apart from the others, so that walkLumera() can serve them all with
// a single set of loops. Another program of this kind needs only a further row in its table.
struct LumeraRange {
    const char* key;
    kv::CatalogueProfile (*profile)();
    int postItems;      // post-heating items (none first, the electric one last)
    bool hotWater;      // item 1 is a hot-water coil
    int preHeaterFrost; // the frost item of the electric pre-heater (-1: none)
    // A count, so the items run from 0 to one less. The pre-heater item must lie in that range to
    // be met; -1 never does.
    int frostItems;
    bool prefilter;     // the form offers the pre-filter (the unit form keeps it hidden and unticked)
    // The unit's price number of the choices.
    std::function<int(int base, const kv::CatalogueUnitChoices&)> number;
};

} // namespace

// Picks the row for the program's key, then walks the unit choices of each model in its profile
// that the HR table lists. Only whole units and two fixed accessories are checked; there are no
// connection or coil section loops.
void walkLumera(const Catalogue& c, const CheckedProgram& p, Report& r, const WalkSink* sink)
{
    // Built on the first call and kept for later ones. The values are matched to the fields of
    // LumeraRange by position, so a new field has to be placed in the same position in every row.
    static const std::vector<LumeraRange> ranges{
        {"LUMERADVMODA", &lumeradvmoda::lumeraDvModaCatalogue, 2, false, 1, 4, false,
         [](int base, const kv::CatalogueUnitChoices& ch) { return lumeradvmoda::unitNumber(base, ch); }},
        {"LUMERADVVARD", &lumeradvvard::lumeraDvVardCatalogue, 3, true, 1, 4, false,
         [](int base, const kv::CatalogueUnitChoices& ch) { return lumeradvvard::priceNumber(base, ch); }},
        {"LUMERAKMVARD", &lumera::lumeraKmVardCatalogue, 3, true, -1, 2, true,
         [](int base, const kv::CatalogueUnitChoices& ch) {
             // This numbering rule has its own choices type, so the shared choices are copied
             // field by field, with hand becoming orientation. A choice that is not copied here
             // keeps its default and cannot affect the number.
             lumera::Choices l;
             l.frost = ch.frost;
             l.mounting = ch.mounting;
             l.orientation = ch.hand;
             l.postHeating = ch.postHeating;
             l.fan = ch.fan;
             l.prefilter = ch.prefilter;
             return lumera::unitPriceNumber(base, l);
         }},
    };
    const LumeraRange* range = nullptr;
    for (const LumeraRange& l : ranges)
        if (p.key == QLatin1String(l.key))
            range = &l;
    // No row matched, so the program belongs to another walk or to none.
    if (!range)
        return;
    const CatalogueDb& db = c.product(p);
    const PriceRows pr = priceRows(db);
    const QStringList hr = hrModels(db);
    const kv::CatalogueProfile profile = range->profile();
    for (const kv::CatalogueModel& m : profile.models) {
        if (!hr.contains(m.code))
            continue;
        ModelWalk w(pr, c.pictures(p), m.code, sink);
        const QSet<QString> fans = hrFanTypes(db, m.code);
        // The fan choice's items: the range's first fan type, the size's second one.
        for (int fan = 0; fan <= 1; ++fan) {
            // Upper-cased to match the set from hrFanTypes(). An empty type means that the size
            // has no such fan, and the item is skipped even if the HR table gives no types to
            // compare with.
            const QString type = (fan == 0 ? profile.firstFanType : m.fanItem1Code).toUpper();
            if (type.isEmpty() || (!fans.isEmpty() && !fans.contains(type)))
                continue;
            for (int frost = 0; frost < range->frostItems; ++frost)
                for (int post = 0; post < range->postItems; ++post)
                    for (int mounting = 0; mounting <= 1; ++mounting)
                        for (int hand = 0; hand <= 1; ++hand)
                            for (int pre = 0; pre <= (range->prefilter ? 1 : 0); ++pre) {
                                kv::CatalogueUnitChoices ch;
                                ch.fan = fan;
                                ch.frost = frost;
                                ch.postHeating = post;
                                ch.mounting = mounting;
                                ch.hand = hand;
                                ch.prefilter = pre == 1;
                                // With both fans offered this is reached 2 x 4 x 2 x 2 x 2 = 64
                                // times per model for LUMERADVMODA, and 96 times for each of the
                                // other two.
                                const int n = range->number(m.drawingBase, ch);
                                const QString what = QStringLiteral("unit: fan %1, frost %2, post-heating %3, mounting %4, hand %5, pre-filter %6")
                                                         .arg(fan).arg(frost).arg(post).arg(mounting).arg(hand).arg(pre);
                                w.price(n, what);
                                w.plan(n, what);
                                // The electric post-heater is the last item: item 1 of two, or
                                // item 2 of three behind the hot-water coil. The test for post > 0
                                // keeps item 0, no heater, from being taken for it in a list with
                                // a single item.
                                heaterMarks(w, n, range->hotWater && post == 1, post == range->postItems - 1 && post > 0,
                                            frost == range->preHeaterFrost, what);
                            }
        }
        // The same number for every model, whereas the condensate pump moves with the size: a
        // drawing base of 2000 gives 2310.
        w.price(100000, QStringLiteral("cold climate"));
        w.price(m.drawingBase + 310, QStringLiteral("condensate pump"));
        w.report(p.key, r);
    }
}

// Can be called for any program: each walk compares the key first and the keys differ, so at most
// one of them does any work. The sink may be null, in which case only the report is filled. A walk
// for a new form has to be added here to be run by this function.
void walkForms(const Catalogue& c, const CheckedProgram& p, Report& r, const WalkSink* sink)
{
    walkZdv(c, p, r, sink);
    walkDvVard(c, p, r, sink);
    walkKmVard(c, p, r, sink);
    walkLumera(c, p, r, sink);
}

} // namespace kv::check
