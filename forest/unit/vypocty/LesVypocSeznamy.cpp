/*
 * Builds lists with one row per storey, or per species line, that passes the test of the set. Each
 * Zpracuj walks the records of one compartment, skips those that fail, gets a row with its
 * designation filled in and then sets the further values of that list. Tabulka ties output columns
 * to the row's properties by name, so a property renamed in DeclareProperties must be renamed
 * there too. The designation and its five columns come from shared helpers, which keeps them alike
 * in all these lists.
 */
#include "forest/unit/vypocty/LesVypocSeznamy.h"

#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/lesmiry/E_LesOddOdvozene.h"
#include "forest/unit/vypocty/LesVypocPodklady.h"
#include "forest/unit/vypocty/LesVypocVlastnosti.h"
#include "framework/elements/E_ClassBuilder.h"

#include <QStringBuilder>

namespace {

using lesvypoc::Jednotka;

/// Species lines whose mean stem volume is not above this are not listed.
constexpr double NejmensiHmotnatost = 0.05;

/// The storey's designation after the compartment, as the sort texts end.
QString DilPorPskEtaz(const TSeznEtazi &r)
{
    // Joined without separators or padding. The compartment is left out because the callers put it
    // in front themselves, padded to 4 digits.
    return r.mDil + r.mPor + r.mPSK + r.mEtaz;
}

/// Fills the designation of a storey row or a species row.
template <class R> void VyplnOznaceni(R &radek, TPodkladyOddeleni &podklady, const TPodkladyEtaze &etaz)
{
    // The levels are reached from the storey upward: first its group, then the stand of that
    // group. R needs only the five designation members, so TSeznDrevinHmotn can be filled here
    // although it does not derive from TSeznEtazi.
    TPodkladySkupiny &skupina = podklady.Skupina(etaz);
    const TPodkladyPorostu &porost = podklady.Porost(skupina);
    radek.mOdd = podklady.ODD();
    radek.mDil = porost.DIL;
    radek.mPor = porost.POR;
    radek.mPSK = skupina.PSK;
    radek.mEtaz = etaz.ETAZ;
}

} // namespace

std::vector<TPoleVysledku> PoleSOznacenim(std::initializer_list<TPoleVysledku> pred,
                                          std::initializer_list<TPoleVysledku> za)
{
    std::vector<TPoleVysledku> pole(pred);
    // The order of insertion is the order of the columns: with one field in `pred`, ODD becomes
    // the second column and the first field of `za` the seventh.
    pole.insert(pole.end(), {{"ODD", TDruhPole::I, 0, "NOdd"},
                             {"DIL", TDruhPole::A, 1, "NDil"},
                             {"POR", TDruhPole::A, 1, "NPor"},
                             {"PSK", TDruhPole::A, 15, "NPSK"},
                             {"ETAZ", TDruhPole::A, 4, "NEtaz"}});
    pole.insert(pole.end(), za);
    return pole;
}

// ---- the storey row and the lists of storeys ----

NEXOR_IMPLEMENT_CLASS(TSeznEtazi, TOwnerEntity, Jednotka)

void TSeznEtazi::DeclareProperties(TPropertyBuilder<TSeznEtazi> &p)
{
    using T = TSeznEtazi;
    p.Integer("NOdd", FieldOf(&T::mOdd));
    p.String("NDil", FieldOf(&T::mDil));
    p.String("NPor", FieldOf(&T::mPor));
    p.String("NPSK", FieldOf(&T::mPSK));
    p.String("NEtaz", FieldOf(&T::mEtaz));
    p.Float("NPSK_P", FieldOf(&T::mPSK_P));
    p.Float("NEtaz_PS1", FieldOf(&T::mEtaz_PS1));
    p.Float("NEtaz_PP1", FieldOf(&T::mEtaz_PP1));
    p.String("NStareOzn", FieldOf(&T::mStareOzn));
    p.Integer("NVek", FieldOf(&T::mVek));
}

NEXOR_IMPLEMENT_CLASS(TSeznamEtaziMN, TVysledkovaMnozina, Jednotka)

void TSeznamEtaziMN::DeclareProperties(TPropertyBuilder<TSeznamEtaziMN> &) {}

TSeznamEtaziMN::TSeznamEtaziMN(const TElementClass &tridaRadku, const QString &predpona)
    : TVysledkovaMnozina(tridaRadku, predpona)
{
}

TSeznEtazi &TSeznamEtaziMN::PridejEtaz(TPodkladyOddeleni &podklady, const TPodkladyEtaze &etaz, QStringView klic)
{
    // The row is handled here as a TSeznEtazi. The template overload in the header casts it down
    // to R with an unchecked static_cast, so R must be the real class of the row or a base of it.
    auto &radek = NovyRadek<TSeznEtazi>(klic);
    VyplnOznaceni(radek, podklady, etaz);
    return radek;
}

