/*
 * Checks how the areas of stand groups add up by complex, by management-set group and forest type,
 * and by trophic series, and checks the list of complexes itself. A test describes its groups as
 * TTypSkupiny values, the fixture turns them into a compartment, Zpracuj runs a result set over it
 * and Uloz returns the written records for comparison. The areas are powers of two, so a sum shows
 * which groups went into it. The fixture keeps the groups in the order of their description, which
 * lets a test name the group a message is about.
 */
#include "forest/unit/vypocty/LesVypocLesniTypy.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/unit/tests/VysledkyTestu.h"

#include <QSet>

namespace {

/// A stand group for the tests: its forest type, own complex, area and the
/// management set of its first storey (no storey for HS 0).
struct TTypSkupiny
{
    // May be empty or a single character; the trophic series test uses both.
    const char *LT;
    // Empty for no complex of its own; the type then decides, as with "4K1", which counts in 4K.
    const char *SLT;
    double Plocha;
    int HS = 245;
};

class LesniTypyTest : public VysledkyTest
{
protected:
    // Builds one stand with a group for each description, numbered from 1, and returns the current
    // compartment, which holds that stand. A second call in the same test would append its groups
    // to mSkupiny behind the first ones.
    TOddeleni &Oddeleni(std::initializer_list<TTypSkupiny> typy)
    {
        TPorost &porost = mCelek.NovyPorost(5);
        int cislo = 1;
        for (const TTypSkupiny &typ : typy) {
            // The description of the group takes a plain pointer, so the text has to stay in a
            // variable until PridejSkupinu has returned.
            const QByteArray psk = QByteArray::number(cislo++);
            TPorostniSkupina &skupina = PridejSkupinu(porost, {psk.constData(), typ.Plocha, typ.LT});
            skupina.SetPropertyAsString(QStringLiteral("SLT"), QString::fromLatin1(typ.SLT));
            mSkupiny.append(&skupina);
            // The storey has the whole area of its group. HS 0 leaves the group without a storey,
            // the case the management-set test expects to be reported.
            if (typ.HS != 0)
                PridejEtaz(skupina, {"1", 40, typ.Plocha, typ.HS});
        }
        return *mCelek.Lhc().AktualniOddeleni();
    }

    // Pointers to groups of the model, not owned here; index 2 is the third group described.
    QList<TPorostniSkupina *> mSkupiny;
};

TEST_F(LesniTypyTest, GroupCountsInItsOwnTypeOfTheListElseInItsComplex)
{
    TPlochyLesnichTypuKorbelMN soubory;
    // "4K9" is in the list itself and takes 1 ha. "4K1" is not, so its 2 ha go to 4K, while the
    // last group has its own complex 5S and takes 8 ha there. "9Q" is neither a listed type nor a
    // listed complex and ends in the message.
    Zpracuj(soubory, Oddeleni({{"4K9", "", 1.0}, {"4K1", "", 2.0}, {"9Q", "", 4.0}, {"4K1", "5S", 8.0}}));
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("\"9Q\" nebyl v tabulce nalezen.  :")
                                    + TNazvyLesOdd::CeleOznaceni(*mSkupiny[2])});
    EXPECT_DOUBLE_EQ(soubory.SumaPlochy(), 11.0); // 1 + 2 + 8; the 4 ha of 9Q are not counted
    const TZapsanaTabulka tabulka = Uloz(soubory, QStringLiteral("LT_LT.db"));
    // Only complexes with area, in the order of the list.
    OcekavaneRadky(tabulka.Radky,
                   {{QStringLiteral("4K9"), QStringLiteral("Kyselá bučina svahová"), QStringLiteral("EXPONOVANÁ"), 1.0},
                    {QStringLiteral("4K"), QStringLiteral("Kyselá bučina"), QStringLiteral("KYSELÁ"), 2.0},
                    {QStringLiteral("5S"), QStringLiteral("Svěží jedlová bučina"), QStringLiteral("ŽIVNÁ"), 8.0}});
}

