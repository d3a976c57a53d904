/*
 * Measures texts of the element in hand against a table of greatest lengths. One step is
 * registered for each of five levels, all under the same number; a step picks the table rows of
 * its level, reads each text by its property name and writes a finding when it is too long. The
 * row's letter selects the message variant.
 */
#include "programs/Sardek15/checks/KontrolyDelekTextu.h"

#include "programs/Sardek15/checks/ZpravyKontrol.h"

#include "forest/model/lesodd/E_LesOdd.h"

#include <vector>

namespace {

using U = TUrovenKontroly;

/// A text and the greatest length the data standard allows it; the message
/// is the variant of number 117.
struct TDelkaTextu
{
    U Uroven;
    const char *Pole;
    int Nejvic;
    char Varianta;
};

// A row is read only when its level is also among those Kontroly() registers.
constexpr TDelkaTextu Delky[] = {
    {U::Bezlesi, "BZL_VYUZ", 30, 'a'},      {U::Bezlesi, "BZL_DRUH", 2, 'b'},   {U::JinyPozemek, "JP_VYUZ", 30, 'c'},
    {U::JinyPozemek, "JP_DRUH", 2, 'd'},    {U::Ostatni, "OP_VYUZ", 30, 'e'},   {U::Ostatni, "OP_DRUH", 2, 'f'},
    {U::Skupina, "PSK", 15, 'g'},           {U::Skupina, "SLT", 2, 'h'},        {U::Skupina, "LT", 3, 'i'},
    {U::Skupina, "PSK_TEXT", 255, 'j'},     {U::Porost, "MAJ_NAZ", 80, 'k'},    {U::Porost, "OLH_LIC", 30, 'l'},
    {U::Porost, "OLH_XML", 80, 'm'},        {U::Porost, "POR_TEXT_Vse", 255, 'n'},
};

/// The land's number property of a land level; none above the lands.
const char *CisloPozemku(U uroven)
{
    // A null result tells DelkyTextu to send the text alone; for a land its number goes first.
    switch (uroven) {
    case U::Bezlesi:
        return "BZL";
    case U::JinyPozemek:
        return "JP";
    case U::Ostatni:
        return "OP";
    default:
        return nullptr;
    }
}

void DelkyTextu(U uroven, TKontext &k)
{
    // The three land levels share Pozemek, so the walk must have set it to the land of this level.
    TElement &prvek = uroven == U::Porost ? static_cast<TElement &>(*k.Porost)
                      : uroven == U::Skupina ? static_cast<TElement &>(*k.Skupina)
                                             : static_cast<TElement &>(*k.Pozemek);
    const char *cislo = CisloPozemku(uroven);
    const int radek = uroven == U::Skupina ? 3 : 2;
    for (const TDelkaTextu &d : Delky) {
        if (d.Uroven != uroven)
            continue;
        const QString text = k.Text(prvek, d.Pole);
        // The limit itself passes: with 30 allowed, a text of 30 gives nothing and one of 31 a
        // finding.
        if (text.size() <= d.Nejvic)
            continue;
        k.Zapis(117, radek,
                Zprava(117, d.Varianta,
                       cislo ? QStringList{k.Text(prvek, cislo), text}
                             : QStringList{text}));
    }
}

const std::vector<TKontrola> &Kontroly()
{
    static const std::vector<TKontrola> kontroly = [] {
        std::vector<TKontrola> k;
        // The level is captured by value because the steps outlive this loop.
        for (const U uroven : {U::Porost, U::Ostatni, U::JinyPozemek, U::Bezlesi, U::Skupina})
            k.push_back({117, uroven, [uroven](TKontext &kontext) { DelkyTextu(uroven, kontext); }});
        return k;
    }();
    return kontroly;
}

} // namespace

std::span<const TKontrola> KontrolyDelekTextu()
{
    return Kontroly();
}
