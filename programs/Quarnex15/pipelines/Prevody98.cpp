/*
 * Converts stand data between the zorvan 97 and 98 databases and adds two runs from 98 to 98. The
 * cross-format functions drive the whole sequence themselves: read the header, choose the target,
 * refuse the source's own folder, write header and compartments into a TCilPrevodu working copy,
 * and call Potvrd once the writer is closed. The other two only fill in a TPrevodMezi98 and leave
 * that sequence to PrevodMezi98.
 */
#include "programs/Quarnex15/pipelines/Prevody98.h"

#include "programs/Quarnex15/pipelines/CilPrevodu.h"
#include "programs/Quarnex15/pipelines/PrevodMezi98.h"
#include "programs/Quarnex15/pipelines/RamecPrevodu.h"
#include "programs/Quarnex15/pipelines/Zdroje98.h"

#include "programs/Quarnex15/opravy/OpravyHospodareni.h"
#include "programs/Quarnex15/opravy/OpravyOznaceni.h"
#include "programs/Quarnex15/opravy/Prochazeni.h"

#include "forest/database/ovr97/Oddeleni97.h"
#include "forest/database/ovr97/Sp_ovr97.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/radky98/RadekLHC98.h"
#include "forest/database/stare/Sp_ovr.h"
#include "forest/database/zdroje/Sp_vyhsoSoubory.h"
#include "forest/model/lesmiry/E_LesOddZasoby.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/celek/E_lesCel.h"
#include "framework/tools/SmallDialogs.h"
#include "platform/data/CommitGroup.h"
#include "platform/data/Table.h"
#include "platform/ui/Interaction.h"

#include <QFileInfo>

void Prevod98Do97(TRamecPrevodu &Ramec)
{
    TLesniCelek &celek = Ramec.Celek();
    TOvr98 &zdroj = celek.DejOvr98();
    NactiLHC98(celek.LHC(), zdroj);

    const QString slozka = platform::ui::interaction().chooseFolder(
        QStringLiteral("Vyhledej adresář dat zorvanu 97."), QFileInfo(zdroj.AdresarDat()).path());
    if (slozka.isEmpty())
        throw EPrevodZastaven();
    // Tested before TCilPrevodu is made, so a refused choice leaves nothing locked or copied.
    if (StejnaSlozka(slozka, zdroj.AdresarDat()))
        throw EPrevodZastaven(RuzneAdresare);

    // No template is given, so the working copy starts with the tables the folder already holds;
    // the 97 to 98 direction starts on the template's empty ones.
    TCilPrevodu cil(slozka);
    {
        TOvr97 ovr97(cil.Pracovni());
        PotvrdDoplneni97(ovr97, slozka);
        platform::data::Table &lhc = ovr97.OtevriTabulku(TKomponentaOvr97::TB_LHC);
        // Puts the cursor on a row, a new one if the table is empty, before UlozLHC_db stores the
        // header.
        lhc.first();
        if (lhc.isEmpty())
            lhc.append();
        UlozLHC_db(celek.LHC(), ovr97);
        // One commit per table for the run: the working copy is the safety.
        platform::data::CommitGroup zapis(ovr97.TabulkyOddeleni());
        Ramec.ProjdiOddeleni(QStringLiteral("Z zorvanu 98 načteno oddělení "),
                             OddeleniModulu(zdroj, celek.RezimNacitani() != 0),
                             [&](TOddeleni &odd) { return UlozOddeleni_db(odd, ovr97, celek.EditPrubehu()); });
        // Reached only when the whole walk ended without an exception; otherwise Potvrd is skipped
        // too and the target folder keeps its old content.
        zapis.commit();
    }
    cil.Potvrd();
}

void Prevod97Do98(TRamecPrevodu &Ramec)
{
    TLesniCelek &celek = Ramec.Celek();
    TOvr &ovr = celek.DejOvr97();
    ovr.NactiLHC_db(celek.LHC());

    const QString slozka = SlozkaCile98();
    if (StejnaSlozka(slozka, ovr.AdresarDat()))
        throw EPrevodZastaven(RuzneAdresare);
    PotvrdVymazani(slozka);
    // The older tables' reader gives the stocks as stored; data under bark
    // are turned over bark before the save.
    const bool bezKury = platform::ui::isYes(TdotazF1(QStringLiteral("Dotaz na kůru v datech 97"),
                                                      {QStringLiteral("Jsou data zorvanu97 odkorněná?")}, false));

    TCilPrevodu cil(slozka, SlozkaSablonyDat());
    {
        TOvr98 modul(cil.Pracovni());
        modul.AktualizujStrukturu();
        UlozLHC98(celek.LHC(), modul);
        UlozOddeliDo98(Ramec, modul, QStringLiteral("Z zorvanu 97 načteno oddělení "),
                       OddeleniOvr97(ovr, celek.EditPrubehu()), [&](TOddeleni &odd) {
                           // The bark question was asked once before the run, and its answer holds
                           // for the species lines of each compartment.
                           if (bezKury)
                               for (TDrevina *drevina : DrevinyOddeleni(odd))
                                   ZasobyZBezKury(*drevina);
                           Ramec.Ukaz(QStringLiteral("Před uložením oddělení %1").arg(odd.ODD()));
                       });
    }
    cil.Potvrd();
}

void PrevodPopisuTLH(TRamecPrevodu &Ramec, TOwPopisTextMN *Popisy)
{
    // Prepis hands RezimNacitani() != 0 to the loader, so zero makes that argument false for this
    // run.
    Ramec.Celek().SetRezimNacitani(0);
    TPrevodMezi98 prevod;
    // Without Popisy the step stays empty and compartments pass through unchanged. The lambda
    // keeps the bare pointer, so the object must live until PrevodMezi98 returns.
    if (Popisy)
        prevod.Krok = [Popisy](TOddeleni &odd) { odd.PrevezmiPopisyPorostu(Popisy); };
    PrevodMezi98(Ramec, prevod);
}

void SrovnaniDrevinAMZD(TRamecPrevodu &Ramec)
{
    TPrevodMezi98 prevod;
    // Prepis calls this after AktualizujStrukturu and before the header and the first compartment
    // are saved, so both additions are made before any data are written.
    prevod.UpravCil = [](TOvr98 &Cil) {
        Cil.DoplnStareOzn();
        Cil.DoplnCilHS();
    };
    // The steps change the compartment in memory, in this order; it is saved to the target only
    // after the last of them.
    prevod.Krok = [&Ramec](TOddeleni &odd) {
        const QString cislo = QString::number(odd.ODD());
        Ramec.Ukaz(QStringLiteral("Srovnávám dřevin oddělení ") + cislo);
        SeradDreviny(odd);
        SmazSkupinyXXX(odd);
        SmazZnakRovnaSe(odd);
        Ramec.Ukaz(QStringLiteral("Mažu MZD oddělení ") + cislo);
        SmazMZDKdeNemaByt(odd);
    };
    PrevodMezi98(Ramec, prevod);
}
