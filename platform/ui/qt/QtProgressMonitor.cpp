#include "platform/ui/qt/QtProgressMonitor.h"

#include "platform/ui/qt/EventThrottle.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace platform::ui {

namespace {

constexpr int WindowWidth = 393;
constexpr int RowHeight = QtProgressMonitor::RowHeight;

/// Sizes the window to its rows, shows it (centred the first time) or hides
/// it when no row is left.
void RowsChanged(QWidget *window)
{
    if (!window)
        return;
    const int rows = window->layout()->count();
    if (rows == 0) {
        window->hide();
        return;
    }
    window->setFixedSize(WindowWidth, RowHeight * rows);
    if (!window->property("placed").toBool()) {
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            window->move(screen->availableGeometry().center() - window->rect().center());
        window->setProperty("placed", true);
    }
    window->show();
    // Painted now, without letting other work's events run: a row is made
    // or ended in the middle of its owner's call, which such an event (the
    // end of that very process) would pull from under it.
    window->repaint();
}

} // namespace

class QtProgressMonitor::Row final : public Progress
{
public:
    Row(QWidget *window, const QString &processName, int maximum) : mWindow(window), mWidget(new QWidget)
    {
        mWidget->setFixedHeight(RowHeight);
        auto *layout = new QVBoxLayout(mWidget);
        layout->setContentsMargins(6, 4, 6, 4);
        mName = new QLabel(processName, mWidget);
        QFont bold = mName->font();
        bold.setBold(true);
        mName->setFont(bold);
        mName->setWordWrap(true);
        mText = new QLabel(QStringLiteral("..."), mWidget);
        mText->setWordWrap(true);
        mGauge = new QProgressBar(mWidget);
        mGauge->setTextVisible(false);
        layout->addWidget(mName);
        layout->addWidget(mText, 1);
        layout->addWidget(mGauge);
        window->layout()->addWidget(mWidget);
        setMaximum(maximum);
        RowsChanged(window);
    }
    ~Row() override
    {
        // The window may have gone with its service before the row.
        delete mWidget.data();
        RowsChanged(mWindow);
    }
    Row(const Row &) = delete;
    Row &operator=(const Row &) = delete;

    void setMaximum(int maximum) override
    {
        if (!mWidget)
            return;
        mMaximum = maximum;
        mGauge->setRange(0, std::max(maximum, 0));
        mGauge->setVisible(maximum > 0);
    }
    void setValue(int value) override
    {
        if (!mWidget || mMaximum <= 0)
            return;
        mGauge->setValue(std::clamp(value, 0, mMaximum));
        mEvents.processEvents();
    }
    void setText(const QString &text) override
    {
        if (!mWidget)
            return;
        mText->setText(text);
        mEvents.processEvents();
    }
    [[nodiscard]] bool cancelRequested() const override { return false; }

private:
    QPointer<QWidget> mWindow;
    QPointer<QWidget> mWidget;
    EventThrottle mEvents;
    QLabel *mName = nullptr;
    QLabel *mText = nullptr;
    QProgressBar *mGauge = nullptr;
    int mMaximum = 0;
};

QtProgressMonitor::QtProgressMonitor() : mWindow(new QWidget)
{
    // A tool window above the others, with a title but no buttons: rows end
    // with their process, never by the user.
    mWindow->setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint
                            | Qt::WindowTitleHint);
    mWindow->setWindowTitle(QStringLiteral("Progress"));
    auto *layout = new QVBoxLayout(mWindow);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    mWindow->setFixedSize(WindowWidth, 80);
}

QtProgressMonitor::~QtProgressMonitor()
{
    delete mWindow.data();
}

std::unique_ptr<Progress> QtProgressMonitor::addRow(const QString &processName, int maximum)
{
    return std::make_unique<Row>(mWindow, processName, maximum);
}

} // namespace platform::ui
