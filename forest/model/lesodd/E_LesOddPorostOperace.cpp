// Stand, compartment and stand-group operations and small attributes.
#include "forest/model/lesodd/E_LesOddPorostOperace.h"

#include "forest/model/ciselniky/Ciselnik.h"
#include "forest/model/lesmiry/E_LesOddKategorie.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/lesodd/E_LesOddOperacePole.h"
#include "forest/model/lesmiry/E_LesOddPlochy.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "framework/elements/E_ClassBuilder.h"
#include "platform/text/Rounding.h"

#include <QList>

#include <optional>

using namespace operace;

namespace {

/// One entry of a prevailing-value search: a value and its summed area.
template <class V> struct TPrevazujici
{
    V Hodnota{};
    double Plocha = 0.0;
};

/// The value with the greatest summed area; the earlier of equal ones.
/// `hodnota` gives a group's value, or nothing for a group that is skipped.
/// An empty value sums into the first empty entry without filling it, so the
/// next new value takes that entry together with its area.
template <class V, class F> V Prevazujici(const QList<TPorostniSkupina *> &skupiny, F hodnota)
{
    QList<TPrevazujici<V>> tabulka;
    for (TPorostniSkupina *s : skupiny) {
        const std::optional<V> v = hodnota(*s);
        if (!v)
            continue;
        qsizetype i = 0;
        while (i < tabulka.size() && tabulka[i].Hodnota != *v && tabulka[i].Hodnota != V{})
            ++i;
        if (i == tabulka.size())
            tabulka.append(TPrevazujici<V>{});
        tabulka[i].Plocha += s->Plocha();
        tabulka[i].Hodnota = *v;
    }
    const TPrevazujici<V> *nejvetsi = nullptr;
    for (const TPrevazujici<V> &z : tabulka)
        if (!nejvetsi || z.Plocha > nejvetsi->Plocha)
            nejvetsi = &z;
    return nejvetsi ? nejvetsi->Hodnota : V{};
}

std::optional<QString> HodnotaSLT(TPorostniSkupina &s) { return SLT(s); }
std::optional<QString> HodnotaLT(TPorostniSkupina &s) { return O::LT(s); }
std::optional<qint32> HodnotaLVS(TPorostniSkupina &s)
{
    const QString slt = SLT(s);
    const qint32 lvs = slt.isEmpty() ? 0 : TextNaCislo(slt.left(1));
    return lvs == 0 ? std::nullopt : std::optional<qint32>(lvs);
}

QList<TPorostniSkupina *> SkupinyPorostu(TPorost &p) { return PrvkyMnoziny<TPorostniSkupina>(p.PorostniSkupinaMN()); }

/// The designation as compared: all blanks removed.
QString KlicOznaceni(const QString &oznaceni) { return BezMezer(oznaceni); }

template <class E, class F> E *NajdiPodleOznaceni(const QList<E *> &prvky, const QString &oznaceni, F oznaceniPrvku)
{
    const QString klic = KlicOznaceni(oznaceni);
    E *nalezeny = nullptr;
    for (E *prvek : prvky)
        if (KlicOznaceni(oznaceniPrvku(*prvek)) == klic)
            nalezeny = prvek;
    return nalezeny;
}

/// The merged group's area from its storeys' reduced areas; the stocking of
/// each storey is rescaled to the group area.
void PrepocitejPlochuSlouceneSkupiny(TPorostniSkupina &s)
{
    double soucet = 0.0;
    for (TEtaz *e : Etaze(s))
        soucet += O::ETAZ_PP(*e);
    if (soucet > 0.001)
        s.SetPlocha(soucet);
    const double plocha = s.Plocha();
    if (plocha < 0.001) // no area to scale the stocking by: the group stays as it is
        return;
    for (TEtaz *e : Etaze(s)) {
        O::ZAKM(*e) = platform::text::roundHalfEvenToInt32(O::ZAKM(*e) * O::ETAZ_PP(*e) / plocha);
        O::ETAZ_PS(*e) = plocha;
    }
    O::Plocha0(s) = plocha;
    O::Vymera(s) = plocha;
}

/// Moves the storeys of `zdroj` into `cil`, last to first, and frees `zdroj`.
void PresunEtaze(TPorostniSkupina &zdroj, TPorostniSkupina &cil, TLesniMnozina &skupiny)
{
    TEtazMN *odkud = zdroj.EtazMN();
    TEtazMN *kam = cil.EtazMN();
    const QList<TEtaz *> etaze = Etaze(zdroj);
    for (auto it = etaze.crbegin(); it != etaze.crend(); ++it) {
        odkud->SetElementToRemove(*it);
        kam->SetNextElement(*it);
    }
    skupiny.FreeElement(&zdroj);
}

QString Oznaceni(qint32 cislo) { return QString::number(cislo); }

/// The non-forest classes publish the owner and designation under their own names too.
template <class T>
void NeporostniVlastnosti(TPropertyBuilder<T> &p, qint32 (T::*cislo)() const, const char *majKod, const char *majDruh)
{
    p.String("Ozn", [cislo](T &e) { return Oznaceni((e.*cislo)()); }).NotStored();
    for (const char *name : {"MAJ_KOD", majKod})
        p.String(name, [](T &e) { return TNazvyLesOdd::MAJ_KOD(e); }).NotStored();
    for (const char *name : {"MAJ_DRUH", majDruh})
        p.Integer(name, [](T &e) { return TNazvyLesOdd::MAJ_DRUH(e); }).NotStored();
}

} // namespace

