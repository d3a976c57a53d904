#pragma once

#include <QString>

#include <stdexcept>

namespace platform::office {

/// A workbook or document that cannot be read, written or changed as asked.
/// The text is the message the user sees.
class OfficeError : public std::runtime_error
{
public:
    explicit OfficeError(const QString &text) : std::runtime_error(text.toStdString()), mText(text) {}
    [[nodiscard]] const QString &text() const { return mText; }

private:
    QString mText;
};

} // namespace platform::office
