#include "platform/canvas/Printers_Interface.h"

#include "platform/canvas/Printers_Util.h"
#include "platform/canvas/Printers_f.h"

namespace platform::canvas {

void CopyPrinterSelection()
{
    const PrinterSelection selection = GetPrinterSelection();
    PrinterF().SetPrinter(selection.device, selection.driver, selection.port, selection.deviceMode);
}

} // namespace platform::canvas
