/*
 * Turns the collected rows into Excel workbooks, one for each entry of a decree's table. The
 * public functions choose the table, ZapisFormulare tries its forms in turn, and ZapisFormular
 * opens a template, inserts and fills the rows, fills the named cells and saves the result. Which
 * property lands in which column is decided by the tables alone, so a changed form is mostly a
 * changed entry. No workbook handle is passed around: the office calls work on the open workbook,
 * so one form has to be finished before the next is opened.
 */
#include "forest/unit/formulare/UznanePorosty.h"

#include "forest/model/prezcele/LHCPrezCeleSesit.h"
#include "forest/unit/formulare/Formulare.h"
#include "forest/unit/sesity/LesSestavyCteni.h"
#include "framework/elements/E_Class.h"
#include "platform/office/ExcelZapis.h"

#include <QDir>

namespace {

namespace o = platform::office;

/// A value of the row beside "Zacatek": its column offset and property.
struct TSloupecFormulare
{
    // A negative offset lies to the left of the name. A number left out, such as 2 in "posudek",
    // means nothing is written to that column.
    int Posun;
    // Has to match a name in TUznanePorosty::DeclareProperties; it is looked up at run time.
    const char *Vlastnost;
};

/// A form: its template, the name at which rows are inserted, whether it
/// takes the region code, and its columns.
struct TFormular
{
    // Without extension: it gives the .xlt to open, the .xls to save and the name used when the
    // form fails.
    const char *Sablona;
    const char *Konec;
    bool SKrajem;
    // The list only refers to its elements. They last here because the tables are static; a
    // TFormular put together from temporaries at run time would outlive them.
    std::initializer_list<TSloupecFormulare> Sloupce;
};

// clang-format off
const TFormular Formulare29[] = {
    {"posudek", "konec", true,
     {{0, "Drevina"}, {1, "StareOznaceniPorSkupiny"}, {3, "poradoveCisloPorostu"}, {4, "NoveOznaceniPorSkupiny"},
      {5, "oblastProvenience"}, {6, "vyskovePasmo"}, {7, "PopisBonVekZakmZast"}, {8, "PlochaSkupiny"},
      {9, "PlochaDreviny"}, {10, "FenotypTrida"}, {11, "PuvodPorostu"}, {12, "OchranLhuta"},
      {13, "NavrhOmezMytTez"}, {14, "Poznamka"}}},
    {"uznani_identif", "Konec", true,
     {{0, "oblastProvenience"}, {1, "vyskovePasmo"}, {2, "PuvodPorostu"}, {3, "vek"},
      {5, "NoveOznaceniPorSkupiny"}, {6, "PlochaSkupiny"}, {7, "PlochaDreviny"}, {8, "FenotypTrida"}}},
    {"uznani_selekt", "Konec", true,
     {{0, "EvidCisloUznaneJednotky"}, {1, "poradoveCisloPorostu"}, {2, "NoveOznaceniPorSkupiny"},
      {3, "oblastProvenience"}, {4, "vyskovePasmo"}, {5, "PopisBonVekZakmZast"}, {6, "PlochaSkupiny"},
      {7, "PlochaDreviny"}, {8, "FenotypTrida"}, {9, "PuvodPorostu"}, {10, "OchranLhuta"},
      {11, "NavrhOmezMytTez"}, {12, "Poznamka"}}},
    {"posudek_tarnek", "konec", true,
     {{0, "Drevina"}, {1, "StareOznaceniPorSkupiny"}, {3, "poradoveCisloPorostu"}, {4, "NoveOznaceniPorSkupiny"},
      {5, "oblastProvenience"}, {6, "vyskovePasmo"}, {7, "bonita"}, {8, "vek"}, {9, "Zakm"}, {10, "PopisZast"},
      {11, "PlochaSkupiny"}, {12, "PlochaDreviny"}, {13, "FenotypTrida"}, {14, "PuvodPorostu"},
      {15, "OchranLhuta"}, {16, "NavrhOmezMytTez"}, {17, "Poznamka"}}},
};

// These forms take the group's designation in four separate columns, and none of them gets the
// region code.
const TFormular Formulare44[] = {
    {"posudek10", "konec", false,
     {{-1, "poradoveCisloPorostu"}, {0, "Drevina"}, {1, "StareOznaceniPorSkupiny"}, {2, "Oddeleni"},
      {3, "Dilec"}, {4, "Porost"}, {5, "PorostniSkupina"}, {7, "oblastProvenience"}, {8, "vyskovePasmo"},
      {9, "bonita"}, {10, "vek"}, {11, "Zakm"}, {12, "Zast"}, {13, "PlochaSkupiny"}, {14, "PlochaDreviny"},
      {15, "FenotypTrida"}, {16, "PuvodPorostu"}, {17, "Poznamka"}, {18, "OchranLhuta"},
      {19, "NavrhOmezMytTez"}}},
    {"uznani_identif10", "Konec", false,
     {{-1, "Drevina"}, {0, "oblastProvenience"}, {1, "vyskovePasmo"}, {2, "PuvodPorostu"}, {3, "vek"},
      {5, "Oddeleni"}, {6, "Dilec"}, {7, "Porost"}, {8, "PorostniSkupina"}, {10, "PlochaSkupiny"},
      {11, "PlochaDreviny"}, {12, "FenotypTrida"}}},
};
// clang-format on

/// Integers as decimal text, areas with two decimals.
QString HodnotaFormulare(const TCteniVlastnosti &vlastnost, TUznanePorosty &radek)
{
    // 1.5 becomes "1.50", with a decimal point whatever the locale.
    if (vlastnost.JeRealne())
        return QString::number(vlastnost.Cislo(radek), 'f', 2);
    return vlastnost.Text(radek);
}

void ZapisFormular(const TFormular &formular, bool prvni, TUznanePorostyMN &sada, TLHC &lhc,
                   const QString &slozkaSablon, const QString &slozkaDat)
{
    const QString sablona = QDir(slozkaSablon).filePath(QString::fromLatin1(formular.Sablona) + QStringLiteral(".xlt"));
    // The first form of a run opens through another call than the later ones, so `prvni` has to
    // stay with the first table entry.
    if (!(prvni ? o::otevriExcelASablonu(sablona, true) : o::otevriSesit(sablona)))
        throw ESablonaFormulare();
    // A working name: the form's own name is given by the last step, so a form that fails midway
    // is not saved under it.
    o::ulozDoVypoctu(slozkaDat, QStringLiteral("zzz"));
    // The properties are looked up once per form, not again for every row.
    std::vector<TCteniVlastnosti> sloupce;
    for (const TSloupecFormulare &sloupec : formular.Sloupce)
        sloupce.emplace_back(TUznanePorosty::StaticClass(), sloupec.Vlastnost);
    const QString zacatek = QStringLiteral("Zacatek");
    const QString konec = QString::fromLatin1(formular.Konec);
    int i = 0;
    for (TUznanePorosty *radek : sada.Radky()) {
        ++i;
        // A line is inserted before it is filled, so the list grows with the rows. The offset
        // starts at 1, which leaves the line of "Zacatek" itself untouched.
        o::vlozRadekUJmena(konec);
        for (size_t s = 0; s < sloupce.size(); ++s)
            o::zapisVedleJmena(zacatek, i, formular.Sloupce.begin()[s].Posun, HodnotaFormulare(sloupce[s], *radek));
    }
    vyplnPojmenovaneBunky(&lhc, &sada);
    // With no region filter set this writes "0".
    if (formular.SKrajem)
        o::zapisDoJmena(QStringLiteral("kraj"), QString::number(sada.Kraj()));
    o::ulozSesitJako(o::cestaVeVypoctech(slozkaDat, QString::fromLatin1(formular.Sablona) + QStringLiteral(".xls")));
}

// N is taken from the table, so an added form needs no count to be changed.
template <size_t N>
bool ZapisFormulare(const TFormular (&formulare)[N], TUznanePorostyMN &sada, TLHC &lhc, const QString &slozkaSablon,
                    const QString &slozkaDat)
{
    o::zavriVsechnySesity();
    bool vse = true;
    // `&=` evaluates its right side even when `vse` is already false; with `&&` the first failure
    // would skip the remaining forms.
    for (size_t f = 0; f < N; ++f)
        vse &= ZkusFormular(QString::fromLatin1(formulare[f].Sablona) + QStringLiteral(".xls"), [&] {
            ZapisFormular(formulare[f], f == 0, sada, lhc, slozkaSablon, slozkaDat);
        });
    o::zavriVsechnySesity();
    return vse;
}

} // namespace

// Every row still in the set is listed, so region and species filters have to run before this
// call.
bool UznanePorosty29DoXLS(TUznanePorostyMN &sada, TLHC &lhc, const QString &slozkaSablon, const QString &slozkaDat)
{
    return ZapisFormulare(Formulare29, sada, lhc, slozkaSablon, slozkaDat);
}

bool UznanePorosty44DoXLS(TUznanePorostyMN &sada, TLHC &lhc, const QString &slozkaSablon, const QString &slozkaDat)
{
    return ZapisFormulare(Formulare44, sada, lhc, slozkaSablon, slozkaDat);
}
