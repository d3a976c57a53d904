/*
 * Passes the unit's compartments to the free function that fills the care plan, or an empty source
 * when they cannot be walked.
 */
#include "forest/unit/celek/E_lesCel.h"

#include "forest/unit/formulare/PlanPece.h"
#include "platform/ui/Interaction.h"

bool TLesniCelek::PlanPeceDoXLS(TPlanPece Plan, const QString &SlozkaSablon)
{
    // Without a stand database there is no folder to write into.
    const QString data = ZdrojNazev();
    if (data.isEmpty())
        return true;
    if (JakBylNacten() == NactenZorvan97)
        platform::ui::interaction().message(QStringLiteral("Pro Zorvan97-Paradox nelze provést"));
    // Never calls its consumer, so the plan is still made, only without compartments.
    const TZdrojOddeleni zadne = [](const std::function<void(TLesniSlozenyPrvek &)> &) {};
    return ::PlanPeceDoXLS(Plan, LzeProjitOddeleni(false) ? OddeleniZdroje() : zadne, SlozkaSablon, data,
                           EditPrubehu());
}
