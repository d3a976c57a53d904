#include "forest/database/tests/SlozkyOvr98.h"

#include "forest/database/ovr98/KatalogTabulek.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/paradox/writing/FolderLock.h"
#include "platform/paradox/reading/Table.h"
#include "platform/text/IniFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <stdexcept>

using platform::data::FieldDefs;
using platform::data::FieldType;

namespace {

/// Columns some upgrade step adds, and the widened ones with the old width.
struct TStareSloupce
{
    QStringList Pridane;
    QStringList Rozsirene;
};

/// Columns the oldest databases lack whatever the upgrade steps say, so that
/// a step missing from the catalogue shows.
const QMap<QString, QStringList> &ChybejiciSloupce()
{
    static const QMap<QString, QStringList> sloupce{
        {QStringLiteral("PS.DB"),
         {"StareOzn", "StareOzn_br", "CIL_HS", "CIL_HS_br", "LVS", "PLT", "EVL_KOD", "PO_KOD", "CHKO_KOD",
          "CHKO_Z_KOD", "NP_KOD", "NP_Z_KOD", "NPP_KOD", "NPR_KOD", "PP_KOD", "PR_KOD", "SCHU_KOD", "LVS_BR",
          "PLT_BR", "EVL_KOD_BR", "PO_KOD_BR", "CHKO_KOD_BR", "CHKO_Z_KOD_BR", "NP_KOD_BR", "NP_Z_KOD_BR",
          "NPP_KOD_BR", "NPR_KOD_BR", "PP_KOD_BR", "PR_KOD_BR", "SCHU_KOD_BR"}},
        {QStringLiteral("ETAZ.DB"), {"KVAL_HS", "KVAL_HS_BR", "TBH_P", "TBH_P_br"}},
    };
    return sloupce;
}

TStareSloupce StareSloupce(const TTabulkaKatalogu &Tabulka)
{
    TStareSloupce vysledek;
    vysledek.Pridane = ChybejiciSloupce().value(QString::fromLatin1(Tabulka.Soubor));
    // The use texts were 40 characters wide.
    for (const char *sloupec : {"BZL_VYUZ", "JP_VYUZ", "OST_VYUZ"})
        if (SloupecTabulky(Tabulka, QString::fromLatin1(sloupec)))
            vysledek.Rozsirene.append(QString::fromLatin1(sloupec));
    for (const TKrokUpravy &krok : KrokyUprav()) {
        if (QString::fromLatin1(krok.Soubor).compare(QLatin1String(Tabulka.Soubor), Qt::CaseInsensitive) != 0)
            continue;
        if (!krok.Rozsireni)
            vysledek.Pridane += QString::fromLatin1(krok.Sloupce).split(u';');
    }
    return vysledek;
}

} // namespace

TSlozkyOvr98::TSlozkyOvr98(unsigned Vydani)
{
    VytvorCiselniky(Ciselnik());
    VytvorSablony(Data(), Dez(), Vydani);
}

void TSlozkyOvr98::NastavDezIni(const QString &Klic, const QString &Hodnota) const
{
    platform::text::IniFile(QDir(Dez()).filePath(QStringLiteral("DEZ.INI")))
        .writeString(QStringLiteral("ObecneParametry"), Klic, Hodnota);
}

void TSlozkyOvr98::StaryFormat() const
{
    platform::data::Database data(QStringLiteral("DB_QV98"), Data());
    platform::data::Database dez(QStringLiteral("DB_DEZ98"), Dez());
    for (const TTabulkaKatalogu &tabulka : TabulkyKatalogu()) {
        if (!tabulka.Sablona)
            continue;
        platform::data::Database &databaze = tabulka.Databaze == TDatabazeOvr98::DB_QV98 ? data : dez;
        const QString soubor = QString::fromLatin1(tabulka.Soubor);
        databaze.deleteTable(soubor);
        if (soubor == u"ZvlSt.DB" || soubor == u"PorKtg.DB")
            continue;
        const TStareSloupce stare = StareSloupce(tabulka);
        FieldDefs pole;
        for (const TSloupecKatalogu &sloupec : tabulka.Sloupce) {
            const QString jmeno = QString::fromLatin1(sloupec.Jmeno);
            if (stare.Pridane.contains(jmeno, Qt::CaseInsensitive) || !PlatiVeVydani(sloupec.Vydani, 0))
                continue;
            pole.append(PoleSloupce(sloupec));
            if (stare.Rozsirene.contains(jmeno, Qt::CaseInsensitive))
                pole.last().size = 40;
        }
        (void)databaze.createTable(soubor, pole, tabulka.Klic);
    }
}

void VytvorCiselniky(const QString &Slozka)
{
    platform::data::Database ciselnik(QStringLiteral("DB_CIS98"), Slozka);
    const FieldDefs obecne{{QStringLiteral("KOD"), FieldType::String, 10},
                           {QStringLiteral("POPIS"), FieldType::String, 40},
                           {QStringLiteral("identcis"), FieldType::Integer},
                           {QStringLiteral("KODOB"), FieldType::Integer}};
    for (const TTabulkaKatalogu &tabulka : TabulkyKatalogu()) {
        if (tabulka.Databaze != TDatabazeOvr98::DB_CIS98)
            continue;
        for (const char *soubor : {tabulka.Soubor, tabulka.JinySoubor}) {
            if (!soubor)
                continue;
            if (tabulka.Sloupce.empty())
                (void)ciselnik.createTable(QString::fromLatin1(soubor), obecne);
            else
                VytvorTabulkuKatalogu(ciselnik, tabulka, 0, QString::fromLatin1(soubor));
        }
    }
}

QMap<QString, QByteArray> OtiskySlozky(const QString &Slozka)
{
    QMap<QString, QByteArray> otisky;
    QDirIterator it(Slozka, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString soubor = it.next();
        if (it.fileName() == QLatin1String(platform::paradox::FolderLock::kLockFileName))
            continue;
        QFile f(soubor);
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error("unreadable file");
        otisky.insert(QDir(Slozka).relativeFilePath(soubor),
                      QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256));
    }
    return otisky;
}

QString SchemaSlozky(const QString &Slozka)
{
    QString schema;
    const QStringList tabulky =
        QDir(Slozka).entryList({QStringLiteral("*.db")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &soubor : tabulky) {
        const platform::paradox::Table tabulka(QDir(Slozka).filePath(soubor));
        schema += QStringLiteral("%1 key=%2\n").arg(soubor).arg(tabulka.isKeyed() ? tabulka.header().keyFieldCount : 0);
        for (const platform::paradox::Field &pole : tabulka.fields()) {
            schema += QStringLiteral("  %1 %2").arg(pole.name, platform::paradox::fieldTypeLetter(pole.type));
            if (pole.type == platform::paradox::FieldType::Alpha)
                schema += QStringLiteral(" %1").arg(pole.size);
            schema += u'\n';
        }
    }
    return schema;
}
