#include "forest/unit/tests/SeznamExportu.h"

#include "platform/text/IniFile.h"

#include <QDir>

QString PolozkyExportuVzorku()
{
    return QStringLiteral(SUITE_SOURCE_DIR "/testdata/standardexport/zorvan.ini");
}

void ZapisSeznamExportu(const QString &Dez)
{
    const platform::text::IniFile polozky(PolozkyExportuVzorku());
    platform::text::IniFile dez(QDir(Dez).filePath(QStringLiteral("DEZ.INI")));
    const QString sekce = QStringLiteral("PolozkyStandardu_ExportDoStandardu");
    for (const QString &polozka : polozky.readSection(sekce))
        dez.writeString(sekce, polozka, QStringLiteral("ANO"));
}
