/*
 * Compares two sources of one unit level by level and records the differences as rows.
 * PorovnejOddeleni starts a TPorovnani that descends from the unit through its parts, pairing
 * children by name; a child without a partner becomes a row saying which source lacks it, a pair
 * goes through PorovnejVlastnosti. That function compares only the properties switched on in the
 * set for the level and adds a row for each differing text. PrevezmiTextyPorostu stands apart and
 * copies one text property between matching stands.
 */
#include "forest/model/porovnani/PorovnejOddeleni.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/porovnani/PorovnavaneProperty.h"
#include "framework/elements/E_Class.h"

#include <bit>

namespace {

using U = TUrovenPorovnani;

/// The element itself when it is of class T, else its owner of that class.
template <class T> T *Urovne(TElement &Prvek)
{
    if (auto *prvek = dynamic_cast<T *>(&Prvek))
        return prvek;
    // Only a TObecnyLesniPrvek can be asked for its owners; for another element, or when no owner
    // of the class exists, the result is null and the caller leaves the column empty.
    auto *lesni = dynamic_cast<TObecnyLesniPrvek *>(&Prvek);
    return lesni ? static_cast<T *>(lesni->NajdiVlastnikaTridy(T::StaticClass())) : nullptr;
}

/// The designation columns of the element and its owners. A category,
/// special status or plot of a property row has its key in a column of its
/// own; a missing one carries the key in Skup.
TRadekRozdilu Oznaceni(TElement &Prvek, bool Chybejici)
{
    // Each level is looked up on its own, so columns below the element stay empty. For a TEtaz the
    // columns from Odd to Etaz can be filled, while drev finds nothing unless a TDrevina owns it.
    TRadekRozdilu r;
    if (TOddeleni *odd = Urovne<TOddeleni>(Prvek))
        r.Odd = odd->ODD();
    if (TDilec *dil = Urovne<TDilec>(Prvek))
        r.Dil = dil->DIL();
    if (TPorost *por = Urovne<TPorost>(Prvek))
        r.Por = por->POR();
    if (TPorostniSkupina *psk = Urovne<TPorostniSkupina>(Prvek))
        r.Skup = psk->PSK();
    if (TEtaz *etaz = Urovne<TEtaz>(Prvek))
        r.Etaz = etaz->ETAZ();
    if (TDrevina *dr = Urovne<TDrevina>(Prvek))
        r.drev = dr->DR_ZKR();
    // The conditional picks the column itself, not a copy of it, and the key is written there. A
    // TBezlesi with BZL 1 puts 1 into Bzl for a differing property and into Skup when the whole
    // plot is missing.
    const auto klic = [&](QString &Sloupec, const char *Vlastnost) {
        (Chybejici ? r.Skup : Sloupec) = Prvek.GetPropertyAsString(QString::fromLatin1(Vlastnost));
    };
    // These classes exclude one another in the chain, and the first match ends it. Poskozeni and
    // Zalesneni use their own columns in both cases, as they do not go through klic.
    if (auto *posk = dynamic_cast<TPoskozeni *>(&Prvek))
        r.Posk = QString::number(posk->POSKOZ_D());
    else if (auto *zal = dynamic_cast<TZalesneni *>(&Prvek))
        r.Zales = zal->ZAL_DR();
    else if (dynamic_cast<TKategorie1 *>(&Prvek))
        klic(r.Ktg, "KATEGORIE");
    else if (dynamic_cast<TZvlSt *>(&Prvek))
        klic(r.ZvlSt, "ZVL_STATUT");
    else if (dynamic_cast<TBezlesi *>(&Prvek))
        klic(r.Bzl, "BZL");
    else if (dynamic_cast<TJinyPozemek *>(&Prvek))
        klic(r.Jine, "JP");
    else if (dynamic_cast<TOstatni *>(&Prvek))
        klic(r.Ost, "OST");
    return r;
}

void Chybi(TElement &Prvek, const QString &Zdroj, TRadkyRozdilu &Rozdily)
{
    TRadekRozdilu r = Oznaceni(Prvek, true);
    // Zdroj is the source that lacks the element, not the one it was read from. With CeleOznaceni
    // 12A and source B a TDilec gives "Dílec 12A ve zdroji B chybí."; other classes go without the
    // first word.
    r.Poznamka = (dynamic_cast<TDilec *>(&Prvek) ? QStringLiteral("Dílec ") : QString())
                 + Prvek.GetPropertyAsString(QStringLiteral("CeleOznaceni")) + QStringLiteral(" ve zdroji ") + Zdroj
                 + QStringLiteral(" chybí.");
    Rozdily.Pridej(r);
}

/// The property's text in the element, empty where its class lacks it.
QString Text(TElement &Prvek, const TPropInfo *Vlastnost)
{
    // A property missing in one class therefore equals an empty text in the other and makes no
    // difference row.
    return Vlastnost ? PropValueToString(&Prvek, *Vlastnost) : QString();
}

/// The two values read typed give one text: ordinals of one kind and
/// meaning, floats of the same bits, equal texts or elements. False says
/// only that the texts must be compared (a failing getter, a property kept
/// from scripts, -0 beside 0), so that no text is built where none differs.
bool StejnyText(TElement &A, const TPropInfo &VA, TElement &B, const TPropInfo &VB)
{
    if (VA.Kind != VB.Kind || VA.EnumNames != VB.EnumNames || VA.TrustedOnly || VB.TrustedOnly)
        return false;
    try {
        const TPropValue a = ReadPropValue(A, VA);
        const TPropValue b = ReadPropValue(B, VB);
        if (a.index() != b.index())
            return false;
        // Comparing bits also settles NaN, which never equals itself by value: two NaNs with the
        // same bits count as the same text without being formatted.
        if (const auto *da = std::get_if<double>(&a))
            return std::bit_cast<quint64>(*da) == std::bit_cast<quint64>(std::get<double>(b));
        return a == b;
    } catch (const std::exception &) {
        // A failing getter is not reported here; the caller goes on to read both values as texts.
        return false;
    }
}

// Holds the references shared by the whole descent, so it must not outlive the sets, the rows and
// the names passed in.
struct TPorovnani
{
    const TSadyPorovnani &Sady;
    TRadkyRozdilu &Rozdily;
    const QString &JmenoA;
    const QString &JmenoB;

