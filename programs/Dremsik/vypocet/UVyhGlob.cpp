#include "programs/Dremsik/vypocet/UVyhGlob.h"

#include <QHash>

QString KlicHS(int hs)
{
    return QStringLiteral("HS") + QString::number(hs).rightJustified(4, u' ');
}

int SkupinaRustuDreviny(const QString &zkratka)
{
    // The species of each growth group: sm, bo, db, bk.
    static const QHash<QString, int> skupiny = [] {
        const char *const seznamy[] = {
            "SM SMP SMC SMS SMO SME SMX JD JDO JDJ JDK JDV JDX DG TS JAL SOJ JX SOU",
            "BO BOC BKS VJ LMB BOP BOX KOS BL MD MDX",
            "DB DBS DBZ DBC DBP DBB DBX CER JL JLH JLV AK OR ORC",
            "BK HB JV KL BB JVJ JVX JS JSA JSU BR BRP JR BRK MK PL TR STR HR JB LTX LP LPV LPP OL OLS OLZ OS TP "
            "TPC TPX TPS JIV VR KS KJ PJ SOL LMX KR",
        };
        QHash<QString, int> h;
        for (int skupina = 0; skupina < 4; ++skupina)
            for (const QString &z : QString::fromLatin1(seznamy[skupina]).split(u' '))
                h.insert(z, skupina);
        return h;
    }();
    return skupiny.value(zkratka.trimmed().toUpper(), -1);
}
