// The minus/plus box the value boxes share: ends, pictures, auto-repeat,
// release, wheel, reset gesture and the inactive cover.
#include "StepBox.h"
#include "MouseEvents.h"
#include "RowName.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

using Area = StepBox::Area;

// Records what the base asks of it, with the time of each step.
class RecordingBox : public StepBox
{
public:
    // Starts the clock here, so every entry in stepTimesMs counts milliseconds from construction.
    // With holdsInTheMiddle set, a middle step also asks the base to hold further steps.
    explicit RecordingBox(bool holdsInTheMiddle = false)
        : StepBox(nullptr, Pictures::plain()), middleHolds(holdsInTheMiddle)
    {
        clock.start();
    }

    // Each call to stepPressed appends its area here and its time to stepTimesMs at the same
    // index, so steps[i] happened at stepTimesMs[i].
    std::vector<Area> steps;
    std::vector<qint64> stepTimesMs;
    std::vector<int> wheelDeltas;
    int resets = 0;
    QElapsedTimer clock;

protected:
    // Records the step before any hold is requested, so a step that starts a hold still shows up
    // in steps.
    void stepPressed(Area area) override
    {
        steps.push_back(area);
        stepTimesMs.push_back(clock.elapsed());
        if (middleHolds && area == Area::Middle)
            holdStepsUntilRelease();
    }
    // Stores each delta exactly as the base passes it; the wheel tests compare it with the delta
    // sent.
    void wheelStep(int delta) override { wheelDeltas.push_back(delta); }
    void resetGesture() override { ++resets; }

private:
    bool middleHolds;
};

// The box reads the overridden pointer x, while the event point is clamped to 0..92 so the press
// still lands on the widget. For example, x = 300 sends the press at 92, but the box sees 300 and
// picks Plus.
void pressAt(RecordingBox& box, int x, Qt::MouseButtons buttons = Qt::LeftButton,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    box.overrideCursorX(x);
    press(&box, QPoint(std::clamp(x, 0, 92), 10), buttons, modifiers);
}

// Uses the same clamp as pressAt, so a release for an x beyond either end still lands on the
// widget.
void releaseAt(RecordingBox& box, int x)
{
    release(&box, QPoint(std::clamp(x, 0, 92), 10), Qt::LeftButton);
}

// ---- Which end a press steps, and the picture it shows --------------------

struct AreaCase
{
    const char* name;
    int x;
    Area area;
    const char* pressedPicture; // "rest", "down" or "up"
};

class StepBoxAreas : public ::testing::TestWithParam<AreaCase>
{
};

// Any name other than "down" or "up" falls through to the rest picture of the plain set.
QString pictureNamed(const char* which)
{
    const StepBox::Pictures p = StepBox::Pictures::plain();
    return QString(which) == "down" ? p.down : QString(which) == "up" ? p.up : p.rest;
}

// One press gives exactly one step for the expected end and shows that end's picture. The release
// brings back rest and adds no further step.
TEST_P(StepBoxAreas, PressStepsTheEndUnderThePointerAndReleaseRestsThePicture)
{
    const AreaCase c = GetParam();
    RecordingBox box;

    pressAt(box, c.x);
    EXPECT_EQ(box.steps, std::vector<Area>{c.area});
    EXPECT_EQ(box.currentPicture(), pictureNamed(c.pressedPicture));
    EXPECT_TRUE(box.isDown());

    releaseAt(box, c.x);
    EXPECT_EQ(box.currentPicture(), StepBox::Pictures::plain().rest);
    EXPECT_FALSE(box.isDown());
    EXPECT_TRUE(box.isEnabled());
    EXPECT_EQ(box.steps.size(), 1u);
}

// Rows 23/24 and 68/69 fix the pixel edges: minus covers 0..23, middle 24..68 and plus 69..92. A
// middle press keeps the rest picture.
INSTANTIATE_TEST_SUITE_P(Table, StepBoxAreas,
                         ::testing::Values(AreaCase{"left_edge", 0, Area::Minus, "down"},
                                           AreaCase{"last_minus_pixel", 23, Area::Minus, "down"},
                                           AreaCase{"first_middle_pixel", 24, Area::Middle, "rest"},
                                           AreaCase{"last_middle_pixel", 68, Area::Middle, "rest"},
                                           AreaCase{"first_plus_pixel", 69, Area::Plus, "up"},
                                           AreaCase{"right_edge", 92, Area::Plus, "up"},
                                           // The pointer is read, not the press: beyond an end counts as it.
                                           AreaCase{"pointer_beyond_the_left", -40, Area::Minus, "down"},
                                           AreaCase{"pointer_beyond_the_right", 300, Area::Plus, "up"}),
                         RowName());

