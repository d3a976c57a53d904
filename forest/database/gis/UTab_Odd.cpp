/*
 * Carries values from rows of a GIS area table into the element tree of one compartment, steered
 * by four sections of a mapping file. The settings are read first, then the filling lines are
 * split into kind and value, then everything is checked against the element classes and the table
 * columns; later steps rely on that order. The sections are paired by position, so line i of one
 * belongs to line i of its partner. A transfer sets a row set and a current row, then walks the
 * tree and touches the elements whose properties equal the row's selection values. Elements the
 * table names but the tree lacks can be created from a reduced row set, which is swapped in for a
 * moment and replaced by the value table again.
 */
#include "forest/database/gis/UTab_Odd.h"

#include "forest/database/radky98/Sp_oznbz.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPristupy.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "framework/elements/E_ClassMeta.h"
#include "framework/utils/Conversions.h"
#include "platform/text/IniFile.h"
#include "platform/ui/Interaction.h"

#include <QFileInfo>

#include <algorithm>

#include <stdexcept>

namespace {

// Kinds of a filling value, written before its colon. They are compared with normalised text, so
// they must stay upper-case and without blanks.
const QString TabField = QStringLiteral("TAB_FIELD");
const QString Soucet = QStringLiteral("SUM");
const QString Konstanta = QStringLiteral("CONST");
// A property with its own rules under SUM: it gets the row's text as it is, and "VymazVse" instead
// of "0" when sums are reset.
const QString PridejCisloTel = QStringLiteral("PRIDEJCISLO_TEL");

/// Upper-cased and stripped of every blank: how names and values compare.
QString Norm(const QString &Text) { return BezMezer(Text.toUpper()); }

/// The element kinds of the mapping file, in the order of Druhy.
enum TDruh : int {
    Oddeleni,
    Dilec,
    Porost,
    Skupina,
    Bezlesi,
    JinyPozemek,
    Ostatni,
    Etaz,
    Zalesneni,
    Drevina,
    Poskozeni,
    // Sizes Druhy and the per-kind index lists; it must stay last.
    PocetDruhu
};

// A kind's name in the mapping file with its class. The class is held as a function, so it is
// asked for at lookup and not while the table is being initialised.
struct TDruhPrvku
{
    const char *Jmeno;
    const TElementClass &(*Trida)();
};

// Indexed by TDruh in RozdelDleDruhu, so a new kind goes to the same position in both. The names
// are the file's spelling: Skupina is written POROSTNISKUPINA there.
const TDruhPrvku Druhy[PocetDruhu] = {
    {"ODDELENI", &TOddeleni::StaticClass},       {"DILEC", &TDilec::StaticClass},
    {"POROST", &TPorost::StaticClass},           {"POROSTNISKUPINA", &TPorostniSkupina::StaticClass},
    {"BEZLESI", &TBezlesi::StaticClass},         {"JINYPOZEMEK", &TJinyPozemek::StaticClass},
    {"OSTATNI", &TOstatni::StaticClass},         {"ETAZ", &TEtaz::StaticClass},
    {"ZALESNENI", &TZalesneni::StaticClass},     {"DREVINA", &TDrevina::StaticClass},
    {"POSKOZENI", &TPoskozeni::StaticClass},
};

/// The class of a kind named in the mapping file.
const TElementClass *TridaDruhu(const QString &Druh)
{
    // Exact comparison; the caller passes the name already normalised.
    for (const TDruhPrvku &d : Druhy)
        if (Druh == QLatin1String(d.Jmeno))
            return &d.Trida();
    return nullptr;
}

/// The items of a kind; none before the mapping file was read.
const QList<int> &PolozkyDruhu(const QList<QList<int>> &Rozdeleni, int Druh)
{
    // A static empty list, so that a reference can be returned for a kind without lists.
    static const QList<int> zadne;
    return Druh < Rozdeleni.size() ? Rozdeleni.at(Druh) : zadne;
}

void Oznam(const QString &Zprava) { platform::ui::interaction().message(Zprava); }

// Sets the edited flag; an element that is no TObecnyLesniPrvek is passed over silently.
void OznacEditovany(TElement &Prvek)
{
    if (auto *lesni = dynamic_cast<TObecnyLesniPrvek *>(&Prvek))
        lesni->SetBylEditovan(true);
}

/// The part of a note from "také::" (or "take::") through the first ";" after
/// it removed; a note without that ";" stays.
QString BezOdkazuTake(const QString &Text)
{
    // The search runs on a lower-cased copy, the cut on the original, so the rest of the note
    // keeps its letters. "take::" is sought only when "také::" occurs nowhere.
    const QString mala = Text.toLower();
    qsizetype zacatek = mala.indexOf(QStringLiteral("také::"));
    if (zacatek < 0)
        zacatek = mala.indexOf(QStringLiteral("take::"));
    if (zacatek < 0)
        return Text;
    const qsizetype strednik = Text.indexOf(u';', zacatek);
    if (strednik < 0)
        return Text;
    QString vysledek = Text;
    // The +1 takes the semicolon too; blanks around the reference stay. "A take::12; B" becomes
    // "A", two blanks, "B".
    return vysledek.remove(zacatek, strednik - zacatek + 1);
}

template <class E> QList<E *> Prvky(TEntity *Mnozina) { return PrvkyMnoziny<E>(Mnozina); }

} // namespace

