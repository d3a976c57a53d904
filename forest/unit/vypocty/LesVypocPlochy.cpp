/*
 * Sums the areas of a forest unit by one code per table: vegetation zone, natural forest region,
 * target management set or afforestation kind. For each compartment, a Zpracuj method walks the
 * stand groups or the storeys, finds the row by its key through Radek and adds the area to it.
 * Tabulka ties each column to a property name, which has to be spelled as in DeclareProperties.
 * The sets of target management and afforestation create their built-in rows in the constructor,
 * ahead of rows that only processing brings. Nothing here sets an area back to 0.
 */
#include "forest/unit/vypocty/LesVypocPlochy.h"

#include "forest/unit/vypocty/LesVypocPodklady.h"
#include "forest/unit/vypocty/LesVypocVlastnosti.h"
#include "framework/elements/E_ClassBuilder.h"

namespace {

using lesvypoc::Jednotka;

struct TKodANazev
{
    const char *Kod;
    // Read as UTF-8 because of the accented letters, while Kod is plain ASCII and goes through
    // Latin-1.
    const char *Nazev;
};

// The codes serve as row keys, so they keep two digits with a leading zero, the same width to
// which Pricti pads its numbers. An entry "1" would not be found by a look-up for "01".
constexpr TKodANazev CiloveHS[] = {
    {"00", "cilový HS nevyplněn"},
    {"01", "mimořádně nepříznivá stanoviště"},
    {"02", "Vysokohorské lesy pod hranicí stromové vegetace"},
    {"03", "Lesy v klečovém vegetačním stupni"},
    {"13", "Přirozená borová stanoviště"},
    {"19", "Lužní stanoviště"},
    {"21", "Exponovaná stanoviště nižších poloh"},
    {"23", "Kyselá stanoviště nižších poloh"},
    {"25", "Živná stanoviště nižších poloh"},
    {"27", "Oglejená chudá stanoviště nižších a středních poloh"},
    {"29", "Olšová stanoviště na podmáčených půdách"},
    {"31", "Vysychavá a sušší acerozní a bazická stanoviště středních poloh"},
    {"35", "Živná bazická stanoviště středních poloh"},
    {"39", "Podmáčená chudá stanoviště"},
    {"41", "Exponovaná stanoviště středních poloh"},
    {"43", "Kyselá stanoviště středních poloh"},
    {"45", "Živná stanoviště středních poloh"},
    {"47", "Oglejená stanoviště středních poloh"},
    {"51", "Exponovaná stanoviště vyšších poloh"},
    {"53", "Kyselá stanoviště vyšších poloh"},
    {"55", "Živná stanoviště vyšších poloh"},
    {"57", "Oglejená stanoviště vyšších poloh"},
    {"59", "Podmáčená stanoviště vyšších a středních poloh"},
    {"71", "Exponovaná stanoviště horských poloh"},
    {"73", "Kyselá stanoviště horských poloh"},
    {"75", "Živná stanoviště horských poloh"},
    {"77", "Oglejená stanoviště horských poloh"},
    {"79", "Podmáčená stanoviště horských poloh"},
};

// The codes are compared as text with ZAL_DRUH of the storeys, so they must be spelled as that
// property gives them.
constexpr TKodANazev DruhyZalesneni[] = {
    {"1", "Zalesnění na holině z těžby"},
    {"2", "Opakované zalesnění (vylepšení)"},
    {"3", "Zalesňovací úkol z umístěné těžby v LHP"},
    {"4", "Zalesnění na holině z nesouladu kultur (0z)"},
    {"5", "Zalesnění z podsadeb pod porostem"},
};

/// Storeys whose afforestation area is not above this count for none.
constexpr double NejmensiZalesneni = 0.001;

} // namespace

// ---- forest vegetation zones ----

NEXOR_IMPLEMENT_CLASS(TPlochyLvs, TOwnerEntity, Jednotka)

void TPlochyLvs::DeclareProperties(TPropertyBuilder<TPlochyLvs> &p)
{
    p.String("nLvs", FieldOf(&TPlochyLvs::mLvs));
    p.Float("nPlocha", FieldOf(&TPlochyLvs::mPlocha));
}

NEXOR_IMPLEMENT_CLASS(TPlochyLvsMN, TVysledkovaMnozina, Jednotka)

void TPlochyLvsMN::DeclareProperties(TPropertyBuilder<TPlochyLvsMN> &) {}

TPlochyLvsMN::TPlochyLvsMN() : TVysledkovaMnozina(TPlochyLvs::StaticClass(), QStringLiteral("LVS")) {}

