#pragma once

#include <QByteArray>
#include <QString>

class TCiselNexor;

// The two text exports of the management-set tables: DEZ.POM, three tables
// framed in the box-drawing bytes of code page 852, and DEZ.TXT, the same
// content with tabs. Data texts are written in Windows-1250 as stored; a
// character that code page lacks is an error and no file is written.

/// The wrap of a comma list into pieces of at most `Sirka` characters, as
/// the table of species and categories prints it; at least one piece.
[[nodiscard]] QStringList ZalomSeznam(const QString &Seznam, int Sirka);

/// The bytes of DEZ.POM and DEZ.TXT. Throw platform::text::EncodeError.
[[nodiscard]] QByteArray ObsahPHSPOM(TCiselNexor &Nexor);
[[nodiscard]] QByteArray ObsahPHSTXT(TCiselNexor &Nexor);

/// The lines by which readers find the tables of DEZ.POM (without the line
/// end): the header separator of the overview, after which its rows
/// follow, and the top border of the species and categories.
[[nodiscard]] QByteArray ZnackaPrehleduPOM();
[[nodiscard]] QByteArray ZnackaDrevinPOM();

/// Writes DEZ.POM (DEZ.TXT) into the folder, replacing the old file only
/// once the new one is whole. A file that cannot be created is reported
/// (" DEZ.POM ponechán původní.") and the old one stays; a failure while
/// writing throws, and so does a text the code page lacks.
void ZapisPHSPOM(TCiselNexor &Nexor, const QString &Slozka);
void ZapisPHSTXT(TCiselNexor &Nexor, const QString &Slozka);
