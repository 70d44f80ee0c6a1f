/*
 * Turns the bytes of a table file into rows of typed values held in memory. read takes the file in
 * at once, checks the header, builds the field list from the descriptors and then walks that list
 * over each live record, so a value's place in a row equals its field's place in m_fields. The
 * lookups by name rest on this: value goes through fieldIndex, and text and number go through
 * value. tableFile comes before all this and finds the path to hand to read.
 */
#include "KvDbase.h"

#include <KvCodepage.h>
#include <KvNumber.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kv::dbase {

namespace {

// Low byte first: the bytes 0x41 0x01 give 321. The casts to unsigned char matter where char is
// signed, since 0xE1 would otherwise spread its sign into the high bits. The range is not checked,
// so the caller must know that at + 1 lies inside the array.
unsigned u16(const QByteArray& b, int at)
{
    return unsigned(static_cast<unsigned char>(b[at])) | unsigned(static_cast<unsigned char>(b[at + 1])) << 8;
}

unsigned u32(const QByteArray& b, int at) { return u16(b, at) | u16(b, at + 2) << 16; }

Value decode(const Field& f, const QByteArray& raw)
{
    switch (f.type) {
    case 'N':
    case 'F': {
        const QByteArray t = raw.trimmed();
        bool ok = false;
        const double v = QString::fromLatin1(t).toDouble(&ok);
        if (t.isEmpty() || !ok) // blank, or the "*" overflow marks
            return std::monostate{};
        return v;
    }
    case 'L': {
        // A logical field of length 0 gives no byte at all; it counts as blank.
        const char c = raw.isEmpty() ? ' ' : raw[0];
        if (c == 'T' || c == 't' || c == 'Y' || c == 'y')
            return true;
        if (c == 'F' || c == 'f' || c == 'N' || c == 'n')
            return false;
        return std::monostate{};
    }
    default: {
        QByteArray t = raw;
        // Both fillers are cut, blanks and zero bytes, but at the end only: leading blanks belong
        // to the text.
        while (!t.isEmpty() && (t.back() == ' ' || t.back() == '\0'))
            t.chop(1);
        return fromWindows1252(t);
    }
    }
}

} // namespace

std::optional<Table> Table::read(const QString& path, QString* error)
{
    auto fail = [&](const QString& why) -> std::optional<Table> {
        if (error)
            *error = QDir::toNativeSeparators(path) + QStringLiteral(": ") + why;
        return std::nullopt;
    };
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return fail(f.errorString());
    const QByteArray b = f.readAll();
    // 32 bytes of fixed header and at least one byte after them; the reads at 4, 8 and 10 below
    // rely on this.
    if (b.size() < 33)
        return fail(QStringLiteral("not a dBase table"));
    const unsigned records = u32(b, 4), header = u16(b, 8), recLen = u16(b, 10);
    // With the header inside the file, the descriptor loop can index up to it without a further
    // check of the size.
    if (header < 33 || header > unsigned(b.size()) || recLen < 1)
        return fail(QStringLiteral("not a dBase table"));
    Table t;
    unsigned offset = 1; // after the deletion mark
    // Descriptors take 32 bytes each. The loop ends at the carriage return or when no whole
    // descriptor fits before the header's end: with five fields the header is 193 bytes, the last
    // descriptor starts at 160, and 192 + 32 is too far.
    for (unsigned at = 32; at + 32 <= header && b[int(at)] != '\r'; at += 32) {
        Field fd;
        QByteArray name = b.mid(int(at), 11);
        const int nul = name.indexOf('\0');
        if (nul >= 0)
            name.truncate(nul);
        fd.name = QString::fromLatin1(name).trimmed();
        fd.type = char(b[int(at) + 11]);
        fd.length = static_cast<unsigned char>(b[int(at) + 16]);
        fd.decimals = static_cast<unsigned char>(b[int(at) + 17]);
        offset += unsigned(fd.length);
        t.m_fields.push_back(fd);
    }
    // offset is now 1 plus all field lengths. Were it larger than the record, the last fields
    // would be cut out of the following record.
    if (t.m_fields.empty() || offset > recLen)
        return fail(QStringLiteral("not a dBase table"));
    for (unsigned r = 0; r < records; ++r) {
        // Computed in qsizetype, because the record count comes from the file and the product
        // could wrap in unsigned.
        const qsizetype at = qsizetype(header) + qsizetype(r) * recLen;
        if (at + recLen > b.size())
            break; // a short file: the records that are complete
        if (b[at] == '*')
            continue; // deleted
        std::vector<Value> row;
        row.reserve(t.m_fields.size());
        qsizetype pos = at + 1;
        for (const Field& fd : t.m_fields) {
            row.push_back(decode(fd, b.mid(pos, fd.length)));
            pos += fd.length;
        }
        t.m_rows.push_back(std::move(row));
    }
    return t;
}

int Table::fieldIndex(const QString& name) const
{
    // The first match wins when two fields share a name; the later one can be reached by its
    // index.
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

Value Table::value(size_t row, const QString& name) const
{
    // The row is not checked, so it must be below size(); an unknown field name is harmless and
    // gives an empty value.
    const int i = fieldIndex(name);
    return i < 0 ? Value{} : m_rows[row][size_t(i)];
}

QString Table::text(size_t row, const QString& name) const
{
    const Value v = value(row, name);
    if (const auto* s = std::get_if<QString>(&v))
        return *s;
    if (const auto* d = std::get_if<double>(&v))
        return floatToStr(*d);
    if (const auto* l = std::get_if<bool>(&v))
        return *l ? QStringLiteral("True") : QStringLiteral("False");
    return QString();
}

std::optional<double> Table::number(size_t row, const QString& name) const
{
    // No conversion takes place: a character field that holds "12" gives nullopt, as a blank
    // number does.
    const Value v = value(row, name);
    if (const auto* d = std::get_if<double>(&v))
        return *d;
    return std::nullopt;
}

QString tableFile(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    // The exact spelling is tried first, which spares listing the folder. It is also the answer
    // when nothing matches, so the error of a later read names the file that was looked for.
    const QString exact = dir.filePath(name + QStringLiteral(".dbf"));
    if (QFileInfo::exists(exact))
        return exact;
    for (const QString& f : dir.entryList(QDir::Files))
        if (f.compare(name + QStringLiteral(".dbf"), Qt::CaseInsensitive) == 0)
            return dir.filePath(f);
    return exact;
}

} // namespace kv::dbase
