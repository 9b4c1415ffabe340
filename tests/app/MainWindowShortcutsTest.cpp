// The keyboard shortcuts as the window routes them: each found by its name
// reaches its action, once, also after the editor rebuilt them; none acts
// while a recording opens or while the preferences dialog is open.
#include "ShellTestSupport.h"

#include "../preferences/FakePreferencesDialogs.h"

#include "AudioPlayer.h"
#include "CustomButton.h"
#include "IncrementWidget.h"
#include "Knob.h"
#include "MetaDataThread.h"
#include "Plotter.h"
#include "PowerButton.h"
#include "PreferencesMenu.h"
#include "RealTimeToolsTab.h"
#include "RowName.h"
#include "SettingsStore.h"
#include "ShortcutActions.h"
#include "ShortcutsTab.h"
#include "TabWidget.h"
#include "TransportWidget.h"
#include "WaveBg.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QShortcut>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

namespace {

using shell_test::ShellTest;

// Fixture for the shortcut tests: every test starts with a window that has a five-second recording
// open and its analysis finished, with the preferences menu's dialogs answered by
// preferencesDialogs.
class ShortcutTest : public ShellTest
{
public:
    using ShellTest::dialogs;
    using ShellTest::window;

    void SetUp() override
    {
        // The base SetUp runs first, so the temporary folder and the recorded dialogs exist before
        // a recording is written or a window is made.
        ShellTest::SetUp();
        // 44100 * 5 = 220500 frames, five seconds at 44.1 kHz.
        recordingPath = writeRecording("practice.wav", 44100 * 5);
        makeWindow();
        // The fake dialogs are set before anything can ask a question, so a confirmation such as
        // the one restoreDefaults raises never reaches a real message box.
        window->preferences()->setDialogs(&preferencesDialogs);
        ASSERT_EQ(window->open(recordingPath, false), 0);
        // Waiting for the analysis thread keeps later observations (tempo, tabs, zoom) from racing
        // it.
        window->analysisThread()->wait();
    }

    // Looks the shortcut up by its object name on every call instead of caching a pointer, so
    // after restoreDefaults it finds the rebuilt shortcut. It returns the first match, or nullptr
    // if no shortcut carries the action's name.
    QShortcut* shortcut(ShortcutActions::Id id) const
    {
        for (QShortcut* candidate : window->preferences()->shortcutsTab->shortcuts()) {
            if (candidate->objectName() == QLatin1String(ShortcutActions::name(id)))
                return candidate;
        }
        return nullptr;
    }

    void activate(ShortcutActions::Id id)
    {
        // The signal is emitted directly, so this tests the route from shortcut to action, not the
        // key binding. A failed ASSERT here only leaves this helper; the test itself goes on with
        // a recorded failure.
        QShortcut* target = shortcut(id);
        ASSERT_NE(target, nullptr);
        emit target->activated();
    }

    void restoreDefaults()
    {
        // The answer is queued before the call, so the confirmation the tab asks for finds a Yes
        // waiting.
        preferencesDialogs.answers.push_back(QMessageBox::Yes);
        window->preferences()->shortcutsTab->restoreDefaults();
    }

    int logged(const QString& prefix) const
    {
        // Counts the log entries that start with prefix. For example, a log of "file:a", "save:b",
        // "file:c" with prefix "file:" gives 2.
        int count = 0;
        for (const QString& entry : dialogs->log)
            count += entry.startsWith(prefix) ? 1 : 0;
        return count;
    }

    RealTimeToolsTab* tools() const { return window->tabArea()->realTimeToolsTab; }
    TransportWidget* transport() const { return window->transport(); }

