/*
 * The public functions here are whole runs over a stand database that differ only in the work done
 * on each compartment. Each hands its step to Pruchod, which stores it as the Krok of a
 * TPrevodMezi98; PrevodMezi98 then attaches the source, chooses the target, and loads and saves
 * the compartments around that step.
 */
#include "programs/Quarnex15/pipelines/CelkovePruchody.h"

#include "programs/Quarnex15/pipelines/PrevodMezi98.h"
#include "programs/Quarnex15/pipelines/RamecPrevodu.h"

#include "programs/Quarnex15/opravy/OpravyHospodareni.h"
#include "programs/Quarnex15/opravy/OpravyOznaceni.h"
#include "programs/Quarnex15/opravy/OpravyProbirek.h"
#include "programs/Quarnex15/opravy/OpravyZasob.h"

#include "forest/model/lesodd/E_LesOdd.h"

#include <functional>

namespace {

void Pruchod(TRamecPrevodu &Ramec, std::function<void(TOddeleni &)> Krok)
{
    TPrevodMezi98 prevod;
    prevod.Krok = std::move(Krok);
    PrevodMezi98(Ramec, prevod);
}

} // namespace

void DoplneniModelovychProbirek(TRamecPrevodu &Ramec)
{
    Pruchod(Ramec, &DoplnModeloveProbirky);
}

void DoplneniProcentaMZD(TRamecPrevodu &Ramec)
{
    Pruchod(Ramec, &DoplnMZDKdeChybi);
}

void Postarseni(TRamecPrevodu &Ramec)
{
    Pruchod(Ramec, &PosunVekO10Let);
}

void NacteniHS(TRamecPrevodu &Ramec)
{
    // The captured reference stays valid, because the step is called only while PrevodMezi98 runs,
    // before Pruchod returns.
    Pruchod(Ramec, [&Ramec](TOddeleni &Oddeleni) {
        const QString cislo = QString::number(Oddeleni.ODD());
        Ramec.Ukaz(QStringLiteral("Srovnávám dřevin oddělení ") + cislo);
        SeradDreviny(Oddeleni);
        SmazSkupinyXXX(Oddeleni);
        Ramec.Ukaz(QStringLiteral("Mažu MZD oddělení ") + cislo);
        SmazMZDKdeNemaByt(Oddeleni);
        Ramec.Ukaz(QStringLiteral("UpravHSdleLumbra ") + cislo);
        NastavHSdleLumbra(Oddeleni);
    });
}

void NacteniDalsichLT(TRamecPrevodu &Ramec)
{
    // An empty Krok is tested for and skipped, so the compartments are saved as they were loaded.
    Pruchod(Ramec, {});
}

void NacteniTextuPorostu(TRamecPrevodu &Ramec, const platform::data::Table &TbHoltek)
{
    Pruchod(Ramec, [&TbHoltek](TOddeleni &Oddeleni) { NactiTextyPorostuZTabulky(Oddeleni, TbHoltek); });
}
