/*
 * Loads four evidence tables into memory and adds their rows to the storeys of compartments while
 * one stand database is copied into another. The constructor fills one hash per table, keyed by
 * the compartment number as text, and nothing is read from disk after that. For a compartment, the
 * member Aplikuj fetches its rows, EtazRadku finds the storey of each, and the file-local Aplikuj
 * writes the values. Areas, volumes and counts are summed onto what the storey holds, so
 * NactiEvidenciZIR clears the interventions first; applying the evidence twice without clearing
 * would count it twice.
 */
#include "programs/Quarnex15/stare/EvidenceDAZ.h"

#include "programs/Quarnex15/opravy/OpravyOznaceni.h"
#include "programs/Quarnex15/opravy/PoleOprav.h"
#include "programs/Quarnex15/pipelines/PrevodMezi98.h"
#include "programs/Quarnex15/pipelines/RamecPrevodu.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesmiry/E_LesOddPlochy.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddEtazOperace.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/lesodd/E_LesOddPorostOperace.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/text/IniFile.h"
#include "platform/text/Rounding.h"
#include "platform/ui/Interaction.h"

#include <QDir>

#include <algorithm>

namespace {

// Indexed by TTabulka, so the names must stay in the order of that enumeration.
constexpr std::array<const char *, TEvidenceDAZ::PocetTabulek> JmenaTabulek{
    "LHE_MYT_TEZ.DB", "LHE_Probir.DB", "LHE_Prorez.DB", "LHE_Zales.DB"};

/// The storey's properties of the evidence not among the corrections' own.
struct TPoleEvidence
{
    TVlastnost TO_ZPUSOB{TEtaz::StaticClass(), "TO_ZPUSOB"};
    TVlastnost PRO_NAL{TEtaz::StaticClass(), "PRO_NAL"};
    TVlastnost ZAL_P{TZalesneni::StaticClass(), "ZAL_P"};
};

const TPoleEvidence &PoleEvidence()
{
    // Built on the first call, so StaticClass() is not needed while the program's static objects
    // are still being initialised.
    static const TPoleEvidence pole;
    return pole;
}

double Cislo(const QString &Text)
{
    // Text that is no number, an empty one included, gives 0, and such a row then adds nothing to
    // a sum.
    return CarkyNaTecky(Text.trimmed()).toDouble();
}

QString Text(const platform::data::Table &Tabulka, QStringView Sloupec)
{
    // For columns that only some of the four tables have; a missing one reads as empty.
    return Tabulka.hasField(Sloupec) ? Tabulka.asString(Sloupec) : QString();
}

// DILEC, PorSkup, Etaz and LHE_Plocha are read directly, so each of the four tables must have
// them. The other columns may be missing and then read as empty or 0; a missing LHE_Podvyk thus
// stays below the limit of 600 used for afforestation.
TRadekEvidence CtiRadek(const platform::data::Table &T)
{
    TRadekEvidence r;
    r.DILEC = T.asString(u"DILEC");
    r.PorSkup = T.asString(u"PorSkup");
    r.Etaz = T.asString(u"Etaz");
    r.LHE_Drev = Text(T, u"LHE_Drev");
    r.LHE_druh_tez = Text(T, u"LHE_druh_tez");
    r.LHE_Plocha = Cislo(T.asString(u"LHE_Plocha"));
    r.LHE_Mnoz = Cislo(Text(T, u"LHE_Mnoz"));
    r.LHE_Podvyk = T.hasField(u"LHE_Podvyk") ? T.asInteger(u"LHE_Podvyk") : 0;
    return r;
}

/// The storey a row names; a missing sub-compartment, group or storey is told.
TEtaz *EtazRadku(TOddeleni &Oddeleni, const TRadekEvidence &Radek)
{
    const QList<TDilec *> dilce = PrvkyMnoziny<TDilec>(Oddeleni.DilecMN());
    const auto dilec = std::find_if(dilce.begin(), dilce.end(), [&](TDilec *d) { return d->DIL() == Radek.DILEC; });
    auto &ui = platform::ui::interaction();
    if (dilec == dilce.end()) {
        ui.message(QStringLiteral("V Oddeleni %1 není dilec \"%2\"").arg(Oddeleni.ODD()).arg(Radek.DILEC));
        return nullptr;
    }
    // Only the first stand of the sub-compartment is searched.
    const QList<TPorost *> porosty = PrvkyMnoziny<TPorost>((*dilec)->PorostMN());
    const QString psk = UpravOznaceniPSKBezNul(Radek.PorSkup);
    // The list is tested for being empty before front() is called, here and in the message, which
    // then names an empty stand.
    TPorostniSkupina *skupina = porosty.isEmpty() ? nullptr : NajdiPSK(*porosty.front(), psk);
    if (!skupina) {
        ui.message(QStringLiteral("V porostu %1 není skupina \"%2\"")
                       .arg(porosty.isEmpty() ? QString() : TNazvyLesOdd::CeleOznaceniKratce(*porosty.front()), psk));
        return nullptr;
    }
    // The adjusted label serves both the search and the message, so the user reads what was looked
    // for, not the raw text of the row.
    const QString oznaceni = UpravCastOznaceniBezNuly(Radek.Etaz);
    TEtaz *etaz = NajdiEtaz(*skupina, oznaceni);
    if (!etaz)
        ui.message(QStringLiteral("Ve skupině %1 není etaz \"%2\"").arg(TNazvyLesOdd::CeleOznaceniKratce(*skupina), oznaceni));
    return etaz;
}

/// The storey's species line of the code, added when it has none.
TDrevina &Drevina(TEtaz &Etaz, const QString &Kod)
{
    if (TDrevina *drevina = NajdiDrevinu(Etaz, Kod))
        return *drevina;
    // This call makes the line of that code the current one, and Drevina() below then returns it;
    // the two must stay in this order. The code and the link to the storey's RId are set
    // afterwards.
    Etaz.DrevinaMN()->SetNovyNeboAktualniPrvek(Kod);
    TDrevina &nova = *Etaz.DrevinaMN()->Drevina();
    nova.SetDR_ZKR(Kod);
    nova.SetVazba(Etaz.RId());
    return nova;
}

/// The storey's afforestation line of the code, added when it has none.
TZalesneni &RadekZalesneni(TEtaz &Etaz, const QString &Kod)
{
    if (TZalesneni *zalesneni = NajdiZalesneni(Etaz, Kod))
        return *zalesneni;
    Etaz.ZalesneniMN()->SetNovyNeboAktualniPrvek(Kod);
    TZalesneni &nove = *Etaz.AktualniZalesneni();
    nove.SetZAL_DR(Kod);
    nove.SetVazba(Etaz.RId());
    return nove;
}

// The type of Hodnota picks the overload: a double goes through Realne, a qint32 through Cele.
// Adding lets several rows meet in one storey: areas of 0.30 and 0.20 give 0.50.
void Pricti(const TVlastnost &Vlastnost, TObecnyLesniPrvek &Prvek, double Hodnota)
{
    Vlastnost.Zapis(Prvek, Vlastnost.Realne(Prvek) + Hodnota);
}

void Pricti(const TVlastnost &Vlastnost, TObecnyLesniPrvek &Prvek, qint32 Hodnota)
{
    Vlastnost.Zapis(Prvek, Vlastnost.Cele(Prvek) + Hodnota);
}

void Aplikuj(TEvidenceDAZ::TTabulka Tabulka, TEtaz &Etaz, const TRadekEvidence &Radek)
{
    const TPoleEtaze &e = PoleEtaze();
    const TPoleDreviny &d = PoleDreviny();
    // Each row's volume is rounded before it is added, halves to the even number: two rows of 2.5
    // add 2 + 2 = 4.
    const qint32 objem = platform::text::roundHalfEvenToInt32(Radek.LHE_Mnoz);
    const QString kod = BezMezer(Radek.LHE_Drev);
    switch (Tabulka) {
    case TEvidenceDAZ::Tezby: {
        Pricti(e.TO_P, Etaz, Radek.LHE_Plocha);
        const QString zpusob = Radek.LHE_druh_tez.trimmed();
        // An empty or "0" kind becomes "1"; another is written as it stands in the row, blanks
        // included. The value is replaced, not summed, so the last row of a storey decides.
        PoleEvidence().TO_ZPUSOB.Zapis(Etaz, zpusob.isEmpty() || zpusob == u"0" ? QStringLiteral("1") : Radek.LHE_druh_tez);
        Pricti(d.DR_TO, Drevina(Etaz, kod), objem);
        break;
    }
    case TEvidenceDAZ::Probirky:
        Pricti(e.TV_P, Etaz, Radek.LHE_Plocha);
        e.TV_NAL.Zapis(Etaz, QStringLiteral("1"));
        Pricti(d.DR_TV, Drevina(Etaz, kod), objem);
        break;
    case TEvidenceDAZ::Prorezavky:
        Pricti(e.PRO_P, Etaz, Radek.LHE_Plocha);
        PoleEvidence().PRO_NAL.Zapis(Etaz, QStringLiteral("1"));
        // Counts the rows: three rows for one storey add 3, whereas the mark above stays "1".
        Pricti(e.PRO_POC, Etaz, qint32(1));
        break;
    case TEvidenceDAZ::Zalesneni: {
        e.ZAL_DRUH.Zapis(Etaz, QStringLiteral("1"));
        // With the line at 0, a row of sub-operation 700 and area 0.4 gives 0.4. A second such row
        // adds nothing, as 0.4 is above the 0.005 taken for zero, while a row of sub-operation 600
        // would still add its area.
        TZalesneni &radek = RadekZalesneni(Etaz, kod);
        // A sub-operation above 600 gives its area only to a line without one.
        if (Radek.LHE_Podvyk <= 600 || PoleEvidence().ZAL_P.Realne(radek) <= 0.005)
            Pricti(PoleEvidence().ZAL_P, radek, Radek.LHE_Plocha);
        break;
    }
    // The count of the tables is no table; the case only completes the switch.
    case TEvidenceDAZ::PocetTabulek:
        break;
    }
}

} // namespace