    QString recordingPath;
    FakePreferencesDialogs preferencesDialogs;

protected:
    // Base-class members are built before this one, so temp already exists when the settings are
    // redirected into it.
    SettingsStore::Redirect isolated{temp.filePath("settings.ini")};
};

// An observation of the window, and what one activation makes of it.
struct RouteCase
{
    // The row's name in the test output.
    const char* name;
    ShortcutActions::Id action;
    std::function<void(ShortcutTest&)> setUp;
    // Reads one number from the window: a position, a knob value, a tab index, a log count, or 1/0
    // for a flag.
    std::function<double(ShortcutTest&)> observe;
    // Maps the observed value before an activation to the value expected after exactly one.
    std::function<double(double)> afterOne;
    // Run before each activation: waits out a throttle.
    std::function<void(ShortcutTest&)> settle = nullptr;
};

// Zoom steps are throttled (a tenth of a second): the next step counts
// once the throttle ran out. Waiting longer is always safe.
void zoomSettled(ShortcutTest&)
{
    // 250 ms is more than the 100 ms throttle, so the next zoom step counts.
    QTest::qWait(250);
}

// Each RouteCase row becomes one instance of the test below.
class ShortcutRoutes : public ShortcutTest, public ::testing::WithParamInterface<RouteCase>
{
};

TEST_P(ShortcutRoutes, EachReachesItsActionOnceAlsoAfterRestoringDefaults)
{
    const RouteCase& c = GetParam();
    if (c.setUp)
        c.setUp(*this);
    // Observed only after setUp, so the starting value includes whatever setUp changed.
    const double before = c.observe(*this);
    if (c.settle)
        c.settle(*this);
    activate(c.action);
    const double once = c.observe(*this);
    // For example, volume_up from 50 expects 51.
    EXPECT_EQ(once, c.afterOne(before));

    // The editor rebuilds the shortcuts here. If the rebuilt one were connected twice, volume
    // would go from 51 to 53 instead of 52, so the second check compares with afterOne(once).
    restoreDefaults();
    if (c.settle)
        c.settle(*this);
    activate(c.action);
    EXPECT_EQ(c.observe(*this), c.afterOne(once)) << "the rebuilt shortcut, connected once";
}

double flag(bool on)
{
    // Maps flags to 1 or 0 so toggled can flip them with 1 - value.
    return on ? 1.0 : 0.0;
}

auto toggled = [](double value) { return 1.0 - value; };
auto plusOne = [](double value) { return value + 1.0; };
auto minusOne = [](double value) { return value - 1.0; };
// The test expects one fast-forward step to move the position by 32768 frames.
auto plusSeek = [](double value) { return value + 32768.0; };

int tabShown(ShortcutTest& fixture)
{
    // Indexes of the page stack: 0 is the tools page, 1 the jam page, 2 the chords page, as the
    // show_*_tab rows expect.
    return fixture.window->tabArea()->pageStack->currentIndex();
}

INSTANTIATE_TEST_SUITE_P(
    Table, ShortcutRoutes,
    ::testing::Values(
        RouteCase{"fast_forward", ShortcutActions::FastForward, nullptr,
                  [](ShortcutTest& fixture) { return double(fixture.window->player()->getCurrentPosition()); },
                  plusSeek},
        RouteCase{"rewind", ShortcutActions::Rewind,
                  [](ShortcutTest& fixture) { fixture.window->player()->setCurrentPositionFromSession(150000); },
                  [](ShortcutTest& fixture) {
                      // A 1/0 flag instead of the exact position: 150000 - 16384 = 133616. At
                      // 150000 it reads 0, and after one rewind it reads 1. The second round stays
                      // at 1, since afterOne always returns 1.
                      return double(fixture.window->player()->getCurrentPosition() < 150000 - 32768 / 2);
                  },
                  [](double) { return 1.0; }},
        RouteCase{"metronome_down", ShortcutActions::MetronomeVolumeDown,
                  [](ShortcutTest& fixture) { fixture.transport()->metronomeKnob->setValue(50); },
                  [](ShortcutTest& fixture) { return double(fixture.transport()->metronomeKnob->value()); },
                  minusOne},
        RouteCase{"metronome_up", ShortcutActions::MetronomeVolumeUp,
                  [](ShortcutTest& fixture) { fixture.transport()->metronomeKnob->setValue(50); },
                  [](ShortcutTest& fixture) { return double(fixture.transport()->metronomeKnob->value()); },
                  plusOne},
        RouteCase{"volume_down", ShortcutActions::VolumeDown, nullptr,
                  [](ShortcutTest& fixture) { return double(fixture.transport()->volumeKnob->value()); },
                  minusOne},
        RouteCase{"volume_up", ShortcutActions::VolumeUp,
                  [](ShortcutTest& fixture) { fixture.transport()->volumeKnob->setValue(50); },
                  [](ShortcutTest& fixture) { return double(fixture.transport()->volumeKnob->value()); }, plusOne},
        RouteCase{"open_audio_file", ShortcutActions::OpenAudioFile,
                  [](ShortcutTest& fixture) {
                      // Two answers, one for each of the two activations the route test makes.
                      fixture.dialogs->files = {QString(), QString()};
                  },
                  [](ShortcutTest& fixture) { return double(fixture.logged("file:")); }, plusOne},
        RouteCase{"load_session", ShortcutActions::LoadSession,
                  [](ShortcutTest& fixture) {
                      fixture.dialogs->files = {QString(), QString()};
                  },
                  [](ShortcutTest& fixture) { return double(fixture.logged("file:")); }, plusOne},
        // Enabled once a recording is open.
        RouteCase{"save_audio", ShortcutActions::SaveAudio,
                  [](ShortcutTest& fixture) {
                      // Save Audio is enabled here because SetUp opened a recording.
                      fixture.dialogs->saveNames = {QString(), QString()};
                  },
                  [](ShortcutTest& fixture) { return double(fixture.logged("save:")); }, plusOne},
        RouteCase{"pause", ShortcutActions::Pause, nullptr,
                  [](ShortcutTest& fixture) { return flag(fixture.window->player()->isPlaying()); }, toggled},
        RouteCase{"play_stop", ShortcutActions::PlayStop, nullptr,
                  [](ShortcutTest& fixture) { return flag(fixture.window->player()->isPlaying()); }, toggled},
        RouteCase{"play_from_selection_start", ShortcutActions::PlayFromSelectionStart, nullptr,
                  [](ShortcutTest& fixture) { return flag(fixture.window->player()->isPlaying()); },
                  [](double) { return 1.0; }},
        RouteCase{"pitch_down", ShortcutActions::PitchDown, nullptr,
                  [](ShortcutTest& fixture) { return double(fixture.tools()->semitoneWidget()->value()); },
                  minusOne},
        RouteCase{"pitch_up", ShortcutActions::PitchUp, nullptr,
                  [](ShortcutTest& fixture) { return double(fixture.tools()->semitoneWidget()->value()); },
                  plusOne},
        RouteCase{"tempo_down", ShortcutActions::TempoDown,
                  [](ShortcutTest& fixture) { fixture.tools()->setBPM(120.0f); },
                  [](ShortcutTest& fixture) { return double(fixture.tools()->bpmWidget()->value()); }, minusOne},
        RouteCase{"tempo_up", ShortcutActions::TempoUp,
                  [](ShortcutTest& fixture) { fixture.tools()->setBPM(120.0f); },
                  [](ShortcutTest& fixture) { return double(fixture.tools()->bpmWidget()->value()); }, plusOne},
        RouteCase{"show_chords_tab", ShortcutActions::ShowChordViewerTab, nullptr,
                  [](ShortcutTest& fixture) { return double(tabShown(fixture)); }, [](double) { return 2.0; }},
        RouteCase{"show_tools_tab", ShortcutActions::ShowJamMasterTab,
                  [](ShortcutTest& fixture) { fixture.window->tabArea()->pageStack->setCurrentIndex(2); },
                  [](ShortcutTest& fixture) { return double(tabShown(fixture)); }, [](double) { return 0.0; }},
        RouteCase{"show_jam_tab", ShortcutActions::ShowRiffBuilderTab, nullptr,
                  [](ShortcutTest& fixture) { return double(tabShown(fixture)); }, [](double) { return 1.0; }},
        RouteCase{"toggle_isolate", ShortcutActions::ToggleIsolateTool, nullptr,
                  [](ShortcutTest& fixture) { return flag(fixture.tools()->isolationPowerButton()->isOn()); },
                  toggled},
        RouteCase{"toggle_pitch", ShortcutActions::TogglePitchTool, nullptr,
                  [](ShortcutTest& fixture) { return flag(fixture.tools()->pitchPowerButton()->isOn()); },
                  toggled},
        RouteCase{"toggle_tempo", ShortcutActions::ToggleTempoTool, nullptr,
                  [](ShortcutTest& fixture) { return flag(fixture.tools()->tempoPowerButton()->isOn()); },
                  toggled},
        RouteCase{"toggle_loop", ShortcutActions::ToggleLoop, nullptr,
                  [](ShortcutTest& fixture) { return flag(fixture.transport()->loopButton->isChecked()); },
                  toggled},
        RouteCase{"toggle_scroll", ShortcutActions::ToggleScroll, nullptr,
                  [](ShortcutTest& fixture) { return flag(fixture.window->waveArea()->scrollButton->isOn()); },
                  toggled},
        RouteCase{"view_help", ShortcutActions::ViewHelp, nullptr,
                  [](ShortcutTest& fixture) { return double(fixture.logged("url:")); }, plusOne},
        RouteCase{
            "zoom_in", ShortcutActions::ZoomIn, nullptr,
            [](ShortcutTest& fixture) { return double(fixture.window->waveArea()->plotter->zoomLevel().level()); },
            plusOne, zoomSettled},
        RouteCase{
            "zoom_out", ShortcutActions::ZoomOut,
            [](ShortcutTest& fixture) {
                // Four zoom-ins, each after a settle so none is swallowed by the throttle. This
                // leaves room for the two zoom-out steps the test takes.
                for (int i = 0; i < 4; ++i) {
                    zoomSettled(fixture);
                    fixture.window->waveArea()->plotter->zoomIn();
                }
            },
            [](ShortcutTest& fixture) { return double(fixture.window->waveArea()->plotter->zoomLevel().level()); },
            minusOne, zoomSettled}),
    RowName());

// Enabled once the session has a name: the key saves to it again.
TEST_F(ShortcutTest, SaveSessionSavesToTheSessionsName)
{
    // No session name yet, so the disabled action must not open a dialog.
    activate(ShortcutActions::SaveSession);
    EXPECT_TRUE(dialogs->log.isEmpty()) << "disabled until the session has a name";

    const QString session = temp.filePath("practice.tb");
    dialogs->saveNames = {session};
    // Invoked by name because saveSessionFileAs is a slot. invokeMethod returns false if no such
    // invokable exists, and the ASSERT checks for that. It consumes the one queued save name and
    // gives the session its name.
    ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "saveSessionFileAs"));
    // Removed so that its reappearance proves the shortcut wrote the file again.
    ASSERT_TRUE(QFile::remove(session));
    activate(ShortcutActions::SaveSession);
    EXPECT_TRUE(QFile::exists(session));
    // The one "save:" entry is the Save As dialog, so the shortcut saved without asking.
    EXPECT_EQ(logged("save:"), 1) << "no second dialog";
}