// FineBox swaps in the fine-tune set from its constructor. The press at 80 falls on plus, so it
// shows that set's up picture.
TEST(StepBox, TheFineTunePicturesReplaceThePlainOnes)
{
    class FineBox : public RecordingBox
    {
    public:
        FineBox() { setPictures(Pictures::fineTune()); }
    } box;
    EXPECT_EQ(box.currentPicture(), StepBox::Pictures::fineTune().rest);
    pressAt(box, 80);
    EXPECT_EQ(box.currentPicture(), StepBox::Pictures::fineTune().up);
    releaseAt(box, 80);
    EXPECT_EQ(box.currentPicture(), StepBox::Pictures::fineTune().rest);
}

// ---- Reset gesture -----------------------------------------------------------

struct GestureCase
{
    const char* name;
    Qt::MouseButtons buttons;
    Qt::KeyboardModifiers modifiers;
    bool resets;
    bool steps; // only a left press without the gesture presses the button
};

class StepBoxGesture : public ::testing::TestWithParam<GestureCase>
{
};

// Each row checks that the reset count and the step count never both rise, and that pressed fires
// and isDown holds only when a step was taken.
TEST_P(StepBoxGesture, OnlyTheGestureResetsAndItNeverPresses)
{
    const GestureCase c = GetParam();
    RecordingBox box;
    QSignalSpy pressed(&box, &StepBox::pressed);

    pressAt(box, 80, c.buttons, c.modifiers);

    EXPECT_EQ(box.resets, c.resets ? 1 : 0);
    EXPECT_EQ(box.steps.size(), c.steps ? 1u : 0u);
    EXPECT_EQ(pressed.count(), c.steps ? 1 : 0);
    EXPECT_EQ(box.isDown(), c.steps);
}

// The gesture is a right press with any modifier shown, or a left press with Meta alone. Meta with
// Shift, or left and right together, counts as a plain left press. A middle press does neither.
INSTANTIATE_TEST_SUITE_P(
    Table, StepBoxGesture,
    ::testing::Values(GestureCase{"right", Qt::RightButton, Qt::NoModifier, true, false},
                      GestureCase{"right_with_shift", Qt::RightButton, Qt::ShiftModifier, true, false},
                      GestureCase{"left_with_meta", Qt::LeftButton, Qt::MetaModifier, true, false},
                      GestureCase{"left", Qt::LeftButton, Qt::NoModifier, false, true},
                      GestureCase{"left_with_control", Qt::LeftButton, Qt::ControlModifier, false, true},
                      GestureCase{"left_with_shift_meta", Qt::LeftButton, Qt::ShiftModifier | Qt::MetaModifier,
                                  false, true},
                      GestureCase{"left_and_right", Qt::LeftButton | Qt::RightButton, Qt::NoModifier, false, true},
                      GestureCase{"middle", Qt::MiddleButton, Qt::NoModifier, false, false}),
    RowName());

// ---- Holding a press -----------------------------------------------------------

TEST(StepBox, HoldingRepeatsAfterTheDelayAtTheIntervalFollowingThePointerUntilRelease)
{
    RecordingBox box;
    pressAt(box, 80);
    ASSERT_EQ(box.steps.size(), 1u);
    // The first repeat's delay is measured from this first step, not from the start of the test.
    const qint64 pressedAt = box.stepTimesMs[0];

    // Generous bounds: only how many, never how soon (the machine may be loaded).
    QTRY_VERIFY_WITH_TIMEOUT(box.steps.size() >= 4, 60000);
    // Moves only the overridden pointer, with no mouse event, so the ticks that follow must read
    // the pointer and step Minus.
    box.overrideCursorX(5); // slides onto the minus end while held
    // Steps from index beforeSlide onward are expected on Minus; earlier ones, apart from the
    // press at index 0, are Plus repeats.
    const size_t beforeSlide = box.steps.size();
    QTRY_VERIFY_WITH_TIMEOUT(box.steps.size() >= beforeSlide + 2, 60000);

    releaseAt(box, 5);
    const size_t atRelease = box.steps.size();
    // Waits four intervals after the release, which leaves room for any tick still pending to show
    // up as an extra step.
    QTest::qWait(4 * StepBox::repeatIntervalMs);
    EXPECT_EQ(box.steps.size(), atRelease) << "a step after the release";

    for (size_t i = 1; i < beforeSlide; ++i)
        EXPECT_EQ(box.steps[i], Area::Plus);
    for (size_t i = beforeSlide; i < atRelease; ++i)
        EXPECT_EQ(box.steps[i], Area::Minus);
    EXPECT_EQ(box.currentPicture(), StepBox::Pictures::plain().rest);

    // Timers may fire late, and coarse ones up to 5 % early.
    EXPECT_GE(box.stepTimesMs[1] - pressedAt, StepBox::repeatDelayMs * 95 / 100);
    for (size_t i = 2; i < box.stepTimesMs.size(); ++i)
        EXPECT_GE(box.stepTimesMs[i] - box.stepTimesMs[i - 1], StepBox::repeatIntervalMs * 95 / 100);
}

