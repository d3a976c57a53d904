/*
 * Brings the main window in line with the unit's current compartment, section, stand, group and
 * storey. TOvladaceZobrazeni holds the controls looked up by name, and ZobrazAktualniPrvky binds
 * them level by level through the Navaz helpers, passing null where a level is absent so that old
 * bindings are dropped. Flags in the unit's header select editions, which show, hide, move or
 * rename controls along the way. ZobrazDreviny prepares the species grid and ZobrazPoskozeni then
 * lays the damage grid over it, so these two run in that order. The captions are respaced last,
 * once texts and positions are final.
 */
#include "programs/Zorvan2015/mainform/f_mainZobraz.h"

#include "programs/Zorvan2015/mainform/RozestupPopisku.h"
#include "programs/Zorvan2015/mainform/f_main.h"
#include "programs/Zorvan2015/mainform/f_mainPole.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/model/prezcele/LHCPrezCele.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "forest/ui/zobraz/U_Zobraz.h"
#include "forest/ui/zobraz/U_ZobrComb.h"
#include "forest/ui/zobraz/U_ZobrazCombo.h"
#include "forest/ui/zobraz/U_ZobrazGrid.h"
#include "forest/ui/zobraz/U_ZobrazJednoPole.h"
#include "forest/unit/celek/E_lesCel.h"
#include "framework/elements/E_ClassBuilder.h"

#include <QLabel>

#include <initializer_list>

