/*
 * Loads values from a user's table into the elements of the stand database, compartment by
 * compartment. The key columns present decide the level a row describes, and each other column is
 * then matched to the nearest class upwards that has a property of that name. NactiHodnotyZTabulky
 * hangs this on a conversion between two 98 stores: the source hook builds the plan, and the step
 * for a compartment writes by it. The two hooks share the plan by reference, so it must be built
 * before the first compartment is handled. A table with contradictory key columns stops the run
 * with an exception.
 */
#include "programs/Quarnex15/vyber/NacteniHodnot.h"

#include "programs/Quarnex15/vyber/UzivatelskaTabulka.h"

#include "programs/Quarnex15/opravy/OpravyOznaceni.h"
#include "programs/Quarnex15/pipelines/PrevodMezi98.h"
#include "programs/Quarnex15/pipelines/RamecPrevodu.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "platform/ui/Interaction.h"

#include <array>
#include <memory>

namespace {

// The names must stay above KlicoveSloupce, which copies them during start-up; objects in one
// source file are initialised from top to bottom.
const QString ODDELENI = QStringLiteral("ODDELENI");
const QString DILEC = QStringLiteral("DILEC");
const QString POROST = QStringLiteral("POROST");
const QString SKUPINA = QStringLiteral("SKUPINA");
const QString ETAZ = QStringLiteral("ETAZ");
const QString DREVINA = QStringLiteral("DREVINA");
const QString POSKOZENI = QStringLiteral("POSKOZENI");
const QString ZALESNENI = QStringLiteral("ZALESNENI");
const QString BEZLESI = QStringLiteral("BEZLESI");
const QString JINY_POZ = QStringLiteral("JINY_POZ");
const QString OSTATNI = QStringLiteral("OSTATNI");

/// The columns the plan never loads, under exactly these names.
const QStringList KlicoveSloupce{ODDELENI, DILEC, POROST, OSTATNI, JINY_POZ, BEZLESI,
                                 SKUPINA,  ETAZ,  ZALESNENI, DREVINA, POSKOZENI};

using U = TUrovenHodnot;

/// The classes a value column is looked for in, the level's own first.
const std::array<QList<U>, 9> Retezce{{
    {U::Porost},
    {U::Skupina, U::Porost},
    {U::Etaz, U::Skupina, U::Porost},
    {U::Drevina, U::Etaz, U::Skupina, U::Porost},
    {U::Poskozeni, U::Drevina, U::Etaz, U::Skupina, U::Porost},
    {U::Zalesneni, U::Skupina, U::Porost},
    {U::JinyPozemek, U::Porost},
    {U::Ostatni, U::Porost},
    {U::Bezlesi, U::Porost},
}};

// An empty element of the level's class, used by PlanSloupcu merely to ask which properties the
// class has. Null is returned just for a value outside the enum.
[[nodiscard]] std::unique_ptr<TElement> PrvekUrovne(U Uroven)
{
    switch (Uroven) {
    case U::Porost: return std::make_unique<TPorost>();
    case U::Skupina: return std::make_unique<TPorostniSkupina>();
    case U::Etaz: return std::make_unique<TEtaz>();
    case U::Drevina: return std::make_unique<TDrevina>();
    case U::Poskozeni: return std::make_unique<TPoskozeni>();
    case U::Zalesneni: return std::make_unique<TZalesneni>();
    case U::JinyPozemek: return std::make_unique<TJinyPozemek>();
    case U::Ostatni: return std::make_unique<TOstatni>();
    case U::Bezlesi: return std::make_unique<TBezlesi>();
    }
    return nullptr;
}

// Never returns, so the checks in UrovenTabulky can go on as if the condition they tested holds.
[[noreturn]] void Zastav(const char *Zprava)
{
    throw EPrevodZastaven(QString::fromUtf8(Zprava));
}

/// The element of the set whose designation is the text; nil when none.
[[nodiscard]] TElement *Jmenem(TLesniMnozina *Mnozina, const QString &Oznaceni)
{
    if (!Mnozina)
        return nullptr;
    // The lookup works by moving the set's current element, so it changes the state of the set as
    // well as returning a pointer.
    Mnozina->SetJmenoAktualnihoPrvku(Oznaceni);
    return Mnozina->AktualniPrvek();
}

/// The elements one row reaches from its stand, each looked up once.
class TPrvkyRadku
{
public:
    TPrvkyRadku(TPorost &Porost, const TUzivatelskaTabulka &Tabulka, const TUzivatelskaTabulka::TRadek &Radek)
        : mPorost(Porost), mTabulka(Tabulka), mRadek(Radek)
    {
    }

