// Drawings: a plan's exchanger symbol is its range's exchanger (a wheel in a rotary-wheel
// range, the diamond of a plate exchanger in a plate range), and in each combination's unit
// picture a heater layer lies on the stream its choice names: the post-heater beside the
// supply-air outlet, the pre-heater beside the outdoor-air inlet, as the configuration form
// captions the picture's corners for the unit's hand (LUMERA KM VARD's, VENTRA KM VARD's, VENTRA HS's;
// VENTRA KM VARD's side view holds its supply deck below); VENTRA DV VARD's, VENTRA ZDV's and
// VENTRA KM's, whose forms have pointer zones for their heaters, in the zone of the heater drawn.

#include "CatalogueCheck.h"
#include "SvgShapes.h"

#include <CatalogueUnitForm.h>
#include <DvVardRules.h>
#include <RotaryRules.h>
#include <ZdvRules.h>
#include <KmVardRules.h>
#include <LumeraDvModaProfile.h>
#include <LumeraDvModaRules.h>
#include <LumeraDvVardProfile.h>
#include <LumeraDvVardRules.h>
#include <LumeraProfile.h>
#include <LumeraRules.h>
#include <VentraHsProfile.h>
#include <VentraHsRules.h>

#include <QFile>

// The configuration forms' layouts (their programs' forms).
namespace lumeradvmoda {
kv::CatalogueUnitLayout formLayout();
}
namespace lumeradvvard {
kv::CatalogueUnitLayout formLayout();
}

