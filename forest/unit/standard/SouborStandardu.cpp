/*
 * Writes a header and an optional body through QSaveFile, and reports a failed step as an
 * exception.
 */
#include "forest/unit/standard/SouborStandardu.h"

#include <QFileInfo>
#include <QSaveFile>

EZapisStandardu::EZapisStandardu(const QString &Soubor, const QString &Duvod)
    : std::runtime_error(QStringLiteral("Soubor %1 nebyl zapsán: %2").arg(Soubor, Duvod).toStdString())
{
}

void ZapisSouborStandardu(const QString &Cesta, const QByteArray &Zacatek, QIODevice *Telo)
{
    QSaveFile soubor(Cesta);
    const auto chyba = [&](const QString &Duvod) { return EZapisStandardu(QFileInfo(Cesta).fileName(), Duvod); };
    if (!soubor.open(QIODevice::WriteOnly))
        throw chyba(soubor.errorString());
    bool zapsano = soubor.write(Zacatek) == Zacatek.size();
    if (Telo && zapsano) {
        // The body may stand at its end after being written, so it is rewound first.
        zapsano = Telo->seek(0);
        while (zapsano && !Telo->atEnd()) {
            // Copies pieces of at most 1 MiB; an empty piece before the end counts as failure.
            const QByteArray kus = Telo->read(1 << 20);
            zapsano = !kus.isEmpty() && soubor.write(kus) == kus.size();
        }
    }
    if (!zapsano || !soubor.commit())
        throw chyba(soubor.errorString());
}
