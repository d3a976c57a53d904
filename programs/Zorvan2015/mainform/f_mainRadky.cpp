/*
 * Adds, deletes and cleans up rows in the set grids of the main form: species, damage,
 * reforestation, categories, special statuses and telephone numbers. One table describes the
 * grids, and PripojRadky hangs the shared enter, exit, key and double-click handlers on them.
 * Entering a grid with no rows adds one, Down on the last row adds another, Ctrl+Delete asks and
 * deletes, and leaving removes rows still empty. Handlers change the current unit's model first
 * and then redisplay. They detach the grid's own events meanwhile, because dialogs, redisplay and
 * focus changes can fire them again.
 */
#include "programs/Zorvan2015/mainform/f_main.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/prezcele/LHCPrezCele.h"
#include "forest/ui/zobraz/U_Zobraz.h"
#include "forest/ui/zobraz/U_ZobrazGrid.h"
#include "forest/unit/celek/E_lesCel.h"
#include "framework/tools/SmallDialogs.h"
#include "platform/ui/Interaction.h"

#include <QComboBox>
#include <QLineEdit>

#include <array>
#include <functional>

namespace {

/// What a set grid's rows are: the property that leaves a row empty (a
/// text without blanks, or a number 0) and the question before deleting.
struct TDruhRadku
{
    TMainForm::TMrizkaRadku Mrizka;
    const char *Jmeno;
    const char *Vlastnost;
    bool Cislo;
    const char *Otazka;
};

using M = TMainForm::TMrizkaRadku;

// Entries must stand in the order of the TMrizkaRadku values, because Druh uses the enum value as
// the index. A new grid needs its entry at the matching position and a larger array size.
constexpr std::array<TDruhRadku, 6> DruhyRadku{{
    {M::Drevina, "stGrmDrevina", "DR_ZKR", false, "Mám opravdu smazat řádek dřeviny?"},
    {M::Poskozeni, "stGrmPoskozeni", "POSKOZ_D", true, "Mám opravdu smazat řádek poškození?"},
    {M::Zalesneni, "stGrmZalesneni", "ZAL_DR", false, "Mám opravdu smazat řádek dřeviny zalesnění?"},
    {M::Kategorie1, "stGrmKategorie1", "KATEGORIE", false, "Mám opravdu smazat řádek kategorie1?"},
    {M::ZvlSt, "stGrmZvlSt", "ZVL_STATUT", false, "Mám opravdu smazat řádek zvláštního statutu?"},
    {M::CISLO_TEL, "stGrmCISLO_TEL", "CISLO_TEL", true, "Mám opravdu smazat řádek čís.tel.?"},
}};

const TDruhRadku &Druh(M mrizka)
{
    return DruhyRadku[static_cast<std::size_t>(mrizka)];
}

// Only plain blanks are stripped, so the three blanks a new text row starts with count as empty,
// while a single letter makes the row filled. For number rows 0 is the empty value, the same one
// PridejRadek writes.
bool JePrazdny(const TDruhRadku &druh, TObecnyLesniPrvek *prvek)
{
    const QString vlastnost = QString::fromLatin1(druh.Vlastnost);
    if (druh.Cislo)
        return prvek->GetPropertyAsInteger(vlastnost) == 0;
    return prvek->GetPropertyAsString(vlastnost).remove(u' ').isEmpty();
}

/// Runs an action of the flat stand row on the unit's current elements.
void ProvedAkci(TLHC &lhc, const char *akce)
{
    TLHCPrezCele radek;
    radek.SetLHC(&lhc);
    radek.SetPropertyAsBoolean(QString::fromLatin1(akce), true);
}

void Zprava(const char *text)
{
    platform::ui::interaction().message(QString::fromUtf8(text));
}

/// Selects an empty row of the set, with `existuje`, or appends a row
/// named `jmeno` and lets `nastav` fill it. Rows are told apart by being
/// empty, not by name: a filled row keeps the name it was added under, and
/// a second row must still come.
void NovyRadek(M mrizka, TLesniMnozina *mnozina, const QString &jmeno, const char *existuje,
               const std::function<void(TObecnyLesniPrvek &)> &nastav)
{
    // An empty row already there is made current and reported, so adding twice in a row leaves one
    // empty row, not two.
    for (TObecnyLesniPrvek *prvek : PrvkyMnoziny<TObecnyLesniPrvek>(mnozina))
        if (JePrazdny(Druh(mrizka), prvek)) {
            mnozina->SetAktualniPrvek(prvek);
            Zprava(existuje);
            return;
        }
    mnozina->SetNovyPrvekVzdy(jmeno);
    // The new element is reached as the set's current one, so nothing may change the selection
    // between these two calls.
    if (auto *prvek = dynamic_cast<TObecnyLesniPrvek *>(mnozina->AktualniPrvek()))
        nastav(*prvek);
}

/// A text row: named by three blanks, its property three blanks, tied to
/// the owner's row.
void NovyTextovyRadek(M mrizka, TLesniMnozina *mnozina, TObecnyLesniPrvek &vlastnik, const char *existuje,
                      const std::function<void(TObecnyLesniPrvek &)> &doplnek = {})
{
    const QString tri = QStringLiteral("   ");
    NovyRadek(mrizka, mnozina, tri, existuje, [&](TObecnyLesniPrvek &p) {
        p.SetPropertyAsString(QString::fromLatin1(Druh(mrizka).Vlastnost), tri);
        p.SetVazba(vlastnik.RId());
        if (doplnek)
            doplnek(p);
    });
}

// Adds an empty row under the current owner of the grid's set: damage under a species,
// reforestation under a storey, categories and special statuses under a stand, a telephone number
// under a group. Without that owner it shows a message and changes nothing. Species go through the
// flat stand row instead.
void PridejRadek(TLHC &lhc, M mrizka)
{
    switch (mrizka) {
    case M::Drevina:
        ProvedAkci(lhc, "PridejDrevinu");
        return;
    case M::Poskozeni: {
        TDrevina *drevina = lhc.AktualniDrevinaKdyzJe();
        if (!drevina)
            return Zprava("Napřed přidej drevinu");
        NovyRadek(mrizka, drevina->PoskozeniMN(), QStringLiteral("0"),
                  "Prázdný řádek poškození existuje. Zobrazuji existujicí řádek poškození.",
                  [drevina](TObecnyLesniPrvek &p) {
                      p.SetPropertyAsInteger(QStringLiteral("POSKOZ_D"), 0);
                      p.SetVazba(drevina->RId());
                  });
        return;
    }
    case M::Zalesneni: {
        TEtaz *etaz = lhc.AktualniEtazKdyzJe();
        if (!etaz)
            return Zprava("Napřed přidej etáž");
        const QString druh = etaz->GetPropertyAsString(QStringLiteral("ZAL_DRUH"));
        NovyTextovyRadek(mrizka, etaz->ZalesneniMN(), *etaz,
                         "Prázdný řádek zalesnění existuje. Zobrazuji existujicí řádek zalesnění.",
                         [&druh](TObecnyLesniPrvek &p) { p.SetPropertyAsString(QStringLiteral("ZAL_DRUH"), druh); });
        return;
    }
    case M::Kategorie1:
    case M::ZvlSt: {
        TPorost *porost = lhc.AktualniPorostKdyzJe();
        if (!porost)
            return Zprava("Napřed přidej Porost");
        if (mrizka == M::Kategorie1)
            NovyTextovyRadek(mrizka, porost->Kategorie1MN(), *porost,
                             "Prázdný řádek Kategorie existuje. Zobrazuji existujicí řádek Kategorie.");
        else
            NovyTextovyRadek(mrizka, porost->ZvlStMN(), *porost,
                             "Prázdný řádek zvláštního statutu existuje. Zobrazuji existujicí řádek zvláštního "
                             "statutu.");
        return;
    }
    case M::CISLO_TEL: {
        TPorostniSkupina *skupina = lhc.AktualniPorostniSkupinaKdyzJe();
        if (!skupina)
            return Zprava("Napřed přidej Skupinu");
        NovyRadek(mrizka, skupina->Nasobny_VlastnikMN(), QStringLiteral("0"),
                  "Prázdný řádek čísla tel. existuje. Zobrazuji existujicí řádek.",
                  [](TObecnyLesniPrvek &p) { p.SetPropertyAsInteger(QStringLiteral("CISLO_TEL"), 0); });
        return;
    }
    }
}

/// Deletes a row's element as its level keeps deletions: in the owner's
/// deleted set (freed in a new owner), a telephone number freed at once.
void SmazRadek(TLHC &lhc, M mrizka, TLesniMnozina &mnozina, TObecnyLesniPrvek *prvek)
{
    switch (mrizka) {
    case M::Drevina:
        if (TEtaz *etaz = lhc.AktualniEtazKdyzJe()) {
            etaz->PresunDrevinuDoSmazanych(prvek);
            // The removed species may have been the current one, so the first remaining is
            // selected, or none when the set is empty.
            const QList<TDrevina *> zbyle = PrvkyMnoziny<TDrevina>(etaz->DrevinaMN());
            etaz->DrevinaMN()->SetAktualniPrvek(zbyle.isEmpty() ? nullptr : zbyle.first());
        }
        return;
    case M::Poskozeni:
        if (TDrevina *drevina = lhc.AktualniDrevinaKdyzJe())
            drevina->PresunPoskozeniDoSmazanych(prvek);
        return;
    case M::Zalesneni:
        if (TEtaz *etaz = lhc.AktualniEtazKdyzJe())
            etaz->PresunZalesneniDoSmazanych(prvek);
        return;
    case M::Kategorie1:
        if (TPorost *porost = lhc.AktualniPorostKdyzJe())
            porost->PresunKategoriiDoSmazanych(prvek);
        return;
    case M::ZvlSt:
        if (TPorost *porost = lhc.AktualniPorostKdyzJe())
            porost->PresunZvlStDoSmazanych(prvek);
        return;
    case M::CISLO_TEL:
        mnozina.FreeElement(prvek);
        // The number leaves no entry in a deleted set, so the group is marked as edited here.
        if (TPorostniSkupina *skupina = lhc.AktualniPorostniSkupinaKdyzJe())
            skupina->SetBylEditovan(true);
        return;
    }
}

/// The rows of the grid's set that are empty.
QList<TObecnyLesniPrvek *> PrazdneRadky(const TDruhRadku &druh, TLesniMnozina *mnozina)
{
    // A separate list lets callers free or move the elements while they walk it. A null set gives
    // an empty list, so their loops never touch the null pointer.
    QList<TObecnyLesniPrvek *> prazdne;
    if (!mnozina)
        return prazdne;
    for (TObecnyLesniPrvek *prvek : PrvkyMnoziny<TObecnyLesniPrvek>(mnozina))
        if (JePrazdny(druh, prvek))
            prazdne.append(prvek);
    return prazdne;
}

/// A grid-cell combo's column and its width rule.
struct TKomboBunky
{
    M Mrizka;
    const char *Sloupec;
    const char *Kombo;
    bool TretinaMrizky; // else up to the panel's right edge
};

constexpr std::array<TKomboBunky, 4> KombaBunek{{
    {M::Drevina, "GEN_KLAS", "CobGEN_KLAS", true},
    {M::Drevina, "IMISE", "CobIMISE", true},
    {M::ZvlSt, "ZVL_STATUT", "CobZVL_STATUT", false},
    {M::Poskozeni, "POSKOZ_D", "cobPOSKOZ_D", false},
}};

} // namespace