// Splits each value at its first "=": "DILEC=DIL" gives Levo "DILEC" and Pravo "DIL". A text
// without "=" goes to Levo, while "DIL=" puts "DIL" into Pravo and leaves Levo empty. Blank values
// are dropped and the order is kept, because the sections are later matched by index.
TPolozkyMapy PolozkyMapy(const QStringList &Hodnoty)
{
    TPolozkyMapy polozky;
    for (const QString &hodnota : Hodnoty) {
        if (hodnota.trimmed().isEmpty())
            continue;
        const qsizetype rovnitko = hodnota.indexOf(u'=');
        if (rovnitko < 0) {
            polozky.append({hodnota.trimmed(), QString()});
            continue;
        }
        const QString levo = hodnota.left(rovnitko).trimmed();
        const QString pravo = hodnota.mid(rovnitko + 1).trimmed();
        polozky.append(pravo.isEmpty() ? TPolozkaMapy{QString(), levo} : TPolozkaMapy{levo, pravo});
    }
    return polozky;
}

// Reads the copying switch and the four sections. The filling lines are still raw afterwards:
// RozeberNaplneni has to follow before KontrolujNastaveni or a transfer.
bool TTabulkuDoOdd::NactiNastaveni()
{
    const platform::text::IniFile mapa(cestaNaIniFile);
    const QString kopirovat =
        mapa.readString(QStringLiteral("KopirovatSkupinyPodleTabulky"), QStringLiteral("KopirovatSkupiny"),
                        QStringLiteral("NE"))
            .toUpper();
    // Only the first letter counts, in either case: "ano" and "True" switch copying on, "1" or a
    // missing entry leaves it off.
    mKopirovatSkupiny = kopirovat.startsWith(u'A') || kopirovat.startsWith(u'T');
    bool vse = true;
    // Reads one section as pairs. The pairs lie in the values of the keys, the key names
    // themselves are dropped. A missing section is reported and gives an empty list, and reading
    // goes on, so that one run names every section that is missing.
    const auto sekce = [&](const QString &Jmeno) {
        if (!QFileInfo(cestaNaIniFile).isFile() || !mapa.sectionExists(Jmeno)) {
            Oznam(QStringLiteral("Chybí soubor \"%1\" nebo v něm sekce \"%2\".").arg(cestaNaIniFile, Jmeno));
            vse = false;
            return TPolozkyMapy();
        }
        QStringList hodnoty;
        for (const QString &klic : mapa.readSection(Jmeno))
            hodnoty.append(mapa.readString(Jmeno, klic, QString()));
        return PolozkyMapy(hodnoty);
    };
    mPolozkyVyberu = sekce(PolozkyVyberuSection);
    mPodminkyVyberu = sekce(podminkypolozekVyberuSection);
    mPlnenePolozky = sekce(plnenePolozkyVObjektechSection);
    mHodnotyNaplneni = sekce(naplneniPolozekSection);
    // Starts as a copy so that it has the same length and indexes as the values; RozeberNaplneni
    // then overwrites its right sides with the kinds.
    mDruhyNaplneni = mHodnotyNaplneni;
    RozdelDleDruhu();
    return vse;
}

