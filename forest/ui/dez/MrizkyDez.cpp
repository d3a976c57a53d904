/*
 * Sets up the five element grids of the management-set tables from constant data. PripravMrizkuDez
 * picks the row of the grid kind, which supplies the object name, the look, a maker of an empty
 * set and the column list, and applies them in turn. The descriptors are made from the empty set
 * first, then the column list is laid over them. NastavRezimDrKtg changes descriptors that already
 * exist, so the grid has to be prepared before it is called.
 */
#include "forest/ui/dez/MrizkyDez.h"

#include "forest/model/ciselniky/LesCisOrDez.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/ui/zobraz/SloupceMrizky.h"
#include "forest/ui/zobraz/U_ZobrazGrid.h"

#include <QByteArray>

#include <deque>
#include <memory>
#include <vector>

namespace {

constexpr quint8 Stred = uprostred;

constexpr TSloupecOkna SloupceHSZasahu[] = {
    {"CISLO_HS", "Číslo@$&HS", true, 49, Stred, 0, ' ', 0},
    {"NAZEV_HS", "Název@$&hosp.souboru", true, 280, Stred, 0, ' ', 0},
    {"JdeDoSestavDTO", "Jde do@$&sestav DTO", true, 70, Stred, 0, ' ', 0},
    {"HOSP_ZP", "Hosp.@$&způs.", true, 49, Stred, 0, ' ', 0},
    {"MZD", "MZD@$&%", true, 63, Stred, 0, ' ', 0},
    {"OBMYTI", "Obmýtí", true, 63, Stred, 0, ' ', 0},
    {"OBN_DOBA", "Obnovní@$&doba", true, 63, Stred, 0, ' ', 0},
    {"POC_PROR", "Počátek@$&prořez.", true, 63, Stred, 0, ' ', 0},
    {"POC_PROB", "Počátek@$&probír.", true, 63, Stred, 0, ' ', 0},
    {"POC_MYTKLID", "Počátek@$&mýtního@$&klidu", true, 63, Stred, 0, ' ', 0},
    {"ODVOZ_TEZ", "Odvození@$&těžeb", true, 63, Stred, 0, ' ', 0},
    {"PovolenaTezbaPod80DleObmyti", "Povol.tezba@$& pod 80@$&dle obmýtí", true, 77, Stred, 0, ' ', 0},
};

constexpr TSloupecOkna SloupceSpecPodHS[] = {
    {"UrciHS", "Zpusob určení HS", true, 210, Stred, 0, ' ', 0},
    {"PodminHS", "Podmínka pro přepsání HS", true, 511, Stred, 0, ' ', 0},
    {"MinZastoupHS", "Min % HS", true, 140, Stred, 0, ' ', 0},
};

/// The combined column, the separate ones (shown in the other mode) and the rest.
constexpr TSloupecOkna SloupceDrKtg[] = {
    {"CisRadku", "Č.řádku", true, 49, Stred, 0, ' ', 0},
    {"Ktg_ZvlSt", "Kategorie a zvláštní statut", true, 210, Stred, 0, ' ', 0},
    {"KtgDez", "Kategorie", false, 105, Stred, 0, ' ', 0},
    {"ZvlStDEZ", "Zvl.statut", false, 105, Stred, 0, ' ', 0},
    {"EVLphs", "EVL", false, 35, Stred, 0, ' ', 0},
    {"POphs", "PO", false, 21, Stred, 0, ' ', 0},
    {"CHKOphs", "CHKO", false, 35, Stred, 0, ' ', 0},
    {"CHKO_Zphs", "CHKO@$&Z", false, 42, Stred, 0, ' ', 0},
    {"NPphs", "NP", false, 21, Stred, 0, ' ', 0},
    {"NP_Zphs", "NP@$&Z", false, 21, Stred, 0, ' ', 0},
    {"NPPphs", "NPP", false, 35, Stred, 0, ' ', 0},
    {"NPRphs", "NPR", false, 35, Stred, 0, ' ', 0},
    {"PPphs", "PP", false, 21, Stred, 0, ' ', 0},
    {"PRphs", "PR", false, 21, Stred, 0, ' ', 0},
    {"SCHUphs", "SCHU", false, 35, Stred, 0, ' ', 0},
    {"ZkrDrev", "Zkratky dřevin", true, 511, Stred, 0, ' ', 0},
    {"DrevPodpur", "Dřevin podporující HS", true, 140, Stred, 0, ' ', 0},
    {"SpecPodminka", "Speciální podmínka pro určení řádku", true, 700, Stred, 0, ' ', 0},
};
// Half-open index range of the separate columns in SloupceDrKtg: 2 is KtgDez, 14 is SCHUphs, and
// 15 is ZkrDrev, the first one after them. The combined column has to stay at index 1. Adding,
// removing or moving a row up there means adjusting these numbers.
constexpr std::size_t PrvniOddeleny = 2, ZaOddelenymi = 15;

/// The 36 columns of a forest-type or management-set row ("lt0" ... "lt35"),
/// after the leading column when there is one. Their texts live as long as
/// the process: the table is built once per kind.
std::vector<TSloupecOkna> SloupceRadku(const char *Property, const char *Nadpis, const TSloupecOkna *Prvni)
{
    // The columns keep bare character pointers into these arrays, so the texts must outlive them.
    // Appending to a deque leaves the existing elements where they are.
    static std::deque<QByteArray> texty;
    std::vector<TSloupecOkna> sloupce;
    if (Prvni)
        sloupce.push_back(*Prvni);
    // With "SlLesTyp" and "lt", the first pass adds property "SlLesTyp0" captioned "lt0", and the
    // numbers run on from there without padding.
    for (int i = 0; i < PocetSloupcuDez; ++i) {
        texty.push_back(QByteArray(Property) + QByteArray::number(i));
        const char *property = texty.back().constData();
        texty.push_back(QByteArray(Nadpis) + QByteArray::number(i));
        sloupce.push_back({property, texty.back().constData(), true, 33, Stred, 0, ' ', 0});
    }
    return sloupce;
}

std::span<const TSloupecOkna> SloupceHospSoub()
{
    static constexpr TSloupecOkna cislo{"CisRad1", "Čis.řád.", true, 54, Stred, 0, ' ', 0};
    // Built on the first call and kept, because the returned span only points into this vector.
    // Rebuilding it on each call would also make the shared text store grow every time.
    static const std::vector<TSloupecOkna> sloupce = SloupceRadku("SlHospSoub", "hs", &cislo);
    return sloupce;
}

std::span<const TSloupecOkna> SloupceLesTyp()
{
    static const std::vector<TSloupecOkna> sloupce = SloupceRadku("SlLesTyp", "lt", nullptr);
    return sloupce;
}

// One row per grid kind. The set and the columns are given as functions, so nothing is created for
// a kind until its grid is prepared.
struct TPopisMrizky
{
    const char *Jmeno;
    std::unique_ptr<TLesniMnozina> (*PrazdnaMnozina)();
    std::span<const TSloupecOkna> (*Sloupce)();
    bool Prehled;      ///< the overview look (else the editing look)
    int PrvniRadaHeigth; ///< -1: the look's own
};

// Gives each set class a function of the same signature, so that makers of different sets fit one
// table field; the caller owns the result.
template <class M> std::unique_ptr<TLesniMnozina> Prazdna()
{
    return std::make_unique<M>();
}

const TPopisMrizky &Popis(TMrizkaDez druh)
{
    // Indexed directly by the enum value, so the rows must keep the order of TMrizkaDez: LesTyp is
    // 2 and takes the third row. The index is not checked against the table size.
    static const TPopisMrizky popisy[] = {
        {"StGrmHSZasahDez", &Prazdna<TCisHsMN>, [] { return std::span<const TSloupecOkna>(SloupceHSZasahu); }, false,
         -1},
        {"StGrmHospSoubDez", &Prazdna<THospSoubDezMN>, &SloupceHospSoub, true, 17},
        {"StGrmLesTypDez", &Prazdna<TLesTypDezMN>, &SloupceLesTyp, true, 17},
        {"StGrmSpecPodHSDez", &Prazdna<TSpecPodHSDezMN>,
         [] { return std::span<const TSloupecOkna>(SloupceSpecPodHS); }, true, -1},
        {"StGrmDrKtgDez", &Prazdna<TDrKtgDezMN>, [] { return std::span<const TSloupecOkna>(SloupceDrKtg); }, true,
         -1},
    };
    return popisy[std::size_t(druh)];
}

} // namespace

