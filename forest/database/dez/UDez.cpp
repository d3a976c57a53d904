/*
 * Checks the management-set, species, special-condition and forest-type tables of a `TCiselNexor`
 * and reports what it finds as messages. `KontrolujDEZ` drives the run: the table checks first
 * write normalised text back into the rows through pointers and then test that stored text, so a
 * check also changes the data. The code lists behind `tciselnik` supply the valid categories,
 * statuses and species. The later steps build on the earlier ones, because the search for unused
 * sets reads the cleaned cells and the search for repeated numbers needs the sorted list. Separate
 * helpers find, clear and refill a set number in the overview.
 */
#include "forest/database/dez/UDez.h"

#include "forest/model/ciselniky/Ciselnik.h"
#include "forest/model/ciselniky/LesCisOrDez.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "platform/ui/Interaction.h"

#include <algorithm>

namespace {

void Zprava(const QString &Text)
{
    platform::ui::interaction().message(Text);
}

QString VUvozovkach(const QString &Text)
{
    return u'"' + Text + u'"';
}

QString Cislo(int N)
{
    return QString::number(N);
}

/// Blanks removed, one trailing comma dropped.
QString UpravenySeznam(const QString &Seznam)
{
    return UberKoncovyZnak(BezMezer(Seznam), u',');
}

// Empty text does not count as a number, so callers that allow an empty cell test for it first.
// Digits beyond the range of int fail as well.
bool JeCeleCislo(const QString &Text)
{
    bool ok = false;
    (void)Text.toInt(&ok);
    return ok;
}

/// Digit, letter A to Z, then optionally a digit and then optionally "D".
bool JeLesniTyp(const QString &Kod)
{
    // Only capitals without diacritics match, which is why the caller converts the code to upper
    // case first.
    const auto pismeno = [](QChar c) { return c >= u'A' && c <= u'Z'; };
    const auto cislice = [](QChar c) { return c >= u'0' && c <= u'9'; };
    // Each size test guards the index that follows it, so short codes are never read past their
    // end. "3K", "3K1" and "3K1D" pass; "3KD" fails because the third place must be a digit.
    return Kod.size() >= 2 && cislice(Kod[0]) && pismeno(Kod[1]) && (Kod.size() < 3 || cislice(Kod[2]))
           && (Kod.size() < 4 || Kod[3] == u'D');
}

/// Seeks each "/" code of the part in the code list; a missing one is
/// reported with the part's remainder from that code on.
void KontrolujKody(platform::data::Table *Tabulka, const QString &Cast, int Radek, const QString &Druh,
                   const QString &Ciselnik)
{
    // An empty part makes no lookup at all, so an item without categories or without statuses is
    // accepted here.
    QString zbytek = Cast;
    while (!zbytek.isEmpty()) {
        QString kod, dalsi;
        RozdelPodle(zbytek, QStringLiteral("/"), kod, dalsi);
        if (!tciselnik::NajdiVTabulce(Tabulka, QStringLiteral("Kod"), kod, false, true))
            Zprava(QStringLiteral("V tabulce kateg. a dřeviny pro HS na řádku ") + Cislo(Radek + 1) + u' ' + Druh + u' '
                   + VUvozovkach(zbytek) + QStringLiteral(" není v číselníku ") + Ciselnik + u'.');
        zbytek = dalsi;
    }
}

void KontrolujPrehledHS(TCiselNexor &Nexor)
{
    const QList<THospSoubDez *> radky = PrvkyMnoziny<THospSoubDez>(Nexor.HospSoubDezMN());
    for (int r = 0; r < radky.size(); ++r)
        for (int s = 0; s < PocetSloupcuPrehleduDez; ++s) {
            // The reference writes the blank-free text back into the row, where the export and the
            // later search for unused sets read it.
            QString &hodnota = radky[r]->mSlHospSoub[std::size_t(s)];
            hodnota = BezMezer(hodnota);
            if (hodnota.isEmpty())
                continue;
            const QString mista = QStringLiteral("V tabulce HS na řádku ") + Cislo(r + 1) + QStringLiteral(" ve sloupečku ")
                                  + Cislo(s) + QStringLiteral(" hodnota ") + hodnota;
            // The integer test comes first because the lookup converts the text and back again: a
            // cell "021" is searched for as "21", the form in which the numbers of the list are
            // compared.
            if (!JeCeleCislo(hodnota))
                Zprava(mista + QStringLiteral(" není čislo."));
            else if (!Nexor.CisHsMN()->ExistujePrvekSHodnotou(QStringLiteral("CISLO_HS"), QString::number(hodnota.toInt())))
                Zprava(mista + QStringLiteral(" není obsažena v tabulce zásahy v hosp.souborech"));
        }
}

void KontrolujDrevinyAKategorie(TCiselNexor &Nexor, tciselnik &Ciselnik)
{
    const QList<TDrKtgDez *> radky = PrvkyMnoziny<TDrKtgDez>(Nexor.DrKtgDezMN());
    for (int r = 0; r < radky.size(); ++r) {
        TDrKtgDez &radek = *radky[r];
        // Both species lists are stored in upper case and the categories below in lower case,
        // before anything is looked up. The dropped trailing comma matters: "SM,BK," would
        // otherwise split into a third, empty species.
        for (QString *seznam : {&radek.mZkrDrev, &radek.mDrevPodpur}) {
            *seznam = UpravenySeznam(seznam->toUpper());
            KontrolujDrevinyRadku(Ciselnik, *seznam, r);
        }
        radek.mKtg_ZvlSt = UpravenySeznam(radek.mKtg_ZvlSt.toLower());
        KontrolujKategorieRadku(Ciselnik, radek.mKtg_ZvlSt, r);
    }
}

void KontrolujSpecialniPodminky(TCiselNexor &Nexor)
{
    for (TSpecPodHSDez *radek : PrvkyMnoziny<TSpecPodHSDez>(Nexor.SpecPodHSDezMN())) {
        radek->mMinZastoupHS = BezMezer(radek->mMinZastoupHS);
        // This refers to the field just cleaned, so the tests and the message use the stored text.
        // 100 is still accepted and 101 is reported.
        const QString &hodnota = radek->mMinZastoupHS;
        if (hodnota.isEmpty())
            continue;
        if (!JeCeleCislo(hodnota))
            Zprava(QStringLiteral("Min % HS musí být číslo nebo prázdný znak. A je ") + VUvozovkach(hodnota) + u'.');
        else if (hodnota.toInt() > 100)
            Zprava(QStringLiteral("Min % HS nesmí být větší než 100. A je ") + VUvozovkach(hodnota));
    }
}

void KontrolujLesniTypy(TCiselNexor &Nexor)
{
    const QList<TLesTypDez *> radky = PrvkyMnoziny<TLesTypDez>(Nexor.LesTypDezMN());
    for (int r = 0; r < radky.size(); ++r)
        for (int s = 0; s < PocetSloupcuPrehleduDez; ++s) {
            QString &kod = radky[r]->mSlLesTyp[std::size_t(s)];
            // The upper case must come before `JeLesniTyp`: "3k1" is stored as "3K1" and passes.
            kod = BezMezer(kod).toUpper();
            if (!kod.isEmpty() && !JeLesniTyp(kod))
                Zprava(QStringLiteral("V tabulce Lesni typy na řádku ") + Cislo(r + 1) + QStringLiteral(" ve sloupečku ")
                       + Cislo(s) + QStringLiteral(" hodnota ") + kod + QStringLiteral(" není lesní typ."));
        }
}

} // namespace

