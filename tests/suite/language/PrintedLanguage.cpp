#include "PrintedLanguage.h"

#include <QMap>
#include <QRegularExpression>
#include <sqlite3.h>

namespace kvlanguage {

namespace {

// The sample's per-language families besides the text tables: the table's stem and its key.
struct Family {
    const char* stem;
    const char* key;
    bool lines; // a memo: each of its lines is a text of its own
};
const Family kFamilies[] = {
    {"listeoptions", "NUM", false}, {"description", "MODEL", true}, {"absorption", "NUM", false},
    {"livraison", "ID", false},     {"payement", "ID", false},
};

// The sample's texts of every family in the four languages, by key ("listeoptions 12",
// "description VTKM08 3").
QMap<QString, std::array<QString, 4>> sampleTexts(const QString& databaseFile) {
    QMap<QString, std::array<QString, 4>> out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(databaseFile.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return out;
    }
    for (const Family& f : kFamilies)
        for (int l = 1; l <= 4; ++l) {
            sqlite3_stmt* st = nullptr;
            const QByteArray sql =
                QStringLiteral("SELECT %1, LANGUE FROM %2%3").arg(QLatin1String(f.key), QLatin1String(f.stem)).arg(l, 2, 10, QChar(u'0')).toUtf8();
            if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) == SQLITE_OK)
                while (sqlite3_step(st) == SQLITE_ROW) {
                    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
                    if (!key || !text) continue;
                    const QString k = QString::fromLatin1(f.stem) + u' ' + QString::fromUtf8(key);
                    if (!f.lines) {
                        out[k][size_t(l - 1)] = QString::fromUtf8(text);
                        continue;
                    }
                    // A description's lines, its empty lines left out as the documents leave them.
                    int i = 0;
                    for (const QString& line : QString::fromUtf8(text).split(QRegularExpression(QStringLiteral("\r?\n"))))
                        if (!line.trimmed().isEmpty()) out[k + QStringLiteral(" line %1").arg(++i)][size_t(l - 1)] = line;
                }
            sqlite3_finalize(st);
        }
    sqlite3_close(db);
    return out;
}

} // namespace

PrintedLanguage PrintedLanguage::load(const QString& databaseFile, const QStringList& sourceFolders) {
    PrintedLanguage out;
    out.m_rule = kvbadinput::MessageLanguage::load(databaseFile, sourceFolders);
    const QMap<QString, std::array<QString, 4>> sample = sampleTexts(databaseFile);
    for (auto it = sample.cbegin(); it != sample.cend(); ++it) out.m_rule.addKey(it.key(), it.value());
    out.m_rule.finish();
    return out;
}

PrintedLanguage PrintedLanguage::ofTexts(const std::vector<std::pair<QString, std::array<QString, 4>>>& texts) {
    PrintedLanguage out;
    for (const auto& [key, t] : texts) out.m_rule.addKey(key, t);
    out.m_rule.finish();
    return out;
}

const PrintedLanguage& PrintedLanguage::ofThisBuild() {
    static const PrintedLanguage rule =
        load(QStringLiteral(KV_RUN_ROOT "/Common Files/DatasKalvorGroup.EDBCat"),
             {QStringLiteral(KV_SOURCE_DIR "/platform"), QStringLiteral(KV_SOURCE_DIR "/framework"), QStringLiteral(KV_SOURCE_DIR "/programs")});
    return rule;
}

bool PrintedLanguage::sameInEveryLanguage(const QString& line) {
    // The documents' footer names the program in English in every language, as its wording is
    // laid down ("Printed by " + the range + " selection program (Version …) - " + the date).
    static const QRegularExpression fixed[] = {
        QRegularExpression(QStringLiteral("^Printed by .+ selection program \\(Version [^)]*\\)( - .*)?$")),
    };
    for (const QRegularExpression& re : fixed)
        if (re.match(line.simplified()).hasMatch()) return true;
    return false;
}

QString PrintedLanguage::foreignIn(int language, const QString& line) const {
    if (sameInEveryLanguage(line)) return {};
    // A caption alone ("Date :", the text of "Date" and its colon): judged without its colon, as
    // the parts of a caption and its value are (the colon makes no text of another language).
    static const QRegularExpression captionAlone(QStringLiteral("^(.*[^\\s:])\\s*:$"));
    if (const QRegularExpressionMatch m = captionAlone.match(line.trimmed()); m.hasMatch())
        return m_rule.foreignIn(language, m.captured(1));
    if (const QString whole = m_rule.foreignIn(language, line); !whole.isEmpty()) return whole;
    // A caption and its value ("Klasse : Filtre à cassette"): each a text of its own.
    const QStringList parts = line.split(u':', Qt::SkipEmptyParts);
    if (parts.size() < 2) return {};
    for (const QString& part : parts)
        if (const QString why = m_rule.foreignIn(language, part.trimmed()); !why.isEmpty()) return why;
    return {};
}

QString PrintedLanguage::foreignOnForm(int language, const QString& text) const {
    if (const QString why = foreignIn(language, text); !why.isEmpty()) return why;
    if (sameInEveryLanguage(text)) return {};
    // A text with a code or a figure in it ("EC fan DV14K", "RMTKPV Serie", "2 stages") names a
    // thing, as a name does: a single word says nothing of its language there.
    static const QRegularExpression named(QStringLiteral("\\b(?:\\p{Lu}{2,}|\\w*\\d\\w*)\\b"));
    if (named.match(text).hasMatch()) return {};
    return m_rule.foreignWords(language, text, 1);
}

QStringList PrintedLanguage::findings(int language, const QStringList& lines, const QStringList& typed) const {
    QStringList out;
    for (int i = 0; i < lines.size(); ++i) {
        QString l = lines[i];
        for (const QString& t : typed)
            if (!t.trimmed().isEmpty()) l.replace(t, QStringLiteral(" … "), Qt::CaseInsensitive);
        if (const QString why = foreignIn(language, l); !why.isEmpty())
            out << QStringLiteral("line %1 \"%2\": %3").arg(i + 1).arg(lines[i].left(120), why);
    }
    return out;
}

} // namespace kvlanguage
