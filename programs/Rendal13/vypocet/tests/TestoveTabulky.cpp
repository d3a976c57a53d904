#include "TestoveTabulky.h"

#include "platform/data/Database.h"
#include "platform/data/Table.h"

QStringList RadkyTabulky(const QString &slozka, const QString &tabulka)
{
    platform::data::Database databaze(QStringLiteral("cteni"), slozka);
    const std::unique_ptr<platform::data::Table> t = databaze.openTable(tabulka);
    QStringList radky;
    for (t->first(); !t->eof(); t->next()) {
        QStringList pole;
        for (int i = 0; i < t->fields().size(); ++i)
            pole << t->asString(i);
        radky << pole.join(u'|');
    }
    return radky;
}

QStringList PoleTabulky(const QString &slozka, const QString &tabulka)
{
    platform::data::Database databaze(QStringLiteral("cteni"), slozka);
    const std::unique_ptr<platform::data::Table> t = databaze.openTable(tabulka);
    QStringList pole;
    for (const platform::data::FieldDef &f : t->fields())
        pole << QStringLiteral("%1:%2:%3").arg(f.name).arg(static_cast<int>(f.type)).arg(f.size);
    return pole;
}

QStringList PrvniPole(const QStringList &radky, int pocet)
{
    QStringList pole;
    for (const QString &r : radky)
        pole << r.section(u'|', 0, pocet - 1);
    return pole;
}