void TPlochyLvsMN::Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *prubeh)
{
    // Two groups in zone 3 with areas 1.5 and 2 both reach the row "3", which then holds 3.5.
    for (TPodkladySkupiny &skupina : podklady.Skupiny()) {
        // The designation is passed as a lambda, so it is put together only if UkazPrubeh calls
        // it. CeleOznaceni keeps it in the group, which is why the loop takes a non-const
        // reference.
        UkazPrubeh(prubeh, [&] { return podklady.CeleOznaceni(skupina); });
        const QString klic = QString::number(skupina.LVS);
        auto &radek = Radek<TPlochyLvs>(klic);
        radek.mLvs = klic;
        radek.mPlocha += skupina.Plocha;
    }
}

const TTabulkaVysledku &TPlochyLvsMN::Tabulka() const
{
    // Built on the first call and shared by all objects of the class, so it must not depend on the
    // state of one object.
    static const TTabulkaVysledku tabulka{{{"LVS", TDruhPole::A, 3, "nLvs"}, {"PLOCHA", TDruhPole::F, 0, "nPlocha"}}, 1};
    return tabulka;
}

// ---- natural forest regions ----

NEXOR_IMPLEMENT_CLASS(TPlochyPLO, TOwnerEntity, Jednotka)

void TPlochyPLO::DeclareProperties(TPropertyBuilder<TPlochyPLO> &p)
{
    p.String("nPLO", FieldOf(&TPlochyPLO::mPLO));
    p.String("nPLO_nazev", FieldOf(&TPlochyPLO::mPLO_nazev));
    p.Float("nPlocha", FieldOf(&TPlochyPLO::mPlocha));
}

NEXOR_IMPLEMENT_CLASS(TPlochyPLOMN, TVysledkovaMnozina, Jednotka)

void TPlochyPLOMN::DeclareProperties(TPropertyBuilder<TPlochyPLOMN> &) {}

TPlochyPLOMN::TPlochyPLOMN() : TVysledkovaMnozina(TPlochyPLO::StaticClass(), QStringLiteral("PLO")) {}

void TPlochyPLOMN::Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *prubeh)
{
    for (TPodkladySkupiny &skupina : podklady.Skupiny()) {
        UkazPrubeh(prubeh, [&] { return podklady.CeleOznaceni(skupina); });
        // The region belongs to the stand, so the group's stand is reached through its index in
        // Porosty().
        TPodkladyPorostu &porost = podklady.Porosty()[size_t(skupina.Porost)];
        auto &radek = Radek<TPlochyPLO>(porost.LES_OBL);
        radek.mPLO = porost.LES_OBL;
        // The row is keyed by the region as LES_OBL shows it, but the name is looked up by the
        // code the stand stores. The group added last decides the name of the row.
        radek.mPLO_nazev = podklady.LES_OBL_nazev(porost);
        radek.mPlocha += skupina.Plocha;
    }
}

const TTabulkaVysledku &TPlochyPLOMN::Tabulka() const
{
    static const TTabulkaVysledku tabulka{{{"PLO", TDruhPole::A, 3, "nPLO"},
                                           {"PLO_nazev", TDruhPole::A, 40, "nPLO_nazev"},
                                           {"PLOCHA", TDruhPole::F, 0, "nPlocha"}},
                                          1};
    return tabulka;
}

// ---- target management sets ----

NEXOR_IMPLEMENT_CLASS(TPlochyCilHS, TOwnerEntity, Jednotka)

void TPlochyCilHS::DeclareProperties(TPropertyBuilder<TPlochyCilHS> &p)
{
    p.String("nCilHS", FieldOf(&TPlochyCilHS::mCilHS));
    p.String("nNazevCilHS", FieldOf(&TPlochyCilHS::mNazevCilHS));
    p.Float("nPlocha", FieldOf(&TPlochyCilHS::mPlocha));
}

NEXOR_IMPLEMENT_CLASS(TPlochyCilHSpMN, TVysledkovaMnozina, Jednotka)

void TPlochyCilHSpMN::DeclareProperties(TPropertyBuilder<TPlochyCilHSpMN> &) {}

TPlochyCilHSpMN::TPlochyCilHSpMN() : TVysledkovaMnozina(TPlochyCilHS::StaticClass(), QStringLiteral("CilHS"))
{
    // A target set that has no area still gets its row, with area 0. Both derived classes inherit
    // these rows and the name "CilHS" with them.
    for (const TKodANazev &cil : CiloveHS) {
        auto &radek = Radek<TPlochyCilHS>(QString::fromLatin1(cil.Kod));
        radek.mCilHS = QString::fromLatin1(cil.Kod);
        radek.mNazevCilHS = QString::fromUtf8(cil.Nazev);
    }
}

// The key is the number padded to two digits, so 43 finds the built-in row "43". A number outside
// the list, such as 14, gets a new row whose mNazevCilHS stays empty, as only the constructor
// fills in names.
void TPlochyCilHSpMN::Pricti(qint32 cilovyHS, double plocha)
{
    // The row "01" takes the target set 1, whose code then reads "1".
    auto &radek = Radek<TPlochyCilHS>(Klic().Cislo(cilovyHS, 2, u'0'));
    // Changes only the code shown. The row keeps its key "01", so the next area for set 1 still
    // finds it.
    radek.mCilHS = QString::number(cilovyHS);
    radek.mPlocha += plocha;
}