// No SetUp override, so each test makes its own window with no recording open.
class ShortcutWithoutRecording : public ShellTest
{
protected:
    SettingsStore::Redirect isolated{temp.filePath("settings.ini")};
};

TEST_F(ShortcutWithoutRecording, SavingKeysDoNothingWhileTheirActionsAreDisabled)
{
    makeWindow();
    for (QShortcut* each : window->preferences()->shortcutsTab->shortcuts()) {
        // Maps the shortcut's object name back to its action id, the reverse of
        // ShortcutActions::name.
        const int action = ShortcutActions::indexOf(each->objectName());
        if (action == ShortcutActions::SaveAudio || action == ShortcutActions::SaveSession)
            emit each->activated();
    }
    // On failure the message lists every dialog the keys opened.
    EXPECT_TRUE(dialogs->log.isEmpty()) << dialogs->log.join("\n").toStdString();
}

TEST_F(ShortcutTest, ExitClosesTheWindowWithItsClosingSteps)
{
    // Playing first shows that exiting stops playback.
    window->player()->play();
    activate(ShortcutActions::Exit);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->player()->isPlaying());
    // Exit goes through the window's closing steps, which write the settings.
    EXPECT_TRUE(SettingsStore::open()->contains("MainWindow/version")) << "the settings were written";
}

