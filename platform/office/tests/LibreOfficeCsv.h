#pragma once

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

// The independent reader of the tests' workbooks: LibreOffice, headless,
// converting them to CSV.

/// LibreOffice's program; empty when it is not installed.
inline QString Soffice()
{
    return QStandardPaths::findExecutable(QStringLiteral("soffice"));
}

/// The workbooks at `cesty` as LibreOffice converts them to CSV: the lines
/// of each by its file's base name; none for a file it could not read.
inline QHash<QString, QStringList> PrevedNaCsv(const QStringList &cesty)
{
    QTemporaryDir csv;
    const QString profil = QUrl::fromLocalFile(csv.filePath(QStringLiteral("profil"))).toString();
    QStringList argumenty{QStringLiteral("-env:UserInstallation=") + profil, QStringLiteral("--headless"),
                          QStringLiteral("--convert-to"), QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"),
                          QStringLiteral("--outdir"), csv.path()};
    argumenty += cesty;
    QProcess prevod;
    prevod.start(Soffice(), argumenty);
    prevod.waitForFinished(180000);
    QHash<QString, QStringList> radky;
    for (const QString &cesta : cesty) {
        const QString jmeno = QFileInfo(cesta).completeBaseName();
        QFile soubor(csv.filePath(jmeno + QStringLiteral(".csv")));
        if (soubor.open(QIODevice::ReadOnly))
            radky.insert(jmeno, QString::fromUtf8(soubor.readAll()).remove(QChar(0xFEFF)).split(u'\n'));
    }
    return radky;
}
