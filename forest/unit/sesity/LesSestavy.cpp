/*
 * Holds the state of the section being written and the cell helpers its layout writer uses.
 * NastavOddil stores the template and the way of saving, which Otevri and Uloz then act on, so it
 * has to be called before them. The helpers place cells in the current workbook, most of them
 * relative to the cell named "Zacatek".
 */
#include "forest/unit/sesity/LesSestavy.h"

#include "platform/office/ExcelZapis.h"
#include "platform/office/OfficeError.h"
#include "platform/ui/Interaction.h"

#include <QDir>

#include <cmath>

namespace o = platform::office;

TSestava::TSestava(TVysledkyCelku &Vysledky, TLHC &Lhc, QString SlozkaSablon, QString SlozkaDat)
    : Vysledky(Vysledky)
    , Lhc(Lhc)
    , mSlozkaSablon(std::move(SlozkaSablon))
    , mSlozkaDat(std::move(SlozkaDat))
{
}

QString TSestava::Sablona(const QString &Jmeno) const
{
    return QDir(mSlozkaSablon).filePath(Jmeno + QStringLiteral(".xltx"));
}

void TSestava::NastavOddil(const QString &Sablona, TUlozeniSestavy Ulozeni)
{
    mSablona = Sablona;
    mUlozeni = Ulozeni;
}

void TSestava::Otevri() const
{
    // Nothing is shown while the pass writes: the print program's menu opens
    // the workbooks afterwards.
    if (!o::otevriExcelASablonu(Sablona(mSablona), false))
        throw ESablonaNeotevrena();
}

void TSestava::Uloz(const QString &Vystup) const
{
    if (mUlozeni == TUlozeniSestavy::DoVypoctu) {
        o::ulozDoVypoctu(mSlozkaDat, Vystup);
        return;
    }
    const QString cesta = o::cestaVeVypoctech(mSlozkaDat, Vystup + QStringLiteral(".xlsx"));
    // The failure is shown and goes no further, so the pass carries on with the next section.
    try {
        o::ulozSesitJako(cesta);
    } catch (const o::OfficeError &) {
        platform::ui::interaction().error(
            (mUlozeni == TUlozeniSestavy::ExplicitneSHvezdickami
                 ? QStringLiteral("Nepodařilo se uložení do souboru ** ")
                 : QStringLiteral("Nepodařilo se uložení do souboru "))
            + cesta);
    }
}

void ZapisPodil(int Radek, int Sloupec, double Hodnota, double Celek, bool VynechatMale)
{
    // For example, 3 of 12 is written as 25.
    if (Celek != 0)
        o::zapisCislo(Radek, Sloupec, VynechatMale, Hodnota * 100 / Celek);
}

void ZapisUZacatku(int Radek, int Sloupec, const QString &Text)
{
    o::zapisVedleJmena(QStringLiteral("Zacatek"), Radek, Sloupec, Text);
}

void ZapisCisloUZacatku(int Radek, int Sloupec, double Hodnota)
{
    o::zapisCisloVedleJmena(QStringLiteral("Zacatek"), Radek, Sloupec, Hodnota);
}

void CaraSouctuUZacatku(int Radek)
{
    o::caraPodBunkamiUJmena(QStringLiteral("Zacatek"), Radek, -1, 4, 13);
}

QString ZaokrouhlenyText(double Hodnota)
{
    // In the default rounding mode 2.5 gives "2" and 3.5 gives "4"; the whole-number type keeps
    // decimals and exponents out of the text.
    return QString::number(qint64(std::nearbyint(Hodnota)));
}
