// One running window per user. The first start takes a lock in the user's
// runtime folder and listens on a local socket beside it; a later start
// finds the lock taken, hands the file its command line names (or nothing,
// which brings the window to the front) over that socket and exits. So one
// process alone writes the settings, and a file opened from the desktop
// reaches the window already open, as the open-file events of other
// platforms do.
//
// Both sides agree on what happens to a request: the window answers that it
// has read it, and acts only once the sender confirms. A sender that gave up
// waiting before the answer confirms nothing, so a window that wakes late
// only comes to the front. Every connection has a time limit for each step;
// one that stalls is closed.
//
// A crashed instance leaves its socket file behind but never its lock (the
// kernel drops a lock with its holder), so the next start takes over and
// replaces the socket.
//
// GUI thread; start() blocks for at most its timeout.
#pragma once

#include "FileRoutes.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class QLocalServer;
class QLocalSocket;

class SingleInstance : public QObject
{
    Q_OBJECT

public:
    enum class Role {
        Primary,    // this process runs the window and takes the requests
        Running,    // another instance runs: nothing was sent to it yet
        HandedOver, // the running instance took the request: exit
        NoAnswer,   // one runs but did not answer in time: nothing was opened
        Alone,      // no lock or socket to be had: run without hand-over
    };

    // Connections held at once; a new one beyond closes the oldest that has
    // not said what it wants. Far below the descriptors a process may hold.
    static constexpr int maxConnections = 128;

    // folder: where the lock and the socket live; private to the user.
    explicit SingleInstance(QString folder, QObject* parent = nullptr);
    ~SingleInstance() override;

    // The user's runtime folder ($XDG_RUNTIME_DIR); empty when there is
    // none that only the user can reach.
    static QString userFolder();

    // Becomes the instance that runs (Primary), which gives a connection
    // stepMs for each step of a request, or finds one running (Running).
    Role claim(int stepMs = 5000);

    // A later start's request: hands route to the running instance and
    // waits up to timeoutMs for its answer (HandedOver or NoAnswer).
    Role handOver(const FileRoute& route, int timeoutMs = 5000);

    // claim, then, when another instance runs, handOver of route.
    Role start(const FileRoute& route, int timeoutMs = 5000);

    // Requests that came before are held until the receiver is ready;
    // from here on each is announced as it comes.
    void setReady();

    // Says on stderr that a handed-over path was not opened, and why.
    static void reportNotOpened(const QString& path, const char* why);

    // Stops listening and lets go of the lock, so that a start from now on
    // (a relaunch) runs on its own.
    void release();

signals:
    // A later start's request: a file or session to open, a name no way in
    // takes (Refused with its path), or nothing (Refused, empty path: to the
    // front only). Every confirmed request is announced, also while the
    // receiver still handles an earlier one (a box it shows, or a decode,
    // runs the events): the receiver decides what waits. A request whose
    // sender gave up is announced as nothing named.
    void requested(const FileRoute& route);

private:
    struct Connection;

    void accept();
    void readFrom(QLocalSocket* socket);
    // readFrom, after taking in what came while the events did not run.
    void readWhatCame(QLocalSocket* socket);
    void timedOut(QLocalSocket* socket);
    void gone(QLocalSocket* socket);
    Connection* find(QLocalSocket* socket);
    // Closes connections until one more may be held.
    void makeRoom();
    // Closes and forgets the connection; a request it answered but that
    // was never confirmed is withdrawn, saying why.
    void close(QLocalSocket* socket, const char* why = "its sender gave up waiting");
    void announce(const FileRoute& route);

    QString folder_;
    int stepMs_ = 5000;
    int lockFd_ = -1;
    QLocalServer* server_ = nullptr;
    // Open connections, oldest first.
    std::vector<std::unique_ptr<Connection>> connections_;
    QList<FileRoute> held_;
    bool ready_ = false;
};