TEST_F(LesniTypyTest, AreaOfAnEcologicalSeriesSumsItsComplexesExactlyByName)
{
    TPlochyLesnichTypuKorbelMN soubory;
    Zpracuj(soubory, Oddeleni({{"4M", "", 1.0}, {"4K", "", 2.0}, {"4I", "", 4.0}, {"4S", "", 8.0}, {"4K9", "", 16.0}}));
    EXPECT_DOUBLE_EQ(soubory.PlochaEkologickeRady(QStringLiteral("KYSELÁ")), 7.0); // M + K + I
    // 4K9 has the letter K like 4K, but it is a complex of its own in another series, so its 16 ha
    // are missing from the acid sum above.
    EXPECT_DOUBLE_EQ(soubory.PlochaEkologickeRady(QStringLiteral("EXPONOVANÁ")), 16.0);
    // The name is compared with regard to case; a name that matches no series gives 0.
    EXPECT_DOUBLE_EQ(soubory.PlochaEkologickeRady(QStringLiteral("kyselá")), 0.0);
}

TEST_F(LesniTypyTest, GroupCountsByTheGroupOfItsFirstStoreysManagementSet)
{
    TPlochyLesnichTypuMN typy;
    // The expected group is the set without its last digit and without thousands: 245 and 1243
    // give 24, 3 gives 0. The third group has no storey, so it is reported and its 4 ha reach no
    // row.
    Zpracuj(typy, Oddeleni({{"4K9", "", 1.0, 245}, {"4K9", "", 2.0, 1243}, {"5S", "", 4.0, 0}, {"4K9", "", 8.0, 3}}));
    EXPECT_EQ(Zpravy(), QStringList{TNazvyLesOdd::CeleOznaceni(*mSkupiny[2]) + QStringLiteral("neobsahuje žádnou etáž")});
    const QList<TPlochyLesnichTypu *> radky = PrvkyMnoziny<TPlochyLesnichTypu>(typy);
    // The set holds group 24 first, while the written table below starts with group 0.
    ASSERT_EQ(radky.size(), 2);
    // The key is the group padded with "-" to three places, followed by the forest type: "-24" +
    // "4K9", and "--0" + "4K9" for the other row.
    EXPECT_EQ(radky[0]->CHS_LT(), QStringLiteral("-244K9")); // 245 and 1243 both in group 24
    EXPECT_EQ(radky[0]->SLT(), QStringLiteral("4K"));
    EXPECT_EQ(radky[1]->CHS_LT(), QStringLiteral("--04K9"));
    const TZapsanaTabulka tabulka = Uloz(typy, QStringLiteral("CHS_LT.db"));
    OcekavaneRadky(tabulka.Radky, {{0, QStringLiteral("4K9"), 8.0}, {24, QStringLiteral("4K9"), 3.0}});
}

TEST_F(LesniTypyTest, TrophicSeriesFollowsTheSecondLetterOfTheForestType)
{
    TPlochyTrofickychRadMN rady;
    // Kyselá gets 16 (3K) + 64 (2M) = 80. The 2, 4 and 8 ha of "4", "" and "4E" appear in no row.
    Zpracuj(rady, Oddeleni({{"5S", "", 1.0}, {"4", "", 2.0}, {"", "", 4.0}, {"4E", "", 8.0}, {"3K", "", 16.0},
                            {"1X", "", 32.0}, {"2M", "", 64.0}}));
    // Without PripravRadky the rows come in the order the series first occur;
    // a type of one character, none, or an unknown letter is in no series.
    OcekavaneRadky(Uloz(rady, QStringLiteral("TROF.db")).Radky,
                   {{QStringLiteral("Živná řada  (S,F,C,B,W,H)"), 1.0},
                    {QStringLiteral("Kyselá řada  (M,K,N,I)"), 80.0},
                    {QStringLiteral("Extrémní řada  (X,Z,Y)"), 32.0}});

    TPlochyTrofickychRadMN pripravene;
    // Has to run before Zpracuj: it creates the eight series in their fixed order, and the areas
    // then go into these rows. Series without area are therefore written with 0, and the order no
    // longer depends on the groups.
    pripravene.PripravRadky();
    Zpracuj(pripravene, *mCelek.Lhc().AktualniOddeleni());
    OcekavaneRadky(Uloz(pripravene, QStringLiteral("TROF.db")).Radky,
                   {{QStringLiteral("Extrémní řada  (X,Z,Y)"), 32.0},
                    {QStringLiteral("Kyselá řada  (M,K,N,I)"), 80.0},
                    {QStringLiteral("Živná řada  (S,F,C,B,W,H)"), 1.0},
                    {QStringLiteral("Řada obohacená humusem /javorová/(D,A,J)"), 0.0},
                    {QStringLiteral("Řada obohacená vodou /jasanová/(L,U,V)"), 0.0},
                    {QStringLiteral("Oglejená řada  (O,P,Q)"), 0.0},
                    {QStringLiteral("Podmáčená řada  (T,G)"), 0.0},
                    {QStringLiteral("Rašelinná řada  (R)"), 0.0}});
}

