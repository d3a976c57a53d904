/*
 * Adds, deletes and renumbers the compartments of a unit and the levels below them. From the
 * sub-compartment down to the stand group, an adding function creates its element, makes it
 * current and calls the function for the next level, which finds its parent through the unit's
 * current elements. New elements start with row id -1. Deleting below the compartment moves the
 * element to its parent's deleted ones in memory, whereas deleting or renumbering a compartment
 * changes the source at once and refreshes the unit's list.
 */
#include "programs/Zorvan2015/core/Urovne.h"

#include "forest/database/radky98/RadkyPorostu98.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "platform/data/Table.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddBarvyZadani.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "forest/ui/nastroje/NastaveniUkladani.h"
#include "forest/ui/zobraz/U_ZobrComb.h"
#include "forest/unit/celek/E_lesCel.h"
#include "forest/unit/celek/E_lesCelSeznam.h"
#include "framework/tools/SmallDialogs.h"
#include "platform/ui/Interaction.h"

#include <array>

namespace {

void Zprava(const QString &Text)
{
    platform::ui::interaction().message(Text);
}

/// A question with "Ano" and "Ne"; yes only for "Ano".
bool Ano(const QString &Titulek, const QStringList &Radky, bool AnoSFokusem)
{
    return platform::ui::isYes(TdotazF1(Titulek, Radky, false, AnoSFokusem));
}

/// A number property (floating-point ones are written as text).
void NastavCislo(TElement &Prvek, const QString &Vlastnost, double Hodnota)
{
    Prvek.SetPropertyAsString(Vlastnost, QString::number(Hodnota));
}

/// A new element of the level below `Rodic`: no row yet, saved as a new one.
void OznacJakoNovy(TObecnyLesniPrvek &Prvek, const TObecnyLesniPrvek &Rodic)
{
    // The link is the parent's row id at this moment. A parent that is itself new still has -1, so
    // its children get -1 as well.
    Prvek.SetVazba(Rodic.RId());
    Prvek.SetRId(-1);
    Prvek.SetPuvodni_oznaceni(NovePrvekOznaceni);
}

/// The element `Jmeno` of the set made current, created when missing; nil
/// when it existed already.
template <class E> E *NovyPrvek(TLesniMnozina &Mnozina, const QString &Jmeno)
{
    // The name becomes current either way, so only the count tells the cases apart: 3 before and 4
    // after means created, 3 and 3 means it was there. A caller that gets nil therefore has the
    // existing element as the current one.
    const int pocet = Mnozina.PocetPrvku();
    Mnozina.SetNovyNeboAktualniPrvek(Jmeno);
    if (Mnozina.PocetPrvku() == pocet)
        return nullptr;
    return static_cast<E *>(Mnozina.AktualniPrvek());
}

/// A template copy added to the set as its current element.
template <class E> E *PridejKopii(TLesniMnozina &Mnozina, E &Vzor)
{
    auto *kopie = static_cast<E *>(Vzor.KopieJakoNovy());
    // The copy is added without a search for an equal designation, so the callers check for that
    // first. It is made current because the next level looks up its parent that way.
    Mnozina.SetNextElement(kopie);
    Mnozina.SetAktualniPrvek(kopie);
    return kopie;
}

template <class E> E *Posledni(TLesniMnozina *Mnozina)
{
    const QList<E *> prvky = PrvkyMnoziny<E>(Mnozina);
    return prvky.isEmpty() ? nullptr : prvky.last();
}

/// The last stand of the last sub-compartment of the compartment that has stands.
TPorost *VzorPorostu(TOddeleni &Oddeleni)
{
    // Walks from the end and passes over sub-compartments without stands: with A holding a and b,
    // and B still empty, the result is b of A. PridejDilec depends on this, since its new
    // sub-compartment has no stand yet.
    const QList<TDilec *> dilce = PrvkyMnoziny<TDilec>(Oddeleni.DilecMN());
    for (auto it = dilce.crbegin(); it != dilce.crend(); ++it)
        if (TPorost *porost = Posledni<TPorost>((*it)->PorostMN()))
            return porost;
    return nullptr;
}

/// The current (or last) stand group of the stand, else the last stand
/// group of the compartment's last stand that has one.
TPorostniSkupina *VzorSkupiny(TPorost &Porost, TOddeleni *Oddeleni)
{
    if (auto *skupina = static_cast<TPorostniSkupina *>(Porost.PorostniSkupinaMN()->AktualniPrvekKdyzJe()))
        return skupina;
    if (!Oddeleni)
        return nullptr;
    // Both loops run backwards, so the group nearest the end wins and stands without groups are
    // skipped. Nil means that no stand of the compartment has a group, and the caller then starts
    // from an empty one.
    const QList<TDilec *> dilce = PrvkyMnoziny<TDilec>(Oddeleni->DilecMN());
    for (auto d = dilce.crbegin(); d != dilce.crend(); ++d) {
        const QList<TPorost *> porosty = PrvkyMnoziny<TPorost>((*d)->PorostMN());
        for (auto p = porosty.crbegin(); p != porosty.crend(); ++p)
            if (TPorostniSkupina *skupina = Posledni<TPorostniSkupina>((*p)->PorostniSkupinaMN()))
                return skupina;
    }
    return nullptr;
}

/// The texts a new stand group does not take over from its template.
constexpr std::array PrazdneTextySkupiny = {"TxtNepis", "KodPrirStan", "Biotop",     "RSO",      "Revize",  "Prioritni",
                                            "StupPriroz", "KodLokDruh", "PSK_TEXT", "BotanLok", "StupPrir"};

/// Loads the compartment as the current one with its entry marks; nil when
/// the source lacks it (the held one stays).
TOddeleni *NactiJakoAktualni(TLesniCelek &Celek, qint32 Cislo)
{
    TOddeleni *oddeleni = Celek.NactiAPridejOddeleni(Cislo);
    if (oddeleni && NastavBarvyZadani(*oddeleni))
        Zprava(QStringLiteral("Konflikt v barvách"));
    return oddeleni;
}

/// Sets the entry modes from the marks and saves the compartment.
bool Uloz(TLesniCelek &Celek, TOddeleni &Oddeleni)
{
    NastavZpusobyZadani(Oddeleni);
    return Celek.UlozOddeleni(Oddeleni);
}

// Asks, deletes in the source, then loads a neighbour from the refreshed list. A "no" or a failed
// deletion returns false with the compartment still held. Once the source has deleted it the
// result is true, whether or not a neighbour could be loaded.
bool SmazOddeleniZCelku(TLesniCelek &Celek, TOddeleni &Oddeleni)
{
    if (!Ano(QStringLiteral("Ověření příkazu"), {QStringLiteral("Mám opravdu smazat celé oddělení?")}, false))
        return false;
    // The source deletes the compartment with every row below it.
    if (!Celek.SmazOddeleni(Oddeleni)) {
        Zprava(QStringLiteral("Oddělení nejde smazat."));
        return false;
    }
    TOddeleniMN &mnozina = *Celek.LHC().OddeleniMN();
    // Counted before the refresh, while the list still has the deleted number. The loop stops at
    // the first number that is not smaller, so it relies on an ascending list. With 3, 5, 8 and 5
    // deleted it gives 1, which is where 8 stands afterwards.
    int pozice = 0;
    const TSeznamOddeleni &pred = Celek.SeznamOddeleni();
    while (pozice < pred.Pocet() && pred.Cislo(pozice) < Oddeleni.ODD())
        ++pozice;
    Celek.ObnovSeznamOddeleni();
    const TSeznamOddeleni &seznam = Celek.SeznamOddeleni();
    if (seznam.JePrazdny()) {
        mnozina.FreeElement(&Oddeleni);
        return true;
    }
    // Deleting the last number falls back to the one before it: without 8, the list 3, 5, 8 has
    // two entries left, so position 2 is limited to 1, which is number 5.
    const int dalsi = qMin(pozice, seznam.Pocet() - 1);
    if (!NactiJakoAktualni(Celek, seznam.Cislo(dalsi))) {
        Zprava(QStringLiteral("Nemohu načíst oddělění ") + seznam.Polozka(dalsi) + QStringLiteral("."));
        // A failed load leaves the deleted compartment held in memory, so it is freed here.
        mnozina.FreeElement(&Oddeleni);
    }
    return true;
}

/// The rules of deleting one level below the compartment.
struct TMazani
{
    const char *Jedine;  ///< the refusal when the element is its parent's only one; nullptr: allowed
    const char *Otazka;
};

// The value of TUroven is the index, so the rows must stand in the order of that enum. The first
// row is empty because SmazUroven hands a compartment to SmazOddeleniZCelku before it looks here.
const TMazani &Mazani(TUroven Uroven)
{
    static const std::array<TMazani, 5> pravidla = {{
        {nullptr, nullptr},
        {"V oddělění musí být alespoň jeden dílec. Smažte celé oddělení.", "Mám opravdu smazat celoý dilec?"},
        {"V dílci musí být alespoň jeden porost. Smažte celý dílec.", "Mám opravdu smazat celý porost?"},
        {nullptr, "Mám opravdu smazat celou porostní skupinu ?"},
        {"V por.skupině musí být alespoň jedna etáž. Smažte celou por.skupinu.", "Mám opravdu smazat celou etáž?"},
    }};
    return pravidla.at(size_t(Uroven));
}

} // namespace

