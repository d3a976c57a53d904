// tabledump: prints a Paradox or dBase table, its header or a Paradox index
// file as text, for tests and for looking into a user's data folder.

#include "tools/tabledump/TableDump.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QString mode;
    if (!args.isEmpty() && (args.front() == QLatin1String("--header") || args.front() == QLatin1String("--index")))
        mode = args.takeFirst();
    if (args.size() != 1) {
        err << "usage: tabledump [--header | --index] FILE\n";
        return 2;
    }
    try {
        if (mode == QLatin1String("--header"))
            tabledump::dumpHeader(args.front(), out);
        else if (mode == QLatin1String("--index"))
            tabledump::dumpIndex(args.front(), out);
        else
            tabledump::dumpTable(args.front(), out);
    } catch (const std::exception &error) {
        out.flush();
        err << "tabledump: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
