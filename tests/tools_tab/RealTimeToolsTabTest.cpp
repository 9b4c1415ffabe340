// The tools tab wired to the real player and the pitch model as the main
// window wires them. After every step the switches must match what the
// player runs, and the factors it uses must match the knobs and boxes.
#include "RealTimeToolsTab.h"
#include "IncrementWidget.h"
#include "Knob.h"
#include "MouseEvents.h"
#include "PitchSyncWidget.h"
#include "PlayerTestSupport.h"
#include "PlotButton.h"
#include "PowerButton.h"
#include "RowName.h"
#include "SSSPlot.h"
#include "Slider.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

// The chain's controls, which the player sets from the tab's signals.
using namespace chain;
using Strings = std::vector<std::string>;

// Converts semitones to a frequency ratio, 2^(s / 12). Examples: 3 gives about 1.1892, 12 gives
// exactly 2.0, and −0.36 gives about 0.9794. A ratio divided by ratioOf of itself is 1, which is
// what the cent check in expectAgreement relies on.
double ratioOf(double semitones)
{
    return std::pow(2.0, semitones / 12.0);
}

// The player, the pitch model and the tab, connected as by the main window;
// what the tab tells the chords tab is kept as text.
struct TabRig
{
    // The tab's signals drive the player, and the pitch widgets go through the model. The model
    // then sends its factor to the player and pushes values back to the tab. Every connection is
    // made before resetRealTimeTools, so whatever the reset emits reaches the player and the model
    // just as it does at a file open.
    TabRig()
    {
        // The rig keeps ownership of the player; this is only a raw pointer for the connections.
        // The members are declared rig, model, tab, so the player and model are built before the
        // tab and outlive it.
        AudioPlayer* p = rig.player.get();
        connect(&tab, &RealTimeToolsTab::setHopFactor, p, &AudioPlayer::setHop);
        connect(&tab, &RealTimeToolsTab::activateTempo, p, &AudioPlayer::activateTempo);
        connect(&tab, &RealTimeToolsTab::changeMode, p, &AudioPlayer::changeMode);
        connect(&tab, &RealTimeToolsTab::setInterpFactor, p, &AudioPlayer::setInterp);
        connect(&tab, &RealTimeToolsTab::activatePitch, p, &AudioPlayer::activatePitch);
        connect(&tab, &RealTimeToolsTab::activateSSS, p, &AudioPlayer::activateSSS);
        connect(&tab, &RealTimeToolsTab::widthChanged, p, &AudioPlayer::setWidth);
        connect(&tab, &RealTimeToolsTab::separationChanged, p, &AudioPlayer::setSeparation);
        connect(&tab, &RealTimeToolsTab::azimuthChanged, p, &AudioPlayer::setAzimuth);
        connect(&tab, &RealTimeToolsTab::filterChanged, p, &AudioPlayer::setFilterKnob);
        connect(&tab, &RealTimeToolsTab::setMuteSolo, p, &AudioPlayer::setInverted);
        connect(&tab, &RealTimeToolsTab::setFilter, p, &AudioPlayer::setFilter);
        // Session restore of the pitch goes through the model, not straight to the player. The
        // model's factor and its widget update then arrive over the connections below.
        connect(&tab, &RealTimeToolsTab::initPitchSyncWidgetFromSession, &model,
                &PitchSyncWidget::initFromSession);
        // The knob's reset gesture goes straight to the player's hop reset and bypasses the tab's
        // setHopFactor signal.
        connect(tab.tempoKnobWidget(), &Knob::resetKnob, p, &AudioPlayer::resetHopFactor);
        // The isolation display pulls its curve from the player and sends its plot scale back to
        // it, so the display needs the player connected before it can draw.
        connect(tab.isolationDisplay(), &SSSPlot::getCurve, p, &AudioPlayer::getSSSCurve);
        connect(tab.isolationDisplay(), &SSSPlot::setPlotScale, p, &AudioPlayer::setPScale);

        // The pitch knob and both boxes all feed the model's setSyncValue. None of them sets the
        // player directly; the model is the one place where semitones and fine tune are combined
        // into a ratio.
        connect(tab.pitchKnobWidget(), &Knob::setSyncValueSignal, &model, &PitchSyncWidget::setSyncValue);
        for (IncrementWidget* box : {tab.fineTuneWidget(), tab.semitoneWidget()})
            connect(box, &IncrementWidget::setSyncValueSignal, &model, &PitchSyncWidget::setSyncValue);
        connect(tab.fineTuneWidget(), &IncrementWidget::resetFineTune, &model, &PitchSyncWidget::resetFineTune);
        connect(tab.semitoneWidget(), &IncrementWidget::resetPitch, &model, &PitchSyncWidget::resetPitch);
        // The player's interp factor has two sources: the tab's own setInterpFactor signal and
        // this one from the model. The agreement check requires both to end at the model's
        // interpFactor().
        connect(&model, &PitchSyncWidget::setInterpFactor, p, &AudioPlayer::setInterp);
        // This closes the loop from model back to tab. Widgets that caused a change are redrawn
        // from the model's state, which is how the model can clear a fine tune the box still
        // showed.
        connect(&model, &PitchSyncWidget::updatePitchWidgets, &tab, &RealTimeToolsTab::updatePitchWidgets);

        // Chord signals are kept as text built with n(). The tests compare these strings exactly,
        // so the formatting of n is part of every expectation, e.g. 118.2f is written as "118.2".
        connect(&tab, &RealTimeToolsTab::initChordTempo,
                [this](float a, float b) { chords.push_back("initChordTempo(" + n(a) + "," + n(b) + ")"); });
        connect(&tab, &RealTimeToolsTab::updateChordTempo,
                [this](float v) { chords.push_back("updateChordTempo(" + n(v) + ")"); });
        connect(&tab, &RealTimeToolsTab::updateChordKeyShift,
                [this](float v) { chords.push_back("updateChordKeyShift(" + n(v) + ")"); });
        // The bpm box's own chord-tempo signal is tagged "box:" so that it can be told apart from
        // the tab's updateChordTempo in the record.
        connect(tab.bpmWidget(), &IncrementWidget::updateChordTempo,
                [this](float v) { chords.push_back("box:updateChordTempo(" + n(v) + ")"); });

        // As at every file open.
        tab.resetRealTimeTools();
        // Whatever the constructor's reset sent toward the chords tab is dropped, so each test's
        // chords start empty and hold only what the test itself caused.
        chords.clear();
    }

    // TabRig is not a QObject, so an unqualified connect would not resolve here. This forwards
    // every argument list, including the lambda overloads, to QObject::connect.
    template <class... Args>
    static void connect(Args&&... args)
    {
        QObject::connect(std::forward<Args>(args)...);
    }
    // Formats a float the way the chord strings and the tests' expected strings both do, using
    // QString::number's default form.
    static std::string n(float v) { return QString::number(v).toStdString(); }

    // The unclamped x is passed to overrideCursorX, while the press and release points are clamped
    // to 0 to 92. Both events carry the left button at height 10.
    void clickBox(IncrementWidget* box, int x)
    {
        box->overrideCursorX(x);
        press(box, QPoint(std::clamp(x, 0, 92), 10), Qt::LeftButton);
        release(box, QPoint(std::clamp(x, 0, 92), 10), Qt::LeftButton);
    }
    // A click at x 80 steps a box up and a click at x 5 steps it down, as the tests use them. For
    // example, plus(box, 2) on the bpm box at 120 gives 122.
    void plus(IncrementWidget* box, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            clickBox(box, 80);
    }
    void minus(IncrementWidget* box, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            clickBox(box, 5);
    }

