#pragma once

#include <QString>

namespace lhcgen {

/// The relascope program's part of the sample suite folder `Sada`: its
/// species list and form-height coefficients (invented, plausible values)
/// beside the program, Sorbel.ini naming the data folder `zuv/sorbel`, and
/// there three stands of unit 512007 measured at three to five points and
/// computed.
void ZapisVzorekSorbelu(const QString &Sada);

} // namespace lhcgen
