#pragma once

#include <QDate>
#include <QString>

// The RTF version of the list of stands proposed for recognition: a block
// per forest office code, each with the title, the head lines, the column
// heads and a tab-separated line per row.

namespace platform::canvas {
class ReportRows;
}
namespace platform::office {
class RtfLines;
}

/// The file name of the RTF list in the work folder.
inline const QString SouborSLofarin = QStringLiteral("SLofarin.rtf");

/// The document of the rows (in the list's order); `dnes` is the date of
/// the proposal.
[[nodiscard]] platform::office::RtfLines VytvorUznane(const platform::canvas::ReportRows &radky, const QDate &dnes);
