#include "programs/Folivar15/commands/Vypocty.h"

#include "forest/model/prezcele/LHCPrezCeleSesit.h"
#include "platform/data/Database.h"
#include "platform/data/ErrorText.h"
#include "platform/data/Table.h"
#include "platform/office/ExcelZapis.h"
#include "platform/office/OfficeError.h"
#include "platform/ui/Interaction.h"
#include "programs/Folivar15/commands/SlozkaVypoctu.h"

#include <exception>
#include <memory>

namespace {

namespace o = platform::office;

/// One column of the table beside "Zacatek": its column offset, and whether
/// an empty value leaves the cell empty (else it is written as 0).
struct TSloupecMZD
{
    const char16_t *Pole;
    int Posun;
    bool JenNeprazdny;
};

constexpr TSloupecMZD SloupceMZD[] = {
    {u"PrcVyhl", 1, true}, {u"SumPrcVyhl", 2, false}, {u"PrcLHP", 3, true},
    {u"SumPrcLHP", 4, false}, {u"PloTezProc", 6, false}, {u"SumPlocha", 8, false},
};

/// Writes a row per management set and the two averages weighted by the
/// felled area, which stay empty when nothing is felled.
void ZapisRadkyMZD(platform::data::Table &t, TLHC &lhc)
{
    const int hs = t.field(u"HS"), prcVyhl = t.field(u"PrcVyhl"), prcLHP = t.field(u"PrcLHP"),
              plocha = t.field(u"PloTezProc");
    int sloupce[std::size(SloupceMZD)];
    for (size_t s = 0; s < std::size(SloupceMZD); ++s)
        sloupce[s] = t.field(SloupceMZD[s].Pole);
    double a = 0, b = 0, w = 0;
    int i = 0;
    for (t.first(); !t.eof(); t.next()) {
        ++i;
        o::vlozRadekUJmena(QStringLiteral("konec"));
        o::zapisVedleJmena(QStringLiteral("Zacatek"), i, 0, t.asString(hs));
        for (size_t s = 0; s < std::size(SloupceMZD); ++s) {
            if (SloupceMZD[s].JenNeprazdny && t.isNull(sloupce[s]))
                continue;
            o::zapisCisloVedleJmena(QStringLiteral("Zacatek"), i, SloupceMZD[s].Posun, t.asFloat(sloupce[s]));
        }
        a += t.asFloat(prcVyhl) * t.asFloat(plocha);
        b += t.asFloat(prcLHP) * t.asFloat(plocha);
        w += t.asFloat(plocha);
    }
    vyplnPojmenovaneBunky(&lhc, nullptr);
    // Without a felled area the averages are undefined: the cells stay empty.
    if (w != 0) {
        o::zapisCisloVedleJmena(QStringLiteral("Suma1"), 0, 0, a / w);
        o::zapisCisloVedleJmena(QStringLiteral("Suma2"), 0, 0, b / w);
    }
}

} // namespace

bool ProcMZDDoXLS(const QString &sablona, const QString &slozkaDat, TLHC &lhc)
{
    auto &ui = platform::ui::interaction();
    o::zavriVsechnySesity();
    if (!o::otevriExcelASablonu(sablona, true)) {
        ui.error(QStringLiteral("Sestava ProcMZD.xlt nebude vytvořena. Nepodařilo se navázat spojení sExcelem"));
        return false;
    }
    const QString vypocty = SlozkaVypoctu(slozkaDat);
    const QString jmenoTabulky = QStringLiteral("MZD_Proc.db");
    std::unique_ptr<platform::data::Database> databaze;
    std::unique_ptr<platform::data::Table> tabulka;
    try {
        databaze = std::make_unique<platform::data::Database>(QStringLiteral("vypocty"), vypocty, nullptr,
                                                              platform::data::Database::Access::ReadOnly);
        tabulka = databaze->openTable(jmenoTabulky);
    } catch (const std::exception &e) {
        o::zavriVsechnySesity();
        ui.error(QStringLiteral("Nebyl proveden výpočet nebo nemohu otevřít tabulku ") + jmenoTabulky +
                 QStringLiteral(": ") + QString::fromUtf8(e.what()));
        return false;
    }
    try {
        ZapisRadkyMZD(*tabulka, lhc);
        o::ulozSesitJako(QDir(vypocty).filePath(QStringLiteral("ProcMZD.xlsx")));
    } catch (const o::OfficeError &e) {
        ui.error(e.text());
        return false;
    } catch (const std::exception &e) {
        ui.error(platform::data::errorText(e));
        return false;
    }
    return true;
}
