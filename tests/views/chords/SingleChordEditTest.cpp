// The chord correction from the tag's press to the analysis cache on disk:
// the popup wired to a real strip, a real chords tab answering the strip's
// name query and a real analysis thread writing the cache into a temporary
// folder, read back by the cache reader. Also what a file open does to a
// correction left open.
#include "AnalysisCache.h"
#include "AudioOutput.h"
#include "AudioPlayer.h"
#include "ChordsTab.h"
#include "CustomButton.h"
#include "Dot.h"
#include "MouseEvents.h"
#include "RowName.h"
#include "SingleChordEditWidget.h"
#include "StripFixture.h"

#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace {

using namespace striptest;

// The waveform view's and the main window's wiring of strip, popup, chords
// tab and analysis thread, with the auto-scroll button as a flag and every
// popup signal logged in the order it was emitted.
struct Correction
{
    // Members are built in declaration order, so host exists before the popup is parented to its
    // view, and folder exists before the body derives cachePath from it. The lambdas use probe as
    // their context object, so Qt cuts those connections when probe is destroyed, which happens
    // before tab and host because members are destroyed in reverse order.
    explicit Correction(const QVector<QString>& chords = defaultSong(), bool autoScrollOn = true)
        : host(chords), tab(nullptr), popup(new SingleChordEditWidget(&host.view)), autoScroll(autoScrollOn)
    {
        // Nothing in the fixture creates this file, so cacheWritten tells whether the analysis
        // thread saved at all.
        cachePath = folder.filePath(QStringLiteral("metadata/song.tbm"));
        host.analysis.setFileName(cachePath, QStringLiteral("/music/song.mp3"));
        // The popup reads and writes the same model the strip draws, which is what the tests
        // compare after a button.
        popup->initMetaData(&host.model);
        ChordsStrip* strip = host.strip;

        // qOverload picks the (QString, int) form of the overloaded getChordIndex. With a direct
        // connection Qt hands the emitting strip the slot's return value, so the strip's name
        // lookups go through the real tab.
        QObject::connect(strip, &ChordsStrip::getShiftedChordIndex, &tab,
                         qOverload<QString, int>(&ChordsTab::getChordIndex));
        // Through this link, setChordKeyShift on the tab reshapes the strip's tags, as the shifted
        // tests rely on.
        QObject::connect(&tab, &ChordsTab::setChordStripKeyShift, strip, &ChordsStrip::setKeyShift);
        // The popup gets the negation of autoScroll as it stands when the strip emits.
        // ChordEditButtons expects the final resetScroll to carry the state the constructor set,
        // so it follows this value through the correction.
        QObject::connect(strip, &ChordsStrip::showChordEdit, &probe,
                         [this](const QString& text, int, ChordLabel* label) {
                             popup->showChordEdit(text, 0, label, !autoScroll);
                         });
        // Whatever the strip sends here, or the popup sends through resetScroll, becomes the flag.
        // ChordEditButtons checks that it is false while a correction is open.
        QObject::connect(strip, &ChordsStrip::stopScrolling, &probe, [this](bool on) { autoScroll = on; });
        QObject::connect(strip, &ChordsStrip::changeSingleChordDot, popup, &SingleChordEditWidget::changeChord);
        QObject::connect(strip, &ChordsStrip::chordEditAborted, popup, &SingleChordEditWidget::abortChordEdit);

        // Qt calls slots in the order they were connected, so each log entry is recorded before
        // the real slot connected after it runs. The log therefore shows emission order, not
        // completion order.
        QObject::connect(popup, &SingleChordEditWidget::saveTBM, &probe, [this] { log << "saveTBM"; });
        QObject::connect(popup, &SingleChordEditWidget::saveTBM, &host.analysis, &MetaDataThread::saveTBM);
        QObject::connect(popup, &SingleChordEditWidget::reInitChordStrip, &probe,
                         [this] { log << "reInitChordStrip"; });
        QObject::connect(popup, &SingleChordEditWidget::reInitChordStrip, strip, &ChordsStrip::initChordStrip);
        QObject::connect(popup, &SingleChordEditWidget::reInitDetectedChordsWidget, &probe,
                         [this] { log << "reInitDetectedChordsWidget"; });
        // A bool argument promotes to the int overload of arg, so the entries read "resetScroll 1"
        // or "resetScroll 0", matching the button table.
        QObject::connect(popup, &SingleChordEditWidget::resetScroll, &probe,
                         [this](bool on) { log << QStringLiteral("resetScroll %1").arg(on); });
        QObject::connect(popup, &SingleChordEditWidget::resetScroll, strip, &ChordsStrip::stopScrolling);
        // The popup asks for its beat range through this signal and gets the strip's answer as the
        // return value. The range tests disconnect it and return a fixed QPoint instead.
        QObject::connect(popup, &SingleChordEditWidget::getStartEndBeats, strip, &ChordsStrip::getStartEndBeats);
    }

