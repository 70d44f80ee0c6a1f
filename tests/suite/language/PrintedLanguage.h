#pragma once
// Whether the lines a document prints are in its language. A document in language L prints
// L's texts; a line that is (or holds) the text of another language, by the text tables
// (languagesNN) or by the sample's own texts in the four languages (option texts, the
// descriptions line by line, the absorption, delivery and payment terms), or an English
// string of the shared code or a program's own code in a document not in English, or words
// only another language uses, is a finding (the machinery is the bad-input check's
// MessageLanguage rule, on these texts). Names, codes and numbers say nothing of a language.
//
//   const auto& rule = kvlanguage::PrintedLanguage::ofThisBuild();
//   for (const QString& f : rule.findings(2, pdfLines, {"Walk Customer"})) ADD_FAILURE() << f;
//
// Languages: 1 English, 2 French, 3 Dutch, 4 German.

#include <MessageLanguage.h>

#include <QString>
#include <QStringList>

namespace kvlanguage {

class PrintedLanguage {
public:
    // The run tree's shared database (its text tables and the sample's per-language texts) and
    // the English strings of the platform's, the framework's and the programs' sources.
    static const PrintedLanguage& ofThisBuild();
    // The same rule on a database and source folders of one's own (a fixture).
    static PrintedLanguage load(const QString& databaseFile, const QStringList& sourceFolders);
    // The rule on texts given (key, four texts), for cases without a database.
    static PrintedLanguage ofTexts(const std::vector<std::pair<QString, std::array<QString, 4>>>& texts);

    // Why a line printed in a document in `language` is not in that language, the line whole
    // or a caption or value of it (its parts between colons); empty when nothing says so.
    QString foreignIn(int language, const QString& line) const;
    // Why a text a form shows in `language` (a caption, label, button, hint, heading or a
    // message's text) is not in that language: foreignIn, and, a caption being short, a single
    // word only another language uses where none of the form's language stands beside it.
    QString foreignOnForm(int language, const QString& text) const;
    // Each finding of a document's lines: "line N \"…\": why". `typed` are texts the user
    // typed (a customer, a subject): they say nothing of the document's language and are
    // taken out of the lines first.
    QStringList findings(int language, const QStringList& lines, const QStringList& typed = {}) const;

    int keys() const { return m_rule.keys(); }
    // A line the documents print the same in every language (their footer's fixed wording).
    static bool sameInEveryLanguage(const QString& line);

private:
    kvbadinput::MessageLanguage m_rule;
};

} // namespace kvlanguage