    /// The two passes over one kind of children: B's children that A lacks,
    /// then A's children, each compared with its match (and descended into
    /// by `Dale`) or told missing in B.
    template <class S, class F> void Deti(S *MnA, S *MnB, U Uroven, F Dale)
    {
        // A set that does not exist counts as empty, so all children on the other side are told
        // missing.
        const int pocetB = MnB ? MnB->GetCount() : 0;
        for (int i = 0; i < pocetB; ++i) {
            TElement *b = MnB->GetElement(i);
            if (!MnA || !MnA->FindElementByName(b->GetName()))
                Chybi(*b, JmenoA, Rozdily);
        }
        const int pocetA = MnA ? MnA->GetCount() : 0;
        for (int i = 0; i < pocetA; ++i) {
            TElement *a = MnA->GetElement(i);
            TElement *b = MnB ? MnB->FindElementByName(a->GetName()) : nullptr;
            if (!b) {
                Chybi(*a, JmenoB, Rozdily);
                // The children of a missing element are not visited, so a missing stand gives one
                // row and not one for each thing inside it.
                continue;
            }
            // The pair's own differences are recorded before its children are compared, so rows
            // run from the upper level down.
            PorovnejVlastnosti(*a, *b, Sady.Sada(Uroven), Rozdily);
            Dale(*a, *b);
        }
    }

    template <class E, class C, class S> void Deti(E &A, E &B, S *(C::*Mnozina)(), U Uroven)
    {
        // For levels that are not descended into. The member pointer may belong to a base class,
        // which lets Porost pass members of TLesniPrvek for its TPorost pair.
        Deti((A.*Mnozina)(), (B.*Mnozina)(), Uroven, [](TElement &, TElement &) {});
    }

    void Drevina(TDrevina &A, TDrevina &B) { Deti(A, B, &TDrevina::PoskozeniMN, U::Poskozeni); }

    void Etaz(TEtaz &A, TEtaz &B)
    {
        Deti(A.DrevinaMN(), B.DrevinaMN(), U::Drevina, [this](TElement &a, TElement &b) {
            // Dale receives plain elements; the casts rely on a DrevinaMN holding only TDrevina.
            // The other casts in the descent rest on the same rule for their sets.
            Drevina(static_cast<TDrevina &>(a), static_cast<TDrevina &>(b));
        });
        Deti(A, B, &TEtaz::ZalesneniMN, U::Zalesneni);
    }

    void Porost(TPorost &A, TPorost &B)
    {
        // The order of these calls is the order of the rows: the smaller sets of the stand come
        // first, then its groups with their storeys.
        Deti(A, B, &TLesniPrvek::Kategorie1MN, U::Kategorie);
        Deti(A, B, &TLesniPrvek::ZvlStMN, U::ZvlSt);
        Deti(A, B, &TPorost::BezlesiMN, U::Bezlesi);
        Deti(A, B, &TPorost::JinyPozemekMN, U::JinyPozemek);
        Deti(A, B, &TPorost::OstatniMN, U::Ostatni);
        Deti(A.PorostniSkupinaMN(), B.PorostniSkupinaMN(), U::PorostniSkupina, [this](TElement &a, TElement &b) {
            Deti(static_cast<TPorostniSkupina &>(a).EtazMN(), static_cast<TPorostniSkupina &>(b).EtazMN(), U::Etaz,
                 [this](TElement &ea, TElement &eb) { Etaz(static_cast<TEtaz &>(ea), static_cast<TEtaz &>(eb)); });
        });
    }

