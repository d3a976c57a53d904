// Code lists and owners read from files of the data-exchange standard,
// through a reader that hands out lines given in code.

#include "forest/database/standard/CiselnikyZeStandardu.h"
#include "forest/database/standard/PrenasecZeStandardu.h"

#include "forest/model/ciselniky/LesCisOr.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "framework/elements/E_type.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

namespace {

/// A reader over lines given as the bytes of each column, as a file in code
/// page 852 holds them; at its end at once when it has no data.
class TTestovaciPrenasec : public TPrenasecZeStandardu
{
public:
    TTestovaciPrenasec(const QStringList &Hlavicka, QList<QList<QByteArray>> Radky, bool Otevren = true)
        : mRadky(std::move(Radky))
        , mPocetDatovychRadku(Otevren ? int(mRadky.size()) : -1)
    {
        for (const QString &sloupec : Hlavicka)
            mNosic.AddNameValue(sloupec.toUpper(), QString());
    }

    void NactiRadek() override
    {
        ++mCislo;
        if (Konec())
            return;
        const QList<QByteArray> &radek = mRadky[mCislo - 1];
        for (int i = 0; i < radek.size(); ++i)
            mNosic.SetItemValue(i, QString::fromLatin1(radek[i]));
    }
    [[nodiscard]] bool Konec() const override { return mCislo > mPocetDatovychRadku; }
    [[nodiscard]] int CisloNactenehoRadku() const override { return mCislo; }
    [[nodiscard]] TStringListElement &NosicHlavicka() override { return mNosic; }

private:
    QList<QList<QByteArray>> mRadky;
    int mPocetDatovychRadku;
    int mCislo = 0;
    TStringListElement mNosic;
};

TKodPopis &Kod(TKodPopisMN &Mnozina, int Index)
{
    return *static_cast<TKodPopis *>(Mnozina.GetElement(Index));
}

} // namespace

TEST(CiselnikZeStandardu, OneElementPerLineNamedByItsNumber)
{
    RegisterLesCisOrClasses();
    platform::ui::ScopedInteraction ui;
    // "Směk" and "Kůrovec ž" in code page 852; the column JINY has no property.
    TTestovaciPrenasec prenasec({"Kod", "Popis", "Jiny"}, {{"1", "Sm\xd8k", "x"},
                                                            {"1", "Sm\xd8k", "x"},
                                                            {"2", "K\x85rovec \xa7", "y"}});
    TKodPopisMN mnozina;
    NactiCiselnikZeStandardu(prenasec, mnozina);
    ASSERT_EQ(mnozina.GetCount(), 3);
    EXPECT_EQ(Kod(mnozina, 0).GetName(), "KodPop 1");
    EXPECT_EQ(Kod(mnozina, 1).GetName(), "KodPop 2"); // equal lines, two elements
    EXPECT_EQ(Kod(mnozina, 1).mPopis, QStringLiteral("Směk"));
    EXPECT_EQ(Kod(mnozina, 2).GetName(), "KodPop 3");
    EXPECT_EQ(Kod(mnozina, 2).mKod, "2");
    EXPECT_EQ(Kod(mnozina, 2).mPopis, QStringLiteral("Kůrovec ž"));
    EXPECT_EQ(Latin2NaCp1250("\xa7"), QStringLiteral("ž"));
    EXPECT_TRUE(ui->records().isEmpty());

    TTestovaciPrenasec prazdny({"Kod"}, {}, false);
    NactiCiselnikZeStandardu(prazdny, mnozina);
    EXPECT_EQ(mnozina.GetCount(), 3);
    TTestovaciPrenasec bezRadku({"Kod"}, {});
    NactiCiselnikZeStandardu(bezRadku, mnozina);
    EXPECT_EQ(mnozina.GetCount(), 3);
}

TEST(CiselnikZeStandardu, OwnerColumnsFillTheirPropertiesWithC)
{
    RegisterLesCisOrClasses();
    platform::ui::ScopedInteraction ui;
    TTestovaciPrenasec prenasec({"MAJ_KOD", "MAJ_NAZ", "MAJ_DRUH", "MAJ_KOD_C"},
                                {{"123", "Obec Lhota", "2", "999"}});
    TmajetkyMN majetky;
    NactiMajetkyZeStandardu(prenasec, majetky);
    ASSERT_EQ(majetky.GetCount(), 1);
    const auto &majitel = *static_cast<Tmajetky *>(majetky.GetElement(0));
    EXPECT_EQ(majitel.mMAJ_KOD_C, "123");
    EXPECT_EQ(majitel.mMAJ_NAZ_C, "Obec Lhota");
    EXPECT_EQ(majitel.mMAJ_DRUH_C, "2");
    EXPECT_EQ(majitel.GetName().section(u' ', -1), "1");
}
