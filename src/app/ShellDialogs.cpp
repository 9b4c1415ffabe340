/*
 * Implements the Qt side of the dialog interface. Opening and saving go through makeFileDialog,
 * which builds a QFileDialog limited to the file scheme, with ExistingFile mode for opening and
 * AnyFile for saving, and widens its list headings. The message boxes wrap QMessageBox and run
 * modally, except notice, which shows a box that frees itself when closed.
 */
#include "ShellDialogs.h"

#include <QAbstractItemModel>
#include <QDesktopServices>
#include <QHeaderView>
#include <QPixmap>
#include <QStyle>

namespace {

// Qt sizes the columns for English headings: a longer translation
// ("Dernière modification") would show cut. Only ever widened, so a width
// the user chose and Qt restored stays.
void fitHeadings(QHeaderView* header)
{
    // Without a model there is no heading text to measure.
    const QAbstractItemModel* model = header->model();
    if (model == nullptr)
        return;
    QStyle* style = header->style();
    const int margin = style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int c = 0; c < header->count(); ++c) {
        // Each column needs its heading's text advance plus a margin on each side: a 150-pixel
        // heading with a 4-pixel margin needs 158.
        int width =
            header->fontMetrics().horizontalAdvance(model->headerData(c, Qt::Horizontal).toString()) + 2 * margin;
        // The sorted column also needs room for the sort arrow plus one more margin.
        if (header->isSortIndicatorShown() && header->sortIndicatorSection() == c)
            width += style->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + margin;
        if (header->sectionSize(c) < width)
            header->resizeSection(c, width);
    }
}

QString chosenFile(const QFileDialog& dialog)
{
    // With nothing selected, value(0) gives an empty URL.
    const QUrl chosen = dialog.selectedUrls().value(0);
    // A local or empty URL becomes a path, which is empty for the empty URL; any other URL is
    // returned as its string.
    return chosen.isLocalFile() || chosen.isEmpty() ? chosen.toLocalFile() : chosen.toString();
}

} // namespace

std::unique_ptr<QFileDialog> makeFileDialog(QWidget* parent, const QString& caption, const QString& startPath,
                                            const QString& filter, QFileDialog::AcceptMode mode)
{
    auto dialog = std::make_unique<QFileDialog>(parent, caption, startPath, filter);
    dialog->setAcceptMode(mode);
    // Opening requires an existing file, while saving accepts a new name.
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog->setSupportedSchemes({QStringLiteral("file")});
    // A native dialog has no widgets of Qt's to fit.
    for (QHeaderView* header : dialog->findChildren<QHeaderView*>())
        fitHeadings(header);
    return dialog;
}

QString QtShellDialogs::getOpenFileName(QWidget* parent, const QString& caption, const QString& startPath,
                                        const QString& filter)
{
    const auto dialog = makeFileDialog(parent, caption, startPath, filter, QFileDialog::AcceptOpen);
    // A cancelled dialog gives an empty string.
    return dialog->exec() == QDialog::Accepted ? chosenFile(*dialog) : QString();
}

QString QtShellDialogs::getSaveFileName(QWidget* parent, const QString& caption, const QString& startPath,
                                        const QString& filter, QString* selectedFilter)
{
    const auto dialog = makeFileDialog(parent, caption, startPath, filter, QFileDialog::AcceptSave);
    // The caller's filter is preselected only when one is given and is not empty.
    if (selectedFilter != nullptr && !selectedFilter->isEmpty())
        dialog->selectNameFilter(*selectedFilter);
    if (dialog->exec() != QDialog::Accepted)
        return QString();
    // The filter is written back only on accept; a cancel leaves the caller's string as it was.
    if (selectedFilter != nullptr)
        *selectedFilter = dialog->selectedNameFilter();
    return chosenFile(*dialog);
}

QMessageBox::StandardButton QtShellDialogs::question(QWidget* parent, const QString& title, const QString& text,
                                                     QMessageBox::StandardButtons buttons,
                                                     QMessageBox::StandardButton defaultButton)
{
    return QMessageBox::question(parent, title, text, buttons, defaultButton);
}

void QtShellDialogs::warning(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::warning(parent, title, text, QMessageBox::Ok);
}

void QtShellDialogs::detailedWarning(QWidget* parent, const QString& title, const QString& text,
                                     const QString& details)
{
    // A box of its own is built here so it can hold the details text, which the static functions
    // do not take.
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.setDetailedText(details);
    box.exec();
}

void QtShellDialogs::information(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::information(parent, title, text, QMessageBox::Ok);
}

void QtShellDialogs::notice(QWidget* parent, const QString& title, const QString& text)
{
    // Parented to parent and deleted on close. show returns at once, unlike exec, so the caller
    // goes on.
    auto* box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

void QtShellDialogs::about(QWidget* parent, const QString& richText)
{
    QMessageBox box(parent);
    // The icon comes from the application's Qt resources.
    box.setIconPixmap(QPixmap(QStringLiteral(":/images/icon_64.png")));
    box.setTextFormat(Qt::RichText);
    box.setText(richText);
    box.exec();
}

void QtShellDialogs::openUrl(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}
