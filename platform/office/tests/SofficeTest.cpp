#include "OfficeTestSupport.h"

#include "platform/office/ExcelZapis.h"
#include "platform/office/WordDocument.h"
#include "platform/ui/ScopedInteraction.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <gtest/gtest.h>

namespace platform::office {
namespace {

// LibreOffice, where it is installed, proves that another program reads our
// files: each file is converted to text once for the whole test program.
class Soffice : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (soffice.isEmpty())
            return;
        sFolder = new ScratchFolder;
        ui::ScopedInteraction interaction;
        ASSERT_TRUE(otevriExcelASablonu(templatePath(QStringLiteral("Plochy.xltx")), false));
        vlozRadekUJmena(QStringLiteral("celkem"));
        zapisText(6, 1, QStringLiteral("Dílec \"A\", část"));
        zapisCislo(5, 2, false, 12.5);
        zapisCislo(6, 2, false, 0.25);
        zapisVzorec(7, 2, QStringLiteral("=SUM(R[-2]C:R[-1]C)"));
        zapisText(8, 1, QStringLiteral("=1+1"));
        ulozSesitJako(sFolder->path(QStringLiteral("plochy.xlsx")));

        auto document = WordDocument::open(templatePath(QStringLiteral("Tabulka.dotx")));
        document->setCellText(1, 2, 1, QStringLiteral("12"));
        document->setCellText(1, 2, 2, QStringLiteral("3a"));
        document->setCellText(1, 2, 3, QStringLiteral("4,75"));
        document->save(sFolder->path(QStringLiteral("tabulka.docx")));

        const QString profile = QUrl::fromLocalFile(sFolder->path(QStringLiteral("profil"))).toString();
        const auto convert = [&](const QString &filter, const QString &file) {
            QProcess process;
            process.start(soffice, {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
                                    QStringLiteral("--convert-to"), filter, QStringLiteral("--outdir"), sFolder->path(),
                                    sFolder->path(file)});
            process.waitForFinished(180000);
        };
        convert(QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), QStringLiteral("plochy.xlsx"));
        convert(QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral("tabulka.docx"));
    }

    static void TearDownTestSuite()
    {
        delete sFolder;
        sFolder = nullptr;
    }

    void SetUp() override
    {
        if (!sFolder)
            GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    }

    [[nodiscard]] static QString converted(const QString &name)
    {
        QFile file(sFolder->path(name));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QString text = QString::fromUtf8(file.readAll());
        text.remove(QChar(0xFEFF));
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        return text;
    }

    static ScratchFolder *sFolder;
};

ScratchFolder *Soffice::sFolder = nullptr;

TEST_F(Soffice, ReadsTheWrittenWorkbook)
{
    const QStringList lines = converted(QStringLiteral("plochy.csv")).split(u'\n');
    ASSERT_GE(lines.size(), 8);
    EXPECT_EQ(lines[0], QStringLiteral("Plochy porostů,,,"));
    EXPECT_EQ(lines[4], QStringLiteral(",12.50,,"));
    EXPECT_EQ(lines[5], QStringLiteral("\"Dílec \"\"A\"\", část\",0.25,,"));
    EXPECT_EQ(lines[6].left(12), QStringLiteral("Celkem,12.75"));
    EXPECT_EQ(lines[7], QStringLiteral("=1+1,,,")) << "a data text stays text";
}

TEST_F(Soffice, ReadsTheWrittenDocument)
{
    EXPECT_EQ(converted(QStringLiteral("tabulka.txt")).simplified(),
              QStringLiteral("Seznam porostů Odd Por Plocha 12 3a 4,75"));
}

} // namespace
} // namespace platform::office
