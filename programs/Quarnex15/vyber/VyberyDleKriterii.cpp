/*
 * Copies a stand database into another one, keeping the elements that meet the user's criteria.
 * The three entry points differ in the selection they hand to VyberDoCile, which hooks it into
 * PrevodMezi98 as the step for a compartment, cleans up after it and sets the condition for
 * saving. VyberyDleKriterii first prepares what its selections share: blank-free criteria, the
 * cadastre districts and, when owner size is asked for, the area totals from a pass of their own
 * over the source.
 */
#include "programs/Quarnex15/vyber/VyberyDleKriterii.h"

#include "programs/Quarnex15/vyber/Vybery.h"

#include "programs/Quarnex15/pipelines/PrevodMezi98.h"
#include "programs/Quarnex15/pipelines/RamecPrevodu.h"
#include "programs/Quarnex15/pipelines/Zdroje98.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesmiry/E_LesOddNarizeni.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"

#include <QFileInfo>

namespace {

const QString SekceDatabaze = QStringLiteral("DATABASE");
const QString KlicKURevir = QStringLiteral("TbKURevir");
const QString VychoziKURevir = QStringLiteral("C:\\zuv\\CISELNIK\\KURevir.DB");

[[nodiscard]] bool Pouzit(const QString &Text)
{
    const QString t = BezMezer(Text);
    return !t.isEmpty() && t != u"*";
}

/// The cadastre-to-district table of the settings, read whole.
[[nodiscard]] TRevireKatastru NactiReviryKatastru()
{
    const QString cesta = CestaVyhledavani(
        CtiZIni(SouborNastaveni(QStringLiteral("vqv.ini")), SekceDatabaze, KlicKURevir, VychoziKURevir));
    const QFileInfo info(cesta);
    platform::data::Database slozka(QStringLiteral("TbKURevir"), info.absolutePath(), nullptr,
                                    platform::data::Database::Access::ReadOnly);
    const std::unique_ptr<platform::data::Table> tabulka = slozka.openTable(info.fileName());
    const int kod = tabulka->field(u"KOD_KU");
    const int revir = tabulka->field(u"REVIR");
    TRevireKatastru revire;
    for (tabulka->first(); !tabulka->eof(); tabulka->next())
        revire.insert(tabulka->asString(kod).trimmed(), tabulka->asString(revir));
    return revire;
}

/// The frame's copy with the selection `Vyber` of each compartment; a
/// compartment is written when a sub-compartment is left.
void VyberDoCile(TRamecPrevodu &Ramec, TPrevodMezi98 Prevod, const std::function<void(TOddeleni &)> &Vyber)
{
    Ramec.Celek().SetRezimNacitani(0);
    Prevod.Krok = [Vyber](TOddeleni &odd) {
        Vyber(odd);
        OdstranPrazdnePorostyADilce(odd);
    };
    // The test counts on the clean-up in `Krok`: without it, a sub-compartment holding only
    // emptied stands would still count as content.
    Prevod.Ulozit = [](TOddeleni &odd) { return !PrvkyMnoziny<TDilec>(odd.DilecMN()).isEmpty(); };
    PrevodMezi98(Ramec, Prevod);
}

} // namespace

void VyberyDleKriterii(TRamecPrevodu &Ramec, const TKriteriaVyberu &Kriteria)
{
    TKriteriaVyberu k = Kriteria;
    // Works on the copy. VyberDleOrgUrovni tests for "*" literally, so " * " would otherwise be
    // taken as a level to look for.
    for (QString *text : {&k.ORG_UR1, &k.ORG_UR2, &k.ORG_UR3, &k.LES_URAD, &k.KU_KOD, &k.OchrPrir, &k.SpecOchr, &k.Zona})
        *text = BezMezer(*text);
    const TRevireKatastru revire = Pouzit(k.KU_REVIR) ? NactiReviryKatastru() : TRevireKatastru();

    TPlochyMajitelu plochy;
    TPrevodMezi98 prevod;
    // An owner's stands may lie in several compartments, so the totals must be complete before the
    // first stand is judged. Compartments are loaded and released one by one here. Without this
    // criterion `plochy` stays empty and VyberDleVelikostiMajetku returns at once.
    if (Pouzit(k.Majitele3ha))
        prevod.NactiZdroj = [&Ramec, &plochy](TLesniCelek &celek, TOvr98 &zdroj) {
            const auto dalsi = OddeleniModulu(zdroj, celek.RezimNacitani() != 0);
            while (std::unique_ptr<TOddeleni> odd = dalsi()) {
                Ramec.Ukaz(QStringLiteral("Výpočet ploch majitelů. Oddělení: %1").arg(odd->ODD()));
                SectiPlochyMajitelu(*odd, plochy);
            }
        };
    VyberDoCile(Ramec, prevod, [&](TOddeleni &odd) {
        // This selection has no test of its own for an unused criterion; with the empty map it
        // would free every area element.
        if (Pouzit(k.KU_REVIR))
            VyberDleReviruKatastru(odd, revire, k.KU_REVIR);
        if (Pouzit(k.LES_URAD))
            VyberDleLesnihoUradu(odd, TextNaCislo(k.LES_URAD));
        // Runs before VyberDleHS, which can free a group's first storey, the one this test reads.
        if (Pouzit(k.VybIndDedukt))
            VyberDleOdvozeniTezby(odd, k.VybIndDedukt);
        if (Pouzit(k.KU_KOD))
            VyberDleKatastru(odd, TextNaCislo(k.KU_KOD));
        VyberDleVelikostiMajetku(odd, plochy, k.Majitele3ha);
        VyberDleHS(odd, k.HS);
        VyberDleCiloveHS(odd, k.CIL_HS);
        VyberDleDruhehoZnakuPSK(odd, k.DruhyZnakPSK);
        VyberDleDruhuVlastnictvi(odd, k.MAJ_DRUH);
        VyberDleMajitele(odd, k.MAJ_KOD);
        // For this number, OLH, the category and both status texts only "*" means unused; an empty
        // field here is a real criterion.
        VyberDleCislaLV(odd, k.CISLO_TEL);
        VyberDleOrgUrovni(odd, k.ORG_UR1, k.ORG_UR2, k.ORG_UR3);
        VyberDleOLH(odd, k.OLH);
        VyberDleKategorie(odd, k.Kategorie);
        VyberDleZvlStatutu(odd, k.ZVL_STATUT);
        VyberDleZvlStatutuBezPrekryvu(odd, k.ZVL_STATUTbezprekryvu);
        VyberDleKatParKod(odd, k.KAT_PAR_KOD);
        VyberDleOchranyPrirody(odd, k.OchrPrir, k.SpecOchr);
        VyberDleZonyOchrany(odd, k.OchrPrir, k.Zona);
        if (k.VybiratEVL_PO_Zvlst55_56)
            OmezNaZachovaniHS(odd, 0);
    });
}

void VyberyDleNarizeniMZD(TRamecPrevodu &Ramec, int Trida)
{
    VyberDoCile(Ramec, {}, [Trida](TOddeleni &odd) { OmezNaPasmoMZD(odd, Trida, 0); });
}

void VyberyDleDrevin(TRamecPrevodu &Ramec, int Druh)
{
    // As a selection of stand groups it also drops the stands' other land from the copy.
    VyberDoCile(Ramec, {}, [Druh](TOddeleni &odd) { VyberDleZastoupeniJehlicnanu(odd, Druh); });
}
