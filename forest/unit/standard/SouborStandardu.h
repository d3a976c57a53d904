#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>

class QIODevice;

// Writing one file of the data-standard folder: whole or not at all.

/// A file of the folder that could not be written; the message names it.
class EZapisStandardu : public std::runtime_error
{
public:
    EZapisStandardu(const QString &Soubor, const QString &Duvod);
};

/// Writes `Zacatek` and then the rest of `Telo` (when given, from its
/// start) into `Cesta` through a temporary file of the same folder renamed
/// into place, so that a failure leaves the file that was there before.
/// Throws EZapisStandardu.
void ZapisSouborStandardu(const QString &Cesta, const QByteArray &Zacatek, QIODevice *Telo = nullptr);
