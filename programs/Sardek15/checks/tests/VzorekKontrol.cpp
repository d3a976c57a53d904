#include "VzorekKontrol.h"

#include "tools/lhcgen/GeneratorCelku.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"

#include <QDir>

TVzorekKontrol::TVzorekKontrol()
{
    RegisterLesOddClasses();
    lhcgen::GenerujSadu(Sada(), lhcgen::Vzorek());
    NastavMistaVyhledavani({Sada(), Sada(), Sada()});
}

QString TVzorekKontrol::Data() const
{
    return QDir::cleanPath(lhcgen::SlozkaDat(Sada()));
}