    // A right-button press at the tag's centre is what starts a correction; the strip then emits
    // showChordEdit to the lambda above.
    void open(int tagIndex)
    {
        ChordLabel* tag = host.tag(tagIndex);
        press(tag, host.centreOf(tag), Qt::RightButton);
    }
    // Dots are matched by their exact name, so a sharp spelling finds no flat column. A missing
    // dot is a non-fatal failure that leaves the popup unchanged, so the test carries on as if no
    // dot was chosen.
    void choose(const char* name)
    {
        for (Dot* dot : popup->chordDots()) {
            if (dot->name() == QLatin1String(name)) {
                press(dot, {7, 7}, Qt::LeftButton);
                return;
            }
        }
        ADD_FAILURE() << "no dot " << name;
    }
    // Press and release are both sent, then deleteLaterNow runs, so tags replaced by the button's
    // rebuild are gone before the caller's checks walk the strip.
    void click(CustomButton* button)
    {
        press(button, {40, 9}, Qt::LeftButton);
        release(button, {40, 9}, Qt::LeftButton);
        deleteLaterNow();
    }
    // Names come in the popup's dot order; the tests compare against one-element lists, so they
    // also prove that exactly one dot is lit.
    QStringList litDots() const
    {
        QStringList lit;
        for (const Dot* dot : popup->chordDots())
            if (dot->isLit())
                lit << dot->name();
        return lit;
    }
    bool cacheWritten() const { return QFileInfo::exists(cachePath); }
    // The read is checked with a non-fatal EXPECT, so a failed read still returns the lists.
    // Callers compare index 1 with the per-beat chords and index 2 with the detected chords.
    AnalysisCache::Lists readCache() const
    {
        AnalysisCache::Lists lists;
        EXPECT_EQ(AnalysisCache::read(cachePath, lists), AnalysisCache::ReadStatus::Ok);
        return lists;
    }

    StripHost host;
    ChordsTab tab;
    SingleChordEditWidget* popup;
    bool autoScroll;
    QObject probe;
    QStringList log;
    // The temporary folder and anything saved into it are removed when the fixture is destroyed,
    // so every test starts without a cache.
    QTemporaryDir folder;
    QString cachePath;
};

// --- Opening ------------------------------------------------------------------------

TEST(ChordEditOpen, LightsExactlyTheTagsChordAndShows)
{
    Correction c(names({"C", "Em", "Em", "G"}));
    // Tags are runs of equal chords, so tag 1 of C Em Em G is the Em run.
    c.open(1);
    EXPECT_TRUE(c.popup->isVisible());
    EXPECT_EQ(c.litDots(), QStringList{"Em"});
    // editLabel must point at the very tag that was pressed, not at a copy.
    EXPECT_EQ(c.popup->editLabel.data(), c.host.tag(1));
    EXPECT_EQ(c.popup->getCurrentChord(), QStringLiteral("Em"));
}

// Columns from A every 20 pixels, rows at 20 + 14.85 t truncated; a dot's
// root counts from C.
struct GridCase
{
    // Worked numbers: Em is seven semitones above A, so x = 82 + 7·20 = 222. Row t = 1 gives 20 +
    // 14.85 = 34.85, truncated to 34. Ab is eleven above A, so x = 302, and t = 6 gives 109.1,
    // truncated to 109. The type equals the row t.
    const char* name;
    const char* chord;
    QPoint position;
    int root;
    int type;
};

