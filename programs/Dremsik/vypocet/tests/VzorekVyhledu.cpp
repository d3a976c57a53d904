#include "programs/Dremsik/vypocet/tests/VzorekVyhledu.h"

#include "tools/lhcgen/GeneratorCelku.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"

#include <QDir>

#include <stdexcept>

TVzorekVyhledu::TVzorekVyhledu()
{
    RegisterLesOddClasses();
    lhcgen::GenerujSadu(Sada(), lhcgen::Vzorek());
    NastavMistaVyhledavani({Sada(), Sada(), Sada()});
}

TVzorekVyhledu::~TVzorekVyhledu()
{
    PrepinaceModelu().ZasobyBezKury = false;
}

QString TVzorekVyhledu::Data() const
{
    return QDir::cleanPath(lhcgen::SlozkaDat(Sada()));
}

QString TVzorekVyhledu::Ciselnik() const
{
    return QDir(Sada()).filePath(QStringLiteral("CISELNIK"));
}

QList<TRadekRustTab> TVzorekVyhledu::RadkyRustu()
{
    QList<TRadekRustTab> radky;
    for (const char *skupina : {"SM", "BO", "DB", "BK"})
        for (int bonita = 12; bonita <= 38; bonita += 2)
            for (int vek = 10; vek <= 120; vek += 10)
                for (int vekPred = vek; vekPred <= 130; vekPred += 10)
                    radky.append({QString::fromLatin1(skupina), bonita, vek, vekPred, 3.0 * vekPred + bonita});
    return radky;
}

void TVzorekVyhledu::ZapisRustTab() const
{
    QDir slozka(Ciselnik());
    for (const QString &soubor : slozka.entryList({QStringLiteral("rusttab.*")}, QDir::Files))
        if (!slozka.remove(soubor))
            throw std::runtime_error("the sample's growth table cannot be removed");
    platform::data::Database db(QStringLiteral("Ciselnik"), Ciselnik());
    using platform::data::FieldType;
    const auto t = db.createTable(QStringLiteral("RustTab.DB"), {{QStringLiteral("DR_ZKR"), FieldType::String, 2, 0},
                                                                 {QStringLiteral("BONITA"), FieldType::Integer, 0, 0},
                                                                 {QStringLiteral("VEK"), FieldType::Integer, 0, 0},
                                                                 {QStringLiteral("VEK_PRED"), FieldType::Integer, 0, 0},
                                                                 {QStringLiteral("Z_HR_H"), FieldType::Float, 0, 0}});
    for (const TRadekRustTab &r : RadkyRustu()) {
        t->append();
        t->setValue(u"DR_ZKR", r.DR_ZKR);
        t->setValue(u"BONITA", r.BONITA);
        t->setValue(u"VEK", r.VEK);
        t->setValue(u"VEK_PRED", r.VEK_PRED);
        t->setValue(u"Z_HR_H", r.Z_HR_H);
        t->post();
    }
}
