/*
 * Transfers the areas of the P0110 table into a compartment, or into its current sub-compartment,
 * stand or stand group. TNacitaniPlochP0110::Oddeleni selects the rows through the finder, offers
 * the check list to the caller, then loads the column mapping and lets a copy of it create missing
 * elements and carry the values over. Each step needs the one before it, and a failed one ends the
 * import with a message and false.
 */
#include "forest/database/gis/NactiPlochy.h"

#include "forest/database/gis/KontrolaPloch.h"
#include "forest/database/gis/LesMarvik.h"
#include "forest/database/gis/UTab_Odd.h"
#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "platform/text/PathResolver.h"
#include "platform/ui/Interaction.h"

#include <QFileInfo>

namespace {

/// The mapping file of the suite's folder with the sections of stand groups,
/// read and split; nullptr after its message when it is faulty.
std::unique_ptr<TTabulkuDoOdd> NactiMapu()
{
    auto mapa = std::make_unique<TTabulkuDoOdd>();
    mapa->cestaNaIniFile = platform::text::PathResolver::entryPath(MistaVyhledavani().SlozkaSady,
                                                                   QStringLiteral("P0110NAC.INI"));
    mapa->PolozkyVyberuSection = QStringLiteral("PolozkyVyberu_P0110_skupina");
    mapa->podminkypolozekVyberuSection = QStringLiteral("podminkypolozekVyberu_P0110_skupina");
    mapa->plnenePolozkyVObjektechSection = QStringLiteral("plnenePolozkyVObjektech_P0110_skupina");
    mapa->naplneniPolozekSection = QStringLiteral("naplneniPolozek_P0110_skupina");
    // The four section names must be set before NactiNastaveni, and the splitting runs only when
    // the reading succeeded.
    if (mapa->NactiNastaveni() && mapa->RozeberNaplneni())
        return mapa;
    platform::ui::interaction().message(
        QStringLiteral("Plochy nelze načíst: chyba v souboru \"%1\".").arg(mapa->cestaNaIniFile));
    return nullptr;
}

} // namespace

bool NactiPlochyOddeleniZP0110(tMarvikNacti &Hledac, TOddeleni &Oddeleni, int Uroven,
                               const TZobrazKontroluPloch &ZobrazKontrolu)
{
    // The loader lives for this one call, so the mapping file is read each time; a caller with
    // many compartments can keep a TNacitaniPlochP0110 and read it once.
    return TNacitaniPlochP0110(Hledac).Oddeleni(Oddeleni, Uroven, ZobrazKontrolu);
}

TNacitaniPlochP0110::TNacitaniPlochP0110(tMarvikNacti &Hledac)
    : mHledac(Hledac)
{
}

TNacitaniPlochP0110::~TNacitaniPlochP0110() = default;

bool TNacitaniPlochP0110::Oddeleni(TOddeleni &Oddeleni, int Uroven, const TZobrazKontroluPloch &ZobrazKontrolu)
{
    auto *dilec = dynamic_cast<TDilec *>(Oddeleni.DilecMN()->AktualniPrvek());
    auto *porost = dilec ? dynamic_cast<TPorost *>(dilec->PorostMN()->AktualniPrvek()) : nullptr;
    auto *skupina = porost ? dynamic_cast<TPorostniSkupina *>(porost->PorostniSkupinaMN()->AktualniPrvek()) : nullptr;
    const QString DIL = dilec ? dilec->DIL() : QString();
    const QString POR = porost ? porost->POR() : QString();
    const QString PSK = skupina ? skupina->PSK() : QString();
    if (!mHledac.VyhledejP0110(Oddeleni.ODD(), DIL, POR, PSK, false, Uroven)) {
        platform::ui::interaction().message(QStringLiteral("Oddělení \"%1\" neni v P0110.").arg(Oddeleni.ODD()));
        return false;
    }

    {
        // Filled before the transfer creates missing elements, so designations absent from the
        // data still show as such. The list ends with this block, and ZobrazKontrolu must not keep
        // a reference to it.
        TSumNactP0110Mn kontrola;
        ObnovKontroluPloch(kontrola, mHledac.Q_P0110(), Oddeleni, Uroven);
        if (ZobrazKontrolu)
            ZobrazKontrolu(kontrola);
    }

    // A faulty mapping leaves mMapa null, so the next compartment tries the file again and repeats
    // the message.
    if (!mMapa)
        mMapa = NactiMapu();
    if (!mMapa)
        return false;
    // A copy: the transfer keeps the rows it walks.
    TTabulkuDoOdd prenos = *mMapa;
    // The copy gets bare pointers to the compartment and to the finder's selection. Another
    // VyhledejP0110 on the same finder would replace those rows, so none may run before PrenesVse
    // is done.
    prenos.LOdd = &Oddeleni;
    prenos.TabHodnot = &mHledac.Q_P0110();
    prenos.TabulkaCela = mHledac.Q_P0110BzlJineOst();
    prenos.cestaNaTabulku = mHledac.AdresarMarviku;
    // Checked before the creating and transferring steps, so a mapping that does not fit the table
    // starts neither.
    if (!prenos.KontrolujNastaveni()) {
        platform::ui::interaction().message(QStringLiteral("Plochy nelze načíst: soubor \"%1\" neodpovídá tabulce \"%2\".")
                                                .arg(prenos.cestaNaIniFile, mHledac.AdresarMarviku));
        return false;
    }
    prenos.VytvorChybejiciPrvky(Uroven);
    // DIL, POR and PSK were read before the search, so the transfer gets the same designations the
    // rows were selected by, even if creating elements moved the current one.
    prenos.PrenesRadek(1, Uroven, DIL, POR, PSK);
    prenos.PrenesVse();
    return true;
}