namespace {

using TJmena = std::initializer_list<const char *>;

// The fields in the order the redisplay binds them, by the level they show.
const TJmena PolePorostu{"StGrm1POR", "StGrm1MAJ_KOD", "StGrm1MAJ_DRUH", "stGrm1KAT_SPEC", "StGrm1PAS_OHR"};
const TJmena PolePorostu2{"StGrm1LES_OBL",  "StGrm1LES_PODOBL", "StGrm1OLH",   "StGrm1KATEGORIE_ST", "StGrm1SDR_POR",
                          "StGrm1DRUH_POZ", "StGrm1POR_TEXT",   "StGrm1POR_P", "StGrm1POR_V"};
const TJmena PoleSkupiny{"StGrm1HOSP_ZP", "StGrm1LES_URAD", "StGrm1SKUPPARC", "StGrm1KVAL_P", "StGrm1KU_KOD"};
const TJmena PoleSkupiny2{"StGrm1Uzivatel", "StGrm1POT_VLAST", "StGrm1DAN", "StGrm1PRIB_VZD", "StGrm1StareOzn"};
const TJmena PoleSkupiny3{"StGrm1PSK_TEXT", "StGrm1TxtNepis", "StGrm1OCHR_PRIR"};
// Some of these fields, such as StGrm1VEK, are also in PoleBezHoval: they are bound to the storey
// in all editions, and HOVAL merely hides them afterwards.
const TJmena PoleEtaze{"StGrm1ETAZ",       "StGrm1ETAZ_PS", "StGrm1PODIL_ET",   "StGrm1ETAZ_PP",
                       "StGrm1PRO_P",      "StGrm1TV_P",    "StGrm1TO_P",       "StGrm1TBH_P",
                       "stGrm1ProcentoTBH", "StGrm1ZAL_P",  "StGrm1HS",         "StGrm1VEK",
                       "StGrm1ZAKM",       "StGrm1M_Z_ZASOBY", "StGrm1KVAL_HS", "StGrm1Rok_zjisteni_zasoby"};
const TJmena PoleEtaze2{"StGrm1PRO_POC",  "StGrm1PRO_NAL", "StGrm1TV_POC",    "StGrm1TV_NAL",   "StGrm1TO_NAL",
                        "StGrm1TO_DUVOD", "StGrm1ZAL_DRUH", "StGrm1TO_ZPUSOB", "StGrm1MZD",     "StGrm1HOSP_TV",
                        "StGrm1EtVedle",  "StGrm1OBMYTI",  "StGrm1OBN_DOBA"};
const TJmena PoleEtaze3{"StGrm1EtazN_ObjemHaTV", "StGrm1Etaz_TV", "StGrm1Etaz_TO"};

// Fields of one edition, shown or hidden with their captions.
const TJmena PoleZelvory{"StGrm1Vyb_Les", "StGrm1BezPrir"};
const TJmena PoleHoval{"stGrm1Face", "stGrm1BotanLok", "stGrm1ZoologLok", "stGrm1StupPrir"};
const TJmena PoleTarvp7{"stGrm1KodPrirStan", "stGrm1Biotop",    "stGrm1RSO",        "stGrm1Revize",
                        "stGrm1Prioritni",   "stGrm1Rok_Sum",   "stGrm1StupPriroz", "stGrm1KodLokDruh"};
/// Storey fields the HOVAL edition hides.
const TJmena PoleBezHoval{"StGrm1VEK",  "StGrm1OBMYTI",          "StGrm1OBN_DOBA", "StGrm1M_Z_ZASOBY",
                          "StGrm1ZAKM", "StGrm1EtazN_ObjemHaTV", "StGrm1Etaz_TV",  "StGrm1Etaz_TO"};

// Species-grid columns of the editions.
const TJmena SloupceBezHoval{"TLOUSTKA",    "VYSKA",     "BON_A",     "ZAS_TAB_HA",
                             "DR_ZAS_TAB",  "POCET_KMENU", "VYCETNI_ZAKLADNA", "PROC_SOUS",
                             "OBJ_SOUS",    "N_ObjemHaTV", "DR_TV",     "DR_TO"};
const TJmena SloupceVyberovehoLesa{"TVyb", "TL8_16", "TL16_24", "TL24_36", "TL36_52", "TL52_72", "TL72_plus"};
// VYSKA, TLOUSTKA and some others also stand in SloupceBezHoval. ZobrazDreviny handles the Zelvory
// columns after the HOVAL ones, so with both flags set and a stand current this list has the last
// word.
const TJmena SloupcePasekovehoLesa{"VYSKA", "TLOUSTKA", "ZAS_TAB_HA", "N_ProcentoTV", "N_ObjemHaTV", "DR_TV", "DR_TO"};

/// The editions of the unit's header.
struct TVydani
{
    // The flags are independent: a header may set none, which gives the standard edition, or
    // several, in which case the order of the steps that test them decides.
    bool Tarvp = false;
    bool Zelvory = false;
    bool Hoval = false;
    bool Jelmensko = false;
};

TVydani VydaniCelku(TLHC &lhc)
{
    // The values are assigned by position, so this order has to match the members of TVydani;
    // VerzeProZeru1 therefore lands in Tarvp.
    return {lhc.GetPropertyAsBoolean(QStringLiteral("VerzeProZeru1")),
            lhc.GetPropertyAsBoolean(QStringLiteral("VerzeProSLPZelvory")),
            lhc.GetPropertyAsBoolean(QStringLiteral("VerzeProHoval")),
            lhc.GetPropertyAsBoolean(QStringLiteral("VerzeProJelmensko"))};
}

/// The window caption of the editions; each set edition overrides the one before.
QString TitulekOkna(const TVydani &vydani, const QString &slozka)
{
    // The default stays when no flag is set. With Zelvory and Jelmensko both set, the Zelvory text
    // is assigned first and then replaced by the Jelmensko one.
    QString titulek = QStringLiteral("Zorvan 20") + HlavniCisloVerze();
    if (vydani.Zelvory)
        titulek = QStringLiteral("Zorvan 2003 Verze pro ŠLP Zelvory");
    if (vydani.Hoval)
        titulek = QStringLiteral("Zorvan 2003 Verze pro HOVAL");
    if (vydani.Tarvp)
        titulek = QStringLiteral("Zorvan  Verze pro TARVP");
    if (vydani.Jelmensko)
        titulek = QStringLiteral("Zorvan  Verze pro Jelmensko");
    return titulek + u' ' + slozka;
}

/// Binds a field: its element (or none), the property read again, editable
/// (a field without element stays read-only).
void Navaz(TStringGridMujJednoPole *pole, TObecnyLesniPrvek *prvek)
{
    if (!pole)
        return;
    // A null element is passed on rather than skipped, because that is what detaches the field
    // from an element that is no longer current.
    pole->SetPrvek(prvek);
    // Also reads the property again, with or without an element.
    pole->SetPouzeCteni(false);
    pole->viewport()->update();
}

void Navaz(const QList<TStringGridMujJednoPole *> &pole, TObecnyLesniPrvek *prvek)
{
    for (TStringGridMujJednoPole *p : pole)
        Navaz(p, prvek);
}

/// Binds a set grid to the set (or none) and shows its rows again.
void Navaz(TStringGridMuj *mrizka, TLesniMnozina *mnozina)
{
    if (!mrizka)
        return;
    // The set has to be in place before ObnovVse, so that the rows are rebuilt from the new set
    // and not from the one shown before.
    mrizka->SetObLesMN(mnozina);
    mrizka->ObnovVse();
    mrizka->SetPouzeCteni(false);
}

void Zobraz(QWidget *ovladac, bool viditelny)
{
    if (ovladac)
        ovladac->setVisible(viditelny);
}

void Zobraz(const TPoleSPopiskem &pole, bool viditelne)
{
    Zobraz(pole.Pole, viditelne);
    Zobraz(pole.Popisek, viditelne);
}

/// Shows the fields with their captions and binds them, or hides them.
void ZobrazANavaz(const QList<TPoleSPopiskem> &pole, bool viditelne, TObecnyLesniPrvek *prvek)
{
    for (const TPoleSPopiskem &p : pole) {
        Zobraz(p, viditelne);
        if (viditelne)
            Navaz(p.Pole, prvek);
    }
}

/// A caption of the edition, as wide as its text and centred where it was.
void PrejmenujPopisek(QLabel *popisek, const QString &text)
{
    if (!popisek || popisek->text() == text)
        return;
    // The centre is read before the text changes the width. With a centre at 110, a new text 40
    // wide ends up with its left edge at 90. On a later redisplay the text already matches and the
    // caption is left alone.
    const int stred = StredControluX(popisek);
    popisek->setText(text);
    popisek->adjustSize();
    NastavStredControluX(popisek, stred);
}

/// Puts a field at a left position under its caption, the caption (or the
/// combo's caption) centred on it, the combo attached again.
void PolozPodPopisek(TStringGridMujJednoPole *pole, QLabel *popisek, int left, TComboBoxCiselnik *combo = nullptr)
{
    if (!pole)
        return;
    // Only the horizontal position is given; the height comes from the caption, or stays as it is
    // when no caption is passed.
    pole->move(left, pole->y());
    if (popisek)
        UmistiPod(pole, popisek);
    // The combo is attached after the field has moved, and the caption is then centred on the
    // combo instead of the field, so it needs the combo's new position.
    QWidget *stred = pole;
    if (combo) {
        combo->PripojKPoli(pole);
        stred = combo;
    }
    if (popisek)
        NastavStredControluX(popisek, StredControluX(stred));
}

/// The column descriptor of a property of the grid's element class.
TVlastnostiSloupcu *Sloupec(TStringGridMuj &mrizka, const QString &vlastnost)
{
    // The search ignores case and stops at the first match. Null means either that the grid has no
    // column descriptors or that none carries the property.
    TVlastnostiSloupcuMN *sloupce = mrizka.VlastnostiSloupcu();
    if (!sloupce)
        return nullptr;
    for (auto *sloupec : PrvkyMnoziny<TVlastnostiSloupcu>(sloupce))
        if (PropertaSloupce(sloupec).compare(vlastnost, Qt::CaseInsensitive) == 0)
            return sloupec;
    return nullptr;
}

void NastavViditelnost(TStringGridMuj &mrizka, const TJmena &vlastnosti, bool viditelne)
{
    // Switching columns is half of the work: ZobrazDreviny follows it with NastavSloupceVMeritku
    // to fit the widths and with ObnovVse to rebuild the rows.
    for (const char *vlastnost : vlastnosti)
        NastavViditelnost(Sloupec(mrizka, QString::fromLatin1(vlastnost)), viditelne);
}

template <class T> T *Najdi(const TMainForm &okno, const char *jmeno)
{
    return okno.Ovladac<T>(QString::fromLatin1(jmeno));
}

QList<TStringGridMujJednoPole *> NajdiPole(const TMainForm &okno, const TJmena &jmena)
{
    QList<TStringGridMujJednoPole *> pole;
    // Names the window lacks are dropped, so the list holds no null pointers, but its positions
    // need not match those in the name list.
    for (const char *jmeno : jmena)
        if (auto *p = Najdi<TStringGridMujJednoPole>(okno, jmeno))
            pole.append(p);
    return pole;
}

/// A field and the caption its layout row names.
TPoleSPopiskem NajdiPoleSPopiskem(const TMainForm &okno, const char *jmeno)
{
    const TPoleOkna *radek = NajdiPoleOkna(QString::fromLatin1(jmeno));
    // Both halves can be null independently: the field when the window lacks it, the caption when
    // there is no layout row or no such label.
    return {Najdi<TStringGridMujJednoPole>(okno, jmeno), radek ? Najdi<QLabel>(okno, radek->Popisek) : nullptr};
}

QList<TPoleSPopiskem> NajdiPoleSPopisky(const TMainForm &okno, const TJmena &jmena)
{
    // Unlike NajdiPole this keeps an entry for a missing field, so users of the list go through
    // helpers that test both pointers.
    QList<TPoleSPopiskem> pole;
    for (const char *jmeno : jmena)
        pole.append(NajdiPoleSPopiskem(okno, jmeno));
    return pole;
}

/// The caption of a set grid as its layout row names it.
QLabel *PopisekMrizky(const TMainForm &okno, const char *jmeno)
{
    // The first row with exactly this name decides; the comparison is case-sensitive.
    for (const TMrizkaOkna &radek : MrizkyOkna())
        if (qstrcmp(radek.Jmeno, jmeno) == 0)
            return Najdi<QLabel>(okno, radek.Popisek);
    return nullptr;
}

} // namespace

