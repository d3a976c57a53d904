/*
 * Sums areas into rows by municipality, in three independent result sets: species areas of two
 * phenotype classes, areas by parcel kind and areas by kind of land. Each Zpracuj walks the
 * prepared inputs of a compartment, builds a key, gets the row of that key from Radek and adds to
 * its totals, so further calls accumulate. The row classes publish their fields by name and
 * Tabulka ties those names to table fields, so the two must agree; for the area arrays both come
 * from one constant list.
 */
#include "forest/unit/vypocty/LesVypocORP.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesmiry/E_LesOddOdvozene.h"
#include "forest/unit/vypocty/LesVypocPodklady.h"
#include "forest/unit/vypocty/LesVypocVlastnosti.h"
#include "framework/elements/E_ClassBuilder.h"

namespace {

using lesvypoc::Jednotka;

/// A published area of a row and its table field.
struct TPlochaDruhu
{
    const char *Vlastnost;
    const char *Pole;
};

// The order is fixed by Zpracuj: indexes 0 to 3 are the parcel kind minus 11, and the last entry
// takes the remaining kinds.
constexpr TPlochaDruhu PlochyKatParKod[TPlochyORP_KatParKod::PocetDruhu] = {
    {"nPlocha11", "PLOCHA11"}, {"nPlocha12", "PLOCHA12"}, {"nPlocha13", "PLOCHA13"},
    {"nPlocha14", "PLOCHA14"}, {"nPlochaJC", "PLOCHAJC"},
};

/// In the order of TDruhPlochy.
constexpr TPlochaDruhu PlochyDruhu[TPlochyORP_SK_BzlJpOst::PocetDruhu] = {
    {"nPlochaSkup", "PLOCHSKU"}, {"nPlochaBzl", "PLOCHBZL"}, {"nPlochaJP", "PLOCHJP"}, {"nPlochaOst", "PLOCHOST"}};

/// Publishes the areas of `T::mPlocha` under the names of `plochy`.
template <class T, size_t N> void PublikujPlochy(TPropertyBuilder<T> &p, const TPlochaDruhu (&plochy)[N])
{
    // The accessors capture i by value, since they are used after the loop has ended and must stay
    // tied to one element of mPlocha.
    for (size_t i = 0; i < N; ++i)
        p.Float(plochy[i].Vlastnost, [i](T &x) { return x.mPlocha[i]; }, [i](T &x, double v) { x.mPlocha[i] = v; });
}

/// The table's fields: the municipality, then the areas.
template <size_t N> std::vector<TPoleVysledku> PoleORPAPloch(const TPlochaDruhu (&plochy)[N])
{
    // The row class must publish "nORP" as well as the names in the list, because each field
    // refers to its property by name.
    std::vector<TPoleVysledku> pole{{"ORP", TDruhPole::I, 0, "nORP"}};
    for (const TPlochaDruhu &plocha : plochy)
        pole.push_back({plocha.Pole, TDruhPole::F, 0, plocha.Vlastnost});
    return pole;
}

/// The municipality's code left-padded with "-" to 10 characters.
/// The key of a municipality's rows: its code left-padded with "-" to 10 characters.
TSkladanyKlic &KlicORP(TSkladanyKlic &klic, qint32 orp)
{
    return klic.Cislo(orp, 10, u'-');
}

} // namespace

// ---- phenotype classes ----

NEXOR_IMPLEMENT_CLASS(TPlochyORP_FenKlas, TOwnerEntity, Jednotka)

void TPlochyORP_FenKlas::DeclareProperties(TPropertyBuilder<TPlochyORP_FenKlas> &p)
{
    using T = TPlochyORP_FenKlas;
    p.Integer("nORP", FieldOf(&T::mORP));
    p.String("nORP_Nazev", FieldOf(&T::mORP_Nazev));
    p.String("nLES_OBL", FieldOf(&T::mLES_OBL));
    p.String("nLES_OBL_Nazev", FieldOf(&T::mLES_OBL_Nazev));
    p.String("nDR_ZKR", FieldOf(&T::mDR_ZKR));
    p.Float("nPlochaA", FieldOf(&T::mPlochaA));
    p.Float("nPlochaB", FieldOf(&T::mPlochaB));
    p.String("ORP_LES_OBL", &T::ORP_LES_OBL).NotStored();
}