bool PridejEtaz(TLHC &Lhc)
{
    TPorostniSkupina *skupina = Lhc.AktualniPorostniSkupinaKdyzJe();
    if (!skupina) {
        Zprava(QStringLiteral("Napřed přidej porostní skupinu"));
        return false;
    }
    auto *etaz = NovyPrvek<TEtaz>(*skupina->EtazMN(), QStringLiteral("XXX"));
    if (!etaz) {
        Zprava(QStringLiteral("Etaz \"xxx\" existuje. Zobrazuji existujicí etáž."));
        return false;
    }
    etaz->SetETAZ(QStringLiteral("XXX"));
    OznacJakoNovy(*etaz, *skupina);
    // The storey starts with the whole area of its group.
    NastavCislo(*etaz, QStringLiteral("ETAZ_PS"), skupina->Plocha());
    etaz->SetPropertyAsInteger(QStringLiteral("PODIL_ET"), 100);
    ZajistiVlastnosti(etaz);
    return true;
}

bool PridejPorostniSkupinu(TLHC &Lhc)
{
    TPorost *porost = Lhc.AktualniPorostKdyzJe();
    if (!porost) {
        Zprava(QStringLiteral("Napřed přidej porost."));
        return false;
    }
    TPorostniSkupinaMN &skupiny = *porost->PorostniSkupinaMN();
    // Checked before anything is added, in the form that UpravOznaceniPSK gives the designation.
    if (skupiny.ExistujePrvekSHodnotou(QStringLiteral("PSK"), UpravOznaceniPSK(QStringLiteral("XXX")))) {
        Zprava(QStringLiteral("Porostní skupina \"xxx\" existuje. Zobrazuji existujicí porostní skupinu."));
        return false;
    }
    TPorostniSkupina *skupina = nullptr;
    if (TPorostniSkupina *vzor = VzorSkupiny(*porost, Lhc.AktualniOddeleniKdyzJe())) {
        skupina = PridejKopii(skupiny, *vzor);
        const TNastaveniUkladani &nastaveni = NastaveniUkladani();
        if (nastaveni.nesklepOchrPrir)
            skupina->SetPropertyAsString(QStringLiteral("OCHR_PRIR"), QString());
        if (nastaveni.nesklepStOzn)
            skupina->SetPropertyAsString(QStringLiteral("StareOzn"), QString());
        for (const char *text : PrazdneTextySkupiny)
            skupina->SetPropertyAsString(QString::fromLatin1(text), QString());
        skupina->SetPropertyAsInteger(QStringLiteral("Rok_Sum"), 0);
        NastavCislo(*skupina, QStringLiteral("PRIB_VZD"), 0);
        skupina->SetPropertyAsString(QStringLiteral("Face"), QStringLiteral("N"));
        ZajistiVlastnosti(skupina);
        for (const char *barva : {"PRIB_VZD", "PSK_TEXT", "HOSP_ZP", "TxtNepis"})
            NastavBarvuProperty(skupina, QString::fromLatin1(barva), clInfoBk);
    } else {
        // Without a template the group is created as "-" and gets "XXX" below, just as a copy
        // does. If "-" exists already, nothing is added.
        skupina = NovyPrvek<TPorostniSkupina>(skupiny, QStringLiteral("-"));
        if (!skupina)
            return false;
        skupina->SetPropertyAsString(QStringLiteral("PSK_TEXT"), QString());
        ZajistiVlastnosti(skupina);
    }
    // A copy and an empty group are treated alike from here on. The row id, link and area figures
    // taken from a template are replaced before PridejEtaz runs, because that links the storey to
    // this group and reads its area.
    skupina->SetPSK(QStringLiteral("XXX"));
    OznacJakoNovy(*skupina, *porost);
    NastavCislo(*skupina, QStringLiteral("PSK_P"), 1);
    NastavCislo(*skupina, QStringLiteral("Vymera"), 1.0);
    return PridejEtaz(Lhc);
}

