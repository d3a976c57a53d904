#include "forest/model/rutiny/LesRutiny.h"

#include "framework/utils/AppPaths.h"
#include "framework/utils/FileVersion.h"

#include <utility>

namespace {

const std::pair<const char *, const char *> PopisyVerzi[] = {
    {"9.0.1.0", "Betaverze duben"},
    {"9.0.3.0", "Úplná betaverze září"},
    {"9.0.4.0", "Ostrá verze listopad"},
    {"9.0.5.0", "Ostrá verze 1.prosince"},
    {"9.0.6.0", "Zaprac. připomínky 9.února"},
    {"9.0.7.0", "Porada 26.března"},
    {"9.0.13.0", "2010 - konečná verze"},
    {"11.0.1.0", "Zakm-ETAZ_PS 27.květen"},
    {"11.0.2.0", "Zakm-ETAZ_PS 21.říjen"},
    {"11.0.3.0", "Zakm-PS připom. 15.leden"},
    {"11.0.4.0", "MZD pro DAZ 7.únor"},
    {"11.0.5.0", "Oprava 10.únor"},
    {"11.0.6.0", "Možno i data 2010"},
    {"12.0.1.0", "27.prosinec 2011"},
    {"13.0.1.0", "Květen 2012"},
    {"14.0.1.0", "Květen 2013"},
};

} // namespace

QString VerzeSouboruProgramu()
{
    TFileVersion verze;
    verze.SetFileName(ApplicationFilePath());
    return QStringLiteral("%1.%2.%3.%4")
        .arg(verze.MajorVersion())
        .arg(verze.MinorVersion())
        .arg(verze.Release())
        .arg(verze.Build());
}

QString PopisVerzeProgramu()
{
    return PopisVerzeProgramu(VerzeSouboruProgramu());
}

QString PopisVerzeProgramu(const QString &VerzeSouboru)
{
    for (const auto &[verze, popis] : PopisyVerzi) {
        if (VerzeSouboru == QLatin1String(verze))
            return QString::fromUtf8(popis);
    }
    return QStringLiteral("pracovni nepojmenovaná");
}

QString HlavniCisloVerze()
{
    return HlavniCisloVerze(VerzeSouboruProgramu());
}

QString HlavniCisloVerze(const QString &VerzeSouboru)
{
    return DoplnZleva(TextPredZnakem(VerzeSouboru, u'.'), 2, u'0');
}
