// Storey operations on the planned interventions, line search and storey texts.
#include "forest/model/lesodd/E_LesOddEtazOperace.h"

#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/lesmiry/E_LesOddOdvozene.h"
#include "forest/model/lesodd/E_LesOddOperacePole.h"
#include "forest/model/lesmiry/E_LesOddPlochy.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "framework/elements/E_ClassBuilder.h"
#include "platform/ui/Interaction.h"

#include <QStringList>

using namespace operace;

namespace {

QString Cislo(qint32 value) { return QString::number(value); }

/// Species codes are stored padded to three characters; texts show them bare.
QString Kod(TDrevina &d) { return d.DR_ZKR().trimmed(); }

// Comparison key for codes: it passes through BezMezer and is then upper-cased, so "sm" and "SM"
// give the same key. Both sides of a comparison must go through it.
QString KlicKodu(const QString &kod) { return BezMezer(kod).toUpper(); }

/// The last element whose code matches, nil when none.
template <class E, class F> E *NajdiPodleKodu(const QList<E *> &prvky, const QString &kod, F kodPrvku)
{
    const QString klic = KlicKodu(kod);
    E *nalezeny = nullptr;
    // The loop runs on after a match, so among lines with the same code the later one is returned.
    for (E *prvek : prvky)
        if (KlicKodu(kodPrvku(*prvek)) == klic)
            nalezeny = prvek;
    return nalezeny;
}

/// The first element with the greatest value, nil for none.
template <class E, class F> E *SMaximem(const QList<E *> &prvky, F hodnota)
{
    E *nejvetsi = nullptr;
    // The null test admits the first element whatever its value, even 0. The strict comparison
    // keeps the earlier one on a tie: 40, 40, 20 gives the first 40.
    for (E *prvek : prvky)
        if (!nejvetsi || hodnota(*prvek) > hodnota(*nejvetsi))
            nejvetsi = prvek;
    return nejvetsi;
}

/// Whether a line carries the flag; each further flagged line is reported.
bool ExistujeJedina(TEtaz &e, bool &(*priznak)(TDrevina &), const QString &pole)
{
    bool existuje = false;
    for (TDrevina *d : Dreviny(e)) {
        if (!priznak(*d))
            continue;
        // The first flagged line passes silently. With three flagged lines the message appears
        // twice, and the result is still true.
        if (existuje)
            platform::ui::interaction().message(QStringLiteral("Pozor v etáži \"%1\" je %2 zapsána u dvou dřevin")
                                                    .arg(TNazvyLesOdd::CeleOznaceni(e), pole));
        existuje = true;
    }
    return existuje;
}

// A line without a damage list counts as having no damage.
qint32 PocetPoskozeni(TDrevina &d)
{
    TPoskozeniMN *mn = d.PoskozeniMN();
    return mn ? mn->PocetPrvku() : 0;
}

} // namespace

// ---- cancelling and setting interventions ----

void ZrusProrezavku(TEtaz &e)
{
    Oznac(e);
    O::PRO_P(e) = 0.0;
    O::PRO_NAL(e).clear();
    O::PRO_POC(e) = 0;
    for (const char *prop : {"PRO_P", "PRO_POC", "PRO_NAL"})
        Obarvi(e, prop, clInfoBk);
}

void ZrusTV(TEtaz &e)
{
    Oznac(e);
    O::TV_P(e) = 0.0;
    O::TV_NAL(e).clear();
    O::TV_POC(e) = 0;
    for (const char *prop : {"TV_POC", "TV_NAL"})
        Obarvi(e, prop, clInfoBk);
    ZrusTVDrevin(e);
}

// Clearing the colours matters as much as clearing the values: NastavZpusobyZadaniZBarev reads the
// thinning mode from an aqua cell among these three. With none aqua, the line keeps its stored
// ZpZadTV.
void ZrusTVDrevin(TEtaz &e)
{
    Oznac(e);
    for (TDrevina *d : Dreviny(e)) {
        Oznac(*d);
        O::DR_TV(*d) = 0;
        O::N_ProcentoTV(*d) = 0;
        O::N_ObjemHaTV(*d) = 0;
        for (const char *prop : {"DR_TV", "N_ProcentoTV", "N_ObjemHaTV"})
            Obarvi(*d, prop, clInfoBk);
    }
}

void ZrusTO(TEtaz &e)
{
    O::TO_P(e) = 0.0;
    O::TO_NAL(e).clear();
    O::TO_DUVOD(e).clear();
    O::TO_ZPUSOB(e).clear();
    // An aqua TO_P_ZORVAN would make the next NastavZpusobyZadaniZBarev write ZpZadTO "2" to the
    // species lines, so its colour goes together with the area.
    for (const char *prop : {"TO_P_ZORVAN", "TO_ZPUSOB", "TO_NAL"})
        Obarvi(e, prop, clInfoBk);
    Oznac(e);
    for (TDrevina *d : Dreviny(e)) {
        // The test has to come before the value is zeroed. A line that had no felling is not
        // marked here, while the storey itself is marked in either case.
        if (O::DR_TO(*d) != 0)
            Oznac(*d);
        O::DR_TO(*d) = 0;
        Obarvi(*d, "DR_TO", clInfoBk);
    }
}