TStringGridMuj *TMainForm::MrizkaRadku(TMrizkaRadku mrizka) const
{
    return Ovladac<TStringGridMuj>(QString::fromLatin1(Druh(mrizka).Jmeno));
}

// Grids missing from the form are skipped. Each handler runs inside ZachytChybu, so that an error
// does not escape into the grid's event code.
void TMainForm::PripojRadky()
{
    for (const TDruhRadku &druh : DruhyRadku) {
        TStringGridMuj *mrizka = MrizkaRadku(druh.Mrizka);
        if (!mrizka)
            continue;
        const M m = druh.Mrizka;
        mrizka->OnEnter = [this, m] { ZachytChybu([this, m] { MrizkaRadkuEnter(m); }); };
        mrizka->OnExit = [this, m] { ZachytChybu([this, m] { MrizkaRadkuExit(m); }); };
        mrizka->OnKeyDown = [this, m](int &key, Qt::KeyboardModifiers modifiers) {
            ZachytChybu([&] { MrizkaRadkuKeyDown(m, key, modifiers); });
        };
        mrizka->OnDblClick = [this, m](int col, int row) { ZachytChybu([&] { MrizkaRadkuDblClick(m, col, row); }); };
    }
    if (TStringGridMuj *dreviny = MrizkaRadku(M::Drevina))
        dreviny->OnSelectCell = [this](int col, int row, bool &povolit) {
            ZachytChybu([&] { stGrmDrevinaSelectCell(col, row, povolit); });
        };
}

