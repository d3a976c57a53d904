/*
 * Adds up the areas of areal elements by the nature protection that applies to them, once for the
 * whole unit and once split by organisational levels and compartment. Both Zpracuj methods pass
 * the elements to ProOchrany, which calls back for each protection; the callback finds or creates
 * the row by a text key and adds the area under the element's kind of land. An element with
 * several protections thus counts several times, and the rows may sum to more than the land
 * itself. The split set also records the covered elements and condenses them into a short list
 * once a compartment is complete.
 */
#include "forest/unit/vypocty/LesVypocOchrana.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/lesmiry/E_LesOddOdvozene.h"
#include "forest/model/lesmiry/E_LesOddTabulkyPloch.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "forest/unit/vypocty/LesVypocPodklady.h"
#include "forest/unit/vypocty/LesVypocVlastnosti.h"
#include "framework/elements/E_ClassBuilder.h"

#include <QStringBuilder>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

using lesvypoc::Jednotka;

/// The published names of the four areas, in the order of TPlochyOchrany.
constexpr const char *JmenaPloch[] = {"porPuda", "Bzl_Pl", "Jine_Pl", "Ost_PL"};

/// The single protection codes of an areal element: the kind, the index of
/// its code (and of its zone, -1 for none) in JednoduchyKod.
struct TJednoduchaOchrana
{
    const char *Druh;
    int Kod;
    int Zona;
};

// The numbers are indexes for JednoduchyKod, not codes: CHKO takes its code from index 1 and its
// zone from index 2, while PO has no zone. The order of the entries is the order in which
// ProOchrany reports them.
constexpr TJednoduchaOchrana JednoducheOchrany[] = {
    {"PO", 0, -1}, {"CHKO", 1, 2}, {"NP", 3, 4}, {"PP", 5, -1}, {"PR", 6, -1}, {"SCHU", 7, -1},
};

/// The digits of a special status read as one number: "12a" is 12.
qint32 CisloStatutu(const QString &statut)
{
    // Digits are joined wherever they stand, so "1a2" is also 12. A text without digits gives 0,
    // as does a number too large for toInt.
    QString cislice;
    for (const QChar c : statut)
        if (c.isDigit())
            cislice.append(c);
    return cislice.toInt();
}

/// Calls `ochrana(druh, kod, zona, nazev)` for each protection of the
/// element in the fixed order, `nazev` giving the name from the code lists
/// when called: the multiple codes, the stand's special statuses, then the
/// single codes above 0.
template <class F> void ProOchrany(TLesniPlosnyPrvek &prvek, TPorost &porost, F &&ochrana)
{
    using TDruh = TLesniPlosnyPrvek::TDruhKodu;
    constexpr std::pair<TDruh, const char *> nasobne[] = {{TDruh::EVL, "EVL"}, {TDruh::NPP, "NPP"},
                                                          {TDruh::NPR, "NPR"}};
    for (const auto &[druh, jmeno] : nasobne) {
        TNasobny_LongIntMN *kody = prvek.ExistujiciKody(druh);
        if (!kody)
            continue;
        const QList<TNasobny_LongInt *> cisla = kody->Cisla();
        for (int i = 0; i < cisla.size(); ++i) {
            // The name lookup takes the position i in the list, not the code. The lambda refers to
            // local variables, so the callback may call it but must not keep it. `druh` gets a
            // copy of its own because C++17 does not let a lambda capture a structured binding
            // directly.
            ochrana(jmeno, cisla[i]->CISLO_LongInt(), 0, [&, druh = druh] {
                switch (druh) {
                case TDruh::EVL:
                    return TNazvyLesOdd::EVL_NazevN(prvek, i);
                case TDruh::NPP:
                    return TNazvyLesOdd::NPP_NazevN(prvek, i);
                case TDruh::NPR:
                    break;
                }
                return TNazvyLesOdd::NPR_NazevN(prvek, i);
            });
        }
    }
    static const TPropInfo &nazevZkr = lesvypoc::Vlastnost(TZvlSt::StaticClass(), "ZVL_STATUT_nazevZkr");
    // The statuses belong to the stand, so each of its areal elements reports them all, even a
    // status without digits, whose code is 0.
    for (TZvlSt *statut : PrvkyMnoziny<TZvlSt>(porost.ZvlStMN()))
        ochrana("ZvlSt", CisloStatutu(statut->ZVL_STATUT()), 0, [&] { return nazevZkr.ReadText(*statut); });
    for (const TJednoduchaOchrana &o : JednoducheOchrany) {
        const qint32 kod = prvek.JednoduchyKod(o.Kod);
        // The multiple codes and the statuses above are reported without this test. If index 1
        // holds 23 and index 2 holds 3, the report is CHKO, code 23, zone 3; PO is reported with
        // zone 0.
        if (kod > 0)
            ochrana(o.Druh, kod, o.Zona < 0 ? 0 : prvek.JednoduchyKod(o.Zona),
                    [&] { return prvek.NazevJednoduchehoKodu(o.Kod); });
    }
}

