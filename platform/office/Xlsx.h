#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace platform::office {

class Workbook;

// Workbooks as files: .xlsx and .xltx read, .xlsx (or .xltx) written.

/// Reads a workbook or template. Throws OfficeError with a message naming
/// the file when it cannot be read; sizes and indexes are bounded, and no
/// XML entity is expanded.
[[nodiscard]] std::shared_ptr<Workbook> readWorkbook(const QString &path);

/// The file of a workbook: a workbook (.xlsx), or a template (.xltx) when
/// `asTemplate` is set. Equal workbooks give equal bytes.
[[nodiscard]] QByteArray workbookBytes(const Workbook &book, bool asTemplate = false);

/// Writes the workbook atomically (a temporary file renamed into place);
/// the previous file stays whole on failure. Throws OfficeError.
void saveWorkbook(const Workbook &book, const QString &path, bool asTemplate = false);

} // namespace platform::office
