#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

/// The log of the Oracle statements that failed, "ChybyORA.TXT" in a folder
/// of the user's (the work folder): per statement an empty line, "****",
/// the statement, its columns with their values, and the database's
/// answer. Written in Windows-1250; a character that code page lacks is
/// written as "?". Values are the rows' data: no login reaches the log.
class TChybyORA
{
public:
    explicit TChybyORA(const QString &Slozka);

    [[nodiscard]] const QString &Soubor() const { return mSoubor; }
    /// Appends one failed insert (the file is created when missing). A log
    /// that cannot be written throws std::runtime_error naming it.
    void Zapis(const QString &Tabulka, const QStringList &Sloupce, const QVariantList &Hodnoty,
               const QString &Chyba) const;

private:
    QString mSoubor;
};
