#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

class TElement;

// The owner summary of an export (KatDleMaj): every element of the walked
// compartments grouped by owner code, inside by kind of ownership, inside
// by cadastral area, each level in the order its values first appear. An
// element without a value is grouped under "___".

class TKatastryDleMajitelu
{
public:
    /// Groups the element and everything below it.
    void Pridej(TElement &Prvek);
    /// One (owner, kind, cadastre) per cadastral group whose own name and
    /// whose owner's and kind's names are not "___", in group order.
    struct TRadek
    {
        QString Majitel, Druh, Katastr;
    };
    [[nodiscard]] QList<TRadek> Radky() const;
    /// PocetRadkuMAJ: the number of those groups.
    [[nodiscard]] qsizetype PocetRadku() const { return Radky().size(); }

private:
    using TDruhy = QList<QPair<QString, QStringList>>;
    QList<QPair<QString, TDruhy>> mMajitele;
};

/// MAJ.FST: the header of its twelve columns and one line per group of
/// the summary. `JmenoMajitele` gives the owner's name from the owners
/// table, or the look-up's marker ("*zz2*" and the code) for an owner the
/// table lacks: the line keeps the marker and the code is added to
/// `Chybejici`.
[[nodiscard]] QByteArray MajiteleProStandard(const TKatastryDleMajitelu &Souhrn, const QString &KodLHC,
                                             const std::function<QString(const QString &)> &JmenoMajitele,
                                             QStringList &Chybejici);
