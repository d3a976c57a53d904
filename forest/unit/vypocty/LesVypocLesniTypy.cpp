/*
 * Sums the areas of stand groups by forest type in three result sets: by management-set group and
 * type, by forest-type complex, and by trophic series. Each Zpracuj walks the stand groups of a
 * compartment and adds the group's area to the row its type leads to. The sets differ in where
 * rows come from: the first makes them as types turn up, the second fills its list in the
 * constructor and only searches it afterwards, and the third prepares a fixed list in
 * PripravRadky. Groups that fit no row are reported by the second set and passed over silently by
 * the third.
 */
#include "forest/unit/vypocty/LesVypocLesniTypy.h"

#include "forest/model/tabulky/SkupinyDrevin.h"
#include "forest/unit/vypocty/LesVypocPodklady.h"
#include "forest/unit/vypocty/LesVypocVlastnosti.h"
#include "framework/elements/E_ClassBuilder.h"
#include "platform/ui/Interaction.h"

namespace {

using lesvypoc::Jednotka;

/// A trophic series: its row key, its description and the second letters
/// of the forest types that belong to it.
struct TTrofickaRada
{
    // Read as Latin-1 and used as the row key in both PripravRadky and Zpracuj, while the
    // description is read as UTF-8 and may carry accents.
    const char *Klic;
    const char *Popis;
    // Upper-case ASCII letters without separators, compared one by one up to the terminating zero.
    const char *Pismena;
};

// No letter stands in two series; RadaPismene returns the first match, so a repeated letter would
// count only for the earlier entry. Of the letters A to Z only E belongs to none.
constexpr TTrofickaRada TrofickeRady[] = {
    {"Extremni", "Extrémní řada  (X,Z,Y)", "XZY"},
    {"Kysela", "Kyselá řada  (M,K,N,I)", "MKNI"},
    {"Zivna", "Živná řada  (S,F,C,B,W,H)", "SFCBWH"},
    {"ObohHumus", "Řada obohacená humusem /javorová/(D,A,J)", "DAJ"},
    {"ObohVodou", "Řada obohacená vodou /jasanová/(L,U,V)", "LUV"},
    {"Oglejena", "Oglejená řada  (O,P,Q)", "OPQ"},
    {"Podmacena", "Podmáčená řada  (T,G)", "TG"},
    {"Raselina", "Rašelinná řada  (R)", "R"},
};

/// The series of a forest type's second letter; nil for a letter of none
/// (no valid type has one, and the complex set reports such types).
const TTrofickaRada *RadaPismene(QChar pismeno)
{
    // The comparison is case-sensitive. "K" passes over "XZY", is found in "MKNI" and gives the
    // series "Kysela"; a lower-case "k" gives nil.
    for (const TTrofickaRada &rada : TrofickeRady)
        for (const char *p = rada.Pismena; *p; ++p)
            if (pismeno.unicode() == char16_t(*p))
                return &rada;
    return nullptr;
}

} // namespace

// ---- management-set group and forest type ----

NEXOR_IMPLEMENT_CLASS(TPlochyLesnichTypu, TOwnerEntity, Jednotka)

void TPlochyLesnichTypu::DeclareProperties(TPropertyBuilder<TPlochyLesnichTypu> &p)
{
    using T = TPlochyLesnichTypu;
    p.String("nLT", FieldOf(&T::mLT));
    p.Integer("nCHS", FieldOf(&T::mCHS));
    p.Float("nPlocha", FieldOf(&T::mPlocha));
    // Computed on reading from the row's other values, so it is declared as not stored; the same
    // holds for CHS_LT.
    p.String("nSLT", &T::SLT).NotStored();
    p.String("CHS_LT", &T::CHS_LT).NotStored();
}

QString TPlochyLesnichTypu::CHS_LT() const
{
    // Uses the same width and fill character as the row key in Zpracuj: group 45 with type "3K5"
    // gives "-453K5".
    return DoplnZleva(QString::number(mCHS), 3, u'-') + mLT;
}

NEXOR_IMPLEMENT_CLASS(TPlochyLesnichTypuMN, TVysledkovaMnozina, Jednotka)

void TPlochyLesnichTypuMN::DeclareProperties(TPropertyBuilder<TPlochyLesnichTypuMN> &) {}

TPlochyLesnichTypuMN::TPlochyLesnichTypuMN()
    : TVysledkovaMnozina(TPlochyLesnichTypu::StaticClass(), QStringLiteral("CHS_LT"))
{
}

