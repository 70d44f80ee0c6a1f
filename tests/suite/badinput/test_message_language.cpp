// The language rule of the bad-input check on the run tree's texts: messages in the running
// language pass, messages (or parts of them) in another one are named with what gave them away.
#include <MessageLanguage.h>

#include <gtest/gtest.h>

using kvbadinput::MessageLanguage;

namespace {
const MessageLanguage& rule() { return MessageLanguage::ofThisBuild(); }
} // namespace

TEST(MessageLanguage, ReadsTheTextsAndTheSharedCodesEnglishMessages) {
    EXPECT_GT(rule().keys(), 500);
    EXPECT_GT(rule().englishTemplates(), 20);
}

TEST(MessageLanguage, MessagesInTheRunningLanguagePassAndOthersAreNamed) {
    struct Case {
        int language;
        const char* message;
        const char* found; // a part of what the rule says, empty: nothing found
    };
    const Case cases[] = {
        // The platform's conversion messages: in English only where the program runs in English.
        {2, "'abc' is not a valid floating point value", "English"},
        {4, "'-3' is not a valid integer value", "English"},
        {3, "'x' is not a valid boolean value", "English"},
        {1, "'abc' is not a valid floating point value", ""},
        {2, "« abc » n'est pas un nombre décimal valide", ""},
        {4, "„abc“ ist keine gültige Dezimalzahl", ""},
        // A number field's refusal, in its language and in another.
        {3, "\"abc\" wordt hier niet aanvaard: typ een getal van 0,5 tot 10.", ""},
        {3, "„abc“ wird hier nicht angenommen: bitte eine Zahl von 0,5 bis 10 eingeben.", "German"},
        {4, "\"abc\" is not accepted here: please type a number from 0,5 to 10.", "English"},
        {2, "\"abc\" is not accepted here: please type a number from 0,5 to 10.", "English"},
        // What the user typed is quoted in the message and says nothing of its language.
        {2, "« Dealer SPRL the value is not valid » n'est pas accepté ici : veuillez taper un nombre de 0,5 à 10.", ""},
        {4, "„O'Brien \"x\"; DROP TABLE devise;--“ wird hier nicht angenommen: bitte eine Zahl über 0 eingeben.", ""},
        // An English message of the shared code without a text key.
        {2, "The table fan_ecm is not open", "English"},
        {3, "The PDF file /tmp/x.pdf cannot be written: disk full", "English"},
        // A French message where the program runs in another language.
        {4, "Le champ TYPEAD doit être rempli. La ligne reste telle que vous l'avez modifiée jusqu'à ce que le champ ait une valeur.", "French"},
        {1, "Pas de fiche de remise pour ce client.", "French"},
        {2, "Le champ TYPEAD doit être rempli.", ""},
        // The English part of a message that is otherwise in the running language.
        {2, "Les données du programme ne peuvent pas être ouvertes : The table devise is not open", "English"},
        {1, "The program data cannot be opened: The table devise is not open", ""},
    };
    for (const Case& c : cases) {
        const QString found = rule().foreignIn(c.language, QString::fromUtf8(c.message));
        SCOPED_TRACE(std::to_string(c.language) + " " + c.message + " -> " + found.toStdString());
        if (*c.found) EXPECT_TRUE(found.contains(QString::fromLatin1(c.found)));
        else EXPECT_TRUE(found.isEmpty());
    }
}

TEST(MessageLanguage, WordsOutsideQuotesAndCodes) {
    EXPECT_EQ(kvbadinput::withoutQuoted(QStringLiteral("« a b » n'est pas 'x y' l'image \"z\"")).simplified(),
              QStringLiteral("… n'est pas … l'image …"));
    EXPECT_EQ(kvbadinput::wordsOf(QStringLiteral("L'image n°3 ne peut-être")), QStringList({"image", "ne", "peut", "être"}));
}
