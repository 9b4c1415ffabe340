// A step's context menu: its pitch box (whole semitones sent as ratios),
// its close spot and the top band that switches to another step's menu.
#include "StepContextMenu.h"
#include "CustomButton.h"
#include "MouseEvents.h"
#include "RowName.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

// The ratios a box sent, as six significant digits.
std::vector<std::string> ratios(const QSignalSpy& spy, int step)
{
    // Every emission carries the ratio as argument 0 and the step as argument 1. The step is
    // checked on each one, so a box built for one step may never report another. Formatting with
    // 'g' and six digits gives 2^(1/12) as "1.05946" and an exact octave as "2", so the rows
    // compare short text instead of floats.
    std::vector<std::string> sent;
    for (const auto& args : spy) {
        EXPECT_EQ(args.at(1).toInt(), step);
        sent.push_back(QString::number(args.at(0).toFloat(), 'g', 6).toStdString());
    }
    return sent;
}

// One row: the semitone value reached before watching, the action under test, the value expected
// after it, and the exact list of ratios the box must emit during the action, where an empty list
// means nothing may be sent.
struct PitchCase
{
    const char* name;
    float startSemitones;
    std::function<void(ContextPitchWidget&)> act;
    float semitones;
    std::vector<std::string> sent;
};

class PitchBox : public ::testing::TestWithParam<PitchCase>
{
};

// Sets the cursor x through overrideCursorX, then presses and releases at that same x with y 10.
// In the rows, x 69 and 80 raise the pitch, x 5 and 23 lower it, and x 40 is the middle.
void pressAt(ContextPitchWidget& box, int x, Qt::MouseButtons buttons = Qt::LeftButton,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    box.overrideCursorX(x);
    press(&box, QPoint(x, 10), buttons, modifiers);
    release(&box, QPoint(x, 10), Qt::LeftButton);
}

TEST_P(PitchBox, ShiftsByWholeSemitonesAndSendsTheRatio)
{
    const PitchCase& c = GetParam();
    // Built for step 7, so ratios() checks that every emission names step 7.
    ContextPitchWidget box(nullptr, 7);
    // Reach the start as the user would, then watch.
    while (box.getPitchSemitone() < c.startSemitones)
        pressAt(box, 80);
    while (box.getPitchSemitone() > c.startSemitones)
        pressAt(box, 5);
    QSignalSpy spy(&box, &ContextPitchWidget::contextPitchChanged);

    c.act(box);

    EXPECT_EQ(box.getPitchSemitone(), c.semitones);
    EXPECT_EQ(ratios(spy, 7), c.sent);
    // The stored ratio must match the semitone value, for example 5 semitones gives 2^(5/12),
    // which is 1.33484.
    EXPECT_FLOAT_EQ(box.getPitchInterp(), std::pow(2.0f, c.semitones / 12.0f));
}

// One semitone up sends 1.05946 and one down sends 0.943874. At ±12 the value is clamped, yet the
// ratio 2 or 0.5 is sent again. A right click or a Meta-modified left click resets to 0 and sends
// 1; on macOS, Qt maps Qt::MetaModifier to the Control key.
INSTANTIATE_TEST_SUITE_P(
    Table, PitchBox,
    ::testing::Values(
        PitchCase{"plus_end_raises", 0, [](ContextPitchWidget& b) { pressAt(b, 69); }, 1, {"1.05946"}},
        PitchCase{"minus_end_lowers", 0, [](ContextPitchWidget& b) { pressAt(b, 23); }, -1, {"0.943874"}},
        // The middle changes nothing but sends the ratio again.
        PitchCase{"middle_resends", 5, [](ContextPitchWidget& b) { pressAt(b, 40); }, 5, {"1.33484"}},
        PitchCase{"plus_end_stops_at_12", 12, [](ContextPitchWidget& b) { pressAt(b, 80); }, 12, {"2"}},
        PitchCase{"minus_end_stops_at_minus_12", -12, [](ContextPitchWidget& b) { pressAt(b, 5); }, -12, {"0.5"}},
        PitchCase{"wheel_up", 0, [](ContextPitchWidget& b) { wheel(&b, 1); }, 1, {"1.05946"}},
        PitchCase{"wheel_down", 0, [](ContextPitchWidget& b) { wheel(&b, -1); }, -1, {"0.943874"}},
        PitchCase{"wheel_up_at_12_resends", 12, [](ContextPitchWidget& b) { wheel(&b, 1); }, 12, {"2"}},
        PitchCase{
            "right_click_resets", 7, [](ContextPitchWidget& b) { pressAt(b, 80, Qt::RightButton); }, 0, {"1"}},
        PitchCase{"control_click_resets",
                  -4,
                  [](ContextPitchWidget& b) { pressAt(b, 80, Qt::LeftButton, Qt::MetaModifier); },
                  0,
                  {"1"}},
        PitchCase{"reset", 3, [](ContextPitchWidget& b) { b.reset(); }, 0, {"1"}},
        // The session loader sets the riff's ratio itself.
        PitchCase{"session_values_send_nothing",
                  0,
                  [](ContextPitchWidget& b) {
                      // Setting the semitone value and the ratio directly must emit nothing,
                      // unlike reset(), which sends 1.
                      b.setPitchSemitone(4);
                      b.setPitchInterp(std::pow(2.0f, 4.0f / 12.0f));
                  },
                  4,
                  {}}),
    RowName());