// Splits the right sides of the filling section: "SUM:PLOCHA" becomes kind "SUM" and value
// "PLOCHA", and "PLOCHA" alone counts as TAB_FIELD. Run it once after each reading: the prefix is
// cut off in place, so a second run would take every value for a TAB_FIELD.
bool TTabulkuDoOdd::RozeberNaplneni()
{
    bool platne = true;
    for (int j = 0; j < mPlnenePolozky.size(); ++j) {
        mPlnenePolozky[j].Levo = Norm(mPlnenePolozky[j].Levo);
        // The values section is shorter than the filled items. The split ends here, and the
        // regrouping leaves out the lines without a partner.
        if (j >= mHodnotyNaplneni.size()) {
            Oznam(QStringLiteral("Chyba v P0110nac.ini") + QStringLiteral("I=%1Names=%2").arg(j).arg(mPlnenePolozky[j].Levo));
            RozdelDleDruhu();
            return false;
        }
        // The whole right side is normalised, a constant included: "CONST:les a" is stored as
        // "LESA".
        const QString s = Norm(mHodnotyNaplneni.at(j).Pravo);
        const qsizetype dvojtecka = s.indexOf(u':');
        mHodnotyNaplneni[j].Pravo = dvojtecka < 0 ? s : s.mid(dvojtecka + 1);
        const QString druh = dvojtecka < 0 ? TabField : s.left(dvojtecka);
        mDruhyNaplneni[j].Pravo = druh;
        if (druh != TabField && druh != Konstanta && druh != Soucet) {
            Oznam(QStringLiteral("V souboru %1, na pravé straně sekce %2 je u položky \"%3\" před dvojtečkou nesmyslný "
                                 "údaj \"%4\". Může být jen TAB_FIELD,CONST,SUM.")
                      .arg(cestaNaIniFile, naplneniPolozekSection, mHodnotyNaplneni.at(j).Levo, druh));
            // The loop goes on after an unknown kind, so that all such lines are reported in one
            // run.
            platne = false;
        }
    }
    RozdelDleDruhu();
    return platne;
}

// Checks two paired sections line by line and stops at the first fault. "DILEC=DIL" in Vyber needs
// a known kind on the left, a property of that class on the right, and at the same position in
// Podminky a line such as "DIL=DILEC", whose right side is a column of TabHodnot. Surplus lines in
// Podminky are not looked at.
bool TTabulkuDoOdd::KontrolujSekce(const TPolozkyMapy &Vyber, const TPolozkyMapy &Podminky, const QString &SekceVyberu,
                                   const QString &SekcePodminek, bool Naplneni) const
{
    for (int i = 0; i < Vyber.size(); ++i) {
        // Counts the non-blank entries of the section from 1, not the physical lines of the file.
        const int n = i + 1;
        const TPolozkaMapy &polozka = Vyber.at(i);
        const TElementClass *trida = TridaDruhu(Norm(polozka.Levo));
        if (!trida) {
            Oznam(QStringLiteral("V souboru %1 sekci %2 je na řádku %3 chybně levá strana \"%4\". Může být jen "
                                 "ODDELENI,DILEC,POROST,POROSTNISKUPINA,BEZLESI,JINYPOZEMEK,OSTATNI,ETAZ,ZALESNENI,"
                                 "DREVINA,POSKOZENI.")
                      .arg(cestaNaIniFile, SekceVyberu)
                      .arg(n)
                      .arg(polozka.Levo));
            return false;
        }
        if (trida->IndexOfProperty(polozka.Pravo) < 0) {
            Oznam(QStringLiteral("V souboru %1, na pravé straně sekce %2 je polozka \"%3\", která není žádnou lesnicku "
                                 "vlastostí prvku %4.")
                      .arg(cestaNaIniFile, SekceVyberu, polozka.Pravo, polozka.Levo));
            return false;
        }
        // A shorter conditions section is the same fault as a differing line.
        if (i >= Podminky.size() || Norm(Podminky.at(i).Levo) != Norm(polozka.Pravo)) {
            Oznam(QStringLiteral("V souboru %1 na řádku %2 není levá strana sekce %3 rovna pravé straně sekce %4")
                      .arg(cestaNaIniFile)
                      .arg(n)
                      .arg(SekcePodminek, SekceVyberu));
            return false;
        }
        // A constant's right side is the value itself, so no column is sought for it.
        if (Naplneni && mDruhyNaplneni.at(i).Pravo == Konstanta)
            continue;
        const QString sloupec = Podminky.at(i).Pravo;
        // Without a value table every column counts as missing.
        if (!TabHodnot || !TabHodnot->MaSloupec(sloupec)) {
            Oznam(QStringLiteral("V souboru %1, na pravé straně sekce %2 je polozka %3, která není v tabulce %4.")
                      .arg(cestaNaIniFile, SekcePodminek, sloupec, cestaNaTabulku));
            return false;
        }
    }
    return true;
}

// Needs the kinds and bare column names RozeberNaplneni leaves behind; before it, "SUM:PLOCHA"
// would be sought as a column. The filling sections are checked only when the selection sections
// pass.
bool TTabulkuDoOdd::KontrolujNastaveni()
{
    return KontrolujSekce(mPolozkyVyberu, mPodminkyVyberu, PolozkyVyberuSection, podminkypolozekVyberuSection, false)
           && KontrolujSekce(mPlnenePolozky, mHodnotyNaplneni, plnenePolozkyVObjektechSection, naplneniPolozekSection,
                             true);
}

