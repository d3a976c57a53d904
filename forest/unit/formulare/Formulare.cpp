#include "forest/unit/formulare/Formulare.h"

#include "platform/text/PathResolver.h"
#include "platform/ui/Interaction.h"

#include <QDir>

#include <exception>

QString CestaVypoctu(const QString &slozkaDat, const QString &jmeno)
{
    const QString vypocty = platform::text::PathResolver::matchEntry(slozkaDat, QStringLiteral("vypocty"));
    return QDir(slozkaDat).filePath(vypocty + u'/' + jmeno);
}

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
