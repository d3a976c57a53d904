#include "platform/office/ExcelAutomatizace.h"

#include "platform/office/OfficeError.h"
#include "platform/office/Workbook.h"
#include "platform/office/Xlsx.h"
#include "platform/ui/Interaction.h"

#include <algorithm>

namespace platform::office {

void vytvorExcel(std::shared_ptr<ExcelAplikace> &vysledek)
{
    vysledek = std::make_shared<ExcelAplikace>();
}

std::shared_ptr<Workbook> otevriSesitVExcelu(ExcelAplikace &aplikace, const QString &soubor)
{
    try {
        aplikace.sesity.push_back(readWorkbook(soubor));
        return aplikace.sesity.back();
    } catch (const OfficeError &error) {
        ui::interaction().error(error.text());
        return nullptr;
    }
}

void zavriSesit(ExcelAplikace &aplikace, const std::shared_ptr<Workbook> &sesit)
{
    std::erase(aplikace.sesity, sesit);
}

void pozicePojmenovaneBunky(const Workbook &sesit, const QString &jmeno, int &radek, int &sloupec)
{
    const auto target = sesit.nameTarget(jmeno);
    radek = target ? target->second.row : 0;
    sloupec = target ? target->second.column : 0;
}

void vlozRadekListu(Worksheet &list, int radek, int pocet)
{
    list.insertRows(radek, pocet);
}

void smazRadekListu(Worksheet &list, int radek)
{
    list.deleteRows(radek, radek);
}

void kopirujOblast(ExcelAplikace &aplikace, const Worksheet &list, int radek1, int sloupec1, int radek2, int sloupec2)
{
    aplikace.schranka = list.copy(CellRange::between(radek1, sloupec1, radek2, sloupec2));
}

void kopirujRadky(ExcelAplikace &aplikace, const Worksheet &list, int prvni, int posledni)
{
    aplikace.schranka = list.copy(CellRange::between(prvni, 1, posledni, kMaxColumns), true);
}

void smazOblast(Worksheet &list, int radek1, int sloupec1, int radek2, int sloupec2)
{
    list.deleteRange(CellRange::between(radek1, sloupec1, radek2, sloupec2));
}

void slucOblast(Worksheet &list, int radek1, int sloupec1, int radek2, int sloupec2)
{
    list.merge(CellRange::between(radek1, sloupec1, radek2, sloupec2));
}

void smazRadky(Worksheet &list, int prvni, int posledni)
{
    list.deleteRows(std::min(prvni, posledni), std::max(prvni, posledni));
}

void vlozDoBunky(const ExcelAplikace &aplikace, Worksheet &list, int radek, int sloupec)
{
    if (!aplikace.schranka)
        throw OfficeError(QStringLiteral("Schránka je prázdná: není co vložit."));
    list.paste(*aplikace.schranka, radek, sloupec);
}

void vlozNaRadek(const ExcelAplikace &aplikace, Worksheet &list, int radek)
{
    vlozDoBunky(aplikace, list, radek, 1);
}

void kopirujOblastNaList(const Worksheet &zdroj, int radek1, int sloupec1, int radek2, int sloupec2, Worksheet &cil,
                         int cilovyRadek, int cilovySloupec)
{
    try {
        cil.paste(zdroj.copy(CellRange::between(radek1, sloupec1, radek2, sloupec2)), cilovyRadek, cilovySloupec);
    } catch (const OfficeError &) {
        ui::interaction().error(QStringLiteral("  srow1=%1  scol1=%2  srow2=%3  scol2=%4  drow=%5  dcol=%6")
                                    .arg(radek1)
                                    .arg(sloupec1)
                                    .arg(radek2)
                                    .arg(sloupec2)
                                    .arg(cilovyRadek)
                                    .arg(cilovySloupec));
    }
}

} // namespace platform::office
