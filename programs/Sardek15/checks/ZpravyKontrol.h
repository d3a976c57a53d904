#pragma once

#include <QString>
#include <QStringList>

#include <algorithm>
#include <concepts>
#include <initializer_list>

// The messages of the check catalogue, letter for letter, in one table
// keyed by check number and variant; each catalogue file adds its rows.

/// A value put in for a place of a message: a text, or a whole number
/// written as QString::number writes it, without a text made for it (a run
/// writes some million numbers into its messages).
class THodnotaZpravy
{
public:
    THodnotaZpravy(const QString &text) : mText(text) {}
    /// Whole numbers only: a character or a truth value is no number here,
    /// and a fraction has a format of its own.
    template <std::integral C>
        requires(!std::same_as<C, bool> && !std::same_as<C, char> && !std::same_as<C, signed char>
                 && !std::same_as<C, unsigned char> && !std::same_as<C, wchar_t> && !std::same_as<C, char8_t>
                 && !std::same_as<C, char16_t> && !std::same_as<C, char32_t>)
    THodnotaZpravy(C cislo)
        : mVelikost(cislo < 0 ? 0 - quint64(cislo) : quint64(cislo)), mZaporne(cislo < 0), mCislo(true)
    {
    }

    /// Its length as written.
    [[nodiscard]] qsizetype Delka() const { return mCislo ? DelkaCisla() : mText.size(); }
    /// Writes it at `kam`; where it ends.
    QChar *Zapis(QChar *kam) const
    {
        if (mCislo)
            return ZapisCisla(kam);
        std::copy(mText.begin(), mText.end(), kam);
        return kam + mText.size();
    }

private:
    [[nodiscard]] qsizetype DelkaCisla() const;
    QChar *ZapisCisla(QChar *kam) const;

    QStringView mText;
    quint64 mVelikost = 0;
    bool mZaporne = false;
    bool mCislo = false;
};

/// The message of check `cislo` in variant `varianta` ('a', 'b' … as the
/// check names its findings and boxes; ' ' for a check's only message),
/// with `hodnoty` put in for %1, %2 … in one pass (a value is never read
/// as a place holder). Throws std::logic_error for a message not in the table.
[[nodiscard]] QString Zprava(int cislo, char varianta, const QStringList &hodnoty = {});
/// The same for values listed at the call, without a list made for them.
[[nodiscard]] QString Zprava(int cislo, char varianta, std::initializer_list<QString> hodnoty);
/// The same written into `text`, whose room is kept for the next message:
/// the text of a finding is made for its row only.
void ZpravaDo(QString &text, int cislo, char varianta, std::initializer_list<THodnotaZpravy> hodnoty);
