/*
 * Looks things up in the catalogue lists and turns their rows into real tables. A file name leads
 * to a table row by a search, a component leads to its cursor by position, and the two are joined
 * once in a cached array for the current generation. Creating a table goes from the row through
 * PoleTabulky, which drops columns of other editions, to PoleSloupce, which translates the types.
 * VytvorSablony repeats that for the rows marked as templates. The pointers and references handed
 * out refer to the lists or the cache, so callers must not free them.
 */
#include "forest/database/ovr98/KatalogTabulek.h"

#include "platform/data/Database.h"
#include "platform/data/DataError.h"
#include "platform/data/Table.h"

#include <QDir>

#include <array>

using platform::data::FieldDef;
using platform::data::FieldDefs;
using platform::data::FieldType;

namespace {

// Searches from the front and returns the first match, so a file name should occur once in a list.
// Case is ignored: "cis_slt.db" finds "Cis_SLT.DB". The second name is compared only where a row
// has one.
const TTabulkaKatalogu *TabulkaSeznamu(std::span<const TTabulkaKatalogu> Tabulky, const QString &Soubor)
{
    for (const TTabulkaKatalogu &tabulka : Tabulky) {
        if (Soubor.compare(QLatin1String(tabulka.Soubor), Qt::CaseInsensitive) == 0
            || (tabulka.JinySoubor && Soubor.compare(QLatin1String(tabulka.JinySoubor), Qt::CaseInsensitive) == 0))
            return &tabulka;
    }
    return nullptr;
}

} // namespace

const TTabulkaKatalogu *TabulkaKatalogu(const QString &Soubor)
{
    return TabulkaSeznamu(TabulkyKatalogu(), Soubor);
}

const TTabulkaKatalogu *TabulkaKatalogu97(const QString &Soubor)
{
    return TabulkaSeznamu(TabulkyKatalogu97(), Soubor);
}

// The enum value is the position in the list, with no range check. Pocet, which stands for "no
// master", is not a valid argument.
const TKomponentaKatalogu &Komponenta(TKomponentaOvr98 Komponenta)
{
    return Komponenty()[size_t(Komponenta)];
}

namespace {

/// The catalogue's answers for each component, resolved by file name once.
struct TKatalogKomponenty
{
    const TTabulkaKatalogu *Tabulka = nullptr;
    // Kept as a QString so that CitacKomponenty can return a reference without converting the text
    // on every call.
    QString Citac;
};

const TKatalogKomponenty &KatalogKomponenty(TKomponentaOvr98 Komponenta)
{
    // Built on the first call and kept until the program ends; C++ guarantees a single
    // initialisation even when threads arrive together. The references returned therefore stay
    // valid.
    static const auto katalog = [] {
        std::array<TKatalogKomponenty, size_t(TKomponentaOvr98::Pocet)> vysledek;
        for (size_t i = 0; i < vysledek.size(); ++i) {
            const TTabulkaKatalogu *tabulka = TabulkaKatalogu(QLatin1String(Komponenty()[i].Soubor));
            // The table pointer is tested before its counter is read, so a component whose file is
            // not in the catalogue gets nullptr and an empty counter.
            vysledek[i] = {tabulka, tabulka && tabulka->Citac ? QString::fromLatin1(tabulka->Citac) : QString()};
        }
        return vysledek;
    }();
    return katalog[size_t(Komponenta)];
}

} // namespace

const TTabulkaKatalogu *TabulkaKomponenty(TKomponentaOvr98 Komponenta)
{
    return KatalogKomponenty(Komponenta).Tabulka;
}

const QString &CitacKomponenty(TKomponentaOvr98 Komponenta)
{
    return KatalogKomponenty(Komponenta).Citac;
}

// Plain indexing again; the static_assert beside the 97 list keeps its order equal to the enum.
const TKomponentaKatalogu97 &Komponenta(TKomponentaOvr97 Komponenta)
{
    return Komponenty97()[size_t(Komponenta)];
}

// Only S and A pass a size: S becomes a 2-byte integer, while {"POPIS", A, 40} becomes a string of
// 40 characters. The A case leaves the switch for the last return.
FieldDef PoleSloupce(const TSloupecKatalogu &Sloupec)
{
    const QString jmeno = QString::fromLatin1(Sloupec.Jmeno);
    switch (Sloupec.Typ) {
    case TTypSloupce::N:
        return {jmeno, FieldType::Float};
    case TTypSloupce::S:
        return {jmeno, FieldType::Integer, 2};
    case TTypSloupce::I:
        return {jmeno, FieldType::Integer};
    case TTypSloupce::D:
        return {jmeno, FieldType::Date};
    case TTypSloupce::A:
        break;
    }
    return {jmeno, FieldType::String, Sloupec.Sirka};
}

const TSloupecKatalogu *SloupecTabulky(const TTabulkaKatalogu &Tabulka, QStringView Jmeno)
{
    for (const TSloupecKatalogu &sloupec : Tabulka.Sloupce)
        if (Jmeno.compare(QLatin1String(sloupec.Jmeno), Qt::CaseInsensitive) == 0)
            return &sloupec;
    return nullptr;
}

// With Vydani 0 only columns of mask 0 remain. A column of mask 6 is kept for edition 4, since 6 &
// 4 is not 0, but dropped for edition 1.
FieldDefs PoleTabulky(const TTabulkaKatalogu &Tabulka, unsigned Vydani)
{
    FieldDefs pole;
    for (const TSloupecKatalogu &sloupec : Tabulka.Sloupce)
        if (PlatiVeVydani(sloupec.Vydani, Vydani))
            pole.append(PoleSloupce(sloupec));
    return pole;
}

bool JeBarevnySloupec(QStringView Jmeno)
{
    return Jmeno.endsWith(QLatin1String("_br"), Qt::CaseInsensitive);
}

// Klic counts columns after the edition filter, so key columns must belong to every edition or the
// key would move to other columns. The existence check has to come before createTable for the
// promise that nothing is replaced.
void VytvorTabulkuKatalogu(platform::data::Database &Databaze, const TTabulkaKatalogu &Tabulka, unsigned Vydani,
                           const QString &Soubor)
{
    const QString soubor = Soubor.isEmpty() ? QString::fromLatin1(Tabulka.Soubor) : Soubor;
    if (Databaze.tableExists(soubor))
        throw platform::data::DataError(QStringLiteral("Tabulka %1 už existuje.").arg(Databaze.tablePath(soubor)));
    (void)Databaze.createTable(soubor, PoleTabulky(Tabulka, Vydani), Tabulka.Klic);
}

void VytvorSablony(const QString &SlozkaZdroj, const QString &SlozkaDez, unsigned Vydani)
{
    platform::data::Database zdroj(QStringLiteral("DB_QV98"), SlozkaZdroj);
    platform::data::Database dez(QStringLiteral("DB_DEZ98"), SlozkaDez);
    for (const TTabulkaKatalogu &tabulka : TabulkyKatalogu()) {
        if (!tabulka.Sablona)
            continue;
        // Anything not in DB_QV98 goes to the DEZ folder, so a code list must not be marked
        // Sablona. The first file that already exists ends the run with a DataError.
        VytvorTabulkuKatalogu(tabulka.Databaze == TDatabazeOvr98::DB_QV98 ? zdroj : dez, tabulka, Vydani);
    }
}