// The fixed widths make text order follow numeric order: municipality 2101 with region "10" gives
// "000021010010".
QString TPlochyORP_FenKlas::ORP_LES_OBL() const
{
    return DoplnZleva(QString::number(mORP), 8, u'0') + DoplnZleva(mLES_OBL, 4, u'0');
}

NEXOR_IMPLEMENT_CLASS(TPlochyORP_FenKlasMN, TVysledkovaMnozina, Jednotka)

void TPlochyORP_FenKlasMN::DeclareProperties(TPropertyBuilder<TPlochyORP_FenKlasMN> &) {}

TPlochyORP_FenKlasMN::TPlochyORP_FenKlasMN()
    : TVysledkovaMnozina(TPlochyORP_FenKlas::StaticClass(), QStringLiteral("ORP_FenKlas"))
{
}

// Works on species lines rather than whole elements: an area counts only if its line is of class A
// or B, so a municipality without such lines gets no row.
void TPlochyORP_FenKlasMN::Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *)
{
    static const TPropInfo &PLOCHA_DREVINY = lesvypoc::Vlastnost(TDrevina::StaticClass(), "PLOCHA_DREVINY");
    for (TPodkladyEtaze &etaz : podklady.Etaze()) {
        // Has to precede the inner loop, which reads the PLOCHA_DREVINY values that this call
        // spreads over the species lines.
        RozpocitejPlochyDrevin(*etaz.Etaz->DrevinaMN(), etaz.Etaz);
        TPodkladySkupiny &skupina = podklady.Skupiny()[size_t(etaz.Skupina)];
        for (TPodkladyDreviny &drevina : podklady.Dreviny(etaz)) {
            // The class exactly as written: "a" is no class A.
            const QString &trida = drevina.Drevina->UlozenyGEN_KLAS();
            const bool a = trida == QLatin1String("A");
            if (!a && trida != QLatin1String("B"))
                continue;
            // The municipality comes from the area of the storey's group, the region from the
            // stand of that group.
            TPodkladyPlochy &plocha = podklady.Plocha(skupina);
            TPodkladyPorostu &porost = podklady.Porosty()[size_t(skupina.Porost)];
            // The species is padded on the right to 3 characters and the region on the left to 4,
            // so that shorter codes still keep the parts of the key in fixed positions.
            auto &radek = Radek<TPlochyORP_FenKlas>(
                KlicORP(Klic(), plocha.ORP).Zprava(drevina.DR_ZKR, 3, u' ').Zleva(porost.LES_OBL, 4, u'-'));
            // These fields are written again for each contributing line, so the names are those of
            // the last line added.
            radek.mORP = plocha.ORP;
            radek.mORP_Nazev = podklady.LES_URAD_NazevBezCisla(plocha);
            radek.mDR_ZKR = drevina.DR_ZKR;
            radek.mLES_OBL = porost.LES_OBL;
            radek.mLES_OBL_Nazev = podklady.LES_OBL_nazev(porost);
            (a ? radek.mPlochaA : radek.mPlochaB) += PLOCHA_DREVINY.ReadFloat(*drevina.Drevina);
        }
    }
}

const TTabulkaVysledku &TPlochyORP_FenKlasMN::Tabulka() const
{
    static const TTabulkaVysledku tabulka{{{"ORP", TDruhPole::I, 0, "nORP"},
                                           {"DR_ZKR", TDruhPole::A, 3, "nDR_ZKR"},
                                           {"LES_OBL", TDruhPole::A, 3, "nLES_OBL"},
                                           {"PLOCHAA", TDruhPole::F, 0, "nPlochaA"},
                                           {"PLOCHAB", TDruhPole::F, 0, "nPlochaB"}},
                                          3};
    return tabulka;
}

// ---- cadastral parcel kinds ----

NEXOR_IMPLEMENT_CLASS(TPlochyORP_KatParKod, TOwnerEntity, Jednotka)

void TPlochyORP_KatParKod::DeclareProperties(TPropertyBuilder<TPlochyORP_KatParKod> &p)
{
    using T = TPlochyORP_KatParKod;
    p.Integer("nORP", FieldOf(&T::mORP));
    p.String("nORP_Nazev", FieldOf(&T::mORP_Nazev));
    PublikujPlochy(p, PlochyKatParKod);
}

