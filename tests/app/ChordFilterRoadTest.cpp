// The chord filter as a user reaches it: the chords tab's opener, the dots
// and "find" clicked where the window system would deliver the clicks, the
// recognition run again, and the grid, the strip and the model holding only
// the chords chosen. Chords the user corrected are replaced only once the
// window asked, also in a later open of the recording.
#include "ShellTestSupport.h"

#include "CacheReading.h"
#include "ChordFilterWidget.h"
#include "ChordLabel.h"
#include "ChordNames.h"
#include "ChordTabButtons.h"
#include "ChordWidget.h"
#include "ChordsContainer.h"
#include "ChordsStrip.h"
#include "ChordsTab.h"
#include "CustomButton.h"
#include "Dot.h"
#include "MetaDataThread.h"
#include "MouseEvents.h"
#include "Plotter.h"
#include "RowName.h"
#include "SingleChordEditWidget.h"
#include "TabButtons.h"
#include "TabWidget.h"
#include "WaveBg.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSignalSpy>
#include <QStackedWidget>

namespace {

using shell_test::ShellTest;

constexpr int analysisTimeoutMs = 60000;

bool analysed(MainWindow& window)
{
    MetaDataThread* analysis = window.analysisThread();
    if (!analysis->wait(analysisTimeoutMs))
        return false;
    // Its results arrive queued.
    QCoreApplication::processEvents();
    return analysis->metaData->metaDataValid.load();
}

// A left click on the middle of `target` as the window delivers it: to
// whatever lies on top there, which must be the target (or a child of it).
void clickOn(QWidget* window, QWidget* target)
{
    QPoint at = target->mapTo(window, target->rect().center());
    QWidget* under = widgetUnder(window, at);
    ASSERT_TRUE(under == target || target->isAncestorOf(under))
        << "covered by " << under->metaObject()->className();
    press(under, at, Qt::LeftButton);
    release(under, at, Qt::LeftButton);
}

CustomButton* filterButtonAt(ChordFilterWidget* filter, QPoint pos)
{
    for (CustomButton* button : filter->findChildren<CustomButton*>())
        if (button->pos() == pos)
            return button;
    return nullptr;
}

// Corrects the chord of the strip's tag `index` as the user does: a right
// click on the tag, the dot of `name`, replace.
void correct(MainWindow& window, int index, const QString& name)
{
    ChordsStrip* strip = window.waveArea()->plotter->chordsStrip;
    ASSERT_LT(index, strip->chordLabels().size());
    ChordLabel* tag = strip->chordLabels().at(index);
    press(tag, tag->rect().center(), Qt::RightButton);
    SingleChordEditWidget* popup = window.waveArea()->plotter->singleChordEdit;
    ASSERT_TRUE(popup->isVisible());
    Dot* chosen = nullptr;
    for (Dot* dot : popup->chordDots())
        if (dot->name() == name)
            chosen = dot;
    ASSERT_NE(chosen, nullptr) << name.toStdString();
    press(chosen, {7, 7}, Qt::LeftButton);
    press(popup->getReplaceButton(), {40, 9}, Qt::LeftButton);
    release(popup->getReplaceButton(), {40, 9}, Qt::LeftButton);
    // The rebuilt strip's old tags go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(popup->isVisible());
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The filter opened from the chords tab, none and then C marked.
ChordFilterWidget* openFilterWithC(MainWindow& window)
{
    window.tabArea()->tabButtons->setCurrentTab(2);
    ChordsTab* tab = window.tabArea()->chordsTab;
    ChordFilterWidget* filter = tab->chordFilterWidget;
    clickOn(&window, tab->filterButton);
    clickOn(&window, filterButtonAt(filter, QPoint(198, 265)));
    clickOn(&window, filter->gridDots()[3 * 7 + 0]);
    return filter;
}

// Where the corrected recording is when find is pressed: still open, or
// closed and opened again, as it was or renamed (its cache handed over).
enum class Reached { SameOpen, Reopened, RenamedAndOpened };

struct FindCase
{
    const char* name;
    Reached reached;
};

class FindOverCorrections : public ShellTest, public ::testing::WithParamInterface<FindCase>
{
protected:
    // The recording at path opened, its cache read.
    void reopen(const QString& path)
    {
        ASSERT_EQ(window->open(path, false), 0);
        ASSERT_FALSE(window->analysisThread()->isRunning()) << "read from its cache";
        QCoreApplication::processEvents();
    }
};

// Find over chords the user corrected asks first, naming how many, also
// once the recording was closed and opened again (the cache keeps which
// chords were corrected); Cancel leaves chords, strip and cache as they
// were, OK finds again and the new chords are no corrections.
TEST_P(FindOverCorrections, AsksNamingHowManyCancelKeepsThemOkReplacesThem)
{
    QString song = writeSong("song.wav", 8);
    makeWindow();
    window->show();
    ASSERT_EQ(window->open(song, false), 0);
    ASSERT_TRUE(analysed(*window));
    MetaData* model = window->analysisThread()->metaData;
    ChordsStrip* strip = window->waveArea()->plotter->chordsStrip;
    ASSERT_GE(strip->chordLabels().size(), 4);

    // Two tags corrected, one twice: two corrected chords.
    correct(*window, 1, QStringLiteral("Bb"));
    correct(*window, 3, QStringLiteral("Ebm7"));
    correct(*window, 3, QStringLiteral("Eb"));
    ASSERT_EQ(model->chordVec.count(QStringLiteral("Bb")) > 0, true);
    ASSERT_EQ(model->chordVec.count(QStringLiteral("Eb")) > 0, true);
    const QVector<QString> corrected = model->chordVec;

    if (GetParam().reached == Reached::Reopened) {
        // Another recording in between: the model forgets everything.
        ASSERT_EQ(window->open(writeSong("other.wav", 4), false), 0);
        ASSERT_TRUE(analysed(*window));
        ASSERT_EQ(model->corrections(), 0);
        reopen(song);
    } else if (GetParam().reached == Reached::RenamedAndOpened) {
        const QString renamed = QFileInfo(song).absolutePath() + QStringLiteral("/renamed.wav");
        ASSERT_TRUE(QFile::rename(song, renamed));
        song = renamed;
        reopen(song);
    }
    ASSERT_EQ(model->chordVec, corrected);
    const QString cachePath = CacheReading::cachePathFor(saveLocation, song);
    const QByteArray cache = bytesOf(cachePath);
    ASSERT_FALSE(cache.isEmpty());

    ChordFilterWidget* filter = openFilterWithC(*window);
    CustomButton* find = filterButtonAt(filter, QPoint(198, 283));
    QSignalSpy recalculated(filter, &ChordFilterWidget::recalculateChords);
    dialogs->answers = {QMessageBox::Cancel};
    clickOn(window.get(), find);
    ASSERT_EQ(recalculated.count(), 1);
    EXPECT_EQ(dialogs->log.filter(QStringLiteral("question:")),
              QStringList{QStringLiteral("question:Find chords:This replaces the chords you corrected (2).<br />"
                                         "Find chords anyway?")});
    EXPECT_FALSE(window->analysisThread()->isRunning());
    QCoreApplication::processEvents();
    EXPECT_EQ(model->chordVec, corrected);
    EXPECT_EQ(model->corrections(), 2);
    EXPECT_TRUE(strip->isVisible());
    EXPECT_EQ(bytesOf(cachePath), cache) << "Cancel leaves the cache as it was";

    // OK: the recognition runs and replaces them.
    dialogs->answers = {QMessageBox::Ok};
    QSignalSpy results(window->analysisThread(), &MetaDataThread::gotMetaData);
    clickOn(window.get(), find);
    ASSERT_TRUE(window->analysisThread()->wait(analysisTimeoutMs));
    for (int i = 0; i < 100 && results.count() < 2; ++i)
        results.wait(100);
    EXPECT_EQ(dialogs->log.filter(QStringLiteral("question:")).size(), 2);
    for (const QString& name : qAsConst(model->chordVec))
        EXPECT_TRUE(name == QLatin1String("C") || name == QLatin1String("-")) << name.toStdString();
    EXPECT_EQ(model->corrections(), 0);
    EXPECT_NE(bytesOf(cachePath), cache);

    // Nor are they corrections once opened again.
    reopen(song);
    EXPECT_EQ(model->corrections(), 0);
    for (const QString& name : qAsConst(model->chordVec))
        EXPECT_TRUE(name == QLatin1String("C") || name == QLatin1String("-")) << name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Roads, FindOverCorrections,
                         ::testing::Values(FindCase{"sameOpen", Reached::SameOpen},
                                           FindCase{"reopened", Reached::Reopened},
                                           FindCase{"renamedAndOpened", Reached::RenamedAndOpened}),
                         RowName());

TEST_F(ShellTest, TheChordFilterIsReachedFromTheChordsTabAndFindsOnlyTheChosenChords)
{
    // C, G, Am and F, one bar each.
    const QString song = writeSong("song.wav", 8);
    makeWindow();
    window->show();
    ASSERT_EQ(window->open(song, false), 0);
    ASSERT_TRUE(analysed(*window));
    window->tabArea()->tabButtons->setCurrentTab(2);
    ChordsTab* tab = window->tabArea()->chordsTab;
    ChordFilterWidget* filter = tab->chordFilterWidget;

    clickOn(window.get(), tab->filterButton);
    ASSERT_EQ(tab->chordsStack->currentIndex(), 1);
    ASSERT_TRUE(filter->isVisible());

    // None, then C and G (rows from A, column 0 major).
    CustomButton* none = filterButtonAt(filter, QPoint(198, 265));
    CustomButton* find = filterButtonAt(filter, QPoint(198, 283));
    ASSERT_TRUE(none && find);
    clickOn(window.get(), none);
    clickOn(window.get(), filter->gridDots()[3 * 7 + 0]);
    clickOn(window.get(), filter->gridDots()[10 * 7 + 0]);
    QSignalSpy recalculated(filter, &ChordFilterWidget::recalculateChords);
    QSignalSpy results(window->analysisThread(), &MetaDataThread::gotMetaData);
    clickOn(window.get(), find);
    ASSERT_EQ(recalculated.count(), 1);
    ASSERT_TRUE(window->analysisThread()->wait(analysisTimeoutMs));
    // Both deliveries of the results, queued.
    for (int i = 0; i < 100 && results.count() < 2; ++i)
        results.wait(100);
    ASSERT_GE(results.count(), 1);

    const QSet<QString> chosen{QStringLiteral("C"), QStringLiteral("G")};
    MetaData* model = window->analysisThread()->metaData;
    for (const QString& name : qAsConst(model->chordVec))
        EXPECT_TRUE(chosen.contains(name) || name == QLatin1String("-")) << name.toStdString();
    // The ranked list ends in empty names.
    QSet<QString> detected;
    for (const QString& name : qAsConst(model->chordVecDetected))
        if (!name.isEmpty())
            detected.insert(name);
    EXPECT_FALSE(detected.isEmpty());
    EXPECT_TRUE(chosen.contains(detected)) << QStringList(detected.values()).join(' ').toStdString();

    // The grid and the strip are rebuilt from them, the grid page is back.
    EXPECT_EQ(tab->chordsStack->currentIndex(), 0);
    EXPECT_TRUE(tab->filterButton->isVisible());
    ASSERT_FALSE(tab->chordsContainer->openChords().isEmpty());
    for (const ChordWidget* diagram : tab->chordsContainer->openChords())
        EXPECT_TRUE(chosen.contains(chordnames::chordName(diagram->storedIndex()))) << diagram->storedIndex();
    ChordsStrip* strip = window->waveArea()->plotter->chordsStrip;
    EXPECT_TRUE(strip->isVisible());
    ASSERT_FALSE(strip->chordLabels().isEmpty());
    for (ChordLabel* label : strip->chordLabels())
        EXPECT_TRUE(chosen.contains(label->getBaseText()) || label->getBaseText() == QLatin1String("-"))
            << label->getBaseText().toStdString();
    // The filter shows what was found.
    EXPECT_EQ(QSet<QString>(filter->detected().begin(), filter->detected().end()), detected);
    // Nothing corrected: find asked nothing.
    EXPECT_TRUE(dialogs->log.filter(QStringLiteral("question:")).isEmpty())
        << dialogs->log.join('\n').toStdString();
}

} // namespace