    // The flag is kept apart from the pointer so that a failed lookup is remembered too and not
    // repeated for the row's other columns.
    TElement *Prvek(U Uroven)
    {
        // The reference stays valid while Najdi calls Prvek again for a parent, because the array
        // never changes its size.
        auto &[hledano, prvek] = mPrvky[size_t(Uroven)];
        if (!hledano) {
            hledano = true;
            prvek = Najdi(Uroven);
        }
        return prvek;
    }

private:
    [[nodiscard]] QString Bunka(const QString &Sloupec) const { return mRadek.value(mTabulka.Sloupec(Sloupec)); }

    // The cast is unchecked. It holds as long as `T` is the class that Najdi looks up for the
    // level passed.
    template <class T> T *Jako(U Uroven) { return static_cast<T *>(Prvek(Uroven)); }

    // Climbs to the parent first and then searches its set by the row's own designation. Damage
    // asks for the species, which asks for the storey, which asks for the group in the stand. One
    // missing link makes everything below it null.
    TElement *Najdi(U Uroven)
    {
        switch (Uroven) {
        case U::Porost: return &mPorost;
        case U::Skupina: return Jmenem(mPorost.PorostniSkupinaMN(), Bunka(SKUPINA));
        case U::Etaz:
            if (auto *s = Jako<TPorostniSkupina>(U::Skupina))
                return Jmenem(s->EtazMN(), Bunka(ETAZ));
            return nullptr;
        case U::Drevina:
            if (auto *e = Jako<TEtaz>(U::Etaz))
                return Jmenem(e->DrevinaMN(), Bunka(DREVINA));
            return nullptr;
        case U::Poskozeni:
            if (auto *d = Jako<TDrevina>(U::Drevina))
                return Jmenem(d->PoskozeniMN(), Bunka(POSKOZENI));
            return nullptr;
        case U::Zalesneni:
            // The line is reached through the storey, although Retezce does not look for its value
            // columns in the storey.
            if (auto *e = Jako<TEtaz>(U::Etaz))
                return Jmenem(e->ZalesneniMN(), Bunka(ZALESNENI));
            return nullptr;
        case U::JinyPozemek: return Jmenem(mPorost.JinyPozemekMN(), Bunka(JINY_POZ));
        case U::Ostatni: return Jmenem(mPorost.OstatniMN(), Bunka(OSTATNI));
        case U::Bezlesi: return Jmenem(mPorost.BezlesiMN(), Bunka(BEZLESI));
        }
        return nullptr;
    }

    // The stand, table and row are held by reference, so an object must not outlive the row it was
    // made for.
    TPorost &mPorost;
    const TUzivatelskaTabulka &mTabulka;
    const TUzivatelskaTabulka::TRadek &mRadek;
    // One slot per level, indexed by the enum's number; the braces start them as not looked up and
    // null.
    std::array<std::pair<bool, TElement *>, 9> mPrvky{};
};

/// The property a cell is written through: the stand's note lines are a
/// list, which takes a text through its text form (lines split at "@$&").
[[nodiscard]] QString VlastnostZapisu(const QString &Sloupec)
{
    return Sloupec.compare(u"POR_TEXT", Qt::CaseInsensitive) == 0 ? QStringLiteral("POR_TEXT_Vse") : Sloupec;
}

} // namespace

