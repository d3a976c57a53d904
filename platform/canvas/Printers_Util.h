#pragma once

#include "platform/ui/Printing.h"

#include <QString>

#include <optional>

namespace platform::canvas {

/// The printer chosen in the application's printer (Printer()).
struct PrinterSelection
{
    QString device;
    QString driver;
    QString port;
    std::optional<ui::PrintSetup> deviceMode;
};

/// The application printer's current printer and a copy of its settings;
/// it chooses the default printer first when none is chosen ("There is no
/// default printer currently selected" without one).
[[nodiscard]] PrinterSelection GetPrinterSelection();

} // namespace platform::canvas
