#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class TPrevodKatastru;

/// What a conversion of a table's cadastral codes did.
struct TPrevodKatastruTabulky
{
    /// The column converted.
    QString Sloupec;
    int Prevedeno = 0;
    /// The codes the conversion table lacks, each once in the order met.
    QStringList Neprevedene;
    /// "old → new" of the codes whose new value the table refused (a key
    /// that another row has already); those rows keep their old code.
    QStringList Neulozene;
};

/// Replaces every cadastral code above 10,000,000 of the table (a Paradox or
/// dBase file) by its six-digit code of "9_6_Win.DB". The column is the
/// first that fits of KATASTR (when the first row's value reads as a whole
/// number), KU_KOD, KUKOD and, with `SKod`, KOD; without one the table is
/// refused (DataError naming it) and nothing changes. Codes up to
/// 10,000,000 stay, so a second run changes nothing. A table keyed on the
/// column keeps its key: each row moves to its new key as it is posted.
/// `Prubeh` gets each code as it is reached.
TPrevodKatastruTabulky PrevedKatastryTabulky(const QString &Cesta, const TPrevodKatastru &Prevod, bool SKod,
                                             const std::function<void(const QString &)> &Prubeh = {});
