// The flat stand row: binding, how a column reaches its element, and the
// published properties built from the column table.
#include "forest/model/prezcele/LHCPrezCele.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/prezcele/LHCPrezCeleAkce.h" // commands run by writing a property
#include "forest/model/prezcele/LHCPrezCeleSloupce.h"
#include "forest/model/prezcele/LHCPrezCeleVypocty.h"
#include "framework/elements/E_ClassBuilder.h"

#include <stdexcept>

NEXOR_IMPLEMENT_CLASS(TLHCPrezCele, TObecnyLesniPrvek, "LHCPrezCele")

TLHC *TLHCPrezCele::LHC() const
{
    // The result may be null, and PrvekProCteni and PrvekProZapis test for that before they walk
    // down. The cast is unchecked; SetLHC accepts only a TLHC.
    return static_cast<TLHC *>(mLHC.Get());
}

void TLHCPrezCele::SetLHC(TLHC *lhc)
{
    mLHC = lhc;
}

TEntity *TLHCPrezCele::UznanePorosty() const
{
    return static_cast<TEntity *>(mUznanePorosty.Get());
}

// ---- levels ----

const TElementClass *TridaUrovne(TUrovenRadku uroven)
{
    switch (uroven) {
    case TUrovenRadku::LHC: return &TLHC::StaticClass();
    case TUrovenRadku::Oddeleni: return &TOddeleni::StaticClass();
    case TUrovenRadku::Dilec: return &TDilec::StaticClass();
    case TUrovenRadku::Porost: return &TPorost::StaticClass();
    case TUrovenRadku::ZvlSt: return &TZvlSt::StaticClass();
    case TUrovenRadku::PorostniSkupina: return &TPorostniSkupina::StaticClass();
    case TUrovenRadku::Etaz: return &TEtaz::StaticClass();
    case TUrovenRadku::Drevina: return &TDrevina::StaticClass();
    case TUrovenRadku::Poskozeni: return &TPoskozeni::StaticClass();
    case TUrovenRadku::Zalesneni: return &TZalesneni::StaticClass();
    case TUrovenRadku::JinyPozemek: return &TJinyPozemek::StaticClass();
    case TUrovenRadku::Bezlesi: return &TBezlesi::StaticClass();
    case TUrovenRadku::Ostatni: return &TOstatni::StaticClass();
    // This level has no class known here. Null tells callers to look the property up on the
    // element actually reached, not that the level is wrong.
    case TUrovenRadku::RadekLHEvidence: return nullptr;
    }
    throw std::logic_error("neznámá úroveň řádku");
}

// Goes from the unit to its current element of the given level. `hlidane` changes the accessor
// only for Drevina, Poskozeni and Zalesneni; the other levels ignore it.
TElement *PrvekUrovne(TLHC &lhc, TUrovenRadku uroven, bool hlidane)
{
    switch (uroven) {
    case TUrovenRadku::LHC: return &lhc;
    case TUrovenRadku::Oddeleni: return lhc.AktualniOddeleniVzdy();
    case TUrovenRadku::Dilec: return lhc.AktualniDilecVzdy();
    case TUrovenRadku::Porost: return lhc.AktualniPorostVzdy();
    case TUrovenRadku::ZvlSt: return lhc.AktualniZvlStVzdy();
    case TUrovenRadku::PorostniSkupina: return lhc.AktualniPorostniSkupinaVzdy();
    case TUrovenRadku::Etaz: return lhc.AktualniEtazVzdy();
    case TUrovenRadku::Drevina: return hlidane ? lhc.AktualniDrevinaKdyzJe() : lhc.AktualniDrevinaVzdy();
    case TUrovenRadku::Poskozeni: return hlidane ? lhc.AktualniPoskozeniKdyzJe() : lhc.AktualniPoskozeniVzdy();
    case TUrovenRadku::Zalesneni: return hlidane ? lhc.AktualniZalesneniKdyzJe() : lhc.AktualniZalesneniVzdy();
    case TUrovenRadku::JinyPozemek: return lhc.AktualniJinyPozemekVzdy();
    case TUrovenRadku::Bezlesi: return lhc.AktualniBezlesiVzdy();
    case TUrovenRadku::Ostatni: return lhc.AktualniOstatniVzdy();
    case TUrovenRadku::RadekLHEvidence: return lhc.AktualniRadekLHEvidenceVzdy();
    }
    return nullptr;
}

