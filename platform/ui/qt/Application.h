#pragma once

#include <QApplication>

#include <exception>
#include <functional>
#include <memory>

class QTranslator;

namespace platform::ui {

/// The application object of the programs. An exception that escapes an
/// event handler goes to the installed handler (the world shows it as "World
/// Level Error :") and the event loop goes on, as it did on the original
/// platform; without a handler it ends the program as an unhandled exception.
/// Qt's own dialogs speak Czech, and dates and numbers they show follow the
/// Czech locale; the fonts the windows name are their metric twins.
class Application : public QApplication
{
public:
    using ExceptionHandler = std::function<void(const std::exception &)>;

    Application(int &argc, char **argv);
    ~Application() override;

    /// The program's application object; nil when another kind runs.
    [[nodiscard]] static Application *instance();
    void setExceptionHandler(ExceptionHandler handler);

    bool notify(QObject *receiver, QEvent *event) override;

private:
    ExceptionHandler mHandler;
    std::unique_ptr<QTranslator> mCzech;
};

} // namespace platform::ui