// Identifies a protection without its name: CHKO, code 23, zone 3 gives "-CHKO--------233". The
// padding keeps the parts before the zone in fixed positions, so that keys can be compared and
// sorted as plain text.
QString KlicOchrany(const TOchranaPrirody &o)
{
    return DoplnZleva(o.OchrPrir, 5, u'-') % DoplnZleva(QString::number(o.SpecOchr), 10, u'-')
           % QString::number(o.Zona);
}

// Extends the key by the three levels and the compartment: levels "1", "2" and an empty one in
// compartment 12 add "----1----2-------12".
QString KlicSkupiny(const TOchranaPrirody &o, const std::array<QString, 3> &urovne, qint32 odd)
{
    return KlicOchrany(o) % DoplnZleva(urovne[0], 5, u'-') % DoplnZleva(urovne[1], 5, u'-')
           % DoplnZleva(urovne[2], 5, u'-') % DoplnZleva(QString::number(odd), 4, u'-');
}

/// The published protection fields, shared by both row classes.
template <class T> void VlastnostiOchrany(TPropertyBuilder<T> &p)
{
    p.String("OchrPrir", [](T &r) { return r.mOchrana.OchrPrir; }, [](T &r, const QString &v) { r.mOchrana.OchrPrir = v; });
    p.Integer("SpecOchr", [](T &r) { return r.mOchrana.SpecOchr; }, [](T &r, qint32 v) { r.mOchrana.SpecOchr = v; });
    p.String("OchrJmeno", [](T &r) { return r.mOchrana.OchrJmeno; },
             [](T &r, const QString &v) { r.mOchrana.OchrJmeno = v; });
    p.Integer("Zona", [](T &r) { return r.mOchrana.Zona; }, [](T &r, qint32 v) { r.mOchrana.Zona = v; });
}

template <class T> void VlastnostiPloch(TPropertyBuilder<T> &p)
{
    for (size_t i = 0; i < std::size(JmenaPloch); ++i)
        p.Float(JmenaPloch[i], [i](T &r) { return r.mPlochy[i]; }, [i](T &r, double v) { r.mPlochy[i] = v; });
}

/// The rows of `mnozina` of the kind, in set order, in a new set sorted
/// ascending by `klic`.
template <class S, class R> std::unique_ptr<S> Vyber(S &mnozina, const QString &druh, const char *klic)
{
    // Spaces and case do not matter when kinds are compared: "zvl st" finds "ZvlSt".
    const auto bezMezer = [](const QString &text) { return QString(text).remove(u' ').toUpper(); };
    const QString hledany = bezMezer(druh);
    // If nothing matches, the result is an empty set, not null. Only rows are carried over; the
    // unit's plochaLHC stays behind.
    auto vyber = std::make_unique<S>();
    for (R *radek : PrvkyMnoziny<R>(mnozina))
        if (bezMezer(radek->mOchrana.OchrPrir) == hledany)
            vyber->SetNextElement(radek);
    vyber->SeradPodleRetezce(QString::fromLatin1(klic), true);
    return vyber;
}

// Returns null for an index outside the set or an element of another class, so that callers may
// ask for the row before the first one.
template <class R> R *RadekNa(TEntity &mnozina, int i)
{
    TElement *radek = i >= 0 && i < mnozina.GetCount() ? mnozina.GetElement(i) : nullptr;
    return radek && radek->InheritsFrom(R::StaticClass()) ? static_cast<R *>(radek) : nullptr;
}

} // namespace

// ---- the whole unit ----

NEXOR_IMPLEMENT_CLASS(TPlochyOchrPrir, TOwnerEntity, Jednotka)

void TPlochyOchrPrir::DeclareProperties(TPropertyBuilder<TPlochyOchrPrir> &p)
{
    VlastnostiOchrany(p);
    VlastnostiPloch(p);
    p.String("OchrPrir_SpecOchr_Zona", &TPlochyOchrPrir::OchrPrir_SpecOchr_Zona).NotStored();
}