namespace kv::check {

namespace {

// The kind an exchanger symbol draws: a circle is a wheel, a closed four-cornered outline
// the diamond of a plate exchanger.
QString symbolKind(const std::vector<const SvgShape*>& g)
{
    bool wheel = false, plate = false;
    for (const SvgShape* s : g) {
        if (s->kind == SvgShape::Kind::Circle)
            wheel = true;
        QPolygonF pts = s->points;
        if (pts.size() == 5 && pts.first() == pts.last())
            pts.removeLast();
        if (s->kind == SvgShape::Kind::Poly && s->closed && pts.size() == 4)
            plate = true;
    }
    if (wheel == plate)
        return {};
    return wheel ? QStringLiteral("rotary") : QStringLiteral("plate");
}

QString exchangerName(const QString& kind)
{
    return kind == QLatin1String("rotary") ? QStringLiteral("a wheel") : QStringLiteral("a plate exchanger");
}

void exchangers(const Catalogue& c, const CheckedProgram& p, Report& r)
{
    if (p.exchanger.isEmpty())
        return;
    const PictureFolder& f = c.pictures(p);
    QStringList files(f.files.begin(), f.files.end());
    files.sort();
    QStringList wrong, unreadable;
    for (const QString& file : files) {
        if (!file.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
            continue;
        QFile in(f.filePath(file));
        if (!in.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = in.readAll();
        if (!text.contains("class=\"exchanger"))
            continue;
        const SvgDrawing drawing = readSvg(text);
        const auto groups = drawing.groupsOf(QStringLiteral("exchanger"));
        for (const auto& g : groups) {
            const QString kind = symbolKind(g);
            if (kind.isEmpty())
                unreadable << file;
            else if (kind != p.exchanger)
                wrong << file.chopped(4);
        }
    }
    auto listed = [](const QStringList& l) {
        const qsizetype shown = std::min<qsizetype>(l.size(), 8);
        return l.mid(0, shown).join(QStringLiteral(", ")) + (l.size() > shown ? QStringLiteral(", …") : QString());
    };
    if (!wrong.isEmpty())
        r.add(p.key, Kind::Drawing, QStringLiteral("%1 plans draw %2 where the range has %3: %4")
                                        .arg(wrong.size())
                                        .arg(exchangerName(p.exchanger == QLatin1String("rotary") ? QStringLiteral("plate")
                                                                                                   : QStringLiteral("rotary")),
                                             exchangerName(p.exchanger), listed(wrong)));
    if (!unreadable.isEmpty())
        r.add(p.key, Kind::Drawing, QStringLiteral("%1 plans draw an exchanger symbol of no kind: %2")
                                        .arg(unreadable.size()).arg(listed(unreadable)));
}

// One combination of a configuration form: its unit picture and what its choices name.
struct Combination {
    QString model;
    int number = 0;
    int hand = 0;
    bool post = false, pre = false;
    QString what;
    int mounting = 0; // 0 horizontal, 1 vertical
};

// The heater layers of the unit pictures of a range whose form captions the corners of the
// picture by hand.
struct HeaterRange {
    const char* key;
    // The stream captions of a combination's picture: top left, top right, bottom left, bottom right.
    std::function<std::array<QString, 4>(const Combination&)> corners;
    std::function<std::vector<Combination>()> combinations;
    // The unit picture is a side view with the supply deck below, whichever corner the form
    // captions with the supply outlet (VENTRA KM VARD: its pointer zones lay the supply filter,
    // post-heater and supply fan in the lower half for both hands): the post-heater lies in the
    // lower quarter on the supply outlet's side.
    bool supplyDeckBelow = false;
    // The captions stand in one band above or below the picture: a heater lies on its
    // stream's side (left or right half), whatever its height.
    bool sideOnly = false;
};

// The four air-path captions of a plate-unit form (Label3, Label5, Label4, Label6 of `l`, their
// keys `keys`) by where they stand around the drawing: left or right of its middle, in the
// upper or the lower of their rows.
std::array<QString, 4> captionCorners(const kv::CatalogueUnitLayout& l, const std::array<QString, 4>& keys)
{
    double rows = 0;
    for (const QRect& r : l.airPaths)
        rows += QRectF(r).center().y() / 4;
    std::array<QString, 4> out;
    for (size_t i = 0; i < 4; ++i) {
        const QPointF c = QRectF(l.airPaths[i]).center();
        out[size_t((c.x() > QRectF(l.drawing).center().x() ? 1 : 0) + (c.y() > rows ? 2 : 0))] = keys[i];
    }
    return out;
}

// Whether the captions stand in one band above or below the drawing.
bool captionsInABand(const kv::CatalogueUnitLayout& l)
{
    bool above = true, below = true;
    for (const QRect& r : l.airPaths) {
        above = above && QRectF(r).center().y() < l.drawing.top();
        below = below && QRectF(r).center().y() > l.drawing.bottom();
    }
    return above || below;
}

// The combinations of a plate-unit range's unit pictures: its models, both hands, the given
// mountings, the electric pre-heater or not, each post-heating item.
std::vector<Combination> plateUnitCombinations(const kv::CatalogueProfile& range, const std::vector<int>& mountings, int postItems,
                                               const std::function<int(int base, const kv::CatalogueUnitChoices&)>& number)
{
    std::vector<Combination> out;
    for (const kv::CatalogueModel& m : range.models)
        for (int mounting : mountings)
            for (int hand = 0; hand <= 1; ++hand)
                for (int pre = 0; pre <= 1; ++pre)
                    for (int post = 0; post <= postItems; ++post) {
                        kv::CatalogueUnitChoices ch;
                        ch.mounting = mounting;
                        ch.hand = hand;
                        ch.frost = pre ? 1 : 0;
                        ch.postHeating = post;
                        Combination k{m.code, number(m.drawingBase, ch), hand, post > 0, pre > 0,
                                      QStringLiteral("mounting %1, hand %2, pre-heater %3, post-heating %4")
                                          .arg(mounting).arg(hand).arg(pre).arg(post)};
                        k.mounting = mounting;
                        out.push_back(k);
                    }
    return out;
}

kv::CatalogueUnitChoices choicesOf(const Combination& k)
{
    kv::CatalogueUnitChoices ch;
    ch.hand = k.hand;
    ch.mounting = k.mounting;
    return ch;
}

const std::vector<HeaterRange>& heaterRanges()
{
    static const std::vector<HeaterRange> all{
        {"LUMERAKMVARD", [](const Combination& k) { return lumera::streamCaptionKeys(k.hand); },
         [] {
             std::vector<Combination> out;
             for (const kv::CatalogueModel& m : lumera::lumeraKmVardCatalogue().models)
                 for (int hand = 0; hand <= 1; ++hand)
                     for (int post = 0; post <= 2; ++post) {
                         lumera::Choices ch;
                         ch.orientation = hand;
                         ch.postHeating = post;
                         out.push_back({m.code, lumera::unitDrawingNumber(m.drawingBase, ch), hand, post > 0, false,
                                        QStringLiteral("hand %1, post-heating %2").arg(hand).arg(post)});
                     }
             return out;
         }},
        {"VENTRAKMVARD", [](const Combination& k) { return ventrakmvard::streamCornerKeys(k.hand); },
         [] {
             std::vector<Combination> out;
             for (const ventrakmvard::SizeRow& s : ventrakmvard::sizeTable())
                 for (int hand = 0; hand <= 1; ++hand)
                     for (int post = 0; post <= 3; ++post) {
                         ventrakmvard::KmVardChoices ch;
                         ch.hand = hand;
                         ch.postHeating = post;
                         out.push_back({s.model, ventrakmvard::unitNumber(ch, s.base), hand, post > 0, false,
                                        QStringLiteral("hand %1, post-heating %2").arg(hand).arg(post)});
                     }
             return out;
         },
         true},
        // VENTRA HS captions the outdoor-air inlet top left and the supply outlet bottom right
        // on the Right unit, the mirror on the Left one (its vertical mounting is never offered).
        {"VENTRAHS",
         [](const Combination& k) {
             return k.hand == 0 ? std::array<QString, 4>{QStringLiteral("txt0508"), QStringLiteral("txt0509"),
                                                         QStringLiteral("txt0511"), QStringLiteral("txt0510")}
                                : std::array<QString, 4>{QStringLiteral("txt0509"), QStringLiteral("txt0508"),
                                                         QStringLiteral("txt0510"), QStringLiteral("txt0511")};
         },
         [] {
             std::vector<Combination> out;
             for (const kv::CatalogueModel& m : ventrahs::ventraHsCatalogue().models)
                 for (int hand = 0; hand <= 1; ++hand)
                     for (int pre = 0; pre <= 1; ++pre)
                         for (int post = 0; post <= 3; ++post) {
                             ventrahs::Choices ch;
                             ch.orientation = hand;
                             ch.frost = pre;
                             ch.postHeating = post;
                             out.push_back({m.code, ventrahs::unitNumber(ventrahs::drawingBase(m.code), ch), hand,
                                            post > 0, pre > 0,
                                            QStringLiteral("hand %1, pre-heater %2, post-heating %3")
                                                .arg(hand)
                                                .arg(pre)
                                                .arg(post)});
                         }
             return out;
         }},
        // The vertical mounting of LUMERA DV MODA has pictures of its own.
        {"LUMERADVMODA",
         [](const Combination& k) {
             return captionCorners(lumeradvmoda::formLayout(), lumeradvmoda::airPathKeys(k.model, choicesOf(k)));
         },
         [] { return plateUnitCombinations(lumeradvmoda::lumeraDvModaCatalogue(), {0, 1}, 1, &lumeradvmoda::unitNumber); },
         false, captionsInABand(lumeradvmoda::formLayout())},
        // LUMERA DV VARD's mounting group stands beyond the form: the unit is horizontal.
        {"LUMERADVVARD",
         [](const Combination& k) { return captionCorners(lumeradvvard::formLayout(), lumeradvvard::airPathKeys(choicesOf(k))); },
         [] { return plateUnitCombinations(lumeradvvard::lumeraDvVardCatalogue(), {0}, 2, &lumeradvvard::drawingNumber); },
         false, captionsInABand(lumeradvvard::formLayout())},
    };
    return all;
}

void heaterLayers(const Catalogue& c, const CheckedProgram& p, Report& r)
{
    const HeaterRange* range = nullptr;
    for (const HeaterRange& h : heaterRanges())
        if (p.key == QLatin1String(h.key))
            range = &h;
    const CatalogueDb& db = c.product(p);
    if (!range || !db.hasColumn(QStringLiteral("dessins"), QStringLiteral("ZONE")))
        return;
    const PictureFolder& f = c.pictures(p);
    static const char* kCorner[4] = {"top left", "top right", "bottom left", "bottom right"};
    QStringList wrong;
    QSet<QString> seen;
    // The drawing numbers are the range's alone, or a model's where the table has models.
    const bool byModel = db.hasColumn(QStringLiteral("dessins"), QStringLiteral("TYPEHR"));
    for (const Combination& k : range->combinations()) {
        const QString table = ident(db.table(QStringLiteral("dessins")));
        const DbRows d = byModel ? db.select(QStringLiteral("SELECT DESSIN FROM ") + table +
                                                 QStringLiteral(" WHERE TYPEHR=? COLLATE NOCASE AND NODESSIN=? AND ZONE=0"),
                                             {k.model, k.number})
                                 : db.select(QStringLiteral("SELECT DESSIN FROM ") + table + QStringLiteral(" WHERE NODESSIN=? AND ZONE=0"),
                                             {k.number});
        if (d.size() == 0)
            continue;
        const QString name = d.text(0, QStringLiteral("DESSIN"));
        const QString file = f.resolve(name + QStringLiteral(".wmf"));
        if (file.isEmpty())
            continue; // the picture check lists it
        const SvgDrawing svg = readSvgFile(f.filePath(file));
        if (!svg.ok || svg.size.isEmpty())
            continue;
        const std::array<QString, 4> corners = range->corners(k);
        for (const auto& [stage, chosen, stream] :
             {std::tuple{QStringLiteral("post"), k.post, QStringLiteral("txt0510")},
              std::tuple{QStringLiteral("pre"), k.pre, QStringLiteral("txt0508")}}) {
            int expected = -1;
            for (int i = 0; i < 4; ++i)
                if (corners[size_t(i)] == stream)
                    expected = i;
            if (range->supplyDeckBelow && stage == QLatin1String("post") && expected >= 0)
                expected = 2 + expected % 2;
            std::vector<QRectF> layers;
            for (const auto& g : svg.groupsOf(QStringLiteral("heater"))) {
                if (g.empty() || !svg.inClass(g.front()->group, stage))
                    continue;
                QRectF box;
                for (const SvgShape* s : g)
                    box = box.isNull() ? s->box : box.united(s->box);
                layers.push_back(box);
            }
            const QString key = QStringLiteral("%1 %2").arg(name, stage);
            if (seen.contains(key))
                continue;
            seen.insert(key);
            const QString heater = stage == QLatin1String("post") ? QStringLiteral("post-heater") : QStringLiteral("pre-heater");
            if (chosen && layers.empty()) {
                wrong << QStringLiteral("%1 (%2 %3) draws no %4").arg(name, k.model, k.what, heater);
                continue;
            }
            if (!chosen && !layers.empty()) {
                wrong << QStringLiteral("%1 (%2 %3) draws a %4 it does not have").arg(name, k.model, k.what, heater);
                continue;
            }
            for (const QRectF& b : layers) {
                const QPointF m = b.center();
                const int at = (m.x() > svg.size.width() / 2 ? 1 : 0) + (m.y() > svg.size.height() / 2 ? 2 : 0);
                if (range->sideOnly && expected >= 0 && at % 2 != expected % 2)
                    wrong << QStringLiteral("%1 (%2 %3): the %4 lies on the %5, the %6 stream's side is the %7")
                                 .arg(name, k.model, k.what, heater, QLatin1String(at % 2 ? "right" : "left"),
                                      stage == QLatin1String("post") ? QStringLiteral("supply") : QStringLiteral("outdoor-air"),
                                      QLatin1String(expected % 2 ? "right" : "left"));
                else if (!range->sideOnly && at != expected)
                    wrong << QStringLiteral("%1 (%2 %3): the %4 lies %5, the %6 stream's side is %7")
                                 .arg(name, k.model, k.what, heater, QLatin1String(kCorner[at]),
                                      stage == QLatin1String("post") ? QStringLiteral("supply") : QStringLiteral("outdoor-air"),
                                      expected < 0 ? QStringLiteral("nowhere") : QLatin1String(kCorner[expected]));
            }
        }
    }
    if (!wrong.isEmpty()) {
        const qsizetype shown = std::min<qsizetype>(wrong.size(), 6);
        r.add(p.key, Kind::Drawing, QStringLiteral("%1 unit pictures draw a heater off its stream: %2%3")
                                        .arg(wrong.size())
                                        .arg(wrong.mid(0, shown).join(QStringLiteral("; ")),
                                             wrong.size() > shown ? QStringLiteral("; …") : QString()));
    }
}

// One combination of a range whose configuration form has pointer zones for its heaters:
// its unit picture's number, what it chooses, and the form's zone under a point of the picture
// for that combination.
struct ZoneCombination {
    QString model;
    int number = 0;
    bool pre = false, post = false;
    QString what;
    std::function<int(int x, int y)> zoneAt;
};

// VENTRA DV VARD's and VENTRA ZDV's combinations: every size, both hands, no, 400 V or 230 V
// electric pre-heater, each post-heating item (no pre-filter, no silencer: their zones are
// not heaters'); VENTRA KM's (rotary form, no pre-heater): every size, both hands, each
// post-heating item the size offers.
std::vector<ZoneCombination> zoneCombinations(const CheckedProgram& p)
{
    const QString& key = p.key;
    std::vector<ZoneCombination> out;
    auto what = [](const QString& model, int hand, int antifreeze, int post) {
        return QStringLiteral("%1 hand %2, antifreeze %3, post-heating %4").arg(model).arg(hand).arg(antifreeze).arg(post);
    };
    if (key == QLatin1String("VENTRADVVARD")) {
        using namespace ventradvvard;
        for (const SizeRow& s : sizeTable())
            for (int hand = 0; hand <= 1; ++hand)
                for (int antifreeze : {int(kAfNone), int(kAfPre400), int(kAfPre230)})
                    for (int post = kPhNone; post <= kPhElectric230; ++post) {
                        DvVardChoices ch;
                        ch.hand = hand;
                        ch.fan = 1;
                        ch.antifreeze = antifreeze;
                        ch.postHeating = post;
                        const bool compact = s.compactDrawing;
                        out.push_back({s.model, unitNumber(ch, s.base), antifreeze != kAfNone, post != kPhNone,
                                       what(s.model, hand, antifreeze, post),
                                       [ch, compact](int x, int y) { return dvvardUnitZone(x, y, ch, compact); }});
                    }
    } else if (key == QLatin1String("VENTRAKM")) {
        for (const kv::CatalogueModel& m : p.rotaryModels)
            for (int hand = 0; hand <= 1; ++hand)
                for (int post = 0; post <= (m.heater230 ? 3 : 2); ++post) {
                    kv::RotaryChoices ch;
                    ch.base = m.drawingBase;
                    ch.small = m.small;
                    ch.heater230 = m.heater230;
                    ch.hand = hand;
                    ch.fan = 1;
                    ch.postHeating = post;
                    out.push_back({m.code, kv::unitNumber(ch), false, post != 0, what(m.code, hand, 1, post),
                                   [ch](int x, int y) { return kv::unitZone(x, y, ch); }});
                }
    } else if (key == QLatin1String("VENTRAZDV")) {
        using namespace ventrazdv;
        for (const SizeRow& s : sizeTable())
            for (int hand = 0; hand <= 1; ++hand)
                for (int antifreeze = 0; antifreeze <= 2; ++antifreeze)
                    for (int post = 0; post <= 3; ++post) {
                        ZdvChoices ch;
                        ch.hand = hand;
                        ch.fan = 1;
                        ch.antifreeze = antifreeze;
                        ch.postHeating = post;
                        const QString model = s.model;
                        out.push_back({s.model, unitNumber(ch, s.base), antifreeze != 0, post != 0,
                                       what(s.model, hand, antifreeze, post),
                                       [ch, model](int x, int y) { return unitZone(x, y, ch, model); }});
                    }
    }
    return out;
}

// The heater layers of the unit pictures of a range whose form has pointer zones for its
// heaters (VENTRA DV VARD, VENTRA ZDV, VENTRA KM), held to those zones: each combination's picture draws
// its electric pre-heater in the form's pre-heater zone (8) and its post-heater in the
// post-heater zone (5), and no heater the combination does not have.
void zoneHeaterLayers(const Catalogue& c, const CheckedProgram& p, Report& r)
{
    const std::vector<ZoneCombination> combinations = zoneCombinations(p);
    const CatalogueDb& db = c.product(p);
    if (combinations.empty() || !db.hasColumn(QStringLiteral("dessins"), QStringLiteral("ZONE")))
        return;
    const PictureFolder& f = c.pictures(p);
    const QString table = ident(db.table(QStringLiteral("dessins")));
    QStringList wrong;
    for (const ZoneCombination& k : combinations) {
        const DbRows d =
            db.select(QStringLiteral("SELECT DESSIN FROM ") + table + QStringLiteral(" WHERE NODESSIN=? AND ZONE=0"), {k.number});
        if (d.size() == 0)
            continue;
        const QString name = d.text(0, QStringLiteral("DESSIN"));
        const QString file = f.resolve(name + QStringLiteral(".wmf"));
        if (file.isEmpty())
            continue; // the picture check lists a missing one
        const SvgDrawing svg = readSvgFile(f.filePath(file));
        if (!svg.ok)
            continue;
        for (const auto& [stage, chosen, zone] :
             {std::tuple{QStringLiteral("post"), k.post, 5}, std::tuple{QStringLiteral("pre"), k.pre, 8}}) {
            int layers = 0;
            for (const auto& g : svg.groupsOf(QStringLiteral("heater"))) {
                if (g.empty() || !svg.inClass(g.front()->group, stage))
                    continue;
                ++layers;
                QRectF box;
                for (const SvgShape* sh : g)
                    box = box.isNull() ? sh->box : box.united(sh->box);
                const int z = k.zoneAt(qRound(box.center().x()), qRound(box.center().y()));
                if (z != zone)
                    wrong << QStringLiteral("%1 (%2): the %3-heater at (%4, %5) lies in the form's zone %6, not %7")
                                 .arg(name, k.what, stage)
                                 .arg(box.center().x())
                                 .arg(box.center().y())
                                 .arg(z)
                                 .arg(zone);
            }
            if (chosen && layers == 0)
                wrong << QStringLiteral("%1 (%2) draws no %3-heater").arg(name, k.what, stage);
            if (!chosen && layers > 0)
                wrong << QStringLiteral("%1 (%2) draws a %3-heater it does not have").arg(name, k.what, stage);
        }
    }
    if (!wrong.isEmpty()) {
        const qsizetype shown = std::min<qsizetype>(wrong.size(), 6);
        r.add(p.key, Kind::Drawing, QStringLiteral("%1 unit pictures draw a heater off its zone: %2%3")
                                        .arg(wrong.size())
                                        .arg(wrong.mid(0, shown).join(QStringLiteral("; ")),
                                             wrong.size() > shown ? QStringLiteral("; …") : QString()));
    }
}

} // namespace

void checkDrawings(const Catalogue& c, Report& r)
{
    for (const CheckedProgram& p : c.programs()) {
        exchangers(c, p, r);
        heaterLayers(c, p, r);
        zoneHeaterLayers(c, p, r);
    }
}

} // namespace kv::check
