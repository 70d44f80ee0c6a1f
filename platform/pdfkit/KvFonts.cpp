/*
 * Registers the suite's fonts with Qt once per process and can change a font's PostScript name in
 * memory first. registerSuiteFonts() reads each file, passes it through renamePostScriptName()
 * where a new name is given, and hands Qt the result. The outcome stays in globals behind one
 * mutex, so later calls report the first result without reading the files again.
 */
#include "KvFonts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMutex>
#include <QMutexLocker>

namespace kv {

namespace {
// Guards the four values below, which are read and written only while it is held.
QMutex g_mutex;
bool g_done = false;
bool g_ok = false;
QString g_error;
QStringList g_families;

// An environment value that is set but empty counts as unset, and the folder compiled in is used.
QString fontFolder()
{
    const QByteArray env = qgetenv("KV_SUITE_FONT_DIR");
    return env.isEmpty() ? QStringLiteral(KV_WINE_FONT_DIR) : QString::fromLocal8Bit(env);
}

// Font files store numbers with the high byte first: 0x01 0x2C is 300. The cast to quint8 matters
// because char may be signed, and a byte from 0x80 up would then spill ones into the high bits.
// The caller checks the range.
quint16 be16(const QByteArray& b, qsizetype at)
{
    return quint16((quint8(b[at]) << 8) | quint8(b[at + 1]));
}

quint32 be32(const QByteArray& b, qsizetype at)
{
    return (quint32(be16(b, at)) << 16) | be16(b, at + 2);
}

void put16(QByteArray& b, qsizetype at, quint16 v)
{
    b[at] = char(v >> 8);
    b[at + 1] = char(v & 0xFF);
}

void put32(QByteArray& b, qsizetype at, quint32 v)
{
    put16(b, at, quint16(v >> 16));
    put16(b, at + 2, quint16(v & 0xFFFF));
}

} // namespace

QByteArray renamePostScriptName(const QByteArray& fontData, const QString& from, const QString& to)
{
    QByteArray font = fontData;
    if (font.size() < 12)
        return {};
    const int numTables = be16(font, 4);
    // The file starts with 12 bytes of header and 16 per table record, so 10 tables need 172 bytes
    // before any record may be read.
    if (12 + 16 * qsizetype(numTables) > font.size())
        return {};
    for (int t = 0; t < numTables; ++t) {
        const qsizetype rec = 12 + 16 * t;
        if (font.mid(rec, 4) != "name")
            continue;
        const qsizetype table = be32(font, rec + 8);
        const qsizetype tableLen = be32(font, rec + 12);
        if (table + tableLen > font.size() || tableLen < 6)
            return {};
        const int count = be16(font, table + 2);
        // Strings are addressed from a storage area whose start is itself relative to the table.
        const qsizetype storage = table + be16(font, table + 4);
        if (6 + 12 * qsizetype(count) > tableLen)
            return {};
        bool changed = false;
        // The loop runs on after a match, since a font can hold the same name once per platform
        // and each copy has to change.
        for (int i = 0; i < count; ++i) {
            const qsizetype r = table + 6 + 12 * i;
            const int platform = be16(font, r);
            if (be16(font, r + 6) != 6) // PostScript name
                continue;
            const int len = be16(font, r + 8);
            const qsizetype at = storage + be16(font, r + 10);
            if (at + len > table + tableLen)
                continue;
            // Platforms 0 (Unicode) and 3 (Windows) store two bytes per character, high byte
            // first; the others are read as one byte per character.
            const bool wide = platform == 0 || platform == 3;
            QString name;
            if (wide) {
                for (int k = 0; k + 1 < len; k += 2)
                    name += QChar(be16(font, at + k));
            } else {
                name = QString::fromLatin1(font.mid(at, len));
            }
            if (name != from)
                continue;
            QByteArray bytes;
            for (QChar c : to) {
                if (wide)
                    bytes += char(c.unicode() >> 8);
                bytes += char(c.unicode() & 0xFF);
            }
            // The new name overwrites the old one in place, so it must fit. "WineTahoma" takes 20
            // bytes in the wide form and "Tahoma" 12; the record's length drops to 12 and the last
            // 8 bytes stay unused.
            if (bytes.size() > len)
                continue;
            // As many bytes go out as come in, so the file keeps its size and the offsets of the
            // other tables stay valid.
            font.replace(at, bytes.size(), bytes);
            put16(font, r + 8, quint16(bytes.size()));
            changed = true;
        }
        if (!changed)
            return {};
        quint32 sum = 0; // the table's checksum over its 32-bit words
        // The sum wraps at 32 bits, and a last word cut short is filled with zeros: a table of 10
        // bytes ends with the word made of bytes 8, 9, 0, 0.
        for (qsizetype k = 0; k < tableLen; k += 4) {
            quint32 word = 0;
            for (int j = 0; j < 4; ++j)
                word = (word << 8) | (k + j < tableLen ? quint8(font[table + k + j]) : 0u);
            sum += word;
        }
        put32(font, rec + 4, sum);
        return font;
    }
    return {};
}

bool registerSuiteFonts(QString* error)
{
    QMutexLocker lock(&g_mutex);
    // This return comes before g_done is set, so a call made too early does not use up the one
    // registration.
    if (!QGuiApplication::instance()) {
        if (error)
            *error = QStringLiteral("Fonts can only be registered once the application exists");
        return false;
    }
    if (!g_done) {
        // Set before the work starts: a failed attempt is not repeated either, and later calls
        // return the same error.
        g_done = true;
        g_ok = true;
        const QDir dir(fontFolder());
        // Wine names its Tahoma "WineTahoma" inside the file; documents embed the
        // font under its PostScript name, so it is registered as Tahoma.
        struct FontFile { const char* file; const char* psName; const char* asName; };
        const FontFile files[] = {{"tahoma.ttf", "WineTahoma", "Tahoma"},
                                  {"tahomabd.ttf", "WineTahomaBold", "Tahoma-Bold"},
                                  {"small_fonts.ttf", nullptr, nullptr}};
        QStringList failed;
        for (const FontFile& f : files) {
            const QString path = dir.filePath(QString::fromLatin1(f.file));
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                failed << path;
                continue;
            }
            const QByteArray data = file.readAll();
            QByteArray renamed;
            if (f.psName)
                renamed = renamePostScriptName(data, QString::fromLatin1(f.psName),
                                               QString::fromLatin1(f.asName));
            // When the rename gives nothing back, the font is registered with its own name instead
            // of being left out.
            const int id = QFontDatabase::addApplicationFontFromData(renamed.isEmpty() ? data : renamed);
            if (id < 0) {
                failed << path;
                continue;
            }
            // Several files can belong to one family, such as the regular and the bold face, so a
            // family is added only once.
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
