#include "forest/unit/tests/VysledkyTestu.h"

#include "forest/unit/vypocty/LesVypoc.h"
#include "platform/paradox/reading/ParadoxFile.h"
#include "platform/paradox/reading/Table.h"
#include "tools/tabledump/TableDump.h"

#include <QDir>
#include <QTextStream>

#include <algorithm>

VysledkyTest::VysledkyTest() : mVypocty(QStringLiteral("VYPOCTY"), mSlozka.path())
{
    RegisterLesVypocClasses();
}

VysledkyTest::~VysledkyTest() = default;

void VysledkyTest::Zpracuj(TVysledkovaMnozina &mnozina, TOddeleni &oddeleni, platform::ui::Progress *prubeh)
{
    mnozina.SetProvadetVypocet(true);
    mnozina.SetAktualniOddeleni(&oddeleni);
    mnozina.ZpracujOddeleni(prubeh);
}

TZapsanaTabulka VysledkyTest::Uloz(TVysledkovaMnozina &mnozina, const QString &soubor)
{
    mnozina.UlozDoTabulky(mVypocty, soubor);
    return Precti(soubor);
}

QString VysledkyTest::Cesta(const QString &soubor) const
{
    return QDir(mSlozka.path()).filePath(soubor);
}

TZapsanaTabulka VysledkyTest::Precti(const QString &soubor) const
{
    TZapsanaTabulka tabulka;
    QString dump;
    QTextStream out(&dump);
    tabledump::dumpTable(Cesta(soubor), out);
    out.flush();
    tabulka.Pole = dump.section(u'\n', 0, 0);
    tabulka.KlicovaPole = platform::paradox::ParadoxFile(Cesta(soubor)).header().keyFieldCount;
    const platform::paradox::Table table(Cesta(soubor));
    for (qint64 i = 0; i < table.recordCount(); ++i) {
        QVariantList radek;
        for (const platform::paradox::Value &value : table.record(i)) {
            if (value.holds<QString>())
                radek.append(value.as<QString>());
            else if (value.holds<qint64>())
                radek.append(value.as<qint64>());
            else if (value.holds<double>())
                radek.append(value.as<double>());
            else
                radek.append(QVariant());
        }
        tabulka.Radky.append(radek);
    }
    return tabulka;
}

QStringList VysledkyTest::Zpravy() const
{
    return mInteraction->texts({platform::ui::ScriptedInteraction::Kind::Message});
}

void OcekavaneRadky(const QList<QVariantList> &zapsane, const QList<QVariantList> &ocekavane)
{
    ASSERT_EQ(zapsane.size(), ocekavane.size());
    for (qsizetype r = 0; r < zapsane.size(); ++r) {
        ASSERT_EQ(zapsane[r].size(), ocekavane[r].size()) << "row " << r;
        for (qsizetype c = 0; c < zapsane[r].size(); ++c) {
            const QVariant &z = zapsane[r][c];
            const QVariant &o = ocekavane[r][c];
            if (o.typeId() == QMetaType::Double)
                EXPECT_NEAR(z.toDouble(), o.toDouble(), 1e-9) << "row " << r << ", field " << c;
            else
                EXPECT_EQ(z.toString(), o.toString()) << "row " << r << ", field " << c;
        }
    }
}

QList<QVariantList> RadkyCilovychHS(const QList<QVariantList> &zmeny)
{
    QList<QVariantList> radky;
    for (const char *kod : {"00", "01", "02", "03", "13", "19", "21", "23", "25", "27", "29", "31", "35", "39",
                            "41", "43", "45", "47", "51", "53", "55", "57", "59", "71", "73", "75", "77", "79"})
        radky.append({QString::fromLatin1(kod), 0.0});
    for (const QVariantList &zmena : zmeny) {
        const auto it = std::find_if(radky.begin(), radky.end(), [&](const QVariantList &r) {
            return r[0].toString().toInt() == zmena[0].toString().toInt();
        });
        if (it != radky.end())
            *it = zmena;
        else
            radky.append(zmena);
    }
    std::sort(radky.begin(), radky.end(),
              [](const QVariantList &a, const QVariantList &b) { return a[0].toString() < b[0].toString(); });
    return radky;
}