// Gives the same text as the key under which Zpracuj files the row, so sorting by this property is
// sorting by row key.
QString TPlochyOchrPrir::OchrPrir_SpecOchr_Zona() const
{
    return KlicOchrany(mOchrana);
}

NEXOR_IMPLEMENT_CLASS(TPlochyOchrPrirMN, TVysledkovaMnozina, Jednotka)

void TPlochyOchrPrirMN::DeclareProperties(TPropertyBuilder<TPlochyOchrPrirMN> &p)
{
    p.Float("plochaLHC", &TPlochyOchrPrirMN::plochaLHC, &TPlochyOchrPrirMN::SetplochaLHC).NotStored();
}

TPlochyOchrPrirMN::TPlochyOchrPrirMN()
    : TVysledkovaMnozina(TPlochyOchrPrir::StaticClass(), QStringLiteral("PlOchrPrir"))
{
}

void TPlochyOchrPrirMN::Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *)
{
    TOddeleni &oddeleni = *podklady.Oddeleni();
    // Taken for the compartment as a whole, protected or not, and added to the sum of the earlier
    // calls.
    mPlochaLHC += podklady.PlochaPUPFL() + podklady.Plochy(oddeleni).Ostatni;
    for (TPodkladyPlochy &plocha : podklady.Plochy()) {
        ProOchrany(*plocha.Prvek, *podklady.Porosty()[size_t(plocha.Porost)].Porost,
                   [&](const char *druh, qint32 kod, qint32 zona, const auto &nazev) {
                       const TOchranaPrirody ochrana{QString::fromLatin1(druh), kod, zona, {}};
                       auto &radek = Radek<TPlochyOchrPrir>(KlicOchrany(ochrana));
                       // An empty kind marks a row that Radek has just created, since each
                       // reported kind has a text. The name is therefore looked up once per row,
                       // from the first element with that protection.
                       if (radek.mOchrana.OchrPrir.isEmpty()) {
                           radek.mOchrana = ochrana;
                           radek.mOchrana.OchrJmeno = nazev();
                       }
                       // The enum value of the kind of land is the index, in the order of
                       // JmenaPloch.
                       radek.mPlochy[size_t(plocha.Druh)] += plocha.Plocha;
                   });
    }
}

void TPlochyOchrPrirMN::PripravKZapisu()
{
    // Until here the rows stand as Zpracuj added them. The flag is the opposite of the one that
    // Vyber passes.
    SeradPodleRetezce(QStringLiteral("OchrPrir_SpecOchr_Zona"), false);
}

const TTabulkaVysledku &TPlochyOchrPrirMN::Tabulka() const
{
    static const TTabulkaVysledku tabulka{{{"OchrPrir", TDruhPole::A, 6, "OchrPrir"},
                                           {"SpecOchr", TDruhPole::I, 0, "SpecOchr"},
                                           {"OchrJmeno", TDruhPole::A, 255, "OchrJmeno"},
                                           {"Zona", TDruhPole::I, 0, "Zona"},
                                           {"porPuda", TDruhPole::F, 0, "porPuda"},
                                           {"Bzl_Pl", TDruhPole::F, 0, "Bzl_Pl"},
                                           {"Jine_Pl", TDruhPole::F, 0, "Jine_Pl"},
                                           {"Ost_PL", TDruhPole::F, 0, "Ost_PL"}}};
    return tabulka;
}

std::unique_ptr<TPlochyOchrPrirMN> TPlochyOchrPrirMN::VyberDruhOchrany(const QString &druh)
{
    return Vyber<TPlochyOchrPrirMN, TPlochyOchrPrir>(*this, druh, "OchrPrir_SpecOchr_Zona");
}

// ---- by levels and compartment ----

NEXOR_IMPLEMENT_CLASS(TDilPorPSK, TOwnerEntity, Jednotka)

void TDilPorPSK::DeclareProperties(TPropertyBuilder<TDilPorPSK> &p)
{
    using T = TDilPorPSK;
    p.String("Dil", FieldOf(&T::mDil));
    p.String("Por", FieldOf(&T::mPor));
    p.String("Psk", FieldOf(&T::mPsk));
    p.String("DilPor", &T::DilPor).NotStored();
}

NEXOR_IMPLEMENT_CLASS(TDilPorPskMN, TLesniMnozina, Jednotka)

void TDilPorPskMN::DeclareProperties(TPropertyBuilder<TDilPorPskMN> &) {}

