/*
 * Checks two helpers for text keys. TSkladanyKlic assembles a key from padded texts and numbers,
 * and its pieces are compared with the model's own DoplnZleva and DoplnZprava, so both ways of
 * building a key must agree character by character. TRadkyPodleKlice indexes the rows of a set by
 * the key in their names and must find them regardless of letter case.
 */
#include "forest/unit/vypocty/SkladanyKlic.h"

#include "forest/unit/vypocty/RadkyPodleKlice.h"
#include "framework/elements/Elements.h"

#include "forest/model/rutiny/LesRutiny.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(SkladanyKlic, PadsAsTheModelPads)
{
    const struct
    {
        const char16_t *text;
        qsizetype delka;
        char16_t znak;
    } texty[] = {
        {u"SM", 3, u' '}, {u"SMX", 3, u'-'}, {u"ABCD", 3, u'-'}, {u"", 2, u'-'}, {u"", 0, u'-'}, {u"Čáp", 5, u'.'},
    };
    TSkladanyKlic klic;
    for (const auto &t : texty) {
        const QString text = QString::fromUtf16(t.text);
        EXPECT_EQ(QStringView(klic.Zacni().Zleva(text, t.delka, t.znak)), DoplnZleva(text, int(t.delka), t.znak))
            << text.toStdString();
        EXPECT_EQ(QStringView(klic.Zacni().Zprava(text, t.delka, t.znak)), DoplnZprava(text, int(t.delka), t.znak))
            << text.toStdString();
    }
    // The numbers cover zero, signs, widths that are too small, and both ends of qint64. The fill
    // goes before the sign, so -5 in four places with zeros is 00-5.
    const struct
    {
        qint64 cislo;
        qsizetype delka;
        char16_t znak;
    } cisla[] = {
        {0, 0, u' '}, {7, 3, u'-'}, {-5, 2, u'0'}, {-5, 4, u'0'}, {123456, 3, u'-'}, {1234567890, 10, u'-'},
        {std::numeric_limits<qint64>::min(), 0, u' '}, {std::numeric_limits<qint64>::max(), 25, u'-'},
    };
    for (const auto &c : cisla)
        EXPECT_EQ(QStringView(klic.Zacni().Cislo(c.cislo, c.delka, c.znak)),
                  DoplnZleva(QString::number(c.cislo), int(c.delka), c.znak))
            << c.cislo;
}

TEST(SkladanyKlic, PiecesFollowEachOtherAndANewKeyStartsEmpty)
{
    TSkladanyKlic klic;
    // The pieces are 10, 3 and 4 characters wide: "--------12", "BK " and "---5".
    klic.Zacni().Cislo(12, 10, u'-').Zprava(u"BK", 3, u' ').Zleva(u"5", 4, u'-');
    EXPECT_EQ(QStringView(klic), u"--------12BK ---5");
    klic.Zacni().Cislo(90).Znak(u'_').Cislo(10).Text(u"x");
    EXPECT_EQ(QStringView(klic), u"90_10x");
}

TEST(RadkyPodleKlice, KeysMeetWhateverTheirLetterCaseAtAnyPlaceAndLength)
{
    // Every length up to 13 (hashed four characters at a step, then the
    // rest), the characters next to the letters among them, and keys past
    // ASCII, which are folded whole.
    const QString ascii = QStringLiteral("aZ-9@[`{xYz_Q");
    QStringList klice;
    for (qsizetype delka = 0; delka <= ascii.size(); ++delka)
        klice.append(ascii.first(delka));
    // "@" and "`", like "[" and "{", differ by the same bit as a capital and its small letter.
    // They are no letters, though, so each must find its own row.
    klice.append({QStringLiteral("Čáp"), QStringLiteral("žluťoučký KŮŇ 12"), QStringLiteral("@"),
                  QStringLiteral("`"), QStringLiteral("["), QStringLiteral("{")});
    TOwnerEntity mnozina;
    for (const QString &klic : klice) {
        auto *radek = new TNameElement;
        // The row's key is what follows the prefix and one blank; the empty key gives the name "P
        // ".
        radek->SetName(QStringLiteral("P ") + klic);
        mnozina.SetNextElement(radek);
    }
    TRadkyPodleKlice radky;
    radky.Postav(mnozina, QStringLiteral("P"));
    for (int i = 0; i < klice.size(); ++i) {
        const QString &klic = klice[i];
        TElement *radek = mnozina.GetElement(i);
        EXPECT_EQ(radky.Najdi(klic), radek) << klic.toStdString();
        for (qsizetype misto = 0; misto < klic.size(); ++misto) {
            QString jinak = klic;
            const QChar znak = klic[misto];
            // A character without case stays as it is, and the lookup must then succeed all the
            // same.
            jinak[misto] = znak.isUpper() ? znak.toLower() : znak.toUpper();
            EXPECT_EQ(radky.Najdi(jinak), radek) << jinak.toStdString();
            // No key contains "~", so a change at any single place has to end in a miss.
            jinak[misto] = u'~';
            EXPECT_EQ(radky.Najdi(jinak), nullptr) << jinak.toStdString();
        }
    }
    auto *pridany = new TNameElement;
    pridany->SetName(QStringLiteral("P ABCDEFGHIJ"));
    mnozina.SetNextElement(pridany);
    radky.Pridej(pridany);
    EXPECT_EQ(radky.Najdi(u"abcdefghij"), pridany) << "an appended row is found as the built ones";
}

} // namespace
