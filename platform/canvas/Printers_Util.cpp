#include "platform/canvas/Printers_Util.h"

#include "platform/canvas/Printers_f.h"

namespace platform::canvas {

PrinterSelection GetPrinterSelection()
{
    TPrinter &printer = Printer();
    const TPrinterDevice &entry = printer.PrinterDevice(printer.GetPrinterIndex());
    return PrinterSelection{entry.Device, entry.Driver, entry.Port, printer.DeviceMode()};
}

} // namespace platform::canvas
