// Builds a template from its readable description: a workbook template
// (.xltx) or a document template (.dotx), chosen by the output's name. The
// same description always gives the same bytes.
//
// usage: sablona <description> <output .xltx or .dotx>
#include "platform/office/OfficeError.h"
#include "platform/office/WordDocument.h"
#include "platform/office/Workbook.h"
#include "platform/office/WorkbookTemplate.h"
#include "platform/office/Xlsx.h"
#include "platform/office/ZipArchive.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fputs("usage: sablona <description> <output .xltx or .dotx>\n", stderr);
        return 2;
    }
    QFile input(args[1]);
    if (!input.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "sablona: %s: %s\n", qPrintable(args[1]), qPrintable(input.errorString()));
        return 1;
    }
    const QString description = QString::fromUtf8(input.readAll());
    try {
        using namespace platform::office;
        if (args[2].endsWith(QLatin1String(".dotx"), Qt::CaseInsensitive))
            writeFileAtomically(args[2], WordDocument::fromDescription(description, args[1])->bytes(true));
        else
            saveWorkbook(*buildWorkbookTemplate(description, args[1]), args[2], true);
    } catch (const platform::office::OfficeError &error) {
        std::fprintf(stderr, "sablona: %s\n", qPrintable(error.text()));
        return 1;
    }
    return 0;
}