TEST_F(ShortcutTest, NoneActsWhileARecordingOpens)
{
    // 441000 frames, ten seconds at 44.1 kHz.
    const QString longer = writeRecording("longer.wav", 441000);
    transport()->volumeKnob->setValue(50);
    int reached = 0;
    // The zero-delay timer can only fire while open() runs its event loop. reached == 1 afterwards
    // proves the lambda ran during the opening, and the ASSERT checks that the window was busy
    // then.
    QTimer::singleShot(0, window.get(), [&] {
        ++reached;
        ASSERT_TRUE(window->isBusy());
        const int tab = window->tabArea()->pageStack->currentIndex();
        const float zoom = window->waveArea()->plotter->zoomFactor();
        const bool loop = transport()->loopButton->isChecked();
        const bool tempo = tools()->tempoPowerButton()->isOn();
        // Every action id from 0 to count - 1, Exit and the dialog actions included. The checks
        // below and the empty log show that none of them acted.
        for (int i = 0; i < ShortcutActions::count; ++i)
            activate(ShortcutActions::Id(i));
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(window->player()->isPlaying());
        EXPECT_EQ(transport()->volumeKnob->value(), 50);
        EXPECT_EQ(window->tabArea()->pageStack->currentIndex(), tab);
        EXPECT_EQ(window->waveArea()->plotter->zoomFactor(), zoom);
        EXPECT_EQ(transport()->loopButton->isChecked(), loop);
        EXPECT_EQ(tools()->tempoPowerButton()->isOn(), tempo);
        // The semitone box keeps its value of 0.
        EXPECT_EQ(tools()->semitoneWidget()->value(), 0.0f);
    });
    ASSERT_EQ(window->open(longer, false), 0);
    EXPECT_EQ(reached, 1);
    EXPECT_TRUE(dialogs->log.isEmpty()) << dialogs->log.join("\n").toStdString();
}

