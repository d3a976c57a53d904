#pragma once

#include <QHash>
#include <QString>

#include <cstddef>
#include <memory>
#include <vector>

namespace platform::ui {

enum class Answer;

/// The one resettable object that holds what stays for the rest of a run:
/// answers given "to all" and the process-wide switches of higher layers
/// (each layer keeps its own struct in a slot). Tests and batch runs call
/// reset() to start clean.
class SessionState
{
public:
    [[nodiscard]] static SessionState &instance();

    /// Forgets every remembered answer and every slot.
    void reset();

    [[nodiscard]] const Answer *rememberedAnswer(const QString &key) const;
    void rememberAnswer(const QString &key, Answer answer);
    void forgetAnswer(const QString &key);

    /// The process-wide state struct T of a higher layer, created with its
    /// default values on first use and discarded by reset().
    template <class T> [[nodiscard]] T &slot()
    {
        // The model reads its switches for every value it computes: a slot
        // is found by a number its type draws once, not by hashing the type.
        static const std::size_t number = nextSlotNumber();
        if (number >= mSlots.size())
            mSlots.resize(number + 1);
        auto &entry = mSlots[number];
        if (!entry)
            entry = std::make_unique<Holder<T>>();
        return static_cast<Holder<T> &>(*entry).value;
    }

private:
    [[nodiscard]] static std::size_t nextSlotNumber();

    struct HolderBase
    {
        virtual ~HolderBase() = default;
    };
    template <class T> struct Holder final : HolderBase
    {
        T value{};
    };

    QHash<QString, Answer> mAnswers;
    std::vector<std::unique_ptr<HolderBase>> mSlots;
};

} // namespace platform::ui