TSeznEtazi &TSeznamEtaziMN::PridejEtaz(TPodkladyOddeleni &podklady, const TPodkladyEtaze &etaz)
{
    return PridejEtaz(podklady, etaz, podklady.OznaceniVSeznamech(etaz));
}

// ---- age classes ----

NEXOR_IMPLEMENT_CLASS(TViceEtazStup1, TSeznEtazi, Jednotka)

void TViceEtazStup1::DeclareProperties(TPropertyBuilder<TViceEtazStup1> &) {}

NEXOR_IMPLEMENT_CLASS(TViceEtazStupMN, TSeznamEtaziMN, Jednotka)

void TViceEtazStupMN::DeclareProperties(TPropertyBuilder<TViceEtazStupMN> &) {}

TViceEtazStupMN::TViceEtazStupMN() : TSeznamEtaziMN(TViceEtazStup1::StaticClass(), QStringLiteral("VicEtSt1")) {}

// The sets derived from this one share its row class and prefix through the delegated constructor
// and differ only in these two values, which nothing else sets.
TViceEtazStupMN::TViceEtazStupMN(qint32 vekovyStupen, bool jenViceEtazove) : TViceEtazStupMN()
{
    mVekovyStupen = vekovyStupen;
    mJenViceEtazove = jenViceEtazove;
}

void TViceEtazStupMN::Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *)
{
    // A set made by the default constructor keeps class 0 and stops here; otherwise it would list
    // the storeys whose own class is 0.
    if (mVekovyStupen <= 0)
        return;
    for (TPodkladyEtaze &etaz : podklady.Etaze()) {
        TPodkladySkupiny &skupina = podklady.Skupina(etaz);
        // The age class is tested for the storey, the count for its whole group. In a group with
        // one storey of class 1 and one of class 3, TViceEtazStup1aMN lists the first and
        // TViceEtazStup3aMN the second.
        if (etaz.VekovyStupen != mVekovyStupen || (mJenViceEtazove && skupina.PocetEtazi < 2))
            continue;
        auto &radek = PridejEtaz<TViceEtazStup1>(podklady, etaz);
        radek.mPSK_P = skupina.Plocha;
        radek.mEtaz_PS1 = etaz.ETAZ_PS;
        // Only one of the two values is filled, the other keeps its default of empty text or 0.
        // The age has no column in Tabulka, while STARE_OZN stays in the table even for the list
        // that leaves it empty.
        if (mJenViceEtazove)
            radek.mStareOzn = podklady.StareOzn(skupina);
        else
            radek.mVek = etaz.VEK;
    }
}

// These sets add no properties. What sets them apart is the pair their header constructors pass
// on, such as (2, true) for TViceEtazStup2aMN.
#define LESVYPOC_STUPEN(T)                                                                                    \
    NEXOR_IMPLEMENT_CLASS(T, TViceEtazStupMN, Jednotka)                                                        \
    void T::DeclareProperties(TPropertyBuilder<T> &) {}
LESVYPOC_STUPEN(TEtazStup1MN)
LESVYPOC_STUPEN(TViceEtazStup1aMN)
LESVYPOC_STUPEN(TViceEtazStup2aMN)
LESVYPOC_STUPEN(TViceEtazStup3aMN)
LESVYPOC_STUPEN(TViceEtazStup4aMN)
#undef LESVYPOC_STUPEN

const TTabulkaVysledku &TViceEtazStupMN::Tabulka() const
{
    // Built at the first call and then shared by all sets that use this method, so the columns
    // must not depend on the members of a single set.
    static const TTabulkaVysledku tabulka{PoleSOznacenim({}, {{"ID", TDruhPole::I, 0, PoradiRadku},
                                                              {"PSK_P", TDruhPole::F, 0, "NPSK_P"},
                                                              {"ETAZ_PS", TDruhPole::F, 0, "NEtaz_PS1"},
                                                              {"STARE_OZN", TDruhPole::A, 12, "NStareOzn"}}),
                                          6};
    return tabulka;
}

// ---- stock-survey methods ----

NEXOR_IMPLEMENT_CLASS(TZpusobZjZasob, TSeznEtazi, Jednotka)

void TZpusobZjZasob::DeclareProperties(TPropertyBuilder<TZpusobZjZasob> &p)
{
    using T = TZpusobZjZasob;
    p.Integer("NM_Z_ZASOBY", FieldOf(&T::mM_Z_ZASOBY));
    p.String("M_Z_ZASOBYOddDilPorPSK", &T::M_Z_ZASOBYOddDilPorPSK).NotStored();
}

