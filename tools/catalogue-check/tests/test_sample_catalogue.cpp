// The sample catalogue of the run tree as a customer reads it: KORDA's plan to scale in views
// that agree, the wheel in a rotary unit's plan, the parts a size comes with in every
// combination, accessories offered on the sizes they name and printed whole, spare fans a
// customer tells apart, the composer's texts joined to the model and its base under every
// module, coil-section sides as wide as they are long, fans with their outlet and blades, and
// one description of one exchanger in every language. Each read from the built databases and
// drawings with references of their own (the figures the rows and the window's labels give).

#include <CatalogueDb.h>

#include <QDir>
#include <QFile>
#include <QLineF>
#include <QRectF>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using kv::check::CatalogueDb;
using kv::check::DbRows;

namespace {

// The build's run tree, or another one laid the same way (KV_SAMPLE_RUN_ROOT).
QString run(const QString& rel)
{
    return qEnvironmentVariable("KV_SAMPLE_RUN_ROOT", QStringLiteral(KV_RUN_ROOT)) + u'/' + rel;
}

CatalogueDb shared() { return CatalogueDb(run(QStringLiteral("Common Files/DatasKalvorGroup.EDBCat"))); }

CatalogueDb product(const char* folder, const char* db)
{
    return CatalogueDb(run(QStringLiteral("%1/Datas/%2.EDBCat").arg(QLatin1String(folder), QLatin1String(db))));
}

QString read(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Every <line> of an SVG text, as it is drawn.
std::vector<QLineF> lines(const QString& svg)
{
    static const QRegularExpression line(QStringLiteral("<line\\s[^>]*>"));
    static const QRegularExpression attr(QStringLiteral("\\b(x1|y1|x2|y2)=\"(-?[\\d.]+)\""));
    std::vector<QLineF> out;
    auto it = line.globalMatch(svg);
    while (it.hasNext()) {
        const QString tag = it.next().captured(0);
        std::map<QString, double> v;
        auto a = attr.globalMatch(tag);
        while (a.hasNext()) {
            const auto m = a.next();
            v[m.captured(1)] = m.captured(2).toDouble();
        }
        out.emplace_back(v["x1"], v["y1"], v["x2"], v["y2"]);
    }
    return out;
}

double gap(const QRectF& r, const QLineF& l)
{
    double best = 1e9;
    for (int i = 0; i <= 100; ++i) {
        const QPointF p = l.pointAt(i / 100.0);
        best = std::min(best, std::hypot(std::max({r.left() - p.x(), 0.0, p.x() - r.right()}),
                                         std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()})));
    }
    return best;
}

enum class Run { Level, Upright, Any };

// The longest line of a direction within 13 px of a window label's box (40 x 12 at its place).
QLineF beside(const std::vector<QLineF>& ls, QPoint at, Run run, QSize size = {40, 12})
{
    QLineF best;
    for (const QLineF& l : ls) {
        const bool level = std::abs(l.dy()) < 0.5, upright = std::abs(l.dx()) < 0.5;
        if ((run == Run::Level && !level) || (run == Run::Upright && !upright))
            continue;
        if (gap(QRectF(at, size), l) <= 13 && l.length() > best.length())
            best = l;
    }
    return best;
}

} // namespace