    // The declaration order matters: the tab's constructor and the connections need the player and
    // the model to exist already.
    player_test::Rig rig;
    PitchSyncWidget model;
    // The tab is built with no parent, so the rig owns it as a plain member.
    RealTimeToolsTab tab{nullptr};
    // Holds the chord-tab signals in order, each as "name(args)", and sometimes prefixed "box:".
    Strings chords;
};

// The ratio the knob's own mapping gives for its position.
double pitchKnobRatio(int v)
{
    // This mirrors the knob's mapping so that the test can check the knob independently. Position
    // 99 is exactly 1.0.
    if (v == 99)
        return 1.0;
    // Below the centre the step is 0.005 per position, so 0 gives 0.5 and 98 gives 0.99. Above it
    // the step is 0.01 per position, so 100 gives 1.01, 117 gives 1.18, 150 gives 1.51 and 199
    // gives 2.0.
    return v < 99 ? v * 0.005 + 0.5 : v * 0.01 + 0.01;
}

// Everything the tab shows agrees with what the player does.
void expectAgreement(const TabRig& r)
{
    // The switches and factors are the global atomics the player writes. They are read once here
    // so that all the switch checks see one consistent snapshot.
    const VocoderSwitches s = vocoderSwitches.load();
    const RealTimeToolsTab& tab = r.tab;
    EXPECT_EQ(tab.tempoPowerButton()->isOn(), !s.hopBypassed) << "tempo switch";
    EXPECT_EQ(tab.pitchPowerButton()->isOn(), !s.interpBypassed) << "pitch switch";
    // The time/pitch engine is on exactly when at least one of the two tools is not bypassed. Both
    // bypassed must mean the engine is off.
    EXPECT_EQ(s.TSMPSMEnabled, !s.hopBypassed || !s.interpBypassed);
    EXPECT_EQ(tab.isolationPowerButton()->isOn(), ADRessEnabled.load()) << "isolation switch";

    // The hop factor is only compared with the knob while the tempo tool runs. When the tool is
    // bypassed the player must hold exactly 1.
    const float hop = hopfactor.load();
    if (tab.tempoPowerButton()->isOn()) {
        // The knob shows the position nearest to what plays: within half
        // its widest step (0.01), its ends standing for the box's (twice
        // the tempo, and a quarter cut to whole BPM).
        EXPECT_NEAR(std::clamp(hop, 0.25f, 1.99f),
                    RealTimeToolsTab::hopFactorForKnob(tab.tempoKnobWidget()->value()), 0.0051);
        // The box shows what plays.
        const IncrementWidget* box = tab.bpmWidget();
        // originalBPM is positive only once a usable tempo has arrived. Before that the box shows
        // its cover, and there is no BPM to compare.
        if (box->originalBPM() > 0) {
            // The box shows the played tempo, hop times the original. For example, a hop of 1.5 at
            // 120 shows 180.
            EXPECT_NEAR(hop * float(box->originalBPM()), box->value(), 1e-3);
        }
    } else {
        // A bypassed tempo tool must leave the player at exactly 1, not at whatever the knob last
        // gave.
        EXPECT_EQ(hop, 1.0f) << "bypassed tempo";
    }

    const float pitch = interpfactor.load();
    if (tab.pitchPowerButton()->isOn()) {
        // The player's factor and the model's must match within float precision, whichever of the
        // two paths set the player last.
        EXPECT_NEAR(pitch, r.model.interpFactor(), 1e-6);
        // The boxes' combined reading is semitones plus (fine − 50) / 100, since 50 is the fine
        // box's centre. For example, 7 and 63 read as 7.13. The 6e-4 tolerance is just above one
        // cent, 2^(1/1200) ≈ 1.000578.
        const double shown =
            int(tab.semitoneWidget()->value()) + (int(tab.fineTuneWidget()->value()) - 50) / 100.0;
        // The boxes show whole cents: within one cent of the ratio.
        EXPECT_NEAR(pitch / ratioOf(shown), 1.0, 6e-4) << "boxes show " << shown;
        // The knob only approximates (99 × ratio above 1, truncated: up to
        // 0.02 low near 2.0), and ends at 0.5 and 2.0.
        EXPECT_NEAR(pitchKnobRatio(tab.pitchKnobWidget()->value()), std::clamp(pitch, 0.5f, 2.0f), 0.02);
    } else {
        // A bypassed pitch tool must leave the player at exactly 1.
        EXPECT_EQ(pitch, 1.0f) << "bypassed pitch";
    }
}

// SCOPED_TRACE labels every failure from expectAgreement with the step's name. The do/while(false)
// wrapper makes the macro a single statement, so it is safe after an if.
#define STEP(r, what)                                                                                             \
    do {                                                                                                          \
        SCOPED_TRACE(what);                                                                                       \
        expectAgreement(r);                                                                                       \
    } while (false)

// ---- Tempo -------------------------------------------------------------------

struct KnobCase
{
    // The row's name, used by RowName to name the instance.
    const char* name;
    // The tempo knob position to move to.
    int knob;
    // hopFactorForKnob's result for that position. The rows fit 0.25 + 0.0075 × knob below 99 and
    // knob / 100 above it.
    float hop;
    // The bpm box's expected value at an original of 120, which is hop × 120.
    float bpmBox;
    // Whether the tempo switch runs after the move. Only the centre position, 99, bypasses the
    // tool.
    bool tempoOn;
};

class ToolsTabTempoKnob : public ::testing::TestWithParam<KnobCase>
{
};

// The knob is first moved to 150 so that every row moves it from a running, non-centre state. The
// chords are cleared afterwards, so exactly one chord-tempo update from the move is left.
TEST_P(ToolsTabTempoKnob, KnobSetsFactorBoxesAndSwitch)
{
    const KnobCase& c = GetParam();
    TabRig r;
    r.tab.setBPM(120.0f);
    r.tab.tempoKnobWidget()->setValue(150);
    STEP(r, "knob 150");
    r.chords.clear();

    // The row's position. For example, 50 gives 0.25 + 0.375 = 0.625, and 0.625 × 120 shows 75 in
    // the box.
    r.tab.tempoKnobWidget()->setValue(c.knob);

    STEP(r, "knob moved");
    // The player's hop follows the knob only while the tool runs. At the centre row it must be 1.
    EXPECT_FLOAT_EQ(hopfactor.load(), c.tempoOn ? c.hop : 1.0f);
    EXPECT_FLOAT_EQ(RealTimeToolsTab::hopFactorForKnob(c.knob), c.hop);
    EXPECT_NEAR(r.tab.bpmWidget()->value(), c.bpmBox, 1e-3);
    // The knob, the box and the switch must all agree with the row after the single move.
    EXPECT_EQ(r.tab.tempoPowerButton()->isOn(), c.tempoOn);
    // The chords tab's box shows the tempo that plays, not cut to whole BPM.
    EXPECT_EQ(r.chords, Strings{"updateChordTempo(" + TabRig::n(c.bpmBox) + ")"});
}

// The six rows cover both ends of the knob (0 and 199), both neighbours of the centre and the
// centre itself.
INSTANTIATE_TEST_SUITE_P(Table, ToolsTabTempoKnob,
                         ::testing::Values(KnobCase{"quarter", 0, 0.25f, 30, true},
                                           KnobCase{"half_way_down", 50, 0.625f, 75, true},
                                           KnobCase{"just_below", 98, 0.985f, 118.2f, true},
                                           KnobCase{"centre_bypasses", 99, 1.0f, 120, false},
                                           // Away from the centre the tool runs, here at 1.0.
                                           KnobCase{"just_above", 100, 1.0f, 120, true},
                                           KnobCase{"top", 199, 1.99f, 238.8f, true}),
                         RowName());