// Null has two meanings: the level has no known class, or its class has no property that fits.
// DeklarujSloupec tells them apart by asking TridaUrovne again.
const TPropInfo *CilSloupce(const TDatovySloupec &sloupec)
{
    const TElementClass *trida = TridaUrovne(sloupec.Uroven);
    return trida ? CilSloupce(sloupec, *trida) : nullptr;
}

const TPropInfo *CilSloupce(const TDatovySloupec &sloupec, const TElementClass &trida)
{
    const int index = trida.IndexOfProperty(QString::fromLatin1(sloupec.JmenoCile()));
    if (index < 0)
        return nullptr;
    const TPropInfo &cil = trida.Property(index);
    const TValueFamily rodina = ValueFamilyOfKind(cil.Kind);
    // The column type must agree with the kind of its target. An enumeration is refused for an
    // Integer column and is the only kind accepted for a Boolean one, so a column cannot pass
    // numbers into an enumeration by mistake.
    bool sedi = false;
    switch (sloupec.Typ) {
    case TTypSloupce::Integer: sedi = rodina == TValueFamily::Ordinal && cil.Kind != TTypeKind::tkEnumeration; break;
    case TTypSloupce::Boolean: sedi = cil.Kind == TTypeKind::tkEnumeration; break;
    case TTypSloupce::Float: sedi = rodina == TValueFamily::Float; break;
    case TTypSloupce::Text: sedi = rodina == TValueFamily::Text; break;
    }
    // A reader is always required, a writer only for a column declared as read and write. A
    // read-only column may therefore point at a property that can be written.
    if (!sedi || !cil.HasRead() || (sloupec.Zapis == TZapisSloupce::CteniZapis && !cil.HasWrite()))
        return nullptr;
    // The address ends up in accessors that outlive this call, so the property entry of the class
    // has to stay in place.
    return &cil;
}

// ---- reaching the element of a column ----

TElement *PrvekProCteni(TLHCPrezCele &radek, TUrovenRadku uroven, bool hlidane)
{
    TLHC *lhc = radek.LHC();
    return lhc ? PrvekUrovne(*lhc, uroven, hlidane) : nullptr;
}

// Passes false for `hlidane` whatever the column says. A write to a guarded level thus uses the
// "Vzdy" accessor even where reading the same column uses the "KdyzJe" one.
TElement *PrvekProZapis(TLHCPrezCele &radek, TUrovenRadku uroven)
{
    TLHC *lhc = radek.LHC();
    return lhc ? PrvekUrovne(*lhc, uroven, false) : nullptr;
}

// Called after the value is written. Null, or an element that is not a TLesniPrvek, passes through
// without effect because the cast then gives null.
void OznacZapsany(TElement *element)
{
    // A level made by a read becomes real data once a value lands in it.
    if (auto *prvek = dynamic_cast<TLesniPrvek *>(element))
        prvek->SetVytvorenCtenim(false);
}