TDilPorPskMN::TDilPorPskMN()
    : TLesniMnozina(TDilPorPSK::StaticClass(), QStringLiteral("DilPorPSK"))
{
}

NEXOR_IMPLEMENT_CLASS(TSkupinyOchrPrir, TOwnerEntity, Jednotka)

void TSkupinyOchrPrir::DeclareProperties(TPropertyBuilder<TSkupinyOchrPrir> &p)
{
    using T = TSkupinyOchrPrir;
    VlastnostiOchrany(p);
    for (size_t i = 0; i < 3; ++i) {
        const std::string jmeno = "OrgUR" + std::to_string(i + 1) + "Och";
        p.String(jmeno.c_str(), [i](T &r) { return r.mOrgUR[i]; }, [i](T &r, const QString &v) { r.mOrgUR[i] = v; });
    }
    for (size_t i = 0; i < 3; ++i) {
        const std::string jmeno = "OrgUR" + std::to_string(i + 1) + "OchNazev";
        p.String(jmeno.c_str(), [i](T &r) { return r.mOrgURNazev[i]; },
                 [i](T &r, const QString &v) { r.mOrgURNazev[i] = v; });
    }
    p.Integer("OddOch", FieldOf(&T::mOddOch));
    VlastnostiPloch(p);
    p.String("ZkrDilPorPSK", FieldOf(&T::mZkrDilPorPSK));
    p.String("OrgUROchNazvy", &T::OrgUROchNazvy).NotStored();
    p.String("OchrPrir_SpecOchr_Zona_Orgur_ODD", &T::OchrPrir_SpecOchr_Zona_Orgur_ODD).NotStored();
}

// The set of parts is created with the row and attached to it as an element; mDilPorPskMN is the
// handle by which DilPorPskMN() reaches it, and its unchecked cast relies on the type stored here.
TSkupinyOchrPrir::TSkupinyOchrPrir()
{
    auto *casti = new TDilPorPskMN;
    SetNextElement(casti);
    mDilPorPskMN = casti;
}

TDilPorPskMN &TSkupinyOchrPrir::DilPorPskMN() const
{
    return static_cast<TDilPorPskMN &>(*mDilPorPskMN.Get());
}

// Empty names and names that start with "*" are left out: "North", "" and "South" give
// "North,South".
QString TSkupinyOchrPrir::OrgUROchNazvy() const
{
    QStringList nazvy;
    for (const QString &nazev : mOrgURNazev)
        if (!nazev.isEmpty() && !nazev.startsWith(u'*'))
            nazvy.append(nazev);
    return nazvy.join(u',');
}

QString TSkupinyOchrPrir::OchrPrir_SpecOchr_Zona_Orgur_ODD() const
{
    return KlicSkupiny(mOchrana, mOrgUR, mOddOch);
}

NEXOR_IMPLEMENT_CLASS(TSkupinyOchrPrirMN, TVysledkovaMnozina, Jednotka)

void TSkupinyOchrPrirMN::DeclareProperties(TPropertyBuilder<TSkupinyOchrPrirMN> &) {}

TSkupinyOchrPrirMN::TSkupinyOchrPrirMN()
    : TVysledkovaMnozina(TSkupinyOchrPrir::StaticClass(), QStringLiteral("SkOchrPrir"))
{
}

TSkupinyOchrPrirMN::~TSkupinyOchrPrirMN() = default;

