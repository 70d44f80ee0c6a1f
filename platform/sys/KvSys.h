#pragma once
// System services: the one injectable clock, identity and locale, program version,
// file times, "file in use" tests, folders and starting programs.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

namespace kv {

class SysError : public std::runtime_error {
public:
    explicit SysError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

// The one clock of the program. Everything that depends on the date or time reads it here.
namespace Clock {
QDateTime now();                                   // local time
void setOverride(std::function<QDateTime()> source); // tests; empty function restores the system clock
} // namespace Clock

namespace Identity {
QString logonName();      // the user's logon name (at most 256 characters)
QString localeName();     // e.g. "fr_BE"
QString languageCode();   // e.g. "fr"
QString countryCode();    // e.g. "BE"
QString hostAddress();    // first non-loopback IPv4 address of this host, else "127.0.0.1"
} // namespace Identity

// "major.minor.release.build" of the program; QCoreApplication::applicationVersion unless set.
namespace Version {
void setProgramVersion(const QString& v);
QString programVersion();
} // namespace Version

enum class FileTimeKind { Created, Accessed, Modified };
// Local date and time of a file. Created is the birth time where the file system records
// it (statx), else the last status change. Throws SysError when the file cannot be read.
QDateTime fileTime(const QString& path, FileTimeKind kind);
// True when the file system recorded a birth time for the file.
bool fileHasBirthTime(const QString& path);

// A file is in use when it exists and cannot be opened for writing, or when another
// process has it open or holds a lock on it (as seen through /proc). Never throws.
bool isFileInUse(const QString& path);

namespace Folders {
// Folder of the running executable, with a trailing separator.
QString programFolder();
// $XDG_DATA_HOME or ~/.local/share, no trailing separator.
QString commonAppData();
// Joins path parts with the platform separator; "\" in parts become the separator.
QString join(const QStringList& parts);
} // namespace Folders

namespace Process {
// Starts a program and waits for it to end while the caller's event loop keeps running,
// polling every pumpMs. Returns the exit code, or -1 when it could not start.
int runAndWait(const QString& program, const QStringList& args, int pumpMs = 200);
} // namespace Process

} // namespace kv
