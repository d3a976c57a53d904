#include "forest/database/tests/TabulkaLHC.h"

#include "platform/data/Database.h"
#include "platform/data/Table.h"

#include <QDir>

void VytvorTabulkuLHC(const QString &Slozka, qint32 Kod, const QString &Nazev)
{
    using platform::data::FieldType;
    QDir().mkpath(Slozka);
    platform::data::Database databaze(QStringLiteral("DB_QV98"), Slozka);
    auto lhc = databaze.createTable(
        QStringLiteral("LHC.DB"),
        {{QStringLiteral("LHC_KOD"), FieldType::Integer}, {QStringLiteral("LHC_NAZ"), FieldType::String, 30}});
    lhc->append();
    lhc->setValue(u"LHC_KOD", Kod);
    lhc->setValue(u"LHC_NAZ", Nazev);
    lhc->post();
}
