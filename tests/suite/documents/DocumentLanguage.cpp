/*
 * Turns what a written quotation leaves behind (the read-back PDF lines, the CSV lists beside it,
 * the texts inside SVG pictures) into lists of texts and hands them to the caller's
 * PrintedLanguage rule, which decides what is not in the language. The findings come back with a
 * page, list or picture name in front, and an empty list means nothing was found. Language 0 or
 * below turns the language checks off, while the blank check of the CSV lists takes no language.
 * The text tables are read separately, so that a caller can build the key lookup the picture check
 * needs.
 */
#include "DocumentLanguage.h"

#include <CsvBlanks.h>

#include <KvCodepage.h>
#include <KvPictureTexts.h>

#include <sqlite3.h>

#include <QFile>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace kvdoccheck {

namespace {
// Ids start at 1, hence the shift by one: 2 reads names[1], "French". An id outside 1 to 4 is
// still named, as "language 5".
QString languageName(int language) {
    static const char* names[] = {"English", "French", "Dutch", "German"};
    return language >= 1 && language <= 4 ? QString::fromLatin1(names[language - 1]) : QStringLiteral("language %1").arg(language);
}
} // namespace

// Unset, non-numeric, zero or negative values all fall back to 1, so the variable cannot switch
// the checks off.
int documentsLanguage() {
    bool ok = false;
    const int l = qEnvironmentVariableIntValue("KV_DOCCHECK_LANGUAGE", &ok);
    return ok && l > 0 ? l : 1;
}

QStringList languageFindings(const Document& doc, int language, const kvlanguage::PrintedLanguage& rule, const QStringList& typed) {
    QStringList out;
    if (language <= 0) return out;
    for (const Page& page : doc.pages) {
        // The list starts afresh for each page, so the rule sees one page at a time.
        QStringList lines;
        for (const Line& l : page.lines) lines << l.text;
        for (const QString& f : rule.findings(language, lines, typed))
            out << QStringLiteral("page %1: not in %2: %3").arg(page.number).arg(languageName(language), f);
    }
    return out;
}

QStringList readCsvLines(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    // A file ending in a line break splits into one empty text too many: "a\r\nb\r\n" gives a, b
    // and "". Only such trailing empties are dropped; an empty line in the middle stays and keeps
    // later positions right.
    QStringList out = kv::fromWindows1252(f.readAll()).split(QStringLiteral("\r\n"));
    while (!out.isEmpty() && out.back().isEmpty()) out.removeLast();
    return out;
}

namespace {
QStringList csvFiles(const QString& pdf) {
    QString stem = pdf;
    if (stem.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) stem.chop(4);
    QStringList out;
    for (const char* suffix : {"_IdBase.csv", "_IdOption.csv"})
        if (QFileInfo::exists(stem + QString::fromLatin1(suffix))) out << stem + QString::fromLatin1(suffix);
    return out;
}
} // namespace

QStringList csvBlankFindings(const QString& pdf) {
    QStringList out;
    for (const QString& file : csvFiles(pdf)) {
        const QString name = QFileInfo(file).fileName();
        // The stem may itself hold underscores, so the last one marks the suffix:
        // "KEV-EC_unit-0_IdBase.csv" gives "_IdBase.csv". The first line of the list is left out
        // of this check.
        out << kvsuite::csvBlankFindings(name.mid(name.lastIndexOf(u'_')), readCsvLines(file).mid(1));
    }
    return out;
}

QHash<QString, QString> languageTexts(const QString& databaseFile, int language) {
    QHash<QString, QString> out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(databaseFile).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        // A table name cannot be a bound parameter, so the number is written in, padded to two
        // digits: 2 gives languages02.
        const QByteArray sql = QStringLiteral("SELECT NOTXT, LANGUE FROM languages%1").arg(language, 2, 10, QChar(u'0')).toUtf8();
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW) {
                const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
                const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
                // Rows with a NULL key or text are skipped, and a repeated key keeps its last
                // text. The texts are copied here because SQLite's pointers expire at the next
                // step.
                if (k && t) out.insert(QString::fromUtf8(k), QString::fromUtf8(t));
            }
        sqlite3_finalize(st);
    }
    // SQLite usually hands out a handle even when opening fails, so the close stands outside the
    // success branch.
    sqlite3_close(db);
    return out;
}

QStringList pictureLanguageFindings(const QString& folder, int language, const kvlanguage::PrintedLanguage& rule,
                                    const std::function<QString(const QString& key)>& text) {
    QStringList out;
    if (language <= 0) return out;
    // A caption wrapped to its picture is a textArea.
    static const QRegularExpression textElement(QStringLiteral("<(text|textArea)\\b[^>]*>(.*?)</\\1>"),
                                                QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    // The pictures' keys as the programs fill them in, with the language's texts.
    const int owner = 0;
    // Must be paired with the clear below, using the same owner address; an early return between
    // them would leave the source set after `owner` and `text` are gone.
    kv::setPictureTextSource(&owner, text);
    QStringList files;
    for (QDirIterator it(folder, {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        files << it.next();
    // Directory order is not fixed; sorting keeps the findings in the same order from run to run.
    files.sort();
    for (const QString& file : files) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QString svg = QString::fromUtf8(kv::withPictureTexts(f.readAll()));
        QStringList texts;
        for (auto m = textElement.globalMatch(svg); m.hasNext();) {
            QString t = m.next().captured(2);
            // A blank replaces each inner tag so that words of neighbouring tspans do not run
            // together. Tags go before entities are decoded, otherwise an escaped "&lt;" could be
            // taken for the start of one.
            t.replace(tag, QStringLiteral(" "));
            t = QTextDocumentFragment::fromHtml(t).toPlainText().simplified();
            if (!t.isEmpty()) texts << t;
        }
        const QString name = QDir(folder).relativeFilePath(file);
        for (const QString& finding : rule.findings(language, texts))
            out << QStringLiteral("%1: not in %2: %3").arg(name, languageName(language), finding);
    }
    kv::clearPictureTextSource(&owner);
    return out;
}

QStringList csvLanguageFindings(const QString& pdf, int language, const kvlanguage::PrintedLanguage& rule, const QStringList& typed) {
    QStringList out;
    if (language <= 0) return out;
    QString stem = pdf;
    if (stem.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) stem.chop(4);
    for (const char* suffix : {"_IdBase.csv", "_IdOption.csv"}) {
        const QString file = stem + QString::fromLatin1(suffix);
        if (!QFileInfo::exists(file)) continue;
        // Each line: code;quantity;designation;...: the designation is the text of a language.
        QStringList texts;
        for (const QString& line : readCsvLines(file)) {
            const QStringList fields = line.split(u';');
            // "A1;2;Filter;x" gives "Filter"; a line with fewer than three fields is checked
            // whole. Each line adds exactly one text, so positions match the file's lines, its
            // first line included.
            texts << (fields.size() > 2 ? fields[2] : line);
        }
        for (const QString& f : rule.findings(language, texts, typed))
            out << QStringLiteral("%1: not in %2: %3").arg(QString::fromLatin1(suffix), languageName(language), f);
    }
    return out;
}

} // namespace kvdoccheck
