// Renders SVG drawings to PNG at their own size: svg2png in.svg out.png [in.svg out.png …]
#include "SvgRender.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    int failures = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        QString error;
        if (!kv::RenderSvgFileToPng(QString::fromLocal8Bit(argv[i]), QString::fromLocal8Bit(argv[i + 1]), &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