// KORDA's one-fan plan, with every unit's figures at the window's labels (the places of its
// label table): the front view's width A and height B in the unit's proportion, the plan's A
// as long as the front's, D1 across the spigot in its proportion to A, and the "35" over its
// line, not beside it.
TEST(SampleCatalogue, KordaPlanOfEachSizeToScaleInViewsThatAgree)
{
    const QString svg = read(run(QStringLiteral("KORDA Serie/Drawings/KordaMono.svg")));
    ASSERT_FALSE(svg.isEmpty());
    const std::vector<QLineF> ls = lines(svg);
    // The label places of the window: A under the outlet face and beside the plan's side, B
    // beside the outlet face, D1 beside the spigot and under the third view.
    const QLineF aFront = beside(ls, {332, 303}, Run::Level), b = beside(ls, {452, 134}, Run::Upright),
                 aPlan = beside(ls, {832, 187}, Run::Upright), d1Back = beside(ls, {332, 624}, Run::Level),
                 d1Plan = beside(ls, {783, 169}, Run::Upright);
    for (const QLineF* l : {&aFront, &b, &aPlan, &d1Back, &d1Plan})
        ASSERT_GT(l->length(), 0);
    const CatalogueDb db = product("KORDA Serie", "DatasKORDA");
    const DbRows units = db.select(QStringLiteral("SELECT LIBELLE, A, B, D1 FROM korda"));
    ASSERT_GT(units.size(), 10u);
    for (size_t i = 0; i < units.size(); ++i) {
        const double a = units.value(i, "A").toDouble(), h = units.value(i, "B").toDouble(), d1 = units.value(i, "D1").toDouble();
        const std::string unit = units.text(i, "LIBELLE").toStdString();
        EXPECT_NEAR(b.length() / aFront.length(), h / a, 0.02 * h / a) << unit << ": B against A";
        EXPECT_NEAR(d1Back.length() / aFront.length(), d1 / a, 0.02 * d1 / a) << unit << ": D1 across the spigot against A";
    }
    EXPECT_NEAR(aPlan.length(), aFront.length(), 0.02 * aFront.length()) << "A in the plan and under the front";
    EXPECT_NEAR(d1Plan.length(), d1Back.length(), 0.02 * d1Back.length()) << "D1 in the plan and under the back view";
    // The "35" (its label 30 x 12 at 716, 72) over its line: the line within 13 px and under the label.
    const QLineF flange = beside(ls, {716, 72}, Run::Any, {30, 12});
    ASSERT_GT(flange.length(), 0);
    EXPECT_LT(std::min(flange.x1(), flange.x2()), 746) << "the 35's line starts right of its label";
    EXPECT_GT(std::max(flange.x1(), flange.x2()), 716) << "the 35's line ends left of its label";
    EXPECT_GT(flange.y1(), 72) << "the 35 stands under its line";
}

// A unit's plan draws its range's exchanger: a rotary-wheel unit no plate exchanger's diamond.
TEST(SampleCatalogue, RotaryUnitsPlansDrawNoPlateExchanger)
{
    static const QRegularExpression diamond(
        QStringLiteral("<path d=\"M[\\d.]+ [\\d.]+ L[\\d.]+ [\\d.]+ L[\\d.]+ [\\d.]+ L[\\d.]+ [\\d.]+ Z\""));
    static const QRegularExpression plan(QStringLiteral("^\\d{6}\\.svg$"));
    for (const char* folder : {"LUMERA KM VARD Catalog", "VENTRA KM VARD Catalog"}) {
        const QString dir = run(QString::fromLatin1(folder) + QStringLiteral("/Drawings"));
        int plans = 0;
        QStringList withDiamond;
        for (const QString& f : QDir(dir).entryList({QStringLiteral("*.svg")})) {
            if (!plan.match(f).hasMatch())
                continue;
            const QString svg = read(dir + u'/' + f);
            if (!svg.contains(QLatin1String("<rect x=\"140\"")))
                continue; // not a unit's plan
            ++plans;
            if (svg.contains(diamond))
                withDiamond << f;
        }
        EXPECT_GT(plans, 10) << folder;
        EXPECT_TRUE(withDiamond.isEmpty()) << folder << ": " << withDiamond.join(", ").toStdString();
    }
}