// Groups the line indexes by element kind, so that the walk over the tree need not search the
// sections for every element. Lines without a partner in the other section are left out, which
// keeps the stored indexes valid in both lists. It must run again whenever the left sides or the
// lengths change.
void TTabulkuDoOdd::RozdelDleDruhu()
{
    mVyberDruhu = QList<QList<int>>(PocetDruhu);
    mNaplneniDruhu = QList<QList<int>>(PocetDruhu);
    for (int druh = 0; druh < PocetDruhu; ++druh) {
        const QLatin1String jmeno(Druhy[druh].Jmeno);
        for (int i = 0; i < mPolozkyVyberu.size() && i < mPodminkyVyberu.size(); ++i)
            if (mPolozkyVyberu.at(i).Levo.toUpper() == jmeno)
                mVyberDruhu[druh].append(i);
        // Compared as it stands, since RozeberNaplneni normalises these left sides; before that a
        // lower-case name belongs to no kind.
        for (int j = 0; j < mPlnenePolozky.size() && j < mHodnotyNaplneni.size(); ++j)
            if (mPlnenePolozky.at(j).Levo == jmeno)
                mNaplneniDruhu[druh].append(j);
    }
}

// Makes a row set current and looks up its columns once, -1 for one it lacks. Only the pointer is
// kept, so the set must live until another is set. The current row index stays and its selection
// values are read again.
void TTabulkuDoOdd::NastavRadky(const TRadkyPloch *Radky)
{
    mRadky = Radky;
    const auto sloupce = [&](const TPolozkyMapy &Polozky) {
        QList<int> indexy;
        for (const TPolozkaMapy &polozka : Polozky)
            indexy.append(mRadky ? mRadky->Sloupec(polozka.Pravo) : -1);
        return indexy;
    };
    mSloupceVyberu = sloupce(mPodminkyVyberu);
    mSloupceNaplneni = sloupce(mHodnotyNaplneni);
    NastavRadek(mRadek);
}

// Makes a row current and normalises its selection values once, as one row is compared with many
// elements. Setting mRadek alone would leave the values of the previous row in use.
void TTabulkuDoOdd::NastavRadek(int Radek)
{
    mRadek = Radek;
    mHodnotyVyberu.clear();
    for (int s : mSloupceVyberu)
        mHodnotyVyberu.append(Norm(HodnotaSloupce(s)));
}

// The column that names a new element of the kind: from "DILEC,POROST" it takes "DILEC"; empty
// when the kind has no selection line.
QString TTabulkuDoOdd::PrvniSloupec(int Druh) const
{
    const QList<int> &polozky = PolozkyDruhu(mVyberDruhu, Druh);
    return polozky.isEmpty() ? QString() : mPodminkyVyberu.at(polozky.first()).Pravo.section(u',', 0, 0);
}

// Gives "" for a missing column, no row set or a row past the end. A condition on such a value is
// met only by an empty property.
QString TTabulkuDoOdd::HodnotaSloupce(int Sloupec) const
{
    return Sloupec < 0 || !mRadky || mRadek >= mRadky->PocetRadku() ? QString() : mRadky->Text(mRadek, Sloupec);
}

QString TTabulkuDoOdd::HodnotaSloupce(const QString &Sloupec) const
{
    return HodnotaSloupce(mRadky ? mRadky->Sloupec(Sloupec) : -1);
}

// Whether the current row speaks of this element: all selection lines of its kind must agree,
// compared without case and blanks, so "1 a" equals "1A". A kind without selection lines accepts
// every element. Mode 1 ignores the row, because a reset concerns all elements.
bool TTabulkuDoOdd::PodminkySplneny(int Rezim, TElement &Prvek, int Druh) const
{
    if (Rezim == 1)
        return true;
    for (int i : PolozkyDruhu(mVyberDruhu, Druh))
        if (Norm(Prvek.GetPropertyAsString(mPolozkyVyberu.at(i).Pravo)) != mHodnotyVyberu.at(i))
            return false;
    return true;
}

TElement *TTabulkuDoOdd::NajdiPrvekVMnozine(TElement *Mnozina, int Druh) const
{
    auto *mnozina = dynamic_cast<TEntity *>(Mnozina);
    // Searched from the end, so the last of several matching elements wins. Anything that is no
    // set gives nullptr.
    for (int i = mnozina ? mnozina->GetCount() - 1 : -1; i >= 0; --i) {
        TElement *prvek = mnozina->GetElement(i);
        if (prvek && dynamic_cast<TObecnyLesniPrvek *>(prvek) && PodminkySplneny(0, *prvek, Druh))
            return prvek;
    }
    return nullptr;
}

