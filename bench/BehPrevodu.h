#pragma once

#include "bench/CteniPorostu.h"

#include "programs/Quarnex15/pipelines/RamecPrevodu.h"
#include "programs/Quarnex15/pipelines/StavovyRadek.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/text/IniFile.h"

#include <QDir>
#include <QFile>

#include <functional>
#include <stdexcept>

// One run of the conversion program's frame over a new unit and a null
// status line, as the conversion benchmarks time it, and a copy of the unit
// as its target.

/// The processor seconds of the run.
inline double BehPrevodu(const std::function<void(TRamecPrevodu &)> &Prevod)
{
    TLesniCelek celek;
    TStavovyRadek radek([](const QString &) {}, false);
    TRamecPrevodu ramec(celek, radek);
    const double c0 = CasProcesoru();
    if (!ramec.Spust([&] { Prevod(ramec); }))
        throw std::runtime_error("the run did not start");
    return CasProcesoru() - c0;
}

/// A copy of the data folder `Data` beside it as the target: vqv.ini's
/// DataNacist names the unit, DATA the copy. Its path.
inline QString KopieJakoCil(const QString &Data)
{
    const QString cil = QDir(Data).filePath(QStringLiteral("../cil"));
    QDir().mkpath(cil);
    for (const QString &soubor : QDir(Data).entryList(QDir::Files))
        QFile::copy(QDir(Data).filePath(soubor), QDir(cil).filePath(soubor));
    platform::text::IniFile vqv(QDir(MistaVyhledavani().SlozkaSady).filePath(QStringLiteral("vqv.ini")));
    vqv.writeString(QStringLiteral("DATABASE"), QStringLiteral("DataNacist"), QStringLiteral("PATH=\\zuv\\data\\zdroj"));
    vqv.writeString(QStringLiteral("DATABASE"), QStringLiteral("DATA"), QStringLiteral("PATH=\\zuv\\data\\cil"));
    return cil;
}