// The parts a size comes with (feet, collars, label, report...) are on the price list of every
// combination of its drawings, whatever post-heater or hand is chosen.
TEST(SampleCatalogue, ThePartsOfASizeInEveryCombination)
{
    struct Case {
        const char *folder, *db, *model, *unitLabel;
        QStringList parts;
    };
    const std::vector<Case> cases{
        {"VENTRA KM VARD Catalog", "DatasVENTRAKMVARDcata", "VTKMt 13", "VENTRA KM VARD 13", {"891300", "891310", "891320", "891330"}},
        {"VENTRA DV VARD Catalog", "DatasVENTRADVVARDcata", "VOVAz10", "VENTRA DV VARD 10",
         {"891000", "891010", "891020", "891030", "891040", "891050"}},
        {"LUMERA DV VARD Catalog", "DatasLUMERADVVARDcata", "LMDVt05", "LUMERA DV VARD 05", {"900102", "900112", "900122", "900132"}},
    };
    for (const Case& c : cases) {
        const CatalogueDb db = product(c.folder, c.db);
        // The unit combinations: the drawing numbers whose first row is the unit's.
        const DbRows units = db.select(QStringLiteral("SELECT DISTINCT NODESSIN FROM prix p WHERE TYPEHR=? AND LIBELLE LIKE ? AND rowid ="
                                                      " (SELECT MIN(rowid) FROM prix q WHERE q.TYPEHR=p.TYPEHR AND q.NODESSIN=p.NODESSIN)"),
                                       {QString::fromLatin1(c.model), QString::fromLatin1(c.unitLabel) + u'%'});
        ASSERT_GT(units.size(), 8u) << c.model;
        QStringList lacking;
        for (size_t i = 0; i < units.size(); ++i) {
            const int n = units.value(i, "NODESSIN").toInt();
            const DbRows rows = db.select(QStringLiteral("SELECT CODEID FROM prix WHERE TYPEHR=? AND NODESSIN=?"), {QString::fromLatin1(c.model), n});
            QSet<QString> codes;
            for (size_t k = 0; k < rows.size(); ++k)
                codes.insert(rows.text(k, "CODEID"));
            for (const QString& part : c.parts)
                if (!codes.contains(part))
                    lacking << QStringLiteral("%1 lacks %2").arg(n).arg(part);
        }
        EXPECT_TRUE(lacking.isEmpty()) << c.model << ": " << lacking.mid(0, 8).join(", ").toStdString() << " (" << lacking.size() << ")";
    }
}

// KORDA's controls for sizes 4 and 6 are rows of those sizes only, and every text of theirs
// prints whole on the sheets' accessory line (quantity, ID, code and text cut to 55).
TEST(SampleCatalogue, KordaSmallSizeControlsOnTheirSizesAndPrintedWhole)
{
    const CatalogueDb sh = shared();
    for (const char* id : {"370030", "370027"}) {
        const DbRows rows = sh.select(QStringLiteral("SELECT NUM, CODE, TAILLE FROM listeoptions00 WHERE ID=? AND KORDA='X' ORDER BY TAILLE"),
                                      {QString::fromLatin1(id)});
        QStringList sizes;
        for (size_t i = 0; i < rows.size(); ++i)
            sizes << rows.text(i, "TAILLE");
        EXPECT_EQ(sizes, QStringList({"4", "6"})) << id;
        for (size_t i = 0; i < rows.size(); ++i)
            for (int lang = 1; lang <= 4; ++lang) {
                const DbRows t = sh.select(QStringLiteral("SELECT LANGUE FROM listeoptions0%1 WHERE NUM=?").arg(lang), {rows.value(i, "NUM")});
                ASSERT_EQ(t.size(), 1u) << id << " language " << lang;
                const QString line = QStringLiteral("1 x %1 - %2 %3").arg(QLatin1String(id), rows.text(i, "CODE"), t.text(0, "LANGUE"));
                EXPECT_LE(line.size(), 55) << line.toStdString();
                EXPECT_TRUE(t.text(0, "LANGUE").contains(QRegularExpression(QStringLiteral("4 \\w+ 6$")))) << line.toStdString();
            }
    }
}

// The options form offers a KEV unit the spare fans of every unit of its size and fan kind: in
// every language they read apart, each naming the unit whose fan it is.
TEST(SampleCatalogue, KevSpareFansOfOneSizeNameTheirUnits)
{
    const CatalogueDb sh = shared();
    const CatalogueDb kev = product("KEV Serie", "DatasKEV");
    const DbRows units = kev.select(QStringLiteral("SELECT LIBELLE, EB FROM kev"));
    ASSERT_GT(units.size(), 10u);
    std::map<QString, QString> unitOf;
    for (size_t i = 0; i < units.size(); ++i)
        unitOf[units.text(i, "EB")] = units.text(i, "LIBELLE");
    for (int lang = 1; lang <= 4; ++lang) {
        const DbRows fans = sh.select(QStringLiteral("SELECT o.ID, o.TAILLE, o.FAN, t.LANGUE FROM listeoptions00 o JOIN listeoptions0%1 t "
                                                     "ON t.NUM=o.NUM WHERE o.KEV='X' AND o.CODE='EB'").arg(lang));
        ASSERT_EQ(fans.size(), units.size()) << lang;
        std::map<QString, QStringList> bySizeAndKind;
        for (size_t i = 0; i < fans.size(); ++i) {
            const QString text = fans.text(i, "LANGUE");
            bySizeAndKind[fans.text(i, "TAILLE") + u'/' + fans.text(i, "FAN")] << text;
            EXPECT_TRUE(text.contains(unitOf[fans.text(i, "ID")])) << fans.text(i, "ID").toStdString() << ": " << text.toStdString();
        }
        for (const auto& [group, texts] : bySizeAndKind) {
            QStringList distinct = texts;
            distinct.removeDuplicates();
            EXPECT_EQ(distinct.size(), texts.size()) << group.toStdString() << ": " << texts.join(" | ").toStdString();
        }
    }
}