TEST(PitchBoxHeld, RepeatsUpToAnOctaveAndHoldsThere)
{
    ContextPitchWidget box(nullptr, 3);
    QSignalSpy spy(&box, &ContextPitchWidget::contextPitchChanged);
    box.overrideCursorX(80);
    // The press is held without a release, so the box's repeat drives the rest of this test.
    press(&box, QPoint(80, 10), Qt::LeftButton);
    ASSERT_EQ(spy.count(), 1) << "one step at once";

    // Only how many, never how soon: the machine may be loaded.
    QTRY_VERIFY_WITH_TIMEOUT(box.getPitchSemitone() == 12.0f, 60000);
    const int atTop = spy.count();
    // At least two more emissions after reaching 12 show that the repeat keeps re-sending at the
    // clamp instead of stopping.
    QTRY_VERIFY_WITH_TIMEOUT(spy.count() >= atTop + 2, 60000);
    release(&box, QPoint(80, 10), Qt::LeftButton);
    const int atRelease = spy.count();
    // No emission may arrive in four repeat intervals after the release, so the release stops the
    // repeat.
    QTest::qWait(4 * StepBox::repeatIntervalMs);
    EXPECT_EQ(spy.count(), atRelease);

    const std::vector<std::string> sent = ratios(spy, 3);
    // Fourteen is twelve steps from 0 to 12 plus the two re-sends at the top. sent[0] is the first
    // step and sent[11] the twelfth.
    ASSERT_GE(sent.size(), 14u);
    EXPECT_EQ(sent[0], "1.05946");
    EXPECT_EQ(sent[11], "2");
    for (size_t i = 12; i < sent.size(); ++i)
        EXPECT_EQ(sent[i], "2") << i;
    EXPECT_EQ(box.getPitchSemitone(), 12.0f);
}

struct BandCase
{
    const char* name;
    int step;     // the menu's own step
    QPoint press; // in the menu
    int asked;    // showDifferentContextMenu, or none
    bool hides;
};

class MenuTopBand : public ::testing::TestWithParam<BandCase>
{
};

TEST_P(MenuTopBand, AsksForTheStepUnderThePointer)
{
    const BandCase& c = GetParam();
    QWidget tab;
    tab.resize(1000, 355);
    // The menu's left edge is 220 + 30 · step in the tab. The mapped x is that edge plus the press
    // x, and the step asked for is (mapped x − 255) / 30, truncated. Example: step 15 at 670,
    // press x 127, mapped 797, (797 − 255) / 30 = 18. Example: step 0 with press x 5, mapped 225,
    // gives −30 / 30 = −1. Rows pressed at y 32 or less lie in the band; y 33 lies below it.
    auto* menu = new StepContextMenu(&tab, c.step);
    menu->setGeometry(220 + 30 * c.step, 106, 128, 160);
    menu->show();
    QSignalSpy asked(menu, &StepContextMenu::showDifferentContextMenu);

    press(menu, c.press, Qt::LeftButton);

    // A press in the band emits exactly once with the step under the pointer and hides the menu.
    // Below the band nothing is emitted and the menu stays shown.
    if (c.hides) {
        ASSERT_EQ(asked.count(), 1);
        EXPECT_EQ(asked.at(0).at(0).toInt(), c.asked);
    } else {
        EXPECT_EQ(asked.count(), 0);
    }
    EXPECT_EQ(menu->isHidden(), c.hides);
}

// The band's mapped x: step 0's menu starts at tab x 220, the step row's
// cell 0 at 255 (cells counted toward zero, so 226 … 254 is still 0).
INSTANTIATE_TEST_SUITE_P(Table, MenuTopBand,
                         ::testing::Values(BandCase{"own_cell", 0, QPoint(40, 10), 0, true},
                                           BandCase{"mapped_226_is_step_0", 0, QPoint(6, 10), 0, true},
                                           BandCase{"mapped_254_is_step_0", 0, QPoint(34, 10), 0, true},
                                           BandCase{"mapped_225_is_minus_1", 0, QPoint(5, 10), -1, true},
                                           BandCase{"mapped_220_is_minus_1", 0, QPoint(0, 10), -1, true},
                                           BandCase{"next_cell", 0, QPoint(65, 10), 1, true},
                                           BandCase{"right_edge_of_step_15_is_18", 15, QPoint(127, 20), 18, true},
                                           BandCase{"bottom_of_the_band", 4, QPoint(40, 32), 4, true},
                                           BandCase{"below_the_band_nothing", 4, QPoint(40, 33), 0, false}),
                         RowName());

TEST(StepMenu, CloseSpotHidesAndTheFirstButtonStaysHidden)
{
    QWidget tab;
    tab.resize(1000, 355);
    auto* menu = new StepContextMenu(&tab, 2);
    menu->resize(128, 160);
    tab.show();
    menu->show();
    // These geometries hold for a 128 × 160 menu. The first button stays hidden even after show().
    EXPECT_EQ(menu->closeButton->geometry(), QRect(86, 41, 20, 20));
    EXPECT_FALSE(menu->firstButton->isVisible());
    EXPECT_EQ(menu->pitchWidget->geometry(), QRect(10, 66, 93, 20));

    // Only a press is sent, with no release, so the menu must hide on the press itself. QPoint(10,
    // 10) is the centre of the 20 × 20 close spot.
    QTest::mousePress(menu->closeButton, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_TRUE(menu->isHidden());
}

TEST(StepMenu, RelaysItsBoxWithItsStep)
{
    // A menu without a parent relays its box's signal with its own step 9. One wheel notch up
    // gives 2^(1/12).
    StepContextMenu menu(nullptr, 9);
    QSignalSpy relayed(&menu, &StepContextMenu::contextPitchChanged);
    wheel(menu.pitchWidget, 1);
    ASSERT_EQ(relayed.count(), 1);
    EXPECT_EQ(relayed.at(0).at(1).toInt(), 9);
    EXPECT_FLOAT_EQ(relayed.at(0).at(0).toFloat(), std::pow(2.0f, 1.0f / 12.0f));
}

} // namespace
