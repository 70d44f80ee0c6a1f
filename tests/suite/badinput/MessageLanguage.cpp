/*
 * Decides whether a message shown to the user holds text in a language other than the one the
 * program runs in. Texts come from a database of keys in four languages and from string literals
 * in C++ sources. They must all be added before finish(), which derives the words peculiar to each
 * language and uses them to pick the English literals. A question then goes through foreignIn()
 * and its cache to find(), which tries the key texts, then the English literals, then a count of
 * words. An empty answer means that nothing foreign was found.
 */
#include "MessageLanguage.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QMap>
#include <sqlite3.h>

#include <algorithm>

namespace kvbadinput {

namespace {

// The order is shared: an index here is also the index into Key::texts and m_only, and equals the
// language number minus one.
const char* const kLanguageNames[] = {"English", "French", "Dutch", "German"};

bool isCode(const QString& word) {
    // A code in capitals ("TYPEAD", "EUR", "I") or with digits names a thing, in no language.
    return word == word.toUpper() || std::any_of(word.begin(), word.end(), [](QChar c) { return c.isDigit(); });
}

// The runs of letters of `text`, with the case they have.
QStringList letterRuns(const QString& text) {
    // Runs of one letter are dropped, so "n'est" gives "est" alone. Digits and punctuation end a
    // run.
    QStringList out;
    QString cur;
    auto flush = [&] {
        if (cur.size() >= 2) out << cur;
        cur.clear();
    };
    for (QChar c : text) {
        if (c.isLetter()) cur += c;
        else flush();
    }
    // A run that reaches the end of the text has no separator after it to flush it.
    flush();
    return out;
}

// Key texts, source literals and messages must all pass through here before they are compared.
// "&Open" becomes "Open", the "&" in "A & B" stays, and a line break counts as a plain space.
QString normalized(QString t) {
    // A hot-key mark is no part of what is read.
    static const QRegularExpression hotkey(QStringLiteral("&(?=[^&\\s])"));
    t.remove(hotkey);
    return t.simplified();
}

// The text without its placeholders (%1 .. %9).
QString fixedPart(const QString& t) {
    static const QRegularExpression ph(QStringLiteral("%[1-9]"));
    // A space, not nothing, so that the letters on both sides of a placeholder don't join into one
    // word.
    return QString(t).replace(ph, QStringLiteral(" "));
}

// The strings of a C++ source, comments and character literals left out.
QStringList stringLiterals(const QString& src) {
    QStringList out;
    const qsizetype n = src.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = src[i];
        if (c == u'/' && i + 1 < n && src[i + 1] == u'/') {
            while (i < n && src[i] != u'\n') ++i;
        } else if (c == u'/' && i + 1 < n && src[i + 1] == u'*') {
            i += 2;
            while (i + 1 < n && !(src[i] == u'*' && src[i + 1] == u'/')) ++i;
            // Leaves i on the closing slash; the loop's own ++i moves past it.
            ++i;
        } else if (c == u'\'') {
            // A character literal ('"', '\''), or a digit separator (1'000): skipped.
            ++i;
            while (i < n && src[i] != u'\'' && src[i] != u'\n') {
                // An escaped character can't end the literal: in '\'' the middle quote is skipped.
                if (src[i] == u'\\') ++i;
                ++i;
            }
        } else if (c == u'"') {
            if (i > 0 && src[i - 1] == u'R') { // a raw string: up to )"
                const qsizetype end = src.indexOf(QStringLiteral(")\""), i);
                // Stops on the closing quote, so the scan doesn't take it for the start of a new
                // string. The content of a raw string is not returned.
                i = end < 0 ? n : end + 1;
                continue;
            }
            QString lit;
            ++i;
            while (i < n && src[i] != u'"' && src[i] != u'\n') {
                if (src[i] == u'\\' && i + 1 < n) {
                    const QChar e = src[++i];
                    // Other escapes give the character after the backslash, so \" becomes a plain
                    // quote.
                    lit += e == u'n' ? QChar(u'\n') : e == u't' ? QChar(u'\t') : e;
                } else {
                    lit += src[i];
                }
                ++i;
            }
            out << lit;
        }
    }
    return out;
}

} // namespace