// Writes values into one element by mode. Mode 1 prepares: sums go to zero and constants are set.
// Mode 0 transfers the row: TAB_FIELD overwrites, so the last matching row wins, and SUM adds.
// Mode 2 gives a new element its selection properties. Sums start from zero only if mode 1 went
// first: then rows with 0.35 and 0.4 give 0.75, otherwise they add to the old value.
void TTabulkuDoOdd::PrenesHodnoty(int Rezim, TElement &Prvek, int Druh) const
{
    if (Rezim == 2) {
        for (int i : PolozkyDruhu(mVyberDruhu, Druh))
            Prvek.SetPropertyAsString(mPolozkyVyberu.at(i).Pravo, HodnotaSloupce(mSloupceVyberu.at(i)));
        OznacEditovany(Prvek);
        return;
    }
    bool zmena = false;
    for (int j : PolozkyDruhu(mNaplneniDruhu, Druh)) {
        const QString &vlastnost = mPlnenePolozky.at(j).Pravo;
        const QString &druh = mDruhyNaplneni.at(j).Pravo;
        const QString &hodnota = mHodnotyNaplneni.at(j).Pravo;
        const bool telefon = Norm(vlastnost) == PridejCisloTel;
        if (Rezim == 0 && druh == TabField) {
            Prvek.SetPropertyAsString(vlastnost, HodnotaSloupce(mSloupceNaplneni.at(j)));
        } else if (Rezim == 0 && druh == Soucet) {
            const QString radek = HodnotaSloupce(mSloupceNaplneni.at(j));
            // Fifteen digits drop the rounding noise of the binary sum: 0.1 + 0.2 is stored as
            // "0.3".
            Prvek.SetPropertyAsString(
                vlastnost, telefon ? radek
                                   : QString::number(StrToFloatOrZero(Prvek.GetPropertyAsString(vlastnost))
                                                         + StrToFloatOrZero(radek),
                                                     'g', 15));
        } else if (Rezim == 1 && druh == Soucet) {
            Prvek.SetPropertyAsString(vlastnost, telefon ? QStringLiteral("VymazVse") : QStringLiteral("0"));
        } else if (Rezim == 1 && druh == Konstanta) {
            Prvek.SetPropertyAsString(vlastnost, hodnota);
        } else {
            // Lines that do not belong to the mode leave zmena alone, so an element nothing was
            // written to is not marked as edited.
            continue;
        }
        zmena = true;
    }
    if (zmena)
        OznacEditovany(Prvek);
}

// When the stand has no element for the current row, copies a pattern group from the
// sub-compartment into it under the row's label. The passed elements must really be a TDilec and a
// TPorost, as they are cast unchecked.
void TTabulkuDoOdd::KopirujSkupinu(int Uroven, const QString &PSK, TElement &Dilec, TElement &Porost)
{
    // Inside this method Dilec and Porost are the parameters and hide the element kinds of the
    // same names.
    auto &porost = static_cast<TPorost &>(Porost);
    if (!mRadky || mRadek >= mRadky->PocetRadku())
        return;
    // Mode 0 is asked whatever the mode of the walk, since mode 1 would accept any element and
    // nothing would ever be copied. At level 3 only the group named PSK counts as present.
    for (TPorostniSkupina *s : Prvky<TPorostniSkupina>(porost.PorostniSkupinaMN()))
        if ((Uroven != 3 || s->PSK() == PSK) && PodminkySplneny(0, *s, Skupina))
            return;
    // The row may also describe an area of another kind; if the stand already has it, no group is
    // wanted.
    for (TElement *e : Prvky<TBezlesi>(porost.BezlesiMN()))
        if (PodminkySplneny(0, *e, Bezlesi))
            return;
    for (TElement *e : Prvky<TJinyPozemek>(porost.JinyPozemekMN()))
        if (PodminkySplneny(0, *e, JinyPozemek))
            return;
    for (TElement *e : Prvky<TOstatni>(porost.OstatniMN()))
        if (PodminkySplneny(0, *e, Ostatni))
            return;
    // The column mapped to the property PSK; the last such line wins.
    QString sloupec;
    for (int i = 0; i < mPodminkyVyberu.size(); ++i)
        if (Norm(mPodminkyVyberu.at(i).Levo) == QLatin1String("PSK"))
            sloupec = mPodminkyVyberu.at(i).Pravo;
    const QString oznaceni = HodnotaSloupce(sloupec);
    bool jedinecna = true;
    bool chyba = false;
    TPorostniSkupina *vzor =
        NajdiPSKdleTake(*static_cast<TDilec &>(Dilec).PorostMN(), oznaceni, jedinecna, chyba);
    if (!vzor)
        return;
    TPorostniSkupina *kopie = KopieSEtazemi(*vzor);
    // The copy takes the row's label instead of the pattern's, so that the row's PSK condition can
    // match it.
    kopie->SetName(oznaceni);
    kopie->SetPSK(oznaceni);
    porost.PorostniSkupinaMN()->SetNextElement(kopie);
    OznacEditovany(*kopie);
}

