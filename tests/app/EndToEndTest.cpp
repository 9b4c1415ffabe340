// The whole application, twice on the same recording given on the command
// line: the first run analyses it, the second reads the cache. Each run is
// the driver program in its own process (one application object per
// process), headless, on the silent device, with its own folders.
//
// Then one window and later starts of the application itself: each hands
// its file to the window and leaves.
#include "ShellTestSupport.h"

#include "FileNameCodec.h"
#include "RowName.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QTextCodec>
#include <QThread>

#include <algorithm>

#include <cstdio>

#include <sys/stat.h>

namespace {

using shell_test::ShellTest;

constexpr int runTimeoutMs = 120000;

// Headless, silent, and every folder of the user's below folder.
QProcessEnvironment privateEnvironment(const QString& folder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("TONBROOK_AUDIO", "none");
    environment.insert("HOME", folder + "/home");
    environment.insert("XDG_DATA_HOME", folder + "/data");
    environment.insert("XDG_CONFIG_HOME", folder + "/config");
    environment.insert("XDG_RUNTIME_DIR", folder + "/runtime");
    QDir().mkpath(folder + "/home");
    QDir().mkpath(folder + "/runtime");
    QFile::setPermissions(folder + "/runtime",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return environment;
}

QJsonObject runApplication(const QString& folder, const QString& recording)
{
    QProcess process;
    process.setProcessEnvironment(privateEnvironment(folder));
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(QStringLiteral(TONBROOK_E2E_DRIVER), {recording});
    if (!process.waitForFinished(runTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "the application did not finish in time";
        return {};
    }
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << process.readAllStandardError().toStdString();
    EXPECT_EQ(process.exitCode(), 0);
    const QByteArray output = process.readAllStandardOutput();
    const QJsonDocument report = QJsonDocument::fromJson(output.trimmed().split('\n').last());
    EXPECT_TRUE(report.isObject()) << output.toStdString();
    return report.object();
}

QStringList strings(const QJsonValue& value)
{
    QStringList list;
    for (const QJsonValue& entry : value.toArray())
        list << entry.toString();
    return list;
}

TEST_F(ShellTest, TheApplicationOpensAnalysesPlaysAndReadsItsCacheOnTheNextStart)
{
    const QString song = writeSong("song.wav", 12);

    const QJsonObject first = runApplication(temp.path(), song);
    ASSERT_FALSE(first.contains("error")) << first["error"].toString().toStdString();
    EXPECT_GE(first["openAfterMs"].toDouble(), 1050.0) << "the command line waits for the event loop";
    EXPECT_TRUE(first["processingShown"].toBool());
    EXPECT_EQ(first["title"].toString(), "Tonbrook | song.wav");
    const QStringList chords = strings(first["chords"]);
    for (const char* name : {"C", "G", "Am", "F"})
        EXPECT_TRUE(chords.contains(name)) << name;
    const QStringList strip = strings(first["strip"]);
    EXPECT_FALSE(strip.isEmpty());
    for (const QString& name : strip)
        EXPECT_TRUE(chords.contains(name) || name == "-") << name.toStdString();
    EXPECT_TRUE(first["playing"].toBool());
    EXPECT_GT(first["positionAfter"].toDouble(), first["positionBefore"].toDouble() + 4410.0)
        << "at least a tenth of a second played";

    const QJsonObject second = runApplication(temp.path(), song);
    ASSERT_FALSE(second.contains("error")) << second["error"].toString().toStdString();
    EXPECT_FALSE(second["processingShown"].toBool()) << "the cache is read, nothing analysed";
    EXPECT_EQ(strings(second["chords"]), chords);
    EXPECT_EQ(strings(second["strip"]), strip);
}

// The window of the first start: the driver, watching what it shows.
class RunningWindow
{
public:
    // arguments: the first start's own command line.
    explicit RunningWindow(const QString& folder, const QStringList& arguments = {})
    {
        process_.setProcessEnvironment(privateEnvironment(folder));
        process_.setProcessChannelMode(QProcess::SeparateChannels);
        process_.start(QStringLiteral(TONBROOK_E2E_DRIVER), QStringList{"--hand-over"} + arguments);
    }
    ~RunningWindow()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }

    // The first line from now on that holds every field of wanted.
    QJsonObject waitFor(const QJsonObject& wanted)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < runTimeoutMs) {
            while (process_.canReadLine()) {
                const QJsonObject line = QJsonDocument::fromJson(process_.readLine()).object();
                bool matches = true;
                for (auto it = wanted.begin(); it != wanted.end(); ++it)
                    matches = matches && line.value(it.key()) == it.value();
                if (matches)
                    return line;
            }
            if (!process_.waitForReadyRead(1000) && process_.state() == QProcess::NotRunning)
                break;
        }
        ADD_FAILURE() << "the window never showed " << QJsonDocument(wanted).toJson().toStdString()
                      << process_.readAllStandardError().toStdString();
        return {};
    }

