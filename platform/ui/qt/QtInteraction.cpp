#include "platform/ui/qt/QtInteraction.h"

#include "platform/ui/qt/LoginDialog.h"
#include "platform/ui/qt/QtProgress.h"
#include "platform/ui/qt/QtProgressMonitor.h"
#include "platform/ui/qt/RepeatedQuestionDialog.h"
#include "platform/ui/qt/TFdotazZad.h"
#include "platform/ui/qt/TStdtxtForm.h"
#include "platform/ui/qt/TTabulkaForm.h"
#include "platform/ui/qt/YesNoDialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

namespace platform::ui {

QWidget *QtInteraction::dialogParent()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

namespace {

void showBox(QMessageBox::Icon icon, const QString &caption, const QString &text, QWidget *parent)
{
    QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

QtInteraction::QtInteraction() = default;
QtInteraction::~QtInteraction() = default;

void QtInteraction::message(const QString &text)
{
    showBox(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text, dialogParent());
}

void QtInteraction::warning(const QString &text)
{
    // The old programs beeped 32 times in a row; one beep says the same on a
    // current desktop, where the repeats only merge into one sound or queue up.
    beep();
    showBox(QMessageBox::Warning, QStringLiteral("Upozornění"), text, dialogParent());
}

void QtInteraction::error(const QString &text)
{
    showBox(QMessageBox::Critical, QStringLiteral("Chyba"), text, dialogParent());
}

void QtInteraction::beep()
{
    QApplication::beep();
}

bool QtInteraction::askYesNo(const QString &question)
{
    YesNoDialog dialog(question, dialogParent());
    return dialog.exec() == QDialog::Accepted;
}

std::optional<Login> QtInteraction::askLogin(const QString &caption, const QString &user)
{
    LoginDialog dialog(caption, user, dialogParent());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return Login{dialog.user(), dialog.password()};
}

TextAnswer QtInteraction::askText(const QString &caption, const QStringList &lines,
                                  const QString &preset)
{
    TFdotazZad dialog(dialogParent());
    dialog.setWindowTitle(caption);
    dialog.setLines(lines);
    dialog.setText(preset);
    dialog.exec();
    return TextAnswer{dialog.Potvrzeno(), dialog.text()};
}

Answer QtInteraction::showRepeatedQuestion(const QString &caption, const QStringList &lines,
                                           bool offerToAll, bool yesFocused, const QString &noCaption)
{
    RepeatedQuestionDialog dialog(dialogParent());
    dialog.setWindowTitle(caption);
    dialog.setLines(lines);
    dialog.setOfferToAll(offerToAll);
    dialog.setYesFocused(yesFocused);
    if (!noCaption.isEmpty())
        dialog.setNoCaption(noCaption);
    dialog.exec();
    QCoreApplication::processEvents();
    return dialog.answer();
}

QString QtInteraction::chooseOpenFile(const QString &caption, const QString &folder,
                                      const QString &filter)
{
    return QFileDialog::getOpenFileName(dialogParent(), caption, folder, filter);
}

QString QtInteraction::chooseSaveFile(const QString &caption, const QString &folder,
                                      const QString &filter)
{
    return QFileDialog::getSaveFileName(dialogParent(), caption, folder, filter);
}

QString QtInteraction::chooseFolder(const QString &caption, const QString &folder)
{
    return QFileDialog::getExistingDirectory(dialogParent(), caption, folder);
}

QStringList QtInteraction::chooseOpenFiles(const QString &caption, const QString &folder, const QString &filter)
{
    return QFileDialog::getOpenFileNames(dialogParent(), caption, folder, filter);
}

std::unique_ptr<Progress> QtInteraction::beginProgress(const QString &caption, int maximum)
{
    return std::make_unique<QtProgress>(caption, maximum, dialogParent());
}

std::unique_ptr<Progress> QtInteraction::beginMonitorRow(const QString &processName, int maximum)
{
    if (!mMonitor)
        mMonitor = std::make_unique<QtProgressMonitor>();
    return mMonitor->addRow(processName, maximum);
}

void QtInteraction::showTable(const QString &title, QAbstractItemModel &model)
{
    TTabulkaForm form(title, model, QApplication::activeWindow());
    form.exec();
}

void QtInteraction::openDocument(const QString &path)
{
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        warning(QStringLiteral("Soubor %1 nelze otevřít programem plochy.").arg(path));
}

std::shared_ptr<TextViewer> QtInteraction::openTextViewer(const QString &caption)
{
    // Deleted later: the last holder may let go inside one of its slots.
    std::shared_ptr<TStdtxtForm> viewer(new TStdtxtForm(caption),
                                        [](TStdtxtForm *form) { form->deleteLater(); });
    mViewers.append(viewer);
    viewer->setAfterClose([this, form = viewer.get()] {
        mViewers.removeIf([form](const std::shared_ptr<TStdtxtForm> &kept) { return kept.get() == form; });
    });
    viewer->show();
    return viewer;
}

void QtInteraction::processEvents()
{
    mEvents.processEvents();
}

} // namespace platform::ui