void PripravMrizkuDez(TStringGridMuj &mrizka, TMrizkaDez druh)
{
    const TPopisMrizky &popis = Popis(druh);
    mrizka.setObjectName(QString::fromLatin1(popis.Jmeno));
    if (popis.Prehled)
        mrizka.NastavStylPrehled();
    else
        mrizka.NastavStylEditace();
    if (popis.PrvniRadaHeigth >= 0)
        mrizka.SetPrvniRadaHeigth(popis.PrvniRadaHeigth);
    mrizka.SetEditing(true);
    if (druh == TMrizkaDez::LesTyp)
        mrizka.SetGridFont(platform::canvas::Font(QStringLiteral("MS Sans Serif"), 7, platform::canvas::FontStyle::Bold));
    // The descriptors follow the element class of an empty set of the table.
    const std::unique_ptr<TLesniMnozina> prazdna = popis.PrazdnaMnozina();
    // The grid only borrows the set, which is destroyed when this function ends. It is therefore
    // attached just while the descriptors are created and detached straight afterwards; otherwise
    // the grid would keep a dangling pointer.
    mrizka.SetObLesMN(prazdna.get());
    mrizka.VytvorSloupce();
    mrizka.SetObLesMN(nullptr);
    NastavSloupceMrizky(mrizka, popis.Sloupce());
    SeradSloupceMrizky(mrizka, popis.Sloupce());
}

// The loop covers indexes 1 to 14. With `dohromady` true, index 1 is shown and 2 to 14 are hidden;
// with false it is the reverse. A column without a descriptor is skipped, and the grid is updated
// once, after all the flags are set.
void NastavRezimDrKtg(TStringGridMuj &mrizka, bool dohromady)
{
    // The combined column stands just before the separate ones.
    for (std::size_t i = PrvniOddeleny - 1; i < ZaOddelenymi; ++i)
        if (TVlastnostiSloupcu *popis = PopisSloupce(mrizka, QString::fromLatin1(SloupceDrKtg[i].Property)))
            NastavViditelnost(popis, (i == PrvniOddeleny - 1) == dohromady);
    mrizka.NastavSloupce();
}