namespace {

/// The short list of the parts of the compartment a row covers: the whole
/// compartment, whole sub-compartments, whole stands, or a stand with the
/// protected elements in brackets.
QString ZkratkaCasti(TSkupinyOchrPrir &radek, TPodkladyOddeleni &podklady, qint32 pocetOddeleni)
{
    const QList<TDilPorPSK *> casti = PrvkyMnoziny<TDilPorPSK>(radek.DilPorPskMN());
    // Zpracuj records a part for each reported protection, so the count is compared with the
    // number of areal elements. Rows are also split by levels, so a compartment whose stands
    // differ in levels is spread over several rows.
    if (casti.size() == pocetOddeleni)
        return QStringLiteral("Celé odd.") + QString::number(podklady.ODD());
    QString text;
    for (const TPodkladyDilce &dilec : podklady.Dilce()) {
        const QString dil = dilec.Dilec->DIL();
        const QString dilKlic = dil.trimmed().toUpper();
        const auto veDilci = std::count_if(casti.cbegin(), casti.cend(),
                                           [&](TDilPorPSK *c) { return c->mDil.trimmed().toUpper() == dilKlic; });
        // A sub-compartment without areal elements is no protected part.
        if (veDilci > 0 && veDilci == PocetPlosnychPrvku(*dilec.Dilec)) {
            // With all its elements in the row the sub-compartment is named once, and `continue`
            // keeps its stands from being listed as well.
            text += dil % u',';
            continue;
        }
        for (int p = dilec.PrvniPorost; p < dilec.PrvniPorost + dilec.PocetPorostu; ++p) {
            TPodkladyPorostu &porost = podklady.Porosty()[size_t(p)];
            const QString klic = dil + porost.POR;
            QStringList skupiny;
            for (TDilPorPSK *c : casti)
                if (c->DilPor() == klic)
                    skupiny.append(QString(c->mPsk).remove(u' '));
            if (skupiny.isEmpty())
                continue;
            // Take stand 1 of sub-compartment A with three elements: if all are in the row, the
            // entry is "A1,"; if only "1 a" and "2" are, it is "A1(1a,2),".
            if (skupiny.size() == PocetPlosnychPrvku(*porost.Porost))
                text += klic % u',';
            else
                text += klic % u'(' % skupiny.join(u',') % QStringLiteral("),");
        }
    }
    if (text.endsWith(u','))
        text.chop(1);
    return text;
}

/// What the list names an areal element by: the group's PSK or the number
/// of the other element.
QString OznaceniCasti(const TPodkladyPlochy &plocha)
{
    // The kind decides which class the element is cast to. Druh and Prvek must agree, because
    // static_cast does not check the type at run time.
    switch (plocha.Druh) {
    case TDruhPlochy::Skupina:
        return static_cast<TPorostniSkupina *>(plocha.Prvek)->PSK();
    case TDruhPlochy::Bezlesi:
        return QString::number(static_cast<TBezlesi *>(plocha.Prvek)->BZL());
    case TDruhPlochy::JinyPozemek:
        return QString::number(static_cast<TJinyPozemek *>(plocha.Prvek)->JP());
    case TDruhPlochy::Ostatni:
        break;
    }
    return QString::number(static_cast<TOstatni *>(plocha.Prvek)->OP());
}

} // namespace

void TSkupinyOchrPrirMN::Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *)
{
    // Rows from this index on belong to the current compartment; the loop at the end starts here.
    const int prvni = GetCount();
    // The map serves a single call: clearing it keeps the rows of the previous call from being
    // found again.
    mRadkyOddeleni.clear();
    const qint32 odd = podklady.ODD();
    // The levels of each stand, read when one of its elements is protected.
    std::vector<std::optional<std::array<QString, 3>>> urovne(podklady.Porosty().size());
    for (TPodkladyPlochy &plocha : podklady.Plochy()) {
        TPodkladyPorostu &porost = podklady.Porosty()[size_t(plocha.Porost)];
        std::optional<std::array<QString, 3>> &uroven = urovne[size_t(plocha.Porost)];
        ProOchrany(*plocha.Prvek, *porost.Porost, [&](const char *druh, qint32 kod, qint32 zona, const auto &nazev) {
            if (!uroven)
                uroven = std::array<QString, 3>{TNazvyLesOdd::OrgUroven(*porost.Porost, 1),
                                                TNazvyLesOdd::OrgUroven(*porost.Porost, 2),
                                                TNazvyLesOdd::OrgUroven(*porost.Porost, 3)};
            const TOchranaPrirody ochrana{QString::fromLatin1(druh), kod, zona, {}};
            const QString klic = KlicSkupiny(ochrana, *uroven, odd);
            // This is a reference into the map: a new key starts as null, and the assignment below
            // stores the new row there for the later elements of the compartment.
            TSkupinyOchrPrir *&radek = mRadkyOddeleni[klic];
            if (!radek) {
                radek = &NovyRadek<TSkupinyOchrPrir>(klic);
                radek->mOchrana = ochrana;
                radek->mOchrana.OchrJmeno = nazev();
                radek->mOrgUR = *uroven;
                for (int i = 0; i < 3; ++i)
                    radek->mOrgURNazev[size_t(i)] = TNazvyLesOdd::OrgUrovenNazev(*porost.Porost, i + 1);
                radek->mOddOch = odd;
            }
            radek->mPlochy[size_t(plocha.Druh)] += plocha.Plocha;
            auto *cast = new TDilPorPSK;
            cast->mDil = porost.DIL;
            cast->mPor = porost.POR;
            cast->mPsk = OznaceniCasti(plocha);
            radek->DilPorPskMN().SetNextElement(cast);
        });
    }
    if (GetCount() == prvni)
        return;
    const qint32 pocetOddeleni = PocetPlosnychPrvku(*podklady.Oddeleni());
    // The short list needs the complete set of parts, so it is made only after the loop over all
    // areas. Rows of earlier calls are left alone, because `podklady` describes the current
    // compartment only.
    for (int i = prvni; i < GetCount(); ++i)
        if (TSkupinyOchrPrir *radek = RadekNa<TSkupinyOchrPrir>(*this, i))
            radek->mZkrDilPorPSK = ZkratkaCasti(*radek, podklady, pocetOddeleni);
}

