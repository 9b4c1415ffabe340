// CustomButton: the frame shown follows the left button and the latch, and
// agrees with the check state whatever the pointer did.
#include "CustomButton.h"
#include "MouseEvents.h"
#include "RowName.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Both points share a row. inside falls within the 42x41 button; outside is x = 200, well past its
// right edge.
const QPoint inside(20, 20);
const QPoint outside(200, 20);

QPixmap twoFrames()
{
    // A vertical strip of two 42x41 frames. Rows 0 to 40 are frame 0 and rows 41 to 81 are frame
    // 1, each filled with its own colour so a grab shows which frame is drawn.
    QImage strip(42, 82, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::darkGray);
    for (int y = 41; y < 82; ++y)
        for (int x = 0; x < 42; ++x)
            strip.setPixel(x, y, qRgb(214, 100, 35));
    return QPixmap::fromImage(strip);
}

class CustomButtonTest : public ::testing::Test
{
protected:
    void make(bool latching, const QPixmap& strip = twoFrames())
    {
        // Each call replaces the button and its spies, so counts start at zero for every button,
        // including inside loops.
        button = std::make_unique<CustomButton>(strip, nullptr, latching);
        button->setFixedSize(42, 41);
        pressed = std::make_unique<QSignalSpy>(button.get(), &CustomButton::pressed);
        released = std::make_unique<QSignalSpy>(button.get(), &CustomButton::released);
        toggled = std::make_unique<QSignalSpy>(button.get(), &CustomButton::toggled);
    }
    void click(QPoint at = inside)
    {
        // The press always lands inside. When at differs, a move to at comes before the release,
        // imitating a drag.
        press(button.get(), inside, Qt::LeftButton);
        if (at != inside)
            move(button.get(), at, Qt::LeftButton);
        release(button.get(), at, Qt::LeftButton);
    }
    // Samples the middle pixel of the 42x41 grab, which shows frame 1's colour when down and frame
    // 0's when up.
    QRgb shownColour() { return button->grab().toImage().pixel(21, 20); }

    std::unique_ptr<CustomButton> button;
    std::unique_ptr<QSignalSpy> pressed, released, toggled;
};

TEST_F(CustomButtonTest, PlainButtonIsDownOnlyWhileHeld)
{
    make(false);
    press(button.get(), inside, Qt::LeftButton);
    EXPECT_EQ(button->frame(), 1);
    EXPECT_EQ(shownColour(), qRgb(214, 100, 35));
    EXPECT_EQ(pressed->count(), 1);

    release(button.get(), inside, Qt::LeftButton);
    EXPECT_EQ(button->frame(), 0);
    EXPECT_EQ(shownColour(), QColor(Qt::darkGray).rgb());
    EXPECT_EQ(released->count(), 1);
    // A plain button never toggles, so toggled stays at zero.
    EXPECT_EQ(toggled->count(), 0);
}

TEST_F(CustomButtonTest, LatchingButtonStaysDownUntilTheNextClick)
{
    make(true);
    click();
    EXPECT_EQ(button->frame(), 1);
    EXPECT_TRUE(button->isChecked());
    press(button.get(), inside, Qt::LeftButton);
    // Pressing a latched button keeps frame 1 shown. Only the release that unchecks it returns the
    // frame to 0.
    EXPECT_EQ(button->frame(), 1);
    release(button.get(), inside, Qt::LeftButton);
    EXPECT_EQ(button->frame(), 0);
    EXPECT_FALSE(button->isChecked());
    ASSERT_EQ(toggled->count(), 2);
    // Each toggled() carries the new state as its first argument: true on the first click, false
    // on the second.
    EXPECT_TRUE((*toggled)[0][0].toBool());
    EXPECT_FALSE((*toggled)[1][0].toBool());
}

