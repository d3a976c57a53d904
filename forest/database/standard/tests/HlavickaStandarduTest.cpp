#include "forest/database/standard/HlavickaStandardu.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

TEST(HlavickaStandardu, ColumnsSeparatorsAndCountOfTheHeaderOnly)
{
    QTemporaryDir slozka;
    const auto soubor = [&](const QByteArray &obsah) {
        const QString cesta = slozka.filePath("JP.FST");
        QFile f(cesta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(obsah);
        return cesta;
    };

    const THlavickaStandardu hlavicka = NactiHlavickuStandardu(soubor("@\r\n&\r\n3\r\nodd\r\ndil\r\npor\r\n2\r\n1@a@1\r\n"));
    EXPECT_EQ(hlavicka.OddelovacPropert, u'@');
    EXPECT_EQ(hlavicka.OddelovacMeziNasobnymiHodnotami, u'&');
    EXPECT_EQ(hlavicka.Sloupce, (QStringList{"ODD", "DIL", "POR"}));
    EXPECT_EQ(hlavicka.PocetDatovychRadku, 2);

    // A lone LF stays in the line, as the readers of the standard take it;
    // a count without digits is 0; a file that ends early gives what it has.
    const THlavickaStandardu lf = NactiHlavickuStandardu(soubor("@\r\n&\r\n2\r\nODD\nPOR\r\n"));
    EXPECT_EQ(lf.Sloupce, QStringList{"ODD\nPOR"});
    EXPECT_EQ(lf.PocetDatovychRadku, 0);

    const THlavickaStandardu chybi = NactiHlavickuStandardu(slozka.filePath("BZL.FST"));
    EXPECT_TRUE(chybi.Sloupce.isEmpty());
    EXPECT_EQ(chybi.PocetDatovychRadku, -1);

    EXPECT_THROW((void)NactiHlavickuStandardu(soubor("@\r\n\r\n1\r\nODD\r\n0\r\n")), EHlavickaStandardu);
    EXPECT_THROW((void)NactiHlavickuStandardu(soubor("")), EHlavickaStandardu);
}

} // namespace
