// Texts: every key a program's sources or data name, in every language its lists offer, and
// the per-language texts of its descriptions, options and terms; no French, Dutch or German
// text that is the English one or English words; the words of the key pairs whose meanings
// were once crossed and of the opposite words the forms use; and no printed column empty in
// every row.

#include "CatalogueCheck.h"

#include <LauncherProducts.h>

#include <QRegularExpression>

namespace kv::check {

namespace {

// Name prefixes of the per-language text tables, which familyTable matches without regard to case.
// A new text family belongs here too, or dataKeys will read its texts as data and collect the keys
// written in them.
const QStringList kFamilies{QStringLiteral("languages"), QStringLiteral("description"), QStringLiteral("listeoptions"),
                            QStringLiteral("payement"), QStringLiteral("livraison"), QStringLiteral("absorption")};

// True for a prefix of kFamilies followed by a table number: "languages03" leaves "03", which
// reads as 3. The bare prefix does not count, since nothing is left after it.
bool familyTable(const QString& t)
{
    for (const QString& f : kFamilies)
        if (t.startsWith(f, Qt::CaseInsensitive) && t.mid(f.size()).toInt() >= 0 && !t.mid(f.size()).isEmpty())
            return true;
    return false;
}

// Keys the data names: cells that are a text key, and the keys a catalogue text holds among
// its names and codes ("txt0944, 2 txt9311").
QSet<QString> dataKeys(const CatalogueDb& db)
{
    // The word boundaries hold the match to four digits exactly: "2 txt9311" gives txt9311, while
    // "txt09441" gives nothing. Case is ignored here because data cells may be typed either way.
    static const QRegularExpression key(QStringLiteral("\\btxt\\d{4}\\b"), QRegularExpression::CaseInsensitiveOption);
    QSet<QString> out;
    if (!db.isOpen())
        return out;
    for (const QString& t : db.tables()) {
        // The text tables must stay out: languages00 lists the keys themselves in NOTXT, so
        // reading it would make each text row look used by the data. Names starting with sqlite_
        // are SQLite's own tables.
        if (familyTable(t) || t.startsWith(QLatin1String("sqlite_")))
            continue;
        const DbRows r = db.select(QStringLiteral("SELECT * FROM ") + ident(t));
        for (const auto& row : r.rows)
            for (const QVariant& v : row) {
                // A cheap test before the regular expression, as each cell of each remaining table
                // passes here. Numbers, blobs and nulls drop out by their type.
                if (v.typeId() != QMetaType::QString || !v.toString().contains(QLatin1String("txt"), Qt::CaseInsensitive))
                    continue;
                auto it = key.globalMatch(v.toString());
                // One cell may name several keys, so the matches are walked to the end. They are
                // stored in lower case to meet the row index of checkTexts, which is lower-cased
                // as well.
                while (it.hasNext())
                    out.insert(it.next().captured(0).toLower());
            }
    }
    return out;
}

// Keys the program's own sources name. A string literal counts when it is exactly one key: the
// quotes are part of the pattern and captured(1) leaves them out. The pattern takes lower case
// alone, so the result needs no folding to be united with dataKeys.
QSet<QString> sourceKeys(const Catalogue& c, const CheckedProgram& p)
{
    static const QRegularExpression key(QStringLiteral("\"(txt\\d{4})\""));
    QSet<QString> out;
    for (const SourceFile* f : c.sources(p)) {
        auto it = key.globalMatch(f->text);
        while (it.hasNext())
            out.insert(it.next().captured(1));
    }
    return out;
}

// Whether row i applies to the program whose column is given. An empty column name (the launcher)
// or a column the rows lack means no restriction, so the row applies. Otherwise a non-empty cell
// is the flag, whatever it holds.
bool flagged(const DbRows& r, size_t i, const QString& column)
{
    if (column.isEmpty() || r.column(column) < 0)
        return true;
    return !r.text(i, column).isEmpty();
}

// The rows of a family master that a program sees, with their texts in one language.
struct FamilyTexts {
    // Taken row by row from the master, so a key on two master rows stands here twice; the callers
    // guard their lists against that where it matters.
    QStringList keysOfProgram;      // in key order
    // Filled from the whole language table, not just from the keys of the program. Look texts up
    // through keysOfProgram, or through another list of the program's keys, instead of walking
    // this for findings.
    QHash<QString, QString> texts; // key -> text in the language (absent: no row)
};

// Joins two tables by hand: the master (base + "00") says which keys the program sees, the
// language's own table gives their texts. Without a master both parts are empty and the family
// counts as unused. With a master but no language table the keys come back without texts, so the
// caller reports each of them as missing.
FamilyTexts familyTexts(const CatalogueDb& db, const QString& base, const QString& keyColumn, int lang,
                        const QString& productColumn)
{
    FamilyTexts out;
    const QString master = db.table(base + QStringLiteral("00"));
    if (master.isEmpty())
        return out;
    // A master without the product's column applies to all programs, so its rows are then taken
    // unfiltered.
    const bool pc = !productColumn.isEmpty() && db.hasColumn(master, productColumn);
    const DbRows m = db.select(QStringLiteral("SELECT * FROM ") + ident(master) + QStringLiteral(" ORDER BY ") + ident(keyColumn));
    for (size_t i = 0; i < m.size(); ++i)
        if (!pc || flagged(m, i, productColumn))
            out.keysOfProgram << m.text(i, keyColumn);
    const QString detail = db.table(Catalogue::languageTable(base, lang));
    if (detail.isEmpty())
        return out;
    const DbRows d = db.select(QStringLiteral("SELECT ") + ident(keyColumn) + QStringLiteral(", LANGUE FROM ") + ident(detail));
    for (size_t i = 0; i < d.size(); ++i) {
        const QString k = d.text(i, keyColumn);
        const QString t = d.text(i, QStringLiteral("LANGUE"));
        // The first non-empty text of a key wins: rows "" then "Klep" give "Klep", and a later
        // "Ventiel" does not replace it. A stray empty duplicate therefore does not make a key
        // look untranslated.
        if (!out.texts.contains(k) || out.texts.value(k).isEmpty())
            out.texts.insert(k, t);
    }
    return out;
}

} // namespace

// Counts the words that could be translated. The callers use it as a threshold: a text with few
// such words may rightly be the same in two languages, so equality is held against it from three
// words up.
int wordCount(const QString& text)
{
    // Names of the ranges and of the maker, and tokens with a digit or in capitals (codes,
    // units, classes), are not words of a language.
    QString t = text;
    // Names give way to a space, not to nothing, so that the words on either side of them do not
    // run together into one.
    for (const auto& p : kv::launcher::products())
        t.replace(QString::fromLatin1(p.caption), QStringLiteral(" "), Qt::CaseInsensitive);
    t.replace(QStringLiteral("Kalvor Group"), QStringLiteral(" "), Qt::CaseInsensitive);
    // A word starts and ends with a letter and may hold apostrophes and hyphens between, so
    // "l'air" is one word and a trailing apostrophe stays outside. The second alternative takes a
    // single letter, which the size test below drops.
    static const QRegularExpression word(QStringLiteral("[\\p{L}][\\p{L}'’-]*[\\p{L}]|[\\p{L}]"));
    int n = 0;
    auto it = word.globalMatch(t);
    while (it.hasNext()) {
        const auto m = it.next();
        const QString w = m.captured(0);
        const qsizetype end = m.capturedEnd(0);
        // In "ePM1" the letters "ePM" stand right before a digit. In "V3V" the first V is dropped
        // here and the last one by the next test, which looks at the character before the word.
        if (end < t.size() && t[end].isDigit())
            continue; // a code such as "ePM1" or "V3V"
        if (m.capturedStart(0) > 0 && t[m.capturedStart(0) - 1].isDigit())
            continue;
        // Drops single letters and words wholly in capitals. "Filter ePM1 EC Ventilator" thus
        // counts 2: Filter and Ventilator.
        if (w.size() < 2 || w == w.toUpper())
            continue;
        ++n;
    }
    return n;
}

namespace {

// A text as the language would print it, without the line markers "(FR) " and the like that
// a copied English text carries.
QString comparable(const QString& text)
{
    // The marker is taken at the start of the text or of a line, so "(FR)" inside a sentence
    // stays. "\\1" puts the line break back, and simplified() then folds it: "(FR) Fan\n(FR)
    // speed" becomes "Fan speed". Both sides of a comparison must pass through here.
    static const QRegularExpression marker(QStringLiteral("(^|\\n)\\((FR|NL|DE|EN)\\)\\s*"));
    QString t = text;
    t.replace(marker, QStringLiteral("\\1"));
    return t.simplified();
}

// The key pairs whose meanings were once crossed, and the pairs of opposite words the forms
// use (left and right, supply and extract, inlet and outlet, heating and cooling, pre- and
// post-heating): the words each text must hold, by language (English, French, Dutch,
// German); "a|b": both.
struct Meaning {
    const char* key;
    // Indexed by language number less one, in the order English, French, Dutch, German; checkTexts
    // relies on that order.
    const char* words[4];
};
// The words are sought as parts of the text without regard to case, so stems serve: "Heiz" is
// found in "Heizung" and "Vorheizung". For "Outdoor|inlet", "Outdoor air inlet" passes and
// "Outdoor air" does not. An entry is tested for a program that uses its key and has a text row
// for it.
const Meaning kMeanings[] = {
    {"txt0710", {"torque", "couple", "koppel", "Drehmoment"}},
    {"txt0711", {"airflow", "débit", "debiet", "Volumenstrom"}},
    {"txt0241", {"Operating", "fonctionnement", "Werkpunt", "Betriebspunkt"}},
    {"txt0242", {"Requested", "demandé", "Gevraagd", "Geforderter"}},
    {"txt0508", {"Outdoor|inlet", "Entrée|neuf", "Buitenlucht|inlaat", "Außenluft|eintritt"}},
    {"txt0509", {"Extract|inlet", "Entrée|vicié", "Afvoerlucht|inlaat", "Abluft|eintritt"}},
    {"txt0510", {"Supply|outlet", "Sortie|neuf", "Toevoerlucht|uitlaat", "Zuluft|austritt"}},
    {"txt0511", {"Exhaust|outlet", "Sortie|vicié", "Afvoerlucht|uitlaat", "Fortluft|austritt"}},
    {"txt0745", {"bidirectional", "double flux", "tweerichting", "bidirektional"}},
    {"txt0747", {"bidirectional", "double flux", "tweerichting", "bidirektional"}},
    {"txt0568", {"Rotary", "rotatif", "Roterende", "Rotations"}},
    {"txt9310", {"plate", "plaques", "platen", "Platten"}},
    {"txt0800", {"Right", "Droite", "Rechts", "Rechts"}},
    {"txt0801", {"Left", "Gauche", "Links", "Links"}},
    {"txt0358", {"Supply", "Pulsion", "Toevoer", "Zuluft"}},
    {"txt0359", {"Extract", "Extraction", "Afvoer", "Abluft"}},
    {"txt0485", {"Supply", "Pulsion", "Toevoer", "Zuluft"}},
    {"txt0486", {"Extract", "Extraction", "Afvoer", "Abluft"}},
    {"txt0466", {"Supply", "pulsion", "Toevoer", "Zuluft"}},
    {"txt0355", {"Extract", "extraction", "Afzuig", "Abluft"}},
    {"txt0678", {"Supply", "pulsion", "toevoer", "Zuluft"}},
    {"txt0679", {"Extract", "extraction", "afvoer", "Abluft"}},
    {"txt0205", {"Inlet", "entrée", "intrede", "Eintritt"}},
    {"txt0206", {"Outlet", "sortie", "uittrede", "Austritt"}},
    {"txt9567", {"outlet", "sortie", "Uittrede", "Austritt"}},
    {"txt9568", {"inlet", "entrée", "Intrede", "Eintritt"}},
    {"txt9570", {"outlet", "sortie", "Uittrede", "Austritt"}},
    {"txt0487", {"Inlet", "entrée", "intrede", "Eintritt"}},
    {"txt0488", {"Inlet", "entrée", "intrede", "Eintritt"}},
    {"txt0489", {"Outlet", "sortie", "uittrede", "Austritt"}},
    {"txt0490", {"Outlet", "sortie", "uittrede", "Austritt"}},
    {"txt0149", {"Heating", "Chaud", "Verwarm", "Heiz"}},
    {"txt0150", {"Cooling", "Froid", "Koel", "Kühl"}},
    {"txt0286", {"Heating", "chauffage", "Verwarming", "Heiz"}},
    {"txt0292", {"Cooling", "refroidissement", "Koel", "Kühl"}},
    {"txt0883", {"Heating", "chauffage", "Verwarming", "Heiz"}},
    {"txt0884", {"Cooling", "refroidissement", "Koel", "Kühl"}},
    {"txt0813", {"Cooling", "Refroidissement", "Koeling", "Kühlung"}},
    {"txt0533", {"Post", "Post", "Na", "Nach"}},
    {"txt0812", {"Post", "Post", "Na", "Nach"}},
    {"txt0534", {"Pre", "Pré", "Voor", "Vor"}},
};

// Words of English that French, Dutch and German texts do not use: a translated text holding
// two of them (or one in a text of four words or fewer) is English words, even when it is
// not the English row's text.
const QSet<QString>& englishWords()
{
    // Entries must be in lower case, as englishIn folds each word before looking it up. Keep out
    // words that another of the languages spells the same way, such as "filter" in Dutch and
    // German, or correct translations will be reported.
    static const QSet<QString> w{
        QStringLiteral("the"), QStringLiteral("with"), QStringLiteral("and"), QStringLiteral("for"), QStringLiteral("from"),
        QStringLiteral("by"), QStringLiteral("to"), QStringLiteral("this"), QStringLiteral("that"), QStringLiteral("which"),
        QStringLiteral("without"), QStringLiteral("each"), QStringLiteral("every"), QStringLiteral("its"), QStringLiteral("their"),
        QStringLiteral("built"), QStringLiteral("into"), QStringLiteral("are"), QStringLiteral("has"), QStringLiteral("have"),
        QStringLiteral("only"), QStringLiteral("not"), QStringLiteral("speed"), QStringLiteral("controller"), QStringLiteral("fans"),
        QStringLiteral("supply"), QStringLiteral("extract"), QStringLiteral("heater"), QStringLiteral("outdoor"), QStringLiteral("exhaust"),
        QStringLiteral("airflow"), QStringLiteral("casing"), QStringLiteral("coil"), QStringLiteral("wheel"), QStringLiteral("pressure"),
        QStringLiteral("damper"), QStringLiteral("outlet"), QStringLiteral("inlet"), QStringLiteral("left"), QStringLiteral("right"),
        QStringLiteral("heating"), QStringLiteral("cooling"), QStringLiteral("power"), QStringLiteral("mounted"), QStringLiteral("spare"),
        QStringLiteral("hot"), QStringLiteral("electric"),
    };
    return w;
}

// The English words a text holds (names, codes and units apart), when they make it English.
QStringList englishIn(const QString& text)
{
    // Each English word is kept once, so a text repeating "with" has one and not two. The lookup
    // takes words in capitals too, while wordCount below leaves them out of the length.
    static const QRegularExpression word(QStringLiteral("[\\p{L}][\\p{L}'’-]*"));
    QStringList found;
    auto it = word.globalMatch(text);
    while (it.hasNext()) {
        const QString w = it.next().captured(0).toLower();
        if (englishWords().contains(w) && !found.contains(w))
            found << w;
    }
    const int words = wordCount(text);
    // Two different English words are enough at any length. One is enough in a text of two to four
    // words: "Ventilateur supply" is reported, but "Registre motorisé pour l'air exhaust", with
    // five, is not. A text that is a single word is let through.
    if (found.size() >= 2 || (found.size() == 1 && words <= 4 && words >= 2))
        return found;
    return {};
}

// Splits the words at "|" and wants all of them, in any order. They are read as UTF-8 because the
// table holds accented letters such as those of "débit" and "Außenluft".
bool holdsMeaning(const QString& text, const char* words)
{
    for (const QString& w : QString::fromUtf8(words).split(u'|'))
        if (!text.contains(w, Qt::CaseInsensitive))
            return false;
    return true;
}

// Columns the documents print, which some row must fill: table, column, condition on the
// rows of the program's component program (or of its database), what prints it.
struct Printed {
    const char* table;
    const char* column;
    // Goes into the SQL text as it stands, not as a bound value, so it must remain a constant
    // written here. "1" takes all rows.
    const char* where;
    const char* what;
    bool shared; // in the shared database, the rows of the program's PGM
    // Programs that print the figure from elsewhere (the composer its filters' codes, the
    // fan-unit sheets the unit's own article code).
    QStringList elsewhere;
};
// An entry is passed over for a program whose database lacks the table or the column. The names in
// the last field are compared with the program's key, so they must match it exactly.
const Printed kPrinted[] = {
    {"singularites", "dim_ext", "(sing LIKE 'CT%' OR sing LIKE 'MK%')", "the outside dimensions of the dampers", true, {}},
    {"singularites", "txt2", "(sing LIKE '%FILTRE%' OR sing IN ('G4','F7'))", "the filter class", true,
     {QStringLiteral("ORN"), QStringLiteral("VENTRAORN")}},
    {"CertifLOT6", "CODEID", "1", "the model reference of the Ecodesign sheet", false,
     {QStringLiteral("KEV"), QStringLiteral("KORDA")}},
    {"CertifLOT6", "FABRICANT", "TYPOLOGIE IN ('txt0745','txt0746')", "the manufacturer of the Ecodesign sheet", false, {}},
    {"CertifLOT6", "FOURNISSEUR", "TYPOLOGIE IN ('txt0747','txt0748')", "the supplier of the Ecodesign sheet", false, {}},
    {"AlimKW", "AlimV1", "1", "the supply voltage", false, {}},
};

// The texts the documents print as stored, one text for every language: price labels,
// component texts, coil labels and the composer's advice.
struct OneLanguage {
    const char* table;
    const char* column;
    bool shared;
};
// Each column is checked for each program other than the launcher, as far as the table and column
// exist there. A shared column is narrowed to the program's rows by programRows.
const OneLanguage kOneLanguage[] = {
    {"prix", "LIBELLE", false}, {"prix", "DETAIL", false},     {"dessins", "CONSEIL", false},
    {"singularites", "txt1", true}, {"singularites", "txt2", true}, {"singularites", "txt3", true},
    {"batterie", "KOIL_LIBELLE", true},
};

} // namespace

namespace {

// The rows of a table a program reads: its own database's, or the shared database's rows of
// its component program (singularites) or of its coils (batterie).
DbRows programRows(const Catalogue& c, const CheckedProgram& p, const QString& table, const QString& columns,
                   const QString& where, bool shared)
{
    // The same choice of database is made by both callers for their hasColumn test; the three must
    // agree, or the test would be made on another table than the one read.
    const CatalogueDb& db = shared ? c.shared() : c.product(p);
    if (!db.hasTable(table))
        return {};
    QString cond = where;
    QVariantList args;
    if (shared && db.hasColumn(table, QStringLiteral("PGM"))) {
        // A program without a component program owns none of the rows that are sorted by PGM, so
        // it gets an empty result instead of the rows of others.
        if (p.singularityPgm.isEmpty())
            return {};
        // The parentheses around the caller's condition matter when it holds an OR: without them
        // "PGM=? AND a OR b" would let in the b rows of other programs. The program's name is
        // bound as an argument.
        cond = QStringLiteral("(PGM=?) AND (%1)").arg(where);
        args << p.singularityPgm;
    } else if (shared && table.compare(QLatin1String("batterie"), Qt::CaseInsensitive) == 0) {
        // Reached when the table has no PGM column to filter by, so the programs that read the
        // coils are named here. Another program using them must be added, or its coil labels go
        // unchecked.
        if (p.key != QLatin1String("KOIL") && p.key != QLatin1String("ORN"))
            return {};
    }
    return db.select(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(columns, ident(db.table(table)), cond), args);
}

// Reports stored texts of three or more translatable words, since such a text is printed alike
// whatever the language. Shorter ones pass, as they are often codes, sizes or names.
void oneLanguageTexts(const Catalogue& c, const CheckedProgram& p, Report& r)
{
    // The words a catalogue text holds as text keys are shown in the user's language.
    static const QRegularExpression key(QStringLiteral("\\btxt\\d{4}\\b"), QRegularExpression::CaseInsensitiveOption);
    for (const OneLanguage& o : kOneLanguage) {
        const QString table = QString::fromLatin1(o.table), column = QString::fromLatin1(o.column);
        const CatalogueDb& db = o.shared ? c.shared() : c.product(p);
        if (!db.hasColumn(table, column))
            continue;
        // The alias v lets the loop read each column under one name. DISTINCT makes the count one
        // of different texts, not of rows.
        const DbRows rows = programRows(c, p, table, QStringLiteral("DISTINCT ") + ident(column) + QStringLiteral(" AS v"),
                                        QStringLiteral("1"), o.shared);
        QStringList english;
        for (size_t i = 0; i < rows.size(); ++i) {
            const QString t = rows.text(i, QStringLiteral("v")).trimmed();
            // replace() changes the string it is called on, so it works on a copy and the finding
            // can still quote the whole text. "2 txt9311" has no words left once its key is
            // blanked, so it passes.
            if (wordCount(QString(t).replace(key, QStringLiteral(" "))) >= 3)
                english << u'"' + t + u'"';
        }
        if (english.isEmpty())
            continue;
        // The finding quotes at most eight texts but gives the full count: with 12, eight are
        // listed, followed by the ellipsis.
        const int shown = std::min<int>(int(english.size()), 8);
        r.add(p.key, Kind::Text, QStringLiteral("%1.%2: %3 texts print the same words in every language: %4%5")
                                     .arg(db.table(table), column).arg(english.size())
                                     .arg(english.mid(0, shown).join(QStringLiteral(", ")))
                                     .arg(english.size() > shown ? QStringLiteral(", …") : QString()));
    }
}

// Holds the columns of kPrinted to having at least one filled row. Some empty rows are accepted;
// the finding is for a column that is blank throughout.
void printedColumns(const Catalogue& c, const CheckedProgram& p, Report& r)
{
    for (const Printed& pr : kPrinted) {
        if (pr.elsewhere.contains(p.key))
            continue;
        const QString table = QString::fromLatin1(pr.table), column = QString::fromLatin1(pr.column);
        const CatalogueDb& db = pr.shared ? c.shared() : c.product(p);
        if (!db.hasColumn(table, column))
            continue;
        // One query gives both figures. In SQLite a comparison yields 0 or 1, so the sum counts
        // the filled rows; COALESCE and TRIM make nulls and cells of spaces count as empty. Five
        // rows holding nulls and blanks give n = 5, filled = 0.
        const DbRows rows = programRows(c, p, table, QStringLiteral("COUNT(*) AS n, SUM(TRIM(COALESCE(%1,''))<>'') AS filled").arg(ident(column)),
                                        QString::fromLatin1(pr.where), pr.shared);
        const int n = rows.value(0, QStringLiteral("n")).toInt();
        // Without rows there is nothing to print, so n = 0 is no finding; the sum would be null
        // then and read as 0.
        if (n > 0 && rows.value(0, QStringLiteral("filled")).toInt() == 0)
            r.add(p.key, Kind::Text, QStringLiteral("%1.%2 (%3) is empty in all its %4 rows").arg(db.table(table), column,
                                                                                         QString::fromLatin1(pr.what)).arg(n));
    }
}

} // namespace

// For each program, collects the keys it names, sorts them by the state of their text row, then
// tests the usable ones in each language offered. The text families follow within the same
// language loop, and the checks that do not depend on a language come last, once per program.
void checkTexts(const Catalogue& c, Report& r)
{
    const CatalogueDb& sh = c.shared();
    // Read once before the loop, as the scan covers the whole shared database and its result is
    // the same for all programs.
    const QSet<QString> sharedKeys = dataKeys(sh);
    // The text rows: key -> row index in languages00.
    DbRows master;
    // Without this table master stays empty, and each key a program names is reported as having no
    // row.
    if (sh.hasTable(QStringLiteral("languages00")))
        master = sh.select(QStringLiteral("SELECT * FROM languages00"));
    // Keyed in lower case to match the collected keys. When two rows differ by case alone or
    // repeat a key, the later one replaces the earlier in the index.
    QHash<QString, size_t> row;
    for (size_t i = 0; i < master.size(); ++i)
        row.insert(master.text(i, QStringLiteral("NOTXT")).toLower(), i);

    for (const CheckedProgram& p : c.programs()) {
        QSet<QString> keys = sourceKeys(c, p);
        // The launcher is known by having no product column. It answers for the keys in its own
        // sources, not for those the catalogue data names, and flagged() then accepts any row that
        // exists.
        const bool launcher = p.productColumn.isEmpty();
        if (!launcher) {
            keys.unite(sharedKeys);
            keys.unite(dataKeys(c.product(p)));
        }
        // A QSet has no fixed order; sorting keeps the findings the same from one run to the next.
        QStringList sorted(keys.begin(), keys.end());
        sorted.sort();
        QStringList present;
        QStringList noRow, notFlagged;
        // Each key lands in exactly one list. The language tests below work on `present`, so a key
        // without a usable row is reported once here and not again for each language.
        for (const QString& k : sorted) {
            if (!row.contains(k))
                noRow << k;
            else if (!flagged(master, row.value(k), p.productColumn))
                notFlagged << k;
            else
                present << k;
        }
        if (!noRow.isEmpty())
            r.add(p.key, Kind::Text, QStringLiteral("%1 keys have no text row: %2").arg(noRow.size()).arg(noRow.join(u' ')));
        if (!notFlagged.isEmpty())
            r.add(p.key, Kind::Text,
                  QStringLiteral("%1 keys have a text row without the %2 column: %3")
                      .arg(notFlagged.size()).arg(p.productColumn, notFlagged.join(u' ')));

        for (const auto& [lang, name] : c.offeredLanguages(p)) {
            const QString where = QStringLiteral("%1 (%2)").arg(name).arg(lang);
            const FamilyTexts t = familyTexts(sh, QStringLiteral("languages"), QStringLiteral("NOTXT"), lang, p.productColumn);
            // The table's own spelling of a key may differ in case from the collected one, so the
            // texts are indexed again in lower case.
            QHash<QString, QString> byKey;
            for (auto it = t.texts.begin(); it != t.texts.end(); ++it)
                byKey.insert(it.key().toLower(), it.value());
            QStringList empty;
            // value() gives an empty string for an absent key, so a missing row and a blank text
            // are caught by the same test.
            for (const QString& k : present)
                if (byKey.value(k).trimmed().isEmpty())
                    empty << k;
            if (!empty.isEmpty())
                r.add(p.key, Kind::Text,
                      QStringLiteral("%1: %2 of %3 keys empty or missing: %4")
                          .arg(where).arg(empty.size()).arg(present.size()).arg(empty.join(u' ')));
            const int col = lang - 1;
            // Languages 2 to 4 are French, Dutch and German. English is left out, as it would be
            // compared with itself, and so are further languages, for which the word lists hold
            // nothing.
            if (lang >= 2 && lang <= 4) {
                // The English text again, three words or more.
                const FamilyTexts en = familyTexts(sh, QStringLiteral("languages"), QStringLiteral("NOTXT"), 1, p.productColumn);
                QHash<QString, QString> english;
                for (auto it = en.texts.begin(); it != en.texts.end(); ++it)
                    english.insert(it.key().toLower(), it.value());
                QStringList same;
                // Both texts are compared without markers and extra spaces, so "(FR) Supply air
                // damper" equals "Supply air damper". The three-word minimum spares names and
                // short terms that the languages share.
                for (const QString& k : present)
                    if (!byKey.value(k).trimmed().isEmpty() && comparable(byKey.value(k)) == comparable(english.value(k)) &&
                        wordCount(english.value(k)) >= 3)
                        same << k;
                if (!same.isEmpty())
                    r.add(p.key, Kind::Text, QStringLiteral("%1: %2 texts are the English ones: %3").arg(where).arg(same.size()).arg(same.join(u' ')));
                QStringList inEnglish;
                for (const QString& k : present) {
                    const QString t = byKey.value(k);
                    // Texts already found equal to the English ones are passed over, so that one
                    // fault does not give two findings. This needs `same` to be complete, hence
                    // the separate loop.
                    if (same.contains(k) || t.trimmed().isEmpty())
                        continue;
                    const QStringList w = englishIn(comparable(t));
                    if (!w.isEmpty())
                        inEnglish << QStringLiteral("%1 \"%2\" (%3)").arg(k, t.simplified(), w.join(QStringLiteral(", ")));
                }
                if (!inEnglish.isEmpty())
                    r.add(p.key, Kind::Text, QStringLiteral("%1: %2 texts are English words: %3")
                                                 .arg(where).arg(inEnglish.size()).arg(inEnglish.join(QStringLiteral(", "))));
            }
            // Takes in English as well, unlike the block above: crossed meanings can occur in the
            // source language too.
            if (col >= 0 && col < 4) {
                QStringList crossed;
                for (const Meaning& m : kMeanings) {
                    const QString k = QString::fromLatin1(m.key);
                    // A key the program does not use, or whose row is not flagged for it, is no
                    // fault of this program.
                    if (!present.contains(k))
                        continue;
                    const QString text = byKey.value(k);
                    // An empty text is left to the earlier finding on empty keys.
                    if (!text.isEmpty() && !holdsMeaning(text, m.words[col]))
                        crossed << QStringLiteral("%1 \"%2\" (no \"%3\")")
                                       .arg(k, text, QString::fromUtf8(m.words[col]).replace(u'|', QStringLiteral("\" and \"")));
                }
                if (!crossed.isEmpty())
                    r.add(p.key, Kind::Text, QStringLiteral("%1: %2 texts do not say what their key means: %3")
                                                 .arg(where).arg(crossed.size()).arg(crossed.join(QStringLiteral(", "))));
            }
            if (launcher)
                continue;
            // byProgram tells whether the family's master is filtered by the product column. The
            // terms and materials are held in full for each program.
            struct Fam { const char* base; const char* key; bool byProgram; const char* what; };
            for (const Fam f : {Fam{"description", "MODEL", true, "descriptions"},
                                Fam{"listeoptions", "NUM", true, "option texts"},
                                Fam{"payement", "ID", false, "payment terms"},
                                Fam{"livraison", "ID", false, "delivery terms"},
                                Fam{"absorption", "NUM", false, "absorption materials"}}) {
                const QString base = QString::fromLatin1(f.base);
                const FamilyTexts ft = familyTexts(sh, base, QString::fromLatin1(f.key), lang,
                                                   f.byProgram ? p.productColumn : QString());
                // No master table, or no row flagged for the program: the family is not in use
                // here and nothing can be missing from it.
                if (ft.keysOfProgram.isEmpty())
                    continue;
                QStringList missing, same, inEnglish;
                // The English texts are loaded just for the languages compared with them. The
                // tests below check lang again before using them, so the empty value for other
                // languages is not compared.
                const FamilyTexts en = lang >= 2 && lang <= 4
                                           ? familyTexts(sh, base, QString::fromLatin1(f.key), 1, f.byProgram ? p.productColumn : QString())
                                           : FamilyTexts{};
                // The order of the tests matters: an empty text is settled first, a copy of the
                // English next, and loose English words last. The contains() tests keep a key that
                // stands on two master rows from being listed twice, or from moving from `same` to
                // `inEnglish` the second time. Keys are used here as spelled, without folding
                // their case.
                for (const QString& k : ft.keysOfProgram) {
                    if (ft.texts.value(k).trimmed().isEmpty())
                        missing << k;
                    else if (lang >= 2 && lang <= 4 && comparable(ft.texts.value(k)) == comparable(en.texts.value(k)) &&
                             wordCount(en.texts.value(k)) >= 3 && !same.contains(k))
                        same << k;
                    else if (lang >= 2 && lang <= 4 && !same.contains(k) && !inEnglish.contains(k) &&
                             !englishIn(comparable(ft.texts.value(k))).isEmpty())
                        inEnglish << k;
                }
                if (!inEnglish.isEmpty())
                    r.add(p.key, Kind::Text, QStringLiteral("%1: %2 of %3 %4 are English words: %5")
                                                 .arg(where).arg(inEnglish.size()).arg(ft.keysOfProgram.size())
                                                 .arg(QString::fromLatin1(f.what), inEnglish.join(u' ')));
                if (!same.isEmpty())
                    r.add(p.key, Kind::Text, QStringLiteral("%1: %2 of %3 %4 are the English ones: %5")
                                                 .arg(where).arg(same.size()).arg(ft.keysOfProgram.size())
                                                 .arg(QString::fromLatin1(f.what), same.join(u' ')));
                // Must stay after the two findings above, which apply even when no text is
                // missing.
                if (missing.isEmpty())
                    continue;
                if (base == QLatin1String("listeoptions")) {
                    // Name the options by their ID, as the forms list them.
                    QStringList ids;
                    const DbRows o = sh.select(QStringLiteral("SELECT NUM, ID FROM listeoptions00"));
                    QHash<QString, QString> idOf;
                    for (size_t i = 0; i < o.size(); ++i)
                        idOf.insert(o.text(i, QStringLiteral("NUM")), o.text(i, QStringLiteral("ID")));
                    // An option without a row in the map keeps its number. One name is added for
                    // each missing entry, so the count in the finding still holds after the swap.
                    for (const QString& n : missing)
                        ids << idOf.value(n, n);
                    missing = ids;
                }
                r.add(p.key, Kind::Text,
                      QStringLiteral("%1: %2 of %3 %4 empty or missing: %5")
                          .arg(where).arg(missing.size()).arg(ft.keysOfProgram.size())
                          .arg(QString::fromLatin1(f.what), missing.join(u' ')));
            }
        }
        if (launcher)
            continue;
        // Outside the language loop, since both checks read columns that hold one value for all
        // languages; inside it they would repeat their findings for each one.
        oneLanguageTexts(c, p, r);
        printedColumns(c, p, r);
    }
}

} // namespace kv::check
