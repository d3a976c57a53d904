/*
 * Carries a stand database from a source folder into a target, passing each compartment through
 * the caller's hooks. PrevodMezi98 attaches the source, picks the target and takes one of two
 * paths: a different folder is written through TCilPrevodu's working copy, while the source's own
 * folder goes through a new sibling folder and a question about the backup. Both paths meet in
 * Prepis, which updates the target's structure, applies UpravCil and saves the header before the
 * compartments.
 */
#include "programs/Quarnex15/pipelines/PrevodMezi98.h"

#include "programs/Quarnex15/pipelines/CilPrevodu.h"
#include "programs/Quarnex15/pipelines/RamecPrevodu.h"
#include "programs/Quarnex15/pipelines/Zdroje98.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/radky98/RadekLHC98.h"
#include "forest/database/zdroje/Sp_vyhsoSoubory.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/celek/E_lesCel.h"

#include <QDir>

namespace {

/// Writes the unit's header and the source's compartments into the module.
void Prepis(TRamecPrevodu &Ramec, const TPrevodMezi98 &Prevod, TOvr98 &Zdroj, TOvr98 &Cil)
{
    TLesniCelek &celek = Ramec.Celek();
    Cil.AktualizujStrukturu();
    if (Prevod.UpravCil)
        Prevod.UpravCil(Cil);
    UlozLHC98(celek.LHC(), Cil);
    UlozOddeliDo98(Ramec, Cil, Prevod.Nacteno, OddeleniModulu(Zdroj, celek.RezimNacitani() != 0),
                   [&](TOddeleni &odd) {
                       if (Prevod.Krok)
                           Prevod.Krok(odd);
                       if (!Prevod.Ukladam.isEmpty())
                           Ramec.Ukaz(Prevod.Ukladam + QString::number(odd.ODD()));
                   },
                   Prevod.Ulozit);
}

/// Into a new folder beside the source, then the backup question.
void PrevodPresNovouSlozku(TRamecPrevodu &Ramec, const TPrevodMezi98 &Prevod, TOvr98 &Zdroj)
{
    const QString zdroj = QDir::cleanPath(Zdroj.AdresarDat());
    TDotazNaZalohu dotaz{zdroj, NovyNazevAdresare(zdroj), {}};
    dotaz.Prvni = PrvniNovyAdresar(dotaz.Nova);
    if (!QDir().mkpath(dotaz.Nova))
        throw std::runtime_error(QStringLiteral("Adresář %1 nelze vytvořit.").arg(dotaz.Nova).toStdString());
    try {
        if (!ZkopirujSouboryAdresare(SlozkaSablonyDat(), dotaz.Nova))
            throw EPrevodZastaven();
        // Local to the try block, so the module is closed before ProvedZalohu deals with the
        // folders.
        TOvr98 cil(dotaz.Nova);
        Prepis(Ramec, Prevod, Zdroj, cil);
    } catch (const EPrevodZastaven &zastaven) {
        // A stopped run stays an EPrevodZastaven for the caller, while other failures become a
        // runtime_error.
        throw EPrevodZastaven(ZpravaOCasti(zastaven.Zprava(), dotaz.Nova));
    } catch (const std::exception &chyba) {
        throw std::runtime_error(ZpravaOCasti(QString::fromUtf8(chyba.what()), dotaz.Nova).toStdString());
    }
    // The source is let go before its folder is renamed.
    Ramec.Celek().NastavOvr98(nullptr);
    ProvedZalohu(dotaz, Prevod.DotazNaZalohu(dotaz));
}

} // namespace

void PrevodMezi98(TRamecPrevodu &Ramec, const TPrevodMezi98 &Prevod)
{
    TLesniCelek &celek = Ramec.Celek();
    TOvr98 &zdroj = PripojZdroj98(celek);
    if (Prevod.NactiZdroj)
        Prevod.NactiZdroj(celek, zdroj);

    const QString slozka = SlozkaCile98();
    if (Prevod.OverCil)
        Prevod.OverCil(slozka);
    // Compared before PotvrdVymazani, so the source's own folder never reaches the path that
    // starts from emptied tables.
    if (StejnaSlozka(slozka, zdroj.AdresarDat())) {
        if (!Prevod.DotazNaZalohu)
            throw EPrevodZastaven(RuzneAdresare);
        PrevodPresNovouSlozku(Ramec, Prevod, zdroj);
        return;
    }
    PotvrdVymazani(slozka);
    TCilPrevodu cil(slozka, SlozkaSablonyDat());
    {
        // The inner block closes the module before Potvrd renames the working copy; files still
        // open in it could make the rename fail.
        TOvr98 modul(cil.Pracovni());
        Prepis(Ramec, Prevod, zdroj, modul);
    }
    cil.Potvrd();
}
