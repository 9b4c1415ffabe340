// The player's output-device slots: the layer's list, the current device,
// the lookup by name, the switch and the buffer length.
#include "AudioPlayer.h"

#include "AudioPlayerLog.h"
#include "DeviceChoice.h"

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

// Switching frees every stream of the layer. Normal playback goes on on
// the new device from the first frame not heard on the old one, which
// faded out there; a riff or the song restarts from the read position (its
// steps are told as they are made, so they cannot be taken back).
void AudioPlayer::setAudioDevice(int deviceIndex)
{
    if (!running.load())
        return;
    if (deviceIndex < -1 || deviceIndex >= output.deviceNames().size()) {
        qCWarning(lcPlayer) << "No output device" << deviceIndex << "; keeping" << output.currentDeviceName();
        return;
    }
    bool restarted = false;
    {
        PlaybackHold hold(*this);
        feed.feeding.store(false);
        // A stream playing out the end of the recording does not count.
        const bool wasActive = output.isActive(feed.stream.load()) && !feed.stopped.load();
        if (wasActive)
            pauseOnDevice();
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
}

// A new length applies at once, also to a playing stream; a sound card
// reopens for it, so normal playback fades out and goes on from the first
// frame not heard, as at a device switch.
void AudioPlayer::setDeviceBufferSize(int bufferSize)
{
    bool restarted = false;
    {
        PlaybackHold hold(*this);
        const bool normal = !feed.riffMode.load() && !feed.songMode.load();
        if (normal && output.isActive(feed.stream.load()) && !feed.stopped.load()) {
            pauseOnDevice();
            output.setBufferLengthMs(bufferSize);
            startStream();
            restarted = true;
        } else {
            output.setBufferLengthMs(bufferSize);
        }
    }
    updateQueueThreshold();
    if (restarted)
        ensureThread();
}

// Inside the hold, playing: the stream fades out and goes, and normal
// playback will go on from the first frame not heard.
void AudioPlayer::pauseOnDevice()
{
    const StreamHandle handle = feed.stream.exchange(0);
    const std::int64_t unplayed = output.fadeOutAndStop(handle, feed.stopFadeFrames());
    if (!feed.riffMode.load() && !feed.songMode.load())
        feed.rewindUnplayed(std::max<std::int64_t>(unplayed, 0));
    retireStream(handle);
}