    void Oddeleni(TOddeleni &A, TOddeleni &B)
    {
        // The top pair is compared without matching names, so the caller decides that A and B
        // belong together.
        PorovnejVlastnosti(A, B, Sady.Sada(U::Oddeleni), Rozdily);
        Deti(A.DilecMN(), B.DilecMN(), U::Dilec, [this](TElement &a, TElement &b) {
            Deti(static_cast<TDilec &>(a).PorostMN(), static_cast<TDilec &>(b).PorostMN(), U::Porost,
                 [this](TElement &pa, TElement &pb) { Porost(static_cast<TPorost &>(pa), static_cast<TPorost &>(pb)); });
        });
    }
};

} // namespace

void PorovnejVlastnosti(TElement &A, TElement &B, const TPorovnavanaPropertaMN &Sada, TRadkyRozdilu &Rozdily)
{
    const QList<TPorovnavanaProperta> &vlastnosti = Sada.Prvky();
    // The two elements may be of different classes, so each has its own plan. The second call may
    // add a plan while the first reference is still in use, which is allowed because the set keeps
    // its plans in a deque.
    const QList<const TPropInfo *> &planA = Sada.Plan(A.ClassType());
    const QList<const TPropInfo *> &planB = Sada.Plan(B.ClassType());
    for (qsizetype i = 0; i < vlastnosti.size(); ++i) {
        // The typed comparison goes first to spare building texts for equal values. Its false is
        // no verdict, so the texts below decide. If either class lacks the property, they are
        // compared directly.
        if (!vlastnosti[i].Porovnavat() || (planA[i] && planB[i] && StejnyText(A, *planA[i], B, *planB[i])))
            continue;
        QString a = Text(A, planA[i]);
        QString b = Text(B, planB[i]);
        if (a == b)
            continue;
        // The designation is searched for only once a difference is certain, as it walks the
        // owners several times. It comes from A, since the pair is matched by name.
        TRadekRozdilu r = Oznaceni(A, false);
        r.Vlastnost = vlastnosti[i].PorProperta();
        r.Hodnota1 = std::move(a);
        r.Hodnota2 = std::move(b);
        Rozdily.Pridej(r);
    }
}

void PorovnejOddeleni(TOddeleni &A, TOddeleni &B, const TSadyPorovnani &Sady, TRadkyRozdilu &Rozdily,
                      const QString &JmenoA, const QString &JmenoB)
{
    // The values follow the order of the struct's fields. JmenoA is used for what A lacks and
    // JmenoB for what B lacks, so swapping the names would turn the missing notes round.
    TPorovnani{Sady, Rozdily, JmenoA, JmenoB}.Oddeleni(A, B);
}

void PrevezmiTextyPorostu(TOddeleni &Prijemce, TOddeleni &Darce)
{
    TDilecMN *dilceDarce = Darce.DilecMN();
    TDilecMN *dilce = Prijemce.DilecMN();
    if (!dilce || !dilceDarce)
        return;
    for (int i = 0; i < dilce->GetCount(); ++i) {
        auto *dilec = static_cast<TDilec *>(dilce->GetElement(i));
        // The cast keeps null as null, so a part the donor lacks is skipped by the test below and
        // keeps its texts.
        auto *dilecDarce = static_cast<TDilec *>(dilceDarce->FindElementByName(dilec->GetName()));
        if (!dilecDarce)
            continue;
        TPorostMN *porosty = dilec->PorostMN();
        TPorostMN *porostyDarce = dilecDarce->PorostMN();
        // The null tests stand in the loop condition, so a part without stands on either side
        // simply makes no pass.
        for (int j = 0; porosty && porostyDarce && j < porosty->GetCount(); ++j) {
            TElement *porost = porosty->GetElement(j);
            // Stands are matched by name within the matching part only. A found stand hands over
            // its text even when it is empty, replacing what the receiver had; one without a match
            // is left alone.
            if (TElement *darce = porostyDarce->FindElementByName(porost->GetName()))
                porost->SetPropertyAsString(QStringLiteral("POR_TEXT_Vse"),
                                            darce->GetPropertyAsString(QStringLiteral("POR_TEXT_Vse")));
        }
    }
}
