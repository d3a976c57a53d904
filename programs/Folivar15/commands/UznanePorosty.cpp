#include "programs/Folivar15/commands/Vypocty.h"

#include "forest/unit/celek/E_lesCel.h"
#include "forest/unit/formulare/UznanePorosty.h"
#include "programs/Folivar15/commands/Dotazy.h"
#include "programs/Folivar15/commands/RadekPrubehu.h"

namespace {

/// The recognised-stand computation from empty, narrowed to the choices,
/// then the forms that `zapis` writes.
bool UznanePorosty(TKontextVypoctu &kontext, bool (TLesniCelek::*zapis)(const QString &))
{
    TDotazyOkny okna(kontext.Okno);
    const std::optional<TVolbyUznanychPorostu> volby = DotazNaUznanePorosty(kontext.Dotazy ? *kontext.Dotazy : okna);
    if (!volby)
        return false;
    return SpustVypocet(kontext, QStringLiteral("Uznané porosty"), [&](TBehVypoctu &beh) {
        TLesniCelek &celek = kontext.Celek;
        beh.PredejCelku();
        TUznanePorostyMN &sada = celek.UznanePorostyMN();
        sada.SetProvadetVypocet(true);
        sada.FreeAll();
        celek.VypoctiUznanePorosty(volby->TiskAB, kontext.Zdroj);
        sada.OmezNaKraj(volby->Kraj);
        sada.OmezNaDrevinu(volby->Drevina.isEmpty() ? QStringLiteral("*") : volby->Drevina);
        const bool zapsano = (celek.*zapis)(kontext.Sablony);
        beh.Skryj();
        return zapsano;
    });
}

} // namespace

bool UznanePorosty29Click(TKontextVypoctu &kontext)
{
    return UznanePorosty(kontext, &TLesniCelek::UznanePorosty29DoXLS);
}

bool UznanePorosty44Click(TKontextVypoctu &kontext)
{
    return UznanePorosty(kontext, &TLesniCelek::UznanePorosty44DoXLS);
}
