/*
 * Turns an exception thrown while one workbook is written into an error message and a false
 * result, so the caller can go on.
 */
#include "forest/unit/formulare/Formulare.h"

#include "platform/ui/Interaction.h"

#include <exception>

bool ZkusFormular(const QString &jmeno, const std::function<void()> &zapis)
{
    try {
        zapis();
        return true;
    } catch (const std::exception &e) {
        platform::ui::interaction().error(QStringLiteral("Sešit ") + jmeno + QStringLiteral(" nebyl vytvořen: ")
                                          + QString::fromUtf8(e.what()));
    }
    return false;
}
