#pragma once

#include "programs/Folivar15/commands/Dotazy.h"

#include <QList>

#include <variant>

/// The questions answered from a script, for tests and batch runs: each
/// question takes the next answer, which must be of its kind; none left (or
/// one of the other kind) throws platform::ui::UnscriptedQuestion. Every
/// question is kept.
class TDotazySkriptem : public TDotazy
{
public:
    void PridejOdpoved(const TOdpovedComb &odpoved) { mOdpovedi.append(odpoved); }
    /// The text the number edit holds when the prompt is closed.
    void PridejCislo(const QString &text) { mOdpovedi.append(text); }

    /// The questions asked so far.
    [[nodiscard]] const QList<TDotazComb> &DotazyComb() const { return mDotazyComb; }
    [[nodiscard]] const QStringList &DotazyNaCislo() const { return mDotazyNaCislo; }
    [[nodiscard]] int ZbyvajiciOdpovedi() const { return int(mOdpovedi.size()); }

    TOdpovedComb DotazComb(const TDotazComb &dotaz) override;
    QString DotazNaCislo(const QString &popisek) override;

private:
    template <class T> T Dalsi(const QString &otazka);

    QList<std::variant<TOdpovedComb, QString>> mOdpovedi;
    QList<TDotazComb> mDotazyComb;
    QStringList mDotazyNaCislo;
};
