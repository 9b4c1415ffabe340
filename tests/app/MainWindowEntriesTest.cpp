// The ways in besides the open dialog, and the busy flag that keeps every
// entry out while a recording opens.
#include "ShellTestSupport.h"

#include "AudioPlayer.h"
#include "FileNameCodec.h"
#include "FileRoutes.h"
#include "MetaDataThread.h"
#include "PathsManager.h"
#include "RowName.h"
#include "SingleInstance.h"
#include "StalledSenders.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileOpenEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

using shell_test::ShellTest;

// Goes through the first menu-bar menu and returns the submenu of the first action that has one,
// or nullptr if none does; every caller dereferences the result without checking it.
QMenu* recentMenu(MainWindow& window)
{
    for (QAction* action : window.menuBar()->actions().at(0)->menu()->actions()) {
        if (action->menu())
            return action->menu();
    }
    return nullptr;
}

// Flattens the recent menu into one list in menu order, with each separator as "|", so a whole
// menu can be compared against a literal such as {aif, upper, "|", "&Clear Recent"}.
QStringList recentTexts(MainWindow& window)
{
    QStringList texts;
    for (QAction* action : recentMenu(window)->actions())
        texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
    return texts;
}

// The mime data can live on the stack because sendEvent delivers the drop synchronously, before
// this function returns.
void drop(MainWindow& window, const QList<QUrl>& urls)
{
    QMimeData mime;
    mime.setUrls(urls);
    QDropEvent event(QPointF(500, 300), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &event);
}