bool PridejPorost(TLHC &Lhc)
{
    TDilec *dilec = Lhc.AktualniDilecKdyzJe();
    if (!dilec) {
        Zprava(QStringLiteral("Napřed přidej dílec."));
        return false;
    }
    TPorostMN &porosty = *dilec->PorostMN();
    if (porosty.ExistujePrvekSHodnotou(QStringLiteral("POR"), QStringLiteral("-"))) {
        Zprava(QStringLiteral("Porost \"-\" existuje. Zobrazuji existujicí porost."));
        return false;
    }
    TPorost *porost = nullptr;
    // The template is looked up before the copy enters the set; afterwards the copy itself could
    // be the last stand found.
    if (TPorost *vzor = VzorPorostu(*dilec->OwnerOddeleni())) {
        porost = PridejKopii(porosty, *vzor);
        porost->SetPropertyAsString(QStringLiteral("POR_TEXT_Vse"), QString());
    } else if (!(porost = NovyPrvek<TPorost>(porosty, QStringLiteral("-")))) {
        return false;
    }
    porost->SetPOR(QStringLiteral("-"));
    OznacJakoNovy(*porost, *dilec);
    ZajistiVlastnosti(porost);
    return PridejPorostniSkupinu(Lhc);
}

bool PridejDilec(TLHC &Lhc, const QString &Oznaceni)
{
    TOddeleni *oddeleni = Lhc.AktualniOddeleniKdyzJe();
    if (!oddeleni) {
        Zprava(QStringLiteral("Napřed přidej oddělení."));
        return false;
    }
    auto *dilec = NovyPrvek<TDilec>(*oddeleni->DilecMN(), Oznaceni);
    if (!dilec) {
        Zprava(QStringLiteral("Dílec \"") + Oznaceni + QStringLiteral("\" existuje. Zobrazuji existujicí dílec."));
        return false;
    }
    dilec->SetDIL(Oznaceni);
    OznacJakoNovy(*dilec, *oddeleni);
    ZajistiVlastnosti(dilec);
    return PridejPorost(Lhc);
}

