#include "forest/model/rutiny/LesRutiny.h"

#include "framework/elements/RealIniFile.h"
#include "platform/ui/Interaction.h"

#include <QFile>
#include <QSysInfo>

namespace {

const QString TestovaciSoubor = QStringLiteral("testZapi.pok");

} // namespace

void ZapisDoIni(const QString &FileName, const QString &Section, const QString &Key, const QString &Value)
{
    TRealIniFile(FileName).writeString(Section, Key, Value);
}

QString CtiZIni(const QString &FileName, const QString &Section, const QString &Key, const QString &Default)
{
    return TRealIniFile(FileName).readString(Section, Key, Default);
}

QString JmenoPocitace()
{
    return QSysInfo::machineHostName();
}

void PipniVarovne()
{
    // The original's 32 standard beeps in a row sounded as one.
    platform::ui::interaction().beep();
}

void VarovnaZprava(const QString &Text)
{
    PipniVarovne();
    platform::ui::interaction().message(Text);
}

bool LzeZapisovatDoAdresare(const QString &Folder)
{
    QString soubor = Folder;
    if (!soubor.isEmpty() && !soubor.endsWith(u'/') && !soubor.endsWith(u'\\'))
        soubor.append(u'/');
    soubor.append(TestovaciSoubor);
    bool zapsano = false;
    try {
        ZapisDoIni(soubor, QStringLiteral("Test"), QStringLiteral("Zapis"), QStringLiteral("1"));
        zapsano = QFile::exists(soubor);
    } catch (const std::exception &) {
        zapsano = false;
    }
    QFile::remove(soubor);
    return zapsano;
}

void ZobrazPrubeh(const QString &Text, platform::ui::Progress *Prubeh)
{
    if (Prubeh)
        Prubeh->setText(Text);
    platform::ui::interaction().processEvents();
}
