#include "VzorekKontrol.h"

#include "tools/lhcgen/GeneratorCelku.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"

#include <QDir>

TVzorekKontrol::TVzorekKontrol(const std::function<void(TOddeleni &)> &uprava)
{
    RegisterLesOddClasses();
    lhcgen::TObsahCelku vzorek = lhcgen::Vzorek();
    if (uprava)
        vzorek.Oddeleni = [oddeleni = vzorek.Oddeleni, uprava](int poradi) {
            std::unique_ptr<TOddeleni> odd = oddeleni(poradi);
            uprava(*odd);
            return odd;
        };
    lhcgen::GenerujSadu(Sada(), vzorek);
    NastavMistaVyhledavani({Sada(), Sada(), Sada()});
}

QString TVzorekKontrol::Data() const
{
    return QDir::cleanPath(lhcgen::SlozkaDat(Sada()));
}
