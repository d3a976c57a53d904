/*
 * Handles three kinds of unstocked plots through one interface, with the kind selecting the
 * property names and messages from a table and the matching set of the stand. PridejPlochu puts a
 * plot numbered 0 into that set, and OdstranNulovePlochy later frees those whose number was never
 * changed.
 */
#include "programs/Zorvan2015/core/NeporostniPlochy.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "platform/ui/Interaction.h"

#include <array>

namespace {

using D = TDruhPlochy;

// The entries must stay in the order of TDruhPlochy, because PopisDruhu uses the enum value as the
// index: JinyPozemek is 1 and picks the "JP" entry.
constexpr std::array<TPopisDruhuPlochy, 3> Druhy{{
    {D::Bezlesi, "BZL", "BZL_DRUH", "BZL_DRUHVPoradku", "OCHR_PRIR_BZL", "BZL_MNG_REZIM",
     "Mám opravdu smazat řádek bezlesí ?", "Bezlesi \"0\" existuje. Zobrazuji existujicí bezlesi."},
    {D::JinyPozemek, "JP", "JP_DRUH", "JP_DRUHVPoradku", "OCHR_PRIR_JP", "JP_MNG_REZIM",
     "Mám opravdu smazat řádek jiného pozemku ?",
     "Jiný pozemek \"0\" existuje. Zobrazuji existujicí jiný pozemek."},
    {D::Ostatni, "OST", "OP_DRUH", "OP_DRUHVPoradku", "OCHR_PRIR_OST", "",
     "Mám opravdu smazat řádek ostatního pozemku ?",
     "Ostatní pozemek \"0\" existuje. Zobrazuji existujicí ostatní pozemek."},
}};

QString Cislo(TDruhPlochy druh)
{
    return QString::fromLatin1(PopisDruhu(druh).Cislo);
}

} // namespace

const TPopisDruhuPlochy &PopisDruhu(TDruhPlochy druh)
{
    return Druhy[static_cast<std::size_t>(druh)];
}

TLesniMnozina *PlochyPorostu(TPorost &porost, TDruhPlochy druh)
{
    switch (druh) {
    case D::Bezlesi:
        return porost.BezlesiMN();
    case D::JinyPozemek:
        return porost.JinyPozemekMN();
    case D::Ostatni:
        break;
    }
    return porost.OstatniMN();
}

void PridejPlochu(TLHC &lhc, TDruhPlochy druh)
{
    TPorost *porost = lhc.AktualniPorostKdyzJe();
    if (!porost) {
        platform::ui::interaction().message(QStringLiteral("Napřed přidej porost."));
        return;
    }
    TLesniMnozina *plochy = PlochyPorostu(*porost, druh);
    // The count tells an added plot from a selected one: going from 2 to 3 means a new plot to set
    // up, while staying at 2 means plot 0 existed and only the message follows.
    const int pred = plochy->PocetPrvku();
    plochy->SetNovyNeboAktualniPrvek(QStringLiteral("0"));
    auto *plocha = dynamic_cast<TObecnyLesniPrvek *>(plochy->AktualniPrvek());
    if (plochy->PocetPrvku() == pred || !plocha) {
        platform::ui::interaction().message(QString::fromUtf8(PopisDruhu(druh).NulaExistuje));
        return;
    }
    plocha->SetPropertyAsInteger(Cislo(druh), 0);
    // Ties the new plot to its stand by the stand's row ID.
    plocha->SetVazba(porost->RId());
}

void SmazPlochu(TPorost &porost, TDruhPlochy druh, TElement *plocha)
{
    switch (druh) {
    case D::Bezlesi:
        porost.PresunBezlesiDoSmazanych(plocha);
        return;
    case D::JinyPozemek:
        porost.PresunJinyPozemekDoSmazanych(plocha);
        return;
    case D::Ostatni:
        porost.PresunOstatniDoSmazanych(plocha);
        return;
    }
}

bool OdstranNulovePlochy(TLesniMnozina &plochy, TDruhPlochy druh)
{
    bool odstraneno = false;
    // The loop runs over a separate list of the elements, so freeing one does not disturb the
    // iteration.
    for (TObecnyLesniPrvek *plocha : PrvkyMnoziny<TObecnyLesniPrvek>(&plochy)) {
        if (plocha->GetPropertyAsInteger(Cislo(druh)) != 0)
            continue;
        // The current element is cleared before it is freed, otherwise the set would go on
        // pointing at a destroyed plot.
        if (plochy.AktualniPrvek() == plocha)
            plochy.SetAktualniPrvek(nullptr);
        plochy.FreeElement(plocha);
        odstraneno = true;
    }
    return odstraneno;
}
