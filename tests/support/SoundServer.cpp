/*
 * Runs a private pulseaudio process in its own temporary folder and points this process at it;
 * MonitorCapture records that server's sink monitor into a file in the same folder.
 * SoundServer::start writes the configuration files, launches the server, polls until its socket
 * appears, and only then rewrites this process's environment. stop undoes the environment in
 * reverse order, ends the process and deletes the folder, taking the log and every capture file
 * with it. A MonitorCapture needs a started server, since its file lives in the server's folder.
 * framesSoFar, waitForSoundToEnd and stop read that raw file back while parec is still appending
 * to it.
 */
#include "SoundServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <atomic>
#include <cmath>
#include <cstring>

namespace {

// kStartTimeoutMs bounds both waitForStarted and the readiness poll, so a start can take up to
// twice as long; kStopTimeoutMs bounds each wait in endProcess and the pactl query.
constexpr int kStartTimeoutMs = 15000;
constexpr int kStopTimeoutMs = 5000;
// A unix socket's path must fit sockaddr_un.
constexpr int kMaxSocketPath = 100;

// A short write counts as a failure, just like a file that cannot be opened.
bool writeFile(const QString& path, const QByteArray& text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
}

// Gives an empty string when the log is unreadable; callers append it to error_ so the tool's own
// message is reported.
QString readLog(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(f.readAll()).trimmed();
}

// Waits for ready() while the process runs; false when it ends or time runs out.
template <class Ready>
bool waitWhileRunning(QProcess& process, int timeoutMs, Ready ready)
{
    QElapsedTimer clock;
    clock.start();
    // Each pass checks ready() first, then waits up to 10 ms for the process to end; that wait is
    // also the poll's sleep. A process that ends returns false even if ready() would later hold.
    while (clock.elapsed() < timeoutMs) {
        if (ready())
            return true;
        if (process.state() == QProcess::NotRunning || process.waitForFinished(10))
            return false;
    }
    // One last check after the time runs out, so readiness reached during the final wait still
    // counts.
    return ready();
}

void endProcess(QProcess& process)
{
    // A no-op for a process that is not running, so stop, the destructors and the failure paths
    // may all call it.
    if (process.state() == QProcess::NotRunning)
        return;
    // Asks politely first and kills only if the process is still alive after kStopTimeoutMs, so
    // this can take up to twice that.
    process.terminate();
    if (!process.waitForFinished(kStopTimeoutMs)) {
        process.kill();
        process.waitForFinished(kStopTimeoutMs);
    }
}

} // namespace

SoundServer::SoundServer() = default;

SoundServer::~SoundServer()
{
    stop();
}