TEST(ToolsTab, TempoKnobTo150AndBackAt120Bpm)
{
    TabRig r;
    r.tab.setBPM(120.0f);
    // A first usable tempo sends initChordTempo with the original as both values.
    EXPECT_EQ(r.chords, Strings{"initChordTempo(120,120)"});
    STEP(r, "tempo known");
    r.chords.clear();

    // 150 is knob / 100 = 1.5, so the box shows 180 and the tool switches on.
    r.tab.tempoKnobWidget()->setValue(150);
    STEP(r, "150");
    EXPECT_EQ(r.tab.bpmWidget()->value(), 180.0f);
    EXPECT_EQ(hopfactor.load(), 1.5f);
    EXPECT_TRUE(r.tab.tempoPowerButton()->isOn());

    // Returning to the centre must both restore 120 in the box and bypass the tool.
    r.tab.tempoKnobWidget()->setValue(99);
    STEP(r, "back");
    EXPECT_EQ(r.tab.bpmWidget()->value(), 120.0f);
    EXPECT_FALSE(r.tab.tempoPowerButton()->isOn());
    // Each move sends one chord update, with the box's tempo after the move.
    EXPECT_EQ(r.chords, (Strings{"updateChordTempo(180)", "updateChordTempo(120)"}));
}

// After one move away from the centre, both the switch and the factor must already be in the
// player: the tool is not bypassed and the hop is the knob's 1.3.
TEST(ToolsTab, FirstTempoStepIsHeardBecauseTheToolRunsBeforeTheFactorArrives)
{
    TabRig r;
    r.tab.setBPM(120.0f);
    // 100 + 30 is position 130, which gives 1.3.
    r.tab.tempoKnobWidget()->setValue(100 + 30);
    EXPECT_FALSE(vocoderSwitches.load().hopBypassed);
    EXPECT_FLOAT_EQ(hopfactor.load(), 1.3f);
}

TEST(ToolsTab, BpmBoxStepsToTheOriginalTempoAndTheToolEndsBypassed)
{
    TabRig r;
    r.tab.setBPM(120.0f);
    IncrementWidget* box = r.tab.bpmWidget();

    // Two right-side clicks take the box from 120 to 122.
    r.plus(box, 2);
    STEP(r, "122");
    // 122 / 120 ≈ 1.0167. Knob 102 gives 1.02, which is nearer than 101's 1.01, so the knob only
    // approximates while the player gets the exact ratio.
    EXPECT_EQ(r.tab.tempoKnobWidget()->value(), 102) << "1.02 is the nearest to 122 / 120";
    EXPECT_FLOAT_EQ(hopfactor.load(), 122.0f / 120.0f);
    EXPECT_TRUE(r.tab.tempoPowerButton()->isOn());
    EXPECT_EQ(box->value(), 122.0f) << "the box keeps its exact value";

    // Stepping back one at a time must end at the original with the tool bypassed, not merely at a
    // factor of 1 with the tool still on.
    r.minus(box, 1);
    STEP(r, "121");
    r.minus(box, 1);
    STEP(r, "120");
    EXPECT_EQ(r.tab.tempoKnobWidget()->value(), 99);
    EXPECT_FALSE(r.tab.tempoPowerButton()->isOn());
    EXPECT_EQ(box->value(), 120.0f);
}

struct LowestCase
{
    const char* name;
    // The detected tempo to start from.
    float original;
};

class ToolsTabLowestTempo : public ::testing::TestWithParam<LowestCase>
{
};

// Some originals put their lowest box value a hair below a quarter: it
// plays as it is shown, with the knob at its bottom.
TEST_P(ToolsTabLowestTempo, LowestBoxValuePlaysItselfWithTheToolOn)
{
    // Each row's original is set first, so the box has a reference to step down from.
    TabRig r;
    const float original = GetParam().original;
    r.tab.setBPM(original);
    // 300 decrements go well past the box's bottom; extra decrements beyond it must change
    // nothing.
    for (int i = 0; i < 300; ++i)
        r.tab.bpmWidget()->decrement();
    STEP(r, "lowest");
    // The lowest box value is int(original) / 4 in integer division. 120 gives 30, a factor of
    // exactly 0.25. 71 gives 17, so 17 / 71 ≈ 0.239, a hair below a quarter.
    const float lowest = float(int(original) / 4);
    EXPECT_EQ(r.tab.bpmWidget()->value(), lowest);
    EXPECT_EQ(r.tab.tempoKnobWidget()->value(), 0);
    EXPECT_TRUE(r.tab.tempoPowerButton()->isOn());
    // The player plays the box's value as it is, even below the knob's 0.25 end.
    EXPECT_FLOAT_EQ(hopfactor.load(), lowest / original);
}

INSTANTIATE_TEST_SUITE_P(Table, ToolsTabLowestTempo,
                         ::testing::Values(LowestCase{"bpm_120", 120}, LowestCase{"bpm_71", 71},
                                           LowestCase{"bpm_42", 42}, LowestCase{"bpm_55", 55}),
                         RowName());

TEST(ToolsTab, TempoShortcutBeforeAnyTempoDoesNothing)
{
    TabRig r;
    // With no tempo known, the box's step shortcuts must not move the knob or the switch.
    r.tab.bpmWidget()->increment();
    r.tab.bpmWidget()->decrement();
    STEP(r, "shortcuts");
    EXPECT_EQ(r.tab.tempoKnobWidget()->value(), 99);
    EXPECT_FALSE(r.tab.tempoPowerButton()->isOn());
    EXPECT_TRUE(r.tab.bpmWidget()->coverShown());
}

struct BadTempoCase
{
    const char* name;
    // A tempo value that must be rejected.
    float bpm;
};

class ToolsTabBadTempo : public ::testing::TestWithParam<BadTempoCase>
{
};