// The lookups run once, here, so the window's controls have to exist before this is constructed.
// The pointers are borrowed: nothing here deletes the controls, and the struct must not be used
// after the window has destroyed them.
TOvladaceZobrazeni::TOvladaceZobrazeni(const TMainForm &okno)
    : ODD(Najdi<TStringGridMujJednoPole>(okno, "StGrm1ODD")),
      DIL(Najdi<TStringGridMujJednoPole>(okno, "stGrm1DIL")),
      CobODD(Najdi<TComboBoxMujOdd>(okno, "CobODD")),
      CobMunDIL(Najdi<TComboBoxMujName>(okno, "CobMunDIL")),
      CobMunPOR(Najdi<TComboBoxMujName>(okno, "CobMunPOR")),
      CobMunPSK(Najdi<TComboBoxMujName>(okno, "CobMunPSK")),
      CobMunETAZ(Najdi<TComboBoxMujName>(okno, "CobMunETAZ")),
      Kategorie1(Najdi<TStringGridMuj>(okno, "stGrmKategorie1")),
      ZvlSt(Najdi<TStringGridMuj>(okno, "stGrmZvlSt")),
      CISLO_TEL(Najdi<TStringGridMuj>(okno, "stGrmCISLO_TEL")),
      Drevina(Najdi<TStringGridMuj>(okno, "stGrmDrevina")),
      Zalesneni(Najdi<TStringGridMuj>(okno, "stGrmZalesneni")),
      Poskozeni(Najdi<TStringGridMuj>(okno, "stGrmPoskozeni")),
      Lcislo_tel(PopisekMrizky(okno, "stGrmCISLO_TEL")),
      cobPOSKOZ_D(Najdi<QWidget>(okno, "cobPOSKOZ_D")),
      Porost(NajdiPole(okno, PolePorostu)),
      Porost2(NajdiPole(okno, PolePorostu2)),
      Skupina(NajdiPole(okno, PoleSkupiny)),
      Skupina2(NajdiPole(okno, PoleSkupiny2)),
      Skupina3(NajdiPole(okno, PoleSkupiny3)),
      Etaz(NajdiPole(okno, PoleEtaze)),
      Etaz2(NajdiPole(okno, PoleEtaze2)),
      Etaz3(NajdiPole(okno, PoleEtaze3)),
      ORG_UROVEN1(Najdi<TStringGridMujJednoPole>(okno, "StGrm1ORG_UROVEN1")),
      ORG_UROVEN23(NajdiPole(okno, {"StGrm1ORG_UROVEN2", "StGrm1ORG_UROVEN3"})),
      Zelvory(NajdiPoleSPopisky(okno, PoleZelvory)),
      Hoval(NajdiPoleSPopisky(okno, PoleHoval)),
      Tarvp7(NajdiPoleSPopisky(okno, PoleTarvp7)),
      HovalSkryte(NajdiPoleSPopisky(okno, PoleBezHoval)),
      Cil_HS(NajdiPoleSPopiskem(okno, "stGrm1Cil_HS")),
      TypManag(NajdiPoleSPopiskem(okno, "StGrm1TypManag")),
      PLT(NajdiPoleSPopiskem(okno, "StGrm1PLT")),
      MNG_REZIM(NajdiPoleSPopiskem(okno, "StGrm1MNG_REZIM")),
      STR_VRS(NajdiPoleSPopiskem(okno, "StGrm1STR_VRS")),
      ZONACE(NajdiPoleSPopiskem(okno, "StGrm1ZONACE")),
      CISLO_ZONY(NajdiPoleSPopiskem(okno, "StGrm1CISLO_ZONY")),
      PSK(Najdi<TStringGridMujJednoPole>(okno, "StGrm1PSK")),
      PSK_P(Najdi<TStringGridMujJednoPole>(okno, "StGrm1PSK_P")),
      PSK_V(Najdi<TStringGridMujJednoPole>(okno, "StGrm1PSK_V")),
      LT(Najdi<TStringGridMujJednoPole>(okno, "StGrm1LT")),
      LVS(Najdi<TStringGridMujJednoPole>(okno, "StGrm1LVS")),
      SLT(Najdi<TStringGridMujJednoPole>(okno, "StGrm1SLT")),
      Terenni_skupina(Najdi<TStringGridMujJednoPole>(okno, "StGrm1Terenni_skupina")),
      TER_TYP(Najdi<TStringGridMujJednoPole>(okno, "StGrm1TER_TYP")),
      Etaz_ZAS_HA(Najdi<TStringGridMujJednoPole>(okno, "StGrm1Etaz_ZAS_HA")),
      Etaz_ZAS_CELK(Najdi<TStringGridMujJednoPole>(okno, "StGrm1Etaz_ZAS_CELK")),
      CobLVS(Najdi<TComboBoxCiselnik>(okno, "CobLVS")),
      CobTypManag(Najdi<TComboBoxCiselnik>(okno, "CobTypManag")),
      CobPLT(Najdi<TComboBoxCiselnik>(okno, "CobPLT")),
      CobM_Z_ZASOBY(Najdi<TComboBoxCiselnik>(okno, "CobM_Z_ZASOBY")),
      LZadnaSkupina(Najdi<QLabel>(okno, "LZadnaSkupina")),
      L_Odkor(Najdi<QLabel>(okno, "L_Odkor")),
      LPSK_P(Najdi<QLabel>(okno, "LPSK_P")),
      LPSK_V(Najdi<QLabel>(okno, "LPSK_V")),
      LLT(Najdi<QLabel>(okno, "LLT")),
      LLVS(Najdi<QLabel>(okno, "LLVS")),
      LSLT(Najdi<QLabel>(okno, "LSLT")),
      LTerenni_skupina(Najdi<QLabel>(okno, "LTerenni_skupina")),
      LHS(Najdi<QLabel>(okno, "LHS")),
      LCil_HS(Najdi<QLabel>(okno, "LCil_HS")),
      VsechnaPole(okno.Ovladace<TStringGridMujJednoPole>()),
      VsechnyMrizky(okno.Ovladace<TStringGridMuj>())
{
}