TEST(StepBox, AHeldStepStopsEveryStepUntilTheRelease)
{
    // The middle press calls holdStepsUntilRelease from inside stepPressed.
    RecordingBox box(/*middleHolds=*/true);
    pressAt(box, 40);
    box.overrideCursorX(80);
    // The pointer now sits on plus, yet this tick adds no step, and the picture stays at rest. The
    // hold blocks every step until the button is released.
    box.buttonPressed(); // what an auto-repeat tick does
    EXPECT_EQ(box.steps, std::vector<Area>{Area::Middle});
    EXPECT_EQ(box.currentPicture(), StepBox::Pictures::plain().rest);

    releaseAt(box, 80);
    // The hold ends at the release, so this fresh press on plus steps again.
    pressAt(box, 80);
    EXPECT_EQ(box.steps, (std::vector<Area>{Area::Middle, Area::Plus}));
    releaseAt(box, 80);
}

// ---- Wheel -----------------------------------------------------------------------

struct WheelCase
{
    const char* name;
    int delta;
    int direction;
};

class StepBoxWheel : public ::testing::TestWithParam<WheelCase>
{
};

// A wheel event goes only through wheelStep: one call per event with the raw delta, and
// stepPressed is never called.
TEST_P(StepBoxWheel, EveryEventStepsOnceWithItsDeltaUnchanged)
{
    const WheelCase c = GetParam();
    RecordingBox box;
    sendWheel(&box, QPoint(46, 10), c.delta);
    EXPECT_EQ(box.wheelDeltas, std::vector<int>{c.delta});
    // wheelDirection keeps only the sign: 360 gives 1, -10 gives -1 and 0 gives 0.
    EXPECT_EQ(StepBox::wheelDirection(c.delta), c.direction);
    EXPECT_TRUE(box.steps.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, StepBoxWheel,
                         ::testing::Values(WheelCase{"notch_up", 120, 1}, WheelCase{"notch_down", -120, -1},
                                           WheelCase{"fine_up", 1, 1}, WheelCase{"fine_down", -10, -1},
                                           WheelCase{"three_notches_once", 360, 1}, WheelCase{"none", 0, 0}),
                         RowName());

// ---- Inactive cover --------------------------------------------------------------

TEST(StepBox, TheCoverKeepsPressesAndWheelAwayUntilHidden)
{
    // While the cover is shown, a left press, a right press and a wheel event under x = 80 all
    // fail to reach the box. There is no step, no reset, no wheel delta, and the button is not
    // down.
    RecordingBox box;
    EXPECT_FALSE(box.coverShown());
    box.setCoverShown(true);
    EXPECT_TRUE(box.coverShown());

    box.overrideCursorX(80);
    pressUnder(&box, QPoint(80, 10), Qt::LeftButton);
    pressUnder(&box, QPoint(80, 10), Qt::RightButton);
    wheelUnder(&box, QPoint(80, 10), 120);
    EXPECT_TRUE(box.steps.empty());
    EXPECT_EQ(box.resets, 0);
    EXPECT_TRUE(box.wheelDeltas.empty());
    EXPECT_FALSE(box.isDown());

    // Hiding the cover lets the same press and wheel through again: one step and one delta.
    box.setCoverShown(false);
    pressUnder(&box, QPoint(80, 10), Qt::LeftButton);
    wheelUnder(&box, QPoint(80, 10), 120);
    EXPECT_EQ(box.steps.size(), 1u);
    EXPECT_EQ(box.wheelDeltas.size(), 1u);
}

// ---- Value text -------------------------------------------------------------------

struct TextCase
{
    const char* name;
    double value;
    const char* text;
};

class StepBoxText : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(StepBoxText, AtMostTwoDecimals)
{
    // valueText cuts the value to two decimals and drops trailing zeros. For example, 120.456
    // becomes "120.45", not "120.46", and 120.0 becomes "120".
    EXPECT_EQ(StepBox::valueText(GetParam().value), QString(GetParam().text));
}

// The cut_not_rounded and six_digits_first rows show truncation: 13.636363 keeps only "13.63".
INSTANTIATE_TEST_SUITE_P(
    Table, StepBoxText,
    ::testing::Values(TextCase{"whole", 120.0, "120"}, TextCase{"one_decimal", 120.5, "120.5"},
                      TextCase{"cut_not_rounded", 120.456, "120.45"}, TextCase{"negative", -0.5, "-0.5"},
                      TextCase{"six_digits_first", 13.636363, "13.63"}, TextCase{"zero", 0.0, "0"}),
    RowName());

} // namespace
