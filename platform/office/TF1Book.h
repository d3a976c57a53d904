#pragma once

#include <QString>

#include <memory>

namespace platform::office {

class Workbook;
class Worksheet;

/// The spreadsheet control of the table windows: a workbook of one sheet
/// with the control's limits, written as .xlsx.
class TF1Book
{
public:
    TF1Book();
    ~TF1Book();

    [[nodiscard]] Workbook &book() const { return *mBook; }
    [[nodiscard]] std::shared_ptr<Workbook> sharedBook() const { return mBook; }
    /// The sheet on show.
    [[nodiscard]] Worksheet &sheet() const;

    [[nodiscard]] int MinRow() const { return 1; }
    [[nodiscard]] int MinCol() const { return 1; }
    [[nodiscard]] int MaxRow() const { return mMaxRow; }
    [[nodiscard]] int MaxCol() const { return mMaxCol; }
    /// Narrower limits than the sheet's own (tests, small views).
    void setLimits(int maxRow, int maxCol);

    /// Writes the book as a workbook (.xlsx) through a temporary file.
    void WriteFile(const QString &path) const;

private:
    std::shared_ptr<Workbook> mBook;
    int mMaxRow;
    int mMaxCol;
};

} // namespace platform::office