// Works from the lowest level upwards. The first key column found fixes the level, and from then
// on the columns above it are required. DREVINA, ETAZ, SKUPINA, POROST, DILEC and ODDELENI give
// the species level; the same table without ETAZ is refused.
TUrovenHodnot UrovenTabulky(const TUzivatelskaTabulka &Tabulka)
{
    std::optional<U> uroven;
    if (Tabulka.Ma(POSKOZENI))
        uroven = U::Poskozeni;
    if (Tabulka.Ma(DREVINA)) {
        if (!uroven)
            uroven = U::Drevina;
    } else if (uroven) {
        Zastav("Pokud je v tabulce sloupec POSKOZENI musí být i sloupec DREVINA");
    }
    const bool zalesneni = Tabulka.Ma(ZALESNENI);
    if (Tabulka.Ma(ETAZ)) {
        if (!uroven)
            uroven = U::Etaz;
    } else if (uroven || zalesneni) {
        Zastav("Pokud je v tabulce sloupec POSKOZENI,DREVINA nebo ZALESNENi musí být i sloupec ETAZ");
    }
    if (zalesneni) {
        // An afforestation line is reached through its storey, so ETAZ
        // belongs to the table; species and damage do not.
        if (uroven != U::Etaz)
            Zastav("Pokud je v tabulce sloupec ZALESNENI a nesmí v ní být sloupce ETAZ,DREVINA,POSKOZENI");
        // Replaces the storey level before the group is checked, so SKUPINA is demanded for
        // afforestation as well.
        uroven = U::Zalesneni;
    }
    if (Tabulka.Ma(SKUPINA)) {
        if (!uroven)
            uroven = U::Skupina;
    } else if (uroven) {
        Zastav("Pokud je v tabulce sloupec ETAZ a nižší musí být i sloupec SKUPINA");
    }
    const struct
    {
        const QString &Sloupec;
        U Uroven;
        const char *Zprava;
    } plosne[] = {
        {BEZLESI, U::Bezlesi, "Pokud je v tabulce sloupec BEZLESI, nesmí v ní být sloupec SKUPINA a nižší"},
        {JINY_POZ, U::JinyPozemek,
         "Pokud je v tabulce sloupec JINY_POZ, nesmí v ní být sloupec BEZLESI,SKUPINA a nižší"},
        {OSTATNI, U::Ostatni,
         "Pokud je v tabulce sloupec OSTATNI, nesmí v ní být sloupec JINY_POZ,BEZLESI,SKUPINA a nižší"},
    };
    // These kinds hang directly on the stand and exclude the group branch and one another. With
    // both BEZLESI and OSTATNI, the first sets the level and the second finds it set and stops the
    // run. The order of the entries decides which message appears.
    for (const auto &p : plosne) {
        if (!Tabulka.Ma(p.Sloupec))
            continue;
        if (uroven)
            Zastav(p.Zprava);
        uroven = p.Uroven;
    }
    if (!Tabulka.Ma(POROST))
        Zastav("Sloupec POROST musí být v tabulce uveden vždy.");
    // With none of the lower keys present, a row describes the stand itself.
    if (!uroven)
        uroven = U::Porost;
    if (!Tabulka.Ma(DILEC))
        Zastav("Sloupec DILEC musí být v tabulce uveden vždy.");
    if (!Tabulka.Ma(ODDELENI))
        Zastav("Sloupec ODDELENI musí být v tabulce uveden vždy.");
    return *uroven;
}