// Gives an empty set its first row on entry. A null set counts as empty too; PridejRadek then
// shows its message if the owner is missing.
void TMainForm::MrizkaRadkuEnter(TMrizkaRadku m)
{
    TStringGridMuj *mrizka = MrizkaRadku(m);
    if (!mrizka || !LesniCelek())
        return;
    // The message or the redisplay below can bring the focus back here; without detaching, another
    // enter would run inside this one.
    const TOdpojenaUdalost odpojeni(mrizka->OnEnter);
    TLesniMnozina *mnozina = mrizka->ObLesMN();
    if (mnozina && mnozina->PocetPrvku() > 0)
        return;
    PridejRadek(LesniCelek()->LHC(), m);
    ZobrazAktualniPrvky();
    if (m == M::Drevina)
        mrizka->setFocus();
}

// Clears rows left empty when the focus leaves. Those of species, reforestation and telephone
// numbers are freed outright; those of damage, categories and special statuses go through
// SmazRadek, which hands them to the owner's deleted set. Leaving the damage grid also closes it.
void TMainForm::MrizkaRadkuExit(TMrizkaRadku m)
{
    TStringGridMuj *mrizka = MrizkaRadku(m);
    if (!mrizka || !LesniCelek())
        return;
    const TOdpojenaUdalost odpojeni(mrizka->OnExit);
    const TDruhRadku &druh = Druh(m);
    if (m != M::Drevina)
        mrizka->VyvolejDoExit();
    TLesniMnozina *mnozina = mrizka->ObLesMN();
    // Gathered after VyvolejDoExit, so anything that call writes into a row counts in the test.
    const QList<TObecnyLesniPrvek *> prazdne = PrazdneRadky(druh, mnozina);
    switch (m) {
    case M::Drevina:
    case M::Zalesneni:
    case M::CISLO_TEL:
        // Rows left empty never were rows: freed, not deleted.
        for (TObecnyLesniPrvek *prvek : prazdne) {
            // The set must not keep an element about to be freed as its current one.
            if (mnozina->AktualniPrvek() == prvek)
                mnozina->SetAktualniPrvek(nullptr);
            mnozina->FreeElement(prvek);
        }
        break;
    case M::ZvlSt:
        // While the combo over this grid is open, the empty row is the one being filled and has to
        // stay.
        if (auto *kombo = Ovladac<QWidget>(QStringLiteral("CobZVL_STATUT")); kombo && kombo->isVisible())
            return;
        [[fallthrough]];
    case M::Kategorie1:
    case M::Poskozeni:
        for (TObecnyLesniPrvek *prvek : prazdne) {
            mnozina->SetAktualniPrvek(prvek);
            SmazRadek(LesniCelek()->LHC(), m, *mnozina, prvek);
        }
        break;
    }
    if (m == M::Poskozeni) {
        // The damage lines of a species are shown only while it is chosen.
        mrizka->ZobrazPrvky();
        if (TStringGridMuj *dreviny = MrizkaRadku(M::Drevina))
            dreviny->ZobrazPrvky();
        mrizka->hide();
        mrizka->SetObLesMN(nullptr);
        ProvedAkci(LesniCelek()->LHC(), "NastavNeZobrazovatPoskozeni");
        return;
    }
    if (!prazdne.isEmpty())
        ZobrazAktualniPrvky();
}

