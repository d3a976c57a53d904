#pragma once

#include <QString>
#include <QStringView>

#include <cstddef>
#include <vector>

class TElement;
class TEntity;

/// The rows of a result set by the key their names carry after the set's
/// prefix and a blank, compared without regard to case as a set's search by
/// name compares, the first child of a name winning. It holds the children
/// as they were when it was built and the appends since: the set drops it on
/// any other change of its children and builds it again when next asked.
class TRadkyPodleKlice
{
public:
    /// Whether it holds the children of a set whose prefix is `predpona`.
    [[nodiscard]] bool Plati(const QString &predpona) const { return mPlati && predpona == mPredpona; }
    void Zahod();
    /// Built afresh from the children of `mnozina`.
    void Postav(TEntity &mnozina, const QString &predpona);
    /// Enters a child appended after the others; nothing when dropped.
    void Pridej(TElement *radek);
    /// The row of that key; nil when none.
    [[nodiscard]] TElement *Najdi(QStringView klic) const;

private:
    /// A child entered with its name, which it keeps while entered.
    struct TZaznam
    {
        std::size_t Hash = 0;
        TElement *Radek = nullptr;
        QString Jmeno;
    };

    /// The key of a child's name; none for a name another prefix begins.
    [[nodiscard]] bool KlicJmena(const QString &jmeno, QStringView &klic) const;
    /// The slot of the entry of that key, or the empty slot where it goes.
    [[nodiscard]] std::size_t Misto(QStringView klic, std::size_t hash) const;
    void Zvetsi();

    /// Open addressing over a power of two slots, at most half of them
    /// taken; distinct names only: a later child of a name is not entered.
    std::vector<TZaznam> mZaznamy;
    std::size_t mPocet = 0;
    QString mPredpona;
    bool mPlati = false;
};