// Reports whether the window's drag-enter handler accepted these URLs.
bool dragAccepted(MainWindow& window, const QList<QUrl>& urls)
{
    QMimeData mime;
    mime.setUrls(urls);
    QDragEnterEvent event(QPoint(500, 300), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Starts unaccepted so the result reflects only the handler's decision and not the event's
    // default state.
    event.setAccepted(false);
    QApplication::sendEvent(&window, &event);
    return event.isAccepted();
}

TEST_F(ShellTest, EveryEntryFiredWhileARecordingOpensStartsNothing)
{
    const QString first = writeRecording("first.wav", 441000);
    const QString second = writeRecording("second.wav");
    makeWindow();
    // A hand-made entry for the second recording is put at the top of the recent menu, so that
    // triggering a recent entry is one of the ways in tried while the window is busy.
    QAction* recentEntry = new QAction(second, recentMenu(*window));
    recentMenu(*window)->insertAction(recentMenu(*window)->actions().first(), recentEntry);
    // Snapshot of the menu: afterwards the only change allowed is the first recording added in
    // front of it.
    const QStringList recentBefore = recentTexts(*window);

    int reached = 0;
    QStringList results;
    // Runs inside the decode's first progress call, which lets events run.
    QTimer::singleShot(0, window.get(), [&] {
        // Counts the runs so the check below can prove the lambda ran exactly once and did not run
        // after the open.
        ++reached;
        EXPECT_TRUE(window->isBusy());
        // Both the named open and the dialog open must return 1 while busy.
        results << QString::number(window->open(second, false)) << QString::number(window->open());
        drop(*window, {QUrl::fromLocalFile(second)});
        QFileOpenEvent fileOpen(second);
        QApplication::sendEvent(qApp, &fileOpen);
        // A refused file would normally bring up a box, so the empty dialog log below also covers
        // this entry.
        window->takeHandOver({FileKind::Refused, temp.filePath("notes.txt")});
        recentEntry->trigger();
        // invokeMethod returning true only shows that each slot exists and was called; its effect
        // is checked by the player, the analysis thread and the empty dialog log.
        for (const char* slot : {"delayedLoad", "openCD", "clearRecent", "playStop", "pause",
                                 "playFromSelectionStart", "saveSessionFileAs", "saveSessionFile", "loadSession",
                                 "exportAudioMP3", "exportSelection", "exportRiffWav", "exportSongWav"})
            EXPECT_TRUE(QMetaObject::invokeMethod(window.get(), slot)) << slot;
        EXPECT_TRUE(QMetaObject::invokeMethod(
            window.get(), "recalculateChords",
            Q_ARG(QVector<QVector<int>>, QVector<QVector<int>>(12, QVector<int>(7, 1)))));
        EXPECT_FALSE(window->player()->isPlaying());
        EXPECT_FALSE(window->analysisThread()->isRunning());
    });
    // This open is the one the timer interrupts; it must still succeed and leave the first
    // recording loaded.
    ASSERT_EQ(window->open(first, false), 0);
    window->analysisThread()->wait();
    // Delivers anything queued during the busy period, so a request that was merely deferred would
    // show up in the checks below.
    QCoreApplication::processEvents();

    EXPECT_EQ(reached, 1);
    EXPECT_EQ(results, (QStringList{"1", "1"})) << "open refuses without a box";
    EXPECT_TRUE(dialogs->log.isEmpty()) << dialogs->log.join("\n").toStdString();
    EXPECT_EQ(window->paths()->getFileName(), first);
    EXPECT_EQ(window->recording().sampleCount, 441000);
    // The first recording goes to the front and nothing else changes: the clearRecent call and the
    // second open left no trace.
    EXPECT_EQ(recentTexts(*window), QStringList{first} + recentBefore) << "no clearing, no second entry";
    EXPECT_FALSE(window->isBusy());
}

TEST_F(ShellTest, ADropOpensEachFileInTurnAndTheAnalysisRefusesTheSecond)
{
    const QString first = writeRecording("FIRST.WAV");
    const QString second = writeRecording("second.wav");
    makeWindow();
    // A text file alone and a .tbm file alone are refused at drag-enter, but adding one wav file
    // makes the same kind of list acceptable.
    EXPECT_FALSE(dragAccepted(*window, {QUrl::fromLocalFile(temp.filePath("notes.txt"))}));
    EXPECT_FALSE(dragAccepted(*window, {QUrl::fromLocalFile(temp.filePath("song.tbm"))}));
    EXPECT_TRUE(
        dragAccepted(*window, {QUrl::fromLocalFile(temp.filePath("notes.txt")), QUrl::fromLocalFile(first)}));

    // Only the first wav file opens. The second is tried while the first one's analysis still runs
    // and produces the single warning checked below. The text file produces no box.
    drop(*window,
         {QUrl::fromLocalFile(temp.filePath("notes.txt")), QUrl::fromLocalFile(first),
          QUrl::fromLocalFile(second)});
    window->analysisThread()->wait();
    // The path is kept exactly as dropped, upper-case extension included.
    EXPECT_EQ(window->paths()->getFileName(), first) << "opened as dropped, capitals and all";
    ASSERT_EQ(dialogs->log.size(), 1);
    EXPECT_TRUE(dialogs->log.at(0).startsWith("warning:Cannot load file:Meta data extraction still running!"));
}

TEST_F(ShellTest, AnOpenFileEventOpensTheRecordingAndGoesOnToItsReceiver)
{
    const QString path = writeRecording("song.wav");
    makeWindow();
    QFileOpenEvent event(path);
    // The event goes to the application object and not to the window, yet the window is the one
    // that opens the file.
    QApplication::sendEvent(qApp, &event);
    window->analysisThread()->wait();
    EXPECT_EQ(window->paths()->getFileName(), path);
}

TEST_F(ShellTest, AHandedOverRequestRaisesTheWindowAndOpensAsAnOpenFileEvent)
{
    const QString song = writeRecording("SONG.WAV");
    const QString session = temp.filePath("practice.tb");
    QFile file(session);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A minimal session that names the song and turns looping on; the test later checks both.
    file.write(("<!DOCTYPE TBXML><tbxml><fileName>" + song + "</fileName><looped>1</looped></tbxml>").toUtf8());
    file.close();
    makeWindow();

    window->showMinimized();
    // A refused request with no path only raises the window: no box and no open.
    window->takeHandOver({FileKind::Refused, QString()});
    EXPECT_FALSE(window->isMinimized()) << "nothing named: only to the front";
    EXPECT_TRUE(dialogs->log.isEmpty());

    window->showMinimized();
    window->takeHandOver({FileKind::Audio, song});
    EXPECT_FALSE(window->isMinimized());
    // The open can come from a queued call, so events are run before waiting on the analysis.
    QCoreApplication::processEvents();
    window->analysisThread()->wait();
    EXPECT_EQ(window->paths()->getFileName(), song);

    // A session hand-over loads the session file, and its looped flag reaches the player.
    window->takeHandOver({FileKind::Session, session});
    QCoreApplication::processEvents();
    EXPECT_EQ(window->paths()->getSessionFileName(), session);
    EXPECT_TRUE(window->player()->isLooping());

    // A refused request that names a file is the only case here that shows a box, an information
    // box.
    window->takeHandOver({FileKind::Refused, temp.filePath("notes.txt")});
    ASSERT_EQ(dialogs->log.size(), 1);
    EXPECT_TRUE(dialogs->log.at(0).startsWith("information:Cannot load file:Selected file is not supported."));
}

// --- Later starts: the hand-over over the instance socket ----------------

using Role = SingleInstance::Role;

// The sockets among this process's descriptors (opening a recording starts
// threads that keep descriptors of their own).
int openSockets()
{
    // Counts the /proc/self/fd entries whose link target starts with "socket:" (Linux only). The
    // count is taken as a difference from a baseline, so the descriptors of other threads cancel
    // out.
    int sockets = 0;
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : descriptors.entryList(QDir::NoDotAndDotDot | QDir::System | QDir::AllEntries)) {
        const QByteArray target = QFile::encodeName(descriptors.filePath(fd));
        // readlink does not write a terminating NUL; the zeroed buffer and the size minus one keep
        // the link text terminated for strncmp.
        char link[64] = {};
        if (::readlink(target.constData(), link, sizeof link - 1) > 0 && std::strncmp(link, "socket:", 7) == 0)
            ++sockets;
    }
    return sockets;
}

