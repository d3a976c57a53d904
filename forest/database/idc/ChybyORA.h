#pragma once

#include <QString>
#include <QVariantList>

/// The log of the statements the IDC database refused, ChybyORA.TXT in a
/// folder (the per-user data folder), in Windows-1250. Each record is an
/// empty line, "****", the statement line by line, its values one a line
/// and the database's message. The statement never holds values, so
/// nothing secret gets into it.
class TChybyORA
{
public:
    explicit TChybyORA(const QString &Slozka);

    /// Appends a record, creating the file when missing. A log that cannot
    /// be written throws DataError naming it.
    void Zapis(const QString &Prikaz, const QVariantList &Hodnoty, const QString &Chyba);
    [[nodiscard]] const QString &Soubor() const { return mSoubor; }

private:
    QString mSoubor;
};
