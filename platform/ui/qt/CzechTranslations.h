#pragma once

#include <QString>
#include <QTranslator>

#include <memory>

namespace platform::ui {

/// Qt's own texts in Czech (the buttons of message boxes, the print, file
/// and folder choosers), read from `folder`, by default the folder of Qt's
/// installed translations. Nil when the folder holds none: the program then
/// shows them in English and goes on.
[[nodiscard]] std::unique_ptr<QTranslator> czechQtTranslator(const QString &folder = QString());

} // namespace platform::ui
