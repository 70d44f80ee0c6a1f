#pragma once
// A page context on a PDF kit (or a counting kit) whose texts are "T" + the key's digits
// ("txt0779" -> "T0779"), and pdftotext / pdfinfo of the written file.

#include <DocLayout.h>
#include <PdfKit.h>

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace ecotest {

inline QString fakeText(const QString& key)
{
    if (key.startsWith(QLatin1String("txt"))) return QStringLiteral("T") + key.mid(3);
    return QString();
}

struct Page {
    QTemporaryDir dir;
    QString file;
    kv::PdfKit kit;
    int posCourante = 10, posBloc = 10, noPage = 1;
    kv::eco::DocContext ctx;

    explicit Page(kv::PdfKit::Mode mode = kv::PdfKit::Mode::Draw) : kit(mode)
    {
        file = dir.path() + QStringLiteral("/page.pdf");
        kit.setFileName(file);
        kit.setWantShow(false);
        kit.setOrientation(QPageLayout::Portrait);
        ctx.kit = &kit;
        ctx.echelleX = kit.pageWidth() / 467.6;
        ctx.echelleY = kit.pageHeight() / 674.4;
        ctx.posCourante = &posCourante;
        ctx.posBloc = &posBloc;
        ctx.noPage = &noPage;
        ctx.text = fakeText;
    }
    bool begin() { return kit.beginDoc(); }
    bool end() { return kit.endDoc(); }
};

inline QString pdfText(const QString& pdf, bool layout = true)
{
    QStringList args;
    if (layout) args << QStringLiteral("-layout");
    args << pdf << QStringLiteral("-");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline int pdfPages(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished(30000);
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        if (l.startsWith(QLatin1String("Pages:"))) return l.mid(6).trimmed().toInt();
    return -1;
}

// The line of the text that holds `needle` (empty when none).
inline QString lineWith(const QString& text, const QString& needle)
{
    for (const QString& l : text.split(u'\n'))
        if (l.contains(needle)) return l.simplified();
    return QString();
}

} // namespace ecotest
