// The messages filled from the values of a finding: a value listed at the
// call and one in a list give the same text, a value is never read as a
// place, and a place beyond the values stays as it is.

#include "programs/Sardek15/checks/ZpravyKontrol.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace {

struct TPripad
{
    const char *Nazev;
    int Cislo;
    char Varianta;
    QStringList Hodnoty;
    const char *Text;
};

TEST(ZpravyKontrol, FillTheirPlacesFromTheValues)
{
    const TPripad pripady[] = {
        {"three places", 41, 'o', {QStringLiteral("12"), QStringLiteral("110"), QStringLiteral("100")},
         "Hospodářský soubor \"12\" má v DEZ obmýtí 110 ,ale v zápisníku je 100"},
        {"a value that looks like a place", 83, ' ', {QStringLiteral("%2"), QStringLiteral("1 2")},
         " Označení PSK \"%2\" neodpovídá označení etáží \"1 2\"."},
        {"a long value", 83, ' ', {QString(40, u'x'), QString()},
         " Označení PSK \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\" neodpovídá označení etáží \"\"."},
        {"fewer values than places", 41, 'd', {QStringLiteral("3")},
         "Hospodářský soubor \"3\" má v DEZ obnovní dobu %2 ,ale v zápisníku je %3"},
        {"no values", 83, ' ', {}, " Označení PSK \"%1\" neodpovídá označení etáží \"%2\"."},
    };
    for (const TPripad &p : pripady) {
        SCOPED_TRACE(p.Nazev);
        EXPECT_EQ(Zprava(p.Cislo, p.Varianta, p.Hodnoty), QString::fromUtf8(p.Text));
        // The same values listed at the call.
        std::initializer_list<QString> vypsane[] = {{}, {p.Hodnoty.value(0)}, {p.Hodnoty.value(0), p.Hodnoty.value(1)},
                                                    {p.Hodnoty.value(0), p.Hodnoty.value(1), p.Hodnoty.value(2)}};
        if (!p.Hodnoty.isEmpty()) {
            EXPECT_EQ(Zprava(p.Cislo, p.Varianta, vypsane[p.Hodnoty.size()]), QString::fromUtf8(p.Text));
        }
    }
    // A variant the number lacks, a number without messages, numbers below
    // and past every message's.
    for (const auto &[cislo, varianta] : {std::pair{41, 'x'}, {42, 'z'}, {-1, ' '}, {100000, ' '}}) {
        SCOPED_TRACE(cislo);
        EXPECT_THROW((void)Zprava(cislo, varianta, {QStringLiteral("1")}), std::logic_error);
    }
}

TEST(ZpravyKontrol, WriteWholeNumbersAsTheirDecimalTextsInAKeptText)
{
    // Signs, the ends of each width, one digit either side of a power of ten.
    const QString vzor = QStringLiteral("Hospodářský soubor \"%1\" má v DEZ obmýtí %2 ,ale v zápisníku je %3");
    const auto ocekavany = [&](const QString &a, const QString &b, const QString &c) { return vzor.arg(a, b, c); };
    QString text;
    for (const qint64 cislo : {qint64(0), qint64(-1), qint64(9), qint64(10), qint64(-99), qint64(100), qint64(999999),
                               qint64(std::numeric_limits<qint32>::min()), qint64(std::numeric_limits<qint32>::max()),
                               std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()}) {
        SCOPED_TRACE(cislo);
        ZpravaDo(text, 41, 'o', {QStringLiteral("12"), cislo, qint32(cislo)});
        EXPECT_EQ(text, ocekavany(QStringLiteral("12"), QString::number(cislo), QString::number(qint32(cislo))));
    }
    ZpravaDo(text, 41, 'o', {std::numeric_limits<quint64>::max(), 0u, QString()});
    EXPECT_EQ(text, ocekavany(QString::number(std::numeric_limits<quint64>::max()), QStringLiteral("0"), QString()));
    // A shorter message after a longer one leaves nothing of it, and a
    // message kept from the text is not written over by the next.
    ZpravaDo(text, 83, ' ', {QString(40, u'x'), 7});
    const QString drzeny = text;
    ZpravaDo(text, 41, 'd', {QStringLiteral("3")});
    EXPECT_EQ(text, QString::fromUtf8("Hospodářský soubor \"3\" má v DEZ obnovní dobu %2 ,ale v zápisníku je %3"));
    EXPECT_EQ(drzeny, QString::fromUtf8(" Označení PSK \"%1\" neodpovídá označení etáží \"7\".").arg(QString(40, u'x')));
    ZpravaDo(text, 7, 'p', {});
    EXPECT_EQ(text, QString::fromUtf8("Není vyplněna kategorie"));
}

} // namespace
