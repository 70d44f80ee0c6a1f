#pragma once
// Whether a message a program shows is in the language the program runs in. Three rules, each
// naming what it found:
//  - a text of the text tables in another language: the message is (or holds, for a text of
//    three words or more) the text of a key in language M while the program runs in L and the
//    key's text in L differs (an empty L text shows the English one: that is found too);
//  - an English message template of the shared code (a string of the platform's or the
//    framework's sources that reads as English: its conversion and validation messages) in a
//    program that does not run in English;
//  - words of another language: outside what the message quotes (the typed text) and outside
//    codes in capitals, two words or more that only the texts of one other language use, and
//    more of them than words only the running language uses.
// Languages: 1 English, 2 French, 3 Dutch, 4 German.

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace kvbadinput {

class MessageLanguage {
public:
    // The text tables of the run tree's shared database and the English strings of the source
    // folders given.
    static MessageLanguage load(const QString& databaseFile, const QStringList& sourceFolders);
    // The run tree's shared database and the platform's and framework's sources of this build.
    static const MessageLanguage& ofThisBuild();

    // A key's texts in the four languages (index 0 = language 1).
    void addKey(const QString& key, const std::array<QString, 4>& texts);
    // A string of the shared code's sources; kept as an English template when it reads as English.
    void addSourceString(const QString& literal);
    // Builds the words of each language; call after the last addKey.
    void finish();

    // Why `message`, shown by a program running in `language`, is not in that language; empty
    // when nothing says so.
    QString foreignIn(int language, const QString& message) const;

    // The third rule alone with a bound of one's own: outside what the text quotes and outside
    // codes, at least `least` words only the texts of one other language use, and more of them
    // than words only the running language uses (a caption of two words has room for one).
    QString foreignWords(int language, const QString& text, int least) const;

    int keys() const { return int(m_keys.size()); }
    int englishTemplates() const { return int(m_english.size()); }

private:
    struct Text {
        QString text;
        QRegularExpression whole, inside; // inside: only for texts of three words or more
        bool valid = false;
    };
    struct Key {
        QString key;
        std::array<Text, 4> texts;
    };
    struct Template {
        QString literal;
        QRegularExpression re;
    };
    static Text compile(const QString& text);
    static bool matches(const Text& t, const QString& message);
    QString find(int language, const QString& message) const;
    QStringList ownWords(const QString& message) const;
    bool readsAsEnglish(const QString& text) const;

    std::vector<Key> m_keys;
    QStringList m_pendingSources;
    std::vector<Template> m_english;
    std::array<QSet<QString>, 4> m_only; // words only the texts of that language use
    mutable QHash<QString, QString> m_answers; // "language|message" -> what foreignIn found
};

// The words of a text: runs of letters (with inner apostrophes cut off) in lower case.
QStringList wordsOf(const QString& text);
// `message` without what it quotes (« », „ “, " ", ' ' around a typed or stored text).
QString withoutQuoted(const QString& message);

} // namespace kvbadinput