NEXOR_IMPLEMENT_CLASS(TPlochyORP_KatParKodMN, TVysledkovaMnozina, Jednotka)

void TPlochyORP_KatParKodMN::DeclareProperties(TPropertyBuilder<TPlochyORP_KatParKodMN> &) {}

TPlochyORP_KatParKodMN::TPlochyORP_KatParKodMN()
    : TVysledkovaMnozina(TPlochyORP_KatParKod::StaticClass(), QStringLiteral("ORP_KatParKod"))
{
}

void TPlochyORP_KatParKodMN::Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *)
{
    for (TPodkladyPlochy &plocha : podklady.Plochy()) {
        // Left out before Radek is called, so a municipality that has nothing but other areas gets
        // no row.
        if (plocha.Druh == TDruhPlochy::Ostatni)
            continue;
        auto &radek = Radek<TPlochyORP_KatParKod>(KlicORP(Klic(), plocha.ORP));
        radek.mORP = plocha.ORP;
        radek.mORP_Nazev = podklady.LES_URAD_NazevBezCisla(plocha);
        // Kinds 11 to 14 have a column each, every other kind shares the last.
        const bool vlastni = plocha.KAT_PAR_KOD >= 11 && plocha.KAT_PAR_KOD <= 14;
        // Kind 13 goes to index 2, published as nPlocha13; kinds such as 10 or 0 go to index 4,
        // published as nPlochaJC.
        radek.mPlocha[vlastni ? size_t(plocha.KAT_PAR_KOD - 11) : TPlochyORP_KatParKod::PocetDruhu - 1] +=
            plocha.Plocha;
    }
}

const TTabulkaVysledku &TPlochyORP_KatParKodMN::Tabulka() const
{
    static const TTabulkaVysledku tabulka{PoleORPAPloch(PlochyKatParKod), 1};
    return tabulka;
}

// ---- kinds of land ----

NEXOR_IMPLEMENT_CLASS(TPlochyORP_SK_BzlJpOst, TOwnerEntity, Jednotka)

void TPlochyORP_SK_BzlJpOst::DeclareProperties(TPropertyBuilder<TPlochyORP_SK_BzlJpOst> &p)
{
    using T = TPlochyORP_SK_BzlJpOst;
    p.Integer("nORP", FieldOf(&T::mORP));
    p.String("nORP_Nazev", FieldOf(&T::mORP_Nazev));
    PublikujPlochy(p, PlochyDruhu);
}

NEXOR_IMPLEMENT_CLASS(TPlochyORP_SK_BzlJpOstMN, TVysledkovaMnozina, Jednotka)

void TPlochyORP_SK_BzlJpOstMN::DeclareProperties(TPropertyBuilder<TPlochyORP_SK_BzlJpOstMN> &) {}

TPlochyORP_SK_BzlJpOstMN::TPlochyORP_SK_BzlJpOstMN()
    : TVysledkovaMnozina(TPlochyORP_SK_BzlJpOst::StaticClass(), QStringLiteral("ORP_SK_BzlJpOst"))
{
}

void TPlochyORP_SK_BzlJpOstMN::Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *)
{
    for (TPodkladyPlochy &plocha : podklady.Plochy()) {
        // The key is the bare municipality number here, without the padding of KlicORP.
        auto &radek = Radek<TPlochyORP_SK_BzlJpOst>(Klic().Cislo(plocha.ORP));
        radek.mORP = plocha.ORP;
        // A municipality reached only through the other kinds of land keeps an empty name.
        if (plocha.Druh == TDruhPlochy::Skupina)
            radek.mORP_Nazev = podklady.LES_URAD_NazevBezCisla(plocha);
        // The enum value is the array index, so TDruhPlochy, PlochyDruhu and PocetDruhu must be
        // changed together.
        radek.mPlocha[size_t(plocha.Druh)] += plocha.Plocha;
    }
}

const TTabulkaVysledku &TPlochyORP_SK_BzlJpOstMN::Tabulka() const
{
    static const TTabulkaVysledku tabulka{PoleORPAPloch(PlochyDruhu)};
    return tabulka;
}
