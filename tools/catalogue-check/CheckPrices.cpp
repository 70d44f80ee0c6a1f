// Prices: every choice a configuration form offers, walked over the catalogue's models as
// the program's own rules enumerate them, with the price rows (and the dimensions) its price
// grids and documents read; the component rows its documents print; a unit for the default
// access class in every fan-unit list.

#include "CatalogueCheck.h"
#include "PriceWalk.h"

#include <ParioRules.h>
#include <RotaryRules.h>
#include <VentraHsRules.h>

namespace kv::check {

namespace {

// Model codes in stored row order. DISTINCT compares whole strings, so two codes that differ only
// in case both come back. The list drives the per-model loops of the PARIO, VENTRA HS and IRS
// checks.
QStringList models(const CatalogueDb& db)
{
    QStringList out;
    // Without an HR table the list is empty, so the callers' loops over it do nothing and report
    // nothing.
    if (!db.hasTable(QStringLiteral("HR")))
        return out;
    const DbRows r = db.select(QStringLiteral("SELECT DISTINCT MODELE FROM HR ORDER BY rowid"));
    for (size_t i = 0; i < r.size(); ++i)
        out << r.text(i, QStringLiteral("MODELE"));
    return out;
}

// PARIO DV: the unit grid (base unit by heater choice, fan-control kit, casing), the coil
// section by application with its length, the valve kits.
void checkPario(const Catalogue& c, const CheckedProgram& p, Report& r)
{
    const CatalogueDb& db = c.product(p);
    // Built once per product. The checks below ask it by model code and drawing number instead of
    // querying again for each choice.
    const PriceRows pr = priceRows(db);
    const QStringList hr = models(db);
    for (const QString& m : pario::ModelCodes()) {
        // The rules name the models, the catalogue decides which of them exist. A code the rules
        // know but HR lacks is passed over without a finding, and the comparison is
        // case-sensitive.
        if (!hr.contains(m))
            continue;
        QStringList missing, idle, noLength;
        const bool t = pario::IsTModel(m);
        // Only a T model has heater choices, so it gets four passes (0/0, 0/1, 1/0, 1/1). Any
        // other model gets the single pass 0/0, worded as the base unit.
        for (int pre = 0; pre <= (t ? 1 : 0); ++pre)
            for (int post = 0; post <= (t ? 1 : 0); ++post) {
                const int d = pario::UnitDrawingNumber(m, pre, post);
                if (!pr.any(m, d))
                    missing << QStringLiteral("unit %1 (drawing %2)").arg(pre || post ? QStringLiteral("with heaters %1/%2").arg(pre).arg(post) : QStringLiteral("base")).arg(d);
            }
        // The kit's drawing is tested in both directions: a model without GT must have rows for
        // it, and a GT model must not. The second case goes to the idle list, since those rows
        // exist but can never be chosen.
        if (!pario::HasGT(m) && !pr.any(m, pario::kFanKitDrawing))
            missing << QStringLiteral("constant-airflow kit (drawing %1)").arg(pario::kFanKitDrawing);
        if (pario::HasGT(m) && pr.count(m, pario::kFanKitDrawing) > 0)
            idle << QStringLiteral("constant-airflow kit rows (drawing %1), which a GT model never offers").arg(pario::kFanKitDrawing);
        if (!pr.any(m, pario::kCasingDrawing))
            missing << QStringLiteral("metal casing (drawing %1)").arg(pario::kCasingDrawing);
        for (int app = 0; app <= 4; ++app) {
            const int d = pario::CoilDrawingNumber(app);
            // The length is examined only where the drawing has rows, so one drawing never appears
            // as both missing and without length. The withoutLength map is keyed by the upper-case
            // model code, hence toUpper(). Applications may share a drawing, so its number is
            // added once.
            if (!pr.any(m, d))
                missing << QStringLiteral("coil application %1 (drawing %2)").arg(app).arg(d);
            else if (pr.withoutLength.value(m.toUpper()).value(d) > 0 && !noLength.contains(QString::number(d)))
                noLength << QString::number(d);
            const pario::ValveKitState v = pario::ValveKitForApplication(app);
            // Kit 1 is looked up only for applications that enable it, kit 2 for all five
            // applications.
            for (int kit = 1; kit <= 2; ++kit) {
                if (kit == 1 && !v.item1Enabled)
                    continue;
                // A negative number means there is no drawing for this combination, so it needs no
                // row.
                const int k = pario::ValveKitDrawingNumber(m, kit, app);
                if (k >= 0 && !pr.any(m, k))
                    missing << QStringLiteral("valve kit %1 with application %2 (drawing %3)").arg(kit).arg(app).arg(k);
            }
        }
        // Up to three separate findings per model, one for each kind of problem, each gathering
        // all its drawings in one line.
        if (!missing.isEmpty())
            r.add(p.key, Kind::Price, QStringLiteral("%1 has no price row for: %2").arg(m, missing.join(QStringLiteral(", "))));
        if (!idle.isEmpty())
            r.add(p.key, Kind::Price, QStringLiteral("%1 carries %2").arg(m, idle.join(QStringLiteral(", "))));
        if (!noLength.isEmpty())
            r.add(p.key, Kind::Price, QStringLiteral("%1: the coil-section rows of drawings %2 have no length (LONG), which the coil page prints")
                                          .arg(m, noLength.join(QStringLiteral(", "))));
    }
}

// The rotary-wheel configuration form: the unit by hand, fan, pre-filter and post-heating
// (the PREMIUM wheel, the only one it offers), the four side groups by item, duct connection
// and servo kit as the form enables them, the insulation class, the outdoor mounting and the
// mounting kit, each choice with its price rows. A fan item is offered when the model has a
// supply row of that fan type.
void checkRotary(const Catalogue& c, const CheckedProgram& p, Report& r)
{
    if (p.rotaryModels.empty())
        return;
    const CatalogueDb& db = c.product(p);
    const PriceRows pr = priceRows(db);
    // Without an HR table the row set is empty. No model then finds a PREMIUM row, and each is
    // reported as offering no wheel.
    const DbRows hr = db.hasTable(QStringLiteral("HR"))
                          ? db.select(QStringLiteral("SELECT MODELE, ROTORtype, FANtype FROM HR"))
                          : DbRows{};
    static const char* sides[4] = {"top left", "bottom left", "bottom right", "top right"};
    for (const kv::CatalogueModel& m : p.rotaryModels) {
        bool premium = false, first = false, other = false;
        // One scan settles what the form can offer. Only rows of this model with the PREMIUM wheel
        // count, and each sets one of two fan flags: first for the program's first fan type, other
        // for any different type. A model with PREMIUM rows therefore has at least one fan item to
        // walk.
        for (size_t i = 0; i < hr.size(); ++i) {
            if (hr.text(i, QStringLiteral("MODELE")).compare(m.code, Qt::CaseInsensitive) != 0)
                continue;
            if (hr.text(i, QStringLiteral("ROTORtype")).compare(QLatin1String("PREMIUM"), Qt::CaseInsensitive) != 0)
                continue;
            premium = true;
            (hr.text(i, QStringLiteral("FANtype")).compare(p.firstFanType, Qt::CaseInsensitive) == 0 ? first : other) = true;
        }
        QStringList missing, heaters;
        QSet<int> listed;
        // Records a number that has no price row. A negative number means nothing to price. Many
        // choices can lead to the same number, so listed keeps it to one entry per model, worded
        // after the first choice that reached it.
        auto need = [&](int n, const QString& what) {
            if (n < 0 || pr.any(m.code, n) || listed.contains(n))
                return;
            listed.insert(n);
            missing << QStringLiteral("%1 (%2)").arg(n).arg(what);
        };
        // Without a PREMIUM row both fan flags are false as well, so walking the choices would say
        // nothing more.
        if (!premium) {
            r.add(p.key, Kind::Price, QStringLiteral("%1 offers no wheel: no PREMIUM row of its own").arg(m.code));
            continue;
        }
        kv::RotaryChoices ch;
        ch.base = m.drawingBase;
        ch.small = m.small;
        ch.heater230 = m.heater230;
        ch.rotor = 0;
        for (int hand = 0; hand <= 1; ++hand) {
            ch.hand = hand;
            // Fan item 0 stands for the first fan type and item 1 for the other, and an item
            // without a supply row is skipped.
            for (int fan = 0; fan <= 1; ++fan) {
                if (!(fan == 0 ? first : other))
                    continue;
                ch.fan = fan;
                // Post-heating runs to 3 only for models with heater230, otherwise to 2. That
                // makes 8 or 6 unit numbers to look up for each hand and fan.
                for (int pre = 0; pre <= 1; ++pre)
                    for (int post = 0; post <= (m.heater230 ? 3 : 2); ++post) {
                        ch.prefilter = pre == 1;
                        ch.postHeating = post;
                        const QString what = QStringLiteral("unit: hand %1, fan %2, pre-filter %3, post-heating %4")
                                                 .arg(hand).arg(fan).arg(pre).arg(post);
                        need(kv::unitNumber(ch), what);
                        // The heater's row as the price rules mark it.
                        const QString marker = post == 1 ? QStringLiteral("IBA") : post >= 2 ? QStringLiteral("KW") : QString();
                        // The marker is looked for only when the unit number has rows at all. A
                        // number with none is already in the missing list and would otherwise be
                        // reported twice. Post-heating 1 looks for IBA, 2 and 3 for KW, and 0 for
                        // nothing.
                        if (!marker.isEmpty() && pr.any(m.code, kv::unitNumber(ch)) && !pr.marked(m.code, kv::unitNumber(ch), marker))
                            heaters << QStringLiteral("%1 has no \"%2\" row (%3)").arg(kv::unitNumber(ch)).arg(marker, what);
                    }
            }
            // Runs once per hand, after its units. ch still holds the fan, pre-filter and
            // post-heating of the last unit walked; only duct, servo kit and side items change
            // here.
            for (int duct = 0; duct <= 2; ++duct)
                for (int smo = 0; smo <= 2; ++smo) {
                    ch.duct = duct;
                    ch.smo = smo;
                    for (int g = 0; g < 4; ++g)
                        for (int k = 0; k < 8; ++k) {
                            // One side group is tried at a time with the other three at item 0, so
                            // a number is judged for a single choice. Resetting all four first
                            // keeps the previous group's item from carrying over.
                            ch.side = {0, 0, 0, 0};
                            ch.side[size_t(g)] = k;
                            // Worked out anew for each candidate because the enabled items depend
                            // on hand, duct, servo kit and the side items themselves. Item 7 must
                            // be both enabled and shown to count.
                            const kv::SideStates st = kv::sideStates(ch, QString());
                            if (!st.enabled[size_t(g)][size_t(k)] || (k == 7 && !st.item7Shown[size_t(g)]))
                                continue;
                            need(kv::sideNumber(ch, g), QStringLiteral("%1 side item %2: hand %3, duct %4, SMO %5")
                                                            .arg(QLatin1String(sides[g])).arg(k).arg(hand).arg(duct).arg(smo));
                        }
                }
        }
        // Starts from fresh choices so that no side item, duct or servo kit from the walk reaches
        // these keys; only the base is put back. The options then add up: insulation is still 1
        // when the outdoor key is taken, and both are set for the mounting kit.
        ch = kv::RotaryChoices{};
        ch.base = m.drawingBase;
        ch.insulation = 1;
        need(kv::insulationKey(ch), QStringLiteral("insulation T2/TB2"));
        ch.mounting = 1;
        need(kv::outdoorKey(ch), QStringLiteral("outdoor mounting"));
        ch.kitMontage = true;
        need(kv::mountingKitKey(ch), QStringLiteral("mounting kit"));
        if (!missing.isEmpty())
            r.add(p.key, Kind::Price, QStringLiteral("%1 has no price row for: %2").arg(m.code, missing.join(QStringLiteral(", "))));
        heaters.removeDuplicates();
        if (!heaters.isEmpty())
            r.add(p.key, Kind::Price, QStringLiteral("%1: the price of a heater it offers is missing: %2")
                                          .arg(m.code, heaters.join(QStringLiteral(", "))));
    }
}

// VENTRA HS's configuration form: the unit by hand and fan as each size offers them,
// pre-filter, antifreeze and post-heating (the vertical mounting is never offered), the
// climate line, the condensate pump, and the coil section's application, sides, valve kits
// and pump, each choice with its price rows.
void checkVentraHs(const Catalogue& c, const CheckedProgram& p, Report& r)
{
    // The caller runs this for every program, so the restriction to this one range is made here.
    if (p.key != QLatin1String("VENTRAHS"))
        return;
    const CatalogueDb& db = c.product(p);
    const PriceRows pr = priceRows(db);
    for (const QString& m : models(db)) {
        // Base 0 marks a model the rules give no drawing numbers for. It is skipped without a
        // finding.
        const int base = ventrahs::drawingBase(m);
        if (base == 0)
            continue;
        QStringList missing, heaters;
        QSet<int> listed;
        // Works as in the rotary check: negative numbers are ignored, and each number without rows
        // is listed once per model under the first choice that led to it.
        auto need = [&](int n, const QString& what) {
            if (n < 0 || pr.any(m, n) || listed.contains(n))
                return;
            listed.insert(n);
            missing << QStringLiteral("%1 (%2)").arg(n).arg(what);
        };
        const ventrahs::SizeItems size = ventrahs::sizeItems(m);
        ventrahs::Choices ch;
        for (int hand = 0; hand <= 1; ++hand) {
            // Hand 0 is walked only for sizes that have a right-hand version; hand 1 is always
            // walked.
            if (hand == 0 && !size.right)
                continue;
            const ventrahs::FanItems f = ventrahs::fanItemsForHand(m, hand, 0);
            for (int fan = 0; fan <= 1; ++fan) {
                // Fan item 0 depends on the hand alone. Item 1 needs three agreements: the hand,
                // the size and the rule for the other fan type.
                const bool offered = fan == 0 ? f.za : f.kvg && size.kvg && ventrahs::otherFanTypeOffered(m, QString());
                if (!offered)
                    continue;
                ch.orientation = hand;
                ch.fan = fan;
                ch.mounting = 0;
                // 2 pre-filter, 4 antifreeze and 4 post-heating items give 32 units for each hand
                // and fan offered.
                for (int pre = 0; pre <= 1; ++pre)
                    for (int frost = 0; frost <= 3; ++frost)
                        for (int post = 0; post <= 3; ++post) {
                            ch.prefilter = pre == 1;
                            ch.frost = frost;
                            ch.postHeating = post;
                            const QString what = QStringLiteral("unit: hand %1, fan %2, pre-filter %3, antifreeze %4, post-heating %5")
                                                     .arg(hand).arg(fan).arg(pre).arg(frost).arg(post);
                            const int n = ventrahs::unitNumber(base, ch);
                            // A number without rows is listed here, and the marker test below then
                            // skips it. Antifreeze and post-heating are tested independently:
                            // frost 1 with post 3 needs both a KW_IN and a KW_OUT row, while frost
                            // 2 with post 0 needs no marked row.
                            need(n, what);
                            // The heaters' rows as the price rules mark them: hot water 2 and 4
                            // rows, electric post-heater, electric pre-heater.
                            for (const auto& [on, marker] : {std::pair{post == 1 || post == 2, "IBA"}, std::pair{post == 3, "KW_OUT"},
                                                             std::pair{frost == 1, "KW_IN"}})
                                if (on && pr.any(m, n) && !pr.marked(m, n, QString::fromLatin1(marker)))
                                    heaters << QStringLiteral("%1 has no \"%2\" row (%3)").arg(n).arg(QLatin1String(marker), what);
                        }
            }
        }
        // All 16 antifreeze and post-heating pairs are tried because the climate number is
        // computed from the whole of ch. Pairs that give the same number are listed once.
        for (int frost = 0; frost <= 3; ++frost)
            for (int post = 0; post <= 3; ++post) {
                ch.climate = 1;
                ch.frost = frost;
                ch.postHeating = post;
                need(ventrahs::climateNumber(ch), QStringLiteral("cold climate"));
            }
        // ch is not reset, so the pump number is computed with climate 1 and the last antifreeze
        // and post-heating items, both 3.
        ch.pump = true;
        need(ventrahs::pumpNumber(base, ch), QStringLiteral("condensate pump"));
        // Both valve kits are asked for with every application. Combinations that yield a negative
        // number drop out inside need.
        for (int app = 0; app <= 6; ++app) {
            need(ventrahs::coilApplicationNumber(base, app), QStringLiteral("coil application %1").arg(app));
            for (int kit = 1; kit <= 2; ++kit)
                need(ventrahs::valveKitNumber(base, app, kit), QStringLiteral("valve kit %1 with application %2").arg(kit).arg(app));
        }
        for (int item = 1; item <= 4; ++item) // item 0: no side part
            for (bool right : {false, true})
                need(ventrahs::coilSideNumber(base, right, item), QStringLiteral("coil section %1 side item %2")
                                                                      .arg(right ? QStringLiteral("right") : QStringLiteral("left")).arg(item));
        need(ventrahs::coilPumpNumber(base, true), QStringLiteral("coil section pump"));
        if (!missing.isEmpty())
            r.add(p.key, Kind::Price, QStringLiteral("%1 has no price row for: %2").arg(m, missing.join(QStringLiteral(", "))));
        heaters.removeDuplicates();
        if (!heaters.isEmpty())
            r.add(p.key, Kind::Price, QStringLiteral("%1: the price of a heater it offers is missing: %2")
                                          .arg(m, heaters.join(QStringLiteral(", "))));
    }
}

// The catalogue documents print the duct-damper (IRS) block of a model from its component
// rows: a range that has the damper has its rows for every model.
void checkIrs(const Catalogue& c, const CheckedProgram& p, Report& r)
{
    if (p.singularityPgm.isEmpty() || !p.framework.contains(QStringLiteral("catalogue")))
        return;
    const CatalogueDb& sh = c.shared();
    // Decides whether the range has the damper at all. With no IRS row for the whole program
    // nothing is reported; a single row is enough to require rows for every model.
    if (sh.select(QStringLiteral("SELECT COUNT(*) AS n FROM singularites WHERE PGM=? AND sing='IRS'"), {p.singularityPgm})
            .value(0, QStringLiteral("n")).toInt() == 0)
        return;
    QStringList lacking;
    // The models come from the product's own database, the component rows from the shared one,
    // matched by program and model code.
    for (const QString& m : models(c.product(p))) {
        const DbRows rows = sh.select(QStringLiteral("SELECT COUNT(*) AS n FROM singularites WHERE PGM=? AND groupe=? AND sing='IRS'"),
                                      {p.singularityPgm, m});
        if (rows.value(0, QStringLiteral("n")).toInt() == 0 && !lacking.contains(m))
            lacking << m;
    }
    if (!lacking.isEmpty())
        r.add(p.key, Kind::Price, QStringLiteral("%1 models have no IRS component rows for the damper block: %2").arg(lacking.size()).arg(lacking.join(u' ')));
}

// A fan-unit list offers the units of a type whose fan's access class the user's setting
// admits; a new user's setting is "A".
void checkAccessClass(const Catalogue& c, const CheckedProgram& p, Report& r)
{
    const CatalogueDb& db = c.product(p);
    // A product may have either table, both or neither. Each table is judged on its own, so a type
    // present in both needs a class A unit in each.
    for (const QString& t : {QStringLiteral("kev"), QStringLiteral("korda")}) {
        if (!db.hasTable(t))
            continue;
        // A table name cannot be bound as a query parameter, so it is joined into the text through
        // ident.
        const DbRows units = db.select(QStringLiteral("SELECT TYPE, VENTILO FROM ") + ident(t));
        QMap<QString, int> total, forA;
        for (size_t i = 0; i < units.size(); ++i) {
            const QString type = units.text(i, QStringLiteral("TYPE"));
            const QString fan = units.text(i, QStringLiteral("VENTILO"));
            // Only the exact type AC is looked up in Fan_ac; every other type, an empty one
            // included, goes to Fan_ecm.
            const QString table = type == QLatin1String("AC") ? QStringLiteral("Fan_ac") : QStringLiteral("Fan_ecm");
            const DbRows f = c.shared().select(QStringLiteral("SELECT BMG FROM ") + table + QStringLiteral(" WHERE CODEID=?"), {fan});
            total[type] += 1;
            // A fan code not found in its table counts towards the total but not towards class A.
            // The size test comes first so that row 0 is read only when it exists.
            if (f.size() && f.text(0, QStringLiteral("BMG")) == QLatin1String("A"))
                forA[type] += 1;
        }
        // Only types with at least one unit are in total. One class A unit keeps a type out of the
        // report: 0 of 12 gives a finding that names 12 units, 1 of 12 gives none.
        for (auto it = total.begin(); it != total.end(); ++it)
            if (forA.value(it.key()) == 0)
                r.add(p.key, Kind::Price, QStringLiteral("the %1 list is empty for the default access class A: its %2 units have fans of other classes")
                                              .arg(it.key()).arg(it.value()));
    }
}

} // namespace

// Runs the checks program by program, so findings stay grouped by program. checkPario has no test
// of its own for the range and must be guarded here; the rotary, VENTRA HS, IRS and access-class
// checks return or skip by themselves where they do not apply.
void checkPrices(const Catalogue& c, Report& r)
{
    for (const CheckedProgram& p : c.programs()) {
        if (p.key == QLatin1String("PARIODV"))
            checkPario(c, p, r);
        checkRotary(c, p, r);
        checkVentraHs(c, p, r);
        walkForms(c, p, r);
        checkIrs(c, p, r);
        checkAccessClass(c, p, r);
    }
}

} // namespace kv::check
