#pragma once

#include <QString>

#include <memory>

// Element lists kept in stored element files (.NEX) rather than in tables:
// loading prefers a newer temporary copy written beside the file, saving
// keeps numbered older generations (generation 1 is the newest).

class TElement;
class TLesniMnozina;

/// The name of the temporary copy that loading prefers: "nn" before the last ".".
[[nodiscard]] QString JmenoDocasneKopie(const QString &FileName);
/// The name of backup generation `Generation` (1 the newest): the number before the last ".".
[[nodiscard]] QString JmenoGenerace(const QString &FileName, int Generation);

/// Loads the element tree stored in FileName, or in its newer temporary copy
/// (an older or equally old copy is deleted). A root owner entity named
/// "BaUKL" gives its first child. Nil, with a message, when nothing could be
/// loaded; a missing file is reported only with Warn. The caller owns the result.
[[nodiscard]] std::unique_ptr<TElement> NactiPrvekZeSouboru(const QString &FileName, bool Warn);

/// Saves the set into FileName, keeping `Generations` older versions. The new
/// file is written completely before any generation moves, so a failed save
/// leaves the file and its generations as they were; failures are shown as
/// a message naming the step reached.
void UlozMnozinuDoSouboru(TLesniMnozina &Set, const QString &FileName, int Generations);