    // Closes the window: its last line, and its exit code.
    QJsonObject quit(int& exitCode)
    {
        process_.write("quit\n");
        const QJsonObject last = waitFor({{"closing", true}});
        EXPECT_TRUE(process_.waitForFinished(runTimeoutMs));
        exitCode = process_.exitCode();
        return last;
    }

private:
    QProcess process_;
};

// A later start of the application itself: its exit code, what it said on
// stderr, and how long it ran.
struct LaterStart
{
    int exitCode = -1;
    QString said;
    qint64 ms = 0;
};

LaterStart startAgain(const QString& folder, const QStringList& arguments)
{
    QProcess process;
    process.setProcessEnvironment(privateEnvironment(folder));
    QElapsedTimer clock;
    clock.start();
    process.start(QStringLiteral(TONBROOK_APP), arguments);
    // A start that ran a window of its own would never end by itself.
    if (!process.waitForFinished(runTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "the later start did not leave";
        return {};
    }
    LaterStart later{process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                     QString::fromLocal8Bit(process.readAllStandardError()).trimmed(), clock.elapsed()};
    EXPECT_EQ(later.exitCode != 0, !later.said.isEmpty())
        << "it speaks exactly when it fails: " << later.said.toStdString();
    return later;
}

class HandOverEndToEnd : public ShellTest
{
};

TEST_F(HandOverEndToEnd, LaterStartsHandTheirFilesToTheOneWindowAndLeave)
{
    const QString song = writeSong("Song.WAV", 6);
    const QString session = temp.filePath("practice.tb");
    QFile file(session);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(("<!DOCTYPE TBXML><tbxml><fileName>" + song + "</fileName><looped>1</looped></tbxml>").toUtf8());
    file.close();
    const QString settings = temp.path() + "/config/Halvarine/Tonbrook.conf";

    RunningWindow first(temp.path());
    first.waitFor({{"ready", true}});

    const LaterStart withFile = startAgain(temp.path(), {song});
    EXPECT_EQ(withFile.exitCode, 0);
    first.waitFor({{"file", song}, {"analysing", false}, {"busy", false}});

    const LaterStart withSession = startAgain(temp.path(), {session});
    EXPECT_EQ(withSession.exitCode, 0);
    first.waitFor({{"session", session}});

    const LaterStart withNothing = startAgain(temp.path(), {});
    EXPECT_EQ(withNothing.exitCode, 0);
    EXPECT_FALSE(QFile::exists(settings)) << "only the window writes the settings, when it closes";

    int exitCode = -1;
    const QJsonObject last = first.quit(exitCode);
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(last["windows"].toInt(), 1);
    EXPECT_EQ(last["title"].toString(), "Tonbrook | Song.WAV");
    QSettings stored(settings, QSettings::IniFormat);
    EXPECT_EQ(stored.value("MainWindow/recent files").toStringList(), (QStringList{session, song}));
    std::printf("later starts left after %lld, %lld and %lld ms\n", withFile.ms, withSession.ms, withNothing.ms);
}

// A start with a file, and a second file handed over while the first
// start's own still waits for its timer (before the window is up, or after)
// or has just opened: the window ends on the file asked for last.
struct LateCase
{
    const char* name;
    int afterMs; // after the first start, once it listens
};

class HandOverSoonAfterAStart : public HandOverEndToEnd, public ::testing::WithParamInterface<LateCase>
{
};

TEST_P(HandOverSoonAfterAStart, TheWindowEndsOnTheFileAskedForLast)
{
    const QString own = writeSong("own.wav", 6);
    const QString asked = writeSong("asked.wav", 4);
    QElapsedTimer clock;
    clock.start();
    RunningWindow first(temp.path(), {own});
    // A later start before the first one listens would run a window of
    // its own: that is no hand-over.
    const QString socket = temp.path() + "/runtime/tonbrook.socket";
    while (!QFile::exists(socket) && clock.elapsed() < runTimeoutMs)
        QThread::msleep(5);
    QThread::msleep(ulong(std::max<qint64>(0, GetParam().afterMs - clock.elapsed())));

    const LaterStart later = startAgain(temp.path(), {asked});
    EXPECT_EQ(later.exitCode, 0);
    first.waitFor({{"file", asked}, {"analysing", false}, {"busy", false}, {"waiting", ""}, {"startup", false}});
    int exitCode = -1;
    const QJsonObject last = first.quit(exitCode);
    EXPECT_EQ(last["file"].toString(), asked);
    EXPECT_EQ(last["title"].toString(), "Tonbrook | asked.wav");
}

INSTANTIATE_TEST_SUITE_P(Delays, HandOverSoonAfterAStart,
                         ::testing::Values(LateCase{"at_0_1_s", 100}, LateCase{"at_1_s", 1000},
                                           LateCase{"at_3_s", 3000}),
                         RowName());

// A later start naming what it can tell will not open refuses it by itself:
// a message and a non-zero exit, and nothing goes to the window (which
// would otherwise ask where the file went, or open nothing). A link to a
// recording is the recording.
enum class Named { Missing, Folder, Fifo, MissingSession, DanglingLink, LinkToARecording };

struct NamedCase
{
    const char* name;
    Named what;
    const char* fileName;
    const char* reason; // in the message; none when it opens
};

class LaterStartNaming : public HandOverEndToEnd, public ::testing::WithParamInterface<NamedCase>
{
};

TEST_P(LaterStartNaming, WhatCannotOpenIsRefusedBeforeItReachesTheWindow)
{
    const NamedCase c = GetParam();
    const QString path = temp.filePath(QString::fromLatin1(c.fileName));
    switch (c.what) {
    case Named::Missing:
    case Named::MissingSession:
        break;
    case Named::Folder:
        ASSERT_TRUE(QDir().mkpath(path));
        break;
    case Named::Fifo:
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        break;
    case Named::DanglingLink:
        ASSERT_TRUE(QFile::link(temp.filePath("gone.wav"), path));
        break;
    case Named::LinkToARecording:
        ASSERT_TRUE(QFile::link(writeSong("song.wav", 4), path));
        break;
    }
    RunningWindow first(temp.path());
    first.waitFor({{"ready", true}});

    const LaterStart later = startAgain(temp.path(), {path});
    int exitCode = -1;
    if (c.reason == nullptr) {
        EXPECT_EQ(later.exitCode, 0);
        first.waitFor({{"file", path}, {"analysing", false}, {"busy", false}});
        first.quit(exitCode);
        return;
    }
    EXPECT_EQ(later.exitCode, 1);
    EXPECT_TRUE(later.said.startsWith(path)) << later.said.toStdString();
    EXPECT_TRUE(later.said.contains(QLatin1String(c.reason))) << later.said.toStdString();
    EXPECT_TRUE(later.said.endsWith("nothing was opened.")) << later.said.toStdString();
    const QJsonObject last = first.quit(exitCode);
    EXPECT_EQ(last["file"].toString(), QString()) << "nothing was opened";
    EXPECT_EQ(last["title"].toString(), "Tonbrook");
    EXPECT_EQ(last["windows"].toInt(), 1) << "no box came up";
    EXPECT_EQ(exitCode, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, LaterStartNaming,
    ::testing::Values(NamedCase{"missing_file", Named::Missing, "missing.wav", "cannot be found"},
                      NamedCase{"folder", Named::Folder, "folder.wav", "is a folder"},
                      NamedCase{"fifo", Named::Fifo, "fifo.wav", "is not a regular file"},
                      NamedCase{"missing_session", Named::MissingSession, "missing.tb", "cannot be found"},
                      NamedCase{"link_to_nothing", Named::DanglingLink, "dangling.wav", "cannot be found"},
                      NamedCase{"link_to_a_recording", Named::LinkToARecording, "linked.wav", nullptr}),
    RowName());

TEST_F(ShellTest, ARecordingWhoseNameIsNoUtf8OpensFromTheCommandLine)
{
    // The argument goes out with the name's own bytes, as a shell passes it.
    QTextCodec* previous = QTextCodec::codecForLocale();
    FileNameCodec::install();
    const QString written = writeSong("written.wav", 4);
    const QByteArray raw = QFile::encodeName(temp.path()) + "/caf\xe9.wav";
    ASSERT_EQ(::rename(QFile::encodeName(written).constData(), raw.constData()), 0);
    const QJsonObject run = runApplication(temp.path(), QFile::decodeName(raw));
    // Only the codec lists a name that is no UTF-8 for removal.
    temp.remove();
    QTextCodec::setCodecForLocale(previous);

    ASSERT_FALSE(run.contains("error")) << run["error"].toString().toStdString();
    EXPECT_TRUE(strings(run["chords"]).contains("C"));
    EXPECT_TRUE(run["title"].toString().startsWith("Tonbrook | caf")) << run["title"].toString().toStdString();
}

} // namespace
