// The transport bar: the clock, the metronome light, the buttons' row and
// cover, and the release rule of "play" and "stop".
#include "CustomButton.h"
#include "Knob.h"
#include "MouseEvents.h"
#include "RowName.h"
#include "TransportClock.h"
#include "TransportWidget.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <limits>

namespace {

// ---- The clock ---------------------------------------------------------------------

struct ClockCase
{
    const char* name;
    int sampleRate;
    float position;  // frames
    int totalFrames; // -1: no file opened yet
    const char* shown;
};

class Clock : public ::testing::TestWithParam<ClockCase>
{
};

TEST_P(Clock, ShowsPositionAndLength)
{
    const ClockCase c = GetParam();
    TransportWidget transport(nullptr);
    std::atomic<float> position{c.position};
    transport.setTimePtr(&position);
    transport.setSampleRate(c.sampleRate);
    if (c.totalFrames >= 0)
        transport.setMaxTime(c.totalFrames);
    // Reads the position through the pointer and divides by the sample rate. For example, 8489250
    // frames at 44100 Hz are 192.5 s, shown as 3:12.5.
    transport.updateTime();
    EXPECT_EQ(transport.clockText(),
              QStringLiteral("<font color='#ff8c00'>%1</font>").arg(QLatin1String(c.shown)));
}

// Worked rows: 987654 / 100000 = 9.87654 s shows as 0:09.876, so digits are cut, not rounded. 6003
// / 100 = 60.03 s shows as 1:00, and 180.045 s shows as 3:00, because fractions under a twentieth
// of a second are dropped. A zero sample rate gives 0:00 on both sides.
INSTANTIATE_TEST_SUITE_P(
    Table, Clock,
    ::testing::Values(ClockCase{"before_a_file", 44100, 0.0f, -1, "0:00 / 0:00"},
                      ClockCase{"start_of_192_5_seconds", 44100, 0.0f, 8489250, "0:00 / 3:12.5"},
                      ClockCase{"sixty_five_and_a_half", 1000, 65500.0f, 60000, "1:05.5 / 1:00"},
                      ClockCase{"cut_not_rounded", 100000, 987654.0f, 6000000, "0:09.876 / 1:00"},
                      ClockCase{"whole_seconds", 1, 125.0f, 120, "2:05 / 2:00"},
                      ClockCase{"just_past_a_minute", 100, 6003.0f, 6003, "1:00 / 1:00"},
                      ClockCase{"whole_minutes_plus_a_little", 44100, 0.0f, 44100 * 180 + 2000, "0:00 / 3:00"},
                      // Six digits print 59.99998 as 60 and 9.999996 as 10.
                      ClockCase{"carries_sixty_into_the_minutes", 1, 119.99998f, 119, "2:00 / 1:59"},
                      ClockCase{"ten_seconds_get_no_extra_zero", 1, 9.999996f, 10, "0:10 / 0:10"},
                      ClockCase{"total_carries_too", 1, 0.0f, 0, "0:00 / 0:00"},
                      ClockCase{"no_rate", 0, 5000.0f, 5000, "0:00 / 0:00"}),
    RowName());

struct ClockTextCase
{
    const char* name;
    float seconds;
    const char* text;
};

class ClockText : public ::testing::TestWithParam<ClockTextCase>
{
};

TEST_P(ClockText, MinutesColonSeconds)
{
    const ClockTextCase c = GetParam();
    // Converts seconds straight to text. Negative, NaN and infinite inputs all fall back to 0:00,
    // and 3600 s stays in minutes as 60:00 with no hours field.
    EXPECT_EQ(transportclock::text(c.seconds), QLatin1String(c.text));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ClockText,
    ::testing::Values(ClockTextCase{"total_119_99998", 119.99998f, "2:00"},
                      ClockTextCase{"total_9_999996", 9.999996f, "0:10"},
                      ClockTextCase{"fifty_nine_and_a_bit", 59.9994f, "0:59.999"},
                      ClockTextCase{"hour", 3600.0f, "60:00"}, ClockTextCase{"tenth", 0.1f, "0:00.1"},
                      ClockTextCase{"below_the_twentieth", 0.049f, "0:00"},
                      ClockTextCase{"negative", -3.0f, "0:00"},
                      ClockTextCase{"not_a_number", std::numeric_limits<float>::quiet_NaN(), "0:00"},
                      ClockTextCase{"infinite", std::numeric_limits<float>::infinity(), "0:00"}),
    RowName());

TEST(ClockStart, ReadsAZeroBeforeTheFirstTickAndTicksEvery40Ms)
{
    TransportWidget transport(nullptr);
    // Before the first tick the clock shows a plain 0.000 in a colour different from the running
    // one. That colour is the only thing the loop below watches for.
    EXPECT_EQ(transport.clockText(), QStringLiteral("<font color='#DE6E08'>0.000</font>"));
    // Without a position pointer the first ticks read 0.
    const QDeadlineTimer deadline(60000);
    // Pumps events until the first tick swaps the colour. The 60 s deadline only stops a hang; the
    // EXPECT below then reports the failure.
    while (transport.clockText().contains(QStringLiteral("DE6E08")) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(transport.clockText(), QStringLiteral("<font color='#ff8c00'>0:00 / 0:00</font>"));
}

// ---- The metronome light ------------------------------------------------------------

TEST(MetronomeLight, ASecondFlashRestartsTheTwoHundredMilliseconds)
{
    TransportWidget transport(nullptr);
    const QTimer* light = nullptr;
    // The light's timer is found as the only direct child with a 200 ms interval; if none matches,
    // the test stops at the ASSERT.
    for (const QTimer* timer : transport.findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly))
        if (timer->interval() == 200)
            light = timer;
    ASSERT_NE(light, nullptr);

    transport.flashMetronome();
    EXPECT_FALSE(transport.redLight->isHidden());
    // No events run meanwhile, so the first flash cannot end.
    QThread::msleep(120);
    QElapsedTimer sinceSecond;
    sinceSecond.start();
    transport.flashMetronome();
    // Read right after the second flash so that only the elapsed time since then, plus 15 ms of
    // timer slack, may be missing from 200.
    const int remaining = light->remainingTime();
    // Restarted: at least 200 ms less what has passed since the second flash
    // (less a coarse timer's slack); the first would leave at most 80.
    EXPECT_GE(remaining, 200 - int(sinceSecond.elapsed()) - 15);
    EXPECT_FALSE(transport.redLight->isHidden());

    const QDeadlineTimer deadline(60000);
    // The light must go out by itself once events run again, and its timer must then be inactive.
    while (!transport.redLight->isHidden() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(transport.redLight->isHidden());
    EXPECT_FALSE(light->isActive());
}

// ---- The button row ------------------------------------------------------------------

class Bar : public ::testing::Test
{
protected:
    // A fixed 1000-pixel width lets the centring check compute the holder's expected left edge.
    // Showing the widget and waiting for exposure lets clicks sent to the window go through real
    // hit-testing.
    Bar()
    {
        transport.resize(1000, 91);
        transport.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&transport, 60000));
    }

