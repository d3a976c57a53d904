#include "platform/ui/qt/Application.h"

#include "platform/text/FontNames.h"
#include "platform/ui/qt/CzechTranslations.h"

#include <QFont>
#include <QLocale>

#include <stdexcept>

namespace platform::ui {

Application::Application(int &argc, char **argv) : QApplication(argc, argv), mCzech(czechQtTranslator())
{
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
    // The windows name the fonts they were laid out with; their metric twins
    // keep every caption as wide as the layout expects.
    for (const platform::text::FontTwin &twin : platform::text::fontTwins())
        QFont::insertSubstitution(QLatin1String(twin.name), QLatin1String(twin.family));
    if (mCzech)
        installTranslator(mCzech.get());
}

Application::~Application() = default;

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