// Keeps the row set already in use and falls back to the value table when none is set. The row is
// the one last made current.
void TTabulkuDoOdd::PrenesRadek(int Rezim, int Uroven, const QString &DIL, const QString &POR, const QString &PSK)
{
    NastavRadky(mRadky ? mRadky : TabHodnot);
    Pruchod(Rezim, Uroven, DIL, POR, PSK);
}

// Takes the current row through the tree in the given mode. An element that fails its conditions
// cuts off everything below it. Level 1 limits the walk to the sub-compartment DIL, level 2 also
// to the stand POR, level 3 also to the group PSK; level 0 ignores the names.
void TTabulkuDoOdd::Pruchod(int Rezim, int Uroven, const QString &DIL, const QString &POR, const QString &PSK)
{
    if (!LOdd)
        return;
    if (mKopirovatSkupiny) {
        // Without the PSK column in the value table a copy would have no label, so the switch is
        // turned off until the settings are read again.
        for (int i = 0; i < mPodminkyVyberu.size(); ++i)
            if (Norm(mPodminkyVyberu.at(i).Levo) == QLatin1String("PSK")
                && !(TabHodnot && TabHodnot->MaSloupec(mPodminkyVyberu.at(i).Pravo)))
                mKopirovatSkupiny = false; // for good
    }
    if (!PodminkySplneny(Rezim, *LOdd, Oddeleni))
        return;
    PrenesHodnoty(Rezim, *LOdd, Oddeleni);
    const bool jedenDilec = Uroven >= 1 && Uroven <= 3;
    const bool jedenPorost = Uroven >= 2 && Uroven <= 3;
    for (TDilec *dilec : Prvky<TDilec>(LOdd->DilecMN())) {
        if ((jedenDilec && dilec->DIL() != DIL) || !PodminkySplneny(Rezim, *dilec, Dilec))
            continue;
        PrenesHodnoty(Rezim, *dilec, Dilec);
        for (TPorost *porost : Prvky<TPorost>(dilec->PorostMN())) {
            if ((jedenPorost && porost->POR() != POR) || !PodminkySplneny(Rezim, *porost, Porost))
                continue;
            PrenesHodnoty(Rezim, *porost, Porost);
            // Comes before the groups of the stand are listed, so that the same row also fills a
            // group copied just now.
            if (mKopirovatSkupiny)
                KopirujSkupinu(Uroven, PSK, *dilec, *porost);
            for (TPorostniSkupina *s : Prvky<TPorostniSkupina>(porost->PorostniSkupinaMN())) {
                if ((Uroven == 3 && s->PSK() != PSK) || !PodminkySplneny(Rezim, *s, Skupina))
                    continue;
                PrenesHodnoty(Rezim, *s, Skupina);
                for (TEtaz *etaz : Prvky<TEtaz>(s->EtazMN())) {
                    if (!PodminkySplneny(Rezim, *etaz, Etaz))
                        continue;
                    PrenesHodnoty(Rezim, *etaz, Etaz);
                    for (TDrevina *drevina : Prvky<TDrevina>(etaz->DrevinaMN())) {
                        if (!PodminkySplneny(Rezim, *drevina, Drevina))
                            continue;
                        PrenesHodnoty(Rezim, *drevina, Drevina);
                        for (TPoskozeni *poskozeni : Prvky<TPoskozeni>(drevina->ExistujiciPoskozeniMN()))
                            if (PodminkySplneny(Rezim, *poskozeni, Poskozeni))
                                PrenesHodnoty(Rezim, *poskozeni, Poskozeni);
                    }
                }
            }
            // Handles one set of plain areas below the stand. Typ is a null pointer that only
            // carries the element type and is never dereferenced. The level 3 filter by PSK does
            // not apply to these areas.
            const auto plochy = [&](auto *Mnozina, auto *Typ, int Druh) {
                using E = std::remove_pointer_t<decltype(Typ)>;
                for (E *e : Prvky<E>(Mnozina))
                    if (PodminkySplneny(Rezim, *e, Druh))
                        PrenesHodnoty(Rezim, *e, Druh);
            };
            plochy(porost->BezlesiMN(), static_cast<TBezlesi *>(nullptr), Bezlesi);
            plochy(porost->JinyPozemekMN(), static_cast<TJinyPozemek *>(nullptr), JinyPozemek);
            plochy(porost->OstatniMN(), static_cast<TOstatni *>(nullptr), Ostatni);
        }
    }
}

