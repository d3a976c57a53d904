#include "programs/Volmark/okna/PolohaOkna.h"

#include "platform/text/IniFile.h"

#include <QFileInfo>
#include <QWidget>

namespace {

const QString Sekce = QStringLiteral("PracPlo");

} // namespace

void NactiPolohuOkna(QWidget &okno, const QString &souborNastaveni, const QString &jmeno)
{
    if (!QFileInfo::exists(souborNastaveni))
        return;
    const platform::text::IniFile ini(souborNastaveni);
    okno.move(ini.readInteger(Sekce, jmeno + QStringLiteral("Leva"), okno.x()),
              ini.readInteger(Sekce, jmeno + QStringLiteral("Horni"), okno.y()));
}

void UlozPolohuOkna(const QWidget &okno, const QString &souborNastaveni, const QString &jmeno)
{
    platform::text::IniFile ini(souborNastaveni);
    ini.writeInteger(Sekce, jmeno + QStringLiteral("Leva"), okno.x());
    ini.writeInteger(Sekce, jmeno + QStringLiteral("Horni"), okno.y());
}