void ZrusVsechnaZalesneni(TEtaz &e)
{
    const QList<TZalesneni *> radky = Zalesneni(e);
    // The walk goes over a local copy of the list, from the last line to the first, so moving a
    // line out of the storey does not disturb the iteration.
    for (auto it = radky.crbegin(); it != radky.crend(); ++it)
        e.PresunZalesneniDoSmazanych(*it);
    SetZAL_P_ZORVAN(e, 0.0);
    SetZAL_DRUH(e, QStringLiteral("-"));
    for (const char *prop : {"ZAL_P_ZORVAN", "ZAL_DRUH"})
        Obarvi(e, prop, clInfoBk);
    Oznac(e);
}

void NastavTVNaZbytekPlochy(TEtaz &e)
{
    // TO_P must be final before this call, since it is read once. With ETAZ_PS 2.5 and TO_P 1.0
    // the thinning gets 1.5; a TO_P above ETAZ_PS gives 0, not a negative area.
    O::TV_P(e) = qMax(0.0, O::ETAZ_PS(e) - O::TO_P(e));
    O::TV_NAL(e) = QStringLiteral("1");
    O::TV_POC(e) = 1;
}

void PridejPrazdnouDrevinu(TEtaz &e, bool nabizetZast100)
{
    TDrevinaMN *mn = e.DrevinaMN();
    // SetNovyNeboAktualniPrvek may land on an existing line, so the count before and after tells
    // whether one was added. Without growth the user is warned and no field is overwritten.
    const int pocet = mn->PocetPrvku();
    const QString prazdny = QStringLiteral("   ");
    mn->SetNovyNeboAktualniPrvek(prazdny);
    if (mn->PocetPrvku() <= pocet) {
        VarovnaZprava(QStringLiteral("Prázdný dřevinný řádek existuje. Zobrazuji existujicí dřevinný řádek."));
        return;
    }
    TDrevina *d = mn->Drevina();
    if (!d)
        return;
    d->SetDR_ZKR(prazdny);
    d->SetVazba(e.RId());
    if (!nabizetZast100)
        return;
    // The share offered is what is missing to 100: a sum of 90 gives 10, a sum of 110 gives 0.
    O::ZAST(*d) = qMax(0, 100 - SoucetDrevin(e, QStringLiteral("ZAST")));
    // An element without descriptors keeps no colour, so they are created before the cell is
    // coloured. The aqua ZAST then makes the save store dleZast as the way of entry.
    d->VytvorVlastnosti();
    Obarvi(*d, "ZAST", clAqua);
}

void PridejPrazdneZalesneni(TEtaz &e, bool plochaZeZbytku)
{
    TZalesneniMN *mn = e.ZalesneniMN();
    const int pocet = mn->PocetPrvku();
    const QString prazdny = QStringLiteral("   ");
    mn->SetNovyNeboAktualniPrvek(prazdny);
    if (mn->PocetPrvku() <= pocet) {
        VarovnaZprava(QStringLiteral("Prázdný řádek dřeviny zalesnění existuje. Zobrazuji existujicí dřevinný řádek."));
        return;
    }
    TZalesneni *z = e.AktualniZalesneni();
    if (!z)
        return;
    z->SetZAL_DR(prazdny);
    O::ZAL_DRUH(*z) = ZAL_DRUH(e);
    z->SetVazba(e.RId());
    // The share is filled in either way, the area only on request: ZAL_P_ZORVAN 1.2 with 0.8
    // already on the lines gives 0.4.
    O::ZAL_DR_P(*z) = qMax(0, 100 - ZastoupeniDrevinZal(e));
    if (plochaZeZbytku)
        O::ZAL_P(*z) = qMax(0.0, ZAL_P_ZORVAN(e) - PlochaZalesneni(*mn));
    z->VytvorVlastnosti();
    // One cell is made aqua, and it decides the mode at the save: ZAL_P_st gives ZpZadZal 2,
    // ZAL_DR_P gives 1.
    Obarvi(*z, plochaZeZbytku ? "ZAL_P_st" : "ZAL_DR_P", clAqua);
}

void PridejPrazdnePoskozeni(TDrevina &d)
{
    TPoskozeniMN *mn = d.PoskozeniMN();
    const int pocet = mn->PocetPrvku();
    mn->SetNovyNeboAktualniPrvek(QStringLiteral("   "));
    // Only a newly added line is tied to its species line; an existing blank one is left as it is,
    // without a warning.
    if (mn->PocetPrvku() > pocet && d.Poskozeni())
        d.Poskozeni()->SetVazba(d.RId());
}

// ---- search ----

TDrevina *NajdiDrevinu(TEtaz &e, const QString &kod)
{
    return NajdiPodleKodu(Dreviny(e), kod, [](TDrevina &d) { return d.DR_ZKR(); });
}

TZalesneni *NajdiZalesneni(TEtaz &e, const QString &kod)
{
    return NajdiPodleKodu(Zalesneni(e), kod, [](TZalesneni &z) { return z.ZAL_DR(); });
}