// Transfers every row of the value table in mode 0 over the whole compartment. It does not reset
// anything, so sums have to be zeroed by a mode 1 walk beforehand.
void TTabulkuDoOdd::PrenesVse()
{
    NastavRadky(TabHodnot);
    for (int radek = 0; mRadky && radek < mRadky->PocetRadku(); ++radek) {
        NastavRadek(radek);
        Pruchod(0, 0, QString(), QString(), QString());
    }
    // Back to the first row, the one a later PrenesRadek would use.
    NastavRadek(0);
    if (!mKopirovatSkupiny || !LOdd)
        return;
    const QString poznamka = QStringLiteral("PSK_TEXT");
    // The references are removed only after the last row, so the notes stay whole while groups may
    // still be copied.
    for (TDilec *dilec : Prvky<TDilec>(LOdd->DilecMN()))
        for (TPorost *porost : Prvky<TPorost>(dilec->PorostMN()))
            for (TPorostniSkupina *s : Prvky<TPorostniSkupina>(porost->PorostniSkupinaMN())) {
                const QString text = s->GetPropertyAsString(poznamka);
                if (const QString bez = BezOdkazuTake(text); bez != text) {
                    s->SetPropertyAsString(poznamka, bez);
                    OznacEditovany(*s);
                }
            }
}

// Finds or creates the row's sub-compartment, in it the stand, and in that the area of the given
// kind. LOdd and the row set must be set, as both are used unchecked.
void TTabulkuDoOdd::VytvorPrvkyRadku(int Druh)
{
    if (!PodminkySplneny(0, *LOdd, Oddeleni))
        return;
    // The element of the row in a set, or a new one named by the first
    // column of its kind ("-" without one) with its selection properties set.
    const auto prvek = [&](TLesniMnozina *Mnozina, int DruhPrvku) -> TElement * {
        if (!Mnozina)
            return nullptr;
        // An existing element is reused and made current. Rows for stands 1 and 2 of
        // sub-compartment A thus make one A with two stands.
        if (TElement *nalezeny = NajdiPrvekVMnozine(Mnozina, DruhPrvku)) {
            Mnozina->SetAktualniPrvek(nalezeny);
            return nalezeny;
        }
        const QString sloupec = PrvniSloupec(DruhPrvku);
        const QString jmeno = mRadky->MaSloupec(sloupec) ? HodnotaSloupce(sloupec) : QStringLiteral("-");
        Mnozina->SetNovyPrvekVzdy(jmeno);
        TElement *novy = Mnozina->AktualniPrvek();
        if (!novy)
            return nullptr;
        if (auto *dilec = dynamic_cast<TDilec *>(novy))
            dilec->SetDIL(jmeno);
        else if (auto *porost = dynamic_cast<TPorost *>(novy))
            porost->SetPOR(jmeno);
        // Without the selection properties the next row would not recognise this element and would
        // create it again.
        PrenesHodnoty(2, *novy, DruhPrvku);
        return novy;
    };
    auto *dilec = static_cast<TDilec *>(prvek(LOdd->DilecMN(), Dilec));
    auto *porost = dilec ? static_cast<TPorost *>(prvek(dilec->PorostMN(), Porost)) : nullptr;
    if (!porost)
        return;
    // Any kind other than Bezlesi and JinyPozemek goes to the set of Ostatni. The casts give the
    // three branches one common type.
    TLesniMnozina *mnozina = Druh == Bezlesi       ? static_cast<TLesniMnozina *>(porost->BezlesiMN())
                             : Druh == JinyPozemek ? static_cast<TLesniMnozina *>(porost->JinyPozemekMN())
                                                   : static_cast<TLesniMnozina *>(porost->OstatniMN());
    (void)prvek(mnozina, Druh);
}