// ---- read and write accessors ----

QString SLT(TLesniPlosnyPrvek &p)
{
    if (!O::SLT(p).trimmed().isEmpty())
        return O::SLT(p);
    const QString &lt = O::LT(p);
    return lt.size() > 1 ? lt.left(2) : lt;
}

QString STAN_RADA(TPorostniSkupina &s)
{
    const QString slt = SLT(s);
    return slt.size() < 2 ? QString() : slt.mid(1, 1);
}

QString PocetCastiSlovne(TPorostniSkupina &s)
{
    const qint32 casti = O::PocetCasti(s);
    if (casti <= 1)
        return {};
    return QString::number(casti) + (casti <= 4 ? QStringLiteral(" části.") : QStringLiteral(" částí."));
}

QString TypPrirStan(TPorostniSkupina &s)
{
    auto *ciselnik = dynamic_cast<tciselnik *>(s.GetCiselnik());
    if (!ciselnik)
        return {};
    return ciselnik->HodnotaZTabulky(ciselnik->Tabulka(TCiselnikTab::tb_Biotop), QStringLiteral("Kod"), O::Biotop(s),
                                     QStringLiteral("POPIS"), false);
}

QString GEN_PUVOD_NAZEV(TDrevina &d)
{
    auto *ciselnik = dynamic_cast<tciselnik *>(d.GetCiselnik());
    if (!ciselnik)
        return {};
    return ciselnik->HodnotaZTabulky(ciselnik->Tabulka(TCiselnikTab::tb_Gen_PUV), QStringLiteral("Kod"),
                                     QString::number(O::GEN_PUVOD(d)), QStringLiteral("POPIS"), false);
}

QString GEN_PUVOD_OBLAST_ZKR(TDrevina &d)
{
    const QString &oblast = O::GEN_PUVOD_OBLAST(d);
    return oblast.size() >= 4 ? oblast.left(3) : oblast;
}

void SetPSK_P(TPorostniSkupina &s, double value)
{
    if (value > 0.001)
        s.SetPlocha(value);
}

void SetPSK_P_ZORVAN(TPorostniSkupina &s, double value)
{
    if (value <= 0.001)
        return;
    O::StaraPlocha(s) = s.Plocha();
    s.SetPlocha(value);
    NastavPriznakyMenitDleBarev(s);
    ZmenaPlochySPrepoctemZasob(s);
}

// ---- prevailing site values ----

QString PrevazujiciSLT(TPorost &p) { return Prevazujici<QString>(SkupinyPorostu(p), HodnotaSLT); }
QString PrevazujiciLT(TPorost &p) { return Prevazujici<QString>(SkupinyPorostu(p), HodnotaLT); }
qint32 PrevazujiciLVS(TPorost &p) { return Prevazujici<qint32>(SkupinyPorostu(p), HodnotaLVS); }
QString PrevazujiciSLT(TOddeleni &o) { return Prevazujici<QString>(SkupinyOddeleni(o), HodnotaSLT); }
QString PrevazujiciLT(TOddeleni &o) { return Prevazujici<QString>(SkupinyOddeleni(o), HodnotaLT); }
qint32 PrevazujiciLVS(TOddeleni &o) { return Prevazujici<qint32>(SkupinyOddeleni(o), HodnotaLVS); }

// ---- site codes and notes of a stand ----

namespace {

template <class F> void NastavPLT(TPorost &p, F plt)
{
    for (TLesniPlosnyPrvek *prvek : PlosnePrvkyPorostu(p, false))
        O::PLT(*prvek) = plt(*prvek);
}

} // namespace

void SpoctiPLT(TPorost &p) { NastavPLT(p, &TKategorieLesOdd::SpoctiPLT); }

void SpoctiPLTNahradni(TPorost &p) { NastavPLT(p, &TKategorieLesOdd::SpoctiPLTZkracene); }

void SpoctiCIL_HS(TPorost &p)
{
    for (TPorostniSkupina *s : SkupinyPorostu(p))
        O::CIL_HS(*s) = TKategorieLesOdd::SpoctiCIHO(*s);
}

