#include "KvFonts.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QMutex>
#include <QMutexLocker>

namespace kv {

namespace {
QMutex g_mutex;
bool g_done = false;
bool g_ok = false;
QString g_error;
QStringList g_families;

QString fontFolder()
{
    const QByteArray env = qgetenv("KV_SUITE_FONT_DIR");
    return env.isEmpty() ? QStringLiteral(KV_WINE_FONT_DIR) : QString::fromLocal8Bit(env);
}
} // namespace

bool registerSuiteFonts(QString* error)
{
    QMutexLocker lock(&g_mutex);
    if (!g_done) {
        g_done = true;
        g_ok = true;
        const QDir dir(fontFolder());
        const char* files[] = {"tahoma.ttf", "tahomabd.ttf", "small_fonts.ttf"};
        QStringList failed;
        for (const char* name : files) {
            const QString path = dir.filePath(QString::fromLatin1(name));
            const int id = QFileInfo::exists(path) ? QFontDatabase::addApplicationFont(path) : -1;
            if (id < 0) {
                failed << path;
                continue;
            }
            for (const QString& family : QFontDatabase::applicationFontFamilies(id))
                if (!g_families.contains(family))
                    g_families << family;
        }
        if (!failed.isEmpty()) {
            g_ok = false;
            g_error = QStringLiteral("Font files missing or unreadable: %1").arg(failed.join(QStringLiteral(", ")));
        }
        // Documents ask for Arial; without a real Arial use its metric twin.
        const QStringList families = QFontDatabase::families();
        if (!families.contains(QStringLiteral("Arial"), Qt::CaseInsensitive)
            && families.contains(QStringLiteral("Liberation Sans"), Qt::CaseInsensitive))
            QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    }
    if (error)
        *error = g_error;
    return g_ok;
}

QStringList registeredSuiteFamilies()
{
    QMutexLocker lock(&g_mutex);
    return g_families;
}

} // namespace kv
