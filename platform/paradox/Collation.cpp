#include "platform/paradox/Collation.h"

#include "platform/text/CodePage.h"

#include <QList>
#include <QString>

namespace platform::paradox {

namespace {

int sign(qsizetype value) { return value < 0 ? -1 : (value > 0 ? 1 : 0); }

int compareBytes(int codePage, QStringView a, QStringView b)
{
    if (platform::text::canEncode(codePage, a) && platform::text::canEncode(codePage, b)) {
        // QByteArray compares its bytes unsigned, as the stored keys sort.
        return sign(platform::text::encode(codePage, a).compare(platform::text::encode(codePage, b)));
    }
    return sign(a.compare(b));
}

// The letter without its accents, lower case.
QChar baseLetter(QChar c)
{
    const QString decomposed = QString(c).normalized(QString::NormalizationForm_D);
    return decomposed.isEmpty() ? c : decomposed.front().toLower();
}

bool isCzechHacekLetter(QChar lower)
{
    // č ř š ž sort as letters of their own after c r s z.
    return lower == QChar(0x010D) || lower == QChar(0x0159) || lower == QChar(0x0161) || lower == QChar(0x017E);
}

// Primary weights: base letters twice their code, letters of their own
// (háček letters and "ch") one above their base, so that they fall between
// the base letter and the next one.
QList<int> primaryWeights(Collation collation, QStringView text)
{
    QList<int> weights;
    weights.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar lower = text[i].toLower();
        if (collation == Collation::Czech) {
            if (lower == QLatin1Char('c') && i + 1 < text.size() && text[i + 1].toLower() == QLatin1Char('h')) {
                weights.append('h' * 2 + 1);
                ++i;
                continue;
            }
            if (isCzechHacekLetter(lower)) {
                weights.append(baseLetter(lower).unicode() * 2 + 1);
                continue;
            }
        }
        weights.append(baseLetter(lower).unicode() * 2);
    }
    return weights;
}

int compareLists(const QList<int> &a, const QList<int> &b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i)
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    return sign(a.size() - b.size());
}

} // namespace

int compareText(Collation collation, int codePage, QStringView a, QStringView b)
{
    if (collation == Collation::Ascii)
        return compareBytes(codePage, a, b);
    // Letters first, then accents, then case (lower case first).
    if (const int primary = compareLists(primaryWeights(collation, a), primaryWeights(collation, b)))
        return primary;
    const QString lowerA = a.toString().toLower();
    const QString lowerB = b.toString().toLower();
    if (const int accents = sign(lowerA.compare(lowerB)))
        return accents;
    return -sign(a.compare(b));
}

} // namespace platform::paradox
