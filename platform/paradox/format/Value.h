#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <variant>

namespace platform::paradox {

/// One field value. NULL (an empty field) stays distinct from zero, false
/// and the empty string.
class Value
{
public:
    using Storage = std::variant<std::monostate, bool, qint64, double, QString, QDate, QTime,
                                 QDateTime, QByteArray>;

    Value() = default;
    template<typename T>
        requires std::is_constructible_v<Storage, T>
    explicit Value(T value)
        : mStorage(std::move(value))
    {
    }

    [[nodiscard]] bool isNull() const { return std::holds_alternative<std::monostate>(mStorage); }
    [[nodiscard]] const Storage &storage() const { return mStorage; }

    template<typename T>
    [[nodiscard]] bool holds() const
    {
        return std::holds_alternative<T>(mStorage);
    }
    /// The value as T; throws std::bad_variant_access when it holds another kind.
    template<typename T>
    [[nodiscard]] const T &as() const
    {
        return std::get<T>(mStorage);
    }

    bool operator==(const Value &other) const = default;

private:
    Storage mStorage;
};

} // namespace platform::paradox
