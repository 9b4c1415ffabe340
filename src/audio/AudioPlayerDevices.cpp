// The player's output-device slots: the layer's list, the current device,
// the lookup by name, the switch and the buffer length.
#include "AudioPlayer.h"

#include "AudioPlayerLog.h"
#include "ChainControls.h"
#include "DeviceChoice.h"

#include <QTimer>

#include <algorithm>
#include <utility>

QStringList AudioPlayer::getDeviceList() const
{
    return output.deviceNames();
}

QString AudioPlayer::getAudioDevice() const
{
    return output.currentDeviceName();
}

int AudioPlayer::deviceStringToIndex(QString deviceName) const
{
    return indexOfDevice(getDeviceList(), std::move(deviceName));
}

// Switching frees every stream of the layer. Playback goes on on the new
// device from the first frame not heard on the old one, which faded out
// there: normal playback, a riff or the song alike, in the step heard.
void AudioPlayer::setAudioDevice(int deviceIndex)
{
    if (!running.load())
        return;
    if (deviceIndex < -1 || deviceIndex >= output.deviceNames().size()) {
        qCWarning(lcPlayer) << "No output device" << deviceIndex << "; keeping" << output.currentDeviceName();
        return;
    }
    bool restarted = false;
    bool endResumed = false;
    {
        PlaybackHold hold(*this);
        feed.feeding.store(false);
        endResumed = resumeEndPlayingOut();
        const bool wasActive = output.isActive(feed.stream.load()) && !feed.stopped.load();
        if (wasActive)
            pauseOnDevice();
        else
            retireStream(feed.stream.exchange(0)); // fades on the old device
        output.selectDevice(deviceIndex);
        feed.stream.store(0); // freed by the switch
        drainingStream = 0;
        if (wasActive) {
            startStream();
            restarted = true;
        } else {
            replaceStream();
        }
    }
    updateQueueThreshold();
    if (restarted)
        ensureThread();
    if (endResumed)
        announceEndResumed();
}

// A new length applies at once, also to a playing stream; a sound card
// reopens for it, so playback fades out and goes on from the first frame
// not heard, as at a device switch (a card reopened under a sounding
// stream would cut what it buffered).
void AudioPlayer::setDeviceBufferSize(int bufferSize)
{
    bool restarted = false;
    bool endResumed = false;
    {
        PlaybackHold hold(*this);
        endResumed = resumeEndPlayingOut();
        if (output.isActive(feed.stream.load()) && !feed.stopped.load()) {
            pauseOnDevice();
            output.setBufferLengthMs(bufferSize);
            startStream();
            restarted = true;
        } else {
            if (output.isActive(feed.stream.load()))
                retireStream(feed.stream.exchange(0)); // fades on the old card
            output.setBufferLengthMs(bufferSize);
            if (feed.stream.load() == 0)
                replaceStream();
        }
    }
    updateQueueThreshold();
    if (restarted)
        ensureThread();
    if (endResumed)
        announceEndResumed();
}

// Inside the hold: a stream playing out the recording's end (the loop off)
// is playback still heard: the end is taken back, and the change fades it
// and goes on from the first frame not heard to the last frame, where
// playback ends again. The song's end is a stop (the song was emptied):
// it faded at once, or fades with the stream, and is not taken back.
bool AudioPlayer::resumeEndPlayingOut()
{
    const StreamHandle handle = feed.stream.load();
    if (!feed.stopped.load() || handle == 0 || !output.isActive(handle) || output.queuedBytes(handle) <= 0)
        return false;
    const FeedLoop::PlaybackEnd pending = feed.endPending.load();
    const bool told = pending == FeedLoop::PlaybackEnd::None;
    if (told && drainingStream != handle)
        return false;
    if ((told ? drainingEndedJam : pending == FeedLoop::PlaybackEnd::Jam))
        return false;
    feed.endPending.store(FeedLoop::PlaybackEnd::None);
    drainingStream = 0;
    endToldResumed = told;
    feed.stopped.store(false);
    return true;
}

// After the end was taken back: the transport plays again, the clock
// shows the frames heard.
void AudioPlayer::announceEndResumed()
{
    positionEstimate.restart(float(chain::currentposition.load()));
    displayPosition.store(float(chain::currentposition.load()));
    positionTimer->start();
    elapsed.restart();
    if (std::exchange(endToldResumed, false))
        emit latchMainPlay();
}

// Inside the hold, playing: the stream fades out and goes, and playback
// will go on from the first frame not heard. The steps heard up to there,
// and one that starts right there, are told now; the rest are made again.
void AudioPlayer::pauseOnDevice()
{
    const StreamHandle handle = feed.stream.exchange(0);
    const std::int64_t unplayed = std::max<std::int64_t>(output.fadeOutAndStop(handle, feed.stopFadeFrames()), 0);
    feed.jam.drain([this](const StepNotice& notice) { emitStepNotice(notice); }, feed.pushedFrames() - unplayed);
    feed.rewindUnplayed(unplayed);
    retireStream(handle);
}
