#include "tools/lhcgen/SpustenyVzorek.h"

#include "tools/lhcgen/GeneratorCelku.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"

#include <QDir>
#include <QFile>

TSpustenyVzorek::TSpustenyVzorek()
{
    RegisterLesOddClasses();
    lhcgen::GenerujSadu(Sada(), lhcgen::Vzorek());
    NastavMistaVyhledavani({Sada(), Sada(), Sada()});
}

QString TSpustenyVzorek::Data() const
{
    return QDir::cleanPath(lhcgen::SlozkaDat(Sada()));
}

QString TSpustenyVzorek::Vqv() const
{
    return QDir(Sada()).filePath(QStringLiteral("vqv.ini"));
}

QByteArray TSpustenyVzorek::ObsahVqv() const
{
    QFile f(Vqv());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
