/*
 * Sorts index key values into a few kinds and compares, copies and converts them by kind. The
 * constructors choose the kind; compare(), sameAs() and assign() in the header settle two numbers
 * of one kind themselves and pass the rest to the functions ending in Apart here. The Kind names
 * stand for positions in the variant, so both must keep the same order.
 */
#include "platform/data/KeyValue.h"

#include "platform/data/TableBackend.h"
#include "platform/data/Values.h"

namespace platform::data {

namespace {

// Comparing instead of subtracting cannot overflow and gives -1, 0 or 1.
template <typename T> int order(T x, T y)
{
    return (x > y) - (x < y);
}

} // namespace

KeyValue::KeyValue(const QVariant &value)
{
    // Other kinds of number (int, bool) keep their QVariant, so that they
    // order exactly as compareValues orders them.
    if (platform::data::isBlank(value))
        return;
    switch (value.typeId()) {
    case QMetaType::LongLong:
        mValue = *static_cast<const qint64 *>(value.constData());
        break;
    case QMetaType::Double:
        mValue = *static_cast<const double *>(value.constData());
        break;
    case QMetaType::QString:
        mValue = *static_cast<const QString *>(value.constData());
        break;
    default:
        mValue = value;
        break;
    }
}

KeyValue::KeyValue(QString text)
{
    if (!text.isEmpty())
        mValue = std::move(text);
}

// A blank comes back as an invalid QVariant, even when it was made from an empty text.
QVariant KeyValue::toVariant() const
{
    switch (mValue.index()) {
    case Whole:
        return QVariant(std::get<qint64>(mValue));
    case Real:
        return QVariant(std::get<double>(mValue));
    case Text:
        return QVariant(std::get<QString>(mValue));
    case Other:
        return std::get<QVariant>(mValue);
    default:
        return {};
    }
}

int KeyValue::compareApart(const KeyValue &other, const TableBackend &backend) const
{
    const size_t a = mValue.index();
    const size_t b = other.mValue.index();
    if (a == b) {
        switch (a) {
        case Blank:
            return 0;
        case Whole:
            return order(std::get<qint64>(mValue), std::get<qint64>(other.mValue));
        case Real:
            return order(std::get<double>(mValue), std::get<double>(other.mValue));
        case Text: {
            // A text shared with the other (a key copied from its neighbour)
            // equals it without a look at its letters.
            const QString &x = std::get<QString>(mValue);
            const QString &y = std::get<QString>(other.mValue);
            if (x.constData() == y.constData() && x.size() == y.size())
                return 0;
            return backend.compareText(x, y);
        }
        default:
            break;
        }
    } else if (a == Blank || b == Blank) {
        return a == Blank ? -1 : 1;
    } else if (a <= Real && b <= Real) {
        const double x = a == Whole ? double(std::get<qint64>(mValue)) : std::get<double>(mValue);
        const double y = b == Whole ? double(std::get<qint64>(other.mValue)) : std::get<double>(other.mValue);
        return order(x, y);
    }
    // Reached by two values of kind Other and by mixed kinds that are not both numbers, such as a
    // text against a number.
    return compareValues(toVariant(), other.toVariant(), backend);
}

void KeyValue::assignApart(const KeyValue &other)
{
    // A text over the same text, shared (a cursor's key text from row to
    // row), is kept without a copy.
    if (QString *x = std::get_if<QString>(&mValue))
        if (const QString *y = std::get_if<QString>(&other.mValue); y && x->constData() == y->constData()
                                                                     && x->size() == y->size())
            return;
    mValue = other.mValue;
}

// Stricter than compare(): Whole 3 and Real 3.0 order as equal but are not the same here.
bool KeyValue::sameApart(const KeyValue &other) const
{
    if (mValue.index() != other.mValue.index())
        return false;
    if (mValue.index() == Other) {
        const QVariant &x = std::get<QVariant>(mValue);
        const QVariant &y = std::get<QVariant>(other.mValue);
        // The types are checked first because QVariant's == converts between numbers, so an int 1
        // would equal a qint64 1.
        return x.typeId() == y.typeId() && x == y;
    }
    return mValue == other.mValue;
}

} // namespace platform::data
