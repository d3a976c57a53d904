#include "forest/database/tests/SlozkyModulu.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "platform/text/IniFile.h"

#include <QDir>

#include <stdexcept>

TSlozkyModulu::TSlozkyModulu()
{
    if (!mKoren.isValid())
        throw std::runtime_error("no temporary folder");
    for (const char *slozka : {"nastaveni", "sada/CISELNIK", "data/UNIT1", "data/DEZ"})
        QDir(mKoren.path()).mkpath(QString::fromLatin1(slozka));
    NastavMistaVyhledavani({Cesta(u"nastaveni"), Cesta(u"sada"), mKoren.path()});
    NastavVqv(QStringLiteral("DATA"), QStringLiteral("PATH=") + Data());
    NastavVqv(QStringLiteral("MANAGER"), QStringLiteral("NE"));
}

QString TSlozkyModulu::Cesta(QStringView Relativni) const
{
    return QDir(mKoren.path()).filePath(Relativni.toString());
}

void TSlozkyModulu::NastavVqv(const QString &Klic, const QString &Hodnota) const
{
    platform::text::IniFile(Vqv()).writeString(QStringLiteral("DATABASE"), Klic, Hodnota);
}
