// The sample unit in the older stand tables, for the tests that need a
// unit kept in them.

#include "forest/unit/tests/StareTabulkyVzorku.h"

#include "forest/database/ovr98/KatalogTabulek.h"
#include "forest/database/tests/SlozkyOvr97.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"

#include <QHash>

using platform::data::Database;

void PrepisDoStarychTabulek(const QString &Zdroj, const TSlozkyOvr97 &Cil)
{
    Database zdroj(QStringLiteral("DB_QV98"), Zdroj);
    Database cil(QStringLiteral("DB_Qv"), Cil.Data());
    QHash<qint64, qint64> rodic; // ID of a stand or sub-compartment -> VAZBA
    for (const char *soubor : {"DILEC.DB", "POROST.DB"}) {
        const auto radky = zdroj.openTable(QString::fromLatin1(soubor));
        for (radky->first(); !radky->eof(); radky->next())
            rodic.insert(radky->asInteger(u"ID") * 10 + (soubor[0] == 'P'), radky->asInteger(u"VAZBA"));
    }
    cil.emptyTable(QStringLiteral("LHC.DB"));
    for (const TTabulkaKatalogu &tabulka : TabulkyKatalogu97()) {
        const QString soubor = QString::fromLatin1(tabulka.Soubor);
        if (tabulka.Databaze != TDatabazeOvr98::DB_Qv || soubor == u"ID.DB")
            continue;
        const bool podOddelenim = soubor == u"JINE_POZ.DB" || soubor == u"OST_POZ.DB";
        const auto radky = zdroj.openTable(soubor);
        const auto zapis = cil.openTable(soubor);
        for (radky->first(); !radky->eof(); radky->next()) {
            zapis->append();
            for (const TSloupecKatalogu &sloupec : tabulka.Sloupce)
                if (radky->hasField(QString::fromLatin1(sloupec.Jmeno)))
                    zapis->setValue(QString::fromLatin1(sloupec.Jmeno), radky->value(QString::fromLatin1(sloupec.Jmeno)));
            if (podOddelenim)
                zapis->setValue(u"VAZBA", rodic.value(rodic.value(radky->asInteger(u"VAZBA") * 10 + 1) * 10));
            zapis->post();
        }
    }
}