QStringList wordsOf(const QString& text) {
    QStringList out;
    for (const QString& w : letterRuns(text)) out << w.toLower();
    return out;
}

// What is quoted (a file name, a value) may be in any language and must not count. The order of
// the patterns matters: the low-quote form may close with “, which the next pattern reads as an
// opening mark. In „A“ x “B” that one, run first, would swallow the x.
QString withoutQuoted(const QString& message) {
    QString m = message;
    static const QRegularExpression quoted[] = {
        QRegularExpression(QStringLiteral("«[^»]*»")),
        QRegularExpression(QStringLiteral("„[^“”\"]*[“”\"]")),
        QRegularExpression(QStringLiteral("“[^”]*”")),
        QRegularExpression(QStringLiteral("\"[^\"]*\"")),
        // Single quotes around a text, not the apostrophe inside a word (n'est, l'image).
        QRegularExpression(QStringLiteral("(?<![\\p{L}\\p{N}])'[^']*'(?![\\p{L}\\p{N}])")),
    };
    for (const QRegularExpression& re : quoted) m.replace(re, QStringLiteral(" … "));
    return m;
}

// Turns a text into patterns in which each placeholder stands for any value. A text without words,
// such as "%1", is returned before it gets a pattern, since that would match every message.
MessageLanguage::Text MessageLanguage::compile(const QString& text) {
    Text t;
    t.text = normalized(text);
    const QStringList words = letterRuns(fixedPart(t.text));
    if (words.isEmpty()) return t;
    QString pattern = QRegularExpression::escape(t.text);
    // escape() has already put a backslash before the percent sign, so the placeholder is looked
    // for in its escaped form.
    static const QRegularExpression ph(QStringLiteral("\\\\%[1-9]"));
    // The groups capture because find() needs to know where the values lie in the message.
    pattern.replace(ph, QStringLiteral("(.*?)"));
    t.whole = QRegularExpression(QStringLiteral("^") + pattern + QStringLiteral("$"), QRegularExpression::DotMatchesEverythingOption);
    // Looked for within a longer message only from three words on: "Cannot open %1" must be the
    // whole message, "Cannot open file %1" may be part of one.
    if (words.size() >= 3) t.inside = QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption);
    t.valid = t.whole.isValid();
    return t;
}

bool MessageLanguage::matches(const Text& t, const QString& message) {
    if (!t.valid) return false;
    if (t.whole.match(message).hasMatch()) return true;
    // A default-constructed expression is valid and its empty pattern matches everywhere, hence
    // the test for a text that has no inside pattern.
    return t.inside.isValid() && !t.inside.pattern().isEmpty() && t.inside.match(message).hasMatch();
}

void MessageLanguage::addKey(const QString& key, const std::array<QString, 4>& texts) {
    Key k;
    k.key = key;
    for (size_t i = 0; i < 4; ++i) k.texts[i] = compile(texts[i]);
    m_keys.push_back(std::move(k));
}

// Only queued here: whether a literal is English can't be told before finish() has the word sets.
void MessageLanguage::addSourceString(const QString& literal) { m_pendingSources << literal; }

// The two halves must keep their order, because readsAsEnglish() in the second reads the m_only
// sets filled by the first.
void MessageLanguage::finish() {
    std::array<QHash<QString, int>, 4> seen; // word -> use
    for (const Key& k : m_keys)
        for (size_t i = 0; i < 4; ++i)
            for (const QString& w : wordsOf(fixedPart(k.texts[i].text))) seen[i][w] = 1;
    // A word stays in a set only if no key uses it in another language: "information", present in
    // English and French texts, ends up in neither.
    for (size_t i = 0; i < 4; ++i) {
        m_only[i].clear();
        for (auto it = seen[i].cbegin(); it != seen[i].cend(); ++it) {
            bool elsewhere = false;
            for (size_t j = 0; j < 4 && !elsewhere; ++j) elsewhere = j != i && seen[j].contains(it.key());
            if (!elsewhere) m_only[i].insert(it.key());
        }
    }
    QSet<QString> kept;
    for (const QString& s : std::as_const(m_pendingSources)) {
        const QString t = normalized(s);
        if (kept.contains(t) || !readsAsEnglish(t)) continue;
        kept.insert(t);
        QString pattern = QRegularExpression::escape(t);
        static const QRegularExpression ph(QStringLiteral("\\\\%[1-9]"));
        // No capture here: find() uses just the bounds of the whole match.
        pattern.replace(ph, QStringLiteral("(?:.*?)"));
        Template tpl{t, QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption)};
        if (tpl.re.isValid()) m_english.push_back(std::move(tpl));
    }
    m_pendingSources.clear();
}

