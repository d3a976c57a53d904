/*
 * Copies a sample folder tree under a root of its own and points the search places at the copy, so
 * a test can change the files. It can also make loading fail at a chosen compartment.
 */
#include "forest/database/tests/KopieVzorku.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/zdroje/Sp_vyhso.h"
#include "platform/data/Table.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <stdexcept>

TKopieVzorku::TKopieVzorku()
    : TKopieVzorku(QStringLiteral(SUITE_SOURCE_DIR "/testdata/sample"))
{
}

TKopieVzorku::TKopieVzorku(const QString &Zdroj)
{
    const QDir vzorek(Zdroj);
    QDirIterator it(vzorek.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString soubor = it.next();
        const QString cil = mKoren.filePath(vzorek.relativeFilePath(soubor));
        // QFile::copy neither creates folders nor overwrites a file, so the target folder is made
        // first.
        if (!QDir().mkpath(QFileInfo(cil).path()) || !QFile::copy(soubor, cil))
            throw std::runtime_error("cannot copy the sample unit to " + cil.toStdString());
    }
    NastavMistaVyhledavani({Sada(), Sada(), Sada()});
}

QString TKopieVzorku::Data() const
{
    return mKoren.filePath(QStringLiteral("zuv/data/zdroj"));
}

void ZkazNacteniOddeleni(TOvr98 &Ovr, const QString &Cislo, const char *Duvod)
{
    // The hook keeps a reference to Ovr and the bare pointer Duvod, so both must stay valid while
    // it is set.
    Ovr.SetHakEtaze([&Ovr, Cislo, Duvod] {
        Ovr.NastavRozsahyNavrhu();
        if (Ovr.Tabulka(TKomponentaOvr98::TB_ODD)->asString(u"ODD").trimmed() == Cislo)
            throw std::runtime_error(Duvod);
    });
}