// The composer's documents join the model's name and the article's code directly to a price
// line's texts: each begins with its blank ("ORN U3" and " ZEK ..." print "ORN U3 ZEK ...");
// and the base band runs under every module the base is priced on, the heaters too.
TEST(SampleCatalogue, ComposerTextsJoinTheirModelAndTheBaseRunsUnderEveryModule)
{
    struct Case {
        const char *folder, *db, *column;
    };
    for (const Case& c : {Case{"ORN Serie", "DatasORN", "ORN"}, Case{"VENTRA ORN Catalog", "DatasVENTRAORNcata", "VENTRAORN"}}) {
        const CatalogueDb db = product(c.folder, c.db);
        const DbRows texts = db.select(QStringLiteral("SELECT CODEID, LIBELLE, DETAIL FROM Prix"));
        ASSERT_GT(texts.size(), 20u) << c.db;
        QStringList joined;
        for (size_t i = 0; i < texts.size(); ++i)
            for (const char* col : {"LIBELLE", "DETAIL"}) {
                const QString t = texts.text(i, col);
                if (!t.isEmpty() && (!t.startsWith(u' ') || t.startsWith(QLatin1String("  "))))
                    joined << texts.text(i, "CODEID") + u'.' + QLatin1String(col) + QStringLiteral(" \"") + t + u'"';
            }
        EXPECT_TRUE(joined.isEmpty()) << c.db << ": " << joined.mid(0, 6).join(", ").toStdString() << " (" << joined.size() << ")";
        const DbRows modules = db.select(QStringLiteral("SELECT %1 AS m, DESSIN, TYPE, L30, BALARGEUR FROM dessins").arg(QLatin1String(c.column)));
        QStringList short_;
        for (size_t i = 0; i < modules.size(); ++i)
            if (modules.value(i, "BALARGEUR").toInt() != modules.value(i, "L30").toInt())
                short_ << modules.text(i, "m") + u' ' + modules.text(i, "DESSIN");
        EXPECT_TRUE(short_.isEmpty()) << c.db << ": " << short_.mid(0, 6).join(", ").toStdString() << " (" << short_.size() << ")";
    }
}

// The coil section's sides are drawn LARG / 2 wide in their 100-pixel panels: each as wide as
// it is long against the others, the longest the panel's width.
TEST(SampleCatalogue, VentraKmVardCoilSidesAsWideAsTheyAreLong)
{
    const CatalogueDb db = product("VENTRA KM VARD Catalog", "DatasVENTRAKMVARDcata");
    // The sides' drawing numbers: their price rows carry the side's length.
    const DbRows sides = db.select(QStringLiteral("SELECT p.TYPEHR, p.NODESSIN, p.LONG, d.LARG FROM prix p JOIN dessins d ON d.NODESSIN=p.NODESSIN "
                                                  "AND d.ZONE=0 WHERE p.LIBELLE LIKE 'txt9346 (%' AND p.LONG > 0"));
    ASSERT_GT(sides.size(), 40u);
    double longest = 0, widest = 0;
    for (size_t i = 0; i < sides.size(); ++i) {
        longest = std::max(longest, sides.value(i, "LONG").toDouble());
        widest = std::max(widest, sides.value(i, "LARG").toDouble());
    }
    EXPECT_EQ(widest, 200) << "the longest side fills its 100-pixel panel";
    for (size_t i = 0; i < sides.size(); ++i) {
        const double length = sides.value(i, "LONG").toDouble(), larg = sides.value(i, "LARG").toDouble();
        EXPECT_NEAR(larg / widest, length / longest, 0.02 * length / longest)
            << sides.text(i, "TYPEHR").toStdString() << " " << sides.text(i, "NODESSIN").toStdString() << ": " << length << " mm, LARG " << larg;
    }
}

