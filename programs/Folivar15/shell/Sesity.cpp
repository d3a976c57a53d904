#include "programs/Folivar15/shell/Sesity.h"

#include "programs/Folivar15/shell/HlavniMenu.h"

#include "platform/text/PathResolver.h"
#include "platform/ui/Interaction.h"

#include <QFileInfo>

QString SouborSesitu(const QString &data, const TPolozkaMenu &polozka)
{
    if (data.isEmpty() || !polozka.Soubor)
        return {};
    using platform::text::PathResolver;
    const QString soubor = PathResolver(data).resolve(QStringLiteral("vypocty/") + QString::fromUtf8(polozka.Soubor),
                                                     data);
    return QFileInfo(soubor).isFile() ? soubor : QString();
}

void OtevriSesit(const QString &data, const TPolozkaMenu &polozka)
{
    const QString soubor = SouborSesitu(data, polozka);
    if (soubor.isEmpty())
        platform::ui::interaction().message(QString::fromUtf8(polozka.Zprava));
    else
        platform::ui::interaction().openDocument(soubor);
}