bool PridejOddeleni(TLesniCelek &Celek)
{
    TLHC &lhc = Celek.LHC();
    TOddeleniMN &mnozina = *lhc.OddeleniMN();
    TOddeleni *stare = lhc.AktualniOddeleniKdyzJe();
    if (stare) {
        // A compartment that cannot be saved keeps its changes: the addition
        // would free it.
        if (UlozOddeleniSDotazemVysledek(Celek) == TVysledekUlozeni::Selhalo)
            return false;
        // Number 0 stands for a compartment still waiting for its real number, so a second one is
        // refused while it is listed.
        if (Celek.SeznamOddeleni().Obsahuje(0)) {
            Zprava(QStringLiteral("Oddělení 0 už existuje. Napřed vyplň stávající oddělení."));
            return false;
        }
    }
    auto *nove = new TOddeleni;
    ZajistiVlastnosti(nove);
    nove->SetODD(0);
    nove->SetRId(-1);
    nove->SetVazba(-1);
    nove->SetPuvodni_oznaceni(NovePrvekOznaceni);
    if (stare) {
        // Built inside the old compartment, so that it copies the old
        // compartment's last stand and stand group.
        if (!PridejDilec(lhc, QStringLiteral("+"))) {
            // The new compartment belongs to no set yet, so it has to be freed here.
            delete nove;
            return false;
        }
        // The temporary name "+" keeps the new sub-compartment apart from a "-" that the old
        // compartment may already have, and serves to find it again.
        TDilec *dilec = stare->DilecJmenem(QStringLiteral("+"));
        // Taken out before the old compartment is freed, since it would otherwise go with it.
        stare->DilecMN()->SetElementToRemove(dilec);
        // The set that keeps one compartment frees the old one itself.
        const bool uvolniSama = mnozina.NechavatJenJedenPrvek();
        // When the set frees the old compartment itself, `stare` must not be used after this call.
        mnozina.SetNextElement(nove);
        if (!uvolniSama)
            mnozina.FreeElement(stare);
        dilec->SetDIL(QStringLiteral("-"));
        nove->DilecMN()->SetNextElement(dilec);
        nove->DilecMN()->SetAktualniPrvek(dilec);
        // The link still points to the old compartment's row, so it is set again; the new
        // compartment has no row yet and gives -1.
        OznacJakoNovy(*dilec, *nove);
    } else {
        mnozina.SetNextElement(nove);
        PridejDilec(lhc, QStringLiteral("-"));
    }
    mnozina.SetAktualniPrvek(nove);
    // A failed save still returns true, because the compartment has been added in memory.
    if (!Uloz(Celek, *nove)) {
        Zprava(QStringLiteral("Přidané oddělení 0 nelze uložit"));
        return true;
    }
    Celek.ObnovSeznamOddeleni();
    NactiJakoAktualni(Celek, 0);
    return true;
}