// Real key presses on the shown window, and none while the preferences
// dialog blocks it.
TEST_F(ShortcutTest, KeysActOnTheWindowButNotThroughTheModalDialog)
{
    // Real key presses need an active window; the wait allows up to a minute.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), 60000));
    transport()->volumeKnob->setValue(50);
    // The test expects ] to act as volume up: 50 becomes 51.
    QTest::keyClick(window.get(), Qt::Key_BracketRight);
    EXPECT_EQ(transport()->volumeKnob->value(), 51);

    // Unparented action named "device", passed to showPreferences.
    QAction deviceAction(nullptr);
    deviceAction.setObjectName("device");
    bool ran = false;
    // showPreferences blocks in the dialog's modal loop. This zero-delay timer runs inside that
    // loop, presses ] on both the dialog and the window, and expects the volume to stay at 51.
    // reject() then ends the loop so showPreferences returns.
    QTimer::singleShot(0, window->preferences(), [&] {
        ran = true;
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_EQ(modal, window->preferences());
        QTest::keyClick(modal, Qt::Key_BracketRight);
        QTest::keyClick(window.get(), Qt::Key_BracketRight);
        EXPECT_EQ(transport()->volumeKnob->value(), 51);
        window->preferences()->reject();
    });
    window->preferences()->showPreferences(&deviceAction);
    EXPECT_TRUE(ran);
    // With the dialog closed, ] acts again: 51 becomes 52.
    QTest::keyClick(window.get(), Qt::Key_BracketRight);
    EXPECT_EQ(transport()->volumeKnob->value(), 52);
}

