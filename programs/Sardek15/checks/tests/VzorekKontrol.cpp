/*
 * Generates the sample suite through a wrapped compartment source, so that the GIS rows are
 * gathered while the compartments are being written, and then writes the tables and names P0110 in
 * the ini file.
 */
#include "VzorekKontrol.h"

#include "tools/lhcgen/GeneratorCelku.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"

#include "platform/text/IniFile.h"

#include <QDir>

TVzorekKontrol::TVzorekKontrol(const std::function<void(TOddeleni &)> &uprava)
{
    RegisterLesOddClasses();
    lhcgen::TObsahCelku vzorek = lhcgen::Vzorek();
    // The former source is copied into the closure before the assignment replaces it. GIS takes
    // its rows after `uprava`, so the tables show the changed compartment.
    vzorek.Oddeleni = [this, oddeleni = vzorek.Oddeleni, uprava](int poradi) {
        std::unique_ptr<TOddeleni> odd = oddeleni(poradi);
        if (uprava)
            uprava(*odd);
        GIS.Pridej(*odd);
        return odd;
    };
    lhcgen::GenerujSadu(Sada(), vzorek);
    NastavMistaVyhledavani({Sada(), Sada(), Sada()});
    QDir(Sada()).mkpath(QStringLiteral("gis"));
    // Only after GenerujSadu, which fills the rows, and mkpath, which makes the folder.
    GIS.Zapis(SlozkaGIS());
    platform::text::IniFile(Vqv()).writeString(QStringLiteral("DATABASE"), QStringLiteral("MARVIK"),
                                               QDir(SlozkaGIS()).filePath(QStringLiteral("P0110.dbf")));
}

QString TVzorekKontrol::Data() const
{
    return QDir::cleanPath(lhcgen::SlozkaDat(Sada()));
}
