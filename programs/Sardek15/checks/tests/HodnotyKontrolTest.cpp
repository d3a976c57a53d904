// The numeric reads the checks share read a float or integer property
// without making its text: they must give, bit for bit, what the text of
// the property reads as, for every value a property can hold.

#include "programs/Sardek15/checks/kontroly2/HodnotyKontrol.h"

#include "TestoveOddeleni.h"

#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassMeta.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <initializer_list>
#include <iomanip>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <utility>
#include <variant>
#include <vector>

namespace {

/// The first writable property of the element's class of one of those kinds.
const TPropInfo *VlastnostDruhu(TElement &prvek, std::initializer_list<TTypeKind> druhy)
{
    for (int i = 0; i < prvek.ClassType().PropCount(); ++i) {
        const TPropInfo &info = prvek.ClassType().Property(i);
        if (std::find(druhy.begin(), druhy.end(), info.Kind) != druhy.end() && info.HasRead() && info.HasWrite())
            return &info;
    }
    return nullptr;
}

/// A storey of a compartment and the checks' context over it.
class HodnotyKontrol : public testing::Test
{
protected:
    TTestoveOddeleni t;
    TEtaz &etaz = t.Etaz(t.Skupina(t.Porost(t.Dilec(QStringLiteral("A")), QStringLiteral("a")), QStringLiteral("1")),
                         QStringLiteral(" 1"));
    TSeznamChyb radky;
    TStavBehu beh;
    const TKontext k{t.Oddeleni(), radky, beh};
};

TEST_F(HodnotyKontrol, ANumberReadsAsTheTextOfItsPropertyReads)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    const TPropValue hodnoty[] = {
        0.0, -0.0, 1.5, 0.1 + 0.2, -123.456, 1e20, 1.5e-5, 5e-324, std::numeric_limits<double>::max(), inf, -inf,
        std::numeric_limits<double>::quiet_NaN(), qint32(0), qint32(-1), qint32(7),
        std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), QStringLiteral("1,25"),
        QStringLiteral(" 12"), QStringLiteral("-3.5"), QStringLiteral("abc"), QString(),
    };
    const std::initializer_list<TTypeKind> druhy[] = {
        {TTypeKind::tkFloat}, {TTypeKind::tkInteger}, {TTypeKind::tkString, TTypeKind::tkLString}};
    // The run keeps a descriptor by the address of its name, as the checks
    // name properties by texts that last: each name lives to the end.
    std::vector<QByteArray> jmena;
    jmena.reserve(std::size(druhy));
    for (const std::initializer_list<TTypeKind> druh : druhy) {
        const TPropInfo *info = VlastnostDruhu(etaz, druh);
        ASSERT_NE(info, nullptr) << TypeKindName(*druh.begin()).toStdString();
        const QByteArray &jmeno = jmena.emplace_back(info->Name.toLatin1());
        for (const TPropValue &hodnota : hodnoty) {
            if (hodnota.index() != ReadPropValue(etaz, *info).index())
                continue; // a value of another kind
            WritePropValue(etaz, *info, hodnota);
            const QString text = k.Text(etaz, jmeno.constData());
            SCOPED_TRACE(jmeno.toStdString() + " = " + text.toStdString());
            EXPECT_EQ(text, PropValueToString(&etaz, *info));
            if (const std::optional<qint32> cele = CeleHodnota(k, etaz, jmeno.constData()))
                EXPECT_EQ(QString::number(*cele), text);
            else
                EXPECT_NE(info->Kind, TTypeKind::tkInteger);
            EXPECT_EQ(std::bit_cast<quint64>(Cislo(k, etaz, jmeno.constData())),
                      std::bit_cast<quint64>(StrToFloatOrZero(text)));
            EXPECT_EQ(Cele(k, etaz, jmeno.constData()), StrToIntOrZero(text));
        }
    }
}

