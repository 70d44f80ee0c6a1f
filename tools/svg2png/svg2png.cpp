// Renders SVG drawings to PNG at their own size: svg2png in.svg out.png [in.svg out.png …]
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    int failures = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        QSvgRenderer r(QString::fromLocal8Bit(argv[i]));
        if (!r.isValid()) {
            std::fprintf(stderr, "%s: not a valid SVG\n", argv[i]);
            ++failures;
            continue;
        }
        QImage img(r.defaultSize(), QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        r.render(&p);
        p.end();
        if (!img.save(QString::fromLocal8Bit(argv[i + 1]), "PNG")) {
            std::fprintf(stderr, "%s: cannot write\n", argv[i + 1]);
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