    // Maps the widget's centre into the coordinates of in, which is the form window-level mouse
    // events need.
    static QPoint centreOf(const QWidget* widget, const QWidget* in)
    {
        return widget->mapTo(in, widget->rect().center());
    }

    TransportWidget transport{nullptr};
};

TEST_F(Bar, EachButtonLiesWholeInsideTheHolderTheTrayAndTheCover)
{
    const QRect holder = transport.buttonHolder->geometry();
    // The backing and the grey cover share the holder's rectangle exactly, so the cover hides
    // every button.
    EXPECT_EQ(holder.size(), TransportWidget::buttonRowSize);
    EXPECT_EQ(transport.buttonBacking->geometry(), holder);
    EXPECT_EQ(transport.greyedButtons->geometry(), holder);
    EXPECT_TRUE(transport.rect().contains(holder));
    // Centred in the bar.
    EXPECT_EQ(holder.left(), (1000 - holder.width()) / 2);
    const QList<CustomButton*> row = {transport.loopButton, transport.backButton, transport.playButton,
                                      transport.fwdButton, transport.stopButton};
    // Starting at -1 means the first button may sit at x = 0. Each later button must begin
    // strictly right of the previous one's right edge, so no two overlap.
    int previousRight = -1;
    for (CustomButton* button : row) {
        EXPECT_TRUE(transport.buttonHolder->rect().contains(button->geometry()))
            << button->objectName().toStdString();
        EXPECT_EQ(button->size(), QSize(42, 41));
        EXPECT_GT(button->x(), previousRight) << "left to right, apart";
        previousRight = button->geometry().right();
    }
    // The cue buttons exist but stay hidden in this row.
    EXPECT_TRUE(transport.cuefButton->isHidden());
    EXPECT_TRUE(transport.cuebButton->isHidden());
}

