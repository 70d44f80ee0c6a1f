#pragma once
// Zip archives through libzip: entries stored under bare file names, compressed with
// libzip's default method. Writing goes through libzip's own temporary file beside the
// archive, renamed over it only when the whole archive was written.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

namespace kv::zip {

class ZipError : public std::runtime_error {
public:
    explicit ZipError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

struct Entry {
    QString name;   // bare file name: no folder, no "." or ".."
    QByteArray data;
};

// Adds the entries to the archive at path, creating it when missing. The entries of an
// existing archive stay; an entry of the same name is replaced. On failure the archive is
// left as it was, no temporary file remains, and ZipError tells why.
void addEntries(const QString& archivePath, const std::vector<Entry>& entries);

// The names of an archive's entries, in archive order.
QStringList entryNames(const QString& archivePath);
// The content of one entry; throws ZipError when it is missing.
QByteArray readEntry(const QString& archivePath, const QString& name);

// True when the file name matches one of the masks ("*.dll;*.Old"), letter case ignored.
bool matchesMasks(const QString& fileName, const QString& masks);

} // namespace kv::zip
