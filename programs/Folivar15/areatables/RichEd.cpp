#include "programs/Folivar15/areatables/RichEd.h"

#include "platform/office/Rtf.h"
#include "platform/ui/Interaction.h"

#include <QDir>
#include <QFileInfo>

bool UlozRichEditDoSouboru(const platform::office::RtfLines &richEdit, const QString &cesta)
{
    const QString slozka = QFileInfo(cesta).path();
    if (!QDir().mkpath(slozka) || !QFileInfo(slozka).isDir()) {
        platform::ui::interaction().message(QStringLiteral("Není vytvořen adresář ") + slozka);
        return false;
    }
    if (!richEdit.save(cesta)) {
        platform::ui::interaction().message(QStringLiteral("Nepodařilo se uložení do souboru ") + cesta);
        return false;
    }
    return true;
}
