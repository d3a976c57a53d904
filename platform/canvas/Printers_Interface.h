#pragma once

namespace platform::canvas {

/// Makes the printer and settings chosen in the print setup dialog (the
/// application's printer) PrinterF's, as its own copy for its next job.
/// "Printing in progress" while PrinterF has a job open.
void CopyPrinterSelection();

} // namespace platform::canvas
