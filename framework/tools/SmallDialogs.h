#pragma once

#include "platform/ui/Interaction.h"

#include <QStringList>

#include <memory>

// The small dialogs of the framework under their own names; each goes
// through the interaction service, so that model code opens no window.

/// The yes/no question; true for "Ano".
bool AskYesNo(const QString &question);

/// The question with "Ano" and "Ne", and with "Ano všem" and "Ne všem" when
/// it repeats over several items. Every showing starts without an answer;
/// the caller keeps a "to all" answer itself. "Ne" has the focus when it
/// opens, "Ano" with `yesFocused`; `noCaption` re-captions "Ne".
platform::ui::Answer TdotazF1(const QString &caption, const QStringList &labels, bool offerToAll,
                              bool yesFocused = false, const QString &noCaption = {});

/// Asks for one line of text under the prompt, with an empty caption and
/// an empty edit line: whether "Aplikuj" was pressed, and the text typed
/// (also when the dialog was cancelled).
platform::ui::TextAnswer ZadejText(const QString &prompt);

/// The progress window of one long operation; positions are ignored while
/// the maximum is not above 0, cancelRequested() stands for DoCloseQuery.
std::unique_ptr<platform::ui::Progress> TF_gaugeForm(const QString &caption, int maxValue);