// Creates areas that the full table names and the compartment lacks, in one pass for each of three
// kinds. Level 3 creates nothing; levels 1 and 2 keep to the current sub-compartment and stand.
// The value table is current again afterwards.
void TTabulkuDoOdd::VytvorChybejiciPrvky(int Uroven)
{
    if (Uroven == 3 || !LOdd || !TabulkaCela)
        return;
    // A kind with the test that tells from the SKUPINA text whether a row belongs to it.
    struct TPruchod
    {
        TDruh Druh;
        bool (*Patri)(const QString &);
    };
    const TPruchod pruchody[] = {
        {Bezlesi, &JeOznaceniBezlesi},
        {JinyPozemek, &JeOznaceniJinehoPozemku},
        {Ostatni, &JeOznaceniOstatniPlochy},
    };
    const auto sloupceDruhu = [&](int Druh) {
        QStringList sloupce;
        for (int i : PolozkyDruhu(mVyberDruhu, Druh))
            sloupce.append(mPodminkyVyberu.at(i).Pravo);
        return sloupce.join(u',');
    };
    // Read before the passes, because VytvorPrvkyRadku moves the current elements while it works.
    auto *dilec = dynamic_cast<TDilec *>(LOdd->DilecMN()->AktualniPrvek());
    auto *porost = dilec ? dynamic_cast<TPorost *>(dilec->PorostMN()->AktualniPrvek()) : nullptr;
    for (const TPruchod &pruchod : pruchody) {
        const QStringList skupiny{sloupceDruhu(Oddeleni), sloupceDruhu(Dilec), sloupceDruhu(Porost),
                                  sloupceDruhu(pruchod.Druh)};
        // Joined and split again, so that an entry holding several columns is flattened into
        // single names.
        const QStringList sloupce = skupiny.join(u',').split(u',');
        QList<int> indexy;
        for (const QString &s : sloupce)
            indexy.append(TabulkaCela->Sloupec(s));
        // A pass that cannot select its rows ends without a word, as the
        // original's failed query did.
        if (skupiny.contains(QString()) || indexy.contains(-1)
            || !sloupce.contains(QStringLiteral("SKUPINA"), Qt::CaseInsensitive)
            || (Uroven >= 1 && !dilec) || (Uroven == 2 && !porost))
            continue;
        const int oddeleni = indexy.at(0);
        // The start of a group follows from the commas before it. With one column per kind this is
        // index 0 + 1 = 1 and the stand's 0 + 0 + 2 = 2; with two compartment columns they are 2
        // and 3.
        const int dilecSloupec = indexy.at(skupiny.at(0).count(u',') + 1);
        const int porostSloupec = indexy.at(skupiny.at(0).count(u',') + skupiny.at(1).count(u',') + 2);
        // The table's own compartment index serves the usual column ODDELENI.
        QList<int> kandidati;
        if (sloupce.at(0).compare(QStringLiteral("ODDELENI"), Qt::CaseInsensitive) == 0) {
            kandidati = TabulkaCela->RadkyOddeleni(LOdd->ODD());
        } else {
            for (int i = 0; i < TabulkaCela->PocetRadku(); ++i)
                kandidati.append(i);
        }
        const auto jeSkupina = [](const QString &s) { return s.compare(u"SKUPINA", Qt::CaseInsensitive) == 0; };
        // Always found, since a pass without a SKUPINA column was skipped above.
        const int skupina = indexy.at(std::find_if(sloupce.cbegin(), sloupce.cend(), jeSkupina) - sloupce.cbegin());
        QList<QVariantList> radky;
        // Keeps one row for each combination of labels, so many table rows of the same area lead
        // to a single attempt to create it.
        QSet<QStringList> videne;
        for (int i : kandidati) {
            bool je = false;
            // Cislo runs first and sets je. The check of je keeps a NULL, which reads as 0, from
            // passing for a compartment numbered 0.
            if (TabulkaCela->Cislo(i, oddeleni, je) != LOdd->ODD() || !je)
                continue;
            if (Uroven >= 1 && !StejnyText(*TabulkaCela, i, dilecSloupec, dilec->DIL()))
                continue;
            if (Uroven == 2 && !StejnyText(*TabulkaCela, i, porostSloupec, porost->POR()))
                continue;
            // Only the rows of the pass's kind make elements.
            if (!pruchod.Patri(TabulkaCela->Text(i, skupina)))
                continue;
            QStringList klic;
            QVariantList radek;
            for (int s : indexy) {
                klic.append(TabulkaCela->Text(i, s));
                // The new row holds just the selected columns, in the order of sloupce; a row too
                // short gives an empty value.
                radek.append(TabulkaCela->Radky().at(i).value(s));
            }
            if (!videne.contains(klic)) {
                videne.insert(klic);
                radky.append(radek);
            }
        }
        const TRadkyPloch vyber(sloupce, radky);
        // Points into a local row set, so the value table must be set again before this turn of
        // the loop ends.
        NastavRadky(&vyber);
        for (int radek = 0; radek < vyber.PocetRadku(); ++radek) {
            NastavRadek(radek);
            VytvorPrvkyRadku(pruchod.Druh);
        }
        // Reset first, because NastavRadky at once reads the selection values of the row mRadek
        // names.
        mRadek = 0;
        NastavRadky(TabHodnot);
    }
}
