/*
 * Builds the connection of a unit's window from the opener's database, settings and login, and
 * tests whether it can be opened. SpojeniLHC returns it unopened.
 */
#include "forest/database/lhp/SpojeniLHC.h"

#include "platform/data/RemoteDatabase.h"
#include "platform/ui/Interaction.h"

#include <exception>

QString JmenoSpojeniLHC(qint32 LHC_KOD, qint32 LHC_KOD_ID)
{
    return QStringLiteral("ORAC%1I%2").arg(LHC_KOD).arg(LHC_KOD_ID);
}

std::unique_ptr<platform::data::RemoteDatabase> SpojeniLHC(const platform::data::RemoteDatabase &Volajici,
                                                           qint32 LHC_KOD, qint32 LHC_KOD_ID)
{
    auto spojeni = std::make_unique<platform::data::RemoteDatabase>(Volajici.name(), Volajici.settings(),
                                                                    JmenoSpojeniLHC(LHC_KOD, LHC_KOD_ID));
    spojeni->useLoginOf(Volajici);
    return spojeni;
}

bool ZkusPripojitLHC(platform::data::RemoteDatabase &Spojeni)
{
    bool pripojeno = false;
    // An exception and a false result from open() end alike: the user gets the message and the
    // caller gets false. If only close() throws, the result stays true, since it was set before.
    try {
        pripojeno = Spojeni.open();
        Spojeni.close();
    } catch (const std::exception &) {
        // The reason is the message below; the database's own text may name the login.
    }
    if (!pripojeno)
        platform::ui::interaction().message(
            QStringLiteral("Nelze připojit databázi. Pravděpodobně se snažíš otevří podruhé stejný LHC."));
    return pripojeno;
}
