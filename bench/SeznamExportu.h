#pragma once

#include "forest/unit/celek/E_lesCel.h"
#include "platform/text/IniFile.h"

#include <QDir>
#include <QString>

namespace lesodd_bench {

/// Every item of the item lists `Polozky` switched on in the export list of
/// DEZ.INI of the data folder's management-set folder, where an export of
/// its unit takes them from.
inline void ZapisSeznamExportu(const QString &Data, const QString &Polozky)
{
    TLesniCelek celek;
    celek.UrciZdroj(false, Data, true, true);
    celek.PripojZdroj();
    const platform::text::IniFile polozky(Polozky);
    platform::text::IniFile dez(QDir(celek.DEZNazev()).filePath(QStringLiteral("DEZ.INI")));
    const QString sekce = QStringLiteral("PolozkyStandardu_ExportDoStandardu");
    for (const QString &polozka : polozky.readSection(sekce))
        dez.writeString(sekce, polozka, QStringLiteral("ANO"));
}

} // namespace lesodd_bench
