/*
 * Gathers user, network and program details from the system and falls back to a default where a
 * lookup gives nothing. The logon name can go through getUserDisplayName, whose result
 * getUserAndIP joins with the address that getPCIP picks from the interface list. No state is kept
 * between calls.
 */
#include "CrmIdentity.h"

#include <QFileInfo>

#include <arpa/inet.h>
#include <cstdlib>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace kv::crm {

QString getUserShortName()
{
    QString name;
    std::vector<char> buf(16384);
    passwd pw{};
    passwd* found = nullptr;
    // getpwuid_r puts the strings of pw into buf, so buf must live until pw_name is copied. An
    // unknown user id is no error: the call returns 0 and leaves found null.
    if (getpwuid_r(geteuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_name)
        name = QString::fromLocal8Bit(found->pw_name);
    if (name.isEmpty()) {
        for (const char* var : {"USER", "LOGNAME"}) {
            const char* v = std::getenv(var);
            if (v && *v) {
                name = QString::fromLocal8Bit(v);
                break;
            }
        }
    }
    return name.left(256);
}

QString getUserDisplayName(UserDirectory* users, const QString& logonName)
{
    if (!users)
        return logonName;
    auto r = users->displayName(logonName);
    if (!r || !r.value())
        return logonName;
    return *r.value();
}

std::vector<NetInterface> systemInterfaces()
{
    std::vector<NetInterface> out;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return out;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        // ifa_addr may be null, and the cast to sockaddr_in below holds only for AF_INET.
        if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET)
            continue;
        char text[INET_ADDRSTRLEN] = {0};
        const auto* sin = reinterpret_cast<const sockaddr_in*>(a->ifa_addr);
        if (!inet_ntop(AF_INET, &sin->sin_addr, text, sizeof text))
            continue;
        NetInterface n;
        n.name = QString::fromLocal8Bit(a->ifa_name ? a->ifa_name : "");
        n.up = (a->ifa_flags & IFF_UP) != 0;
        n.loopback = (a->ifa_flags & IFF_LOOPBACK) != 0;
        n.ipv4 = QString::fromLatin1(text);
        out.push_back(n);
    }
    freeifaddrs(list);
    return out;
}

QString getPCIP(const std::vector<NetInterface>& interfaces)
{
    for (const auto& n : interfaces) {
        if (!n.up || n.loopback || n.ipv4.isEmpty())
            continue;
        in_addr a{};
        if (inet_pton(AF_INET, n.ipv4.toLatin1().constData(), &a) != 1)
            continue;
        if ((ntohl(a.s_addr) >> 24) == 127)
            continue;
        return n.ipv4;
    }
    return QStringLiteral("127.0.0.1");
}

QString getUserAndIP(const QString& displayName, const QString& ip)
{
    return displayName + QStringLiteral(" (") + ip + QStringLiteral(")");
}

ProgramLocation currentProgram()
{
    const QFileInfo exe(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath());
    ProgramLocation p;
    p.file = exe.fileName();
    p.path = exe.absolutePath();
    // The root folder is already "/" and must not get a second separator.
    if (!p.path.endsWith(u'/'))
        p.path += u'/';
    return p;
}

} // namespace kv::crm