void DoplnPoznamkuDleKategPor(TPorost &p)
{
    if (PrepinaceModelu().DoplnovatKtgZvlOchrZeSamostTabulek) {
        TKategorieLesOdd::DoplnTextyZPorKtg(p);
        TKategorieLesOdd::DoplnTextyZPorZvl(p);
    }
    for (TLesniPlosnyPrvek *prvek : PlosnePrvkyPorostu(p, true))
        TKategorieLesOdd::DoplnPoznamkyDleKategPor(*prvek);
}

// ---- search, marking and merging ----

TPorostniSkupina *NajdiPSK(TPorost &p, const QString &oznaceni)
{
    return NajdiPodleOznaceni(SkupinyPorostu(p), oznaceni, [](TPorostniSkupina &s) { return s.PSK(); });
}

TEtaz *NajdiEtaz(TPorostniSkupina &s, const QString &oznaceni)
{
    return NajdiPodleOznaceni(Etaze(s), oznaceni, [](TEtaz &e) { return e.ETAZ(); });
}

void OznacVseEditovane(TPorostniSkupina &s)
{
    Oznac(s);
    for (TEtaz *e : Etaze(s)) {
        Oznac(*e);
        for (TDrevina *d : Dreviny(*e)) {
            Oznac(*d);
            for (TPoskozeni *p : PrvkyMnoziny<TPoskozeni>(d->PoskozeniMN()))
                Oznac(*p);
        }
        for (TZalesneni *z : Zalesneni(*e))
            Oznac(*z);
    }
}

void SlucPorostniSkupiny(TDilec &d, const QString &seznam, bool prepocitatPlochu)
{
    if (!seznam.contains(u'/'))
        return;
    const QStringList oznaceni = seznam.split(u'/');
    for (TPorost *porost : PrvkyMnoziny<TPorost>(d.PorostMN())) {
        TPorostniSkupinaMN *skupiny = porost->PorostniSkupinaMN();
        skupiny->SetJmenoAktualnihoPrvku(UpravCastOznaceniBezNuly(oznaceni.first()));
        TPorostniSkupina *cil = skupiny->PorostniSkupina();
        if (!cil)
            continue;
        for (qsizetype i = 1; i < oznaceni.size(); ++i) {
            skupiny->SetJmenoAktualnihoPrvku(UpravCastOznaceniBezNuly(oznaceni[i]));
            TPorostniSkupina *zdroj = skupiny->PorostniSkupina();
            if (zdroj && zdroj != cil)
                PresunEtaze(*zdroj, *cil, *skupiny);
            skupiny->SetAktualniPrvek(cil);
            O::PSK(*cil) = TNazvyLesOdd::PSKzEtazi3(*cil);
            cil->SetName(QStringLiteral("SKUP ") + O::PSK(*cil));
            if (prepocitatPlochu)
                PrepocitejPlochuSlouceneSkupiny(*cil);
        }
        return; // the list is used up on the first stand that has the target
    }
}

// ---- published forms ----

void PorostOperaceVlastnosti(TPropertyBuilder<TPorostniSkupina> &p)
{
    using T = TPorostniSkupina;
    p.String("Ozn", [](T &s) { return s.PSK(); }).NotStored();
    p.String("STAN_RADA", &STAN_RADA).NotStored();
    p.String("TypPrirStan", &TypPrirStan).NotStored();
    p.String("TYP_STANOVISTE_Nazev", &TypPrirStan).NotStored();
    p.String("PocetCastiSlovne", &PocetCastiSlovne, [](T &, const QString &) {}).NotStored();
    p.Float("PSK_P_ZORVAN", [](T &s) { return s.Plocha(); }, &SetPSK_P_ZORVAN).NotStored();
}

void PorostOperaceVlastnosti(TPropertyBuilder<TBezlesi> &p)
{
    NeporostniVlastnosti(p, &TBezlesi::BZL, "MAJ_KOD_BZL", "MAJ_DRUH_BZL");
}

void PorostOperaceVlastnosti(TPropertyBuilder<TJinyPozemek> &p)
{
    NeporostniVlastnosti(p, &TJinyPozemek::JP, "MAJ_KOD_JP", "MAJ_DRUH_JP");
}

void PorostOperaceVlastnosti(TPropertyBuilder<TOstatni> &p)
{
    NeporostniVlastnosti(p, &TOstatni::OP, "MAJ_KOD_OST", "MAJ_DRUH_OST");
}

void PorostOperaceVlastnosti(TPropertyBuilder<TDrevina> &p)
{
    p.String("GEN_PUVOD_NAZEV", &GEN_PUVOD_NAZEV).NotStored();
    p.String("GEN_PUVOD_OBLAST_ZKR", &GEN_PUVOD_OBLAST_ZKR).NotStored();
}

void PorostOperaceVlastnosti(TPropertyBuilder<TKategorie1> &p)
{
    p.Integer("KAT_SPEC", [](TKategorie1 &k) {
         TPorost *porost = k.OwnerPorost();
         return porost ? O::KAT_SPEC(*porost) : 0;
     }).NotStored();
}