TEST_F(CustomButtonTest, OtherButtonsChangeNothingAndEmitNothing)
{
    // Runs for both kinds of button. Right and middle presses must neither move the frame nor emit
    // any signal.
    for (bool latching : {false, true}) {
        make(latching);
        press(button.get(), inside, Qt::RightButton);
        EXPECT_EQ(button->frame(), 0);
        release(button.get(), inside, Qt::RightButton);
        press(button.get(), inside, Qt::MiddleButton);
        release(button.get(), inside, Qt::MiddleButton);
        EXPECT_EQ(button->frame(), 0);
        EXPECT_EQ(pressed->count() + released->count() + toggled->count(), 0);
        EXPECT_FALSE(button->isChecked());
    }
}

struct OutsideCase
{
    const char* name;
    bool latching;
    bool startChecked;
};

class ReleasedOutside : public CustomButtonTest, public ::testing::WithParamInterface<OutsideCase>
{
};

// Dragged off and released away nothing toggles: the frame must say so.
TEST_P(ReleasedOutside, FrameMatchesTheCheckStateKept)
{
    const OutsideCase c = GetParam();
    make(c.latching);
    if (c.startChecked)
        button->latch();
    click(outside);
    EXPECT_EQ(button->isChecked(), c.startChecked);
    // A latched button dragged off keeps frame 1; an unlatched one keeps frame 0.
    EXPECT_EQ(button->frame(), c.startChecked ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Table, ReleasedOutside,
                         ::testing::Values(OutsideCase{"plain", false, false},
                                           OutsideCase{"latching_up", true, false},
                                           OutsideCase{"latching_down", true, true}),
                         RowName());

TEST_F(CustomButtonTest, LatchAndUnlatchFromOutside)
{
    make(true);
    button->latch();
    EXPECT_EQ(button->frame(), 1);
    EXPECT_TRUE(button->isChecked());
    button->latch(); // already checked: no second toggled
    // latch() on a checked button emits no toggled(), so the count stays at 1.
    EXPECT_EQ(toggled->count(), 1);

    button->unlatch();
    EXPECT_EQ(button->frame(), 0);
    EXPECT_FALSE(button->isChecked());
    button->unlatch();
    // Likewise unlatch() on an unchecked button adds nothing beyond the single uncheck.
    EXPECT_EQ(toggled->count(), 2);
}

TEST_F(CustomButtonTest, ReceiverThatUnlatchesOnReleaseHasTheLastWord)
{
    make(true);
    // The receiver runs during released(). The test checks that the button's own frame update
    // afterwards does not undo the unlatch.
    QObject::connect(button.get(), &CustomButton::released, button.get(), &CustomButton::unlatch);
    click();
    EXPECT_FALSE(button->isChecked());
    EXPECT_EQ(button->frame(), 0);
}

TEST_F(CustomButtonTest, AutoRepeatKeepsTheDownFrameUntilTheRealRelease)
{
    make(false);
    button->setAutoRepeat(true);
    // Short delay and interval make repeats start within milliseconds of the press.
    button->setAutoRepeatDelay(10);
    button->setAutoRepeatInterval(5);
    press(button.get(), inside, Qt::LeftButton);
    // Each repeat emits released() and pressed().
    EXPECT_TRUE(QTest::qWaitFor([&] { return pressed->count() > 1 && released->count() > 0; }, 60000));
    EXPECT_EQ(button->frame(), 1);

    release(button.get(), inside, Qt::LeftButton);
    EXPECT_EQ(button->frame(), 0);
}

TEST_F(CustomButtonTest, NullPictureDrawsNothingButTakesClicks)
{
    // A null pixmap still yields a non-null grab, and the button still toggles on a click.
    make(true, QPixmap());
    EXPECT_FALSE(button->grab().isNull());
    click();
    EXPECT_TRUE(button->isChecked());
    EXPECT_EQ(toggled->count(), 1);
}

TEST_F(CustomButtonTest, KeyboardActivationLeavesTheFrame)
{
    make(true);
    // click() checks the button without any mouse events, and the frame then stays at 0.
    button->click();
    EXPECT_TRUE(button->isChecked());
    EXPECT_EQ(button->frame(), 0);
}

} // namespace
