#include "forest/model/ciselniky/DatabaseClassText.h"

#include "platform/data/DataError.h"
#include "platform/data/Table.h"
#include "platform/text/CodePage.h"
#include "platform/text/PathResolver.h"

#include <QDir>
#include <QFile>

namespace {

/// One line split at the separators outside quotes; "" inside quotes is a quote.
QStringList RozdelRadek(const QString &line)
{
    QStringList items;
    QString item;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < line.size() && line[i + 1] == QLatin1Char('"')) {
                item += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                item += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            items.append(item);
            item.clear();
        } else {
            item += c;
        }
    }
    items.append(item);
    return items;
}

} // namespace

std::unique_ptr<platform::data::Table> NactiTextovyZdroj(const QString &folder, const QString &file,
                                                         const QString &name)
{
    const QString path = folder.isEmpty() ? file
                                          : platform::text::PathResolver::entryPath(folder, file);
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly))
        throw platform::data::DataError(QStringLiteral("%1: %2").arg(path, input.errorString()));
    QStringList lines = platform::text::decode(1250, input.readAll()).split(QLatin1Char('\n'));
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (lines.isEmpty())
        throw platform::data::DataError(QStringLiteral("%1: no header line").arg(path));

    std::vector<QStringList> rows;
    for (qsizetype i = 1; i < lines.size(); ++i)
        rows.push_back(RozdelRadek(lines[i]));
    platform::data::FieldDefs fields;
    for (const QString &column : RozdelRadek(lines.first()))
        fields.append({column.trimmed(), platform::data::FieldType::String, 1, 0});
    for (const QStringList &row : rows) {
        for (qsizetype c = 0; c < fields.size() && c < row.size(); ++c)
            fields[c].size = std::max(fields[c].size, int(row[c].size()));
    }
    auto table = platform::data::Table::createInMemory(name, fields);
    for (const QStringList &row : rows) {
        table->append();
        for (qsizetype c = 0; c < fields.size() && c < row.size(); ++c)
            table->setValue(int(c), row[c]);
        table->post();
    }
    table->first();
    return table;
}
