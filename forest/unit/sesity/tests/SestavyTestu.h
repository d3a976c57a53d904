#pragma once

#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/unit/celek/E_lesCel.h"
#include "forest/unit/sesity/LesSestavy.h"
#include "forest/unit/vypocty/LesVypoc.h"
#include "platform/office/Workbook.h"
#include "platform/office/Xlsx.h"
#include "platform/office/tests/LibreOfficeCsv.h"
#include "platform/ui/ScopedInteraction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

// What the workbook tests share: a cell of a written workbook as text, and
// the fixture that writes one section from rows made by hand.

/// The cell as its text, a number rounded to four decimals ("66.6667", "3").
inline QString Bunka(const platform::office::Worksheet &list, int radek, int sloupec)
{
    if (const auto cislo = list.number(radek, sloupec))
        return QString::number(std::round(*cislo * 1e4) / 1e4, 'g', 12);
    return list.text(radek, sloupec);
}

/// An expected cell: its row, column and text ("" for an empty cell).
struct TOcekavanaBunka
{
    int Radek;
    int Sloupec;
    const char *Text;
};

/// A row given as its properties' texts.
using TRadek = std::vector<std::pair<const char *, const char *>>;

class Sestavy : public ::testing::Test
{
protected:
    Sestavy()
    {
        RegisterLesOddClasses();
        RegisterLesVypocClasses();
    }

    /// A new row of the set, named `jmeno`.
    template <class R> static R &Radek(TLesniMnozina &sada, const QString &jmeno)
    {
        sada.SetNovyPrvekVzdy(jmeno);
        return static_cast<R &>(*sada.AktualniPrvek());
    }

    /// Adds the rows to the set of that result, each named by its position.
    TLesniMnozina &Naplnit(TVysledek vysledek, std::initializer_list<TRadek> radky)
    {
        TLesniMnozina &sada = mCelek.Vysledek(vysledek);
        for (const TRadek &radek : radky) {
            sada.SetNovyPrvekVzdy(QString::number(sada.GetCount()));
            for (const auto &[vlastnost, hodnota] : radek)
                sada.AktualniPrvek()->SetPropertyAsString(QString::fromLatin1(vlastnost), QString::fromUtf8(hodnota));
        }
        return sada;
    }

    [[nodiscard]] QString Cesta(const QString &vystup) const
    {
        return QDir(mData.path()).filePath(QStringLiteral("vypocty/") + vystup + QStringLiteral(".xlsx"));
    }

    /// Writes the section of that template with `zapis`, saves it as
    /// `vystup` and reads it back.
    const platform::office::Worksheet &Zapis(void (*zapis)(TSestava &), const char *sablona, const char *vystup)
    {
        mSestava.NastavOddil(QString::fromLatin1(sablona), TUlozeniSestavy::DoVypoctu);
        mSestava.Otevri();
        zapis(mSestava);
        mSestava.Uloz(QString::fromLatin1(vystup));
        return Precti(QString::fromLatin1(vystup));
    }
    const platform::office::Worksheet &Precti(const QString &vystup)
    {
        mSesit = platform::office::readWorkbook(Cesta(vystup));
        return mSesit->sheet(0);
    }

    static void OcekavejBunky(const platform::office::Worksheet &list, std::initializer_list<TOcekavanaBunka> bunky)
    {
        for (const TOcekavanaBunka &bunka : bunky)
            EXPECT_EQ(Bunka(list, bunka.Radek, bunka.Sloupec), QString::fromUtf8(bunka.Text))
                << "row " << bunka.Radek << ", column " << bunka.Sloupec;
    }

    platform::ui::ScopedInteraction mUi;
    TLesniCelek mCelek;
    QTemporaryDir mData;
    TSestava mSestava{mCelek, mCelek.LHC(), QStringLiteral(SESITY_SABLONY), mData.path()};
    std::shared_ptr<platform::office::Workbook> mSesit;
};

