// The frame every Word table writer fills.

#include "programs/Rendal13/dokumenty/ZapisWordu.h"

#include "programs/Rendal13/dokumenty/DokumentyWord.h"
#include "programs/Rendal13/nastaveni/VypocteneLHC.h"

// Both paths are built from the same item and variant, so a filled "sk" template is saved under
// the "sk" document's name.
TDokumentWordu::TDokumentWordu(const RendalContext &kontext, int polozka, bool skutecne)
    : mCesta(CestaDokumentuWordu(kontext, polozka, skutecne)),
      mDokument(platform::office::WordDocument::open(CestaSablonyWordu(kontext, polozka, skutecne)))
{
}

QString PlatnostVypoctu(const THlavickaVypoctu &h)
{
    // Years 2020 and 2029 give "2020-2029"; both texts are joined as they stand, unchecked.
    return h.Od + u'-' + h.Do;
}

void ZapisHlavickuTabulky(platform::office::WordDocument &d, int tabulka, const THlavickaVypoctu &h)
{
    d.setCellText(tabulka, 1, 2, h.Nazev);
    d.setCellText(tabulka, 1, 3, PlatnostVypoctu(h));
}