// Every EC fan a program lists carries its outlet section and its blades: the fan maintenance
// form edits them without asking for them, the sound reads the blades.
TEST(SampleCatalogue, EcFansCarryTheirOutletAndBlades)
{
    const DbRows fans = shared().select(QStringLiteral("SELECT CODEID, SECT_H, SECT_L, BLADES FROM Fan_ecm WHERE BMG<>'X' OR BMG IS NULL"));
    ASSERT_GT(fans.size(), 100u);
    QStringList lacking;
    for (size_t i = 0; i < fans.size(); ++i)
        for (const char* col : {"SECT_H", "SECT_L", "BLADES"})
            if (!(fans.value(i, col).toDouble() > 0))
                lacking << fans.text(i, "CODEID") + u'.' + QLatin1String(col);
    EXPECT_TRUE(lacking.isEmpty()) << lacking.mid(0, 8).join(", ").toStdString() << " (" << lacking.size() << ")";
}

// Every fan the sample ships is whole for the fan maintenance form: editing a shipped row and
// moving on asks for no field the sample left empty (the form names each empty one of these
// in a message of its own).
TEST(SampleCatalogue, ShippedFansLeaveTheMaintenanceFormNothingToAskFor)
{
    const struct {
        const char* table;
        std::vector<const char*> fields;
    } tables[] = {
        {"Fan_ecm", {"TYPEAD", "MOTEUR", "BLADES", "SECT_H", "SECT_L", "PLAGEMIN", "PLAGEMAX", "GRAPHMIN", "GRAPHMAX"}},
        {"Fan_ac", {"TYPEAD", "BLADES", "SECT_H", "SECT_L", "POLES"}},
    };
    const CatalogueDb sh = shared();
    for (const auto& t : tables) {
        const DbRows fans = sh.select(QStringLiteral("SELECT * FROM ") + QLatin1String(t.table));
        ASSERT_GT(fans.size(), 10u) << t.table;
        QStringList empty;
        for (size_t i = 0; i < fans.size(); ++i)
            for (const char* col : t.fields)
                if (fans.text(i, col).trimmed().isEmpty())
                    empty << fans.text(i, "CODEID") + u'.' + QLatin1String(col);
        EXPECT_TRUE(empty.isEmpty()) << t.table << ": " << empty.mid(0, 8).join(", ").toStdString() << " (" << empty.size() << ")";
    }
}

// VENTRA HS GT's quotation describes one exchanger in its range description and its exchanger
// block, and every language's description is as full as the English, line for line.
TEST(SampleCatalogue, VentraHsGtDescriptionOfOneExchangerAsFullInEveryLanguage)
{
    const CatalogueDb sh = shared();
    auto text = [&](const char* model, int lang) {
        const DbRows r = sh.select(QStringLiteral("SELECT LANGUE FROM description0%1 WHERE MODEL=?").arg(lang), {QString::fromLatin1(model)});
        return r.size() ? r.text(0, "LANGUE") : QString();
    };
    const int english = int(text("Tarnex", 1).split(u'\n').size());
    EXPECT_GT(english, 20);
    // The material of the exchanger block, by language, in the range description's exchanger line.
    const char* material[4] = {"aluminium", "aluminium", "aluminium", "Aluminium"};
    for (int lang = 1; lang <= 4; ++lang) {
        const QString d = text("Tarnex", lang), block = text("HR", lang);
        EXPECT_EQ(int(d.split(u'\n').size()), english) << "language " << lang;
        EXPECT_TRUE(block.contains(QLatin1String(material[lang - 1]))) << block.toStdString();
        EXPECT_TRUE(d.contains(QLatin1String(material[lang - 1]))) << "language " << lang;
        for (const char* other : {"polystyr", "Polystyr", "polymère", "kunststof", "Kunststoff"})
            EXPECT_FALSE(d.contains(QLatin1String(other))) << "language " << lang << ": " << other;
    }
}
