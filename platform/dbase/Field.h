#pragma once

#include <QString>

namespace platform::dbase {

/// One field descriptor of a dBase table. The type is the dBase letter:
/// 'C' text, 'N' and 'F' numbers, 'L' logical, 'D' date, 'M' memo.
struct Field
{
    QString name;
    char type = 'C';
    int length = 0;
    int decimals = 0;

    friend bool operator==(const Field &, const Field &) = default;
};

} // namespace platform::dbase