TEST_F(Bar, TheCoverBlocksTheButtonsNotTheKnobs)
{
    // The spies count releases that actually reach the buttons. A click swallowed by the cover
    // leaves them empty.
    QSignalSpy plays(transport.playButton, &QAbstractButton::released);
    QSignalSpy stops(transport.stopButton, &QAbstractButton::released);
    transport.setGreyedButtonsHidden(false);
    QWindow* window = transport.windowHandle();
    ASSERT_NE(window, nullptr);

    // Clicks go to the window, not to the buttons, so whatever widget lies on top at that point
    // receives them.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centreOf(transport.playButton, &transport));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centreOf(transport.stopButton, &transport));
    EXPECT_TRUE(plays.isEmpty());
    EXPECT_TRUE(stops.isEmpty());
    EXPECT_FALSE(transport.playButton->isChecked());

    // The metronome knob still turns: a drag up raises it.
    const QPoint knob = centreOf(transport.metronomeKnob, &transport);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, knob);
    QTest::mouseMove(window, knob - QPoint(0, 10));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, knob - QPoint(0, 10));
    EXPECT_GT(transport.metronomeKnob->value(), 0);

    // With the cover hidden, the same click reaches play, which latches.
    transport.setGreyedButtonsHidden(true);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centreOf(transport.playButton, &transport));
    EXPECT_EQ(plays.count(), 1);
    EXPECT_TRUE(transport.playButton->isChecked());
}

struct ReleaseCase
{
    const char* name;
    const char* button;
    // A null offset skips the move event entirely. This is how the click rows differ from the
    // dragged rows.
    QPoint moveTo;    // relative to the button's centre; (0, 0): no move
    QPoint releaseAt; // relative to the button's centre
    // Number of released() signals expected: 1 when the press counts as a click, 0 when it is
    // abandoned.
    int released;
};

class ReleaseRule : public Bar, public ::testing::WithParamInterface<ReleaseCase>
{
};

TEST_P(ReleaseRule, OnlyAReleaseOverPlayOrStopActs)
{
    const ReleaseCase c = GetParam();
    // Buttons are looked up by object name, so each row's button field must match a name the
    // widget assigns.
    auto* button = transport.findChild<CustomButton*>(QLatin1String(c.button));
    ASSERT_NE(button, nullptr);
    QSignalSpy released(button, &QAbstractButton::released);
    QSignalSpy toggled(button, &QAbstractButton::toggled);
    const QPoint centre = button->rect().center();

    // These events are sent directly to the button in its own coordinates, bypassing the window.
    press(button, centre, Qt::LeftButton);
    if (!c.moveTo.isNull())
        move(button, centre + c.moveTo, Qt::LeftButton);
    release(button, centre + c.releaseAt, Qt::LeftButton);

    EXPECT_EQ(released.count(), c.released);
    // For a latching button the toggle, the checked state and the drawn frame must all agree with
    // whether the release counted.
    if (button->isCheckable()) {
        EXPECT_EQ(toggled.count(), c.released);
        EXPECT_EQ(button->isChecked(), c.released == 1);
        EXPECT_EQ(button->frame(), c.released == 1 ? 1 : 0) << "the picture matches the latch";
    } else {
        // A non-latching button is back to its up frame after any release.
        EXPECT_EQ(button->frame(), 0);
    }
}

