#include "forest/model/ciselniky/Ciselnik.h"

#include "platform/data/Table.h"
#include "platform/data/Values.h"

using platform::data::Table;

namespace {

/// The rows of the cursor within the key range (odd, dil, por, -1) to
/// (odd, dil, por, 99999) of Tb_PorKtg1; an empty designation is a blank key.
std::vector<QVariantList> RadkyRozsahu(Table &cursor, const QString &odd, const QString &dil, const QString &por)
{
    const QStringList names{QStringLiteral("ODD"), QStringLiteral("DIL"), QStringLiteral("POR"), QStringLiteral("ID")};
    const QStringList from{odd, dil, por, QStringLiteral("-1")};
    const QStringList to{odd, dil, por, QStringLiteral("99999")};
    QVariantList start;
    QVariantList end;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const platform::data::FieldDef &def = cursor.fields()[cursor.field(names[i])];
        start.append(platform::data::coerceValue(def, from[i]));
        end.append(platform::data::coerceValue(def, to[i]));
    }
    cursor.setRange(start, end);
    std::vector<QVariantList> rows;
    for (; !cursor.eof(); cursor.next())
        rows.push_back(cursor.values());
    return rows;
}

/// "a/b/a//c" without repeated and empty items: "a/b/c".
QString BezDuplicit(const QString &joined)
{
    QStringList items;
    for (const QString &item : joined.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (!items.contains(item))
            items.append(item);
    }
    return items.join(QLatin1Char('/'));
}

} // namespace

QStringList tciselnik::HodnotyPorostu(const QString &column, const QString &odd, const QString &dil,
                                      const QString &por)
{
    Table *table = Tabulka(TCiselnikTab::Tb_PorKtg1);
    if (!table || table->fieldIndex(column) < 0)
        return {};
    // A cursor of our own: the ranges must not move the database layer's cursor.
    std::unique_ptr<Table> cursor = table->newCursor();
    cursor->setIndexFieldNames(QStringLiteral("ODD;DIL;POR;ID"));
    const int field = cursor->field(column);
    const platform::data::FieldDef &oddField = cursor->fields()[cursor->field(QStringLiteral("ODD"))];
    const QVariant oddKey = platform::data::coerceValue(oddField, odd);
    cursor->setRange({oddKey}, {oddKey});
    std::vector<QVariantList> rows;
    if (!cursor->isEmpty()) {
        for (const auto &[d, p] : {std::pair{dil, por}, std::pair{dil, QString()}, std::pair{QString(), QString()}}) {
            rows = RadkyRozsahu(*cursor, odd, d, p);
            if (!rows.empty())
                break;
        }
    }
    // The unit-wide default rows stand under compartment "0".
    if (rows.empty())
        rows = RadkyRozsahu(*cursor, QStringLiteral("0"), QString(), QString());
    QStringList values;
    for (const QVariantList &row : rows)
        values.append(row.value(field).toString());
    return values;
}

QString tciselnik::SpojBezDuplicit(const QString &column, const QString &odd, const QString &dil,
                                   const QString &por)
{
    QStringList values;
    for (QString value : HodnotyPorostu(column, odd, dil, por)) {
        value.remove(QLatin1Char(' '));
        if (!value.isEmpty() && value != QLatin1String("0"))
            values.append(value);
    }
    return BezDuplicit(values.join(QLatin1Char('/')));
}

QString tciselnik::KategorieZTabulkyPorostu(const QString &odd, const QString &dil, const QString &por)
{
    const QString result = SpojBezDuplicit(QStringLiteral("Kategorie"), odd, dil, por);
    return result.isEmpty() ? QStringLiteral("10") : result;
}

QString tciselnik::ZvlStZTabulkyPorostu(const QString &odd, const QString &dil, const QString &por)
{
    return SpojBezDuplicit(QStringLiteral("Org_Uroven2"), odd, dil, por);
}

QString tciselnik::TextyZTabulkyPorostu(const QString &odd, const QString &dil, const QString &por)
{
    QString text;
    for (const QString &value : HodnotyPorostu(QStringLiteral("Poznamka"), odd, dil, por)) {
        text += value;
        if (!text.endsWith(QLatin1Char(';')))
            text += QLatin1Char(';');
    }
    return text;
}