bool SoundServer::start()
{
    // While the server is starting or running, a repeated start returns true and touches neither
    // files nor environment.
    if (process_.state() != QProcess::NotRunning)
        return true;
    error_.clear();
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (program.isEmpty()) {
        error_ = QStringLiteral("pulseaudio is not installed (tools/debian-packages.txt lists it)");
        return false;
    }
    // Replacing dir_ deletes any folder left by an earlier failed start.
    dir_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tonbrook-sound-XXXXXX"));
    const QString d = dir_->path();
    const QString socket = d + QStringLiteral("/native");
    // An overlong socket path fails here, before any file is written.
    if (!dir_->isValid() || socket.toLocal8Bit().size() > kMaxSocketPath) {
        error_ = QStringLiteral("no usable temporary folder for the sound server: %1").arg(d);
        return false;
    }
    // mkpath results are not checked; these are the folders the HOME and XDG variables below point
    // to.
    for (const char* sub : {"run", "state", "home/.config", "home/.cache", "home/.local/share"})
        QDir(d).mkpath(QString::fromLatin1(sub));

    // Settings that are otherwise taken from /etc/pulse or the user's folder.
    // Root gets no refusal from this release, only a warning; the server
    // never leaves this folder either way. The sink's thread real-time and
    // the rest raised where the server may (root, CI): a busy machine then
    // stalls it less; where it may not, it says so in its log and goes on.
    const QByteArray daemonConf = "daemonize = no\n"
                                  "exit-idle-time = -1\n"
                                  "use-pid-file = no\n"
                                  "system-instance = no\n"
                                  "realtime-scheduling = yes\n"
                                  "realtime-priority = 5\n"
                                  "high-priority = yes\n"
                                  "nice-level = -11\n"
                                  "flat-volumes = no\n"
                                  "default-sample-format = float32le\n"
                                  "default-sample-rate = 44100\n"
                                  "alternate-sample-rate = 44100\n"
                                  "default-sample-channels = 2\n"
                                  "enable-shm = no\n";
    // No rewinds: a new stream would otherwise be mixed into audio the
    // sink had already rendered, and the monitor, which has handed that
    // audio out, never gets the stream's first milliseconds.
    const QByteArray script = QStringLiteral("load-module module-null-sink sink_name=%1 rate=%2 format=float32le "
                                             "channels=%3 channel_map=front-left,front-right norewinds=1\n"
                                             "load-module module-native-protocol-unix auth-anonymous=1 "
                                             "auth-cookie-enabled=0 socket=%4\n"
                                             "set-default-sink %1\n")
                                  .arg(sinkName())
                                  .arg(kRateHz)
                                  .arg(kChannels)
                                  .arg(socket)
                                  .toLocal8Bit();
    // No shared memory either side, the audio copied over the socket: this
    // release aborts now and then as a client whose blocks it imported
    // goes (memblock.c asserts n_imported > 0), and a card opened after
    // that finds no server.
    const QByteArray clientConf = QStringLiteral("autospawn = no\n"
                                                 "enable-shm = no\n"
                                                 "default-server = unix:%1\n"
                                                 "cookie-file = %2/cookie\n")
                                      .arg(socket, d)
                                      .toLocal8Bit();
    // ALSA's default device and the named one both go to the server; no
    // card and no system or user ALSA file is read.
    const QByteArray asoundConf = "pcm.!default { type pulse }\n"
                                  "ctl.!default { type pulse }\n"
                                  "pcm.pulse { type pulse }\n"
                                  "ctl.pulse { type pulse }\n";
    // The || chain stops at the first file that cannot be written.
    if (!writeFile(d + "/daemon.conf", daemonConf) || !writeFile(d + "/server.pa", script)
        || !writeFile(d + "/client.conf", clientConf) || !writeFile(d + "/asound.conf", asoundConf)) {
        error_ = QStringLiteral("cannot write the sound server's files in %1").arg(d);
        return false;
    }

    // Built from scratch rather than copied: only PATH comes from this process, so no inherited
    // PulseAudio or XDG setting can reach the server.
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), QProcessEnvironment::systemEnvironment().value(QStringLiteral("PATH")));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    env.insert(QStringLiteral("HOME"), d + "/home");
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), d + "/run");
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), d + "/home/.config");
    env.insert(QStringLiteral("XDG_CACHE_HOME"), d + "/home/.cache");
    env.insert(QStringLiteral("XDG_DATA_HOME"), d + "/home/.local/share");
    env.insert(QStringLiteral("XDG_STATE_HOME"), d + "/state");
    env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), d + "/run");
    env.insert(QStringLiteral("PULSE_STATE_PATH"), d + "/state");
    env.insert(QStringLiteral("PULSE_CONFIG"), d + "/daemon.conf");
    env.insert(QStringLiteral("PULSE_CLIENTCONFIG"), d + "/client.conf");
    // No session bus to find or to launch.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), "unix:path=" + d + "/no-bus");
    process_.setProcessEnvironment(env);
    process_.setWorkingDirectory(d);
    process_.setStandardInputFile(QProcess::nullDevice());
    // stdout truncates the log and stderr appends to it, so both streams end up in one server.log
    // that readLog and logSoFar read.
    process_.setStandardOutputFile(d + "/server.log");
    process_.setStandardErrorFile(d + "/server.log", QIODevice::Append);
    // Debug level, timed: a stream's underruns are logged only there (one
    // line each, no more than a line per stream change otherwise).
    startedAt_ = std::chrono::steady_clock::now();
    // -n skips the default startup script and -F runs server.pa instead; startedAt_ was taken just
    // before this call, so log times are measured from roughly this moment.
    process_.start(program,
                   {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                    QStringLiteral("--use-pid-file=no"), QStringLiteral("--log-target=stderr"),
                    QStringLiteral("--log-level=debug"), QStringLiteral("--log-time=yes"), QStringLiteral("-F"),
                    d + "/server.pa"});
    // The process never ran, so there is nothing to end; dir_ stays until stop or the next start.
    if (!process_.waitForStarted(kStartTimeoutMs)) {
        error_ = QStringLiteral("pulseaudio did not start: %1").arg(process_.errorString());
        return false;
    }
    // Ready means the socket file exists, which happens once module-native-protocol-unix has
    // loaded.
    const bool ready = waitWhileRunning(process_, kStartTimeoutMs, [&] { return QFileInfo::exists(socket); });
    if (!ready) {
        // Read before endProcess, which always leaves the process NotRunning; reading it later
        // would lose the difference between a crash and a timeout.
        const bool ended = process_.state() == QProcess::NotRunning;
        endProcess(process_);
        error_ = QStringLiteral("pulseaudio %1: %2")
                     .arg(ended ? QStringLiteral("ended at start") : QStringLiteral("took no connection"),
                          readLog(d + "/server.log"));
        return false;
    }

    // Set only after readiness, so a failed start leaves the environment unchanged.
    setEnv("PULSE_SERVER", ("unix:" + socket).toLocal8Bit());
    setEnv("PULSE_CLIENTCONFIG", (d + "/client.conf").toLocal8Bit());
    setEnv("ALSA_CONFIG_PATH", (d + "/asound.conf").toLocal8Bit());
    // PortAudio also probes JACK: it must not start a server of its own.
    setEnv("JACK_NO_START_SERVER", "1");
    return true;
}