void TSkupinyOchrPrirMN::PripravKZapisu()
{
    SeradPodleRetezce(QStringLiteral("OchrPrir_SpecOchr_Zona_Orgur_ODD"), false);
}

const TTabulkaVysledku &TSkupinyOchrPrirMN::Tabulka() const
{
    // The last name in each entry must be one that DeclareProperties publishes: the field OrgUr1,
    // for example, takes the property OrgUR1Och, whose name is put together there from the index.
    static const TTabulkaVysledku tabulka{{{"OchrPrir", TDruhPole::A, 6, "OchrPrir"},
                                           {"SpecOchr", TDruhPole::I, 0, "SpecOchr"},
                                           {"OchrJmeno", TDruhPole::A, 255, "OchrJmeno"},
                                           {"Zona", TDruhPole::I, 0, "Zona"},
                                           {"OrgUr1", TDruhPole::A, 4, "OrgUR1Och"},
                                           {"OrgUr2", TDruhPole::A, 4, "OrgUR2Och"},
                                           {"OrgUr3", TDruhPole::A, 4, "OrgUR3Och"},
                                           {"OrU1Naz", TDruhPole::A, 50, "OrgUR1OchNazev"},
                                           {"OrU2Naz", TDruhPole::A, 50, "OrgUR2OchNazev"},
                                           {"OrU3Naz", TDruhPole::A, 50, "OrgUR3OchNazev"},
                                           {"ODD", TDruhPole::I, 0, "OddOch"},
                                           {"DilPorPsk", TDruhPole::A, 255, "ZkrDilPorPSK"},
                                           {"porPuda", TDruhPole::F, 0, "porPuda"},
                                           {"Bzl_Pl", TDruhPole::F, 0, "Bzl_Pl"},
                                           {"Jine_Pl", TDruhPole::F, 0, "Jine_Pl"},
                                           {"Ost_PL", TDruhPole::F, 0, "Ost_PL"}}};
    return tabulka;
}

std::unique_ptr<TSkupinyOchrPrirMN> TSkupinyOchrPrirMN::VyberDruhOchrany(const QString &druh)
{
    return Vyber<TSkupinyOchrPrirMN, TSkupinyOchrPrir>(*this, druh, "OchrPrir_SpecOchr_Zona_Orgur_ODD");
}

// Also true for the first row and for an index without a row. Only the code is compared, not the
// kind, so the result suits a sorted set of one kind, such as VyberDruhOchrany returns.
bool TSkupinyOchrPrirMN::ZacinaKod(int i)
{
    TSkupinyOchrPrir *radek = RadekNa<TSkupinyOchrPrir>(*this, i);
    TSkupinyOchrPrir *predchozi = RadekNa<TSkupinyOchrPrir>(*this, i - 1);
    return !radek || !predchozi || radek->mOchrana.SpecOchr != predchozi->mOchrana.SpecOchr;
}

// A new code starts a new zone too. The order of the tests matters: once ZacinaKod is false, both
// rows are known to exist and can be dereferenced. Rows with code and zone 5/1, 5/1, 5/2 give
// true, false, true.
bool TSkupinyOchrPrirMN::ZacinaZona(int i)
{
    return ZacinaKod(i) || RadekNa<TSkupinyOchrPrir>(*this, i)->mOchrana.Zona
                               != RadekNa<TSkupinyOchrPrir>(*this, i - 1)->mOchrana.Zona;
}

// One step deeper: a new zone starts a new group, and within a zone a difference in one of the
// three levels does. A false ZacinaZona again guarantees that both rows exist.
bool TSkupinyOchrPrirMN::ZacinaOrgUroven(int i)
{
    return ZacinaZona(i) || RadekNa<TSkupinyOchrPrir>(*this, i)->mOrgUR != RadekNa<TSkupinyOchrPrir>(*this, i - 1)->mOrgUR;
}
