#include "forest/model/obec/LesTabulky.h"

#include "framework/elements/E_type.h"
#include "platform/data/DataError.h"
#include "platform/data/Table.h"
#include "platform/ui/Interaction.h"

#include <QList>

namespace {

/// One item of a property-to-field map.
struct TMapovani
{
    QString properta;
    QString pole;
    bool klic = false;
};

QList<TMapovani> Mapovani(TStringListElement *map)
{
    QList<TMapovani> items;
    if (!map)
        return items;
    const QLatin1StringView keyMark("index:");
    for (int i = 0; i < map->GetCount(); ++i) {
        TStringElement *item = map->GetItem(i);
        if (!item)
            continue;
        QString name = item->GetName();
        QString compact = QString(name).remove(u' ');
        TMapovani entry{name, item->GetAsString().trimmed()};
        if (compact.startsWith(keyMark, Qt::CaseInsensitive)) {
            entry.klic = true;
            entry.properta = compact.mid(keyMark.size());
        }
        items.append(entry);
    }
    return items;
}

QString NazevTabulky(const platform::data::Table &table)
{
    return table.path();
}

QString BezMezer(QString text)
{
    return text.remove(u' ');
}

} // namespace

bool VytvorIndexTabulky(platform::data::Table &table, TStringListElement *map, const QString &indexName)
{
    Q_UNUSED(indexName) // indexes of our engine are built on demand and need no name
    QStringList keyFields;
    for (const TMapovani &item : Mapovani(map)) {
        if (item.klic)
            keyFields.append(item.pole);
    }
    const QString fields = keyFields.join(u';');
    table.close();
    try {
        table.setIndexFieldNames(fields);
    } catch (const std::exception &) {
        platform::ui::interaction().message(QStringLiteral("V tabulce ") + NazevTabulky(table) +
                                            QStringLiteral(" nelze vytvořit index \"") + fields + u'"');
        return false;
    }
    try {
        table.open();
    } catch (const std::exception &) {
        platform::ui::interaction().message(QStringLiteral("Tabulku ") + NazevTabulky(table) +
                                            QStringLiteral(" s indexem \"") + fields +
                                            QStringLiteral("\" nelze otevřít."));
        return false;
    }
    return true;
}

void NactiPrvekZTabulky(platform::data::Table &table, TElement *element, TStringListElement *map)
{
    if (!element)
        return;
    const QList<TMapovani> items = Mapovani(map);
    QStringList keyFields;
    QVariantList key;
    for (const TMapovani &item : items) {
        if (item.klic && element->HasProperty(item.properta)) {
            keyFields.append(item.pole);
            key.append(element->GetPropertyAsString(item.properta));
        }
    }
    if (key.isEmpty() || !table.locate(keyFields.join(u';'), key))
        return;
    for (const TMapovani &item : items) {
        if (element->HasProperty(item.properta) && table.hasField(item.pole))
            element->SetPropertyAsString(item.properta, table.asString(item.pole));
    }
}

bool OverMapovaniTabulky(platform::data::Table &table, TElement *element, TStringListElement *map)
{
    bool ok = true;
    for (const TMapovani &item : Mapovani(map)) {
        if (element && element->HasProperty(item.properta)) {
            if (!table.hasField(item.pole)) {
                platform::ui::interaction().message(u'"' + item.pole + QStringLiteral("\" není v tabulce ") +
                                                    NazevTabulky(table));
                ok = false;
            }
        } else {
            platform::ui::interaction().message(u'"' + item.properta.toUpper() +
                                                QStringLiteral("\" neni v načítaném nexorovkém prvku."));
            ok = false;
        }
    }
    return ok;
}

TNoveOznaceni NajdiNoveOznaceni(platform::data::Table &overlay, const QString &DILEC, const QString &POROST,
                                const QString &SKUPINA)
{
    TNoveOznaceni result;
    const QString dilec = BezMezer(DILEC);
    const QString porost = BezMezer(POROST);
    const QString skupina = BezMezer(SKUPINA);
    for (overlay.first(); !overlay.eof(); overlay.next()) {
        if (BezMezer(overlay.asString(u"DILEC")) == dilec && BezMezer(overlay.asString(u"POROST")) == porost &&
            BezMezer(overlay.asString(u"SKUPINA")) == skupina) {
            result.nalezeno = true;
            result.NODDELENI = overlay.asString(u"NODDELENI");
            result.NDILEC = overlay.asString(u"NDILEC");
            result.NPOROST = overlay.asString(u"NPOROST");
        }
    }
    return result;
}

bool DataSetPrazdny(const platform::data::Table &table)
{
    return !table.isOpen() || table.isEmpty();
}
