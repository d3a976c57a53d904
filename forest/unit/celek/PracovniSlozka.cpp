#include "forest/unit/celek/PracovniSlozka.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/text/IniFile.h"
#include "platform/text/PathResolver.h"

#include <QDir>

#include <stdexcept>

namespace {

/// The data folder of vqv.ini's key Data, read as a settings path.
QString SlozkaDatZVqv()
{
    QString hodnota = platform::text::IniFile(SouborNastaveni(QStringLiteral("vqv.ini")))
                          .readString(QStringLiteral("Database"), QStringLiteral("Data"), QString());
    const qsizetype predpona = hodnota.indexOf(QStringLiteral("PATH="), 0, Qt::CaseInsensitive);
    if (predpona >= 0)
        hodnota.remove(predpona, 5);
    return hodnota.isEmpty() ? QString() : QDir::cleanPath(CestaVyhledavani(hodnota));
}

} // namespace

QString PracovniSlozkaTabulek(const TLesniCelek *celek)
{
    QString data = SlozkaDatZVqv();
    if (data.isEmpty() && celek)
        data = QDir::cleanPath(celek->adresarObecnychDatLHP());
    if (data.isEmpty() || !QDir(data).exists())
        throw std::runtime_error(QStringLiteral("Adresář dat \"%1\" neexistuje.").arg(data).toStdString());
    const QString slozka = platform::text::PathResolver::entryPath(data, QStringLiteral("Tabulky"));
    if (!QDir().mkpath(slozka))
        throw std::runtime_error(QStringLiteral("Nelze vytvořit adresář \"%1\".").arg(slozka).toStdString());
    return slozka;
}
