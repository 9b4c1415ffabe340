// Actions, menus and the small slots the menus, shortcuts and views call.
#include "MainWindow.h"

#include "AudioPlayer.h"
#include "ChordsStrip.h"
#include "CustomButton.h"
#include "JamTab.h"
#include "MetaDataThread.h"
#include "Plotter.h"
#include "PowerButton.h"
#include "ProcessingLabel.h"
#include "RealTimeToolsTab.h"
#include "SongStep.h"
#include "TabWidget.h"
#include "TransportWidget.h"
#include "WaveBg.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTimer>

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QUrl>

#include <algorithm>

namespace {

const char* const onlineDocsUrl = "https://help.tonbrook.app/docs";

} // namespace

// Creates every menu action. The session and audio saves start disabled because nothing is loaded
// yet; open() enables Save Session As and Save Audio once a decode succeeds, and
// setFileActionsForNoRecording() turns them all off again when one fails.
void MainWindow::initActions()
{
    openAction = new QAction(tr("&Open Audio File..."), this);
    openCDAction = new QAction(tr("Open CD Track..."), this);
    saveSessionAsAction = new QAction(tr("Save Session &As..."), this);
    saveSessionAsAction->setEnabled(false);
    saveSessionAction = new QAction(tr("&Save Session"), this);
    saveSessionAction->setEnabled(false);
    loadSessionAction = new QAction(tr("&Load Session..."), this);
    saveAudioSelectionAction = new QAction(tr("Save Audio Selection"), this);
    saveAudioSelectionAction->setEnabled(false);
    saveAudioAction = new QAction(tr("Save Audio"), this);
    saveAudioAction->setEnabled(false);
    saveSongAudioAction = new QAction(tr("Save Song Audio..."), this);
    saveSongAudioAction->setEnabled(false);
    saveRiffAudioAction = new QAction(tr("Save Riff Audio..."), this);
    saveRiffAudioAction->setEnabled(false);

    // Their object names tell the preferences dialog which page to show.
    audioDeviceAction = new QAction(tr("Set &Audio Device"), this);
    audioDeviceAction->setObjectName(QStringLiteral("device"));
    defaultFoldersAction = new QAction(tr("Set &Default Folders"), this);
    defaultFoldersAction->setObjectName(QStringLiteral("paths"));
    shortcutsAction = new QAction(tr("Set &Keyboard Shortcuts"), this);
    shortcutsAction->setObjectName(QStringLiteral("shortcuts"));
    languageAction = new QAction(tr("Set &Language"), this);
    languageAction->setObjectName(QStringLiteral("language"));
    // The group gives the four preference actions one triggered(QAction*) signal, and the object
    // names set above tell them apart. They are not checkable, so exclusivity would do nothing for
    // them.
    preferencesGroup = new QActionGroup(this);
    preferencesGroup->setExclusive(false);
    for (QAction* action : {audioDeviceAction, defaultFoldersAction, shortcutsAction, languageAction})
        preferencesGroup->addAction(action);

    viewHelpAction = new QAction(tr("View Help"), this);
    aboutAction = new QAction(tr("About Tonbrook"), this);
}

void MainWindow::initMenus()
{
    fileMenu = menuBar()->addMenu(tr("&File"));
    // Parented to the File menu but added to it last, below the final separator. It stays disabled
    // until recent entries exist.
    recentFilesMenu = new QMenu(tr("Recent files"), fileMenu);
    recentFilesMenu->setEnabled(false);
    fileMenu->addAction(openAction);
    fileMenu->addAction(openCDAction);
    fileMenu->addSeparator();
    fileMenu->addAction(saveSessionAction);
    fileMenu->addAction(saveSessionAsAction);
    fileMenu->addAction(loadSessionAction);
    fileMenu->addSeparator();
    fileMenu->addAction(saveAudioAction);
    fileMenu->addAction(saveAudioSelectionAction);
    fileMenu->addAction(saveRiffAudioAction);
    fileMenu->addAction(saveSongAudioAction);
    fileMenu->addSeparator();
    fileMenu->addMenu(recentFilesMenu);

    optionsMenu = menuBar()->addMenu(tr("&Options"));
    for (QAction* action : {audioDeviceAction, defaultFoldersAction, shortcutsAction, languageAction})
        optionsMenu->addAction(action);

    helpMenu = menuBar()->addMenu(tr("&Help"));
    helpMenu->addAction(viewHelpAction);
    helpMenu->addAction(aboutAction);

    // Enabled once the wiring is made (constructor).
    fileMenu->setEnabled(false);
    optionsMenu->setEnabled(false);
    helpMenu->setEnabled(false);
}

// Enables Play Song only when the song holds at least one riff, where -1 marks an empty slot. For
// example, {-1, 2, -1} enables it, while {-1, -1} or an empty song disables it.
void MainWindow::checkSongLoopLength()
{
    JamTab* jamTab = tabWidget->jamTab;
    const QList<int> song = jamTab->songStep->song();
    const bool anyRiff = std::any_of(song.begin(), song.end(), [](int slot) { return slot != -1; });
    if (anyRiff) {
        jamTab->playSongButton->setEnabled(true);
    } else {
        // Unlatched before it is disabled, so a disabled button is never left showing a song that
        // is playing.
        jamTab->playSongButton->unlatch();
        jamTab->playSongButton->setEnabled(false);
    }
}