// A later start on a thread of its own, as another process would be.
std::unique_ptr<QThread> startLater(const QString& folder, const FileRoute& route, int waitMs, Role& role)
{
    // The thread writes role through a reference, so the caller must keep role alive and wait on
    // the thread before either goes away, as every caller here does.
    std::unique_ptr<QThread> later(
        QThread::create([folder, route, waitMs, &role] { role = SingleInstance(folder).start(route, waitMs); }));
    later->start();
    return later;
}

// Runs the events until done, for a minute at most: false when it never was.
bool runEventsUntil(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    // Polls the condition between event rounds of at most 10 ms each and gives up after 60000 ms
    // of elapsed time.
    while (!done()) {
        if (clock.elapsed() > 60000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Gives every hand-over case its own socket folder, apart from temp.
class HandOverTest : public ShellTest
{
protected:
    QTemporaryDir folder;
    // Declared after folder, so the folder already exists when the instance is built from its
    // path.
    SingleInstance instance{folder.path()};
};

TEST_F(HandOverTest, AFloodShowsOneBoxAtATimeClosesStalledConnectionsAndANormalHandOverStillOpens)
{
    const QString song = writeRecording("song.wav");
    const QString notes = temp.filePath("notes.txt");
    // A window that gives a connection a second to deliver its request.
    ASSERT_EQ(instance.start({FileKind::Refused, QString()}, 1000), Role::Primary);
    makeWindow();
    window->listenTo(&instance);
    // The baseline is taken after listening starts, so the listener's own socket is not counted as
    // a leak.
    const int socketsBefore = openSockets();
    // The handler must be a captureless lambda to convert to QtMessageHandler, so it reaches the
    // list through a static pointer.
    static QStringList* printed = nullptr;
    QStringList messages;
    printed = &messages;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { printed->append(text); });

    // While the first box is up, the requests keep coming in.
    std::atomic<int> startsLeft{300};
    std::atomic<bool> stallsMade{false};
    // Each refusal is shown, or printed on stderr.
    auto accounted = [&] {
        // Each of the 300 refusals must end up either as a box or as a printed "not opened" line;
        // the total must reach exactly 300.
        return dialogs->log.filter("information:Cannot load file:").size()
            + messages.filter(notes + " not opened").size();
    };
    // The flood is over only when all 300 starts have returned, all 500 stalls have been opened
    // and all 300 refusals are accounted for.
    auto floodOver = [&] { return startsLeft == 0 && stallsMade && accounted() == 300; };
    // Armed as the flood begins: it fires when the window next runs its
    // events, which it must do while the box is up and the flood goes on.
    bool answered = false;
    bool answeredDuringTheFlood = false;
    QTimer::singleShot(0, window.get(), [&] { answered = true; });
    // Runs while the fake box is up. It keeps the events going until the flood is over, so every
    // later request must be handled while one box is shown.
    dialogs->whileShown = [&] {
        runEventsUntil(floodOver);
        answeredDuringTheFlood = answered;
    };

    // Starts as Alone so that a start which never got its answer cannot pass the HandedOver count.
    std::vector<Role> roles(300, Role::Alone);
    std::vector<std::unique_ptr<QThread>> starts;
    // Six threads share the 300 starts by stride: thread t takes t, t+6, … up to 294 + t, which
    // gives 50 each and covers every index once.
    for (int t = 0; t < 6; ++t) {
        starts.emplace_back(QThread::create([&, t] {
            for (int i = t; i < 300; i += 6) {
                roles[size_t(i)] = SingleInstance(folder.path()).start({FileKind::Refused, notes}, 30000);
                --startsLeft;
            }
        }));
        starts.back()->start();
    }
    std::vector<int> stalls;
    // Opens 500 connections that send only part of a request; -1 marks a connection that could not
    // be made.
    std::thread staller([&] {
        for (int i = 0; i < 500; ++i)
            stalls.push_back(halfSentConnection(folder.filePath("tonbrook.socket")));
        stallsMade = true;
    });
    EXPECT_TRUE(runEventsUntil(floodOver));
    staller.join();
    for (auto& start : starts)
        start->wait();

    EXPECT_EQ(std::count(roles.begin(), roles.end(), Role::HandedOver), 300) << "the window took every request";
    EXPECT_EQ(std::count(stalls.begin(), stalls.end(), -1), 0);
    // The handler is restored before the box counts are read; messages stops growing from here on.
    qInstallMessageHandler(previous);
    EXPECT_EQ(dialogs->mostShown, 1) << "boxes on screen at once";
    EXPECT_TRUE(answeredDuringTheFlood) << "the window ran its events while the box was up";
    for (size_t i = 0; i < roles.size(); ++i) {
        // Each refused start must still have a message to print, because nothing was opened for
        // it.
        EXPECT_FALSE(handOverMessage(roles[i], {FileKind::Refused, notes}).isEmpty())
            << "start " << i << " says nothing was opened";
    }

    // A normal hand-over while the stalled connections are still held.
    dialogs->whileShown = nullptr;
    window->showMinimized();
    Role role = Role::Alone;
    auto later = startLater(folder.path(), {FileKind::Audio, song}, 30000, role);
    runEventsUntil([&] { return later->isFinished(); });
    later->wait();
    EXPECT_EQ(role, Role::HandedOver);
    EXPECT_TRUE(runEventsUntil([&] { return window->paths()->getFileName() == song; }));
    window->analysisThread()->wait();
    EXPECT_EQ(window->paths()->getFileName(), song);
    EXPECT_FALSE(window->isMinimized());

    // Every stalled connection is closed by the window in its time.
    EXPECT_TRUE(runEventsUntil([&] { return std::all_of(stalls.begin(), stalls.end(), closedByTheWindow); }))
        << "stalled connections still held";
    // Sockets that the window released with deleteLater are only closed once the deferred deletes
    // run, so they are flushed before counting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Only the 500 client ends held in stalls remain open; closing them must bring the count back
    // to the baseline.
    EXPECT_EQ(openSockets(), socketsBefore + 500) << "only the test's own ends are left";
    for (int fd : stalls)
        ::close(fd);
    EXPECT_EQ(openSockets(), socketsBefore);
}

// What a later start says, against what the window then does.
struct BusyCase
{
    const char* name;
    // How long the window runs no events after the request: -1 until the
    // later start has given up waiting.
    int busyMs;
    // How long the later start waits for the window to answer.
    int waitMs;
    // Whether the window ends up showing the song.
    bool opens;
};

class HandOverToABusyWindow : public HandOverTest, public ::testing::WithParamInterface<BusyCase>
{
};

TEST_P(HandOverToABusyWindow, TheLaterStartsWordsMatchWhatTheWindowDoes)
{
    const BusyCase c = GetParam();
    const QString song = writeRecording("song.wav");
    ASSERT_EQ(instance.start({FileKind::Refused, QString()}), Role::Primary);
    makeWindow();
    window->listenTo(&instance);
    window->showMinimized();
    QCoreApplication::processEvents();

    Role role = Role::Alone;
    auto later = startLater(folder.path(), {FileKind::Audio, song}, c.waitMs, role);
    // Keeps the main thread from running events, so the window is busy: either until the later
    // start's own wait has run out, or for busyMs.
    if (c.busyMs < 0)
        later->wait();
    else
        QThread::msleep(c.busyMs);
    runEventsUntil([&] { return later->isFinished(); });
    later->wait();
    // The window wakes and does what it does with the request.
    EXPECT_TRUE(runEventsUntil([&] { return !window->isMinimized(); })) << "the window comes to the front";
    // Twenty rounds of up to 10 ms each let a queued open begin before the analysis thread is
    // waited on.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    window->analysisThread()->wait();

    const bool opened = window->paths()->getFileName() == song;
    EXPECT_EQ(opened, c.opens);
    const QString said = handOverMessage(role, {FileKind::Audio, song});
    // The later start's message says "nothing was opened" exactly when the window did not open the
    // song; the two sides must never disagree.
    EXPECT_EQ(said.contains("nothing was opened"), !opened) << said.toStdString();
    EXPECT_TRUE(dialogs->log.isEmpty());
}

// With a 300 ms wait the later start gives up before the window runs its events, so it must not
// open. A 100 ms stall against a 60000 ms wait opens.
INSTANTIATE_TEST_SUITE_P(Waits, HandOverToABusyWindow,
                         ::testing::Values(BusyCase{"busy_until_the_later_start_gives_up", -1, 300, false},
                                           BusyCase{"busy_for_less_than_the_wait", 100, 60000, true}),
                         RowName());

// A later start's file asked for while the window cannot take it yet waits,
// and opens once the window is free: the file asked for last is the one
// shown.
enum class NotFree {
    Decoding,         // inside the decode of the first recording
    DecodingSaved,    // inside the decode of one with a saved analysis: no analysis runs after it
    Analysing,        // the first recording's analysis runs
    ShowingABox,      // an earlier request's box is up
    DecodingTwoAsked, // two requests during the decode: the later wins
    DecodingBySocket, // a real later start during the decode
};

struct WaitCase
{
    const char* name;
    NotFree when;
};

class HandOverWhileNotFree : public HandOverTest, public ::testing::WithParamInterface<WaitCase>
{
};

TEST_P(HandOverWhileNotFree, TheFileWaitsAndOpensOnceTheWindowIsFree)
{
    const NotFree when = GetParam().when;
    const QString first = writeRecording("first.wav", 441000);
    const QString second = writeRecording("second.wav");
    const QString third = writeRecording("third.wav");
    ASSERT_EQ(instance.start({FileKind::Refused, QString()}), Role::Primary);
    makeWindow();
    window->listenTo(&instance);
    // Same static-pointer route as above, because the message handler cannot capture.
    static QStringList* printed = nullptr;
    QStringList messages;
    printed = &messages;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { printed->append(text); });

    // True for the four decode cases; Analysing and ShowingABox ask from outside the decode.
    const bool whileDecoding = when != NotFree::Analysing && when != NotFree::ShowingABox;
    // The file expected to end up shown: the third when two are asked for, since the later request
    // replaces the earlier one.
    const QString last = when == NotFree::DecodingTwoAsked ? third : second;
    Role role = Role::Alone;
    int reached = 0;
    auto ask = [&] {
        // The decode can run events more than once; only the first call asks, which the check
        // reached == 1 confirms.
        if (reached++ > 0)
            return;
        if (when == NotFree::DecodingBySocket) {
            // The decode runs the events while the later start waits.
            auto later = startLater(folder.path(), {FileKind::Audio, second}, 30000, role);
            runEventsUntil([&] { return later->isFinished(); });
            later->wait();
            // The socket request arrives through events, so they run until the window has recorded
            // the waiting file.
            runEventsUntil([&] { return !window->waitingHandOver().isEmpty(); });
        } else {
            window->takeHandOver({FileKind::Audio, second});
            if (when == NotFree::DecodingTwoAsked)
                window->takeHandOver({FileKind::Audio, third});
        }
        // The request is held as waiting and is not opened inside the busy period.
        EXPECT_EQ(window->waitingHandOver(), last);
    };
    if (when == NotFree::ShowingABox) {
        dialogs->whileShown = ask;
        // The refused file's box is shown, and ask runs while it is up; when takeHandOver returns,
        // the second file is still waiting.
        window->takeHandOver({FileKind::Refused, temp.filePath("notes.txt")});
        EXPECT_EQ(window->waitingHandOver(), second) << "it waits for the box";
    } else {
        if (when == NotFree::DecodingSaved) {
            // A first full open and analysis save the analysis, so the open below reads it and
            // starts no analysis thread.
            ASSERT_EQ(window->open(first, false), 0);
            ASSERT_TRUE(window->analysisThread()->wait(60000));
        }
        if (whileDecoding)
            QTimer::singleShot(0, window.get(), ask);
        ASSERT_EQ(window->open(first, false), 0);
        // The open returns with the first file still shown: the waiting file is taken up later.
        EXPECT_EQ(window->paths()->getFileName(), first);
        if (when == NotFree::DecodingSaved) {
            // Only the end of the open itself can take the file up.
            EXPECT_FALSE(window->analysisThread()->isRunning()) << "the saved analysis was read";
        }
        if (when == NotFree::Analysing) {
            ASSERT_TRUE(window->analysisThread()->isRunning());
            // Asks while the analysis runs after the open has returned.
            ask();
        }
    }

    EXPECT_TRUE(runEventsUntil([&] {
        // Waits until the waiting file is shown and the window is fully idle: nothing waiting, not
        // busy, no analysis running.
        return window->paths()->getFileName() == last && window->waitingHandOver().isEmpty() && !window->isBusy()
            && !window->analysisThread()->isRunning();
    }));
    qInstallMessageHandler(previous);
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(window->paths()->getFileName(), last);
    // The file opened from the waiting slot goes to the top of the recent list like any other
    // open.
    EXPECT_EQ(recentTexts(*window).indexOf(last), 0);
    if (when == NotFree::DecodingBySocket) {
        EXPECT_EQ(role, Role::HandedOver);
        EXPECT_TRUE(handOverMessage(role, {FileKind::Audio, second}).isEmpty()) << "the later start exits 0";
    }
    if (when == NotFree::DecodingTwoAsked) {
        // The replaced request is reported on stderr exactly once and not in a box.
        EXPECT_EQ(messages.filter(second + " not opened: a later request replaced it").size(), 1);
    }
    // Only the ShowingABox case's refusal box may appear; every waiting open shows none.
    const int boxes = when == NotFree::ShowingABox ? 1 : 0;
    EXPECT_EQ(dialogs->log.size(), boxes) << dialogs->log.join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, HandOverWhileNotFree,
                         ::testing::Values(WaitCase{"decoding", NotFree::Decoding},
                                           WaitCase{"decoding_with_a_saved_analysis", NotFree::DecodingSaved},
                                           WaitCase{"analysing", NotFree::Analysing},
                                           WaitCase{"showing_a_box", NotFree::ShowingABox},
                                           WaitCase{"decoding_two_asked", NotFree::DecodingTwoAsked},
                                           WaitCase{"decoding_by_socket", NotFree::DecodingBySocket}),
                         RowName());

TEST_F(ShellTest, AFileHandedOverBeforeTheCommandLinesOwnOpenedTakesItsPlace)
{
    const QString song = writeRecording("song.wav");
    makeWindow();
    auto* timer = window->findChild<QTimer*>("startupLoadTimer");
    ASSERT_NE(timer, nullptr);
    // Started by hand to stand in for a command-line file still pending at startup; a hand-over
    // naming a file must stop it.
    timer->start();
    window->takeHandOver({FileKind::Audio, song});
    EXPECT_FALSE(timer->isActive()) << "the command line's file is not opened over it";
    window->analysisThread()->wait();
    EXPECT_EQ(window->paths()->getFileName(), song);

    // Nothing named, or a name no way in takes, leaves the command line's.
    for (const FileRoute& route :
         {FileRoute{FileKind::Refused, QString()}, FileRoute{FileKind::Refused, temp.filePath("notes.txt")}}) {
        timer->start();
        window->takeHandOver(route);
        EXPECT_TRUE(timer->isActive()) << route.path.toStdString();
    }
}

TEST_F(ShellTest, ARecentEntryOpensAsStoredAndClearRecentOnlyClears)
{
    const QString upper = writeRecording("Song.MP3.wav");
    const QString aif = writeRecording("take.aif");
    makeWindow();
    // Each insert goes to the top, so the menu starts with upper, then aif, then the existing
    // separator and Clear Recent.
    recentMenu(*window)->insertAction(recentMenu(*window)->actions().first(),
                                      new QAction(aif, recentMenu(*window)));
    recentMenu(*window)->insertAction(recentMenu(*window)->actions().first(),
                                      new QAction(upper, recentMenu(*window)));

    // Index 1 is the aif entry; opening it moves it to the front, which makes upper index 1 for
    // the next trigger.
    recentMenu(*window)->actions().at(1)->trigger();
    window->analysisThread()->wait();
    EXPECT_EQ(window->paths()->getFileName(), aif) << "an .aif entry opens as audio";
    EXPECT_EQ(recentTexts(*window), (QStringList{aif, upper, "|", "&Clear Recent"}));

    recentMenu(*window)->actions().at(1)->trigger();
    window->analysisThread()->wait();
    EXPECT_EQ(window->paths()->getFileName(), upper);
    EXPECT_EQ(recentTexts(*window), (QStringList{upper, aif, "|", "&Clear Recent"}));

    // The last action is Clear Recent: it empties and disables the menu without opening anything.
    recentMenu(*window)->actions().last()->trigger();
    EXPECT_TRUE(recentMenu(*window)->actions().isEmpty());
    EXPECT_FALSE(recentMenu(*window)->isEnabled());
    EXPECT_EQ(window->paths()->getFileName(), upper) << "nothing opened";
    EXPECT_TRUE(dialogs->log.isEmpty());
}

TEST_F(ShellTest, ARecentEntryWithAnAmpersandOpensItsOwnPath)
{
    const QString duo = writeRecording("Simon & Garfunkel.wav");
    const QString other = writeRecording("other.wav");
    makeWindow();
    ASSERT_EQ(window->open(duo, false), 0);
    window->analysisThread()->wait();
    // After two opens the menu holds other, then duo, so index 1 is the entry with the ampersand.
    ASSERT_EQ(window->open(other, false), 0);
    window->analysisThread()->wait();

    recentMenu(*window)->actions().at(1)->trigger();
    window->analysisThread()->wait();
    EXPECT_EQ(window->paths()->getFileName(), duo);
    // The entry's iconText must be the path exactly as named, ampersand included.
    EXPECT_EQ(recentMenu(*window)->actions().at(0)->iconText(), duo) << "shown as it is named";
    EXPECT_TRUE(dialogs->log.isEmpty());
}

// Every way in, with the path it is given: "command_line" as delayedLoad
// routes the arguments (here the test runner's own).
class EveryRoute : public ShellTest, public ::testing::WithParamInterface<const char*>
{
protected:
    // Captured when the fixture is built, before SetUp installs the file-name codec, so TearDown
    // can put back the one that was there before.
    QTextCodec* previousCodec = QTextCodec::codecForLocale();

    void SetUp() override
    {
        ShellTest::SetUp();
        // As the application runs: file names keep their bytes.
        FileNameCodec::install();
    }
    void TearDown() override
    {
        ShellTest::TearDown();
        // Only the codec lists a name that is no UTF-8 for removal.
        temp.remove();
        QTextCodec::setCodecForLocale(previousCodec);
    }

    // Opens the path by the route named in the parameter; every route ends by waiting on the
    // analysis, so the checks run after it.
    void openThrough(const QString& path)
    {
        const QByteArray route = GetParam();
        if (route == "dialog") {
            dialogs->files = {path};
            window->open();
        } else if (route == "command_line") {
            // The arguments as a process gets them: program name first, then the path.
            window->open(FileRoutes::routeCommandLine({"tonbrook", path}).path, false);
        } else if (route == "drop") {
            // As a file manager sends it: the name's bytes, percent-encoded;
            // the drag enters the window before it drops.
            const QUrl url = QUrl::fromEncoded("file://" + QFile::encodeName(path).toPercentEncoding("/"));
            EXPECT_TRUE(dragAccepted(*window, {url}));
            drop(*window, {url});
        } else if (route == "recent") {
            QMenu* menu = recentMenu(*window);
            auto* entry = new QAction(path, menu);
            // value(0) gives nullptr on an empty menu, and insertAction then appends, so the entry
            // is first either way.
            menu->insertAction(menu->actions().value(0), entry);
            entry->trigger();
        } else if (route == "file_open_event") {
            QFileOpenEvent event(path);
            QApplication::sendEvent(qApp, &event);
        } else if (route == "cd_track") {
            // With no CD roots the dialog starts in its own folder and returns the path it was
            // given.
            window->setCdRoots([] { return QStringList(); });
            dialogs->files = {path};
            QMetaObject::invokeMethod(window.get(), "openCD");
        } else {
            ADD_FAILURE() << "no route " << route.constData();
        }
        window->analysisThread()->wait();
    }
};

TEST_P(EveryRoute, ABrokenFileShowsTheDecodersReasonInTheBoxAndPrintsIt)
{
    const QString broken = temp.filePath("broken.wav");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 4000 bytes of one character: a file with a .wav name and no decodable audio.
    file.write(QByteArray(4000, 'x'));
    file.close();
    makeWindow();

    // Both streams are captured for the open, because the decoder's reason must appear on stdout
    // and on stderr as well as in the box.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    openThrough(broken);
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();

    ASSERT_FALSE(dialogs->log.isEmpty());
    // The box is a warning titled "Cannot load file", and its text carries the decoder's reason
    // after the fixed advice.
    EXPECT_EQ(dialogs->log.last(),
              "warning:Cannot load file:Please select a different audio file.|The file holds "
              "no audio in a format that can be decoded.");
    EXPECT_NE(out.find("Error(4): The file holds no audio in a format that can be decoded.<br />"),
              std::string::npos)
        << out;
    EXPECT_NE(err.find((broken + ": The file holds no audio").toStdString()), std::string::npos) << err;
    EXPECT_FALSE(window->recording().audioLoaded);
}

TEST_P(EveryRoute, ARecordingWhoseNameIsNoUtf8Opens)
{
    // A file name that is not valid UTF-8, built as raw bytes under the temp folder.
    const QByteArray raw = QFile::encodeName(temp.path()) + "/caf\xe9 \xff.wav";
    const QString written = writeRecording("written.wav");
    // Renamed at the byte level so that no QString conversion touches the name.
    ASSERT_EQ(::rename(QFile::encodeName(written).constData(), raw.constData()), 0);
    const QString path = QFile::decodeName(raw);
    makeWindow();

    openThrough(path);
    EXPECT_TRUE(window->recording().audioLoaded) << dialogs->log.join("\n").toStdString();
    // Encoding the opened name must give back the very bytes on disk.
    EXPECT_EQ(QFile::encodeName(window->paths()->getFileName()), raw);
    EXPECT_EQ(recentTexts(*window).value(0), path);

    // The recent entry survives a restart with the same bytes.
    window->writeSettings();
    window.reset();
    makeWindow();
    EXPECT_EQ(recentTexts(*window).value(0), path);
}

// Each route's name string doubles as the test row's name.
INSTANTIATE_TEST_SUITE_P(Routes, EveryRoute,
                         ::testing::Values("dialog", "command_line", "drop", "recent", "file_open_event",
                                           "cd_track"),
                         [](const ::testing::TestParamInfo<const char*>& row) { return std::string(row.param); });

TEST_F(ShellTest, TheCdDialogStartsAtTheFirstRootHoldingATrack)
{
    const QString disc = temp.filePath("disc");
    QDir().mkpath(disc);
    QDir().mkpath(temp.filePath("empty"));
    const QString track = writeRecording("disc/Track 01.aiff");
    makeWindow();
    // The empty folder comes first and holds no track, so the dialog must start in the second
    // root.
    window->setCdRoots([this, disc] { return QStringList{temp.filePath("empty"), disc}; });
    dialogs->files = {track};
    QMetaObject::invokeMethod(window.get(), "openCD");
    window->analysisThread()->wait();
    EXPECT_EQ(dialogs->log, QStringList{"file:Open CD Track"});
    EXPECT_EQ(dialogs->startPaths, QStringList{disc});
    // The dialog offers only the three track extensions.
    EXPECT_EQ(dialogs->filters, QStringList{"CD Track (*.aiff *.aif *.wav)"});
    EXPECT_EQ(window->paths()->getFileName(), track);

    // An empty answer from the dialog acts as a cancel: the open does nothing and the track stays
    // loaded.
    dialogs->files = {""};
    window->setCdRoots([] { return QStringList(); });
    QMetaObject::invokeMethod(window.get(), "openCD");
    // With no roots at all, the start path is empty.
    EXPECT_EQ(dialogs->startPaths.last(), QString()) << "no track anywhere: the dialog's own folder";
    EXPECT_EQ(window->paths()->getFileName(), track);
}

} // namespace