QString TZpusobZjZasob::M_Z_ZASOBYOddDilPorPSK() const
{
    // The zeros make text order agree with number order: method 3 in compartment 25 begins
    // "030025" and comes before method 10, "100025", whereas a bare "3" would sort after "10".
    // This holds as long as the method has at most 2 digits and the compartment at most 4.
    return DoplnZleva(QString::number(mM_Z_ZASOBY), 2, u'0') + DoplnZleva(QString::number(mOdd), 4, u'0') +
           DilPorPskEtaz(*this);
}

NEXOR_IMPLEMENT_CLASS(TZpusobZjZasobMN, TSeznamEtaziMN, Jednotka)

void TZpusobZjZasobMN::DeclareProperties(TPropertyBuilder<TZpusobZjZasobMN> &) {}

TZpusobZjZasobMN::TZpusobZjZasobMN() : TSeznamEtaziMN(TZpusobZjZasob::StaticClass(), QStringLiteral("ZpZZasob")) {}

void TZpusobZjZasobMN::Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *)
{
    for (TPodkladyEtaze &etaz : podklady.Etaze()) {
        if (etaz.M_Z_ZASOBY == 0 || etaz.M_Z_ZASOBY == 4)
            continue;
        auto &radek = PridejEtaz<TZpusobZjZasob>(podklady, etaz);
        radek.mM_Z_ZASOBY = etaz.M_Z_ZASOBY;
        radek.mPSK_P = podklady.Skupina(etaz).Plocha;
    }
}

const TTabulkaVysledku &TZpusobZjZasobMN::Tabulka() const
{
    static const TTabulkaVysledku tabulka{
        PoleSOznacenim({{"M_Z_ZASOBY", TDruhPole::I, 0, "NM_Z_ZASOBY"}}, {{"PSK_P", TDruhPole::F, 0, "NPSK_P"}}), 6};
    return tabulka;
}

// ---- clear-cut storeys ----

NEXOR_IMPLEMENT_CLASS(THoliny_vxyz, TSeznEtazi, Jednotka)

void THoliny_vxyz::DeclareProperties(TPropertyBuilder<THoliny_vxyz> &) {}

NEXOR_IMPLEMENT_CLASS(THoliny_vxyzMN, TSeznamEtaziMN, Jednotka)

void THoliny_vxyzMN::DeclareProperties(TPropertyBuilder<THoliny_vxyzMN> &) {}

THoliny_vxyzMN::THoliny_vxyzMN() : TSeznamEtaziMN(THoliny_vxyz::StaticClass(), QStringLiteral("Hol_vxyz")) {}

void THoliny_vxyzMN::Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *)
{
    for (TPodkladyEtaze &etaz : podklady.Etaze()) {
        // All three conditions must hold. The age is compared first, so the designation and the
        // species lines are looked at only for storeys of age 0, and a single species line is
        // enough to leave the storey out.
        if (etaz.VEK != 0 || !TNazvyLesOdd::JeIndex_vxyz(*etaz.Etaz) || !podklady.Dreviny(etaz).empty())
            continue;
        PridejEtaz<THoliny_vxyz>(podklady, etaz).mEtaz_PP1 = etaz.ETAZ_PP;
    }
}

const TTabulkaVysledku &THoliny_vxyzMN::Tabulka() const
{
    static const TTabulkaVysledku tabulka{PoleSOznacenim({}, {{"ETAZ_PP", TDruhPole::F, 0, "NEtaz_PP1"}}), 5};
    return tabulka;
}

// ---- storeys by category and management set ----

NEXOR_IMPLEMENT_CLASS(TEtazeDleKtgHS, TSeznEtazi, Jednotka)

void TEtazeDleKtgHS::DeclareProperties(TPropertyBuilder<TEtazeDleKtgHS> &p)
{
    using T = TEtazeDleKtgHS;
    p.Integer("NHS", FieldOf(&T::mHS));
    p.String("NKtg", FieldOf(&T::mKtg));
    // Worked out from other members whenever it is read, so there is nothing to store and no
    // setter.
    p.String("NhsNktg", &T::NhsNktg).NotStored();
}

QString TEtazeDleKtgHS::NhsNktg() const
{
    // The category leads, so rows group by it first, then by management set and compartment. A
    // blank sorts before a digit, which keeps numbers in order: set 45 becomes two blanks and "45"
    // and precedes set 451, one blank and "451".
    return DoplnZprava(mKtg, 3, u' ') + DoplnZleva(QString::number(mHS), 4, u' ') +
           DoplnZleva(QString::number(mOdd), 4, u'0') + DilPorPskEtaz(*this);
}

NEXOR_IMPLEMENT_CLASS(TEtazeDleKtgHSMN, TSeznamEtaziMN, Jednotka)