// First finds the current element of the level and its parent's set, then applies the refusal and
// the question, and only then lets the parent move the element. A compartment branches off early,
// because it is deleted in the source and not moved to a parent's deleted ones.
bool SmazUroven(TLesniCelek &Celek, TUroven Uroven)
{
    TLHC &lhc = Celek.LHC();
    TOddeleni *oddeleni = lhc.AktualniOddeleniKdyzJe();
    if (!oddeleni)
        return false;
    if (Uroven == TUroven::Oddeleni)
        return SmazOddeleniZCelku(Celek, *oddeleni);

    // The element of the level and the set of its parent.
    TDilec *dilec = lhc.AktualniDilecKdyzJe();
    TPorost *porost = lhc.AktualniPorostKdyzJe();
    TPorostniSkupina *skupina = lhc.AktualniPorostniSkupinaKdyzJe();
    TLesniPrvek *prvek = nullptr;
    TLesniMnozina *mnozina = nullptr;
    switch (Uroven) {
    case TUroven::Dilec:
        prvek = dilec;
        mnozina = oddeleni->DilecMN();
        break;
    case TUroven::Porost:
        prvek = porost;
        mnozina = dilec ? dilec->PorostMN() : nullptr;
        break;
    case TUroven::Skupina:
        prvek = skupina;
        mnozina = porost ? porost->PorostniSkupinaMN() : nullptr;
        break;
    case TUroven::Etaz:
        prvek = lhc.AktualniEtazKdyzJe();
        mnozina = skupina ? skupina->EtazMN() : nullptr;
        break;
    case TUroven::Oddeleni:
        break;
    }
    // This covers a missing parent too, whose set was left null above; no message is shown.
    if (!prvek || !mnozina)
        return false;
    const TMazani &pravidlo = Mazani(Uroven);
    // The refusal comes before the question, so the user is not asked about something that cannot
    // be done. A stand group has no refusal text, so a stand may lose its last group.
    if (pravidlo.Jedine && mnozina->PocetPrvku() == 1) {
        Zprava(QString::fromUtf8(pravidlo.Jedine));
        return false;
    }
    if (!Ano(QStringLiteral("Ověření příkazu"), {QString::fromUtf8(pravidlo.Otazka)}, false))
        return false;
    switch (Uroven) {
    case TUroven::Dilec:
        oddeleni->PresunDilecDoSmazanych(prvek);
        break;
    case TUroven::Porost:
        dilec->PresunPorostDoSmazanych(prvek);
        break;
    case TUroven::Skupina:
        porost->PresunPorostniSkupinuDoSmazanych(prvek);
        break;
    case TUroven::Etaz: {
        skupina->PresunEtazDoSmazanych(prvek);
        mnozina->SetAktualniPrvek(nullptr);
        // The group's designation is derived from its storeys, so it is computed after the storey
        // has been moved away, and the group is marked edited to have the change saved.
        skupina->SetPSK(TNazvyLesOdd::PSKzEtazi3(*skupina));
        skupina->SetBylEditovan(true);
        return true;
    }
    case TUroven::Oddeleni:
        break;
    }
    // The element now belongs to the deleted ones, so the set must not keep it as its current
    // element.
    mnozina->SetAktualniPrvek(nullptr);
    return true;
}

