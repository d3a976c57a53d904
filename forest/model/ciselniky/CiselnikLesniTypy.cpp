#include "forest/model/ciselniky/Ciselnik.h"

#include "framework/utils/Conversions.h"
#include "forest/model/ciselniky/StavTabulky.h"
#include "platform/data/Table.h"
#include "platform/data/Values.h"
#include "framework/elements/ElementsMessages.h"

#include <QHash>

using platform::data::Table;

/// A question as asked, before its texts are tidied: a unit asks the same
/// few in the same spelling for each of its elements.
struct TOtazkaPLT
{
    QString lt, oblast, podoblast, sloupec;
    friend bool operator==(const TOtazkaPLT &, const TOtazkaPLT &) = default;
    friend size_t qHash(const TOtazkaPLT &o, size_t seed) noexcept
    {
        return qHashMulti(seed, o.lt, o.oblast, o.podoblast, o.sloupec);
    }
};

struct TShodyPLT
{
    TStavTabulky stav;
    QHash<TOtazkaPLT, QString> hodnoty;
};

namespace {

QString BezMezer(const QString &text)
{
    QString result = text;
    return result.remove(QLatin1Char(' '));
}

/// The column of the best-matching row of tb_PLT_LT for the forest type
/// (blanks removed, upper case), region (blanks removed) and subregion (blanks
/// removed, lower case); empty when no row matches. Throws when the table
/// cannot be read.
QString NejlepsiShoda(Table *table, const QString &lt, const QString &oblast, const QString &podoblast,
                      const QString &column)
{
    // A cursor of our own, so that the range does not touch others' view of the table.
    std::unique_ptr<Table> cursor = table->newCursor();
    cursor->setIndexFieldNames(QStringLiteral("LT;PLO"));
    const platform::data::FieldDef &ltField = cursor->fields()[cursor->field(QStringLiteral("LT"))];
    const platform::data::FieldDef &ploField = cursor->fields()[cursor->field(QStringLiteral("PLO"))];
    // The types that begin with this one; a column no wider than the type
    // holds only the type itself.
    QString ltDo = lt + QLatin1Char('z');
    if (ltField.size > 0)
        ltDo.truncate(std::max<int>(int(ltField.size), int(lt.size())));
    cursor->setRange({lt, platform::data::coerceValue(ploField, QString())},
                     {ltDo, platform::data::coerceValue(ploField, QStringLiteral("999"))});
    int best = 0;
    QString value;
    for (; !cursor->eof(); cursor->next()) {
        const QString storedLt = cursor->asString(QStringLiteral("LT"));
        const QString rowLt = BezMezer(storedLt);
        const QString plo = BezMezer(cursor->asString(QStringLiteral("PLO")));
        const bool ltEqual = rowLt == lt;
        const bool ltWithin = storedLt.contains(lt);
        const bool rules[] = {
            ltEqual && plo == podoblast,  ltEqual && plo == oblast, ltWithin && plo == podoblast,
            ltWithin && plo == oblast,    ltEqual && plo.contains(oblast), ltWithin && plo.contains(oblast),
        };
        for (int i = 0; i < 6; ++i) {
            const int rank = 6 - i;
            if (rules[i]) {
                // A later row wins a tie.
                if (rank >= best) {
                    best = rank;
                    value = cursor->asString(column);
                }
                break;
            }
        }
    }
    return value;
}

} // namespace

QString tciselnik::ShodaPLT(const QString &forestType, const QString &region, const QString &subregion,
                            const QString &column)
{
    Table *table = Tabulka(TCiselnikTab::tb_PLT_LT);
    if (!table)
        return {};
    TStavTabulky stav = TStavTabulky::Z(*table);
    if (!mShodyPLT || mShodyPLT->stav != stav) {
        mShodyPLT = std::make_shared<TShodyPLT>();
        mShodyPLT->stav = std::move(stav);
    }
    TOtazkaPLT otazka{forestType, region, subregion, column};
    const auto nalezena = mShodyPLT->hodnoty.constFind(otazka);
    if (nalezena != mShodyPLT->hodnoty.cend())
        return *nalezena;
    const QString lt = BezMezer(forestType).toUpper();
    const QString oblast = BezMezer(region);
    const QString podoblast = BezMezer(subregion).toLower();
    if (lt.isEmpty() || oblast.isEmpty()) {
        mShodyPLT->hodnoty.insert(std::move(otazka), QString());
        return {};
    }
    try {
        const QString hodnota = NejlepsiShoda(table, lt, oblast, podoblast, column);
        mShodyPLT->hodnoty.insert(std::move(otazka), hodnota);
        return hodnota;
    } catch (const std::exception &error) {
        ReportFailure(table->path(), error);
        return {};
    }
}