class ChordEditGrid : public ::testing::TestWithParam<GridCase>
{
};

TEST_P(ChordEditGrid, EachChordHasItsPlace)
{
    const GridCase& g = GetParam();
    SingleChordEditWidget popup(nullptr);
    // 84 dots is 12 columns by 7 chord types. The fatal ASSERT stops the case before per-dot
    // checks that would be meaningless with a different layout.
    ASSERT_EQ(popup.chordDots().size(), 84);
    int found = 0;
    for (const Dot* dot : popup.chordDots()) {
        if (dot->name() != QLatin1String(g.chord))
            continue;
        ++found;
        EXPECT_EQ(dot->pos(), g.position);
        EXPECT_EQ(dot->root(), g.root);
        EXPECT_EQ(dot->type(), g.type);
    }
    // Requiring exactly one match fails on a missing name as well as on a duplicate.
    EXPECT_EQ(found, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChordEditGrid,
    ::testing::Values(GridCase{"A", "A", {82, 20}, 9, 0}, GridCase{"Em", "Em", {222, 34}, 4, 1},
                      GridCase{"Csus2", "Csus2", {142, 49}, 0, 2},
                      GridCase{"CSharpSus4", "C#sus4", {162, 64}, 1, 3}, GridCase{"F7", "F7", {242, 79}, 5, 4},
                      GridCase{"EbMaj7", "Ebmaj7", {202, 94}, 3, 5}, GridCase{"AbM7", "Abm7", {302, 109}, 8, 6}),
    RowName());

// The analysis spells some roots with sharps ("G#m"), the columns with
// flats ("Ab"): the dot of the chord lights whichever spelling the tag has.
struct SpellingCase
{
    const char* name;
    const char* tag;
    const char* dot;
};

class ChordEditSpelling : public ::testing::TestWithParam<SpellingCase>
{
};

TEST_P(ChordEditSpelling, TheChordsDotLightsForEitherSpelling)
{
    // The spelling under test sits in the middle tag so that it forms its own run, tag 1.
    Correction c(names({"C", GetParam().tag, "G"}));
    c.open(1);
    // The columns do not all use flats: Dbmaj7 lights the C#maj7 dot.
    EXPECT_EQ(c.litDots(), QStringList{GetParam().dot});
    // getCurrentChord keeps the tag's own spelling even when the lit dot spells it differently.
    EXPECT_EQ(c.popup->getCurrentChord(), QString::fromUtf8(GetParam().tag));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChordEditSpelling,
    ::testing::Values(SpellingCase{"G_sharp_minor", "G#m", "Abm"}, SpellingCase{"D_sharp_minor", "D#m", "Ebm"},
                      SpellingCase{"G_sharp_seven", "G#7", "Ab7"}, SpellingCase{"A_flat_minor", "Abm", "Abm"},
                      SpellingCase{"E_flat_minor", "Ebm", "Ebm"}, SpellingCase{"A_sharp_sus2", "A#sus2", "Bbsus2"},
                      SpellingCase{"D_flat_maj7", "Dbmaj7", "C#maj7"}),
    RowName());

TEST(ChordEditOpen, ANameNoDotCarriesLeavesAllDark)
{
    Correction c(names({"X", "C"})); // the intro mark "-"
    c.open(0);
    EXPECT_TRUE(c.litDots().isEmpty());
}

// Choosing a dot updates at once both the tag's shown text and the beat line's editText, before
// any button is pressed.
TEST(ChordEditOpen, ChoosingADotLightsItAloneAndTheTagShowsIt)
{
    Correction c;
    c.open(1);
    c.choose("Em");
    EXPECT_EQ(c.litDots(), QStringList{"Em"});
    EXPECT_EQ(c.host.tag(1)->getShownText(), QStringLiteral("Em"));
    EXPECT_EQ(c.host.beatLine()->editText, QStringLiteral("Em"));
    // Pressing the lit dot again keeps it chosen.
    c.choose("Em");
    EXPECT_EQ(c.litDots(), QStringList{"Em"});
}

// --- Replacing ----------------------------------------------------------------------

enum class Range { Tag, DraggedRight, PickedInside, PickedOutside };

struct ReplaceCase
{
    const char* name;
    Range range;
    const char* dot; // nullptr: no dot chosen
    QVector<QString> chords;
    QVector<QString> detected;
    // Counted over the stored chords after the button, as separate places that changed.
    int corrections; // what the chord filter's find would replace
};

class ChordReplace : public ::testing::TestWithParam<ReplaceCase>
{
};

// The "G" tag covers beats 2-4 (pixels 400-1000); the default song is
// C C G G G C D D, its detected chords C G D.
TEST_P(ChordReplace, RewritesTheRangeAndTheCache)
{
    const ReplaceCase& r = GetParam();
    Correction c;
    c.open(1);
    if (r.range == Range::DraggedRight) {
        CustomButton* handle = c.host.strip->getRightHandle();
        press(handle, {10, 10}, Qt::LeftButton);
        // The target is given in the handle's own coordinates, so subtracting handle->x() puts the
        // pointer at x 1150 in the handle's parent.
        move(handle, {1150 - handle->x(), 10}, Qt::LeftButton);
        move(handle, {1150 - handle->x(), 10}, Qt::LeftButton);
        release(handle, {1150 - handle->x(), 10}, Qt::LeftButton);
    } else if (r.range == Range::PickedInside) {
        press(c.host.beatLine(), {700, 10}, Qt::LeftButton);
    } else if (r.range == Range::PickedOutside) {
        press(c.host.beatLine(), {100, 10}, Qt::LeftButton);
    }
    if (r.dot != nullptr)
        c.choose(r.dot);
    c.click(c.popup->getReplaceButton());

    EXPECT_EQ(c.host.model.chordVec, r.chords);
    // A new chord is appended to the detected list, here Em after C G D. A chord already detected,
    // like D, leaves the list unchanged.
    EXPECT_EQ(c.host.model.chordVecDetected, r.detected);
    const AnalysisCache::Lists stored = c.readCache();
    EXPECT_EQ(stored[1], r.chords);
    EXPECT_EQ(stored[2], r.detected);
    EXPECT_EQ(c.host.model.corrections(), r.corrections);
    // The strip shows the new chords; the correction is over.
    EXPECT_FALSE(c.popup->isVisible());
    EXPECT_TRUE(c.popup->getCurrentChord().isEmpty());
    EXPECT_FALSE(c.host.strip->isEditing());
    QVector<QString> shown;
    for (const ChordLabel* tag : c.host.strip->chordLabels())
        shown.append(tag->getBaseText());
    // The rebuilt tags are the runs of the stored chords: C C Em Em Em C D D shows C Em C D.
    EXPECT_EQ(shown, distinctRuns(r.chords));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChordReplace,
    ::testing::Values(
        ReplaceCase{"TheTag", Range::Tag, "Em", names({"C", "C", "Em", "Em", "Em", "C", "D", "D"}),
                    names({"C", "G", "D", "Em"}), 1},
        ReplaceCase{"ADraggedRange", Range::DraggedRight, "Em",
                    names({"C", "C", "Em", "Em", "Em", "Em", "D", "D"}), names({"C", "G", "D", "Em"}), 1},
        ReplaceCase{"APickedBeat", Range::PickedInside, "Em", names({"C", "C", "G", "Em", "G", "C", "D", "D"}),
                    names({"C", "G", "D", "Em"}), 1},
        ReplaceCase{"ABeatPickedOutside", Range::PickedOutside, "Em",
                    names({"Em", "C", "G", "G", "G", "C", "D", "D"}), names({"C", "G", "D", "Em"}), 1},
        ReplaceCase{"AChordAlreadyDetected", Range::Tag, "D", names({"C", "C", "D", "D", "D", "C", "D", "D"}),
                    names({"C", "G", "D"}), 1},
        // Replacing with the chord in force writes the same names again.
        ReplaceCase{"NoDotChosen", Range::Tag, nullptr, names({"C", "C", "G", "G", "G", "C", "D", "D"}),
                    names({"C", "G", "D"}), 1}),
    RowName());

// Tag 1 is the G run on beats 1-2, yet the G on beat 4 is renamed too. In the detected list, G is
// replaced in place by Am rather than appended.
TEST(ChordReplaceAll, RenamesEveryBeatOfTheTagsChordAndItsDetectedEntry)
{
    Correction c(names({"C", "G", "G", "C", "G", "D"}));
    c.open(1);
    c.choose("Am");
    c.click(c.popup->getReplaceAllButton());
    EXPECT_EQ(c.host.model.chordVec, names({"C", "Am", "Am", "C", "Am", "D"}));
    EXPECT_EQ(c.host.model.chordVecDetected, names({"C", "Am", "D"}));
    // Two places the strip shows apart.
    EXPECT_EQ(c.host.model.corrections(), 2);
    const AnalysisCache::Lists stored = c.readCache();
    EXPECT_EQ(stored[1], c.host.model.chordVec);
    EXPECT_EQ(stored[2], c.host.model.chordVecDetected);
}

// The chords tab sends w = 2: the tag analysed as "C" shows "D"; the user
// picks "Em" in the shown key, and the model stores it two semitones down.
TEST(ChordReplaceShifted, StoresTheChosenChordInTheAnalysedKey)
{
    Correction c;
    // With a shift of 2, C shows as D; Em chosen in the shown key is stored as Dm, and beats 0-1
    // of the C run become Dm.
    c.tab.setChordKeyShift(2.0f);
    EXPECT_EQ(c.host.tag(0)->getShownText(), QStringLiteral("D"));
    c.open(0);
    EXPECT_EQ(c.litDots(), QStringList{"D"});
    c.choose("Em");
    c.click(c.popup->getReplaceButton());
    EXPECT_EQ(c.host.model.chordVec, names({"Dm", "Dm", "G", "G", "G", "C", "D", "D"}));
    EXPECT_EQ(c.host.model.chordVecDetected, names({"C", "G", "D", "Dm"}));
    EXPECT_EQ(c.readCache()[1], c.host.model.chordVec);
    // Rebuilt, the tag shows the stored chord in the shown key again.
    EXPECT_EQ(c.host.tag(0)->getShownText(), QStringLiteral("Em"));
}

TEST(ChordReplaceShifted, AShiftDuringACorrectionMovesTheLitDot)
{
    Correction c;
    c.open(1); // "G"
    // Shifting by -2 while the popup is open moves both the lit dot and the beat line's text from
    // G to F. Replacing without choosing writes F shifted back up, which is G again, so the song
    // is unchanged.
    c.tab.setChordKeyShift(-2.0f);
    EXPECT_EQ(c.litDots(), QStringList{"F"});
    EXPECT_EQ(c.host.beatLine()->editText, QStringLiteral("F"));
    c.click(c.popup->getReplaceButton());
    EXPECT_EQ(c.host.model.chordVec, defaultSong());
}

TEST(ChordReplace, AnEmptyRangeChangesNoBeatButStillWrites)
{
    Correction c;
    // Removing the strip's slot leaves the lambda as the only answer, so its QPoint is the range
    // the popup uses.
    QObject::disconnect(c.popup, &SingleChordEditWidget::getStartEndBeats, nullptr, nullptr);
    // A start of 4 after an end of 2 covers no beat, yet Em still joins the detected chords and
    // the cache is saved.
    QObject::connect(c.popup, &SingleChordEditWidget::getStartEndBeats, &c.probe, [] { return QPoint(4, 2); });
    c.open(1);
    c.choose("Em");
    c.click(c.popup->getReplaceButton());
    EXPECT_EQ(c.host.model.chordVec, defaultSong());
    EXPECT_EQ(c.host.model.chordVecDetected, names({"C", "G", "D", "Em"}));
    EXPECT_EQ(c.readCache()[2], c.host.model.chordVecDetected);
}

TEST(ChordReplace, ARangeBeyondTheModelRewritesOnlyItsBeats)
{
    Correction c;
    QObject::disconnect(c.popup, &SingleChordEditWidget::getStartEndBeats, nullptr, nullptr);
    // Only beats 6 and 7 exist inside 6-40, so only those two become Em, and the eight-beat model
    // keeps its length.
    QObject::connect(c.popup, &SingleChordEditWidget::getStartEndBeats, &c.probe, [] { return QPoint(6, 40); });
    c.open(1);
    c.choose("Em");
    c.click(c.popup->getReplaceButton());
    EXPECT_EQ(c.host.model.chordVec, names({"C", "C", "G", "G", "G", "C", "Em", "Em"}));
}

TEST(ChordCancel, WritesNothingAfterADotWasChosen)
{
    Correction c;
    c.open(1);
    c.choose("Em");
    // Cancel after a choice puts the tag back to G and leaves no cache file.
    c.click(c.popup->getCancelButton());
    EXPECT_EQ(c.host.model.chordVec, defaultSong());
    EXPECT_EQ(c.host.model.chordVecDetected, names({"C", "G", "D"}));
    EXPECT_FALSE(c.cacheWritten());
    EXPECT_FALSE(c.popup->isVisible());
    EXPECT_FALSE(c.host.strip->isEditing());
    EXPECT_EQ(c.host.tag(1)->getShownText(), QStringLiteral("G"));
}

// --- Signals and auto-scroll ----------------------------------------------------------

enum class Button { Replace, ReplaceAll, Cancel };

// Cancel leaves the switch and shares the final return.
CustomButton* buttonOf(const Correction& c, Button b)
{
    switch (b) {
    case Button::Replace:
        return c.popup->getReplaceButton();
    case Button::ReplaceAll:
        return c.popup->getReplaceAllButton();
    case Button::Cancel:
        break;
    }
    return c.popup->getCancelButton();
}

struct ButtonCase
{
    const char* name;
    Button button;
    bool autoScrollBefore;
    // Replace and Replace all emit saveTBM first and then both rebuilds; Cancel emits only the
    // rebuilds. resetScroll is the last signal in every row.
    QStringList signalOrder;
};

class ChordEditButtons : public ::testing::TestWithParam<ButtonCase>
{
};

TEST_P(ChordEditButtons, EmitInOrderAndRestoreAutoScroll)
{
    const ButtonCase& b = GetParam();
    Correction c(defaultSong(), b.autoScrollBefore);
    c.open(1);
    // Read right after the tag press, before any dot or button.
    EXPECT_FALSE(c.autoScroll); // off while correcting
    c.choose("Em");
    c.click(buttonOf(c, b.button));
    EXPECT_EQ(c.log, b.signalOrder);
    // Whatever the auto-scroll state was before the press, the button puts it back.
    EXPECT_EQ(c.autoScroll, b.autoScrollBefore);
}

const QStringList writes = {"saveTBM", "reInitChordStrip", "reInitDetectedChordsWidget"};
const QStringList rebuilds = {"reInitChordStrip", "reInitDetectedChordsWidget"};

INSTANTIATE_TEST_SUITE_P(
    Table, ChordEditButtons,
    ::testing::Values(
        ButtonCase{"ReplaceScrolling", Button::Replace, true, writes + QStringList{"resetScroll 1"}},
        ButtonCase{"ReplaceStill", Button::Replace, false, writes + QStringList{"resetScroll 0"}},
        ButtonCase{"ReplaceAllScrolling", Button::ReplaceAll, true, writes + QStringList{"resetScroll 1"}},
        ButtonCase{"ReplaceAllStill", Button::ReplaceAll, false, writes + QStringList{"resetScroll 0"}},
        ButtonCase{"CancelScrolling", Button::Cancel, true, rebuilds + QStringList{"resetScroll 1"}},
        ButtonCase{"CancelStill", Button::Cancel, false, rebuilds + QStringList{"resetScroll 0"}}),
    RowName());

// --- Faults ------------------------------------------------------------------------------

// The intro tag "-" replaced without choosing a dot: "-" must not join the
// detected chords (the chords tab would get a cell without chord).
TEST(ChordEditFaults, ANameWithoutIndexNeverJoinsTheDetectedChords)
{
    // Two "-" beats form tag 0. Pressing Replace with no dot chosen must leave both lists as they
    // were, though the cache is still written, since readCache expects a successful read.
    Correction c(names({"X", "X", "C", "C"})); // stored as "-", "-", "C", "C"
    ASSERT_EQ(c.host.tag(0)->getBaseText(), QStringLiteral("-"));
    const QVector<QString> detected = c.host.model.chordVecDetected;
    c.open(0);
    c.click(c.popup->getReplaceButton());
    EXPECT_EQ(c.host.model.chordVecDetected, detected);
    EXPECT_EQ(c.host.model.chordVec, names({"-", "-", "C", "C"}));
    EXPECT_EQ(c.readCache()[2], detected);
}

// The file-open road: the player resets the model, the strip is reset, the
// view is hidden; the popup must not come back with the old tag or range.
class FileOpenDuringCorrection : public ::testing::TestWithParam<Button>
{
};

TEST_P(FileOpenDuringCorrection, ClosesThePopupAndWritesNothing)
{
    Correction c;
    AudioOutputOptions options;
    // The silent backend lets the test build a real player without sound output.
    options.backend = AudioBackend::SilentOnly;
    const std::unique_ptr<AudioOutput> output = AudioOutput::create(options);
    AudioPlayer player(*output, AudioPlayer::FeedDriver::Caller);
    // The player shares the strip's model, so resetMetaData clears the data the open correction
    // points at.
    player.initMetaData(&c.host.model);

    c.open(1);
    CustomButton* handle = c.host.strip->getRightHandle();
    // The handle is pressed and moved but never released, so the file opens in the middle of a
    // drag with a dot chosen.
    press(handle, {10, 10}, Qt::LeftButton);
    move(handle, {1150 - handle->x(), 10}, Qt::LeftButton);
    move(handle, {1150 - handle->x(), 10}, Qt::LeftButton);
    c.choose("Em");

    player.resetMetaData();
    c.host.strip->reset();
    deleteLaterNow(); // the old tags are gone
    c.host.view.hide();
    c.host.view.show();

    EXPECT_FALSE(c.popup->isVisible());
    EXPECT_TRUE(c.popup->editLabel.isNull());
    EXPECT_TRUE(c.popup->getCurrentChord().isEmpty());

    // A button reached anyway (a queued click) only closes.
    c.log.clear();
    // Showing the popup by hand reaches a button with no tag or range behind it. The empty log
    // proves that not even resetScroll is sent.
    c.popup->show();
    c.click(buttonOf(c, GetParam()));
    EXPECT_TRUE(c.log.isEmpty());
    EXPECT_FALSE(c.popup->isVisible());
    EXPECT_EQ(c.host.model.chordVec, defaultSong());
    EXPECT_FALSE(c.cacheWritten());
    // The next recording's model arrives and is drawn untouched.
    fillModel(c.host.model, gridBeats(3), names({"A", "A", "B"}), names({"A", "B"}));
    c.host.strip->initChordStrip();
    deleteLaterNow();
    EXPECT_EQ(c.host.model.chordVec, names({"A", "A", "B"}));
    EXPECT_FALSE(c.host.strip->isEditing());
    EXPECT_FALSE(c.cacheWritten());
}

// The generator turns each Button into a test-name suffix, since gtest accepts only letters,
// digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Buttons, FileOpenDuringCorrection,
                         ::testing::Values(Button::Replace, Button::ReplaceAll, Button::Cancel),
                         [](const ::testing::TestParamInfo<Button>& row) {
                             return std::string(row.param == Button::Replace          ? "Replace"
                                                    : row.param == Button::ReplaceAll ? "ReplaceAll"
                                                                                      : "Cancel");
                         });

} // namespace