// Meant to be run again whenever the current elements change: the edition flags and the levels are
// read afresh each time. Without a unit the window stays as it is. Zobrazeni_ has to be built
// before the first call with a unit.
void TMainForm::ZobrazAktualniPrvky()
{
    if (!LesniCelek_)
        return;
    const TOvladaceZobrazeni &o = *Zobrazeni_;
    TLHC &lhc = LesniCelek_->LHC();
    const TVydani vydani = VydaniCelku(lhc);
    const TAlternativniPozice &alt = AlternativniPozice_;

    setWindowTitle(TitulekOkna(vydani, LesniCelek_->adresarObecnychDatLHP()));

    // The KdyzJe getters may return null, which stands for a missing level in all the steps below.
    TOddeleni *oddeleni = lhc.AktualniOddeleniKdyzJe();
    TDilec *dilec = lhc.AktualniDilecKdyzJe();
    TPorost *porost = lhc.AktualniPorostKdyzJe();
    TPorostniSkupina *skupina = lhc.AktualniPorostniSkupinaKdyzJe();
    TEtaz *etaz = lhc.AktualniEtazKdyzJe();
    // The element type is spelled out because the five pointers have different classes and a plain
    // braced list would not deduce a common one.
    for (TObecnyLesniPrvek *prvek : std::initializer_list<TObecnyLesniPrvek *>{oddeleni, dilec, porost, skupina, etaz})
        if (prvek)
            ZajistiVlastnosti(prvek);

    Navaz(o.ODD, oddeleni);
    NavazanoOddeleni(oddeleni);
    // The unit is handed over only when it differs, so an ordinary redisplay does not set the
    // combo up again.
    if (o.CobODD && o.CobODD->LesniCelek() != LesniCelek_)
        o.CobODD->NastavLesniCelek(LesniCelek_);
    // Each of these combos offers the children of the level above it: the compartment's sections
    // here, then the section's stands, the stand's groups and the group's storeys. A missing
    // parent gives the combo a null set.
    if (o.CobMunDIL)
        o.CobMunDIL->SetObLesMN(oddeleni ? oddeleni->DilecMN() : nullptr);
    Navaz(o.DIL, dilec);
    if (o.CobMunPOR)
        o.CobMunPOR->SetObLesMN(dilec ? dilec->PorostMN() : nullptr);

    // The Vzdy getter is reached only when a stand is current. NaplnCelek uses such a getter to
    // obtain a storey in a fresh unit, so calling it without this test could add a level merely by
    // displaying.
    Navaz(o.Kategorie1, porost ? lhc.AktualniPorostVzdy()->Kategorie1MN() : nullptr);
    Navaz(o.ZvlSt, porost ? lhc.AktualniPorostVzdy()->ZvlStMN() : nullptr);
    Navaz(o.CISLO_TEL, skupina ? lhc.AktualniPorostniSkupinaVzdy()->Nasobny_VlastnikMN() : nullptr);
    Zobraz(o.CISLO_TEL, !vydani.Tarvp);
    Zobraz(o.Lcislo_tel, !vydani.Tarvp);
    if (o.CobMunPSK)
        o.CobMunPSK->SetObLesMN(porost ? porost->PorostniSkupinaMN() : nullptr);
    if (o.CobMunETAZ)
        o.CobMunETAZ->SetObLesMN(skupina ? skupina->EtazMN() : nullptr);

    ZobrazDreviny(etaz, porost, vydani.Hoval, vydani.Tarvp, vydani.Zelvory);
    Navaz(o.Zalesneni, etaz ? etaz->ZalesneniMN() : nullptr);
    // Has to follow ZobrazDreviny, because the damage grid is placed by the column widths and rows
    // of the species grid.
    ZobrazPoskozeni(lhc, vydani.Hoval);

    Navaz(o.Porost, porost);
    // Without a stand the organisational fields have nothing to show; the
    // rest goes on with empty levels, so that no field keeps an element of
    // a stand that is gone.
    Navaz(o.ORG_UROVEN1, porost);
    // Must come after Navaz, which ends by calling SetPouzeCteni(false).
    if (!porost && o.ORG_UROVEN1)
        o.ORG_UROVEN1->SetPouzeCteni(true);
    Navaz(o.ORG_UROVEN23, porost);
    ZobrazANavaz(o.Zelvory, vydani.Zelvory, porost);
    Navaz(o.Porost2, porost);
    if (o.LZadnaSkupina)
        o.LZadnaSkupina->setVisible(!skupina);
    // These controls and the LZadnaSkupina label take turns: without a group the label shows and
    // they are hidden.
    for (QWidget *ovladac : std::initializer_list<QWidget *>{o.PSK, o.PSK_P, o.LT, o.CobMunPSK})
        Zobraz(ovladac, skupina != nullptr);

    Navaz(o.PSK, skupina);
    Navaz(o.PSK_P, skupina);
    Navaz(o.PSK_V, skupina);
    Navaz(o.LT, skupina);
    Navaz(o.LVS, skupina);
    if (vydani.Hoval) {
        PolozPodPopisek(o.PSK_P, o.LPSK_P, alt.PSK_P);
        PolozPodPopisek(o.PSK_V, o.LPSK_V, alt.PSK_V);
        // The width is set before the field is placed, since the caption is centred on the field
        // and would otherwise be centred on the old width. The lefts in alt are absolute, so
        // repeated redisplays do not add up.
        if (o.LT)
            o.LT->SetMwidth(alt.LTSirka);
        PolozPodPopisek(o.LT, o.LLT, alt.LT);
        PolozPodPopisek(o.LVS, o.LLVS, alt.LVS, o.CobLVS);
    }
    Zobraz(o.Cil_HS, true);
    Navaz(o.Cil_HS.Pole, skupina);
    Navaz(o.TER_TYP, skupina);
    // Jelmensko shows the field where it stands, and editions other than HOVAL hide it together
    // with its combo. HOVAL is left out here because its own fields are shown first and TypManag
    // is placed further down.
    if (vydani.Jelmensko) {
        Zobraz(o.TypManag, true);
        Navaz(o.TypManag.Pole, skupina);
    } else if (!vydani.Hoval) {
        Zobraz(o.TypManag, false);
        Zobraz(o.CobTypManag, false);
    }
    Navaz(o.Skupina, skupina);
    Navaz(o.SLT, skupina);
    Navaz(o.Terenni_skupina, skupina);
    if (vydani.Hoval) {
        PolozPodPopisek(o.SLT, o.LSLT, alt.SLT);
        PolozPodPopisek(o.Terenni_skupina, o.LTerenni_skupina, alt.Terenni_skupina);
    }
    Zobraz(o.PLT, !vydani.Hoval);
    Zobraz(o.CobPLT, !vydani.Hoval);
    if (!vydani.Hoval)
        Navaz(o.PLT.Pole, skupina);
    Navaz(o.Skupina2, skupina);
    Zobraz(o.MNG_REZIM, vydani.Tarvp);
    if (vydani.Tarvp)
        Navaz(o.MNG_REZIM.Pole, skupina);

    ZobrazANavaz(o.Hoval, vydani.Hoval, skupina);
    if (vydani.Hoval && o.TypManag.Pole) {
        Zobraz(o.TypManag, true);
        Navaz(o.TypManag.Pole, skupina);
        // No caption is passed, so this sets just the left edge. The caption is then centred on
        // the field and raised to the row of LPSK_P, and only after that does the field go under
        // it; placing the field earlier would use the caption's old row.
        PolozPodPopisek(o.TypManag.Pole, nullptr, alt.TypManag);
        if (QLabel *popisek = o.TypManag.Popisek) {
            NastavStredControluX(popisek, StredControluX(o.TypManag.Pole));
            if (o.LPSK_P)
                popisek->move(popisek->x(), o.LPSK_P->y());
            UmistiPod(o.TypManag.Pole, popisek);
        }
        if (o.CobTypManag) {
            // Attached last, when the field has finished both its horizontal and its vertical
            // move.
            o.CobTypManag->PripojKPoli(o.TypManag.Pole);
            o.CobTypManag->show();
        }
    }
    Navaz(o.Skupina3, skupina);
    ZobrazANavaz(o.Tarvp7, vydani.Tarvp, skupina);

    Navaz(o.Etaz, etaz);
    Zobraz(o.STR_VRS, vydani.Tarvp);
    if (vydani.Tarvp)
        Navaz(o.STR_VRS.Pole, etaz);
    if (vydani.Tarvp)
        PrejmenujPopisek(o.LHS, QStringLiteral("TVL"));
    if (vydani.Hoval) {
        // Runs after the TARVP renaming, so a header with both flags ends up with VTVL(HS) on LHS.
        PrejmenujPopisek(o.LHS, QStringLiteral("VTVL(HS)"));
        PrejmenujPopisek(o.LCil_HS, QStringLiteral("TVL"));
    }
    ZobrazANavaz({o.ZONACE, o.CISLO_ZONY}, vydani.Tarvp, porost);
    Navaz(o.Etaz2, etaz);
    if (o.Etaz_ZAS_HA) {
        // The property name is switched before Navaz below, which reads the property; the other
        // way round the field would first show the value of the previous property.
        o.Etaz_ZAS_HA->SetJmenoProperty(QStringLiteral("Etaz_ZAS_HARozpocit"));
        o.Etaz_ZAS_HA->SetPocetZnaku(4);
    }
    if (o.Etaz_ZAS_CELK) {
        o.Etaz_ZAS_CELK->SetJmenoProperty(QStringLiteral("Etaz_ZAS_CELKRozpocit"));
        o.Etaz_ZAS_CELK->SetPocetZnaku(5);
    }
    Navaz(o.Etaz_ZAS_HA, etaz);
    Navaz(o.Etaz_ZAS_CELK, etaz);
    Navaz(o.Etaz3, etaz);
    // Only visibility is decided here. The fields were bound to the storey above with Etaz, Etaz2
    // and Etaz3, which between them contain all of these names.
    for (const TPoleSPopiskem &pole : o.HovalSkryte)
        Zobraz(pole, !vydani.Hoval);
    Zobraz(o.CobM_Z_ZASOBY, !vydani.Hoval);

    // The state is written in both directions, so turning the switch off enables the fields and
    // grids again at the next redisplay. Being enabled is separate from the read-only state set
    // during binding.
    const bool bezKury = PrepinaceModelu().ZasobyBezKury;
    for (TStringGridMujJednoPole *pole : o.VsechnaPole)
        pole->setEnabled(!bezKury);
    for (TStringGridMuj *mrizka : o.VsechnyMrizky)
        mrizka->setEnabled(!bezKury);
    Zobraz(o.L_Odkor, bezKury);
    // The edition's captions are in place now.
    RozestupPopisky(*Panel1_);
}

