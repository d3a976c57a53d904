#include "platform/office/TemplateDescription.h"

#include "platform/office/OfficeError.h"

namespace platform::office {

DescriptionLine::DescriptionLine(QString source, int number, QStringList words)
    : mSource(std::move(source))
    , mNumber(number)
    , mWords(std::move(words))
{
}

const QString &DescriptionLine::word(int index) const
{
    if (index >= size())
        fail(QStringLiteral("chybí %1. slovo").arg(index + 1));
    return mWords[index];
}

int DescriptionLine::integer(int index) const
{
    bool ok = false;
    const int value = word(index).toInt(&ok);
    if (!ok)
        fail(QStringLiteral("%1 není celé číslo").arg(word(index)));
    return value;
}

double DescriptionLine::number(int index) const
{
    bool ok = false;
    const double value = word(index).toDouble(&ok);
    if (!ok)
        fail(QStringLiteral("%1 není číslo").arg(word(index)));
    return value;
}

void DescriptionLine::fail(const QString &why) const
{
    throw OfficeError(QStringLiteral("%1, řádek %2: %3").arg(mSource).arg(mNumber).arg(why));
}

void forEachDescriptionLine(const QString &description, const QString &source,
                            const std::function<void(const DescriptionLine &)> &command)
{
    const QStringList lines = description.split(u'\n');
    for (int n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        QStringList words;
        qsizetype i = 0;
        while (i < line.size()) {
            if (line[i].isSpace()) {
                ++i;
                continue;
            }
            QString word;
            if (line[i] == u'"') {
                ++i;
                bool closed = false;
                while (i < line.size()) {
                    if (line[i] == u'"') {
                        if (i + 1 < line.size() && line[i + 1] == u'"') {
                            word += u'"';
                            i += 2;
                            continue;
                        }
                        closed = true;
                        ++i;
                        break;
                    }
                    word += line[i++];
                }
                if (!closed)
                    DescriptionLine(source, n + 1, {}).fail(QStringLiteral("text v uvozovkách není uzavřen"));
            } else {
                while (i < line.size() && !line[i].isSpace())
                    word += line[i++];
            }
            words.append(word);
        }
        command(DescriptionLine(source, n + 1, words));
    }
}

} // namespace platform::office
