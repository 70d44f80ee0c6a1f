// The document check's language rule on small documents of our own: a line, a picture's
// caption or a CSV list line of another language than the document's is found; the
// document's own language, names, codes, numbers and what the user typed are not.
#include "DocumentLanguage.h"

#include <KvCodepage.h>
#include <PdfKit.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using kv::PdfKit;
using namespace kvdoccheck;

namespace {

// Built once on first use and shared by the tests below. Each key's texts stand in the order
// English, French, Dutch, German, and the tests' language numbers follow it: 1 is English, 2
// French, 4 German. A text put in another order would make the rule name the wrong language.
const kvlanguage::PrintedLanguage& fixtureRule() {
    static const kvlanguage::PrintedLanguage rule = kvlanguage::PrintedLanguage::ofTexts({
        {QStringLiteral("txt0100"),
         {QStringLiteral("Condensate tray with siphon"), QStringLiteral("Bac à condensats avec siphon"), QStringLiteral("Condensbak met sifon"),
          QStringLiteral("Kondensatwanne mit Siphon")}},
        {QStringLiteral("txt0400"),
         {QStringLiteral("Hot-water coil, 4 rows"), QStringLiteral("Batterie eau chaude, 4 rangs"), QStringLiteral("Warmwaterbatterij, 4 rijen"),
          QStringLiteral("Warmwasserregister, 4 Reihen")}},
        {QStringLiteral("txt0313"), {QStringLiteral("Designation"), QStringLiteral("Désignation"), QStringLiteral("Omschrijving"), QStringLiteral("Bezeichnung")}},
    });
    return rule;
}

// A picture with a caption drawn into it, as the sample's drawings carry theirs.
QString captionedPicture(const QString& folder, const QString& caption) {
    // The name is fixed, so a second call with the same folder overwrites the first picture. The
    // caption goes into the XML unescaped and must hold no "&" or "<". The file is flushed and
    // closed when `f` goes out of scope, before the caller opens it by the returned path.
    const QString file = folder + QStringLiteral("/captioned.svg");
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"120\" viewBox=\"0 0 400 120\">"
                           "<rect x=\"2\" y=\"2\" width=\"396\" height=\"116\" fill=\"#eef2f5\" stroke=\"#333\"/>"
                           "<text x=\"200\" y=\"100\" font-family=\"Arial\" font-size=\"16\" text-anchor=\"middle\">%1</text></svg>")
                .arg(caption)
                .toUtf8());
    return file;
}

