#include "platform/ui/qt/CzechTranslations.h"

#include <QLibraryInfo>
#include <QLocale>

namespace platform::ui {

std::unique_ptr<QTranslator> czechQtTranslator(const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    const QString from = folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
    if (!translator->load(QLocale(QLocale::Czech, QLocale::Czechia), QStringLiteral("qtbase"), QStringLiteral("_"),
                          from))
        return nullptr;
    return translator;
}

} // namespace platform::ui
