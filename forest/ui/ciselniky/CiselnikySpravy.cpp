#include "forest/ui/ciselniky/CiselnikySpravy.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/ui/ciselniky/EditorTabulek.h"
#include "forest/ui/ciselniky/KontrolyKlicu.h"
#include "forest/ui/nastroje/NastaveniUkladani.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"

#include <exception>
#include <span>

using platform::data::Database;
using platform::data::FieldDef;
using platform::data::FieldType;
using platform::data::Table;
using K = TKomponentaOvr98;

namespace {

constexpr TUzivatelKlice UzivateleMajetku[] = {
    {K::TB_Porost, "MAJ_KOD", "porost"}, {K::TB_SK, "MAJ_KOD", "porostní skupina"}};
constexpr TUzivatelKlice UzivateleOLH[] = {{K::TB_Porost, "OLH", "porost"}, {K::TB_SK, "OLH", "porostní skupina"}};
constexpr TUzivatelKlice UzivateleKatastru[] = {{K::TB_SK, "KU_KOD", "porostní skupina"}};
constexpr TUzivatelKlice UzivateleOrgUr1[] = {{K::TB_Porost, "ORG_UROVEN1", "porost"}};
constexpr TUzivatelKlice UzivateleOrgUr2[] = {{K::TB_Porost, "ORG_UROVEN2", "porost"}};
constexpr TUzivatelKlice UzivateleOrgUr3[] = {{K::TB_Porost, "ORG_UROVEN3", "porost"}};

/// One grid of an editor: its table, heading and key.
struct TTabulkaEditoru
{
    const char *Soubor;
    const char *Mrizka;
    const char *Nadpis;
    TKlicCiselniku Klic;
};

constexpr TTabulkaEditoru TabulkyMajetku[] = {{"MAJETKY.DB", "DBGrid1", "", {"MAJ_KOD", UzivateleMajetku}}};
constexpr TTabulkaEditoru TabulkyOLH[] = {{"OLH.DB", "DBGrid1", "", {"KOD", UzivateleOLH}}};
constexpr TTabulkaEditoru TabulkyKatastru[] = {{"KATASTRY.DB", "DBGrid1", "", {"KOD", UzivateleKatastru}}};
constexpr TTabulkaEditoru TabulkyOrgUr[] = {
    {"ORGUR1.DB", "DBGrid1", "Číselník lesních správ [závodů]", {"KOD", UzivateleOrgUr1}},
    {"ORGUR2.DB", "DBGrid2", "Číselník revírů", {"KOD", UzivateleOrgUr2}},
    {"ORGUR3.DB", "DBGrid3", "Číselník les. úseků", {"KOD", UzivateleOrgUr3}},
};

/// Before the tables open: a layout brought up to date.
using TPriprava = void (*)(Database &dez, bool zamceno);
/// After they open: the position the current stand points to.
using TUmisteni = void (*)(TFEditorTabulek &okno, TLesniCelek &celek);

struct TPopisEditoru
{
    TCiselnikSpravy Druh;
    const char *Titulek;
    std::span<const TTabulkaEditoru> Tabulky;
    bool EnterNaDalsiSloupec;
    TPriprava Priprava;
    TUmisteni Umisteni;
};

/// The first row whose key is `hodnota` or the next higher one.
void UmistiNaKlic(TMrizkaEditoru &mrizka, const char *sloupec, qint64 hodnota)
{
    Table &tabulka = mrizka.Tabulka();
    tabulka.setIndexFieldNames(QString::fromLatin1(sloupec));
    tabulka.findNearest({hodnota});
    mrizka.UkazRadekKurzoru();
}

void UmistiMajetky(TFEditorTabulek &okno, TLesniCelek &celek)
{
    TPorost *porost = celek.LHC().AktualniPorostKdyzJe();
    if (porost)
        UmistiNaKlic(*okno.Mrizky().front(), "MAJ_KOD", porost->GetPropertyAsInteger(QStringLiteral("MAJ_KOD")));
}

void UmistiKatastry(TFEditorTabulek &okno, TLesniCelek &celek)
{
    if (TPorostniSkupina *skupina = celek.LHC().AktualniPorostniSkupinaKdyzJe())
        UmistiNaKlic(*okno.Mrizky().front(), "KOD", skupina->GetPropertyAsInteger(QStringLiteral("KU_KOD")));
}

void DoplnOLH(Database &dez, bool zamceno)
{
    if (zamceno)
        return;
    try {
        const std::unique_ptr<Table> olh = dez.openTable(QStringLiteral("OLH.DB"));
        if (olh->hasField(u"OLH_PRAV_TIT"))
            return;
        olh->close();
        dez.addFields(QStringLiteral("OLH.DB"), {FieldDef{QStringLiteral("OLH_ID"), FieldType::String, 10, 0},
                                                  FieldDef{QStringLiteral("OLH_PRAV_TIT"), FieldType::Integer, 0, 0}});
    } catch (const std::exception &) {
        // The editor then shows the table as it is.
    }
}

void VytvorOrgUr3(Database &dez, bool)
{
    if (dez.tableExists(QStringLiteral("ORGUR3.DB")))
        return;
    (void)dez.createTable(QStringLiteral("ORGUR3.DB"),
                          {FieldDef{QStringLiteral("KOD"), FieldType::Integer, 0, 0},
                           FieldDef{QStringLiteral("POPIS"), FieldType::String, 20, 0}},
                          1);
}

constexpr TPopisEditoru Editory[] = {
    {TCiselnikSpravy::Majetky, "Majetky", TabulkyMajetku, true, nullptr, &UmistiMajetky},
    {TCiselnikSpravy::OLH, "Odborní lesní hospodáři", TabulkyOLH, false, &DoplnOLH, nullptr},
    {TCiselnikSpravy::Katastry, "Katastry", TabulkyKatastru, true, nullptr, &UmistiKatastry},
    {TCiselnikSpravy::OrgUr, "Číselník správ a revírů", TabulkyOrgUr, true, &VytvorOrgUr3, nullptr},
};

const TPopisEditoru &Popis(TCiselnikSpravy druh)
{
    for (const TPopisEditoru &popis : Editory)
        if (popis.Druh == druh)
            return popis;
    throw std::logic_error("no code-list editor of that kind");
}

} // namespace

