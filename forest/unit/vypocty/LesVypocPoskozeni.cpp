/*
 * Sums damage to trees by species in two result sets: bark peeling by age class, and air pollution
 * by degree and PAS_OHR. For one compartment at a time, Zpracuj walks the inputs held in
 * TPodkladyOddeleni, takes the row belonging to a text key through Radek and adds to it, so a row
 * gathers amounts from many species lines. Tabulka then describes how the finished rows become
 * table records. The pollution rows, their properties and their table fields are all indexed by
 * the order of StupneImisi, which ties these parts together.
 */
#include "forest/unit/vypocty/LesVypocPoskozeni.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/unit/vypocty/LesVypocPodklady.h"
#include "forest/unit/vypocty/LesVypocVlastnosti.h"
#include "framework/elements/E_ClassBuilder.h"
#include "platform/text/Rounding.h"
#include "platform/ui/Interaction.h"

#include <algorithm>

namespace {

using lesvypoc::Jednotka;

/// The damage code of bark peeling.
constexpr qint32 Loupani = 26;
/// A class is written when its area is above this or its stock at least 1 m³.
constexpr double NejmensiPlochaTridy = 0.001;

/// A degree of pollution damage: its code, its row properties and table fields.
struct TStupenImisi
{
    const char *Kod;
    const char *Plocha;
    const char *Zasoba;
    // Null for the undamaged degree, so code that builds table fields has to start at index 1.
    const char *PolePlochy;
    const char *PoleZasoby;
};

/// The undamaged pair first; it is not written to the table.
constexpr TStupenImisi StupneImisi[TPlochyDR_IMISE::PocetStupnu] = {
    {"0", "nPlocha0", "nZasoba0", nullptr, nullptr},
    {"0/1", "nPlocha01", "nZasoba01", "PLOCHA01", "ZASOBA01"},
    {"1", "nPlocha1", "nZasoba1", "PLOCHA1", "ZASOBA1"},
    {"2", "nPlocha2", "nZasoba2", "PLOCHA2", "ZASOBA2"},
    {"3a", "nPlocha3a", "nZasoba3a", "PLOCHA3a", "ZASOBA3a"},
    {"3b", "nPlocha3b", "nZasoba3b", "PLOCHA3b", "ZASOBA3b"},
    {"4a", "nPlocha4a", "nZasoba4a", "PLOCHA4a", "ZASOBA4a"},
    {"4b", "nPlocha4b", "nZasoba4b", "PLOCHA4b", "ZASOBA4b"},
};

/// The degree of the IMISE code as stored ("01" stands for "0/1"): 0 for
/// undamaged (a code that is "0" or nothing without its blanks), else the
/// index of the degree the code is exactly; -1 for any other code.
int StupenImisi(const QString &ulozena)
{
    // Done before the comparisons, because the table of degrees holds "0/1" and a stored "01"
    // would otherwise match nothing.
    const QString kod = ulozena == QLatin1String("01") ? QStringLiteral("0/1") : ulozena;
    const QString bezMezer = BezMezer(kod);
    // Blanks are ignored only for this test. The loop below compares the code with its blanks, so
    // "3a" gives 5 while "3a " gives -1.
    if (bezMezer.isEmpty() || bezMezer == QLatin1String("0"))
        return 0;
    for (int i = 1; i < TPlochyDR_IMISE::PocetStupnu; ++i)
        if (kod == QLatin1String(StupneImisi[i].Kod))
            return i;
    return -1;
}

} // namespace

// ---- bark peeling ----

NEXOR_IMPLEMENT_CLASS(TPlochyDR_Loupani, TOwnerEntity, Jednotka)

void TPlochyDR_Loupani::DeclareProperties(TPropertyBuilder<TPlochyDR_Loupani> &p)
{
    // The class sums are not declared as properties; Tabulka reads them straight from the row.
    p.String("nDR_ZKR", FieldOf(&TPlochyDR_Loupani::mDR_ZKR));
}

NEXOR_IMPLEMENT_CLASS(TPlochyDR_LoupaniMN, TVysledkovaMnozina, Jednotka)

void TPlochyDR_LoupaniMN::DeclareProperties(TPropertyBuilder<TPlochyDR_LoupaniMN> &) {}

TPlochyDR_LoupaniMN::TPlochyDR_LoupaniMN()
    : TVysledkovaMnozina(TPlochyDR_Loupani::StaticClass(), QStringLiteral("loup"))
{
}

