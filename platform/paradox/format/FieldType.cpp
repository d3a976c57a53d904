/*
 * Translates between stored type codes, field types and display letters through one table that
 * both lookups scan from the start. The blob test does not use the table but a switch of its own,
 * so a new type needs a table row and, if its data lives in the .MB file, a case there as well.
 */
#include "platform/paradox/format/FieldType.h"

#include <array>

namespace platform::paradox {

namespace {

struct TypeInfo
{
    FieldType type;
    char letter;
};

// The count must equal the rows listed: a larger one would leave zero-filled rows, and code 0
// would then pass as a known type.
constexpr std::array<TypeInfo, 17> kTypes{{
    {FieldType::Alpha, 'A'},         {FieldType::Date, 'D'},
    {FieldType::Short, 'S'},         {FieldType::Long, 'I'},
    {FieldType::Currency, '$'},      {FieldType::Number, 'N'},
    {FieldType::Logical, 'L'},       {FieldType::Memo, 'M'},
    {FieldType::Blob, 'B'},          {FieldType::FormattedMemo, 'F'},
    {FieldType::Ole, 'O'},           {FieldType::Graphic, 'G'},
    {FieldType::Time, 'T'},          {FieldType::Timestamp, '@'},
    {FieldType::AutoIncrement, '+'}, {FieldType::Bcd, '#'},
    {FieldType::Bytes, 'Y'},
}};

} // namespace

std::optional<FieldType> fieldTypeFromCode(quint8 code)
{
    for (const TypeInfo &info : kTypes)
        if (static_cast<quint8>(info.type) == code)
            return info.type;
    return std::nullopt;
}

QChar fieldTypeLetter(FieldType type)
{
    for (const TypeInfo &info : kTypes)
        if (info.type == type)
            return QLatin1Char(info.letter);
    return QLatin1Char('?');
}

bool isBlobType(FieldType type)
{
    switch (type) {
    case FieldType::Memo:
    case FieldType::Blob:
    case FieldType::FormattedMemo:
    case FieldType::Ole:
    case FieldType::Graphic:
        return true;
    default:
        return false;
    }
}

} // namespace platform::paradox
