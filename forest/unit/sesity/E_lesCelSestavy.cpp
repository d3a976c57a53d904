/*
 * Writes the result sets of a computed unit into workbooks, one table row after another.
 * ZapisSestavyDoXLS attaches the unit to its data through PripojProSesity, wraps it in a TSestava
 * and hands that to ZapisSestavy, which walks the table Oddily. The layout writers work on
 * whichever workbook is current, so a section is set, opened, filled, saved and closed before the
 * next begins. A new section needs a row in the table and a new count in the assertion below it.
 */
#include "forest/unit/celek/E_lesCel.h"

#include "forest/model/rutiny/LesRutiny.h"
#include "forest/unit/sesity/LesSestavy.h"
#include "forest/unit/vypocty/LesVypoc.h"
#include "platform/office/ExcelZapis.h"

#include <QFileInfo>

namespace {

using V = TVysledek;
using U = TUlozeniSestavy;

/// A section of the pass: the set whose flag enables it, its template, its
/// workbook (nil: the writer saves its own), how it saves, whether it is
/// skipped silently when its template is missing, and its layout writer.
struct TOddilSestav
{
    // A set may serve several sections: EtazeDleKtgHS enables both 4 and 5, so its one flag yields
    // two workbooks.
    V Vysledek;
    // Templates are shared too, "VicEtSt1" by sections 22 to 25 and "CilHS" by 38 and 39. Such
    // sections need different output names, or the later would replace the workbook of the
    // earlier.
    const char *Sablona;
    // With nil, ZapisSestavy leaves the opening to the writer as well as the saving; section 46 is
    // the one that uses this.
    const char *Vystup;
    U Ulozeni;
    // True for sections 15 to 17. With false a missing template is not skipped: Otevri reports it
    // and the whole pass ends.
    bool JenSeSablonou;
    void (*Zapis)(TSestava &);
};

/// The writer of a section whose layout is not built yet: the section is
/// left out until its writer takes this place.
constexpr void (*NeniPostaveno)(TSestava &) = nullptr;

// Short names that keep the table in columns: E2 marks sections 1 to 3, E sections 4 to 27 and DoV
// the rest.
constexpr U E = U::Explicitne;
constexpr U E2 = U::ExplicitneSHvezdickami;
constexpr U DoV = U::DoVypoctu;

// clang-format off
constexpr TOddilSestav Oddily[] = {
    /*  1 */ {V::PorostyPoKategoriich, "porPoKtg", "porPoKtg", E2, false, ZapisPorPoKtg},
    /*  2 */ {V::SkupinyOchrPrir, "SkOchrPrir", "SkOchrPrir", E2, false, ZapisSkOchrPrir},
    /*  3 */ {V::PlochyOchrPrir, "OchrPrSum", "OchrPrSum", E2, false, ZapisOchrPrSum},
    /*  4 */ {V::EtazeDleKtgHS, "SoubPoKtg", "SoubPoKtg", E, false, ZapisSoubPoKtg},
    /*  5 */ {V::EtazeDleKtgHS, "EtKtgHS", "EtKtgHS", E, false, ZapisEtKtgHS},
    /*  6 */ {V::PlochyLesnichTypu, "HS_LT", "HS_LT", E, false, ZapisHS_LT},
    /*  7 */ {V::OddeleniPoOrgUrovnich, "OddOrgUr", "OddOrgUr", E, false, ZapisOddOrgUr},
    /*  8 */ {V::PlanovaneProrezavky, "Pror", "Pror", E, false, ZapisPror},
    /*  9 */ {V::PlanovaneProrezavkyNal1, "ProrNal", "ProrNal", E, false, ZapisProrNal},
    /* 10 */ {V::ProbirkaDo40, "Do40", "Do40", E, false, ZapisDo40},
    /* 11 */ {V::ProbirkaDo40Nal1, "Do40Nal", "Do40Nal", E, false, ZapisDo40Nal},
    /* 12 */ {V::ProbirkaNad40, "Nad40", "Nad40", E, false, ZapisNad40},
    /* 13 */ {V::ProbirkaNad40Nal1, "Nad40Nal", "Nad40Nal", E, false, ZapisNad40Nal},
    /* 14 */ {V::VelkeTezby, "VEL_TEZB", "VEL_TEZB", E, false, ZapisVEL_TEZB},
    /* 15 */ {V::DuvodyTezbyVsechny, "DUV_TEZBVse", "DUV_TEZBVse", E, true, ZapisDUV_TEZBVse},
    /* 16 */ {V::DuvodyTezbyPod80let, "DUV_TEZBPod80", "DUV_TEZBPod80", E, true, ZapisDUV_TEZBPod80},
    /* 17 */ {V::DuvodyTezbyVetsi1Ha, "DUV_TEZB1ha", "DUV_TEZB1ha", E, true, ZapisDUV_TEZB1ha},
    /* 18 */ {V::MytEtZakm6, "MytZakm6", "MytZakm6", E, false, ZapisMytZakm6},
    /* 19 */ {V::Holiny_vxyz, "Hol_vxyz", "Hol_vxyz", E, false, ZapisHol_vxyz},
    /* 20 */ {V::ZpusobZjZasob, "ZpZZasob", "ZpZZasob", E, false, ZapisZpZZasob},
    /* 21 */ {V::EtazStup1, "EtSt1", "EtSt1", E, false, ZapisEtSt1},
    /* 22 */ {V::ViceEtazStup1a, "VicEtSt1", "VicEtSt1a", E, false, ZapisVicEtSt1a},
    /* 23 */ {V::ViceEtazStup2a, "VicEtSt1", "VicEtSt2a", E, false, ZapisVicEtSt2a},
    /* 24 */ {V::ViceEtazStup3a, "VicEtSt1", "VicEtSt3a", E, false, ZapisVicEtSt3a},
    /* 25 */ {V::ViceEtazStup4a, "VicEtSt1", "VicEtSt4a", E, false, ZapisVicEtSt4a},
    /* 26 */ {V::SeznDrevinHmotn, "DrevHmot", "DrevHmot", E, false, ZapisDrevHmot},
    /* 27 */ {V::PrirustyPoHS_ZvlSt_Ktg, "Prirusty", "Prirusty", E, false, ZapisPrirusty},
    /* 28 */ {V::KubikyTezbyDleDrevin, "SKubTezDr", "SKubTezDr", DoV, false, ZapisSKubTezDr},
    /* 29 */ {V::UkolyTV, "ukTV", "ukTV", DoV, false, ZapisUkTV},
    /* 30 */ {V::UkolyTezby, "ukolyTez", "ukolyTez", DoV, false, ZapisUkolyTez},
    /* 31 */ {V::UkolyTVDo40, "ukTVdo40", "ukTVdo40", DoV, false, ZapisUkTVdo40},
    /* 32 */ {V::UkolyTVNad40, "ukTVnad40", "ukTVnad40", DoV, false, ZapisUkTVnad40},
    /* 33 */ {V::UkolyProrez, "ukPror", "ukPror", DoV, false, ZapisUkPror},
    /* 34 */ {V::PlochyPLO, "PLO", "PLO", DoV, false, ZapisPLO},
    /* 35 */ {V::PlochyLvs, "LVS", "LVS", DoV, false, ZapisLVS},
    /* 36 */ {V::PlochyTrofickychRad, "Trof", "Trof", DoV, false, ZapisTrof},
    /* 37 */ {V::PlochyLesnichTypuKorbel, "LT_LT", "LT_LT", DoV, false, ZapisLT_LT},
    /* 38 */ {V::PlochyCilHSzLT, "CilHS", "CilHSzLT", DoV, false, ZapisCilHSzLT},
    /* 39 */ {V::PlochyCilHSzHS, "CilHS", "CilHSzHS", DoV, false, ZapisCilHSzHS},
    /* 40 */ {V::PlochyVEK_ST, "plVek", "plVek", DoV, false, ZapisPlVek},
    /* 41 */ {V::PlochyAPocetJPRL, "PocJPRL", "PocJPRL", DoV, false, ZapisPocJPRL},
    /* 42 */ {V::PlochyZAl_DRUH, "plZAL_DR", "plZAL_DR", DoV, false, ZapisPlZAL_DR},
    /* 43 */ {V::PlochyVychZasah, "PlVychZAs", "PlVychZAs", DoV, false, ZapisPlVychZAs},
    /* 44 */ {V::PlochyORP_SK_BzlJpOst, "SkBzlJpOst", "SkBzlJpOst", DoV, false, ZapisSkBzlJpOst},
    /* 45 */ {V::PlochyORP_KatParKod, "KatParKod", "KatParKod", DoV, false, ZapisKatParKod},
    /* 46 */ {V::PlochyDR_Imise, "PlDrImise", nullptr, DoV, false, ZapisPlDrImise},
    /* 47 */ {V::PlochyDR_Loupani, "Loupani", "Loupani", DoV, false, ZapisLoupani},
    /* 48 */ {V::VybLHPVosmar, "VybLHPVos", "VybLHPVos", DoV, false, ZapisVybLHPVos},
    /* 49 */ {V::PlochyORP_FenKlas, "OrpFenKl", "OrpFenKl", DoV, false, ZapisOrpFenKl},
};
// clang-format on

static_assert(std::size(Oddily) == 49, "the pass has 49 sections");

} // namespace