void SoundServer::stop()
{
    // The environment comes back first, then the process ends; dir_.reset removes the folder,
    // including capture files that MonitorCapture objects still name.
    restoreEnv();
    endProcess(process_);
    dir_.reset();
}

int SoundServer::sinkInputCount() const
{
    // -1 when the server is not up, when pactl cannot run or finish in time, or when it exits
    // non-zero; pactl reaches the server through the PULSE_SERVER value set by start.
    if (process_.state() != QProcess::Running)
        return -1;
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"),
                {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")});
    if (!pactl.waitForFinished(kStopTimeoutMs) || pactl.exitStatus() != QProcess::NormalExit
        || pactl.exitCode() != 0)
        return -1;
    // Each non-empty output line is one sink input; the empty piece after the trailing newline is
    // skipped. For example, "5\t0\t...\n" gives 1.
    int count = 0;
    for (const QByteArray& line : pactl.readAllStandardOutput().split('\n'))
        count += line.trimmed().isEmpty() ? 0 : 1;
    return count;
}

ServerLog SoundServer::logSoFar() const
{
    ServerLog log;
    QFile f(folder() + QStringLiteral("/server.log"));
    if (!f.open(QIODevice::ReadOnly))
        return log;
    // "(   1.131|   0.023) D: [null-sink] protocol-native.c: Implicit underrun of 'ALSA Playback'"
    static const QRegularExpression timed(QStringLiteral("^\\(\\s*([0-9.]+)\\|"));
    // open marks an underrun with no end yet; further underrun lines while it is open are folded
    // into that same entry.
    bool open = false;
    while (!f.atEnd()) {
        const QString line = QString::fromLocal8Bit(f.readLine());
        const QRegularExpressionMatch m = timed.match(line);
        if (!m.hasMatch())
            continue;
        // The first timestamp field, in seconds since the server started; lines without the prefix
        // were skipped above.
        const double t = m.captured(1).toDouble();
        // parec's recording stream; each later one overwrites the value, so the latest capture
        // wins.
        if (line.contains(QLatin1String("Created output")) && line.contains(QLatin1String("\"parec\""))) {
            log.captureStartS = t;
        } else if (line.contains(QLatin1String("Created input"))) {
            log.streamsMadeS.push_back(t);
        } else if (line.contains(QLatin1String("underrun of '"), Qt::CaseInsensitive)) {
            if (!open)
                log.underruns.push_back({t, -1.0, false});
            open = true;
        } else if (open && line.contains(QLatin1String("end of underrun"))) {
            log.underruns.back().endS = t;
            log.underruns.back().resumed = true;
            open = false;
        } else if (open && line.contains(QLatin1String("Freeing input"))) {
            log.underruns.back().endS = t;
            open = false;
        }
    }
    return log;
}

void SoundServer::setEnv(const char* name, const QByteArray& value)
{
    // Setting the same name twice pushes two entries; restoring in reverse makes the oldest saved
    // value the one that remains.
    savedEnv_.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
    qputenv(name, value);
}

void SoundServer::restoreEnv()
{
    // Reverse order rolls back the newest change first, so the state from before the first setEnv
    // is what survives.
    for (auto it = savedEnv_.rbegin(); it != savedEnv_.rend(); ++it) {
        if (it->wasSet)
            qputenv(it->name.constData(), it->value);
        else
            qunsetenv(it->name.constData());
    }
    savedEnv_.clear();
}

// ---------------------------------------------------------------------------

MonitorCapture::MonitorCapture(const SoundServer& server) : server_(server) { }

MonitorCapture::~MonitorCapture()
{
    // Only parec is stopped; its file stays in the server's folder until the server stops.
    endProcess(process_);
}

bool MonitorCapture::start()
{
    // Shared by every capture in the process, so successive starts write capture-0.raw,
    // capture-1.raw and so on, never reusing a file.
    static std::atomic<int> count{0};
    error_.clear();
    // folder() is empty when the server has no folder, that is, before its first start or after
    // stop.
    if (server_.folder().isEmpty()) {
        error_ = QStringLiteral("the sound server is not running");
        return false;
    }
    path_ = QStringLiteral("%1/capture-%2.raw").arg(server_.folder()).arg(count.fetch_add(1));
    // parec buffers its output when it writes a file itself: give it stdout.
    process_.setStandardInputFile(QProcess::nullDevice());
    process_.setStandardOutputFile(path_);
    process_.setStandardErrorFile(path_ + ".log");
    // The format, rate and channels match the sink's, so the file holds interleaved stereo float32
    // frames.
    process_.start(QStringLiteral("parec"),
                   {QStringLiteral("--device=%1.monitor").arg(server_.sinkName()), QStringLiteral("--raw"),
                    QStringLiteral("--format=float32le"), QStringLiteral("--rate=%1").arg(SoundServer::kRateHz),
                    QStringLiteral("--channels=%1").arg(SoundServer::kChannels),
                    QStringLiteral("--latency-msec=10")});
    if (!process_.waitForStarted(kStartTimeoutMs)) {
        error_ = QStringLiteral("parec did not start: %1").arg(process_.errorString());
        return false;
    }
    // The monitor delivers silence from the start: the first bytes say
    // the recording runs.
    if (!waitWhileRunning(process_, kStartTimeoutMs, [&] { return framesSoFar() > 0; })) {
        // The error carries parec's own stderr, which was written to the .log file.
        endProcess(process_);
        error_ = QStringLiteral("parec recorded nothing: %1").arg(readLog(path_ + ".log"));
        return false;
    }
    return true;
}

std::int64_t MonitorCapture::framesSoFar() const
{
    // A frame is 8 bytes and any trailing partial frame is not counted: for example, 352804 bytes
    // gives 44100 frames, one second. A missing file gives 0.
    return QFileInfo(path_).size() / std::int64_t(SoundServer::kChannels * sizeof(float));
}

bool MonitorCapture::waitForSoundToEnd(int quietMs, int timeoutMs, float threshold,
                                       const std::function<void()>& tick) const
{
    // For example, quietMs 200 gives 8820 frames.
    const std::int64_t quietFrames = std::int64_t(quietMs) * SoundServer::kRateHz / 1000;
    const std::int64_t frameBytes = SoundServer::kChannels * sizeof(float);
    QFile f(path_);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // scanned counts the frames already examined; lastSound is the index of the latest frame with
    // a sample at or above threshold, or -1 before any.
    std::int64_t scanned = 0;
    std::int64_t lastSound = -1;
    std::vector<float> chunk;
    QElapsedTimer clock;
    clock.start();
    do {
        const std::int64_t frames = framesSoFar();
        // Each pass reads only the frames added since the last one; if the seek fails, the pass is
        // skipped.
        if (frames > scanned && f.seek(scanned * frameBytes)) {
            chunk.resize(size_t((frames - scanned) * SoundServer::kChannels));
            const std::int64_t got =
                f.read(reinterpret_cast<char*>(chunk.data()), (frames - scanned) * frameBytes);
            // got may be short; only whole frames are examined, and scanned advances by those, so
            // a partial frame is read again on the next pass.
            for (std::int64_t i = 0; i < got / frameBytes * SoundServer::kChannels; ++i) {
                if (std::fabs(chunk[size_t(i)]) >= threshold)
                    lastSound = scanned + i / SoundServer::kChannels;
            }
            scanned += got / frameBytes;
        }
        // Needs sound first, so a recording that stays silent only ever ends in a timeout. For
        // example, with lastSound 1000 and quietFrames 8820, scanned must exceed 9820.
        if (lastSound >= 0 && scanned - lastSound > quietFrames)
            return true;
        // The do-while makes at least one pass even when timeoutMs is 0.
        QThread::msleep(5);
        if (tick)
            tick();
    } while (clock.elapsed() < timeoutMs);
    return false;
}

std::vector<float> MonitorCapture::stop()
{
    // parec is ended before reading, so the file is complete when it is read.
    endProcess(process_);
    QFile f(path_);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    const size_t frameBytes = SoundServer::kChannels * sizeof(float);
    // Whole frames only: for example, 20 bytes gives 2 frames, that is, 4 floats.
    std::vector<float> frames(size_t(bytes.size()) / frameBytes * SoundServer::kChannels);
    std::memcpy(frames.data(), bytes.constData(), frames.size() * sizeof(float));
    return frames;
}
