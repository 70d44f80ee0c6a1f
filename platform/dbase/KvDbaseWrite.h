#pragma once
// Writes small dBase III tables (Windows-1252 texts, deleted records on demand): the sample
// laboratory tables of the catalogue builder and the tests' files. The program only reads.

#include <KvCodepage.h>

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <QStringList>

#include <vector>

namespace kv::dbase {

struct WriteColumn {
    QString name;
    char type = 'C';
    int length = 10;
    int decimals = 0;
};

// Each row: one text per column, already in the file's form ("12.50", "T", "" for blank);
// a row whose first text is "*DELETED*" is written with the rest as a deleted record.
inline bool writeTable(const QString& path, const std::vector<WriteColumn>& cols, const std::vector<QStringList>& rows,
                     char languageDriver = 0x03)
{
    QByteArray out;
    int recLen = 1;
    for (const WriteColumn& c : cols)
        recLen += c.length;
    const int header = 32 + 32 * int(cols.size()) + 1;
    auto put16 = [&](int v) {
        out.append(char(v & 0xFF));
        out.append(char((v >> 8) & 0xFF));
    };
    out.append(char(0x03));
    out.append(char(126));
    out.append(char(1));
    out.append(char(1));
    const int n = int(rows.size());
    put16(n & 0xFFFF);
    put16((n >> 16) & 0xFFFF);
    put16(header);
    put16(recLen);
    out.append(QByteArray(17, '\0'));
    out.append(languageDriver);
    out.append(QByteArray(2, '\0'));
    for (const WriteColumn& c : cols) {
        QByteArray name = c.name.toLatin1().left(10);
        name.append(QByteArray(11 - name.size(), '\0'));
        out.append(name);
        out.append(c.type);
        out.append(QByteArray(4, '\0'));
        out.append(char(c.length));
        out.append(char(c.decimals));
        out.append(QByteArray(14, '\0'));
    }
    out.append('\r');
    for (QStringList r : rows) {
        bool deleted = !r.isEmpty() && r[0] == QLatin1String("*DELETED*");
        if (deleted)
            r.removeFirst();
        out.append(deleted ? '*' : ' ');
        for (size_t i = 0; i < cols.size(); ++i) {
            QByteArray v = toWindows1252(r.value(int(i))).left(cols[i].length);
            const QByteArray pad(cols[i].length - v.size(), ' ');
            out.append(cols[i].type == 'N' || cols[i].type == 'F' ? pad + v : v + pad);
        }
    }
    out.append(char(0x1A));
    QSaveFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(out) == out.size() && f.commit();
}

// A table from a CSV text (UTF-8, ";" between values): its first line names the fields as
// NAME:TYPE:LENGTH[:DECIMALS], every further non-empty line is one record.
inline bool writeTableFromCsv(const QString& csv, const QString& dbf, QString* error = nullptr)
{
    auto fail = [&](const QString& why) {
        if (error)
            *error = csv + QStringLiteral(": ") + why;
        return false;
    };
    QFile in(csv);
    if (!in.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot be read"));
    const QStringList lines = QString::fromUtf8(in.readAll()).split(u'\n');
    std::vector<WriteColumn> cols;
    for (const QString& field : lines.value(0).trimmed().split(u';')) {
        const QStringList p = field.split(u':');
        if (p.size() < 3 || p[1].size() != 1)
            return fail(QStringLiteral("bad field ") + field);
        cols.push_back({p[0], p[1][0].toLatin1(), p[2].toInt(), p.size() > 3 ? p[3].toInt() : 0});
    }
    std::vector<QStringList> rows;
    for (int i = 1; i < lines.size(); ++i) {
        QString l = lines[i];
        if (l.endsWith(u'\r'))
            l.chop(1);
        if (!l.isEmpty())
            rows.push_back(l.split(u';'));
    }
    if (!writeTable(dbf, cols, rows))
        return fail(dbf + QStringLiteral(" cannot be written"));
    return true;
}

} // namespace kv::dbase
