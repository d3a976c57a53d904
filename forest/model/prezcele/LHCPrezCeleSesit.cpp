#include "forest/model/prezcele/LHCPrezCeleSesit.h"

#include "forest/model/prezcele/LHCPrezCele.h"
#include "framework/tools/Tools.h"
#include "platform/office/ExcelZapis.h"
#include "platform/office/OfficeError.h"
#include "platform/office/Workbook.h"

void vyplnPojmenovaneBunky(TLHC *lhc, TEntity *uznanePorosty)
{
    const auto sesit = platform::office::aktualniSesit();
    if (!sesit)
        throw platform::office::OfficeError(QStringLiteral("Není otevřen žádný sešit."));
    TLHCPrezCele radek;
    radek.SetLHC(lhc);
    radek.SetUznanePorosty(uznanePorosty);
    // A copy: writing a cell never changes the names, but keeps it plain.
    const QList<platform::office::DefinedName> jmena = sesit->definedNames();
    for (const platform::office::DefinedName &jmeno : jmena) {
        const qsizetype oddelovac = jmeno.name.indexOf(QStringLiteral("__"));
        const QString vlastnost = oddelovac < 0 ? jmeno.name : jmeno.name.left(oddelovac);
        if (!radek.HasProperty(vlastnost))
            continue;
        try {
            platform::office::zapisDoJmena(jmeno.name, radek.GetPropertyAsString(vlastnost));
        } catch (const std::exception &error) {
            radek.PostTextMessage(ToolMessage::ProtocolText,
                                  jmeno.name + QStringLiteral(": ") + QString::fromUtf8(error.what()), nullptr);
        }
    }
}