void TPlochyLesnichTypuMN::Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *)
{
    for (TPodkladySkupiny &skupina : podklady.Skupiny()) {
        // The management set is read from the group's first storey, so a group without storeys has
        // nothing to index. It is reported, and its area enters no row.
        if (skupina.PocetEtazi == 0) {
            platform::ui::interaction().message(podklady.CeleOznaceni(skupina)
                                                + QStringLiteral("neobsahuje žádnou etáž"));
            continue;
        }
        // Only the first storey decides; management sets of further storeys in the group have no
        // influence, and the whole area goes to one row.
        const qint32 chs = CHSzHS(podklady.Etaze()[size_t(skupina.PrvniEtaz)].HS);
        auto &radek = Radek<TPlochyLesnichTypu>(Klic().Cislo(chs, 3, u'-').Text(skupina.LT));
        // Type and group are both part of the key, so writing them again for a row that already
        // exists changes nothing.
        radek.mLT = skupina.LT;
        radek.mCHS = chs;
        radek.mPlocha += skupina.Plocha;
    }
}

const TTabulkaVysledku &TPlochyLesnichTypuMN::Tabulka() const
{
    static const TTabulkaVysledku tabulka{{{"CHS", TDruhPole::I, 0, "nCHS"},
                                           {"LT", TDruhPole::A, 3, "nLT"},
                                           {"PLOCHA", TDruhPole::F, 0, "nPlocha"}},
                                          2};
    return tabulka;
}

// ---- forest-type complexes ----

NEXOR_IMPLEMENT_CLASS(TPlochyLesnichTypuKorbel, TOwnerEntity, Jednotka)

void TPlochyLesnichTypuKorbel::DeclareProperties(TPropertyBuilder<TPlochyLesnichTypuKorbel> &p)
{
    using T = TPlochyLesnichTypuKorbel;
    p.String("nLT", FieldOf(&T::mLT));
    p.String("nNazevLT", FieldOf(&T::mNazevLT));
    p.String("nEkologickaRada", FieldOf(&T::mEkologickaRada));
    p.Float("nPlocha", FieldOf(&T::mPlocha));
}

NEXOR_IMPLEMENT_CLASS(TPlochyLesnichTypuKorbelMN, TVysledkovaMnozina, Jednotka)

void TPlochyLesnichTypuKorbelMN::DeclareProperties(TPropertyBuilder<TPlochyLesnichTypuKorbelMN> &p)
{
    p.Float("SumaPlochy", FieldOf(&TPlochyLesnichTypuKorbelMN::mSumaPlochy));
}

TPlochyLesnichTypuKorbelMN::TPlochyLesnichTypuKorbelMN()
    : TVysledkovaMnozina(TPlochyLesnichTypuKorbel::StaticClass(), QStringLiteral("LT"))
{
    // The rows have to exist before the first Zpracuj, which only looks them up and would report
    // every group otherwise. Codes are read as Latin-1, names and series as UTF-8.
    for (const TSouborLesnichTypu &soubor : SouboryLesnichTypu()) {
        auto &radek = Radek<TPlochyLesnichTypuKorbel>(QString::fromLatin1(soubor.Kod));
        radek.mLT = QString::fromLatin1(soubor.Kod);
        radek.mNazevLT = QString::fromUtf8(soubor.Nazev);
        radek.mEkologickaRada = QString::fromUtf8(soubor.EkologickaRada);
    }
}

// Adds up the rows on each call, so the result reflects the compartments processed so far. The
// series has to match the text from the complex list exactly; an unknown one gives 0.
double TPlochyLesnichTypuKorbelMN::PlochaEkologickeRady(const QString &rada)
{
    double plocha = 0;
    for (TPlochyLesnichTypuKorbel *radek : Radky<TPlochyLesnichTypuKorbel>())
        if (radek->mEkologickaRada == rada)
            plocha += radek->mPlocha;
    return plocha;
}