void ZapisSestavy(TSestava &Sestava)
{
    namespace o = platform::office;
    for (const TOddilSestav &oddil : Oddily) {
        // The writer is tested first, so a section without one is passed over whatever its flag
        // says.
        if (!oddil.Zapis || !Sestava.Vysledky.Vysledek(oddil.Vysledek).ProvadetVypocet())
            continue;
        const QString sablona = QString::fromLatin1(oddil.Sablona);
        // This check comes before the progress text and before anything is opened, which is what
        // makes the skip silent.
        if (oddil.JenSeSablonou && !QFileInfo::exists(Sestava.Sablona(sablona)))
            continue;
        ZobrazPrubeh(QStringLiteral("Zapisuji sešit ") + sablona, Sestava.Vysledky.EditPrubehu());
        // Must come before Otevri and Uloz: both take the template or the way of saving from what
        // is stored here, and would otherwise use those of the previous section. It also serves a
        // writer that opens and saves by itself.
        Sestava.NastavOddil(sablona, oddil.Ulozeni);
        try {
            if (oddil.Vystup) {
                Sestava.Otevri();
                oddil.Zapis(Sestava);
                Sestava.Uloz(QString::fromLatin1(oddil.Vystup));
            } else {
                oddil.Zapis(Sestava);
            }
        } catch (const ESablonaNeotevrena &) {
            // Workbooks saved by earlier sections stay on disk; the later sections are not
            // written. Exceptions of other types are not caught here and go on to the caller.
            o::zavriVsechnySesity();
            return;
        }
        // Nothing shows the saved workbooks: they need not stay in memory.
        o::zavriVsechnySesity();
    }
}