// Goes through the species lines of the whole compartment and adds the peeled share of their area
// and stock to the row of the species, in the class of the storey's age. Several peeling records
// on one species line add up.
void TPlochyDR_LoupaniMN::Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *)
{
    static const TPropInfo &POSKOZ_R = lesvypoc::Vlastnost(TPoskozeni::StaticClass(), "POSKOZ_R");
    for (TPodkladyDreviny &drevina : podklady.Dreviny()) {
        TPoskozeniMN *poskozeni = drevina.Drevina->ExistujiciPoskozeniMN();
        if (!poskozeni)
            continue;
        for (TPoskozeni *radek : PrvkyMnoziny<TPoskozeni>(poskozeni)) {
            if (radek->POSKOZ_D() != Loupani)
                continue;
            TPodkladyEtaze &etaz = podklady.Etaze()[size_t(drevina.Etaz)];
            // A storey of age 0 is in no age class: its peeling counts nowhere.
            if (etaz.VekovyStupen <= 0) {
                // Reached only for a peeling record, so a storey of age 0 without peeling is
                // passed over silently, and one with several such records is reported for each.
                platform::ui::interaction().message(podklady.CeleOznaceni(etaz)
                                                    + QStringLiteral(" má věk 0: loupání dřeviny ")
                                                    + drevina.DR_ZKR.trimmed()
                                                    + QStringLiteral(" není započteno v žádném věkovém stupni."));
                continue;
            }
            // Age class 1 goes to index 0, and classes above PocetTrid are gathered in the last
            // one. The check above keeps the value at 1 or more; a zero would turn into a huge
            // index here.
            const size_t trida = size_t(std::min(etaz.VekovyStupen, TPlochyDR_Loupani::PocetTrid) - 1);
            auto &radekDreviny = Radek<TPlochyDR_Loupani>(Klic().Zprava(drevina.DR_ZKR, 3, u' '));
            radekDreviny.mDR_ZKR = drevina.DR_ZKR;
            const qint32 podil = POSKOZ_R.ReadOrd(*radek);
            // The share is a percentage: an area of 2.5 with a share of 20 adds 0.5.
            radekDreviny.mPlocha[trida] += podklady.RedukovanaPlochaDrDleZasoby(drevina) * podil / 100;
            // The product in whole numbers, divided and then rounded.
            const qint64 zasoba = qint64(drevina.DR_ZAS_CEL) * podil;
            // Halves go to the even number: a stock of 25 with a share of 50 gives 12.5 and adds
            // 12. Rounding is done per record, so two such records add 24, not 25.
            radekDreviny.mZasoba[trida] += platform::text::roundHalfEvenToInt32(double(zasoba) / 100);
        }
    }
}

const TTabulkaVysledku &TPlochyDR_LoupaniMN::Tabulka() const
{
    // One record per species and class that holds some damage.
    static const TTabulkaVysledku tabulka{{{"DR_ZKR", TDruhPole::A, 3, "nDR_ZKR"},
                                           {"VEK_ST", TDruhPole::I, 0, nullptr},
                                           {"ZASOBA", TDruhPole::I, 0, nullptr},
                                           {"PLOCHA", TDruhPole::F, 0, nullptr}},
                                          2,
                                          {},
                                          {},
                                          [](TElement &prvek) {
                                              // The cast relies on the row class that the
                                              // constructor hands to the base set.
                                              auto &radek = static_cast<TPlochyDR_Loupani &>(prvek);
                                              QList<QVariantList> zaznamy;
                                              for (int i = 0; i < TPlochyDR_Loupani::PocetTrid; ++i) {
                                                  const size_t t = size_t(i);
                                                  // Either limit is enough: a class with stock 0 and
                                                  // area 0.4 is written, one with stock 0 and area
                                                  // 0.001 is not. The values appended follow the order
                                                  // of the fields above, and i + 1 turns the index
                                                  // back into the class number.
                                                  if (radek.mZasoba[t] >= 1 || radek.mPlocha[t] > NejmensiPlochaTridy)
                                                      zaznamy.append({radek.mDR_ZKR, qint64(i + 1),
                                                                      qint64(radek.mZasoba[t]), radek.mPlocha[t]});
                                              }
                                              return zaznamy;
                                          }};
    return tabulka;
}

// ---- air pollution ----

NEXOR_IMPLEMENT_CLASS(TPlochyDR_IMISE, TOwnerEntity, Jednotka)

void TPlochyDR_IMISE::DeclareProperties(TPropertyBuilder<TPlochyDR_IMISE> &p)
{
    using T = TPlochyDR_IMISE;
    p.String("nDR_ZKR", FieldOf(&T::mDR_ZKR));
    p.String("nPAS_OHR", FieldOf(&T::mPAS_OHR));
    p.Float("PlochaZaPasmo", FieldOf(&T::mPlochaZaPasmo));
    // The undamaged degree gets its properties too, although the table leaves it out. The lambdas
    // copy the index, so they don't depend on the loop variable.
    for (int i = 0; i < PocetStupnu; ++i) {
        const size_t s = size_t(i);
        p.Float(StupneImisi[i].Plocha, [s](T &x) { return x.mPlocha[s]; }, [s](T &x, double v) { x.mPlocha[s] = v; });
        p.Integer(StupneImisi[i].Zasoba, [s](T &x) { return x.mZasoba[s]; },
                  [s](T &x, qint32 v) { x.mZasoba[s] = v; });
    }
}