QString SlozkaEvidenceDAZ()
{
    const QString ulozena = platform::text::IniFile(SouborNastaveni(QStringLiteral("vqv.ini")))
                                .readString(QStringLiteral("DATABASE"), QStringLiteral("EvidenceDAZ"), QString());
    // An empty or missing setting selects the default folder; only a stored value goes through
    // CestaVyhledavani.
    return ulozena.isEmpty() ? QDir(MistaVyhledavani().SlozkaSady).filePath(QStringLiteral("EvidenceDAZ"))
                             : CestaVyhledavani(ulozena);
}

TEvidenceDAZ::TEvidenceDAZ(const QString &Slozka)
{
    platform::data::Database databaze(QStringLiteral("EvidenceDAZ"), Slozka, nullptr,
                                      platform::data::Database::Access::ReadOnly);
    // An error while opening or reading leaves the constructor, so an existing object has all four
    // tables loaded.
    for (int i = 0; i < PocetTabulek; ++i) {
        const std::unique_ptr<platform::data::Table> tabulka =
            databaze.openTable(QString::fromLatin1(JmenaTabulek[size_t(i)]));
        // The trimmed text must equal QString::number of the compartment to be found by Radky: "
        // 12" is found for compartment 12, "012" would not be.
        for (tabulka->first(); !tabulka->eof(); tabulka->next())
            mRadky[size_t(i)][tabulka->asString(u"ODDELENI").trimmed()].append(CtiRadek(*tabulka));
        // The stable sort keeps rows of one sub-compartment in table order, which matters where
        // the last row decides a value.
        for (QList<TRadekEvidence> &radky : mRadky[size_t(i)])
            std::stable_sort(radky.begin(), radky.end(),
                             [](const TRadekEvidence &a, const TRadekEvidence &b) { return a.DILEC < b.DILEC; });
    }
}