// Handles Ctrl+Delete and Down on the last row; other keys add or delete nothing. The exit event
// is detached throughout, since the question dialog takes the focus and the exit would otherwise
// clear empty rows, or close the damage grid, before the answer.
void TMainForm::MrizkaRadkuKeyDown(TMrizkaRadku m, int &key, Qt::KeyboardModifiers modifiers)
{
    TStringGridMuj *mrizka = MrizkaRadku(m);
    if (!mrizka || !LesniCelek())
        return;
    TLHC &lhc = LesniCelek()->LHC();
    const TOdpojenaUdalost odpojeni(mrizka->OnExit);
    // Writes the key's number into Edit1: Ctrl+Delete shows as "Ctrl  DR16777223".
    if (m == M::Drevina)
        if (auto *edit1 = Ovladac<QLineEdit>(QStringLiteral("Edit1")))
            edit1->setText((modifiers.testFlag(Qt::ControlModifier) ? QStringLiteral("Ctrl  ") : QString())
                           + QStringLiteral("DR") + QString::number(key));
    if (key == Qt::Key_Delete && modifiers.testFlag(Qt::ControlModifier)) {
        // Zeroed before the question, so the key is used up even when the answer is no.
        key = 0;
        // The species line's own exit checks would question a line about
        // to go; on again whatever the answer.
        if (m == M::Drevina)
            ProvedAkci(lhc, "NastavNeProvadetExitDreviny");
        // Its destructor turns the checks on again on each way out of this block: refusal,
        // deletion or an exception.
        struct TZapniExit
        {
            TLHC &Lhc;
            bool Zapnout;
            ~TZapniExit()
            {
                if (Zapnout)
                    ProvedAkci(Lhc, "NastavProvadetExitDreviny");
            }
        } const zapni{lhc, m == M::Drevina};
        mrizka->VyvolejDoExit();
        const platform::ui::Answer odpoved = TdotazF1(QStringLiteral("Ověření příkazu"),
                                                      {QString::fromUtf8(Druh(m).Otazka), QString(), QString()}, false);
        if (!platform::ui::isYes(odpoved))
            return;
        TLesniMnozina *mnozina = mrizka->ObLesMN();
        if (TObecnyLesniPrvek *prvek = mrizka->PrvekRadku(mrizka->Row()); mnozina && prvek)
            SmazRadek(lhc, m, *mnozina, prvek);
        ZobrazAktualniPrvky();
        return;
    }
    // True on the last row only: with 5 rows, counted from 0, Row() is 4 and 4 + 1 equals 5.
    if (key == Qt::Key_Down && mrizka->RowCount() == mrizka->Row() + 1) {
        mrizka->VyvolejDoExit();
        PridejRadek(lhc, m);
        // The redisplay sizes an open damage grid to its rows.
        ZobrazAktualniPrvky();
        if (m == M::Poskozeni)
            mrizka->update();
    }
}