/// The ecological series of a complex by the letter rule of the list.
QString RadaPodlePismene(const QString &kod)
{
    // The code needs at least two characters; the digit before the letter matters only for 5U.
    const QChar pismeno = kod.at(1);
    // Codes of three characters are decided before the letter table, because the table would put
    // 4K9 into the series of 4K.
    if (kod.size() == 3)
        return pismeno == u'V' ? QStringLiteral("PODMÁČENÁ") : QStringLiteral("EXPONOVANÁ");
    // An exception to the table, which puts 1U and 3U into LUŽNÍ, so it has to be tested first.
    if (kod == QLatin1String("5U"))
        return QStringLiteral("EXPONOVANÁ");
    // Each letter stands in one row only, so the order of the rows does not matter. The grouping
    // differs from the trophic series: N is EXPONOVANÁ here but belongs to Kyselá řada there.
    const std::pair<const char *, const char *> rady[] = {
        {"XZYJ", "EXTRÉMNÍ"}, {"NFAC", "EXPONOVANÁ"}, {"MKI", "KYSELÁ"},   {"SBHDW", "ŽIVNÁ"},
        {"VOPQ", "OGLEJENÁ"}, {"TG", "PODMÁČENÁ"},    {"R", "RAŠELINNÁ"}, {"LU", "LUŽNÍ"}};
    for (const auto &[pismena, rada] : rady)
        if (QString::fromLatin1(pismena).contains(pismeno))
            return QString::fromUtf8(rada);
    // A letter outside the table gives an empty series, which makes the comparison with a series
    // named in the list fail.
    return {};
}

