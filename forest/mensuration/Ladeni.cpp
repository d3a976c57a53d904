/*
 * Translates species codes into names, curve groups, table groups and numbers, and numbers back
 * into codes, by scanning the table that `DrevinyVolmark` returns. `NajdiDrevinu` does the lookup
 * by code; the table group, the number and the reverse lookup go on to `Doplnky` when the main
 * table has no match.
 */
#include "forest/mensuration/Ladeni.h"

#include <array>

namespace {

struct TDoplnek
{
    const char *Zkratka;
    const char *Tab;   ///< nullptr when the code has no table group
    int Kod;
};

// Codes outside the species list that the number and table-group lists
// still hold.
constexpr std::array<TDoplnek, 3> Doplnky{{{"LPS", nullptr, 82}, {"SOJ", "sm", 38}, {"SOL", "db", 96}}};

// Compares without trimming, so the callers trim the code first.
const TDoplnek *NajdiDoplnek(const QString &zkratka)
{
    for (const TDoplnek &d : Doplnky)
        if (zkratka == QLatin1StringView(d.Zkratka))
            return &d;
    return nullptr;
}

} // namespace

QStringList DrevZkratky()
{
    QStringList zkratky;
    for (const TDrevinaVolmark &d : DrevinyVolmark())
        zkratky << QString::fromLatin1(d.Zkratka);
    return zkratky;
}

// Upper and lower case differ here. The result points into the table, so the caller must not
// delete it.
const TDrevinaVolmark *NajdiDrevinu(const QString &zkratka)
{
    const QString kod = zkratka.trimmed();
    for (const TDrevinaVolmark &d : DrevinyVolmark())
        if (kod == QLatin1StringView(d.Zkratka))
            return &d;
    return nullptr;
}

QString DrevJmCs(const QString &zkratka)
{
    const TDrevinaVolmark *d = NajdiDrevinu(zkratka);
    return d ? QString::fromUtf8(d->JmenoCs) : QString();
}

QString DrevVolmark(const QString &zkratka)
{
    const TDrevinaVolmark *d = NajdiDrevinu(zkratka);
    return d ? QString::fromLatin1(d->Volmark) : QString();
}

QString DrevTab(const QString &zkratka)
{
    if (const TDrevinaVolmark *d = NajdiDrevinu(zkratka))
        return QString::fromLatin1(d->Tab);
    const TDoplnek *d = NajdiDoplnek(zkratka.trimmed());
    // "LPS" is found but has no group, so it ends as an empty string like an unknown code.
    return d && d->Tab ? QString::fromLatin1(d->Tab) : QString();
}

bool DrevJehlicnan(const QString &zkratka)
{
    const TDrevinaVolmark *d = NajdiDrevinu(zkratka);
    return d && d->Jehlicnan;
}

int DrevKod(const QString &zkratka)
{
    if (const TDrevinaVolmark *d = NajdiDrevinu(zkratka))
        return d->Kod;
    const TDoplnek *d = NajdiDoplnek(zkratka.trimmed());
    return d ? d->Kod : 0;
}

QString ZkratkaDleKodu(int kod)
{
    // 0 marks a species without a number; without this exit the scan would return that species.
    if (kod == 0)
        return {};
    for (const TDrevinaVolmark &d : DrevinyVolmark())
        if (d.Kod == kod)
            return QString::fromLatin1(d.Zkratka);
    for (const TDoplnek &d : Doplnky)
        if (d.Kod == kod)
            return QString::fromLatin1(d.Zkratka);
    return {};
}