std::unique_ptr<TFEditorTabulek> VytvorCiselnikSpravy(TCiselnikSpravy druh, TLesniCelek &celek, QWidget *parent)
{
    const TPopisEditoru &popis = Popis(druh);
    TOvr98 &ovr = celek.DejOvr98();
    Database &dez = ovr.DB_ph98();
    const bool zamceno = NastaveniUkladani().ZablokovatZmenyVPHS;
    if (popis.Priprava)
        popis.Priprava(dez, zamceno);
    auto okno = std::make_unique<TFEditorTabulek>(QString::fromUtf8(popis.Titulek), TFEditorTabulek::TRozlozeni::Vedle,
                                                  parent);
    for (const TTabulkaEditoru &tabulka : popis.Tabulky) {
        std::unique_ptr<Table> kurzor = dez.openTable(QString::fromLatin1(tabulka.Soubor));
        PripojKontrolyKlice(*kurzor, ovr, tabulka.Klic);
        TMrizkaEditoru &mrizka = okno->PridejMrizku(QString::fromLatin1(tabulka.Mrizka),
                                                    QString::fromUtf8(tabulka.Nadpis), std::move(kurzor));
        mrizka.NastavEnterNaDalsiSloupec(popis.EnterNaDalsiSloupec);
    }
    okno->NastavJenProCteni(zamceno);
    if (popis.Umisteni)
        popis.Umisteni(*okno, celek);
    return okno;
}

void OtevriCiselnikSpravy(TCiselnikSpravy druh, TLesniCelek &celek, QWidget *parent)
{
    const std::unique_ptr<TFEditorTabulek> okno = VytvorCiselnikSpravy(druh, celek, parent);
    okno->exec();
}
