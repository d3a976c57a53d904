#pragma once

#include "platform/office/WordDocument.h"

#include <QString>

#include <memory>

class RendalContext;
struct THlavickaVypoctu;

// What every writer of a Word table shares: its template opened and filled
// in memory, then saved whole under its document name in the work folder,
// the stand-area or the actual-area ("sk") variant of both.
class TDokumentWordu
{
public:
    /// Throws platform::office::OfficeError naming a missing template.
    TDokumentWordu(const RendalContext &kontext, int polozka, bool skutecne = false);
    platform::office::WordDocument *operator->() const { return mDokument.get(); }
    platform::office::WordDocument &operator*() const { return *mDokument; }
    void Uloz() const { mDokument->save(mCesta); }

private:
    QString mCesta;
    std::unique_ptr<platform::office::WordDocument> mDokument;
};

/// The two validity years joined by "-".
[[nodiscard]] QString PlatnostVypoctu(const THlavickaVypoctu &h);

/// The header of the computed unit into cells (1, 2) and (1, 3) of `tabulka`:
/// the unit's name and its validity.
void ZapisHlavickuTabulky(platform::office::WordDocument &d, int tabulka, const THlavickaVypoctu &h);
