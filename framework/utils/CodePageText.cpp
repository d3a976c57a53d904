/*
 * Passes code page questions on to platform::text and picks single items out of semicolon lists.
 */
#include "framework/utils/CodePageText.h"

#include "platform/text/CodePageDetection.h"

#include <QStringList>

int DetectCodePage(QByteArrayView Text)
{
    return platform::text::detectCodePage(Text);
}

bool IsLatin2Text(QByteArrayView Text)
{
    return platform::text::isLatin2Text(Text);
}

QByteArray Latin2ToWin1250(QByteArray Text)
{
    return platform::text::latin2ToWin1250(std::move(Text));
}

QString GetSemicolonItem(const QString &Text, int n)
{
    if (n < 1)
        return QString();
    // Empty items keep their place: in "a;;b" item 2 is empty and item 3 is "b".
    const QStringList items = Text.split(u';');
    return n <= items.size() ? items.at(n - 1) : QString();
}