// The comparison is by number, not by text, so "021" matches 21. Asking for 0 matches every cell
// without digits, including the empty ones.
bool HSPouzitVTabulce(qint32 HS, THospSoubDezMN &Tabulka)
{
    for (const THospSoubDez *radek : PrvkyMnoziny<THospSoubDez>(Tabulka))
        for (int s = 0; s < PocetSloupcuPrehleduDez; ++s)
            if (TextNaCislo(radek->mSlHospSoub[std::size_t(s)]) == HS)
                return true;
    return false;
}

// Cells are matched the same way as in `HSPouzitVTabulce`, so that function returns false for the
// same nonzero number afterwards. Rows stay in place even when they become empty, which keeps the
// row count that `KontrolujDEZ` compares with the species table. Clearing may empty the first
// column; `DoplnPrvniHS` refills it.
void SmazHSZRadku(qint32 HS, THospSoubDezMN &Tabulka)
{
    for (THospSoubDez *radek : PrvkyMnoziny<THospSoubDez>(Tabulka))
        for (int s = 0; s < PocetSloupcuPrehleduDez; ++s)
            if (TextNaCislo(radek->mSlHospSoub[std::size_t(s)]) == HS)
                radek->mSlHospSoub[std::size_t(s)].clear();
}

// The value is copied and also stays in its own column: a row with empty columns 0 and 1 and "21"
// in column 2 ends with "21" in both 0 and 2. A filled first column is left as it is.
void DoplnPrvniHS(THospSoubDezMN &Tabulka)
{
    const QList<THospSoubDez *> radky = PrvkyMnoziny<THospSoubDez>(Tabulka);
    for (int r = 0; r < radky.size(); ++r) {
        auto &sloupce = radky[r]->mSlHospSoub;
        if (!sloupce[0].isEmpty())
            continue;
        // The search ends after the 21 checked columns, so a value in the further ones neither
        // fills the first column nor prevents the message.
        const auto prvni = std::find_if(sloupce.begin() + 1, sloupce.begin() + PocetSloupcuPrehleduDez,
                                        [](const QString &hodnota) { return !hodnota.isEmpty(); });
        if (prvni != sloupce.begin() + PocetSloupcuPrehleduDez)
            sloupce[0] = *prvni;
        else
            Zprava(QStringLiteral("V tabulce HS na řádku ") + Cislo(r + 1) + QStringLiteral(" není  vyplněn žádný HS."));
    }
}

