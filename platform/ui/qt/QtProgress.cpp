#include "platform/ui/qt/QtProgress.h"

#include <QApplication>
#include <QProgressDialog>

#include <algorithm>

namespace platform::ui {

QtProgress::QtProgress(const QString &caption, int maximum, QWidget *parent)
    : mDialog(std::make_unique<QProgressDialog>(parent))
{
    mDialog->setWindowTitle(caption);
    mDialog->setCancelButtonText(QStringLiteral("Přerušit"));
    // Modal, so that QProgressDialog::setValue runs pending window events and
    // nothing else can be started meanwhile.
    mDialog->setWindowModality(Qt::ApplicationModal);
    mDialog->setAutoReset(false);
    mDialog->setAutoClose(false);
    mDialog->setMinimumDuration(0);
    setMaximum(maximum);
    mDialog->show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QCoreApplication::processEvents();
}

QtProgress::~QtProgress()
{
    QApplication::restoreOverrideCursor();
}

void QtProgress::setMaximum(int maximum)
{
    mMaximum = maximum;
    // Without a maximum the bar shows that work goes on, without a position.
    mDialog->setRange(0, std::max(maximum, 0));
}

void QtProgress::setValue(int value)
{
    if (mMaximum <= 0)
        return;
    mDialog->setValue(std::clamp(value, 0, mMaximum));
}

void QtProgress::setText(const QString &text)
{
    mDialog->setLabelText(text);
    mEvents.processEvents();
}

bool QtProgress::cancelRequested() const
{
    return mDialog->wasCanceled();
}

} // namespace platform::ui
