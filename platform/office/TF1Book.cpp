#include "platform/office/TF1Book.h"

#include "platform/office/OfficeError.h"
#include "platform/office/Workbook.h"
#include "platform/office/Xlsx.h"

namespace platform::office {

TF1Book::TF1Book()
    : mBook(std::make_shared<Workbook>())
    , mMaxRow(kMaxRows)
    , mMaxCol(kMaxColumns)
{
    mBook->addSheet(QStringLiteral("List1"));
}

TF1Book::~TF1Book() = default;

Worksheet &TF1Book::sheet() const
{
    return mBook->sheet(0);
}

void TF1Book::setLimits(int maxRow, int maxCol)
{
    if (!isValidRow(maxRow) || !isValidColumn(maxCol))
        throw OfficeError(QStringLiteral("Meze listu (%1, %2) leží mimo list.").arg(maxRow).arg(maxCol));
    mMaxRow = maxRow;
    mMaxCol = maxCol;
}

void TF1Book::WriteFile(const QString &path) const
{
    saveWorkbook(*mBook, path);
}

} // namespace platform::office
