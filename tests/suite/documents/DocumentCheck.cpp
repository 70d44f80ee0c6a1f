#include "DocumentCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <iostream>

namespace kvdocs {

QStringList violations(const QVector<WrittenDocument>& docs, const kvdoccheck::Rules& rules) {
    const QString keep = qEnvironmentVariable("KV_DOCCHECK_KEEP");
    QStringList out;
    for (const WrittenDocument& d : docs) {
        if (!keep.isEmpty()) {
            QDir().mkpath(keep);
            const QString to = QDir(keep).filePath(QFileInfo(d.pdf).fileName());
            QFile::remove(to);
            QFile::copy(d.pdf, to);
        }
        const QString head = QStringLiteral("%1 | %2 | %3 | ").arg(d.program, d.configuration, d.kind);
        for (const kvdoccheck::Violation& v : kvdoccheck::check(kvdoccheck::readPdf(d.pdf), rules))
            out << head + (v.page > 0 ? QStringLiteral("page %1: ").arg(v.page) : QString()) + v.what;
    }
    return out;
}

void ProgramReport::add(const QVector<WrittenDocument>& docs, const kvsuite::LoopResult& walk, const QString& configuration) {
    documents += int(docs.size());
    violations += kvdocs::violations(docs, rules);
    if (!walk.ok()) walkFailures << configuration + QStringLiteral(": ") + QString::fromStdString(walk.report());
    // The choices the form did not offer (the configuration prints less than it names).
    for (const QString& step : walk.steps)
        if (step.contains(QLatin1String("not offered")) || step.contains(QLatin1String("cannot be pressed")))
            notOffered << configuration + QStringLiteral(": ") + step;
}

void expectClean(const ProgramReport& r, const QVector<NotOffered>& notOffered) {
    EXPECT_GT(r.documents, 0) << "no document was written";
    QStringList unexplained;
    for (const QString& line : r.notOffered) {
        const NotOffered* why = nullptr;
        for (const NotOffered& n : notOffered)
            if (line.contains(QStringLiteral(": ") + n.control + u' ')) why = &n;
        if (why) std::cout << line.toStdString() << " (" << why->reason.toStdString() << ")\n";
        else unexplained << line;
    }
    EXPECT_TRUE(unexplained.isEmpty()) << "choices the configurations name and the form does not offer:\n"
                                       << unexplained.join(u'\n').toStdString();
    EXPECT_TRUE(r.walkFailures.isEmpty()) << r.walkFailures.join(u'\n').toStdString();
    EXPECT_TRUE(r.violations.isEmpty()) << r.violations.size() << " violations in " << r.documents << " documents:\n"
                                        << r.violations.join(u'\n').toStdString();
}

} // namespace kvdocs