void TEtazeDleKtgHSMN::DeclareProperties(TPropertyBuilder<TEtazeDleKtgHSMN> &) {}

TEtazeDleKtgHSMN::TEtazeDleKtgHSMN() : TSeznamEtaziMN(TEtazeDleKtgHS::StaticClass(), QStringLiteral("EtKtgHS")) {}

void TEtazeDleKtgHSMN::Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *)
{
    for (TPodkladyEtaze &etaz : podklady.Etaze()) {
        TPodkladySkupiny &skupina = podklady.Skupina(etaz);
        auto &radek = PridejEtaz<TEtazeDleKtgHS>(podklady, etaz);
        // The categories are asked for the stand, not the storey, so the storeys of one stand
        // carry the same text.
        radek.mKtg = podklady.KategorieVcetnePrekryvu(podklady.Porost(skupina));
        radek.mHS = etaz.HS;
        radek.mEtaz_PP1 = etaz.ETAZ_PP;
        // Has no column in the table of this set; it can be read as the property NPSK_P.
        radek.mPSK_P = skupina.Plocha;
    }
}

const TTabulkaVysledku &TEtazeDleKtgHSMN::Tabulka() const
{
    static const TTabulkaVysledku tabulka{
        PoleSOznacenim({{"KTG", TDruhPole::A, 16, "NKtg"}, {"HS", TDruhPole::I, 0, "NHS"}},
                       {{"ETAZ_PP", TDruhPole::F, 0, "NEtaz_PP1"}}),
        7};
    return tabulka;
}

// ---- species lines with their mean stem volume ----

NEXOR_IMPLEMENT_CLASS(TSeznDrevinHmotn, TOwnerEntity, Jednotka)

void TSeznDrevinHmotn::DeclareProperties(TPropertyBuilder<TSeznDrevinHmotn> &p)
{
    using T = TSeznDrevinHmotn;
    // The designation is declared again because this row derives from TOwnerEntity. The five names
    // must stay equal to those of TSeznEtazi, since PoleSOznacenim refers to them for both kinds
    // of row.
    p.Integer("NOdd", FieldOf(&T::mOdd));
    p.String("NDil", FieldOf(&T::mDil));
    p.String("NPor", FieldOf(&T::mPor));
    p.String("NPSK", FieldOf(&T::mPSK));
    p.String("NEtaz", FieldOf(&T::mEtaz));
    p.String("NDR_ZKR", FieldOf(&T::mDR_ZKR));
    p.Integer("NZAST", FieldOf(&T::mZAST));
    p.Float("NHmotnatost", FieldOf(&T::mHmotnatost));
}

NEXOR_IMPLEMENT_CLASS(TSeznDrevinHmotnMN, TVysledkovaMnozina, Jednotka)

void TSeznDrevinHmotnMN::DeclareProperties(TPropertyBuilder<TSeznDrevinHmotnMN> &) {}

TSeznDrevinHmotnMN::TSeznDrevinHmotnMN()
    : TVysledkovaMnozina(TSeznDrevinHmotn::StaticClass(), QStringLiteral("DrevHmotn"))
{
}

void TSeznDrevinHmotnMN::Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *)
{
    for (TPodkladyDreviny &drevina : podklady.Dreviny()) {
        // In a species line Etaz is the position of its storey in Etaze(), whereas in the storey
        // record it is a pointer. The position must not be negative: the cast to size_t would turn
        // -1 into a huge index.
        const TPodkladyEtaze &etaz = podklady.Etaze()[size_t(drevina.Etaz)];
        const double hmotnatost = HMOT(*drevina.Drevina, etaz.Etaz);
        if (hmotnatost <= NejmensiHmotnatost)
            continue;
        // The designation is the same for every species of a storey, so the species abbreviation
        // is added to tell their rows apart.
        auto &radek = NovyRadek<TSeznDrevinHmotn>(Klic().Text(podklady.OznaceniVSeznamech(etaz)).Text(drevina.DR_ZKR));
        VyplnOznaceni(radek, podklady, etaz);
        radek.mDR_ZKR = drevina.DR_ZKR;
        radek.mHmotnatost = hmotnatost;
        radek.mZAST = drevina.ZAST;
    }
}

const TTabulkaVysledku &TSeznDrevinHmotnMN::Tabulka() const
{
    static const TTabulkaVysledku tabulka{PoleSOznacenim({}, {{"ID", TDruhPole::I, 0, PoradiRadku},
                                                              {"DR_ZKR", TDruhPole::A, 4, "NDR_ZKR"},
                                                              {"ZAST", TDruhPole::I, 0, "NZAST"},
                                                              {"Hmotnat", TDruhPole::F, 0, "NHmotnatost"}}),
                                          7};
    return tabulka;
}
