#include "programs/Folivar15/shell/VyberovyFormular.h"

#include "platform/canvas/Printers_f.h"

void SpustVyberovyFormular(TVyberovyFormular &formular, const QString &fontKnihy, bool ukoncovatTisk,
                           TLesniCelek &celek)
{
    formular.NastavUkoncovatTisk(ukoncovatTisk);
    formular.NastavFontKnihy(fontKnihy);
    formular.NastavCelek(celek);
    formular.ZobrazModalne();
    platform::canvas::TPrinter &printer = platform::canvas::Printer();
    if (printer.Printing())
        printer.EndDoc();
}
