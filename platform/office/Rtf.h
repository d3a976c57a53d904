#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <stdexcept>

namespace platform::office {

// A small RTF reader and writer for coloured plain text: the text windows
// and the RTF outputs of the programs. Fonts, sizes and styles are not kept.

/// A stretch of text in one colour; "\n" ends a paragraph. The colour is
/// 0x00BBGGRR.
struct RtfRun
{
    QString text;
    quint32 color = 0;
    friend bool operator==(const RtfRun &, const RtfRun &) = default;
};

/// The input is not RTF or its groups do not close.
class RtfError : public std::runtime_error
{
public:
    explicit RtfError(const QString &text) : std::runtime_error(text.toStdString()) {}
};

/// An RTF document in Windows-1250 with a colour table; characters that
/// Windows-1250 lacks are written as Unicode escapes.
[[nodiscard]] QByteArray writeRtf(const QList<RtfRun> &runs);
/// The text of an RTF document, run by run (adjacent runs of one colour joined).
[[nodiscard]] QList<RtfRun> readRtf(const QByteArray &rtf);

} // namespace platform::office
