#include "programs/Folivar15/book_zir/hkCanvORKresleni.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/obec/ELesObecPomocne.h"
#include "forest/model/obec/LesRekursory.h"
#include "framework/elements/Elements.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/U_ZobrazText.h"

void KresliPopisek(platform::canvas::Canvas &platno, int x, int y, int h, const TPopisek &popisek)
{
    const auto radek = [&](const char *text, int yRadku) {
        if (*text)
            platno.textOut(x, yRadku, QString::fromUtf8(text));
    };
    if (!popisek.radek2) {
        radek(popisek.radek1, y);
        return;
    }
    radek(popisek.radek1, y - int(Zaokrouhlene(0.17 * h)));
    radek(popisek.radek2, y + int(Zaokrouhlene(0.29 * h)));
}

void KresliOchranuPrirody(platform::canvas::Canvas &platno, int x, int xRight, int yTop, int yBottom,
                          const std::array<QString, 3> &texty)
{
    const QString popisek = QStringLiteral("Ochrana přírody:");
    platno.textOut(x, yTop, popisek);
    // The columns start a few blanks after the label.
    const int xN = x + platno.textWidth(popisek + QStringLiteral("   ."));
    const int w = xRight - xN;
    const std::array<int, 4> hrany{xN, xN + w / 3, xN + (w / 3) * 2, xRight};
    bool vejdeSeNaSirku = true;
    for (size_t sloupec = 0; sloupec < texty.size(); ++sloupec)
        platform::canvas::VypisTextDoObdelniku(platno, hrany[sloupec], hrany[sloupec + 1], vejdeSeNaSirku, true,
                                               texty[sloupec], 0, yBottom, yTop);
}

TBarvaKategorie BarvaDleKategorie(TPorost &porost)
{
    const QString kategorie = TextVlastnosti(porost, QStringLiteral("HlavniKATEGORIE"));
    if (kategorie.startsWith(u'3'))
        return {0x008000, true};
    if (kategorie.startsWith(u'2'))
        return {0x0000FF, true};
    return {0xF0F0F0, false};
}

void NastavVeStromu(TPorost &porost, const QString &vlastnost, bool hodnota)
{
    TNastavHodnotuProperty nastav;
    nastav.SetPropertaStr(vlastnost);
    nastav.SetHodnotaStr(hodnota ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
    nastav.SetInput(&porost);
    nastav.Execute();
}
