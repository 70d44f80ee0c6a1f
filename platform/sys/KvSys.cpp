#include "KvSys.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QLocale>
#include <QNetworkInterface>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace kv {

namespace {
std::function<QDateTime()>& clockSource() {
    static std::function<QDateTime()> source;
    return source;
}
QString& versionOverride() {
    static QString v;
    return v;
}
} // namespace

QDateTime Clock::now() {
    auto& s = clockSource();
    return s ? s() : QDateTime::currentDateTime();
}

void Clock::setOverride(std::function<QDateTime()> source) { clockSource() = std::move(source); }

QString Identity::logonName() {
    QString name;
    if (struct passwd* pw = getpwuid(geteuid())) name = QString::fromLocal8Bit(pw->pw_name);
    if (name.isEmpty()) name = qEnvironmentVariable("USER");
    return name.left(256);
}

QString Identity::localeName() { return QLocale::system().name(); }
QString Identity::languageCode() { return QLocale::system().name().section(u'_', 0, 0); }
QString Identity::countryCode() { return QLocale::system().name().section(u'_', 1, 1); }

QString Identity::hostAddress() {
    const auto all = QNetworkInterface::allAddresses();
    for (const QHostAddress& a : all)
        if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback()) return a.toString();
    return QStringLiteral("127.0.0.1");
}

void Version::setProgramVersion(const QString& v) { versionOverride() = v; }

QString Version::programVersion() {
    if (!versionOverride().isEmpty()) return versionOverride();
    return QCoreApplication::applicationVersion();
}

static bool statxTimes(const QString& path, struct statx& sx) {
    const QByteArray p = QFile::encodeName(path);
    return statx(AT_FDCWD, p.constData(), 0, STATX_BASIC_STATS | STATX_BTIME, &sx) == 0;
}

static QDateTime toLocal(const struct statx_timestamp& t) {
    return QDateTime::fromMSecsSinceEpoch(qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000);
}

bool fileHasBirthTime(const QString& path) {
    struct statx sx {};
    return statxTimes(path, sx) && (sx.stx_mask & STATX_BTIME);
}

QDateTime fileTime(const QString& path, FileTimeKind kind) {
    struct statx sx {};
    if (!statxTimes(path, sx))
        throw SysError(QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(strerror(errno))));
    switch (kind) {
    case FileTimeKind::Created:
        return (sx.stx_mask & STATX_BTIME) ? toLocal(sx.stx_btime) : toLocal(sx.stx_ctime);
    case FileTimeKind::Accessed: return toLocal(sx.stx_atime);
    case FileTimeKind::Modified: break;
    }
    return toLocal(sx.stx_mtime);
}

bool isFileInUse(const QString& path) {
    const QByteArray p = QFile::encodeName(path);
    struct stat st {};
    if (::stat(p.constData(), &st) != 0) return false; // does not exist
    int fd = ::open(p.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return true; // read-only, no rights, ...
    // A lock held by another process on the file.
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    bool locked = ::fcntl(fd, F_GETLK, &fl) == 0 && fl.l_type != F_UNLCK;
    ::close(fd);
    if (locked) return true;
    // flock() and POSIX locks of other processes, through /proc/locks:
    // "1: FLOCK  ADVISORY  WRITE 1234 08:02:131 0 EOF" (pid, major:minor:inode in hex:hex:dec).
    QFile locks(QStringLiteral("/proc/locks"));
    if (locks.open(QIODevice::ReadOnly)) {
        const qint64 self = qint64(getpid());
        for (const QByteArray& line : locks.readAll().split('\n')) {
            const QStringList f = QString::fromLatin1(line).simplified().split(u' ');
            for (int i = 1; i < f.size(); ++i) {
                const QStringList dev = f[i].split(u':');
                if (dev.size() != 3) continue;
                bool ok1 = false, ok2 = false, ok3 = false, okPid = false;
                unsigned maj = dev[0].toUInt(&ok1, 16), min = dev[1].toUInt(&ok2, 16);
                qulonglong ino = dev[2].toULongLong(&ok3);
                qint64 pid = f[i - 1].toLongLong(&okPid);
                if (ok1 && ok2 && ok3 && ino == qulonglong(st.st_ino) && maj == major(st.st_dev)
                    && min == minor(st.st_dev) && (!okPid || pid != self))
                    return true;
                break;
            }
        }
    }
    const QString self = QString::number(getpid());
    QDirIterator procs(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (procs.hasNext()) {
        procs.next();
        const QString pid = procs.fileName();
        if (pid == self || pid.isEmpty() || !pid.at(0).isDigit()) continue;
        QDir fdDir(procs.filePath() + QStringLiteral("/fd"));
        const QStringList fds = fdDir.entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot);
        for (const QString& f : fds) {
            struct stat target {};
            const QByteArray link = QFile::encodeName(fdDir.filePath(f));
            if (::stat(link.constData(), &target) == 0 && target.st_ino == st.st_ino && target.st_dev == st.st_dev)
                return true;
        }
    }
    return false;
}

QString Folders::programFolder() {
    QString dir = QCoreApplication::applicationDirPath();
    if (!dir.endsWith(u'/')) dir += u'/';
    return dir;
}

QString Folders::commonAppData() {
    QString v = qEnvironmentVariable("XDG_DATA_HOME");
    if (v.isEmpty()) v = QDir::homePath() + QStringLiteral("/.local/share");
    while (v.size() > 1 && v.endsWith(u'/')) v.chop(1);
    return v;
}

QString Folders::join(const QStringList& parts) {
    QString out;
    for (QString p : parts) {
        p.replace(u'\\', u'/');
        if (p.isEmpty()) continue;
        if (out.isEmpty()) { out = p; continue; }
        if (!out.endsWith(u'/')) out += u'/';
        while (p.startsWith(u'/')) p.remove(0, 1);
        out += p;
    }
    return out;
}

int Process::runAndWait(const QString& program, const QStringList& args, int pumpMs) {
    QProcess proc;
    proc.start(program, args);
    if (!proc.waitForStarted(5000)) return -1;
    while (!proc.waitForFinished(pumpMs))
        QCoreApplication::processEvents(QEventLoop::AllEvents, pumpMs);
    return proc.exitStatus() == QProcess::NormalExit ? proc.exitCode() : -1;
}

} // namespace kv