QStringList MessageLanguage::ownWords(const QString& message) const {
    QStringList out;
    // isCode() must see the word before toLower(), which would hide the capitals. Repeated words
    // are kept.
    for (const QString& w : letterRuns(withoutQuoted(message)))
        if (!isCode(w)) out << w.toLower();
    return out;
}

bool MessageLanguage::readsAsEnglish(const QString& text) const {
    const QStringList words = ownWords(fixedPart(text));
    if (words.size() < 3) return false;
    std::array<int, 4> only{};
    for (const QString& w : words)
        for (size_t i = 0; i < 4; ++i)
            if (m_only[i].contains(w)) ++only[i];
    // Two words peculiar to English are needed, and more than any other language has: 2 against 1
    // passes, 2 against 2 does not.
    return only[0] >= 2 && only[0] > std::max({only[1], only[2], only[3]});
}

QString MessageLanguage::foreignIn(int language, const QString& shown) const {
    const QString cacheKey = QString::number(language) + u'|' + shown;
    // Empty answers are cached too. Nothing clears the cache when texts are added, so questions
    // belong after finish().
    if (auto it = m_answers.constFind(cacheKey); it != m_answers.cend()) return *it;
    const QString found = find(language, shown);
    m_answers.insert(cacheKey, found);
    return found;
}

QString MessageLanguage::find(int language, const QString& shown) const {
    if (language < 1 || language > 4) return {};
    const size_t L = size_t(language - 1);
    const QString message = normalized(shown);
    if (message.isEmpty()) return {};
    // A text of the running language the message is, whole, with as much fixed text as the
    // foreign one found: the same words in both languages ("Information", "Standard").
    // Its placeholders must not hold the foreign part (`from`, `to`): "… ne peuvent pas être
    // ouvertes : %1" with an English reason is still a message with English in it.
    auto ownWhole = [&](qsizetype fixedLength, qsizetype from, qsizetype to) {
        for (const Key& k : m_keys) {
            const Text& t = k.texts[L];
            // Length is compared without placeholders, so that a short text of the running
            // language with a wide placeholder can't excuse a longer foreign one.
            if (!t.valid || fixedPart(t.text).simplified().size() < fixedLength) continue;
            const QRegularExpressionMatch m = t.whole.match(message);
            if (!m.hasMatch()) continue;
            bool holds = false;
            // With "Le fichier n'a pas été lu : %1" and the message "Le fichier n'a pas été lu :
            // File not found", the English text lies at 28 to 42, within group 1. The French text
            // then excuses nothing, and the next key is tried.
            for (int g = 1; g <= m.lastCapturedIndex() && !holds; ++g)
                holds = m.capturedStart(g) <= from && m.capturedEnd(g) >= to;
            if (!holds) return true;
        }
        return false;
    };
    for (const Key& k : m_keys) {
        const Text& own = k.texts[L];
        for (size_t M = 0; M < 4; ++M) {
            const Text& other = k.texts[M];
            // A text that is the same in both languages, but for case, proves nothing.
            if (M == L || !other.valid || other.text.compare(own.text, Qt::CaseInsensitive) == 0) continue;
            if (!matches(other, message) || (own.valid && matches(own, message))) continue;
            // matches() only says yes or no; the position is needed for ownWhole(). The fallback
            // to inside can't fail, as one of the two has just matched.
            QRegularExpressionMatch where = other.whole.match(message);
            if (!where.hasMatch()) where = other.inside.match(message);
            if (ownWhole(fixedPart(other.text).simplified().size(), where.capturedStart(), where.capturedEnd())) continue;
            // One arg() call with all the values, so that a "%1" within the quoted text is not
            // itself replaced.
            return QStringLiteral("the %1 text of %2 (\"%3\")%4")
                .arg(QString::fromLatin1(kLanguageNames[M]), k.key, other.text.left(80),
                     own.text.isEmpty() ? QStringLiteral(", which has no text in this language") : QString());
        }
    }
    // These literals are English, so they are foreign only when the running language is not.
    if (L != 0) {
        for (const Template& t : m_english) {
            const QRegularExpressionMatch where = t.re.match(message);
            if (!where.hasMatch()) continue;
            if (ownWhole(fixedPart(t.literal).simplified().size(), where.capturedStart(), where.capturedEnd())) continue;
            return QStringLiteral("the English message of the shared code \"%1\"").arg(t.literal.left(80));
        }
    }
    // Last resort for messages that match no known text: two different words peculiar to one other
    // language.
    return foreignWords(language, message, 2);
}

