/*
 * Prepares a context on which a Word table writer can run: templates come from the program's
 * source folder, while Rendal.ini and the documents go to a temporary folder that is deleted with
 * the fixture. The constructor saves the unit's header and the data of table 1, because writers
 * read the ini file and not fields of the fixture. A test may change the selection forest flag
 * first, then runs the writer on mKontext, and only then reads the saved document through Dokument
 * or TextLibreOffice.
 */
#pragma once

// The work folder of a Word table test: the computed unit's header in its
// Rendal.ini, the templates of the build, the written documents read back
// and, where LibreOffice is installed, its text conversion of them.

#include "programs/Rendal13/dokumenty/DokumentyWord.h"
#include "programs/Rendal13/nastaveni/RendalGlo.h"
#include "programs/Rendal13/nastaveni/VypocteneLHC.h"

#include "platform/canvas/ReportRows.h"
#include "platform/office/WordDocument.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <optional>

class KontextWordu : public ::testing::Test
{
protected:
    KontextWordu()
    {
        mKontext.SlozkaSpoustenych = QStringLiteral(RENDAL13_DIR);
        // Set before SouborRendalIni is asked for a path below, so that the records go to the
        // temporary folder.
        mKontext.PracovniSlozka = mSlozka.path() + u'/';
        ComputedUnitRecord zaznam(mKontext.SouborRendalIni());
        zaznam.ZapisHlavicku(TRodinaVypoctu::A1, {QStringLiteral("512007"), QStringLiteral("Zkušební"),
                                                  QStringLiteral("2020"), QStringLiteral("2029")});
        zaznam.ZapisUdajeTabulky1({QStringLiteral("LHP"), QStringLiteral("Úřad"), QStringLiteral("Oblast"),
                                   QString(), QString(), QString()});
    }

    // Changes the ini file only, so it must be called before the writer, which reads the flag from
    // there while it runs.
    void VybernyLes(bool vyberny) const { ComputedUnitRecord(mKontext.SouborRendalIni()).ZapisVybernyLes(vyberny); }

    [[nodiscard]] std::unique_ptr<platform::office::WordDocument> Dokument(int polozka, bool skutecne = false) const
    {
        return platform::office::WordDocument::open(CestaDokumentuWordu(mKontext, polozka, skutecne));
    }

    /// LibreOffice's plain text of a written document; nothing without it.
    [[nodiscard]] std::optional<QString> TextLibreOffice(int polozka, bool skutecne = false) const
    {
        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        // An empty optional lets a test pass over the comparison on a machine without LibreOffice.
        if (soffice.isEmpty())
            return std::nullopt;
        const QFileInfo dokument(CestaDokumentuWordu(mKontext, polozka, skutecne));
        QProcess prevod;
        // A profile of its own inside the temporary folder keeps the conversion apart from the
        // user's settings and from a LibreOffice already running.
        prevod.start(soffice, {QStringLiteral("-env:UserInstallation=")
                                   + QUrl::fromLocalFile(mSlozka.filePath(QStringLiteral("profil"))).toString(),
                               QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                               QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral("--outdir"),
                               mSlozka.filePath(QStringLiteral("text")), dokument.filePath()});
        // Waits up to three minutes, as the first start also has to create the profile.
        EXPECT_TRUE(prevod.waitForFinished(180000));
        // The converter keeps the base name and changes the extension: Tabulka4.docx is read back
        // from text/Tabulka4.txt.
        QFile text(mSlozka.filePath(QStringLiteral("text/") + dokument.completeBaseName() + QStringLiteral(".txt")));
        EXPECT_TRUE(text.open(QIODevice::ReadOnly)) << "LibreOffice did not read " << dokument.fileName().toStdString();
        return QString::fromUtf8(text.readAll());
    }

    QTemporaryDir mSlozka;
    RendalContext mKontext;
};
