// Raw connections to a running instance's socket that stall: what a flood
// of broken or hostile senders leaves the window holding.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// Connects and sends the first half of a request's header, then nothing
// more; blocks while the window's queue is full. -1 when it could not.
inline int halfSentConnection(const QString& socketPath)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(socketPath);
    std::copy(name.begin(), name.end(), address.sun_path);
    if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    const char half[6] = {'T', 'B', 'H', 0, 0, 0};
    if (::write(fd, half, sizeof half) != ssize_t(sizeof half)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The window's end of the connection is gone: the client reads the end.
inline bool closedByTheWindow(int fd)
{
    pollfd probe{fd, POLLIN, 0};
    char byte = 0;
    return ::poll(&probe, 1, 0) == 1 && ::recv(fd, &byte, 1, MSG_DONTWAIT) == 0;
}