void TPlochyLesnichTypuKorbelMN::Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *prubeh)
{
    for (TPodkladySkupiny &skupina : podklady.Skupiny()) {
        // The designation is passed as a function, so it is put together only if the progress
        // display calls for it.
        UkazPrubeh(prubeh, [&] { return podklady.CeleOznaceni(skupina); });
        // A type that is a complex of the list itself (the "9" variants)
        // counts there, any other type in its complex.
        TElement *nalezeny = NajdiRadek(skupina.LT);
        if (!nalezeny)
            nalezeny = NajdiRadek(skupina.SLT);
        if (auto *radek = static_cast<TPlochyLesnichTypuKorbel *>(nalezeny)) {
            radek->mPlocha += skupina.Plocha;
            // Grows together with the row, so a group that is found in no row is missing from the
            // total as well.
            mSumaPlochy += skupina.Plocha;
        } else {
            platform::ui::interaction().message(u'"' + skupina.LT + u'"' + QStringLiteral(" nebyl v tabulce nalezen.  :")
                                                + podklady.CeleOznaceni(skupina));
        }
    }
}

const TTabulkaVysledku &TPlochyLesnichTypuKorbelMN::Tabulka() const
{
    static const TTabulkaVysledku tabulka{{{"LT", TDruhPole::A, 5, "nLT"},
                                           {"NazevLT", TDruhPole::A, 60, "nNazevLT"},
                                           {"EkolRada", TDruhPole::A, 20, "nEkologickaRada"},
                                           {"PLOCHA", TDruhPole::F, 0, "nPlocha"}},
                                          0,
                                          [](TElement &radek) {
                                              // Complexes that received no area keep their row in
                                              // the set but fail this condition. The cast relies
                                              // on the constructor creating rows of this one type.
                                              return static_cast<TPlochyLesnichTypuKorbel &>(radek).mPlocha > 0.0001;
                                          }};
    return tabulka;
}

// ---- trophic series ----

NEXOR_IMPLEMENT_CLASS(TPlochyTrofickychRad, TOwnerEntity, Jednotka)

void TPlochyTrofickychRad::DeclareProperties(TPropertyBuilder<TPlochyTrofickychRad> &p)
{
    using T = TPlochyTrofickychRad;
    p.String("nTrofickaRada", FieldOf(&T::mTrofickaRada));
    p.Float("nPlocha", FieldOf(&T::mPlocha));
}

NEXOR_IMPLEMENT_CLASS(TPlochyTrofickychRadMN, TVysledkovaMnozina, Jednotka)

void TPlochyTrofickychRadMN::DeclareProperties(TPropertyBuilder<TPlochyTrofickychRadMN> &) {}

TPlochyTrofickychRadMN::TPlochyTrofickychRadMN()
    : TVysledkovaMnozina(TPlochyTrofickychRad::StaticClass(), QStringLiteral("Trof"))
{
}

// Creates the rows in the order of TrofickeRady and sets their areas to 0. It has to run before
// the first compartment, since a later call would wipe the sums.
void TPlochyTrofickychRadMN::PripravRadky()
{
    for (const TTrofickaRada &rada : TrofickeRady) {
        auto &radek = Radek<TPlochyTrofickychRad>(QString::fromLatin1(rada.Klic));
        radek.mTrofickaRada = QString::fromUtf8(rada.Popis);
        radek.mPlocha = 0;
    }
}

void TPlochyTrofickychRadMN::Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *prubeh)
{
    for (TPodkladySkupiny &skupina : podklady.Skupiny()) {
        UkazPrubeh(prubeh, [&] { return podklady.CeleOznaceni(skupina); });
        // The series hangs on the second character, so a blank or one-character type is skipped
        // before at(1) would read past its end.
        if (skupina.LT.size() < 2)
            continue;
        // For type "3K5" this is "K", so the group's area goes to the row "Kysela".
        const TTrofickaRada *rada = RadaPismene(skupina.LT.at(1));
        if (!rada)
            continue;
        // Key and description come from the same entry that PripravRadky uses, so the area lands
        // in the prepared row and its description stays the same.
        auto &radek = Radek<TPlochyTrofickychRad>(QString::fromLatin1(rada->Klic));
        radek.mPlocha += skupina.Plocha;
        radek.mTrofickaRada = QString::fromUtf8(rada->Popis);
    }
}

const TTabulkaVysledku &TPlochyTrofickychRadMN::Tabulka() const
{
    // The longest description in TrofickeRady has 40 characters and so fits the 45 given here; a
    // longer one needs this number checked.
    static const TTabulkaVysledku tabulka{
        {{"TROF_RAD", TDruhPole::A, 45, "nTrofickaRada"}, {"PLOCHA", TDruhPole::F, 0, "nPlocha"}}};
    return tabulka;
}
