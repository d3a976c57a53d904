#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

namespace platform::data {
class RemoteDatabase;
}

/// "ORAC" + code + "I" + variant ("ORAC410I1"): the connection of one unit's
/// maintenance window. The program holds each such name once, so a second
/// window of the same unit cannot connect.
[[nodiscard]] QString JmenoSpojeniLHC(qint32 LHC_KOD, qint32 LHC_KOD_ID);

/// The connection of a unit's maintenance window: the database and login of
/// the opener's connection `Volajici`, under the unit's connection name.
[[nodiscard]] std::unique_ptr<platform::data::RemoteDatabase>
SpojeniLHC(const platform::data::RemoteDatabase &Volajici, qint32 LHC_KOD, qint32 LHC_KOD_ID);

/// ZkusPripojitLHC: connects and disconnects again; false, after the
/// message "Nelze připojit databázi. …", when connecting fails (most likely
/// because another window holds the unit).
bool ZkusPripojitLHC(platform::data::RemoteDatabase &Spojeni);