QString MessageLanguage::foreignWords(int language, const QString& text, int least) const {
    if (language < 1 || language > 4) return {};
    const size_t L = size_t(language - 1);
    std::array<QStringList, 4> only;
    // Each word counts once here, however often the message repeats it.
    for (const QString& w : ownWords(normalized(text)))
        for (size_t i = 0; i < 4; ++i)
            if (m_only[i].contains(w) && !only[i].contains(w)) only[i] << w;
    for (size_t M = 0; M < 4; ++M) {
        // The foreign words must outnumber those of the running language: 3 English against 2
        // French is reported for French, 2 against 2 is not. The first language that qualifies is
        // returned.
        if (M == L || only[M].size() < std::max(1, least) || only[M].size() <= only[L].size()) continue;
        return QStringLiteral("%1 words (%2)").arg(QString::fromLatin1(kLanguageNames[M]), only[M].join(QStringLiteral(", ")));
    }
    return {};
}

// If the database doesn't open there are no keys, hence no word sets and no English literals, and
// the result finds nothing foreign.
MessageLanguage MessageLanguage::load(const QString& databaseFile, const QStringList& sourceFolders) {
    MessageLanguage out;
    QMap<QString, std::array<QString, 4>> texts;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(databaseFile.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        for (int l = 1; l <= 4; ++l) {
            sqlite3_stmt* st = nullptr;
            // The number is padded to two digits: languages01 to languages04.
            const QByteArray sql = QStringLiteral("SELECT NOTXT, LANGUE FROM languages%1").arg(l, 2, 10, QChar(u'0')).toUtf8();
            if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) == SQLITE_OK)
                while (sqlite3_step(st) == SQLITE_ROW) {
                    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
                    // Keys are joined across the four tables in lower case. A language without a
                    // row, or with a null text, keeps an empty string, which compile() leaves
                    // without a pattern.
                    if (key) texts[QString::fromUtf8(key).toLower()][size_t(l - 1)] = text ? QString::fromUtf8(text) : QString();
                }
            sqlite3_finalize(st);
        }
    }
    sqlite3_close(db);
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) out.addKey(it.key(), it.value());
    for (const QString& folder : sourceFolders) {
        QDirIterator files(folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString f = files.next();
            if (f.contains(QLatin1String("/tests/")) || f.contains(QLatin1String("/fuzz/"))) continue; // never shown to a user
            QFile file(f);
            if (!file.open(QIODevice::ReadOnly)) continue;
            for (const QString& s : stringLiterals(QString::fromUtf8(file.readAll()))) out.addSourceString(s);
        }
    }
    out.finish();
    return out;
}

// Loaded on the first call and kept for the life of the process, so the database and the sources
// are read once and callers share one cache of answers.
const MessageLanguage& MessageLanguage::ofThisBuild() {
    static const MessageLanguage rule = load(QStringLiteral(KV_RUN_ROOT "/Common Files/DatasKalvorGroup.EDBCat"),
                                             {QStringLiteral(KV_SOURCE_DIR "/platform"), QStringLiteral(KV_SOURCE_DIR "/framework")});
    return rule;
}

} // namespace kvbadinput
