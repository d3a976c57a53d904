// The Word table 6 filled from our template over a work table and its totals.

#include "programs/Rendal13/dokumenty/WordTabulka6.h"

#include "programs/Rendal13/dokumenty/tests/KontextWordu.h"
#include "programs/Rendal13/sestavy/SestavyRendalu.h"
#include "programs/Rendal13/tabulky/DataTabulky2az6.h"
#include "programs/Rendal13/vypocet/PracovniTabulky.h"

#include "platform/data/Database.h"
#include "platform/data/FieldDef.h"
#include "platform/data/Session.h"
#include "platform/text/CzechFormat.h"
#include "platform/text/PathResolver.h"

namespace {

const platform::data::FieldDefs Pole = {PoleText("Nazev", 20),   PoleCele("Kod"),         PoleRealne("Porostni"),
                                        PoleRealne("Bezlesi"),   PoleRealne("Jine_poz"),  PoleRealne("Porostni_v"),
                                        PoleRealne("Bezlesi_v"), PoleRealne("Jine_poz_v")};

// Area i: the areas i, 2i, 3i and the official areas 10i, 20i, 30i.
QVariantList Uzemi(int i)
{
    return {QStringLiteral("Území %1").arg(i), 700 + i, i, 2 * i, 3 * i, 10 * i, 20 * i, 30 * i};
}

class WordTabulka6 : public KontextWordu
{
protected:
    WordTabulka6()
    {
        mKontext.Databaze = std::make_shared<platform::data::Session>();
        mKontext.Databaze->addDatabase(QStringLiteral("RendalPracovni"), mSlozka.path(),
                                       platform::text::PathResolver(mSlozka.path()));
    }

    void Zapis(const QList<QVariantList> &radky) const
    {
        mKontext.Databaze->database(QStringLiteral("RendalPracovni"))
            ->replaceTable(QStringLiteral("TABULKA6.DB"), Pole, 0, radky);
        ZapisTabulku6(mKontext, RadkyPracovniTabulky(mKontext, QStringLiteral("TABULKA6.DB")),
                      SouctyTabulky6(mKontext));
    }
};

// The totals are written before the rows grow and move down with them: one
// area leaves row 9 empty, none leaves both data rows empty and the null
// sums of the empty table written as 0.
TEST_F(WordTabulka6, GrowsItsDataRowsToTheAreasWithTheTotalsBelowThem)
{
    for (const int n : {0, 1, 2, 4}) {
        SCOPED_TRACE(n);
        QList<QVariantList> radky;
        for (int i = 1; i <= n; ++i)
            radky << Uzemi(i);
        Zapis(radky);
        const auto d = Dokument(6);
        const int datovych = std::max(n, 2);
        ASSERT_EQ(d->rowCount(1), datovych + 8);
        EXPECT_EQ(d->cellText(1, 3, 1), QStringLiteral("Zkušební"));
        EXPECT_EQ(d->cellText(1, 3, 3), QStringLiteral("2020-2029"));
        for (int i = 1; i <= datovych; ++i) {
            const int radek = i + 7;
            EXPECT_EQ(d->cellText(1, radek, 1), i <= n ? QStringLiteral("Území %1").arg(i) : QString()) << radek;
            EXPECT_EQ(d->cellText(1, radek, 2), i <= n ? QString::number(700 + i) : QString()) << radek;
            // Official areas first.
            EXPECT_EQ(d->cellText(1, radek, 3), i <= n ? platform::text::formatNumber(10 * i, 2) : QString()) << radek;
            EXPECT_EQ(d->cellText(1, radek, 8), i <= n ? platform::text::formatNumber(3 * i, 2) : QString()) << radek;
        }
        const int soucet = datovych + 8;
        const double s = n * (n + 1) / 2.0;
        EXPECT_EQ(d->cellText(1, soucet, 1), QStringLiteral("Celkem"));
        const double nasobky[] = {10, 20, 30, 1, 2, 3};
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(d->cellText(1, soucet, k + 3), platform::text::formatNumber(nasobky[k] * s, 2))
                << "column " << k + 3;
    }
    if (const std::optional<QString> text = TextLibreOffice(6)) {
        EXPECT_TRUE(text->contains(QStringLiteral("Území 4"))) << text->toStdString();
    }
}

} // namespace
