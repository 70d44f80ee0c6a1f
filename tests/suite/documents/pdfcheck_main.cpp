// kv_pdfcheck [--runs] [--charts] FILE.pdf...: the violations of each PDF, one line each; exit 1
// when any. With --runs: the text runs of each page instead; with --charts: the charts held to
// the chart rule as well.
#include "PdfCheck.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    int found = 0;
    QStringList files = app.arguments().mid(1);
    // --runs: the text runs of each page as the check reads them.
    const bool runs = files.removeAll(QStringLiteral("--runs")) > 0;
    kvdoccheck::Rules rules;
    rules.charts = files.removeAll(QStringLiteral("--charts")) > 0;
    if (files.isEmpty()) {
        out << "usage: kv_pdfcheck [--runs] [--charts] FILE.pdf...\n";
        return 2;
    }
    for (const QString& f : files) {
        if (runs) {
            const kvdoccheck::Document d = kvdoccheck::readPdf(f);
            for (const kvdoccheck::Page& p : d.pages)
                for (const kvdoccheck::Run& r : p.runs)
                    out << "page " << p.number << " (" << r.box.left() << ", " << r.box.top() << ")-(" << r.box.right()
                        << ", " << r.box.bottom() << ") size " << r.size << ": " << r.text << '\n';
            continue;
        }
        for (const kvdoccheck::Violation& v : kvdoccheck::check(kvdoccheck::readPdf(f), rules)) {
            ++found;
            out << f << (v.page > 0 ? QStringLiteral(" page %1: ").arg(v.page) : QStringLiteral(": ")) << v.what << '\n';
        }
    }
    return found > 0 ? 1 : 0;
}
