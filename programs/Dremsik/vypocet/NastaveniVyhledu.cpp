#include "programs/Dremsik/vypocet/NastaveniVyhledu.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "platform/text/IniFile.h"
#include "platform/text/PathResolver.h"

#include <QDir>
#include <QFileInfo>

namespace {

using platform::text::PathResolver;

QString SlozkaKlice(const platform::text::IniFile &ini, const char *klic)
{
    const QString hodnota = ini.readString(QStringLiteral("Database"), QString::fromLatin1(klic), QString());
    return hodnota.trimmed().isEmpty() ? QString() : SlozkaDatZNastaveni(hodnota);
}

} // namespace

QString NadrazenaSlozka(const QString &data)
{
    const qsizetype konec = data.size() - 2;
    for (qsizetype i = konec; i >= 0; --i)
        if (data[i] == u'/' || data[i] == u':')
            return data.left(i + 1);
    return QString();
}

TNastaveniVyhledu NactiNastaveni(QStringList &chyby)
{
    const platform::text::IniFile ini(SouborNastaveni(QStringLiteral("vqv.ini")));
    TNastaveniVyhledu n;
    n.Data = SlozkaKlice(ini, "Data");
    n.Nadrazena = NadrazenaSlozka(n.Data);
    if (!n.Data.isEmpty())
        n.Vystup = PathResolver::entryPath(n.Data, QStringLiteral("Tabulky"));
    n.Ciselnik = SlozkaKlice(ini, "TCiselnik");
    const QString sada = MistaVyhledavani().SlozkaSady;
    if (const QString vlastni = PathResolver::entryPath(sada, QStringLiteral("Ciselnik")); QFileInfo(vlastni).isDir())
        n.Ciselnik = vlastni;
    if (const QString ladeni = PathResolver::entryPath(sada, QStringLiteral("LadVyst")); QFileInfo(ladeni).isDir())
        n.Ladeni = ladeni;
    if (n.Ciselnik.isEmpty())
        chyby.append(QStringLiteral("Chybí adresář číselníků !"));
    if (n.Data.isEmpty() || !QFileInfo(n.Data).isDir())
        chyby.append(QStringLiteral("Nenalezena cesta k datům !"));
    return n;
}
