// The language rule of printed lines: a document in language L prints L's texts; another
// language's text, whole or inside a line, or its words, are found; names, codes, numbers and
// what the user typed are not.
#include <PrintedLanguage.h>

#include <gtest/gtest.h>

using kvlanguage::PrintedLanguage;

namespace {

// A small table of texts as the text tables and the sample's option texts hold them.
const PrintedLanguage& fixture() {
    static const PrintedLanguage rule = PrintedLanguage::ofTexts({
        {QStringLiteral("txt0666"), {QStringLiteral("Control box"), QStringLiteral("Coffret de commande"), QStringLiteral("Regelkast"), QStringLiteral("Schaltkasten")}},
        {QStringLiteral("txt0100"),
         {QStringLiteral("Condensate tray with siphon"), QStringLiteral("Bac à condensats avec siphon"), QStringLiteral("Condensbak met sifon"),
          QStringLiteral("Kondensatwanne mit Siphon")}},
        {QStringLiteral("txt0313"), {QStringLiteral("Designation"), QStringLiteral("Désignation"), QStringLiteral("Omschrijving"), QStringLiteral("Bezeichnung")}},
        {QStringLiteral("txt0314"), {QStringLiteral("Total"), QStringLiteral("Total"), QStringLiteral("Totaal"), QStringLiteral("Gesamt")}},
        {QStringLiteral("txt0200"), {QStringLiteral("Left"), QStringLiteral("Gauche"), QStringLiteral("Links"), QStringLiteral("Links")}},
        {QStringLiteral("listeoptions 7"),
         {QStringLiteral("Cassette filter ePM1 55%"), QStringLiteral("Filtre à cassette ePM1 55%"), QStringLiteral("Cassettefilter ePM1 55%"),
          QStringLiteral("Kassettenfilter ePM1 55%")}},
        {QStringLiteral("txt0400"),
         {QStringLiteral("Hot-water coil, %1 rows"), QStringLiteral("Batterie eau chaude, %1 rangs"), QStringLiteral("Warmwaterbatterij, %1 rijen"),
          QStringLiteral("Warmwasserregister, %1 Reihen")}},
    });
    return rule;
}

} // namespace

TEST(PrintedLanguage, LinesOfAnotherLanguageAreFoundAndTheDocumentsOwnPass) {
    struct Case {
        int language;
        const char* line;
        const char* found; // a part of what the rule says; empty: nothing found
    };
    const Case cases[] = {
        // An article line whose text stayed in the language of before.
        {2, "620300 Condensate tray with siphon 1 120,00 EUR", "English text of txt0100"},
        {4, "620300 Bac à condensats avec siphon 1 120,00 EUR", "French text of txt0100"},
        {2, "620300 Bac à condensats avec siphon 1 120,00 EUR", ""},
        // A caption in the document's language with the value of another language after it.
        {4, "Bezeichnung : Filtre à cassette ePM1 55%", "French text of listeoptions 7"},
        {4, "Bezeichnung : Kassettenfilter ePM1 55%", ""},
        // Half translated: the English text with a placeholder filled.
        {2, "Hot-water coil, 4 rows Application batterie", "English text of txt0400"},
        {2, "Batterie eau chaude, 4 rangs", ""},
        // Two words only another language uses, though no text is whole.
        {2, "620100 Control box ZEK 1 300,00 EUR", "English words"},
        {2, "620100 Coffret de commande ZEK 1 300,00 EUR", ""},
        // Names, codes and numbers, and words several languages share.
        {2, "VENTRA HS GT 1000 L 610002 1.234,56 EUR", ""},
        {2, "Total : 1.234,56 EUR", ""},
        {3, "Total : 1.234,56 EUR", "English text of txt0314"},
        {4, "Links", ""},
        {3, "Totaal : 1.234,56 EUR", ""},
        {3, "Gesamt : 1.234,56 EUR", "German text of txt0314"},
        // The footer's wording is the same in every language; other English lines are not.
        {4, "Printed by LUMERA KM VARD selection program (Version 1.0) - 29/12/2026", ""},
        {4, "Printed by Control box selection with siphon", "English words"},
    };
    for (const Case& c : cases) {
        const QString found = fixture().foreignIn(c.language, QString::fromUtf8(c.line));
        SCOPED_TRACE(std::to_string(c.language) + " \"" + c.line + "\" -> " + found.toStdString());
        if (*c.found) EXPECT_TRUE(found.contains(QString::fromUtf8(c.found)));
        else EXPECT_TRUE(found.isEmpty());
    }
}

TEST(PrintedLanguage, FindingsNameTheLineAndLeaveWhatTheUserTyped) {
    const QStringList lines{QStringLiteral("Client : Control box tray"), QStringLiteral("Bac à condensats avec siphon"),
                            QStringLiteral("Condensate tray with siphon")};
    // The customer's name is the user's: it says nothing of the document's language.
    const QStringList found = fixture().findings(2, lines, {QStringLiteral("Control box tray")});
    ASSERT_EQ(found.size(), 1) << found.join(u'\n').toStdString();
    EXPECT_TRUE(found.front().startsWith(QStringLiteral("line 3 \"Condensate tray with siphon\""))) << found.front().toStdString();
    EXPECT_EQ(fixture().findings(2, lines).size(), 2);
}

TEST(PrintedLanguage, ReadsTheRunTreesTextsAndTheSamplesOwn) {
    const PrintedLanguage& rule = PrintedLanguage::ofThisBuild();
    EXPECT_GT(rule.keys(), 500);
    // The sample's option texts are texts of the rule: each language's passes in its own
    // document and is found in another's.
    const QString french = QStringLiteral("900003 1 Jeu de filtres de rechange ePM1 55% (pulsion) 85,00 EUR");
    EXPECT_TRUE(rule.foreignIn(2, french).isEmpty()) << rule.foreignIn(2, french).toStdString();
    EXPECT_TRUE(rule.foreignIn(4, french).contains(QStringLiteral("French text of listeoptions 3"))) << rule.foreignIn(4, french).toStdString();
    EXPECT_TRUE(rule.foreignIn(3, QStringLiteral("Spare filter set ePM1 55% (supply)")).contains(QStringLiteral("English")));
}