// Turns selecting the damage column of a species into opening its damage grid. In other columns
// povolit is left as it came and the selection goes on normally.
void TMainForm::stGrmDrevinaSelectCell(int col, int row, bool &povolit)
{
    TStringGridMuj *dreviny = MrizkaRadku(M::Drevina);
    TStringGridMuj *poskozeni = MrizkaRadku(M::Poskozeni);
    if (!dreviny || !poskozeni || !LesniCelek()
        || col != dreviny->NajdiSloupec(QStringLiteral("Poskozeni_Ciselne_Prelamane")))
        return;
    const TOdpojenaUdalost exit(dreviny->OnExit);
    const TOdpojenaUdalost vyber(dreviny->OnSelectCell);
    povolit = false;
    TLesniMnozina *mnozina = dreviny->ObLesMN();
    // The refused selection will not move the current row, so the species is set by hand; the
    // look-up of the current species further down depends on it.
    if (TObecnyLesniPrvek *prvek = dreviny->PrvekRadku(row); mnozina && prvek)
        mnozina->SetAktualniPrvek(prvek);
    if (poskozeni->isVisible()) {
        poskozeni->setFocus();
        return;
    }
    TDrevina *drevina = LesniCelek()->LHC().AktualniDrevinaKdyzJe();
    if (!drevina || drevina->DR_ZKR().trimmed().isEmpty())
        return;
    // The redisplay binds, places and sizes the damage grid while it is open.
    ProvedAkci(LesniCelek()->LHC(), "NastavZobrazovatPoskozeni");
    ZobrazAktualniPrvky();
    poskozeni->setFocus();
    poskozeni->update();
}

// Opens the combo belonging to the double-clicked column, if KombaBunek has one, and places it
// over the grid. The combo keeps its height; position and width are computed at each opening.
void TMainForm::MrizkaRadkuDblClick(TMrizkaRadku m, int col, int row)
{
    TStringGridMuj *mrizka = MrizkaRadku(m);
    if (!mrizka || col < 0)
        return;
    const TOdpojenaUdalost odpojeni(mrizka->OnExit);
    if (m == M::Drevina && (col != mrizka->Col() || row != mrizka->Row()))
        return;
    // The key holds the column after the first '#': "X#IMISE" gives "IMISE". A column without a
    // definition gives an empty text, which matches no entry.
    const QString sloupec = mrizka->SloupecSloupce(col) ? mrizka->KlicBunky(col).section(u'#', 1) : QString();
    for (const TKomboBunky &k : KombaBunek) {
        if (k.Mrizka != m || sloupec.compare(QString::fromLatin1(k.Sloupec), Qt::CaseInsensitive) != 0)
            continue;
        auto *kombo = Ovladac<QComboBox>(QString::fromLatin1(k.Kombo));
        if (!kombo)
            return;
        if (kombo->isVisible()) {
            kombo->setFocus();
            return;
        }
        QWidget *rodic = kombo->parentWidget();
        const QPoint roh = mrizka->mapTo(rodic, QPoint(0, 0));
        const int left = roh.x() + mrizka->SirkaSloupcu(mrizka->Col() + 1);
        // A grid 600 wide gives a combo of 200; otherwise a panel 800 wide with left at 300 gives
        // 800 - 300 - 5 = 495.
        const int sirka = k.TretinaMrizky ? mrizka->width() / 3 : Panel1()->width() - left - 5;
        kombo->setGeometry(left, roh.y() + mrizka->RowHeights(0), sirka, kombo->height());
        // The grid's exit stays detached while the combo takes the focus,
        // so that the damage grid stays open under its combo.
        kombo->show();
        kombo->setFocus();
        kombo->showPopup();
        return;
    }
}
