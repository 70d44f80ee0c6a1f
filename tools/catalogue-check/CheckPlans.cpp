// Plans: every dimension of a plan drawing measures its figure at the drawing's scale (its
// line, within 2 %, as long as the figure times the scale the drawing's dimensions share),
// a figure measured twice is drawn as long each time, and two views never give one extent
// two figures (lines of the same direction spanning the same stretch).
// A drawing that writes its figures is read alone. KORDA's casing drawings are shared by
// every size: the plan window lays the unit's dimensions over them at fixed places, so each
// is read with the window's labels and the figures of every unit of the range; the fixed
// texts every casing shows (its flange's 35 and the like) only need a line beside them.

#include "CatalogueCheck.h"
#include "SvgShapes.h"

#include <KordaPlan.h>

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace kv::check {

namespace {

constexpr double kTolerance = 0.02;
// How far a plan window's label may stand from the line it names (pixels of the drawing).
constexpr double kBeside = 13.0;

struct Measured {
    QString name;  // the figure, or the column it shows
    QLineF line;
    double value = 0; // 0: no figure to measure
};

bool sameSpan(const QLineF& a, const QLineF& b)
{
    auto h = [](const QLineF& l) { return std::abs(l.dy()) < 0.5; };
    auto v = [](const QLineF& l) { return std::abs(l.dx()) < 0.5; };
    if (h(a) && h(b))
        return std::abs(std::min(a.x1(), a.x2()) - std::min(b.x1(), b.x2())) < 1.0 &&
               std::abs(std::max(a.x1(), a.x2()) - std::max(b.x1(), b.x2())) < 1.0 && std::abs(a.y1() - b.y1()) > 1.0;
    if (v(a) && v(b))
        return std::abs(std::min(a.y1(), a.y2()) - std::min(b.y1(), b.y2())) < 1.0 &&
               std::abs(std::max(a.y1(), a.y2()) - std::max(b.y1(), b.y2())) < 1.0 && std::abs(a.x1() - b.x1()) > 1.0;
    return false;
}

QString figure(double v) { return QString::number(v, 'g', 6); }

// The faults of one reading of a drawing: its measured dimensions with their figures.
QStringList faults(const std::vector<Measured>& dims)
{
    QStringList out;
    std::vector<double> ratios;
    for (const Measured& m : dims)
        if (m.value > 0 && m.line.length() > 0)
            ratios.push_back(m.line.length() / m.value);
    if (ratios.size() >= 2) {
        std::sort(ratios.begin(), ratios.end());
        const double scale = ratios[ratios.size() / 2];
        for (const Measured& m : dims) {
            if (!(m.value > 0))
                continue;
            const double drawn = m.line.length() / scale;
            if (std::abs(drawn - m.value) > kTolerance * m.value)
                out << QStringLiteral("%1 (%2) is drawn %3 long").arg(m.name, figure(m.value)).arg(std::lround(drawn));
        }
    }
    for (size_t i = 0; i < dims.size(); ++i)
        for (size_t j = i + 1; j < dims.size(); ++j) {
            const Measured &a = dims[i], &b = dims[j];
            if (!(a.value > 0) || !(b.value > 0))
                continue;
            if (sameSpan(a.line, b.line) && std::abs(a.value - b.value) > kTolerance * std::max(a.value, b.value))
                out << QStringLiteral("%1 (%2) and %3 (%4) measure the same extent in two views")
                           .arg(a.name, figure(a.value), b.name, figure(b.value));
            else if (a.name == b.name && std::abs(a.line.length() - b.line.length()) >
                                             kTolerance * std::max(a.line.length(), b.line.length()))
                out << QStringLiteral("%1 is drawn %2 and %3 long in two places")
                           .arg(a.name).arg(std::lround(a.line.length())).arg(std::lround(b.line.length()));
        }
    return out;
}

double figureOf(const QString& text, bool* ok)
{
    // A figure, after a sign (Ø) and before its unit (mm).
    static const QRegularExpression n(QStringLiteral("^\\D{0,2}(\\d+(?:[.,]\\d+)?)(?:\\s*mm)?$"));
    const auto m = n.match(text.trimmed());
    *ok = m.hasMatch();
    return *ok ? QString(m.captured(1)).replace(u',', u'.').toDouble() : 0.0;
}

// A drawing that writes its own figures.
void ownFigures(const QString& program, const QString& file, const SvgDrawing& d, Report& r)
{
    std::vector<Measured> dims;
    for (const SvgDimension& s : dimensions(d)) {
        bool ok = false;
        const double v = figureOf(s.figure, &ok);
        if (ok)
            dims.push_back({s.figure, s.line, v});
    }
    const QStringList f = faults(dims);
    if (!f.isEmpty())
        r.add(program, Kind::Plan, QStringLiteral("%1: %2").arg(file, f.join(QStringLiteral("; "))));
}

// KORDA's casing drawings, read with the plan window's labels.
void kordaPlans(const Catalogue& c, const CheckedProgram& p, Report& r)
{
    const CatalogueDb& db = c.product(p);
    if (!db.hasTable(QStringLiteral("korda")))
        return;
    const DbRows units = db.select(QStringLiteral("SELECT * FROM ") + ident(db.table(QStringLiteral("korda"))));
    for (const char* name : {"MONO", "DUO", "QUATTRO"}) {
        const QString config = QString::fromLatin1(name);
        const QString file = c.pictures(p).resolve(KordaPlanDrawing(config));
        const auto labels = KordaPlanLabels(config);
        if (file.isEmpty() || !labels)
            continue;
        const SvgDrawing d = readSvgFile(c.pictures(p).filePath(file));
        const std::vector<SvgDimension> lines = dimensions(d);
        // The line beside each label of the window.
        struct Placed {
            QString column, text;
            QRect box;
        };
        std::vector<Placed> placed;
        for (const KordaPlanLabel& l : *labels)
            if (l.at.x() < 1018)
                placed.push_back({l.column, QString(), QRect(l.at, QSize(40, 12))});
        for (const KordaPlanFixedLabel& l : KordaPlanFixedLabels())
            placed.push_back({QString(), QString::fromLatin1(l.text), QRect(l.at, QSize(30, 12))});
        QStringList alone;
        std::vector<std::pair<const Placed*, QLineF>> measured;
        for (const Placed& pl : placed) {
            const SvgDimension* best = nullptr;
            double near = kBeside;
            for (const SvgDimension& s : lines) {
                const double dist = distance(QRectF(pl.box), s.line);
                if (dist <= near) {
                    near = dist;
                    best = &s;
                }
            }
            const QString name = pl.column.isEmpty() ? u'"' + pl.text + u'"' : pl.column;
            if (!best)
                alone << QStringLiteral("%1 at (%2, %3)").arg(name).arg(pl.box.x()).arg(pl.box.y());
            else
                measured.push_back({&pl, best->line});
        }
        if (!alone.isEmpty())
            r.add(p.key, Kind::Plan, QStringLiteral("%1 (%2): no dimension line beside %3")
                                         .arg(file, config, alone.join(QStringLiteral(", "))));
        // Each unit's figures on the lines their labels name. The fixed texts are the same
        // for every size: they are measured on no unit's scale.
        QStringList bad;
        for (size_t i = 0; i < units.size(); ++i) {
            std::vector<Measured> dims;
            for (const auto& [pl, line] : measured) {
                if (pl->column.isEmpty())
                    continue;
                bool ok = false;
                const double v = number(units.value(i, pl->column), &ok);
                dims.push_back({pl->column, line, ok ? v : 0.0});
            }
            const QStringList f = faults(dims);
            if (!f.isEmpty())
                bad << units.text(i, QStringLiteral("LIBELLE")) + QStringLiteral(": ") + f.join(QStringLiteral("; "));
        }
        if (!bad.isEmpty()) {
            const qsizetype shown = std::min<qsizetype>(bad.size(), 4);
            r.add(p.key, Kind::Plan, QStringLiteral("%1 (%2), %3 of %4 units: %5%6")
                                         .arg(file, config).arg(bad.size()).arg(units.size())
                                         .arg(bad.mid(0, shown).join(QStringLiteral(" | ")),
                                              bad.size() > shown ? QStringLiteral(" | …") : QString()));
        }
    }
}

} // namespace

void checkPlans(const Catalogue& c, Report& r)
{
    for (const CheckedProgram& p : c.programs()) {
        if (p.key == QLatin1String("KORDA")) {
            kordaPlans(c, p, r);
            continue;
        }
        const PictureFolder& f = c.pictures(p);
        QStringList files(f.files.begin(), f.files.end());
        files.sort();
        for (const QString& file : files) {
            if (!file.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
                continue;
            QFile in(f.filePath(file));
            if (!in.open(QIODevice::ReadOnly))
                continue;
            const QByteArray text = in.readAll();
            if (!text.contains("class=\"dim"))
                continue;
            const SvgDrawing d = readSvg(text);
            if (d.ok)
                ownFigures(p.key, file, d, r);
        }
    }
}

} // namespace kv::check
