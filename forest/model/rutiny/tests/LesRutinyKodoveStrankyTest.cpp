#include "forest/model/rutiny/LesRutiny.h"

#include "platform/text/CodePage.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1250NaLatin2, LettersTo852Bytes)
{
    EXPECT_EQ(Cp1250NaLatin2(QStringLiteral("Žluťoučký kůň")), QByteArray("\xA6lu\x9Cou\x9F" "k\xEC k\x85\xE5"));
    EXPECT_EQ(Cp1250NaLatin2(QString()), QByteArray());
    // Ö and ö take the bytes of Ô and ô, as the model's files have them.
    EXPECT_EQ(Cp1250NaLatin2(QStringLiteral("Öö")), QByteArray("\xE2\x93"));
    EXPECT_EQ(Cp1250NaLatin2(QStringLiteral("a@&b")), QByteArray("a@&b"));
}

TEST(Cp1250NaLatin2, CharacterOutsideWindows1250IsAnError)
{
    EXPECT_THROW((void)Cp1250NaLatin2(QStringLiteral("€ ok, ☃ not")), platform::text::EncodeError);
}

TEST(Cp1250NaLatin2ProFST, SeparatorsBecomeBlanks)
{
    EXPECT_EQ(Cp1250NaLatin2ProFST(QStringLiteral("Žluť@&")), QByteArray("\xA6lu\x9C  "));
}

TEST(Latin2NaCp1250, RoundTripsTheLetters)
{
    const QString letters = QStringLiteral("ÁÉÍĹÓŔÚÝáéíĺóŕúýČĎĚĽŇÖŘŠŤŮŽčďěľňöřšťůž plain");
    EXPECT_EQ(Latin2NaCp1250(Cp1250NaLatin2(letters)), letters);
    EXPECT_EQ(Latin2NaCp1250(QByteArray("\xAC\xA0")), QStringLiteral("Čá"));
}

TEST(DbfTextNaCp1250, FirstOccurrenceDecides)
{
    EXPECT_EQ(DbfTextNaCp1250(QByteArray("\xC7\xE1p")), QStringLiteral("Čáp"));
    // 0xC5, 0xE0 and 0xE5 stand twice: Á, ŕ and ĺ win.
    EXPECT_EQ(DbfTextNaCp1250(QByteArray("\xC5\xE0\xE5")), QStringLiteral("Áŕĺ"));
    EXPECT_EQ(DbfTextNaCp1250(QByteArray("\x80\xA2")), QStringLiteral("řŠ"));
}

TEST(BezDiakritiky, BaseLetters)
{
    EXPECT_EQ(BezDiakritiky(QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy ĹŔÖ")),
              QStringLiteral("Prilis zlutoucky kun upel dabelske ody LRO"));
    EXPECT_EQ(BezDiakritiky(QStringLiteral("Ärger ß")), QStringLiteral("Ärger ß")) << "only the 38 letters";
}

} // namespace
