// The workbook of the recapitulation of the management book.

#include "programs/Rendal13/vypocet/RekapSesit.h"

#include "programs/Rendal13/vypocet/Rekapitulace.h"
#include "programs/Rendal13/vypocet/Zalesneni.h"

#include "platform/office/OfficeError.h"
#include "platform/office/Workbook.h"
#include "platform/office/Xlsx.h"

#include <map>

using platform::office::Worksheet;

namespace {

// Fills two sheets of a template workbook with the recapitulation and saves the result as a new
// file. UlozRekapXlsx looks up both sheets before it writes a cell and saves last, so a missing
// sheet throws before the output is touched. The numbers pass through one TPisarCisel, which sets
// the value and picks the format. Rows are counted from fixed starting positions, so the layout of
// the template and the constants here must agree.
constexpr int PrvniRadekPorostu = 5;
constexpr int SloupecHodnot = 4;   // D: the first value column of "Rekapitulace"
constexpr int ZapsanychHodnot = 12; // D to O: Zal6 is not shown

// A number cell: above 0 in whole numbers or with two decimals; 0 keeps
// the default format.
class TPisarCisel
{
public:
    // The style indexes come from this workbook's own style table, so the writer must be used only
    // with sheets of the same workbook.
    explicit TPisarCisel(platform::office::Workbook &sesit)
    {
        platform::office::CellStyle styl;
        styl.numberFormat = QStringLiteral("#0");
        mCele = sesit.styles().intern(styl);
        styl.numberFormat = QStringLiteral("#0.00");
        mDesetinne = sesit.styles().intern(styl);
    }
    void operator()(Worksheet &list, int radek, int sloupec, double hodnota, bool desetinne) const
    {
        list.setNumber(radek, sloupec, hodnota);
        if (hodnota > 0)
            list.setStyleIndex(radek, sloupec, desetinne ? mDesetinne : mCele);
    }

private:
    std::uint32_t mCele = 0;
    std::uint32_t mDesetinne = 0;
};

Worksheet &List(const platform::office::Workbook &sesit, const QString &nazev, const QString &sablona)
{
    Worksheet *list = sesit.sheet(nazev);
    if (!list)
        throw platform::office::OfficeError(QStringLiteral("Šablona %1 nemá list \"%2\".").arg(sablona, nazev));
    return *list;
}

void ZapisLHC(Worksheet &list, const TPisarCisel &cislo, const TUdajeSeznamu &lhc)
{
    cislo(list, 1, 1, lhc.kodLHC, false);
    list.setText(1, 2, lhc.nazevLHC);
}

using THodnoty = std::array<double, RkPocetHodnot>;

void ZapisHodnoty(Worksheet &list, const TPisarCisel &cislo, int radek, const THodnoty &h)
{
    // The three volumes are shown in whole numbers, the areas with two decimals: index 0, the
    // area, goes to column D as "#0.00" and index 1, the stock, to column E as "#0".
    for (int i = 0; i < ZapsanychHodnot; ++i)
        cislo(list, radek, SloupecHodnot + i, h[i], i != RkZasoba && i != RkObjemTV && i != RkObjemTO);
}

void Pricti(THodnoty &soucet, const THodnoty &h)
{
    // Adds all 13 values, including the last one, which ZapisHodnoty does not write.
    for (int i = 0; i < RkPocetHodnot; ++i)
        soucet[i] += h[i];
}

void ZapisPorosty(Worksheet &list, const TPisarCisel &cislo, const TRekapitulace &rekapitulace)
{
    // The map orders the compartments by number and gathers their stands even when they are not
    // adjacent; within a compartment the stands keep their order. The pointers lead into
    // rekapitulace.porosty, which does not change here.
    std::map<int, std::vector<const TRadekRekapitulace *>> oddeleni;
    for (const TRadekRekapitulace &r : rekapitulace.porosty)
        oddeleni[r.odd].push_back(&r);
    THodnoty celkem{};
    int radek = PrvniRadekPorostu;
    for (const auto &[odd, porosty] : oddeleni) {
        THodnoty soucet{};
        for (const TRadekRekapitulace *p : porosty) {
            // The compartment number stands only in the row of its first stand.
            if (p == porosty.front())
                cislo(list, radek, 1, odd, false);
            list.setText(radek, 2, p->dil);
            list.setText(radek, 3, p->por);
            ZapisHodnoty(list, cislo, radek++, p->h);
            Pricti(soucet, p->h);
        }
        list.setText(radek, 1, QStringLiteral("Oddělení %1:").arg(odd));
        ZapisHodnoty(list, cislo, radek, soucet);
        Pricti(celkem, soucet);
        // The subtotal takes the row after the last stand and one row stays blank: two stands in
        // rows 5 and 6 put the subtotal in row 7 and the next compartment in row 9.
        radek += 2;
    }
    // Sets the total further apart: after a subtotal in row 7 it stands in row 11. Without any
    // stand it is written in row 7 with zeros.
    radek += 2;
    list.setText(radek, 1, QStringLiteral("Celkem"));
    ZapisHodnoty(list, cislo, radek, celkem);
}

void ZapisVychovu(Worksheet &list, const TPisarCisel &cislo, const TRekapitulace &rekapitulace)
{
    const TVychovaTrid vychova = rekapitulace.Vychova();
    constexpr std::pair<int, TDruhVychovy> Bloky[] = {{2, DvProrezavky}, {10, DvProbirky}, {18, DvProbirkyDo40}};
    // The classes 1 to 3 come first and class 0, their sum, closes each block.
    constexpr int Tridy[] = {1, 2, 3, 0};
    for (const auto &[prvni, druh] : Bloky)
        for (int i = 0; i < 4; ++i) {
            const TRozsahVychovy &r = vychova[Tridy[i]][druh];
            // The blocks fill rows 5 to 8, 13 to 16 and 21 to 24.
            const int radek = prvni + 3 + i;
            cislo(list, radek, 2, r.nasobna, true);
            cislo(list, radek, 3, r.manipulacni, true);
            // The average number of interventions: a multiplied area of 15 on 10 treated gives
            // 1.5, and 0 stands where nothing was treated.
            cislo(list, radek, 4, r.manipulacni > 0 ? r.nasobna / r.manipulacni : 0, true);
            cislo(list, radek, 5, r.manipulacniNalehava, true);
        }
}

} // namespace

void UlozRekapXlsx(const QString &sablona, const QString &soubor, const TRekapitulace &rekapitulace,
                   const TUdajeSeznamu &lhc)
{
    const std::shared_ptr<platform::office::Workbook> sesit = platform::office::readWorkbook(sablona);
    // The file is read from a template but is to be saved as an ordinary workbook.
    sesit->setTemplate(false);
    const TPisarCisel cislo(*sesit);
    Worksheet &porosty = List(*sesit, QStringLiteral("Rekapitulace"), sablona);
    Worksheet &vychova = List(*sesit, QStringLiteral("Výchova"), sablona);
    ZapisLHC(porosty, cislo, lhc);
    ZapisPorosty(porosty, cislo, rekapitulace);
    ZapisLHC(vychova, cislo, lhc);
    ZapisVychovu(vychova, cislo, rekapitulace);
    platform::office::saveWorkbook(*sesit, soubor);
}