namespace {

// Decides which reads are guarded: the three levels below, unless the column asks for
// VzdyBezHlidani, which wins over the level.
bool JeHlidany(const TDatovySloupec &s)
{
    if (s.Pristup == TPristupSloupce::VzdyBezHlidani)
        return false;
    return s.Uroven == TUrovenRadku::Drevina || s.Uroven == TUrovenRadku::Poskozeni ||
           s.Uroven == TUrovenRadku::Zalesneni;
}

TElement *Cteny(TLHCPrezCele &radek, const TDatovySloupec &s)
{
    return PrvekProCteni(radek, s.Uroven, JeHlidany(s));
}

// The default is stored as text: "5" gives 5. No default gives 0, and so does text that is not a
// number, since toInt returns 0 on failure.
qint32 VychoziOrd(const TDatovySloupec &s)
{
    return s.Vychozi ? QString::fromLatin1(s.Vychozi).toInt() : 0;
}

/// The column's property on the element reached: the one of its level, or,
/// for a level whose class the model does not know, the one the element's
/// class publishes (nil when it publishes none that fits).
const TPropInfo *CilNaPrvku(const TDatovySloupec &s, const TPropInfo *cil, TElement *e)
{
    // The order of the tests matters: without an element there is nothing to read, then the target
    // found at declaration is used, and only without one is the element's class searched, again on
    // each access.
    return !e ? nullptr : cil ? cil : CilSloupce(s, e->ClassType());
}

/// Declares one data column: reads through the target's reader, writes
/// through its writer into the element reached by the "Vzdy" walk.
void DeklarujSloupec(TPropertyBuilder<TLHCPrezCele> &p, const TDatovySloupec &s)
{
    const TPropInfo *cil = CilSloupce(s);
    // A column whose level has a class but no fitting property stops the declaration with its name
    // in the message. A level without a class passes, as its target can be found only on a live
    // element.
    if (!cil && TridaUrovne(s.Uroven))
        throw std::logic_error(std::string("sloupec plochého řádku bez vlastnosti: ") + s.Jmeno);
    const bool zapis = s.Zapis == TZapisSloupce::CteniZapis;
    // The accessors keep this pointer, not a copy, so the column table must live as long as the
    // declared properties.
    const TDatovySloupec *sl = &s;
    // Serves both Integer and Boolean columns. The column's default is returned when no element is
    // reached or its class has no fitting property.
    auto ctiOrd = [sl, cil](TLHCPrezCele &r) -> qint32 {
        TElement *e = Cteny(r, *sl);
        const TPropInfo *c = CilNaPrvku(*sl, cil, e);
        return c ? c->ReadOrd(*e) : VychoziOrd(*sl);
    };
    auto pisOrd = [sl, cil](TLHCPrezCele &r, qint32 v) {
        TElement *e = PrvekProZapis(r, sl->Uroven);
        // Without a target the value is dropped silently and the element keeps its mark, because
        // OznacZapsany runs only after a real write.
        if (const TPropInfo *c = CilNaPrvku(*sl, cil, e)) {
            c->WriteOrd(*e, v);
            OznacZapsany(e);
        }
    };
    switch (s.Typ) {
    case TTypSloupce::Integer:
        zapis ? p.Integer(s.Jmeno, ctiOrd, pisOrd) : p.Integer(s.Jmeno, ctiOrd);
        break;
    case TTypSloupce::Boolean: {
        // Booleans go through the ordinal accessors: nonzero reads as true, and a write stores
        // exactly 1 or 0. A default of "1" therefore reads as true when there is no element.
        auto cti = [ctiOrd](TLHCPrezCele &r) { return ctiOrd(r) != 0; };
        auto pis = [pisOrd](TLHCPrezCele &r, bool v) { pisOrd(r, v ? 1 : 0); };
        zapis ? p.Boolean(s.Jmeno, cti, pis) : p.Boolean(s.Jmeno, cti);
        break;
    }
    case TTypSloupce::Float: {
        auto cti = [sl, cil](TLHCPrezCele &r) -> double {
            TElement *e = Cteny(r, *sl);
            const TPropInfo *c = CilNaPrvku(*sl, cil, e);
            // Unlike the other types, a Float column ignores Vychozi and reads 0.0 when there is
            // no target.
            return c ? c->ReadFloat(*e) : 0.0;
        };
        auto pis = [sl, cil](TLHCPrezCele &r, double v) {
            TElement *e = PrvekProZapis(r, sl->Uroven);
            if (const TPropInfo *c = CilNaPrvku(*sl, cil, e)) {
                c->WriteFloat(*e, v);
                OznacZapsany(e);
            }
        };
        zapis ? p.Float(s.Jmeno, cti, pis) : p.Float(s.Jmeno, cti);
        break;
    }
    case TTypSloupce::Text: {
        auto cti = [sl, cil](TLHCPrezCele &r) -> QString {
            TElement *e = Cteny(r, *sl);
            const TPropInfo *c = CilNaPrvku(*sl, cil, e);
            // The null test is needed because Vychozi may be unset; the column then reads as an
            // empty string.
            return c ? c->ReadText(*e) : QString::fromLatin1(sl->Vychozi ? sl->Vychozi : "");
        };
        auto pis = [sl, cil](TLHCPrezCele &r, const QString &v) {
            TElement *e = PrvekProZapis(r, sl->Uroven);
            if (const TPropInfo *c = CilNaPrvku(*sl, cil, e)) {
                c->WriteText(*e, v);
                OznacZapsany(e);
            }
        };
        zapis ? p.String(s.Jmeno, cti, pis) : p.String(s.Jmeno, cti);
        break;
    }
    }
}

} // namespace

void TLHCPrezCele::DeclareProperties(TPropertyBuilder<TLHCPrezCele> &p)
{
    // A mismatch in the table throws from this loop, before the calculated columns and commands
    // are added.
    for (const TDatovySloupec &s : DatoveSloupce())
        DeklarujSloupec(p, s);
    VypocteneSloupce(p);
    AkcniVlastnosti(p); // commands run by writing a property
}
