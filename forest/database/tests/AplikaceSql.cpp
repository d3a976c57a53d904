/*
 * Provides a QCoreApplication on first need; its static argc and argv must outlive it.
 */
#include "forest/database/tests/AplikaceSql.h"

#include <QCoreApplication>

void ZajistiAplikaciSql()
{
    static int argc = 1;
    static char name[] = "lesnisada_sql";
    static char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        static QCoreApplication app(argc, argv);
}