TEST_F(HodnotyKontrol, ANumberSetIsWhatItsTextTo17DigitsSets)
{
    const TPropInfo *info = VlastnostDruhu(etaz, {TTypeKind::tkFloat});
    ASSERT_NE(info, nullptr);
    const QByteArray jmeno = info->Name.toLatin1();
    constexpr double inf = std::numeric_limits<double>::infinity();
    for (const double cislo : {0.0, -0.0, 1.5, 0.1 + 0.2, -123.456, 1e20, 1.5e-5, 5e-324,
                               std::numeric_limits<double>::max(), inf, -inf, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(cislo);
        etaz.SetPropertyAsString(info->Name, QString::number(cislo, 'g', 17));
        const double textem = std::get<double>(ReadPropValue(etaz, *info));
        WritePropValue(etaz, *info, 42.0);
        NastavCislo(k, etaz, jmeno.constData(), cislo);
        EXPECT_EQ(std::bit_cast<quint64>(std::get<double>(ReadPropValue(etaz, *info))), std::bit_cast<quint64>(textem));
    }
}

TEST(PevneSTeckou, GivesTheTextOfTheGeneralRoutine)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    // Halves as 18 digits show them, carries into a new digit, values that
    // round to a signless zero, whole parts at and past the precision, and
    // values too small for the buffer.
    std::vector<double> hodnoty{0.0, -0.0, 0.0005, -0.0004, -0.0005, 0.125, 0.9995, 9.9995, 99999.9995, 999999.9995,
                                -999999.9996, 123456.7, 1234567.0, 0.1 + 0.2, 2.675, 1.0005, 1e-31, -1e-31, 1e-29,
                                5e-324, 1e300, inf, -inf, std::numeric_limits<double>::quiet_NaN(),
                                std::ldexp(1.0, -27), 0.00049999999999999999};
    std::mt19937_64 nahoda(94);
    std::uniform_real_distribution<double> plocha(-2000.0, 2000.0);
    for (int i = 0; i < 4000; ++i) {
        const double x = plocha(nahoda);
        // Areas as stored: to 2, 4 or 6 places, and the sums of a few.
        hodnoty.insert(hodnoty.end(), {x, std::round(x * 100) / 100, std::round(x * 1e4) / 1e4,
                                       std::round(x * 1e6) / 1e6 * 3, x * 1e-4});
    }
    for (const auto &[presnost, mist] : {std::pair{6, 3}, {7, 4}, {8, 5}, {1, 0}, {18, 18}, {3, 6}})
        for (const double x : hodnoty)
            ASSERT_EQ(PevneSTeckou(x, presnost, mist), CisloNaTextSTeckou(x, TFloatFormat::ffFixed, presnost, mist))
                << x << " " << presnost << " " << mist;
}

TEST(PevneSTeckou, RoundsValuesNextToAHalfOfTheLastPlaceAsTheGeneralRoutine)
{
    // A value whose digits past the places kept are a half, or within a few
    // units of the last bit of one, either side: the 18 digits decide those,
    // not the value itself. Also the largest whole parts a double holds
    // exactly at those places, and a carry into a new digit.
    std::vector<double> hodnoty;
    for (const int mist : {0, 1, 3, 5, 8, 15})
        for (const double zaklad : {0.0, 2.0, 2.67, 1234.567, 99.999, 4503599627.0, 0.0001}) {
            const double rad = std::pow(10.0, mist);
            const double pulka = (std::round(zaklad * rad) + 0.5) / rad;
            for (const double stred : {pulka, -pulka, 0x1p52 / rad, std::nextafter(0x1p52, 0.0) / rad}) {
                double dolu = stred, nahoru = stred;
                for (int i = 0; i < 4; ++i) {
                    hodnoty.insert(hodnoty.end(), {dolu, nahoru});
                    dolu = std::nextafter(dolu, -1e300);
                    nahoru = std::nextafter(nahoru, 1e300);
                }
            }
        }
    for (const double x : {0.0625, 2.675, 0.0125, 1.0005, 999.9995, 9.5, 0.5, -0.5, 1.5, 2.5})
        hodnoty.push_back(x);
    for (const int mist : {0, 1, 3, 5, 8, 15})
        for (const double x : hodnoty)
            ASSERT_EQ(PevneSTeckou(x, 18, mist), CisloNaTextSTeckou(x, TFloatFormat::ffFixed, 18, mist))
                << std::setprecision(20) << x << " " << mist;
}

TEST(MaOpakovani, FindsTwoEqualKeysInListsOfAnyLength)
{
    // Lengths on both sides of the pairwise comparison's limit, the repeat
    // first, last or absent; keys equal only in letter case or blanks differ.
    struct TPrvek
    {
        QString Klic;
    };
    const auto klic = [](TPrvek &p) { return p.Klic; };
    for (const int delka : {0, 1, 2, 15, 16, 17, 40}) {
        std::vector<TPrvek> prvky;
        for (int i = 0; i < delka; ++i)
            prvky.push_back({QStringLiteral("D%1").arg(i)});
        const auto seznam = [&] {
            QList<TPrvek *> s;
            for (TPrvek &p : prvky)
                s.append(&p);
            return s;
        };
        SCOPED_TRACE(delka);
        EXPECT_FALSE(MaOpakovani(seznam(), klic));
        if (delka < 2)
            continue;
        prvky.back().Klic = QStringLiteral("d0");
        prvky[1].Klic = QStringLiteral("D0 ");
        EXPECT_FALSE(MaOpakovani(seznam(), klic));
        prvky.back().Klic = QStringLiteral("D0");
        EXPECT_TRUE(MaOpakovani(seznam(), klic));
        prvky.back().Klic = QStringLiteral("x");
        prvky[1].Klic = QStringLiteral("D0");
        EXPECT_TRUE(MaOpakovani(seznam(), klic));
    }
    TPrvek prazdny{QString()}, prazdny2{QStringLiteral("")};
    EXPECT_TRUE(MaOpakovani(QList<TPrvek *>{&prazdny, &prazdny2}, klic));
}

} // namespace