void MainWindow::jamTabPowerPressed(bool power)
{
    // power is the state the button leaves: true when the jam tools go off.
    if (!power || busy)
        return;
    audioPlayer->stop();
    tabWidget->jamTab->playRiffButton->unlatch();
    tabWidget->jamTab->playSongButton->unlatch();
}

// The chords come by value, so the list stays valid across the question below, which lets events
// run.
void MainWindow::recalculateChords(QVector<QVector<int>> chords)
{
    if (busy || !record.audioLoaded || metaDataThread->isRunning())
        return;
    // The new recognition replaces every chord, the user's too.
    const int corrections = metaDataThread->metaData->corrections();
    if (corrections > 0) {
        // Held only while the question is open, so every other entry returns at once meanwhile.
        // When it ends, on either return path, a waiting hand-over is scheduled.
        BusyScope scope(*this);
        const auto answer = dialogs->question(
            this, tr("Find chords"),
            tr("This replaces the chords you corrected (%1).<br />Find chords anyway?").arg(corrections),
            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
        // Any answer other than Ok, including closing the box, keeps the corrected chords.
        if (answer != QMessageBox::Ok)
            return;
    }
    // The question let events run.
    if (!record.audioLoaded || metaDataThread->isRunning())
        return;
    // The manual chords and the mono data are both handed over before start(), the same order
    // loadOrAnalyse uses for a fresh run.
    metaDataThread->setManualEntryChords(chords);
    metaDataThread->initMonoData(record.leftData, record.rightData, record.sampleCount, record.isStereo,
                                 record.sampleRate);
    metaDataThread->start(QThread::InheritPriority);
    // The processing label and its dot timer show that the analysis is running until its results
    // arrive.
    Plotter* plotter = waveBg->plotter;
    plotter->processingLabel->show();
    plotter->processingLabel->dotTimer->start();
    // Rebuilt from the new results (gotMetaData).
    plotter->chordsStrip->hide();
}

void MainWindow::viewOnlineDocs()
{
    dialogs->openUrl(QUrl(QString::fromLatin1(onlineDocsUrl)));
}

void MainWindow::about()
{
    // versionText is the same constant the settings use, so the box and the settings never
    // disagree.
    const QString text = QStringLiteral("Tonbrook v%1<br />").arg(QLatin1String(versionText))
        + QStringLiteral("Made by Halvarine for musicians who practise with recordings.<br /><br />"
                         "Built with Qt (LGPL v3), FFmpeg (LGPL v2.1), TagLib (LGPL v2.1), "
                         "PortAudio (MIT) and LAME (LGPL v2).");
    dialogs->about(this, text);
}

// The player stopped on a card that failed; the next Play tries it again.
void MainWindow::soundDeviceLost()
{
    // The device name is escaped because the box text is rich text (it uses <br />). A name
    // containing < or & would otherwise be read as markup.
    const QString device = AudioOutput::displayName(audioPlayer->getAudioDevice());
    dialogs->warning(this, tr("Sound Device Lost"),
                     tr("The sound device \"%1\" stopped playing.<br />Press Play to try it again, or choose "
                        "another device under Options.")
                         .arg(device.toHtmlEscaped()));
}

void MainWindow::toggleLoop()
{
    // Like every shortcut slot below, it does nothing while a recording opens.
    if (busy)
        return;
    // The button is checkable and its toggled() sets the player's looping,
    // so its check state is the looping the user chose.
    if (transportWidget->loopButton->isChecked())
        transportWidget->loopButton->unlatch();
    else
        transportWidget->loopButton->latch();
}

void MainWindow::toggleScroll()
{
    if (busy)
        return;
    // Flips the scroll button from its current on state through the same setter a session load
    // uses.
    waveBg->scrollButton->setValueFromSession(!waveBg->scrollButton->isOn());
}

namespace {

// The button behaves exactly as when clicked.
void pressPowerButton(PowerButton* button)
{
    // Only a press is sent, and sendEvent delivers it at once. The power button therefore reacts
    // to the press itself, before this slot returns.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(0, 0), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(button, &press);
}

} // namespace

void MainWindow::toggleTempo()
{
    if (!busy)
        pressPowerButton(tabWidget->realTimeToolsTab->tempoPowerButton());
}

void MainWindow::toggleIsolate()
{
    if (!busy)
        pressPowerButton(tabWidget->realTimeToolsTab->isolationPowerButton());
}

void MainWindow::togglePitch()
{
    if (!busy)
        pressPowerButton(tabWidget->realTimeToolsTab->pitchPowerButton());
}

// The play button shows the state the key is about to put the player in.
void MainWindow::latchPlayToggle()
{
    if (audioPlayer->isPlaying())
        transportWidget->playButton->unlatch();
    else
        transportWidget->playButton->latch();
}

void MainWindow::playStop()
{
    if (busy)
        return;
    latchPlayToggle();
    audioPlayer->playStop();
}

void MainWindow::playFromSelectionStart()
{
    if (busy)
        return;
    // Latched unconditionally, since this call always sets the player playing from the selection
    // start whatever its state.
    transportWidget->playButton->latch();
    audioPlayer->playFromSelectionStart();
}

void MainWindow::pause()
{
    if (busy)
        return;
    // Uses the same latch rule as Play/Stop, so a pause while playing unlatches the button and a
    // second press latches it again.
    latchPlayToggle();
    audioPlayer->pause();
}