// ---- texts and counts ----

bool ExistujeJedinaProTO_P(TEtaz &e)
{
    return ExistujeJedina(e, &O::JedinaProTO_P, QStringLiteral("TO_P"));
}

bool ExistujeJedinaProTV_P(TEtaz &e)
{
    return ExistujeJedina(e, &O::JedinaProTV_P, QStringLiteral("TV_P"));
}

qint32 IEtaze(TEtaz &e)
{
    TPorostniSkupina *s = e.OwnerPorostniSkupina();
    // Zero-based position within the group; -1 without a group, and also when the group's list
    // does not hold the storey.
    return s ? static_cast<qint32>(Etaze(*s).indexOf(&e)) : -1;
}

QString PopisZast(TEtaz &e)
{
    QStringList casti;
    // Two lines give for example "SM60, BK40"; a storey without species gives an empty text.
    for (TDrevina *d : Dreviny(e))
        casti.append(Kod(*d) + Cislo(O::ZAST(*d)));
    return casti.join(QStringLiteral(", "));
}

QString PopisBonVekZakmZast(TEtaz &e)
{
    // Without a current line there is no site index to show: 0 stands for it.
    TDrevina *aktualni = e.DrevinaMN()->Drevina();
    const qint32 bonita = aktualni ? O::BON_A(*aktualni) : 0;
    return Cislo(bonita) + u' ' + Cislo(O::VEK(e)) + u' ' + Cislo(O::ZAKM(e)) + u' ' + PopisZast(e);
}

QString ETAZzkrPopis(TEtaz &e)
{
    // The blank closing the head and the one opening each line add up to two after the head:
    // "V95Z9  SM 60%D32H28".
    QString text = QStringLiteral("V") + Cislo(O::VEK(e)) + u'Z' + Cislo(O::ZAKM(e)) + u' ';
    for (TDrevina *d : Dreviny(e))
        text += u' ' + Kod(*d) + u' ' + Cislo(O::ZAST(*d)) + QStringLiteral("%D") + Cislo(O::TLOUSTKA(*d))
                + u'H' + Cislo(O::VYSKA(*d));
    return text;
}

QString DrevinaSMaxZast(TEtaz &e)
{
    // Afforestation is consulted only when there is no species line at all; a single species line
    // with ZAST 0 still wins. The code is returned as stored, untrimmed.
    if (TDrevina *d = SMaximem(Dreviny(e), [](TDrevina &x) { return O::ZAST(x); }))
        return d->DR_ZKR();
    if (TZalesneni *z = SMaximem(Zalesneni(e), [](TZalesneni &x) { return O::ZAL_DR_P(x); }))
        return z->ZAL_DR();
    return QStringLiteral("xxx");
}

qint32 PocetRadkuDrevVcetnePoskozeni(TEtaz &e)
{
    qint32 pocet = 0;
    for (TDrevina *d : Dreviny(e))
        pocet += 1 + qMax(0, PocetPoskozeni(*d) - 1);
    // The first damage shares the row of its species line, each further one adds a row: lines with
    // 0, 1 and 3 damages take 1 + 1 + 3 = 5 rows.
    return pocet;
}

qint32 PocetPoskozeniVEtazi(TEtaz &e)
{
    qint32 pocet = 0;
    for (TDrevina *d : Dreviny(e))
        pocet += PocetPoskozeni(*d);
    return pocet;
}

qint32 PocetRadkuProPlanPece(TPorostniSkupina &s)
{
    qint32 pocet = 0;
    for (TEtaz *e : Etaze(s)) {
        const qint32 dreviny = static_cast<qint32>(Dreviny(*e).size());
        // Three species take 4 rows and a storey without species takes 2, so a group of these two
        // storeys needs 6.
        pocet += dreviny > 0 ? dreviny + 1 : 2;
    }
    return pocet;
}

void EtazOperaceVlastnosti(TPropertyBuilder<TEtaz> &p)
{
    // Reading either of these two flags runs the search, so it can bring up the message about a
    // second flagged line.
    p.Boolean("ExistujeJedinaProTO_P", &ExistujeJedinaProTO_P).NotStored();
    p.Boolean("ExistujeJedinaProTV_P", &ExistujeJedinaProTV_P).NotStored();
    p.Integer("IEtaze", &IEtaze).NotStored();
    p.String("PopisZast", &PopisZast).NotStored();
    p.String("PopisBonVekZakmZast", &PopisBonVekZakmZast).NotStored();
    p.String("ETAZzkrPopis", &ETAZzkrPopis).NotStored();
    p.String("DrevinaSMaxZast", &DrevinaSMaxZast).NotStored();
    p.Integer("PocetRadkuDrevVcetnePoskozeni", &PocetRadkuDrevVcetnePoskozeni).NotStored();
    p.Integer("PocetPoskozeniVEtazi", &PocetPoskozeniVEtazi).NotStored();
}

void EtazOperaceVlastnosti(TPropertyBuilder<TPorostniSkupina> &p)
{
    p.Integer("PocetRadkuProPlanPece", &PocetRadkuProPlanPece).NotStored();
}