QList<TRadekEvidence> TEvidenceDAZ::Radky(TTabulka Tabulka, int Oddeleni) const
{
    // A compartment without rows gives an empty list.
    return mRadky[size_t(Tabulka)].value(QString::number(Oddeleni));
}

void TEvidenceDAZ::Aplikuj(TOddeleni &Oddeleni) const
{
    // The tables are applied in the order of TTabulka. The call below needs its leading "::",
    // because inside this method the member of the same name hides the file-local function.
    for (int i = 0; i < PocetTabulek; ++i)
        for (const TRadekEvidence &radek : Radky(TTabulka(i), Oddeleni.ODD()))
            if (TEtaz *etaz = EtazRadku(Oddeleni, radek))
                ::Aplikuj(TTabulka(i), *etaz, radek);
}

void NactiEvidenciZIR(TRamecPrevodu &Ramec, const TEvidenceDAZ &Evidence)
{
    TPrevodMezi98 prevod;
    prevod.Krok = [&](TOddeleni &odd) {
        // Must come before Evidence.Aplikuj, which adds to the present values and would otherwise
        // mix the planned interventions with the evidence.
        ZrusVsechnyZasahy(odd);
        Ramec.Ukaz(QStringLiteral("nacitám evidenci dřevin oddělení %1").arg(odd.ODD()));
        SeradDreviny(odd);
        SmazSkupinyXXX(odd);
        Evidence.Aplikuj(odd);
    };
    PrevodMezi98(Ramec, prevod);
}