QList<TPneni> PlanSloupcu(const TUzivatelskaTabulka &Tabulka, TUrovenHodnot Uroven)
{
    // Sample elements are created when a class is first needed and then serve the remaining
    // columns.
    std::array<std::unique_ptr<TElement>, 9> vzory;
    QList<TPneni> plan;
    for (const QString &sloupec : Tabulka.Sloupce()) {
        if (KlicoveSloupce.contains(sloupec))
            continue;
        bool nalezen = false;
        // The first class with the property wins, so at storey level a name known to both storey
        // and group goes to the storey. The rows of Retezce are picked by the enum's number and
        // must keep its order.
        for (U trida : Retezce[size_t(Uroven)]) {
            std::unique_ptr<TElement> &vzor = vzory[size_t(trida)];
            if (!vzor)
                vzor = PrvekUrovne(trida);
            if (vzor->HasProperty(sloupec)) {
                plan.append({sloupec, trida});
                nalezen = true;
                break;
            }
        }
        // An unknown column does not stop the run: the user is told and the column stays out of
        // the plan.
        if (!nalezen)
            platform::ui::interaction().message(QStringLiteral("Sloupec %1 nebude načten.").arg(sloupec));
    }
    return plan;
}

void NactiHodnotyDoOddeleni(TOddeleni &Oddeleni, const TUzivatelskaTabulka &Tabulka, const QList<TPneni> &Plan)
{
    QList<TUzivatelskaTabulka::TRadek> radky = Tabulka.RadkyOddeleni(Oddeleni.ODD());
    const int dilec = Tabulka.Sloupec(DILEC);
    const int porost = Tabulka.Sloupec(POROST);
    SeradRadky(radky, [&](const auto &a, const auto &b) {
        return std::pair(a[dilec], a[porost]) < std::pair(b[dilec], b[porost]);
    });
    // Both lists run parallel to the plan, so index i means the same column in all three.
    // Positions and property names are worked out once, not again for each row.
    QList<int> sloupce;
    QStringList vlastnosti;
    for (const TPneni &pneni : Plan) {
        sloupce.append(Tabulka.Sloupec(pneni.Sloupec));
        vlastnosti.append(VlastnostZapisu(pneni.Sloupec));
    }
    for (const TUzivatelskaTabulka::TRadek &radek : radky) {
        auto *d = static_cast<TDilec *>(Jmenem(Oddeleni.DilecMN(), radek[dilec]));
        auto *p = d ? static_cast<TPorost *>(Jmenem(d->PorostMN(), radek[porost])) : nullptr;
        // A row whose sub-compartment or stand is not in this compartment is passed over without a
        // message.
        if (!p)
            continue;
        // Made anew for each row, as the remembered elements belong to that row's designations.
        TPrvkyRadku prvky(*p, Tabulka, radek);
        // An element that is not found leaves out just its own columns: with an unknown species,
        // the stand's columns in the same row are still written. Empty cells are passed on like
        // the others.
        for (int i = 0; i < Plan.size(); ++i)
            if (TElement *prvek = prvky.Prvek(Plan[i].Uroven))
                prvek->SetPropertyAsString(vlastnosti[i], radek[sloupce[i]]);
    }
}

QString VyberSouborHodnot()
{
    return VyberSouborTabulky(QStringLiteral("SouborNacteniHodnot"), QStringLiteral("C:\\zuv\\data\\hodnoty.dbf"),
                              QStringLiteral("Vyhledej DBF nebo DB soubor ze kterého se mají načíst hodnoty."));
}

void NactiHodnotyZTabulky(TRamecPrevodu &Ramec, const QString &Soubor)
{
    const TUzivatelskaTabulka tabulka(Soubor);
    QList<TPneni> plan;
    TPrevodMezi98 prevod;
    // The columns are checked here, so a refused table throws from within the conversion.
    prevod.NactiZdroj = [&](TLesniCelek &, TOvr98 &) { plan = PlanSloupcu(tabulka, UrovenTabulky(tabulka)); };
    prevod.Krok = [&](TOddeleni &odd) {
        Ramec.Ukaz(QStringLiteral("Srovnávám dřevin oddělení %1").arg(odd.ODD()));
        // Both corrections come before the loading, so the rows are looked up in the compartment
        // as these leave it.
        SeradDreviny(odd);
        SmazSkupinyXXX(odd);
        NactiHodnotyDoOddeleni(odd, tabulka, plan);
    };
    // The hooks refer to local variables, which is fine because the conversion runs to its end
    // inside this call.
    PrevodMezi98(Ramec, prevod);
}