// A popup over a modal dialog (a file dialog's completer) keeps its keys:
// Return and the transport keys reach it, not the window's shortcuts.
TEST_F(ShortcutTest, APopupOverAModalDialogKeepsItsKeys)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), 60000));
    transport()->volumeKnob->setValue(50);

    QDialog dialog(window.get());
    dialog.setModal(true);
    dialog.show();
    // A popup owned by the modal dialog, with a line edit that takes focus.
    QWidget popup(&dialog, Qt::Popup);
    auto* field = new QLineEdit(&popup);
    int returns = 0;
    QObject::connect(field, &QLineEdit::returnPressed, [&] { ++returns; });
    popup.show();
    field->setFocus();
    // Checked first, so the keys below really go to a popup that sits over a modal dialog.
    ASSERT_EQ(QApplication::activePopupWidget(), &popup);
    ASSERT_EQ(QApplication::activeModalWidget(), &dialog);

    // Return counts one returnPressed. Down types nothing. Space and ] are typed into the field,
    // giving " ]". The checks below expect the player to stay stopped, the play button's frame to
    // stay 0, and the volume to stay 50.
    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClick(field, Qt::Key_Down);
    QTest::keyClick(field, Qt::Key_Space);
    QTest::keyClick(field, Qt::Key_BracketRight);
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(field->text(), QStringLiteral(" ]"));
    EXPECT_FALSE(window->player()->isPlaying());
    EXPECT_EQ(transport()->playButton->frame(), 0);
    EXPECT_EQ(transport()->volumeKnob->value(), 50);

    popup.close();
    dialog.close();
    // With the popup and dialog closed, ] reaches the window again.
    QTest::keyClick(window.get(), Qt::Key_BracketRight);
    EXPECT_EQ(transport()->volumeKnob->value(), 51);
}

TEST_F(ShortcutTest, AKeyAssignedWithSetActsAtOnce)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), 60000));
    ShortcutsTab* page = window->preferences()->shortcutsTab;
    transport()->volumeKnob->setValue(50);
    // Gives the editor the key Shift+U as the pending key before a row is chosen.
    page->keyPressed("Shift+U");
    QTreeWidgetItem* row = nullptr;
    // The loop keeps the last row named exactly "Volume Up"; the ASSERT below fails if there is
    // none.
    for (QTreeWidgetItem* item :
         page->findChildren<QTreeWidget*>().first()->findItems("Volume Up", Qt::MatchExactly))
        row = item;
    ASSERT_NE(row, nullptr);
    page->findChildren<QTreeWidget*>().first()->setCurrentItem(row);
    // Assigns the pending Shift+U to the selected row. The presses below show the new key works at
    // once and that ] no longer acts.
    page->setShortcut();
    QTest::keyClick(window.get(), Qt::Key_U, Qt::ShiftModifier);
    EXPECT_EQ(transport()->volumeKnob->value(), 51);
    QTest::keyClick(window.get(), Qt::Key_BracketRight);
    EXPECT_EQ(transport()->volumeKnob->value(), 51) << "the old key no longer acts";
}

TEST_F(ShortcutTest, TheWindowOwnsTheShortcutsAndDeletesTheDialog)
{
    // Every shortcut is a child of the window, not of the preferences dialog that lists them.
    for (QShortcut* each : window->preferences()->shortcutsTab->shortcuts())
        EXPECT_EQ(each->parent(), window.get());
    // QPointer becomes null when its object is destroyed, so after the window is reset it shows
    // the dialog went with it.
    QPointer<PreferencesMenu> dialog = window->preferences();
    window.reset();
    EXPECT_TRUE(dialog.isNull());
}

} // namespace