void SeradCisHS(TCiselNexor &Nexor)
{
    Nexor.CisHsMN()->SeradPodleCisla(QStringLiteral("CISLO_HS"), true);
}

// The list nests three separators: commas between items, a colon between the categories and the
// statuses of an item, and slashes between codes. An item "a/b:1/2" has a and b sought among the
// categories, 1 and 2 among the special statuses.
void KontrolujKategorieRadku(tciselnik &Ciselnik, const QString &Seznam, int Radek)
{
    QString zbytek = Seznam;
    while (!zbytek.isEmpty()) {
        QString polozka, dalsi;
        RozdelPodle(zbytek, QStringLiteral(","), polozka, dalsi);
        QString kategorie, statuty;
        RozdelPodle(polozka, QStringLiteral(":"), kategorie, statuty);
        KontrolujKody(Ciselnik.Tabulka(TCiselnikTab::Tb_Ktg), kategorie, Radek, QStringLiteral("kategorie"),
                      QStringLiteral("kategorií"));
        KontrolujKody(Ciselnik.Tabulka(TCiselnikTab::tb_ZVL_Stat), statuty, Radek, QStringLiteral("zvláštní statut"),
                      QStringLiteral("zvl.st"));
        zbytek = dalsi;
    }
}

int CiselnyKodDreviny(tciselnik &Ciselnik, const QString &Zkratka)
{
    platform::data::Table *tabulka = Ciselnik.Tabulka(TCiselnikTab::tb_DrevCis);
    // This lookup separates an unknown species from a known one with a blank NKOD: the first gives
    // -1, the second 0. `KontrolujDrevinyRadku` reports only -1, so a species without a numeric
    // code passes the check.
    if (!tciselnik::NajdiVTabulce(tabulka, QStringLiteral("CKOD"), Zkratka, false, false))
        return -1;
    const QString kod = BezMezer(
        Ciselnik.HodnotaZTabulky(tabulka, QStringLiteral("CKOD"), Zkratka, QStringLiteral("NKOD"), false));
    if (kod.isEmpty())
        return 0;
    bool ok = false;
    const int cislo = kod.toInt(&ok);
    return ok ? cislo : -1;
}

void KontrolujDrevinyRadku(tciselnik &Ciselnik, const QString &Seznam, int Radek)
{
    // Splitting an empty text still yields one empty item, which would then be looked up as a
    // species.
    if (Seznam.isEmpty())
        return;
    for (const QString &zkratka : Seznam.split(u','))
        if (CiselnyKodDreviny(Ciselnik, zkratka) == -1)
            Zprava(QStringLiteral("V tabulce kateg. a dřeviny pro HS na řádku ") + Cislo(Radek + 1)
                   + QStringLiteral(" dřevina ") + VUvozovkach(zkratka) + QStringLiteral(" není v číselníku dřevin."));
}

void KontrolujDEZ(TCiselNexor &Nexor, tciselnik &Ciselnik)
{
    // This runs before the search for unused sets below, which reads the same cells.
    KontrolujPrehledHS(Nexor);
    if (Nexor.HospSoubDezMN()->PocetPrvku() != Nexor.DrKtgDezMN()->PocetPrvku())
        Zprava(QStringLiteral("V tabulce HS je jiný počet řádků než v tabulce dřeviny a ktg. pro HS."));
    KontrolujDrevinyAKategorie(Nexor, Ciselnik);
    KontrolujSpecialniPodminky(Nexor);
    KontrolujLesniTypy(Nexor);
    // A set that is listed but not used is only a warning; the opposite case, a cell naming an
    // unlisted set, was reported by `KontrolujPrehledHS`.
    for (const TCisHs *hs : PrvkyMnoziny<TCisHs>(Nexor.CisHsMN()))
        if (!HSPouzitVTabulce(hs->mCISLO_HS, *Nexor.HospSoubDezMN()))
            Zprava(QStringLiteral("Není chyba jen upozornění. V tabulce zásahy v HS je uveden HS ")
                   + QString::number(hs->mCISLO_HS) + QStringLiteral(", který není použit v tabulce HS dle typů"));
    // Sorting brings equal numbers next to each other, and the loop below compares only
    // neighbours. A number listed three times therefore gives two messages. The list stays sorted
    // after the check.
    SeradCisHS(Nexor);
    const QList<TCisHs *> serazene = PrvkyMnoziny<TCisHs>(Nexor.CisHsMN());
    for (int i = 1; i < serazene.size(); ++i)
        if (serazene[i - 1]->mCISLO_HS == serazene[i]->mCISLO_HS)
            Zprava(QStringLiteral("Pozor soubor ") + QString::number(serazene[i]->mCISLO_HS)
                   + QStringLiteral(" se opakuje 2x."));
    Zprava(QStringLiteral("kontrola provedena"));
}