// With compartment 12 open, "12 " changes nothing; 15 renumbers it when 15 is not listed; when 15
// is listed, 12 is saved and 15 is loaded. Text that is not a number is refused with a message.
bool PrecislujOddeleni(TLesniCelek &Celek, const QString &Stary, const QString &Novy)
{
    const QString stary = BezMezer(Stary);
    const QString novy = BezMezer(Novy);
    TOddeleni *oddeleni = Celek.LHC().AktualniOddeleniKdyzJe();
    if (stary == novy || !oddeleni)
        return false;
    bool jeCislo = false;
    const qint32 cislo = novy.toInt(&jeCislo);
    if (!jeCislo || !Celek.SeznamOddeleni().Obsahuje(cislo)) {
        // Renumbering edits the row through TOvr98, so it needs a source of the kind
        // DruhZdrojeZorvan98; with another kind `ovr` stays null and the change is refused.
        // NajdiOddeleni runs before SetODD, so a compartment whose row is not found keeps its
        // number.
        TOvr98 *ovr = Celek.DruhZdroje() == DruhZdrojeZorvan98 ? &Celek.DejOvr98() : nullptr;
        if (!jeCislo || !ovr || !ovr->NajdiOddeleni(*oddeleni)) {
            Zprava(QStringLiteral("Nelze nastavit oddeleni ") + QString::number(oddeleni->ODD()) + QStringLiteral("."));
            return false;
        }
        oddeleni->SetODD(cislo);
        // The row takes the number at once, so that the list and the source agree.
        platform::data::Table &radek = ovr->OtevriTabulku(TKomponentaOvr98::TB_ODD);
        radek.edit();
        ZapisOddeleniDoRadku98(*oddeleni, *ovr, false);
        radek.post();
        // The next check for a taken number reads this list, so it has to know the new number.
        Celek.ObnovSeznamOddeleni();
        return true;
    }
    // The number is taken: the compartment keeps its old one and is saved,
    // then the listed one is shown.
    oddeleni->SetODD(TextNaCislo(stary));
    if (NastaveniUkladani().PtatSeNaUkladani
        && !Ano(QStringLiteral("Dotaz na uložení."),
                {QStringLiteral("V oddělení ") + novy + QStringLiteral(" byly provedeny změny ."),
                 QStringLiteral("Mají se změny uložit ?"), QString()},
                true))
        return false;
    if (!Uloz(Celek, *oddeleni)) {
        Zprava(QStringLiteral("Oddělení ") + novy + QStringLiteral(" již je v seznamu a zároveň nemohu uložit oddělení ")
               + QString::number(oddeleni->ODD()) + QStringLiteral("."));
        return false;
    }
    Zprava(QStringLiteral("Oddělení ") + novy + QStringLiteral(" již je v seznamu. Zobrazuji stávající oddělení."));
    NactiJakoAktualni(Celek, cislo);
    return true;
}
