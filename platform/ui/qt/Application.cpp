#include "platform/ui/qt/Application.h"

#include <stdexcept>

namespace platform::ui {

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {}

Application *Application::instance()
{
    return dynamic_cast<Application *>(QCoreApplication::instance());
}

void Application::setExceptionHandler(ExceptionHandler handler)
{
    mHandler = std::move(handler);
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    if (!mHandler)
        return QApplication::notify(receiver, event);
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        mHandler(error);
    } catch (...) {
        mHandler(std::runtime_error("Unknown exception"));
    }
    return true;
}

} // namespace platform::ui
