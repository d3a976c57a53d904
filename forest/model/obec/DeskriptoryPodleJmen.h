#pragma once

#include <QList>
#include <QStringList>

class TVlastnosti;
class TVlastnostiMN;

/// The descriptors of a fixed list of properties in descriptor sets, found by
/// position: the positions are taken by name from the first set asked and
/// serve every later set whose descriptors bear the same names in the same
/// order (every set one element class creates), so that reading the colours
/// of many elements of one class searches by name once. A set of another
/// layout is searched by name again.
class TDeskriptoryPodleJmen
{
public:
    explicit TDeskriptoryPodleJmen(QStringList vlastnosti);
    /// The descriptor of each property in `set`, in the list's order, as
    /// BarvaProperty finds it (nil when the set has none). The set's cursor
    /// ends where searching them one by one would leave it.
    [[nodiscard]] const QList<TVlastnosti *> &Najdi(TVlastnostiMN &set);

private:
    [[nodiscard]] bool Odpovida(TVlastnostiMN &set) const;
    void Svaz(TVlastnostiMN &set);

    QStringList mVlastnosti;
    bool mSvazano = false;
    /// The names of the set's children when the positions were taken.
    QStringList mRozlozeni;
    QList<int> mPozice;
    QList<TVlastnosti *> mNalezene;
};