NEXOR_IMPLEMENT_CLASS(TPlochyDR_ImiseMN, TVysledkovaMnozina, Jednotka)

void TPlochyDR_ImiseMN::DeclareProperties(TPropertyBuilder<TPlochyDR_ImiseMN> &p)
{
    p.Float("SoucetPlochZaPasmo", &TPlochyDR_ImiseMN::SoucetPlochZaPasmo).NotStored();
}

TPlochyDR_ImiseMN::TPlochyDR_ImiseMN()
    : TVysledkovaMnozina(TPlochyDR_IMISE::StaticClass(), QStringLiteral("DR_Imise"))
{
}

double TPlochyDR_ImiseMN::SoucetPlochZaPasmo()
{
    // The text must equal the property name declared by TPlochyDR_IMISE.
    return SumaProperty(QStringLiteral("PlochaZaPasmo"));
}

// Walks stands, stand groups and storeys by their index ranges, because PAS_OHR belongs to the
// stand and ETAZ_PP to the storey, and both are needed for a species line.
void TPlochyDR_ImiseMN::Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *)
{
    static const TPropInfo &PAS_OHR = lesvypoc::Vlastnost(TPorost::StaticClass(), "PAS_OHR");
    for (TPodkladyPorostu &porost : podklady.Porosty()) {
        const QString pasmo = PAS_OHR.ReadText(*porost.Porost);
        // Padded for the key only; the row keeps PAS_OHR as it was read.
        const QString predpona = DoplnZprava(pasmo, 2, u'-');
        for (int s = porost.PrvniSkupina; s < porost.PrvniSkupina + porost.PocetSkupin; ++s) {
            const TPodkladySkupiny &skupina = podklady.Skupiny()[size_t(s)];
            for (int e = skupina.PrvniEtaz; e < skupina.PrvniEtaz + skupina.PocetEtazi; ++e) {
                const TPodkladyEtaze &etaz = podklady.Etaze()[size_t(e)];
                const std::span<TPodkladyDreviny> dreviny = podklady.Dreviny(etaz);
                // A storey without species lines still counts with its whole area, under the
                // species "-+-", so that SoucetPlochZaPasmo includes it.
                if (dreviny.empty()) {
                    auto &radek = Radek<TPlochyDR_IMISE>(Klic().Text(predpona).Text(u"-+-"));
                    radek.mDR_ZKR = QStringLiteral("-+-");
                    radek.mPAS_OHR = pasmo;
                    radek.mPlochaZaPasmo += etaz.ETAZ_PP;
                    continue;
                }
                for (TPodkladyDreviny &drevina : dreviny) {
                    auto &radek = Radek<TPlochyDR_IMISE>(Klic().Text(predpona).Zprava(drevina.DR_ZKR, 3, u'-'));
                    radek.mDR_ZKR = drevina.DR_ZKR;
                    radek.mPAS_OHR = pasmo;
                    // ZAST is a percentage of the storey's area: 30 of 2.0 adds 0.6.
                    radek.mPlochaZaPasmo += drevina.ZAST * etaz.ETAZ_PP / 100;
                    const int stupen = StupenImisi(drevina.Drevina->UlozenaIMISE());
                    // An unknown code leaves the degree sums alone, but the area was already added
                    // above, so the line still counts in PlochaZaPasmo.
                    if (stupen < 0)
                        continue;
                    // This area is derived from stock, unlike the one from ZAST above, so the
                    // degree areas of a row need not add up to its PlochaZaPasmo.
                    radek.mPlocha[size_t(stupen)] += podklady.RedukovanaPlochaDrDleZasoby(drevina);
                    radek.mZasoba[size_t(stupen)] += drevina.DR_ZAS_CEL;
                }
            }
        }
    }
}

const TTabulkaVysledku &TPlochyDR_ImiseMN::Tabulka() const
{
    static const TTabulkaVysledku tabulka = [] {
        std::vector<TPoleVysledku> pole{{"PAS_OHR", TDruhPole::A, 2, "nPAS_OHR"},
                                        {"DR_ZKR", TDruhPole::A, 3, "nDR_ZKR"}};
        // Starts past the undamaged degree, whose field names are null. Stock comes before area in
        // each pair: ZASOBA01, PLOCHA01, ZASOBA1, PLOCHA1 and so on.
        for (int i = 1; i < TPlochyDR_IMISE::PocetStupnu; ++i) {
            pole.push_back({StupneImisi[i].PoleZasoby, TDruhPole::I, 0, StupneImisi[i].Zasoba});
            pole.push_back({StupneImisi[i].PolePlochy, TDruhPole::F, 0, StupneImisi[i].Plocha});
        }
        return TTabulkaVysledku(std::move(pole), 2);
    }();
    return tabulka;
}