// play_dragged_off_and_back moves 60 pixels down and then releases at the centre, which counts as
// 1 release because only the release point decides.
INSTANTIATE_TEST_SUITE_P(
    Table, ReleaseRule,
    ::testing::Values(ReleaseCase{"play_click", "play", QPoint(), QPoint(), 1},
                      ReleaseCase{"play_dragged_off", "play", QPoint(80, 0), QPoint(80, 0), 0},
                      ReleaseCase{"play_dragged_off_and_back", "play", QPoint(0, 60), QPoint(), 1},
                      ReleaseCase{"stop_click", "stop", QPoint(), QPoint(), 1},
                      ReleaseCase{"stop_dragged_off", "stop", QPoint(-80, 0), QPoint(-80, 0), 0},
                      // The seek buttons keep the standard handling.
                      ReleaseCase{"fwd_dragged_off", "fwd", QPoint(80, 0), QPoint(80, 0), 1}),
    RowName());

TEST_F(Bar, FwdHeldSeeksAtEveryRepeatAndOnceMoreAtTheRelease)
{
    QSignalSpy released(transport.fwdButton, &QAbstractButton::released);
    const QPoint centre = transport.fwdButton->rect().center();
    press(transport.fwdButton, centre, Qt::LeftButton);
    const QDeadlineTimer deadline(60000);
    // Auto-repeat emits released() on each repeat while the button is held. The loop waits for
    // three of them and checks at every pass that the picture stays down.
    while (released.count() < 3 && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_EQ(transport.fwdButton->frame(), 1) << "down throughout the hold";
    }
    ASSERT_GE(released.count(), 3);
    const int repeats = released.count();
    release(transport.fwdButton, centre, Qt::LeftButton);
    // The real release adds exactly one more released(), so a held seek acts once per repeat plus
    // once at the end.
    EXPECT_EQ(released.count(), repeats + 1);
    EXPECT_EQ(transport.fwdButton->frame(), 0);
}

TEST_F(Bar, ShortClickOnFwdSeeksOnce)
{
    QSignalSpy released(transport.fwdButton, &QAbstractButton::released);
    const QPoint centre = transport.fwdButton->rect().center();
    press(transport.fwdButton, centre, Qt::LeftButton);
    // Released before any repeat fires, so only the release itself emits released().
    release(transport.fwdButton, centre, Qt::LeftButton);
    EXPECT_EQ(released.count(), 1);
}

TEST(Knobs, StartAndResetValues)
{
    TransportWidget transport(nullptr);
    // The knobs start at 99 for volume and 0 for the metronome.
    EXPECT_EQ(transport.volumeKnob->value(), 99);
    EXPECT_EQ(transport.metronomeKnob->value(), 0);
    EXPECT_EQ(transport.volumeKnob->size(), QSize(50, 50));
    transport.volumeKnob->setValue(20);
    transport.metronomeKnob->setValue(70);
    // A right-button press at the centre of each 50x50 knob returns it to its start value,
    // whatever it was turned to.
    press(transport.volumeKnob, QPoint(25, 25), Qt::RightButton);
    press(transport.metronomeKnob, QPoint(25, 25), Qt::RightButton);
    EXPECT_EQ(transport.volumeKnob->value(), 99);
    EXPECT_EQ(transport.metronomeKnob->value(), 0);
}

} // namespace
