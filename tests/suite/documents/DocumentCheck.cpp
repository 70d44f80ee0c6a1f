/*
 * Reads the written documents back, turns what is wrong with them into lines of text, and turns
 * those lines into test results. ProgramReport::add runs the checks for one configuration and
 * sorts its walk into failures and choices not offered; reports can then be summed, and
 * expectClean asserts on the result. Findings are collected rather than asserted on the spot, so
 * one run shows them together.
 */
#include "DocumentCheck.h"

#include "DocumentLanguage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

namespace kvdocs {

QStringList violations(const QVector<WrittenDocument>& docs, const kvdoccheck::Rules& rules) {
    // Unset or empty means no copies are kept. The checks below read the original file either way.
    const QString keep = qEnvironmentVariable("KV_DOCCHECK_KEEP");
    QStringList out;
    for (const WrittenDocument& d : docs) {
        if (!keep.isEmpty()) {
            QDir().mkpath(keep);
            const QString to = QDir(keep).filePath(QFileInfo(d.pdf).fileName());
            // QFile::copy refuses to overwrite, so an earlier copy has to go first. Of two
            // documents with the same file name, the later one stays.
            QFile::remove(to);
            QFile::copy(d.pdf, to);
            // The data sheet copied beside it, under the name the check reads it by.
            const QFileInfo fi(d.pdf), kept(to);
            // completeBaseName cuts at the last dot only: "Unit 1.5.pdf" gives "Unit
            // 1.5_Datasheet.pdf".
            const QString sheet = fi.path() + u'/' + fi.completeBaseName() + QStringLiteral("_Datasheet.pdf");
            const QString keptSheet = kept.path() + u'/' + kept.completeBaseName() + QStringLiteral("_Datasheet.pdf");
            // Removed even when this document has no data sheet, so that one from an earlier run
            // is not taken for its own.
            QFile::remove(keptSheet);
            if (QFileInfo(sheet).isFile()) QFile::copy(sheet, keptSheet);
        }
        const QString head = QStringLiteral("%1 | %2 | %3 | ").arg(d.program, d.configuration, d.kind);
        const kvdoccheck::Document doc = kvdoccheck::readPdf(d.pdf);
        // Only a page above 0 is named, as in "program | configuration | kind | page 2: ...".
        for (const kvdoccheck::Violation& v : kvdoccheck::check(doc, rules))
            out << head + (v.page > 0 ? QStringLiteral("page %1: ").arg(v.page) : QString()) + v.what;
        // Every line in the documents' language, the pictures' captions and the CSV lists too.
        const int language = kvdoccheck::documentsLanguage();
        const auto& rule = kvlanguage::PrintedLanguage::ofThisBuild();
        for (const QString& f : kvdoccheck::languageFindings(doc, language, rule, typedTexts())) out << head + f;
        for (const QString& f : kvdoccheck::csvLanguageFindings(d.pdf, language, rule, typedTexts())) out << head + f;
        for (const QString& f : kvdoccheck::csvBlankFindings(d.pdf)) out << head + f;
    }
    return out;
}

// The check is called by its qualified name because the member violations hides it here. Choices
// not offered are recognised by the wording of the walk's steps, also when the walk succeeded;
// rewording those steps elsewhere would leave the list empty without an error.
void ProgramReport::add(const QVector<WrittenDocument>& docs, const kvsuite::LoopResult& walk, const QString& configuration) {
    documents += int(docs.size());
    violations += kvdocs::violations(docs, rules);
    if (!walk.ok()) walkFailures << configuration + QStringLiteral(": ") + QString::fromStdString(walk.report());
    // The choices the form did not offer (the configuration prints less than it names).
    for (const QString& step : walk.steps)
        if (step.contains(QLatin1String("not offered")) || step.contains(QLatin1String("cannot be pressed")))
            notOffered << configuration + QStringLiteral(": ") + step;
}

ProgramReport& ProgramReport::operator+=(const ProgramReport& other) {
    documents += other.documents;
    violations += other.violations;
    walkFailures += other.walkFailures;
    notOffered += other.notOffered;
    return *this;
}

void expectClean(const ProgramReport& r, const QVector<NotOffered>& notOffered) {
    // Without this a run that wrote nothing would have no violations and could pass.
    EXPECT_GT(r.documents, 0) << "no document was written";
    const QStringList unexplained = kvdoccheck::unexplainedChoices(r.notOffered, notOffered);
    for (const QString& line : r.notOffered)
        if (std::none_of(unexplained.begin(), unexplained.end(), [&](const QString& u) { return u.startsWith(line); }))
            std::cout << line.toStdString() << " (listed with its reason)\n";
    EXPECT_TRUE(unexplained.isEmpty()) << "choices the configurations name and the form does not offer:\n"
                                       << unexplained.join(u'\n').toStdString();
    // The opposite direction: an exception that no configuration needs fails too, which keeps the
    // list from going stale.
    const QStringList unused = kvdoccheck::unusedNotOffered(r.notOffered, notOffered);
    EXPECT_TRUE(unused.isEmpty()) << "listed as not offered, and the form offered them: " << unused.join(u' ').toStdString();
    EXPECT_TRUE(r.walkFailures.isEmpty()) << r.walkFailures.join(u'\n').toStdString();
    EXPECT_TRUE(r.violations.isEmpty()) << r.violations.size() << " violations in " << r.documents << " documents:\n"
                                        << r.violations.join(u'\n').toStdString();
}

} // namespace kvdocs
