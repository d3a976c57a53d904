#pragma once

#include "tools/lhcgen/GeneratorCelku.h"
#include "tools/lhcgen/LesOddSynteticke.h"

#include "forest/database/zdroje/Sp_vyhso.h"

#include <QTemporaryDir>

namespace lesodd_bench {

/// The large synthetic unit as the generator writes it, in a suite folder
/// of its own that the chooser's places point at.
class TVelkyCelek
{
public:
    TVelkyCelek()
    {
        Priprav();
        const QString sada = mKoren.filePath(QStringLiteral("sada"));
        lhcgen::GenerujSadu(sada, lhcgen::SyntetickyCelek(OddeleniVelkehoCelku));
        NastavMistaVyhledavani({sada, sada, sada});
        mData = lhcgen::SlozkaDat(sada);
    }
    /// Its data folder.
    [[nodiscard]] const QString &Data() const { return mData; }

private:
    QTemporaryDir mKoren;
    QString mData;
};

} // namespace lesodd_bench
