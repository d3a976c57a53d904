#include "forest/database/zdroje/Sp_vyhsoSoubory.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "framework/tools/SmallDialogs.h"
#include "platform/text/PathResolver.h"
#include "platform/ui/Interaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

using platform::text::PathResolver;

namespace {

/// A template folder beside the suite ("PRAZDDATA\ZDROJ"), found in any letter case.
QString SlozkaSablony(const QString &Cesta)
{
    return PathResolver(MistaVyhledavani().KorenDisku).resolve(Cesta, MistaVyhledavani().SlozkaSady);
}

/// Copies one file through a temporary file in the target's folder.
bool ZkopirujSoubor(const QString &Zdroj, const QString &Cil)
{
    QFile vstup(Zdroj);
    if (!vstup.open(QIODevice::ReadOnly))
        return false;
    QSaveFile vystup(Cil);
    if (!vystup.open(QIODevice::WriteOnly))
        return false;
    constexpr qint64 Blok = 1 << 16;
    while (!vstup.atEnd()) {
        const QByteArray data = vstup.read(Blok);
        if (data.isEmpty() && vstup.error() != QFileDevice::NoError)
            return false;
        if (vystup.write(data) != data.size())
            return false;
    }
    return vystup.commit();
}

} // namespace

QString SlozkaSablonyDat()
{
    return SlozkaSablony(QStringLiteral("PRAZDDATA\\ZDROJ"));
}

bool ZkopirujSouboryAdresare(const QString &Zdroj, const QString &Cil)
{
    const QDir zdroj(Zdroj);
    if (!zdroj.exists()) {
        platform::ui::interaction().error(QStringLiteral("Adresář %1 neexistuje, nic se nezkopírovalo.").arg(Zdroj));
        return false;
    }
    QStringList chyby;
    const QStringList soubory =
        zdroj.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
    for (const QString &soubor : soubory) {
        // A file of that name in another letter case is the one overwritten,
        // not left beside the copy as a stale twin.
        const QString cil = PathResolver::entryPath(Cil, soubor);
        if (!ZkopirujSoubor(zdroj.filePath(soubor), cil))
            chyby.append(soubor);
    }
    if (!chyby.isEmpty())
        platform::ui::interaction().error(QStringLiteral("Do adresáře %1 se nepodařilo zkopírovat: %2.")
                                              .arg(Cil, chyby.join(QStringLiteral(", "))));
    return chyby.isEmpty();
}

void VytvorNovyZdroj(const QString &Adresar)
{
    if (QFileInfo(PathResolver::entryPath(Adresar, QStringLiteral("oddeleni.db"))).isFile()) {
        const platform::ui::Answer odpoved =
            TdotazF1(QStringLiteral("Dotaz na přepsání zdroje"),
                     {QStringLiteral("Adresář ") + Adresar + QStringLiteral(" už obsahuje .DB soubory."),
                      QStringLiteral("Mám je přepsat ?")},
                     false);
        if (!platform::ui::isYes(odpoved))
            return;
    }
    const QString sablona = SlozkaSablonyDat();

    // The management-set folder is the sibling "DEZ" of the data folder.
    const QString rodic = QFileInfo(QDir::cleanPath(Adresar)).path();
    const QString dez = PathResolver::entryPath(rodic, QStringLiteral("DEZ"));
    if (!QFileInfo(dez).isDir()) {
        const QString vzor =
            VyhledejAdresarProsty(SlozkaSablony(QStringLiteral("PRAZDDATA\\DEZ")),
                                  QStringLiteral("U nově založeného zdroje chybí adresář DEZ. Vyhledej DEZ"),
                                  QStringLiteral("*.*"), 1);
        if (!QDir().mkpath(dez))
            platform::ui::interaction().error(QStringLiteral("Adresář %1 nelze vytvořit.").arg(dez));
        else if (vzor != NicSeNevybralo)
            (void)ZkopirujSouboryAdresare(vzor, dez);
    }
    (void)ZkopirujSouboryAdresare(sablona, Adresar);
}