// Zero, negative, NaN and infinite tempos must all keep the cover on the box and send nothing to
// the chords tab.
TEST_P(ToolsTabBadTempo, LeavesTheBoxInactiveAndTellsNobody)
{
    TabRig r;
    r.tab.setBPM(GetParam().bpm);
    EXPECT_TRUE(r.tab.bpmWidget()->coverShown());
    EXPECT_TRUE(r.chords.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, ToolsTabBadTempo,
                         ::testing::Values(BadTempoCase{"zero", 0.0f}, BadTempoCase{"negative", -1.0f},
                                           BadTempoCase{"not_a_number", std::numeric_limits<float>::quiet_NaN()},
                                           BadTempoCase{"infinite", std::numeric_limits<float>::infinity()}),
                         RowName());

TEST(ToolsTab, KnobMovedBeforeTheTempoIsKnownIsShownWhenItArrives)
{
    TabRig r;
    // Moving the knob with no tempo known still sets the factor; the box cannot show it yet.
    r.tab.tempoKnobWidget()->setValue(150);
    STEP(r, "no tempo yet");
    r.chords.clear();

    // When the tempo arrives, the box takes the knob's factor: 1.5 × 120 = 180.
    r.tab.setBPM(120.0f);
    STEP(r, "tempo arrives");
    EXPECT_EQ(r.tab.bpmWidget()->value(), 180.0f);
    EXPECT_EQ(r.tab.bpmWidget()->originalBPM(), 120);
    EXPECT_EQ(hopfactor.load(), 1.5f);
    // The chords tab first learns the original and then the played tempo, in that order.
    EXPECT_EQ(r.chords, (Strings{"initChordTempo(120,120)", "updateChordTempo(180)"}));
}

TEST(ToolsTab, ModeBoxChoosesTheVocoderMode)
{
    TabRig r;
    // The mode box rests at 0 for mode 1, so two steps up reach mode 3.
    r.plus(r.tab.modeWidget(), 2);
    const VocoderModeFlags flags = vocoderModeFlags.load();
    // The expected flags are taken from vocoderModeFlagsFor(3), so the test follows that table
    // instead of fixing the flag values.
    const VocoderModeFlags three = *vocoderModeFlagsFor(3);
    EXPECT_EQ(flags.peakcheck, three.peakcheck);
    EXPECT_EQ(flags.transcheck, three.transcheck);
    EXPECT_EQ(flags.monoMix, three.monoMix);
}

// ---- Pitch -------------------------------------------------------------------------

TEST(ToolsTab, SemitonesUpThreeAndBack)
{
    // Three steps up on the semitone box go through the model to the player.
    TabRig r;
    r.plus(r.tab.semitoneWidget(), 3);
    STEP(r, "+3");
    // 99 × ratioOf(3) ≈ 117.7, truncated to 117.
    EXPECT_EQ(r.tab.pitchKnobWidget()->value(), 117);
    EXPECT_EQ(r.tab.fineTuneWidget()->value(), 50.0f);
    EXPECT_TRUE(r.tab.pitchPowerButton()->isOn());
    EXPECT_NEAR(interpfactor.load(), ratioOf(3), 1e-6);
    // The chords tab gets the key shift in semitones, not the ratio.
    EXPECT_EQ(r.chords.back(), "updateChordKeyShift(3)");

    r.minus(r.tab.semitoneWidget(), 3);
    STEP(r, "back to 0");
    EXPECT_FALSE(r.tab.pitchPowerButton()->isOn());
    // 46 is the fine-tune marker's x at its centre, the same x the wheel tests aim at.
    EXPECT_EQ(r.tab.fineTuneWidget()->markerX(), 46);
    EXPECT_EQ(r.tab.pitchKnobWidget()->value(), 99);
}

TEST(ToolsTab, PitchKnobPlacesBothBoxes)
{
    TabRig r;
    // Position 150 is the knob's 1.51. The boxes show it as 7 semitones and 63, that is 7.13,
    // which is also the key shift sent.
    r.tab.pitchKnobWidget()->setValue(150);
    STEP(r, "knob 150");
    EXPECT_EQ(r.tab.semitoneWidget()->value(), 7.0f);
    EXPECT_EQ(r.tab.fineTuneWidget()->value(), 63.0f);
    EXPECT_EQ(r.chords.back(), "updateChordKeyShift(7.13)");

    // Back at the centre, both boxes must return to rest.
    r.tab.pitchKnobWidget()->setValue(99);
    STEP(r, "knob centre");
    EXPECT_EQ(r.tab.semitoneWidget()->value(), 0.0f);
    EXPECT_EQ(r.tab.fineTuneWidget()->value(), 50.0f);
}

TEST(ToolsTab, FineTuneMovesKnobAndStaysWithinAnOctave)
{
    TabRig r;
    r.plus(r.tab.semitoneWidget(), 12);
    STEP(r, "+12");
    // One wheel notch up at +12. The octave is the ceiling, so the player stays at 2.0 and the
    // model clears the fine tune.
    sendWheel(r.tab.fineTuneWidget(), QPoint(46, 10), 120);
    STEP(r, "fine up at +12");
    EXPECT_EQ(interpfactor.load(), 2.0f);
    EXPECT_EQ(r.tab.fineTuneWidget()->value(), 50.0f) << "the model cleared it";
}

TEST(ToolsTab, KeyShiftFromElevenToTwelve)
{
    // The model's semitone box steps without going through the tab.
    TabRig r;
    for (int i = 0; i < 11; ++i)
        r.model.setSyncValue("keyShift", 1);
    // Each setSyncValue("keyShift", 1) call steps up by one, as eleven calls reaching +11 show.
    STEP(r, "+11");
    r.chords.clear();

    // Reaching 12 must place the knob at 99 × 2 = 198 and switch pitch on.
    r.model.setSyncValue("keyShift", 1);
    STEP(r, "+12");
    EXPECT_EQ(r.tab.semitoneWidget()->value(), 12.0f);
    EXPECT_EQ(r.tab.pitchKnobWidget()->value(), 198);
    EXPECT_EQ(r.tab.fineTuneWidget()->value(), 50.0f);
    EXPECT_TRUE(r.tab.pitchPowerButton()->isOn());
    EXPECT_EQ(interpfactor.load(), 2.0f);
    // A change made in the model must not produce a key-shift signal from the tab, so nothing
    // echoes back.
    EXPECT_TRUE(r.chords.empty()) << "nothing goes back to the key shift";

    // The call with 0 is expected to leave the pitch at rest and the tool bypassed.
    r.model.setSyncValue("keyShift", 0);
    STEP(r, "key shift cleared");
    EXPECT_FALSE(r.tab.pitchPowerButton()->isOn());
}

TEST(ToolsTab, FineTunePlacedBetweenHundredthsShowsAndStoresWhatIsHeard)
{
    TabRig r;
    // x 30 places the marker at 13.64: 36.36 hundredths below the centre,
    // published as −36.
    r.clickBox(r.tab.fineTuneWidget(), 30);
    // The player, the box's text, getSemitones and the chord signal must all carry −0.36, not the
    // marker's unrounded −0.3636.
    STEP(r, "placed");
    EXPECT_NEAR(interpfactor.load(), ratioOf(-0.36), 1e-6);
    EXPECT_EQ(r.tab.semitoneWidget()->shownText(), "-0.36");
    EXPECT_FLOAT_EQ(r.tab.getSemitones(), -0.36f);
    EXPECT_EQ(r.chords.back(), "updateChordKeyShift(-0.36)");
}

TEST(ToolsTab, TwelveReachedFromElevenShowsTheFineTuneItKeeps)
{
    // The test steps to +11 through the model and then turns the fine-tune wheel.
    TabRig r;
    for (int i = 0; i < 11; ++i)
        r.model.setSyncValue("keyShift", 1);
    for (int i = 0; i < 30; ++i)
        sendWheel(r.tab.fineTuneWidget(), QPoint(46, 10), 120);
    // Thirty notches of 120 move the fine box from 50 to 80, so the pitch is 11.3.
    STEP(r, "11.3");
    // The step to 12 keeps the fine tune. Here the ratio goes above 2.0, unlike a wheel turn made
    // at +12, which the model clears.
    r.model.setSyncValue("keyShift", 1);
    STEP(r, "12.3");
    // ratioOf(12.3) ≈ 2.035.
    EXPECT_NEAR(interpfactor.load(), ratioOf(12.3), 1e-5);
    EXPECT_EQ(r.tab.semitoneWidget()->value(), 12.0f);
    EXPECT_EQ(r.tab.fineTuneWidget()->value(), 80.0f);
    EXPECT_NEAR(r.tab.getSemitones(), 12.3f, 1e-5);
}

TEST(ToolsTab, SemitoneResetGestureClearsThePitch)
{
    TabRig r;
    r.plus(r.tab.semitoneWidget(), 2);
    // A single wheel event with a delta of twenty notches, given a cent setting above +2 before
    // the reset.
    sendWheel(r.tab.fineTuneWidget(), QPoint(46, 10), 120 * 20);
    STEP(r, "2.01");
    // A right-button press on the semitone box is its reset gesture. It must clear both the
    // semitones and the fine tune in the model.
    press(r.tab.semitoneWidget(), QPoint(80, 10), Qt::RightButton);
    STEP(r, "reset");
    EXPECT_FALSE(r.tab.pitchPowerButton()->isOn());
    EXPECT_EQ(r.model.semitones(), 0);
    EXPECT_EQ(r.model.fine(), 0.0f);
    EXPECT_EQ(r.tab.fineTuneWidget()->value(), 50.0f);
}

// ---- Isolation -------------------------------------------------------------------------

struct IsolationCase
{
    // The row's name.
    const char* name;
    // The change made to one isolation control.
    std::function<void(RealTimeToolsTab&)> act;
    // Each row's check reads the player's global for that control.
    std::function<bool()> reached; // the player got the control's value
};

class ToolsTabIsolationControl : public ::testing::TestWithParam<IsolationCase>
{
};

// Every isolation control must switch isolation on by itself, and the power button must switch it
// off again, together with the display's repainting and caption.
TEST_P(ToolsTabIsolationControl, AnyChangeSwitchesIsolationOn)
{
    const IsolationCase& c = GetParam();
    TabRig r;
    STEP(r, "start");
    // ASSERT stops the row here, since every later check depends on isolation starting off.
    ASSERT_FALSE(ADRessEnabled.load());
    SSSPlot* display = r.tab.isolationDisplay();
    // grab() renders the display, so the caption's visibility reflects a paint rather than state
    // left from construction.
    display->grab();
    EXPECT_TRUE(display->caption(0)->isHidden());

    // The row's single control change.
    c.act(r.tab);
    STEP(r, "control changed");
    EXPECT_TRUE(ADRessEnabled.load());
    EXPECT_TRUE(c.reached());
    // Isolation being on must also start the display's repainting.
    EXPECT_TRUE(display->repainting());
    display->grab();
    EXPECT_FALSE(display->caption(0)->isHidden());

    // A left press on the power button turns isolation off again.
    press(r.tab.isolationPowerButton(), QPoint(5, 5), Qt::LeftButton);
    STEP(r, "switched off");
    EXPECT_FALSE(ADRessEnabled.load());
    EXPECT_FALSE(display->repainting());
    display->grab();
    EXPECT_TRUE(display->caption(0)->isHidden());
}

// Each row gives the control's value and the player's expected reading. Separation 40 reaches the
// player as 100 − 40 = 60. Azimuth 10, below the rest of 50, gives a negative value. A press on
// the mute/solo switch or on the filter switch flips invert or hipass from their rest state of
// true.
INSTANTIATE_TEST_SUITE_P(
    Table, ToolsTabIsolationControl,
    ::testing::Values(
        IsolationCase{"width", [](RealTimeToolsTab& tab) { tab.widthKnobWidget()->setValue(60); },
                      [] { return std::fabs(rangeValue.load() - 0.60001f) < 1e-4f; }},
        IsolationCase{"separation", [](RealTimeToolsTab& tab) { tab.separationKnobWidget()->setValue(40); },
                      [] { return bleedThresholdValue.load() == 60.0f; }},
        IsolationCase{"filter", [](RealTimeToolsTab& tab) { tab.filterKnobWidget()->setValue(30); },
                      [] { return cutFrequencyValue.load() == 30.0f; }},
        IsolationCase{"azimuth", [](RealTimeToolsTab& tab) { tab.azimuthSlider()->setValue(10); },
                      [] { return azimuthValue.load() < 0.0f; }},
        IsolationCase{"mute",
                      [](RealTimeToolsTab& tab) { press(tab.muteSoloSwitch(), QPoint(35, 9), Qt::LeftButton); },
                      [] { return !invert.load(); }},
        IsolationCase{"low_band",
                      [](RealTimeToolsTab& tab) { press(tab.filterSwitch(), QPoint(35, 9), Qt::LeftButton); },
                      [] { return !hipass.load(); }}),
    RowName());

TEST(ToolsTab, AzimuthShowsItsSideAsAPercentage)
{
    TabRig r;
    SSSPlot* display = r.tab.isolationDisplay();
    // Slider 0 is the far left end; its side's percentage shows 98% and fades in, while the other
    // side's does not.
    r.tab.azimuthSlider()->setValue(0);
    EXPECT_EQ(display->leftPercentage()->text(), "98%");
    EXPECT_TRUE(display->leftPercentage()->fadingIn());
    EXPECT_FALSE(display->rightPercentage()->fadingIn());

    // 50, the slider's rest, shows 0% on the right side.
    r.tab.azimuthSlider()->setValue(50);
    EXPECT_EQ(display->rightPercentage()->text(), "0%");
    EXPECT_TRUE(display->rightPercentage()->fadingIn());
    EXPECT_FALSE(display->leftPercentage()->fadingIn());

    // Neither percentage may fade in after the reset gesture.
    r.tab.azimuthSlider()->setValue(49); // the slider's reset gesture
    EXPECT_FALSE(display->leftPercentage()->fadingIn());
    EXPECT_FALSE(display->rightPercentage()->fadingIn());
}

TEST(ToolsTab, TheSmallFilterKnobHasAPicture)
{
    TabRig r;
    Knob* knob = r.tab.filterKnobWidget();
    // At rest the filter knob is 64 by 64 and sits at 19, the same rest value the isolation
    // defaults store.
    EXPECT_EQ(knob->size(), QSize(64, 64));
    EXPECT_EQ(knob->value(), 19);
    const QImage image = knob->grab().toImage();
    // The test counts pixels with any alpha in the grabbed image.
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            drawn += qAlpha(image.pixel(x, y)) != 0;
    // More than a quarter of the 4096 pixels, that is more than 1024, must be drawn, so that an
    // empty or nearly empty picture fails.
    EXPECT_GT(drawn, 64 * 64 / 4);
}

// ---- Reset -------------------------------------------------------------------------------

TEST(ToolsTab, ResetReturnsEveryToolToRestAndBypassed)
{
    // Every tool is moved away from rest first, so the reset has something to undo on each
    // control.
    TabRig r;
    r.tab.setBPM(120.0f);
    r.tab.tempoKnobWidget()->setValue(150);
    r.plus(r.tab.semitoneWidget(), 3);
    sendWheel(r.tab.fineTuneWidget(), QPoint(46, 10), 120 * 10);
    r.plus(r.tab.modeWidget());
    r.tab.widthKnobWidget()->setValue(70);
    press(r.tab.muteSoloSwitch(), QPoint(35, 9), Qt::LeftButton);
    STEP(r, "everything moved");

    // This is the same call the rig's constructor makes at every file open.
    r.tab.resetRealTimeTools();
    STEP(r, "reset");
    EXPECT_FALSE(r.tab.tempoPowerButton()->isOn());
    EXPECT_FALSE(r.tab.pitchPowerButton()->isOn());
    EXPECT_FALSE(r.tab.isolationPowerButton()->isOn());
    EXPECT_EQ(r.tab.tempoKnobWidget()->value(), 99);
    EXPECT_EQ(r.tab.pitchKnobWidget()->value(), 99);
    EXPECT_EQ(r.tab.widthKnobWidget()->value(), 34);
    EXPECT_EQ(r.tab.azimuthSlider()->value(), 50);
    // The mute/solo switch's rest state is true, which matches invert being true in the player.
    EXPECT_TRUE(r.tab.muteSoloSwitch()->getState());
    EXPECT_TRUE(invert.load());
    EXPECT_TRUE(r.tab.bpmWidget()->coverShown());
    EXPECT_EQ(r.tab.modeWidget()->value(), 0.0f);
    EXPECT_EQ(vocoderModeFlags.load().peakcheck, vocoderModeFlagsFor(1)->peakcheck);
    EXPECT_EQ(vocoderModeFlags.load().transcheck, vocoderModeFlagsFor(1)->transcheck);
    EXPECT_EQ(r.tab.semitoneWidget()->value(), 0.0f);
    EXPECT_EQ(r.tab.fineTuneWidget()->value(), 50.0f);
    EXPECT_EQ(r.tab.fineTuneWidget()->markerX(), 46);
    EXPECT_EQ(r.model.semitones(), 0);
    EXPECT_EQ(r.model.fine(), 0.0f);
    // The player also keeps a tempo factor for when the tool is switched on. The reset must return
    // it to 1, or switching on would bring the old factor back.
    EXPECT_EQ(r.rig.player->toolSwitches().keptFactor(ToolSwitches::Tool::Tempo), 1.0f);
}

// A few cents leave the pitch knob at its centre; the reset must still
// clear them from the model, or the next step would carry them.
TEST(ToolsTab, ResetClearsAFineTuneThatLeftThePitchKnobCentred)
{
    TabRig r;
    // Five notches give a few cents, too little to move the pitch knob.
    sendWheel(r.tab.fineTuneWidget(), QPoint(46, 10), 120 * 5);
    // These are preconditions: the knob is still centred and the model holds a nonzero fine tune.
    // If either fails, the test would prove nothing.
    ASSERT_EQ(r.tab.pitchKnobWidget()->value(), 99);
    ASSERT_NE(r.model.fine(), 0.0f);

    r.tab.resetRealTimeTools();
    STEP(r, "reset");
    EXPECT_EQ(r.model.fine(), 0.0f);
    // After the reset, one semitone must play exactly ratioOf(1), with no cents left over.
    r.plus(r.tab.semitoneWidget());
    STEP(r, "+1");
    EXPECT_NEAR(interpfactor.load(), ratioOf(1), 1e-6);
}

// ---- Session restore ---------------------------------------------------------------------------

struct SessionCase
{
    const char* name;
    QStringList tempo;     // bpm, knobValue, mode, state
    QStringList pitch;     // knobValue, semitones, fineTune, state
    QStringList sourceSep; // sep, width, filter, azimuth, hilo, solo, state
    // The expected tempo switch after the restore.
    bool tempoOn;
    float hop; // while on
    bool pitchOn;
    double ratio; // the model's, and the player's while on
    // The model's whole semitones and its fine part, in semitones. For example, "3.25" gives 3 and
    // 0.25.
    int modelSemitones;
    float modelFine;
    // The boxes' expected values. The fine box is 50 + fine × 100, so 0.25 shows 75.
    float semitoneBox;
    float fineTuneBox;
    bool isolationOn;
    // The mode is counted from 1. The stored mode field and the mode box both hold mode − 1, so
    // "2" is mode 3.
    int vocoderMode;
};

class ToolsTabSession : public ::testing::TestWithParam<SessionCase>
{
};

// The isolation values at rest: 34 width, 19 filter, 50 azimuth, both switches 1, and state 0
// (off).
const QStringList isolationOff{"99", "34", "19", "50", "1", "1", "0"};
// Pitch at rest: knob at the centre, 0 semitones, fine at its centre 50, switch off.
const QStringList noPitch{"99", "0", "50", "0"};
// Tempo at rest: 120 BPM, knob centred, mode field 0, switch off.
const QStringList noTempo{"120", "99", "0", "0"};

TEST_P(ToolsTabSession, RestoresAndAgrees)
{
    const SessionCase& c = GetParam();
    TabRig r;
    // The tempo is made known before the restore, so the tempo fields apply at once instead of
    // waiting.
    r.tab.setBPM(120.0f);
    r.chords.clear();

    // The three lists are read in the field orders documented in SessionCase.
    r.tab.setToolsFromSession(c.tempo, c.pitch, c.sourceSep);

    STEP(r, "restored");
    EXPECT_EQ(r.tab.tempoPowerButton()->isOn(), c.tempoOn);
    if (c.tempoOn) {
        EXPECT_FLOAT_EQ(hopfactor.load(), c.hop);
    }
    EXPECT_EQ(r.tab.pitchPowerButton()->isOn(), c.pitchOn);
    EXPECT_NEAR(r.model.interpFactor(), c.ratio, 1e-5);
    EXPECT_EQ(r.model.semitones(), c.modelSemitones);
    EXPECT_NEAR(r.model.fine(), c.modelFine, 1e-5);
    EXPECT_EQ(r.tab.semitoneWidget()->value(), c.semitoneBox);
    EXPECT_EQ(r.tab.fineTuneWidget()->value(), c.fineTuneBox);
    EXPECT_EQ(r.tab.isolationPowerButton()->isOn(), c.isolationOn);
    // The mode box holds mode − 1, so mode 1 shows 0.
    EXPECT_EQ(r.tab.modeWidget()->value(), float(c.vocoderMode - 1));
    EXPECT_EQ(vocoderModeFlags.load().peakcheck, vocoderModeFlagsFor(c.vocoderMode)->peakcheck);
    EXPECT_EQ(vocoderModeFlags.load().transcheck, vocoderModeFlagsFor(c.vocoderMode)->transcheck);
    // Whatever was restored, the last chord signal must be a key shift equal to getSemitones().
    EXPECT_EQ(r.chords.back(), "updateChordKeyShift(" + TabRig::n(r.tab.getSemitones()) + ")");
}

// Key rows: knob 99 with the switch on still runs the tempo tool at 1.0. Knob 150 with the switch
// off restores off. Damaged values keep the knob's 1.5 (the "x" BPM is unusable), fall back to
// mode 1 for the stored "7", and leave pitch and isolation at rest. A stored 40 semitones with
// fine 99 is limited to 12 and 0.49, giving ratioOf(12.49).
INSTANTIATE_TEST_SUITE_P(Table, ToolsTabSession,
                         ::testing::Values(SessionCase{"pitch_three",
                                                       noTempo,
                                                       {"117", "3", "50", "1"},
                                                       isolationOff,
                                                       false,
                                                       1,
                                                       true,
                                                       ratioOf(3),
                                                       3,
                                                       0,
                                                       3,
                                                       50,
                                                       false,
                                                       1},
                                           SessionCase{"pitch_with_fine_tune",
                                                       noTempo,
                                                       {"119", "3.25", "75", "1"},
                                                       isolationOff,
                                                       false,
                                                       1,
                                                       true,
                                                       ratioOf(3.25),
                                                       3,
                                                       0.25f,
                                                       3,
                                                       75,
                                                       false,
                                                       1},
                                           SessionCase{"pitch_twelve_with_kept_fine_tune",
                                                       noTempo,
                                                       {"199", "12.3", "80", "1"},
                                                       isolationOff,
                                                       false,
                                                       1,
                                                       true,
                                                       ratioOf(12.3),
                                                       12,
                                                       0.3f,
                                                       12,
                                                       80,
                                                       false,
                                                       1},
                                           // Saved with the knob away from the centre and the switch off.
                                           SessionCase{"tempo_knob_with_switch_off",
                                                       {"180", "150", "2", "0"},
                                                       noPitch,
                                                       isolationOff,
                                                       false,
                                                       1,
                                                       false,
                                                       1,
                                                       0,
                                                       0,
                                                       0,
                                                       50,
                                                       false,
                                                       3},
                                           SessionCase{"tempo_knob_with_switch_on",
                                                       {"180", "150", "1", "1"},
                                                       noPitch,
                                                       isolationOff,
                                                       true,
                                                       1.5f,
                                                       false,
                                                       1,
                                                       0,
                                                       0,
                                                       0,
                                                       50,
                                                       false,
                                                       2},
                                           SessionCase{"tempo_centred_with_switch_on",
                                                       {"120", "99", "0", "1"},
                                                       noPitch,
                                                       isolationOff,
                                                       true,
                                                       1.0f,
                                                       false,
                                                       1,
                                                       0,
                                                       0,
                                                       0,
                                                       50,
                                                       false,
                                                       1},
                                           SessionCase{"isolation_moved_and_left_on",
                                                       noTempo,
                                                       noPitch,
                                                       {"60", "20", "30", "10", "0", "0", "1"},
                                                       false,
                                                       1,
                                                       false,
                                                       1,
                                                       0,
                                                       0,
                                                       0,
                                                       50,
                                                       true,
                                                       1},
                                           SessionCase{"damaged_values",
                                                       {"x", "150", "7", "1"},
                                                       {"99", "nan", "", "0"},
                                                       {"", "", "", ""},
                                                       true,
                                                       1.5f,
                                                       false,
                                                       1,
                                                       0,
                                                       0,
                                                       0,
                                                       50,
                                                       false,
                                                       1},
                                           SessionCase{"semitones_beyond_storable",
                                                       noTempo,
                                                       {"199", "40", "99", "1"},
                                                       isolationOff,
                                                       false,
                                                       1,
                                                       true,
                                                       ratioOf(12.49),
                                                       12,
                                                       0.49f,
                                                       12,
                                                       99,
                                                       false,
                                                       1}),
                         RowName());

TEST(ToolsTab, TempoSwitchRestoredOffTurnsOnToTheStoredKnob)
{
    TabRig r;
    r.tab.setBPM(120.0f);
    // The stored knob 150 comes back with the switch off.
    r.tab.setToolsFromSession({"180", "150", "0", "0"}, noPitch, isolationOff);
    STEP(r, "restored off");
    // Switching on must play the stored knob's 1.5, not 1.
    press(r.tab.tempoPowerButton(), QPoint(5, 5), Qt::LeftButton);
    STEP(r, "switched on");
    EXPECT_EQ(hopfactor.load(), 1.5f);
}

TEST(ToolsTab, SessionRestoredBeforeTheTempoIsKnown)
{
    TabRig r;
    // With no tempo known, the restored tempo can only set the factor; the box stays covered.
    r.tab.setToolsFromSession({"180", "150", "0", "1"}, noPitch, isolationOff);
    STEP(r, "restored without a tempo");
    EXPECT_TRUE(r.tab.bpmWidget()->coverShown());
    r.chords.clear();

    // When the tempo arrives, it is shown as 1.5 × 120 = 180, and the chords tab gets the original
    // and then the played tempo.
    r.tab.setBPM(120.0f);
    STEP(r, "tempo arrives");
    EXPECT_EQ(r.tab.bpmWidget()->value(), 180.0f);
    EXPECT_EQ(hopfactor.load(), 1.5f);
    EXPECT_EQ(r.chords, (Strings{"initChordTempo(120,120)", "updateChordTempo(180)"}));
}

// A session's tempo comes back as it was stored and heard: the box's BPM
// exactly, the knob at the nearest position; a knob turn keeps the knob's
// factor (its unrounded tempo is the knob's own; older files, which hold it
// cut to whole BPM only, tell it by the knob); without a usable tempo the
// knob plays, as in sessions that stored none.
struct SessionTempoCase
{
    const char* name;
    // The recording's tempo, set before the restore.
    float detected;
    QStringList tempo; // bpm, knobValue, mode, state[, exactBpm]
    // The box's expected BPM after the restore.
    float box;
    float factor; // kept by the player while the tool is off
    // The knob position nearest to the factor, from 0.25 + 0.0075 × knob below 99 and knob / 100
    // above it.
    int knob;
    bool on;
};

class ToolsTabSessionTempo : public ::testing::TestWithParam<SessionTempoCase>
{
};

TEST_P(ToolsTabSessionTempo, PlaysTheStoredTempo)
{
    const SessionTempoCase& c = GetParam();
    TabRig r;
    // The detected tempo is set before the restore so that the stored BPM can be turned into a
    // factor against it.
    r.tab.setBPM(c.detected);
    r.tab.setToolsFromSession(c.tempo, noPitch, isolationOff);
    STEP(r, "restored");
    // FLOAT_EQ is used because exact stored tempos such as 35.399994 must come back unchanged.
    EXPECT_FLOAT_EQ(r.tab.bpmWidget()->value(), c.box);
    EXPECT_EQ(r.tab.tempoKnobWidget()->value(), c.knob);
    EXPECT_EQ(r.tab.tempoPowerButton()->isOn(), c.on);
    // The tool's factor, also while it is off: switched on, it plays.
    if (!c.on)
        press(r.tab.tempoPowerButton(), QPoint(5, 5), Qt::LeftButton);
    // While the tool is off, pressing the switch brings the player's kept factor into hopfactor,
    // so each row's factor is checked in both states.
    EXPECT_FLOAT_EQ(hopfactor.load(), c.factor);
    // The chords tab's box was told the same tempo last.
    std::string told;
    // rfind(prefix, 0) == 0 tests whether the line starts with that prefix. The loop keeps the
    // last tempo line of either kind.
    for (const std::string& line : r.chords)
        if (line.rfind("updateChordTempo", 0) == 0 || line.rfind("initChordTempo", 0) == 0)
            told = line;
    const std::string box = TabRig::n(c.box);
    // The last tempo told may be an update, or the first init when the restored tempo equals the
    // original.
    EXPECT_TRUE(told == "updateChordTempo(" + box + ")" || told == "initChordTempo(" + box + "," + box + ")")
        << told;
}

// Box tempos win when they are usable. For example, 100 at 120 gives 0.8333, and knob 78 (0.835)
// is the nearest. Old files at 112 hold 78 and 77, which give knobs 60 and 58 by nearness whatever
// knob they stored. 0, 500 or "fast" leave the knob's 1.5, so the box shows 180. A fifth, exact
// field is used when it is usable, e.g. 35.399994 / 120 ≈ 0.295, knob 6. With a 0, "x" or 500
// there, the row reads like an older file.
INSTANTIATE_TEST_SUITE_P(
    Table, ToolsTabSessionTempo,
    ::testing::Values(
        SessionTempoCase{"below_the_original", 120, {"100", "78", "0", "1"}, 100, 100.0f / 120, 78, true},
        SessionTempoCase{"above_the_original", 120, {"133", "111", "0", "1"}, 133, 133.0f / 120, 111, true},
        // Written by the knob's formula of old: 78 came back as 76.72, 77 as 75.88.
        SessionTempoCase{"old_knob_of_78", 112, {"78", "58", "0", "1"}, 78, 78.0f / 112, 60, true},
        SessionTempoCase{"old_knob_of_77", 112, {"77", "57", "0", "1"}, 77, 77.0f / 112, 58, true},
        SessionTempoCase{"the_original", 120, {"120", "99", "0", "0"}, 120, 1, 99, false},
        SessionTempoCase{"switched_off", 120, {"100", "78", "0", "0"}, 100, 100.0f / 120, 78, false},
        // 1.51 × 60 = 90.6 was written 90: the knob, not 90 BPM at 1.5.
        SessionTempoCase{"knob_turn", 60, {"90", "151", "0", "1"}, 90.6f, 1.51f, 151, true},
        SessionTempoCase{"no_tempo_stored", 120, {"0", "150", "0", "1"}, 180, 1.5f, 150, true},
        SessionTempoCase{"beyond_the_range", 120, {"500", "150", "0", "1"}, 180, 1.5f, 150, true},
        SessionTempoCase{"not_a_number", 120, {"fast", "150", "0", "1"}, 180, 1.5f, 150, true},
        // The unrounded tempo: knob 6 at 120 came back as 35, knob 0 at 63
        // as 15 from the whole BPM alone.
        SessionTempoCase{
            "exact_knob_turn", 120, {"35", "6", "0", "1", "35.399994"}, 35.399994f, 0.29499996f, 6, true},
        SessionTempoCase{"exact_knob_at_its_lowest", 63, {"15", "0", "0", "1", "15.75"}, 15.75f, 0.25f, 0, true},
        SessionTempoCase{"exact_box_value", 120, {"100", "78", "0", "1", "100.5"}, 100.5f, 100.5f / 120, 78, true},
        SessionTempoCase{"exact_original", 120, {"120", "99", "0", "0", "120"}, 120, 1, 99, false},
        // 0 (none stored), no number or beyond the range: read as older files.
        SessionTempoCase{
            "exact_none_reads_the_whole_bpm", 120, {"100", "78", "0", "1", "0"}, 100, 100.0f / 120, 78, true},
        SessionTempoCase{
            "exact_no_number_reads_the_whole_bpm", 60, {"90", "151", "0", "1", "x"}, 90.6f, 1.51f, 151, true},
        SessionTempoCase{"exact_beyond_the_range", 120, {"0", "150", "0", "1", "500"}, 180, 1.5f, 150, true}),
    RowName());

TEST(ToolsTab, SessionTempoWaitsForTheRecordingsTempo)
{
    TabRig r;
    // The restore comes before any tempo, so the stored 100 has nothing to be divided by yet.
    r.tab.setToolsFromSession({"100", "78", "0", "1"}, noPitch, isolationOff);
    EXPECT_TRUE(r.tab.bpmWidget()->coverShown());
    r.chords.clear();

    // Once 120 arrives, the stored 100 plays as 100 / 120 rather than as the knob's own factor.
    r.tab.setBPM(120.0f);
    STEP(r, "tempo arrives");
    EXPECT_EQ(r.tab.bpmWidget()->value(), 100.0f);
    EXPECT_FLOAT_EQ(hopfactor.load(), 100.0f / 120.0f);
    EXPECT_EQ(r.chords.back(), "updateChordTempo(100)");
}

TEST(ToolsTab, AKnobTurnBeforeTheTempoIsKnownGivesUpTheSessionsTempo)
{
    TabRig r;
    r.tab.setToolsFromSession({"100", "78", "0", "1"}, noPitch, isolationOff);
    // A knob turn made while waiting replaces the stored session tempo.
    r.tab.tempoKnobWidget()->setValue(150);
    r.tab.setBPM(120.0f);
    STEP(r, "tempo arrives");
    EXPECT_EQ(r.tab.bpmWidget()->value(), 180.0f);
    EXPECT_FLOAT_EQ(hopfactor.load(), 1.5f);
}

// The chord filter's "find" analyses the recording again, and its tempo
// arrives once more: the tempo set meanwhile must not become the original,
// or the next step would jump (from 100 at 120 to 101 / 100).
TEST(ToolsTab, TheSameRecordingsTempoAgainKeepsTheReference)
{
    TabRig r;
    r.tab.setBPM(120.0f);
    for (int i = 0; i < 20; ++i)
        r.minus(r.tab.bpmWidget());
    // Twenty steps down from 120 must reach exactly 100.
    ASSERT_EQ(r.tab.bpmWidget()->value(), 100.0f);
    r.chords.clear();

    // The same tempo again, as when a re-analysis reports it.
    r.tab.setBPM(120.0f);
    // A repeat must send nothing to the chords tab and must keep 120 as the original, not the 100
    // being played.
    EXPECT_TRUE(r.chords.empty());
    EXPECT_EQ(r.tab.bpmWidget()->originalBPM(), 120);
    // One step up is measured against the kept original: 101 / 120.
    r.plus(r.tab.bpmWidget());
    STEP(r, "101");
    EXPECT_FLOAT_EQ(hopfactor.load(), 101.0f / 120.0f);
}

// ---- Tempo labels ------------------------------------------------------------------------------

int labelAlpha(const RealTimeToolsTab& tab, int i)
{
    // The alpha of the label's WindowText colour is what the fade changes. 150 is fully shown and
    // 0 is hidden.
    return tab.tempoLabel(i)->palette().color(QPalette::WindowText).alpha();
}

// What the 10 ms timer does, while it runs.
int tick(RealTimeToolsTab& tab, int times)
{
    // The loop stops as soon as the fade ends, so the count returned tells the test how many ticks
    // the fade really took.
    int ticked = 0;
    for (; ticked < times && tab.fadeRunning(); ++ticked)
        tab.fadeTempoWidgets();
    return ticked;
}

TEST(ToolsTabLabels, HalfASecondOverTheKnobThenAwayTurnsRoundAtOnce)
{
    RealTimeToolsTab tab(nullptr);
    // Each tick adds 1.5 to the alpha, so 50 ticks give 75 on all three labels.
    tab.fadeInTempoLabel();
    EXPECT_EQ(tick(tab, 50), 50);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(labelAlpha(tab, i), 75);

    // The fade is turned round after only reaching half, with no hold: the very first tick already
    // lowers the alpha.
    tab.fadeOutTempoLabel();
    tick(tab, 1);
    EXPECT_EQ(labelAlpha(tab, 0), 73);
    // One tick plus these 49 take 75 down to 0, and then the fade stops with its level at 0.
    EXPECT_EQ(tick(tab, 1000), 49);
    EXPECT_FALSE(tab.fadeRunning());
    EXPECT_EQ(labelAlpha(tab, 0), 0);
    EXPECT_EQ(tab.fadeLevel(), 0.0f);
}

TEST(ToolsTabLabels, ASecondInThenASecondHeldThenASecondOut)
{
    RealTimeToolsTab tab(nullptr);
    tab.fadeInTempoLabel();
    // A full fade-in takes 100 ticks, one second of the 10 ms timer, and ends at 150.
    EXPECT_EQ(tick(tab, 1000), 100);
    EXPECT_EQ(labelAlpha(tab, 1), 150);

    tab.fadeOutTempoLabel();
    // Having reached full, the labels are held at 150 for 99 ticks before fading out.
    EXPECT_EQ(tick(tab, 99), 99);
    EXPECT_EQ(labelAlpha(tab, 1), 150) << "held";
    // 101 more ticks end the hold and take the alpha from 150 to 0.
    EXPECT_EQ(tick(tab, 1000), 101);
    EXPECT_EQ(labelAlpha(tab, 1), 0);
}

TEST(ToolsTabLabels, BackOverTheKnobWhileHeldKeepsThemShown)
{
    RealTimeToolsTab tab(nullptr);
    tab.fadeInTempoLabel();
    tick(tab, 1000);
    tab.fadeOutTempoLabel();
    // Forty ticks into the hold the pointer returns, before any fading out has begun.
    tick(tab, 40);
    // Fading in again from a held, full state must leave the labels shown and let the fade stop.
    tab.fadeInTempoLabel();
    tick(tab, 1000);
    EXPECT_FALSE(tab.fadeRunning());
    EXPECT_GE(labelAlpha(tab, 2), 150);
}

TEST(ToolsTabLabels, TheKnobsPointerReachesTheFade)
{
    RealTimeToolsTab tab(nullptr);
    QEvent enter(QEvent::Enter);
    // A real Enter event on the knob must start the fade, without calling fadeInTempoLabel
    // directly.
    QApplication::sendEvent(tab.tempoKnobWidget(), &enter);
    EXPECT_TRUE(tab.fadeRunning());
    // The tab's own timer runs the fade here; the test waits up to 60 seconds for it to stop.
    QTRY_VERIFY_WITH_TIMEOUT(!tab.fadeRunning(), 60000);
    // With no Leave event sent, the fade ends fully shown, at 150, rather than fading out.
    EXPECT_EQ(labelAlpha(tab, 0), 150);
}

} // namespace
