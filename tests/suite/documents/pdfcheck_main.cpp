// kv_pdfcheck [--runs] [--marks] [--plots] [--figures] [--charts] FILE.pdf...: the violations of each
// PDF, one line each; exit 1 when any. With --runs: the text runs of each page instead; with
// --marks: the drawn marks of each page; with --plots: the charts the chart rule finds on each
// page, with what it takes as theirs; with --figures: the quantities the figure rules read on each
// page; with --charts: the charts held to the chart rule as well.
#include "PaperCharts.h"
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
    const bool marks = files.removeAll(QStringLiteral("--marks")) > 0;
    const bool plots = files.removeAll(QStringLiteral("--plots")) > 0;
    const bool figures = files.removeAll(QStringLiteral("--figures")) > 0;
    kvdoccheck::Rules rules;
    rules.charts = files.removeAll(QStringLiteral("--charts")) > 0;
    if (files.isEmpty()) {
        out << "usage: kv_pdfcheck [--runs] [--marks] [--plots] [--figures] [--charts] FILE.pdf...\n";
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
        if (marks) {
            static const char* kinds[] = {"stroke", "fill", "picture", "cover"};
            const kvdoccheck::Document d = kvdoccheck::readPdf(f);
            for (const kvdoccheck::Page& p : d.pages)
                for (const kvdoccheck::Mark& m : p.marks)
                    out << "page " << p.number << ' ' << kinds[int(m.kind)] << " (" << m.box.left() << ", " << m.box.top()
                        << ")-(" << m.box.right() << ", " << m.box.bottom() << ") width " << m.width << ' '
                        << m.colour.name() << (m.dashed ? " dashed" : "") << " segments " << m.segments.size() << '\n';
            continue;
        }
        if (figures) {
            for (const QString& l : kvdoccheck::figuresRead(kvdoccheck::readPdf(f))) out << f << ' ' << l << '\n';
            continue;
        }
        if (plots) {
            const kvdoccheck::Document d = kvdoccheck::readPdf(f);
            for (const kvdoccheck::Page& p : d.pages)
                for (const kvdoccheck::PaperChart& c : kvdoccheck::chartsOf(p)) {
                    const QRectF& r = c.plot;
                    out << f << " page " << p.number << ": plot (" << r.left() << ", " << r.top() << ") " << r.width() << " x "
                        << r.height() << " mm, " << c.picture.lines.size() << " lines, " << c.picture.marks.size()
                        << " marks, " << c.picture.texts.size() << " texts:";
                    for (const kvlayout::ChartText& t : c.picture.texts) out << " \"" << t.text << '"';
                    out << '\n';
                }
            continue;
        }
        for (const kvdoccheck::Violation& v : kvdoccheck::check(kvdoccheck::readPdf(f), rules)) {
            ++found;
            out << f << (v.page > 0 ? QStringLiteral(" page %1: ").arg(v.page) : QStringLiteral(": ")) << v.what << '\n';
        }
    }
    return found > 0 ? 1 : 0;
}
