// A riff picked in the jam tab's selector while a riff plays, just before
// the output device or its buffer changes, through the main window as the
// user does it: the picked riff plays on after the change, and the jam
// tab and the waveform keep showing it.
#include "ShellTestSupport.h"

#include "AudioPlayer.h"
#include "BeatLabel.h"
#include "BeatSelection.h"
#include "JamTab.h"
#include "MetaDataThread.h"
#include "Plotter.h"
#include "RiffIdWidget.h"
#include "RiffModel.h"
#include "RowName.h"
#include "TabWidget.h"
#include "WaveBg.h"

#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

enum class Road { Device, Buffer };

struct PickCase
{
    const char* name;
    Road road;
    int msAfterThePick; // between the pick and the change
};

std::ostream& operator<<(std::ostream& os, const PickCase& c)
{
    return os << c.name;
}

class RiffPick : public shell_test::ShellTest, public ::testing::WithParamInterface<PickCase>
{
protected:
    // Riff `riff` on beats first and first + 1, looping over both.
    void placeRiff(int riff, int first)
    {
        Plotter* plotter = window->waveArea()->plotter;
        const QVector<float>& beats = window->analysisThread()->metaData->beats;
        BeatSelection* selection = plotter->beatSelections[riff];
        for (int s = 0; s < 2; ++s) {
            const int beat = first + s;
            selection->beatLabels[s]->setBeat(RiffModel::InLoop, beat, int(beats.at(beat)) - 2048,
                                              int(beats.at(beat + 1)) - 2048);
        }
        selection->setMaxLoopLength(1);
        selection->setLoopLength(1);
    }
};

TEST_P(RiffPick, PlaysOnAndStaysShownThroughTheChange)
{
    const PickCase& c = GetParam();
    const QString song = writeSong("song.wav", 12);
    makeWindow();
    ASSERT_EQ(window->open(song, false), 0);
    ASSERT_TRUE(window->analysisThread()->wait(60000));
    QCoreApplication::processEvents();
    const QVector<float> beats = window->analysisThread()->metaData->beats;
    ASSERT_GT(beats.size(), 18);
    JamTab* jam = window->tabArea()->jamTab;
    Plotter* plotter = window->waveArea()->plotter;
    AudioPlayer* player = window->player();
    placeRiff(0, 4);
    placeRiff(1, 14);

    emit jam->playRiff();
    ASSERT_TRUE(player->isPlaying());
    QTest::qWait(400);
    // The selector's list, row "B".
    emit jam->riffIdLabel->setRiffId(1);
    if (c.msAfterThePick > 0)
        QTest::qWait(c.msAfterThePick);
    if (c.road == Road::Device)
        player->setAudioDevice(0);
    else
        player->setDeviceBufferSize(200);
    ASSERT_TRUE(player->isPlaying());

    // Riff "B" from two leads before beat 14 to beat 16, read ahead by the
    // queue at most.
    const int first = int(beats.at(14)) - 2 * 2048;
    const int last = int(beats.at(16)) + 44100 / 2;
    QTest::qWait(500);
    int outside = 0;
    for (int i = 0; i < 30; ++i) {
        QTest::qWait(40);
        const int at = player->getCurrentPosition();
        if (at < first || at > last)
            ++outside;
    }
    EXPECT_EQ(outside, 0) << "positions outside the riff picked";
    EXPECT_EQ(jam->riffIdWidget->getRiffId(), 1) << "the selector";
    EXPECT_EQ(jam->currentRiff(), 1) << "the step row shown";
    EXPECT_EQ(plotter->beatSelectionStack->currentIndex(), 1) << "the overlay shown";

    // Played again after a stop, it is the riff picked.
    emit jam->playRiff();
    ASSERT_FALSE(player->isPlaying());
    emit jam->playRiff();
    QTest::qWait(300);
    const int at = player->getCurrentPosition();
    EXPECT_TRUE(at >= first && at <= last) << "Play Riff again played another riff, at " << at;
    player->stop();
}

INSTANTIATE_TEST_SUITE_P(Roads, RiffPick,
                         ::testing::Values(PickCase{"device_at_once", Road::Device, 0},
                                           PickCase{"buffer_at_once", Road::Buffer, 0},
                                           PickCase{"buffer_a_little_later", Road::Buffer, 30}),
                         RowName());

} // namespace
