#pragma once

#include <QString>

namespace platform::canvas {

class RecordingDevice;

/// The print setup dialog of the application's printer (Printer()), asked
/// through the interaction service: the printer and settings chosen become
/// that printer's. False when the user cancelled. EPrinter when that printer
/// has no printer to start from or has a job open.
bool ExecutePrinterSetup();

/// Shows recorded pages in the print preview of the interaction service, one
/// sheet per page at the recorded page size, printable from there (on both
/// sides of the sheet with `duplex`).
void showPrintPreview(const QString &caption, const RecordingDevice &pages, bool duplex = false);

} // namespace platform::canvas
