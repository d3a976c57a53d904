#pragma once

#include <QChar>
#include <QStringView>

#include <vector>

/// A row's key put together piece by piece, each piece padded as the
/// model's DoplnZleva and DoplnZprava pad it, in a buffer that keeps its
/// memory from key to key: a look-up of a row that exists makes no text.
class TSkladanyKlic
{
public:
    /// Empties the key for the next one.
    TSkladanyKlic &Zacni()
    {
        mDelka = 0;
        return *this;
    }
    TSkladanyKlic &Text(QStringView text);
    TSkladanyKlic &Znak(QChar znak);
    /// `text` left-padded with `znak` to `delka` characters; a longer text whole.
    TSkladanyKlic &Zleva(QStringView text, qsizetype delka, QChar znak);
    /// `text` right-padded with `znak` to `delka` characters; a longer text whole.
    TSkladanyKlic &Zprava(QStringView text, qsizetype delka, QChar znak);
    /// The decimal digits of `cislo` (a minus sign before them when below 0),
    /// left-padded as Zleva pads.
    TSkladanyKlic &Cislo(qint64 cislo, qsizetype delka = 0, QChar znak = u' ');

    [[nodiscard]] operator QStringView() const { return QStringView(mZnaky.data(), mDelka); }

private:
    /// Room for `pocet` more characters at the end.
    QChar *Pridej(qsizetype pocet)
    {
        if (mDelka + pocet > qsizetype(mZnaky.size()))
            Zvetsi(mDelka + pocet);
        QChar *misto = mZnaky.data() + mDelka;
        mDelka += pocet;
        return misto;
    }
    void Zvetsi(qsizetype delka);

    /// The characters of the key, mDelka of them; the rest is room kept.
    std::vector<QChar> mZnaky;
    qsizetype mDelka = 0;
};