void TMainForm::ZobrazDreviny(TEtaz *etaz, TPorost *porost, bool hoval, bool tarvp, bool zelvory)
{
    TStringGridMuj *mrizka = Zobrazeni_->Drevina;
    if (!mrizka)
        return;
    // The rows are built once, after the edition has set the columns.
    mrizka->SetObLesMN(etaz ? etaz->DrevinaMN() : nullptr);
    // Columns are hidden before the rescaling, so that the widths are worked out for the columns
    // that remain.
    if (hoval) {
        NastavViditelnost(*mrizka, SloupceBezHoval, false);
        mrizka->NastavSloupceVMeritku(ReferencniSirka_, mrizka->width());
    }
    if (tarvp) {
        TVlastnostiSloupcu *jehlice = Sloupec(*mrizka, QStringLiteral("POC_JEHL"));
        // The old heading doubles as a marker that the change is still to be made: once it reads
        // "jhl." the block is skipped, and the columns are not rescaled at every redisplay.
        if (NadpisSloupce(jehlice) == u"jehlnevi") {
            NastavNadpisSloupce(jehlice, QStringLiteral("jhl."));
            NastavViditelnost(jehlice, true);
            mrizka->NastavSloupceVMeritku(ReferencniSirka_, mrizka->width());
        }
    }
    if (zelvory) {
        if (porost) {
            // The value "A" shows the diameter-class columns and hides the other set; any other
            // value, an empty one included, does the reverse. Without a stand both sets keep the
            // visibility they had.
            const bool vyberovy = porost->GetPropertyAsString(QStringLiteral("Vyb_Les")) == u"A";
            NastavViditelnost(*mrizka, SloupceVyberovehoLesa, vyberovy);
            NastavViditelnost(*mrizka, SloupcePasekovehoLesa, !vyberovy);
        }
        mrizka->NastavSloupceVMeritku(ReferencniSirka_, width());
    }
    mrizka->ObnovVse();
    mrizka->SetPouzeCteni(false);
}

