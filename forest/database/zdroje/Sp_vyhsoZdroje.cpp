#include "forest/database/zdroje/Sp_vyhsoZdroje.h"

#include "forest/model/obec/ForestBaseClasses.h"
#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"
#include "framework/system/E_Files.h"
#include "platform/text/CzechFormat.h"

#include <mutex>

namespace {
const char *const Jednotka = "Sp_vyhso";
} // namespace

NEXOR_IMPLEMENT_CLASS(TZdroje, TObecnyLesniPrvek, Jednotka)

void TZdroje::DeclareProperties(TPropertyBuilder<TZdroje> &p)
{
    p.Integer("LHC_KOD", &TZdroje::LHC_KOD, &TZdroje::SetLHC_KOD);
    p.String("LHC_NAZ", &TZdroje::LHC_NAZ, &TZdroje::SetLHC_NAZ);
    p.String("ZDROJ_ADR", &TZdroje::ZDROJ_ADR, &TZdroje::SetZDROJ_ADR);
    p.Float("MDateTime", &TZdroje::MDateTime, &TZdroje::SetMDateTime);
    p.String("SDateTime", &TZdroje::SDateTime).NotStored();
    p.Float("DateTimeJakoMinusFloat", &TZdroje::DateTimeJakoMinusFloat).NotStored();
}

QString TZdroje::SDateTime() const
{
    const QDateTime cas = DayNumberToDateTime(mMDateTime);
    return platform::text::formatDate(cas.date()) + u' ' + cas.time().toString(QStringLiteral("H:mm:ss"));
}

NEXOR_IMPLEMENT_CLASS(TZdrojeMN, TLesniMnozina, Jednotka)

void TZdrojeMN::DeclareProperties(TPropertyBuilder<TZdrojeMN> &) {}

TZdrojeMN::TZdrojeMN() : TLesniMnozina(TZdroje::StaticClass(), QStringLiteral("Zdroje")) {}

void RegisterZdrojeClasses()
{
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterForestBaseClasses();
        RegisterElementClass(TZdroje::StaticClass());
        RegisterElementClass(TZdrojeMN::StaticClass());
    });
}