const TTabulkaVysledku &TPlochyCilHSpMN::Tabulka() const
{
    // The name is published as nNazevCilHS but has no column here: the table takes only the code
    // and the area.
    static const TTabulkaVysledku tabulka{{{"CilHS", TDruhPole::A, 3, "nCilHS"}, {"PLOCHA", TDruhPole::F, 0, "nPlocha"}},
                                          1};
    return tabulka;
}

NEXOR_IMPLEMENT_CLASS(TPlochyCilHSzLTMN, TPlochyCilHSpMN, Jednotka)

void TPlochyCilHSzLTMN::DeclareProperties(TPropertyBuilder<TPlochyCilHSzLTMN> &) {}

void TPlochyCilHSzLTMN::Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *prubeh)
{
    for (TPodkladySkupiny &skupina : podklady.Skupiny()) {
        UkazPrubeh(prubeh, [&] { return podklady.CeleOznaceni(skupina); });
        Pricti(skupina.CIL_HS, skupina.Plocha);
    }
}

NEXOR_IMPLEMENT_CLASS(TPlochyCilHSzHSMN, TPlochyCilHSpMN, Jednotka)

void TPlochyCilHSzHSMN::DeclareProperties(TPropertyBuilder<TPlochyCilHSzHSMN> &) {}

void TPlochyCilHSzHSMN::Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *prubeh)
{
    for (TPodkladyEtaze &etaz : podklady.Etaze()) {
        UkazPrubeh(prubeh, [&] { return podklady.CeleOznaceni(etaz); });
        // CIL_HSzHS was derived from the storey's HS when the compartment was loaded. A group of
        // area 2 with storeys reduced to 1.2 and 0.8 adds 2 in all, where adding the group's area
        // for each storey would give 4.
        Pricti(etaz.CIL_HSzHS, etaz.ETAZ_PP);
    }
}

// ---- afforestation kinds ----

NEXOR_IMPLEMENT_CLASS(TPlochyZAl_DRUH, TOwnerEntity, Jednotka)

void TPlochyZAl_DRUH::DeclareProperties(TPropertyBuilder<TPlochyZAl_DRUH> &p)
{
    p.String("nZAl_DRUH", FieldOf(&TPlochyZAl_DRUH::mZAl_DRUH));
    p.String("nZAl_DRUH_nazev", FieldOf(&TPlochyZAl_DRUH::mZAl_DRUH_nazev));
    p.Float("nPlocha", FieldOf(&TPlochyZAl_DRUH::mPlocha));
}

NEXOR_IMPLEMENT_CLASS(TPlochyZAl_DRUHMN, TVysledkovaMnozina, Jednotka)

void TPlochyZAl_DRUHMN::DeclareProperties(TPropertyBuilder<TPlochyZAl_DRUHMN> &) {}

TPlochyZAl_DRUHMN::TPlochyZAl_DRUHMN()
    : TVysledkovaMnozina(TPlochyZAl_DRUH::StaticClass(), QStringLiteral("ZAl_DRUH"))
{
    // The names are set only here. Zpracuj writes the code and the area, so a kind outside the
    // list would have a row without a name.
    for (const TKodANazev &druh : DruhyZalesneni) {
        auto &radek = Radek<TPlochyZAl_DRUH>(QString::fromLatin1(druh.Kod));
        radek.mZAl_DRUH = QString::fromLatin1(druh.Kod);
        radek.mZAl_DRUH_nazev = QString::fromUtf8(druh.Nazev);
    }
}

void TPlochyZAl_DRUHMN::Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *prubeh)
{
    for (TPodkladyEtaze &etaz : podklady.Etaze()) {
        UkazPrubeh(prubeh, [&] { return podklady.CeleOznaceni(etaz); });
        // The limit itself is left out as well: 0.001 is skipped and 0.002 counts. The test stands
        // before Radek so that a storey without afforestation does not create a row for its kind.
        if (etaz.ZAL_P <= NejmensiZalesneni)
            continue;
        auto &radek = Radek<TPlochyZAl_DRUH>(etaz.ZAL_DRUH);
        radek.mZAl_DRUH = etaz.ZAL_DRUH;
        radek.mPlocha += etaz.ZAL_P;
    }
}

const TTabulkaVysledku &TPlochyZAl_DRUHMN::Tabulka() const
{
    static const TTabulkaVysledku tabulka{
        {{"ZAl_DRUH", TDruhPole::A, 3, "nZAl_DRUH"}, {"PLOCHA", TDruhPole::F, 0, "nPlocha"}}, 1};
    return tabulka;
}