// Owns the temporary folder, which is deleted with the object: `findings` works only while the
// object lives. The constructor uses EXPECT because gtest's ASSERT returns from the function and
// doesn't compile in a constructor.
struct Written {
    QTemporaryDir dir;
    QString pdf;
    // A document of one page: `lines` printed one under the other, a picture with `caption`
    // drawn into it when given, and an "_IdBase.csv" list of `csv` designations beside it.
    Written(const QStringList& lines, const QString& caption, const QStringList& csv) {
        pdf = dir.filePath(QStringLiteral("Offre.pdf"));
        PdfKit kit;
        kit.setFileName(pdf);
        kit.setWantShow(false);
        EXPECT_TRUE(kit.beginDoc());
        kit.setFont({QStringLiteral("Arial"), 9});
        double y = 200;
        // The lines stand 60 units apart from 200 on (200, 260, ...), and their order here gives
        // the line number a finding names.
        for (const QString& l : lines) {
            kit.textOut(200, y, l);
            y += 60;
        }
        if (!caption.isEmpty()) {
            EXPECT_TRUE(kit.drawPicture(captionedPicture(dir.path(), caption), 200, 1500, 1400, 1860));
        }
        EXPECT_TRUE(kit.endDoc()) << kit.lastError().toStdString();
        // Without designations no list is written at all, so the CSV half of `findings` then meets
        // a missing file and must add nothing.
        if (csv.isEmpty()) return;
        // The list shares the PDF's stem, "Offre", because the CSV checks are given only the PDF's
        // path and find the list from it.
        QFile f(dir.filePath(QStringLiteral("Offre_IdBase.csv")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Code;Qty;Description;Net\r\n");
        // The designation is the third field and must hold no semicolon of its own. The bytes are
        // Windows-1252, where "à" is one byte, not the two of UTF-8.
        for (const QString& c : csv) f.write(kv::toWindows1252(QStringLiteral("620300;1;") + c + QStringLiteral(";0\r\n")));
    }
    // Reads the PDF afresh on each call and puts its findings before those of the list. The error
    // is checked first, since a PDF that could not be read could otherwise pass for a clean one.
    QStringList findings(int language, const QStringList& typed = {}) const {
        const Document d = readPdf(pdf);
        EXPECT_TRUE(d.error.isEmpty()) << d.error.toStdString();
        return languageFindings(d, language, fixtureRule(), typed) + csvLanguageFindings(pdf, language, fixtureRule(), typed);
    }
};

} // namespace

TEST(DocumentLanguage, LinesCaptionsAndListsOfAnotherLanguageAreFound) {
    struct Case {
        const char* what;
        int language;
        QStringList lines;
        QString caption;
        QStringList csv;
        QStringList typed;
        QStringList found; // a part of each finding, in order; empty: a clean document
    };
    // The second case shows that a text is still recognised with an article code after it. In the
    // third the PDF is clean German and only the list is French. The last prints the English text
    // of txt0100 in a French document, excused solely because `typed` names it.
    const std::vector<Case> cases = {
        {"French lines of a French document", 2,
         {QStringLiteral("620300 Bac à condensats avec siphon 1 120,00 EUR"), QStringLiteral("Désignation : Batterie eau chaude, 4 rangs")},
         {}, {QStringLiteral("Bac à condensats avec siphon")}, {}, {}},
        {"an English line left in a French document", 2,
         {QStringLiteral("620300 Bac à condensats avec siphon 1 120,00 EUR"), QStringLiteral("Hot-water coil, 4 rows 640401")}, {}, {}, {},
         {QStringLiteral("page 1: not in French: line 2 \"Hot-water coil, 4 rows 640401\": "), QStringLiteral("English text of txt0400")}},
        {"a French designation in the CSV list of a German document, read as Windows-1252", 4,
         {QStringLiteral("Kondensatwanne mit Siphon")}, {}, {QStringLiteral("Bac à condensats avec siphon")}, {},
         {QStringLiteral("_IdBase.csv: not in German: line 2 \"Bac à condensats avec siphon\": "), QStringLiteral("French text of txt0100")}},
        {"what the user typed says nothing of the language", 2, {QStringLiteral("Client : Condensate tray with siphon")}, {}, {},
         {QStringLiteral("Condensate tray with siphon")}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Written w(c.lines, c.caption, c.csv);
        const QStringList found = w.findings(c.language, c.typed);
        if (c.found.isEmpty()) {
            EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
        } else {
            // All parts of a case are looked for in one finding, so a case can't expect two. The
            // ASSERT also keeps `front()` from being called on an empty list.
            ASSERT_EQ(found.size(), 1) << found.join(u'\n').toStdString();
            for (const QString& part : c.found) EXPECT_TRUE(found.front().contains(part)) << found.front().toStdString();
        }
        // With the rule off nothing is found: the findings above are the rule's.
        EXPECT_TRUE(w.findings(0, c.typed).isEmpty());
    }
}

TEST(DocumentLanguage, ACsvDesignationStartingOrEndingWithABlankIsFound) {
    const Written w({QStringLiteral("Désignation")}, {},
                    {QStringLiteral("Bac à condensats avec siphon"), QStringLiteral(" Post-chauffage (Electrique)"),
                     QStringLiteral("Batterie eau chaude, 4 rangs "), QStringLiteral("SC  Slip Clamps (Right)")});
    const QStringList found = csvBlankFindings(w.pdf);
    // No language is passed here: blanks are faults in any language, and the size check guards the
    // three indexes below.
    ASSERT_EQ(found.size(), 3) << found.join(u'\n').toStdString();
    EXPECT_EQ(found[0], QStringLiteral("_IdBase.csv: line 3 \" Post-chauffage (Electrique)\" starts with a blank"));
    EXPECT_EQ(found[1], QStringLiteral("_IdBase.csv: line 4 \"Batterie eau chaude, 4 rangs \" ends with a blank"));
    EXPECT_EQ(found[2], QStringLiteral("_IdBase.csv: line 5 \"SC  Slip Clamps (Right)\" holds two blanks in a row"));
}

TEST(DocumentLanguage, TheCsvListIsReadAsTheProgramWritesIt) {
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("x_IdBase.csv")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The bytes are Windows-1252: e0 is "à", d8 "Ø", 80 "€". The literal is split after \xd8
    // because a hex escape takes every hex digit that follows and would swallow "250".
    f.write("C_640401;1;Batterie \xe0 eau chaude \xd8" "250 \x80;0\r\n");
    // Closing flushes the buffered bytes; without it the reader could find an empty file.
    f.close();
    // The closing CRLF is stripped and adds no empty last line.
    EXPECT_EQ(readCsvLines(f.fileName()), QStringList{QStringLiteral("C_640401;1;Batterie à eau chaude Ø250 €;0")});
}

// The pictures' words: a caption in English drawn into a French document is found; one whose
// words are text keys is found in no language that has their texts, and keeps its English
// where the language has none.
TEST(DocumentLanguage, PicturesCaptionsOfAnotherLanguageAreFound) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("Drawings"))));
    captionedPicture(dir.filePath(QStringLiteral("Drawings")), QStringLiteral("Hot-water coil, 4 rows"));
    QFile keyed(dir.filePath(QStringLiteral("Drawings/keyed.svg")));
    ASSERT_TRUE(keyed.open(QIODevice::WriteOnly));
    // A keyed caption has the form {key|English}. With French texts txt0400 is replaced by its
    // French, so nothing is found; without a text the English after the bar stays, and the finding
    // shows "610002 Hot-water coil, 4 rows". The second text matches no entry of the rule and is
    // never reported.
    keyed.write("<svg xmlns=\"http://www.w3.org/2000/svg\"><text x=\"1\" y=\"9\">610002 {txt0400|Hot-water coil, 4 rows}</text>"
                "<text x=\"1\" y=\"19\">VENTRA HS 1000 L &amp; R</text></svg>");
    keyed.close();
    const QHash<QString, QString> french{{QStringLiteral("txt0400"), QStringLiteral("Batterie eau chaude, 4 rangs")}};
    // The map is captured by value, so the lookup doesn't depend on the case's lifetime. A key it
    // lacks gives an empty string, which stands for "no text in this language".
    auto textOf = [](const QHash<QString, QString>& t) { return [t](const QString& key) { return t.value(key); }; };
    struct Case {
        const char* what;
        int language;
        QHash<QString, QString> texts;
        QStringList found; // the start of each finding, in the files' order
    };
    // English needs no texts, as the fallback is already in the document's language.
    const std::vector<Case> cases = {
        {"French", 2, french, {QStringLiteral("Drawings/captioned.svg: not in French: line 1 \"Hot-water coil, 4 rows\"")}},
        {"German without its texts", 4, {},
         {QStringLiteral("Drawings/captioned.svg: not in German: "), QStringLiteral("Drawings/keyed.svg: not in German: line 1 \"610002 Hot-water coil, 4 rows\"")}},
        {"English", 1, {}, {}},
        {"the rule off", 0, french, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList found = pictureLanguageFindings(dir.path(), c.language, fixtureRule(), textOf(c.texts));
        // Checked before the loop, which indexes `c.found` by the findings' positions;
        // captioned.svg comes before keyed.svg.
        ASSERT_EQ(found.size(), c.found.size()) << found.join(u'\n').toStdString();
        for (int i = 0; i < found.size(); ++i) EXPECT_TRUE(found[i].startsWith(c.found[i])) << found[i].toStdString();
    }
}