TEST(SouboryLesnichTypu, ListHoldsTheComplexesInOrderWithSeriesAndNamesByTheirRules)
{
    // The order is part of the expectation, since the codes are compared by position below.
    const QStringList kody = QStringLiteral(
        "0X 1X 2X 3X 4X 0Z 1Z 2Z 3Z 4Z 5Z 6Z 7Z 8Z 9Z 0Y 2Y 3Y 4Y 5Y 6Y 7Y 8Y 1J 3J 5J 6J 0N 1N 2N 3N 4N 5N 6N "
        "7N 8N 3F 4F 5F 6F 7F 8F 1A 2A 3A 4A 5A 6A 8A 0C 1C 2C 3C 4C 5C 0K9 1K9 2K9 3K9 4K9 5K9 6K9 7K9 8K9 9K9 "
        "2S9 3S9 4S9 5S9 6S9 7S9 8S9 0M9 1M9 2M9 3M9 4M9 5M9 6M9 7M9 8M9 1B9 2B9 3B9 4B9 5B9 6B9 7B9 1D9 2D9 3D9 "
        "4D9 5D9 6D9 5U 0M 1M 2M 3M 4M 5M 6M 7M 8M 0K 1K 2K 3K 4K 5K 6K 7K 8K 9K 1I 2I 3I 4I 5I 6I 1S 2S 3S 4S 5S "
        "6S 7S 8S 1B 2B 3B 4B 5B 6B 7B 1H 2H 3H 4H 5H 6H 1D 2D 3D 4D 5D 6D 1W 2W 3W 4W 5W 1V 2V 3V 4V 5V 6V 7V 8V "
        "0O 1O 2O 3O 4O 5O 6O 7O 8O 0P 1P 2P 3P 4P 5P 6P 7P 8P 0Q 1Q 2Q 3Q 4Q 5Q 6Q 7Q 8Q 0T 1T 2T 3T 5T 6T 7T 8T "
        "0G 1G 2G 3G 4G 5G 6G 7G 8G 1V9 2V9 3V9 4V9 5V9 6V9 7V9 8V9 0R 3R 4R 5R 6R 7R 8R 9R 1L 2L 3L 5L 6L 1U 3U")
                                .split(u' ');
    ASSERT_EQ(kody.size(), 227);
    const auto soubory = SouboryLesnichTypu();
    // Stops the test on a different size, because the loop indexes both lists with the same
    // number.
    ASSERT_EQ(soubory.size(), 227u);
    // Collected before the loop, because a code such as 0K9 stands ahead of its base 0K, whose
    // name is needed to check it.
    QHash<QString, QString> nazvy;
    for (const TSouborLesnichTypu &s : soubory)
        nazvy.insert(QString::fromLatin1(s.Kod), QString::fromUtf8(s.Nazev));
    for (qsizetype i = 0; i < kody.size(); ++i) {
        const TSouborLesnichTypu &s = soubory[size_t(i)];
        const QString kod = QString::fromLatin1(s.Kod);
        EXPECT_EQ(kod, kody[i]);
        EXPECT_EQ(QString::fromUtf8(s.EkologickaRada), RadaPodlePismene(kod)) << s.Kod;
        EXPECT_FALSE(nazvy.value(kod).isEmpty()) << s.Kod;
        // 8V9 is left out because it has the same name as 8V, without a suffix; the samples below
        // check both.
        if (kod.size() == 3 && kod != QLatin1String("8V9")) {
            const QString zaklad = nazvy.value(kod.left(2));
            // The adjective agrees with the noun: "Kyselý bor" becomes "Kyselý bor svahový",
            // "Kyselá bučina" becomes "Kyselá bučina svahová".
            const QString pripona = kod.at(1) == u'V'          ? QStringLiteral(" podmáčená")
                                    : zaklad.endsWith(u"bor") ? QStringLiteral(" svahový")
                                                              : QStringLiteral(" svahová");
            EXPECT_EQ(nazvy.value(kod), zaklad + pripona) << s.Kod;
        }
    }
    // The suffix rule only compares names of the list with each other, so a few names are also
    // checked against fixed texts.
    for (const auto &[kod, nazev] : {std::pair{"0X", "Dealpinský bor"}, {"5K", "Kyselá jedlová bučina"},
                                     {"5K9", "Kyselá jedlová bučina svahová"}, {"0K9", "Kyselý bor svahový"},
                                     {"5U", "Vlhká jasanová javořina"}, {"0R", "rašelinný bor"},
                                     {"3U", "Javorová jasenina"}, {"8V9", "Podmáčená klenová smrčina"},
                                     {"8V", "Podmáčená klenová smrčina"}})
        EXPECT_EQ(nazvy.value(QString::fromLatin1(kod)), QString::fromUtf8(nazev)) << kod;

    // A new set holds every complex of the list with area 0.
    TPlochyLesnichTypuKorbelMN set;
    const QList<TPlochyLesnichTypuKorbel *> radky = PrvkyMnoziny<TPlochyLesnichTypuKorbel>(set);
    ASSERT_EQ(radky.size(), 227);
    // 55 codes precede 0K9 and 4K9 is the fifth of the K9 codes, which gives index 59.
    EXPECT_EQ(radky[59]->GetName(), QStringLiteral("LT 4K9"));
    EXPECT_EQ(radky[59]->mNazevLT, QStringLiteral("Kyselá bučina svahová"));
    EXPECT_EQ(set.SumaPlochy(), 0.0);
}

} // namespace