// The grid is bound to the current species line first, whether or not it will be shown. The rest
// decides on visibility, lays the grid beside the current species row and fits its height.
void TMainForm::ZobrazPoskozeni(TLHC &lhc, bool hoval)
{
    TStringGridMuj *poskozeni = Zobrazeni_->Poskozeni;
    TStringGridMuj *dreviny = Zobrazeni_->Drevina;
    if (!poskozeni)
        return;
    TDrevina *drevina = lhc.AktualniDrevinaKdyzJe();
    Navaz(poskozeni, drevina ? drevina->PoskozeniMN() : nullptr);
    // In Qt isVisible is also false when a parent is hidden, so the combo counts only while it is
    // really on screen. Either the switch or the visible combo is enough to keep the grid.
    const bool kombo = Zobrazeni_->cobPOSKOZ_D && Zobrazeni_->cobPOSKOZ_D->isVisible();
    if (!PrepinaceRadku().ZobrazovatPoskozeniSwitch && !kombo) {
        poskozeni->hide();
        return;
    }
    // Without a species line, or with a code of blanks only, there is no row to place the grid at;
    // it keeps its position and visibility.
    if (!dreviny || !drevina || drevina->DR_ZKR().trimmed().isEmpty())
        return;
    const int c = dreviny->NajdiSloupec(QStringLiteral("Poskozeni_Ciselne_Prelamane"));
    const int r = dreviny->RadekAktualnihoPrvku();
    int sirka = 0;
    // The width covers the damage column and those to its left, four in HOVAL and two otherwise.
    // With c = 1 in HOVAL, columns 1 and 0 are added and the indexes -1 and -2 are skipped.
    for (int i = 0; i < (hoval ? 4 : 2); ++i)
        if (c - i >= 0)
            sirka += dreviny->ColWidths(c - i);
    // The clamp keeps the column index from going below zero when the damage column is the first
    // one.
    const int left = dreviny->x() + dreviny->SirkaSloupcu(std::max(0, c - 1));
    // The last two terms correct for scrolling: with row 1 at the top they cancel out, and further
    // down they take off the rows scrolled away.
    const int top = dreviny->y() + dreviny->VyskaRadku(r) - dreviny->RowHeights(0) + dreviny->VyskaRadku(1)
                    - dreviny->VyskaRadku(dreviny->TopRow());
    poskozeni->move(left, top);
    poskozeni->resize(sirka, poskozeni->height());
    // The getter's result is dropped because the call is made for its effect on the empty set. The
    // rows are rebuilt at once, since the height below depends on RowCount.
    if (drevina->PoskozeniMN()->GetCount() == 0) {
        (void)lhc.AktualniPoskozeniVzdy();
        poskozeni->ObnovVse();
    }
    // Sized to its rows, kept inside the species grid.
    const int vyska = (poskozeni->DefaultRowHeight() + 1) * std::max(1, poskozeni->RowCount() - 1)
                      + poskozeni->RowHeights(0) + 5;
    // With a row height of 17, four rows and a header of 20, the height is 18 * 3 + 20 + 5 = 79. A
    // grid with nothing but its header still gets room for one row.
    poskozeni->resize(poskozeni->width(), vyska);
    // For example, a damage grid at 300 with height 79 ends at 379; if the species grid ends at
    // 350, the overhang is 29 and the grid moves up to 271.
    const int presah = poskozeni->y() + vyska - (dreviny->y() + dreviny->height());
    if (presah > 0)
        poskozeni->move(poskozeni->x(), poskozeni->y() - presah);
    poskozeni->show();
    poskozeni->ObnovVse();
}