QString tciselnik::PLTDleLTaOblasti(const QString &lt, const QString &oblast, const QString &podoblast)
{
    return ShodaPLT(lt, oblast, podoblast, QStringLiteral("PLT"));
}

int tciselnik::CIHODleLTaOblasti(const QString &lt, const QString &oblast, const QString &podoblast)
{
    return StrToIntOrZero(ShodaPLT(lt, oblast, podoblast, QStringLiteral("CIHO")).trimmed());
}

QString tciselnik::PLTDleLTaOblastiZkracene(const QString &lt, const QString &oblast, const QString &podoblast)
{
    QString plt = PLTDleLTaOblasti(lt, oblast, podoblast);
    if (plt.isEmpty())
        plt = BezMezer(lt).toUpper().left(2) + QLatin1Char('-');
    return ZkratLTNaSkupinu(plt);
}

QString tciselnik::ZkratLTNaSkupinu(const QString &lt)
{
    // Subtype codes by their group code; compared exactly ("2DV" has a capital V).
    static const QHash<QString, QString> skupiny = [] {
        const char *const table[][5] = {
            {"0K-", "0Kd", "0Kb", "0Ks"}, {"0M-", "0Mq", "0Mb"}, {"0P-", "0Pr"}, {"0R-", "0Rv", "0Ri"},
            {"0Y-", "0Yb", "0Yv", "0Yr"}, {"0Z-", "0Zv", "0Zp", "0Zs"}, {"1G-", "1Gi"}, {"1L-", "1Lq"},
            {"1M-", "1Ms", "1Mq"}, {"1O-", "1Op"}, {"1X-", "1Xh", "1Xi"}, {"1Z-", "1Zi", "1Zs"}, {"2B-", "2Bl"},
            {"2D-", "2DV", "2Dw"}, {"2H-", "2Hl"}, {"2K-", "2Kp", "2Kh"}, {"2L-", "2Lc", "2Lk"},
            {"2S-", "2Sp", "2Sl"}, {"2Z-", "2Zs"}, {"3B-", "3Bh", "3Bj"}, {"3D-", "3Dw", "3Dj"}, {"3H-", "3Hj"},
            {"3J-", "3Jh"}, {"3K-", "3Kp", "3Ks", "3Kh", "3Kj"}, {"3L-", "3Lp"}, {"3S-", "3Sp", "3Sj", "3Su"},
            {"3Y-", "3Yi"}, {"3Z-", "3Zs"}, {"4K-", "4Kp", "4Ks", "4Kh"}, {"4S-", "4Sp", "4Sh"}, {"5F-", "5Fx"},
            {"5K-", "5Ks", "5Kd"}, {"5P-", "5Pd"}, {"5Q-", "5Qr"}, {"5Z-", "5Zs"}, {"6K-", "6Kd"}, {"6L-", "6Lr"},
            {"6M-", "6Md"}, {"6N-", "6Nj"}, {"6P-", "6Pd"}, {"6Q-", "6Qd"}, {"6T-", "6Td"}, {"6Y-", "6Yj"},
            {"6Z-", "6Zj"}, {"7Z-", "7Zs"}, {"8Q-", "8Qv"}, {"8R-", "8Ri", "8Rv"}, {"8T-", "8Tv"},
            {"8V-", "8Vg", "8Vv"}, {"8Y-", "8Yv"}, {"8Z-", "8Zk", "8Zt"}, {"9K-", "9Ki"}, {"9R-", "9Rv", "9Ri"},
            {"9Y-", "9Yy", "9Yb", "9Yg"}, {"9Z-", "9Zk", "9Zi", "9Zg"},
        };
        QHash<QString, QString> map;
        for (const auto &row : table) {
            for (int i = 1; i < 5 && row[i]; ++i)
                map.insert(QString::fromLatin1(row[i]), QString::fromLatin1(row[0]));
        }
        return map;
    }();
    const QString code = lt.left(3);
    return skupiny.value(code, code);
}