// Returns the data folder, or an empty text as the sign that there is nothing to write. The source
// is attached before the compartments are listed and the first one is read.
QString TLesniCelek::PripojProSesity()
{
    // Without a stand database there is no data folder to write into, as
    // there are no result tables.
    const QString data = ZdrojNazev();
    if (data.isEmpty())
        return data;
    // Only the two interrupted loads need their source attached again; after any other kind of
    // load the method goes straight on to the compartments.
    if (JakBylNacten() == NactenZorvan97)
        PripojZdroj97();
    else if (JakBylNacten() == NactenZorvan98)
        PripojZdroj98();
    // The header values of TLHC come with the first compartment.
    ObnovSeznamANactiPrvniOddeleni();
    return data;
}

void TLesniCelek::ZapisSestavyDoXLS(const QString &SlozkaSablon)
{
    // Workbooks left open from before are closed first, so the pass starts with none of them
    // current.
    platform::office::zavriVsechnySesity();
    const QString data = PripojProSesity();
    if (data.isEmpty())
        return;
    // The attaching above has to come first, because it brings in the header values that the
    // writers take from LHC(). The object refers to this unit and its header, and lives just for
    // this one pass.
    TSestava sestava(*this, LHC(), SlozkaSablon, data);
    sestava.Ciselniky = &CiselNexor();
    ZapisSestavy(sestava);
}
