#pragma once
// Who makes an archived document: the logon name, the CRM display name, the workstation's IP
// address and the running program.

#include "CrmTypes.h"

#include <QString>
#include <vector>

namespace kv::crm {

// The logon name of the current user (at most 256 characters): the account of the effective
// user id, else $USER or $LOGNAME. NomUtilisateur names the archive file, getUserShortName
// feeds the display-name query; both are this.
QString getUserShortName();
inline QString NomUtilisateur() { return getUserShortName(); }

// The CRM display name of a logon name ("SELECT DisplayName FROM TUser01 WHERE ShortName=?").
// No user directory, no row or a failing query (server down included) give the logon name.
QString getUserDisplayName(UserDirectory* users, const QString& logonName);

// One IPv4 address of a network interface.
struct NetInterface {
    QString name;
    bool up = false;
    bool loopback = false;
    QString ipv4; // dotted text
};
// The IPv4 addresses of the machine's interfaces, in the system's order.
std::vector<NetInterface> systemInterfaces();
// The first non-loopback IPv4 address of an interface that is up, else "127.0.0.1".
QString getPCIP(const std::vector<NetInterface>& interfaces);
inline QString getPCIP() { return getPCIP(systemInterfaces()); }

// ProgramUser: display name + " (" + IP address + ")".
QString getUserAndIP(const QString& displayName, const QString& ip);

// The running program file: its folder with a trailing separator and its name.
struct ProgramLocation {
    QString path;
    QString file;
};
ProgramLocation currentProgram();

} // namespace kv::crm
