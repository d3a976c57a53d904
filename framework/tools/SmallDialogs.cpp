#include "framework/tools/SmallDialogs.h"

bool AskYesNo(const QString &question)
{
    return platform::ui::interaction().askYesNo(question);
}

platform::ui::Answer TdotazF1(const QString &caption, const QStringList &labels, bool offerToAll,
                              bool yesFocused, const QString &noCaption)
{
    // No key: nothing is remembered between showings.
    return platform::ui::interaction().askRepeated(QString(), caption, labels, offerToAll, yesFocused,
                                                   noCaption);
}

platform::ui::TextAnswer ZadejText(const QString &prompt)
{
    return platform::ui::interaction().askText(QString(), {prompt}, QString());
}

std::unique_ptr<platform::ui::Progress> TF_gaugeForm(const QString &caption, int maxValue)
{
    return platform::ui::interaction().beginProgress(caption, maxValue);
}
