#pragma once
// Helpers for tests that start the suite's programs: who answers on a published name, and whether
// a process that is not our child has ended.

#include "common/ui/startup.h"

#include <QFile>
#include <QLocalSocket>

#include <cerrno>
#include <csignal>

#include <sys/socket.h>

namespace corvessa::testing {

// The process id of the program listening on a published name, 0 when none answers.
inline qint64 listenerPid(const QString& published) {
    QLocalSocket s;
    s.connectToServer(localSocketName(published));
    if (!s.waitForConnected(1000)) return 0;
    ucred cred{};
    socklen_t length = sizeof cred;
    if (::getsockopt(static_cast<int>(s.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &cred, &length) != 0)
        return 0;
    return cred.pid;
}

// A process is gone once it no longer exists or only its exit status waits to be collected.
inline bool processGone(qint64 pid) {
    if (::kill(static_cast<pid_t>(pid), 0) != 0) return errno == ESRCH;
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return true;
    const QByteArray fields = stat.readAll();
    return fields.mid(fields.lastIndexOf(')') + 2, 1) == "Z";
}

}  // namespace corvessa::testing
