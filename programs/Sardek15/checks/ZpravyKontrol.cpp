#include "programs/Sardek15/checks/ZpravyKontrol.h"

#include <stdexcept>
#include <string>

namespace {

struct TZprava
{
    int Cislo;
    char Varianta;
    const char *Text;
};

// clang-format off
constexpr TZprava Zpravy[] = {
    // Designations.
    {1, 'a', "Chybné označení dílce - počet znaků různý od jedné"},
    {1, 'b', "Chybné označení dílce - Dílec musí být označen velkým písmenem."},
    {2, ' ', "Chybí předcházející dílec \"%1\""},
    {3, 'a', "Chybné označení porostu - počet znaků různý od jedné"},
    {3, 'b', "Chybné označení porostu - Porost musí být označen malým písmenem."},
    {4, ' ', "Chybí předcházející porost \"%1\""},
    {5, ' ', "V dilci není jen jeden porost"},
    {6, ' ', "Porost je jiný než dílec"},
    {56, ' ', "Věk etáže %1 neodpovídá označení skupiny."},
    {82, ' ', " Označení etáže \"%1\" není správné."},
    {83, ' ', " Označení PSK \"%1\" neodpovídá označení etáží \"%2\"."},
    {84, 'a', "Chybné označení dílce - nesmí být použito I,CH,Q."},
    {84, 'b', "Chybné označení porostu - nesmí být použito i,ch,q."},
    {84, 'o', " V oddělení %1 chybí dílce"},
    {84, 'd', " V dílci %1 chybí porosty."},
    {85, ' ', "Etáž %1: Problém s indexem."},
    {86, ' ', "V porostu se vyskytují dvě etáže stejného názvu."},
    {86, 'p', "V %1 podivná chyba při kontrole jedinečnosti etáže."},
    {87, ' ', "Označení etáže je větší než 17."},
    {122, 'a', "Etáž %1 je bez indexu ,ale porost obsahuje i etáž s indexem."},
    {122, 'b', "Etáž %1 je s indexem ,ale porost obsahuje i etáž bez indexu"},
    {122, 'c', "Pokud je etáž %1 v porostu a věkovém stupni sama, nemá obsahovat index."},
    {122, 'k', "V etáži %1 krátké označení etáže.*%2*"},
    {130, ' ', " Porost nemá žádný prvek, tj. ani skupinu, ani bezlesí, ani jiný, ani ostatní."},
    {131, 'a', " Chybné označení etáže %1"},
    {131, 'b', "\"%1\" Porušená řada indexů v etážích"},
    {137, ' ', "Etáž %1 má index, ale porost obsahuje i mladší etáž s vyšším indexem."},
};
// clang-format on

} // namespace

QString Zprava(int cislo, char varianta, const QStringList &hodnoty)
{
    for (const TZprava &z : Zpravy) {
        if (z.Cislo != cislo || z.Varianta != varianta)
            continue;
        const QString sablona = QString::fromUtf8(z.Text);
        QString text;
        for (qsizetype i = 0; i < sablona.size(); ++i) {
            const qsizetype poradi = i + 1 < sablona.size() ? sablona[i + 1].digitValue() : -1;
            if (sablona[i] == u'%' && poradi >= 1 && poradi <= hodnoty.size()) {
                text += hodnoty[poradi - 1];
                ++i;
            } else {
                text += sablona[i];
            }
        }
        return text;
    }
    throw std::logic_error("no message of check " + std::to_string(cislo) + " variant " + varianta);
}
