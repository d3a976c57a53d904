/*
 * Runs a window that lists a unit's compartments, stands, stand groups and other plots, and
 * copies, moves or deletes the selected one. Vyber loads the list, and its current row supplies
 * the condition for each later copy, check and delete. Changes gather in one transaction on
 * mSpojeni, which UkonciTransakci commits or rolls back as the user answers. The destination mCil
 * and the chosen ODD_ID last only as long as that transaction. A control window shares the
 * connection to show the destination, but neither changes rows nor ends the transaction.
 */
#include "forest/database/lhp/UDtbVyb.h"

#include "forest/model/rutiny/LesRutiny.h"
#include "framework/tools/SmallDialogs.h"
#include "platform/data/DataError.h"
#include "platform/data/RemoteDatabase.h"
#include "platform/data/Table.h"
#include "platform/ui/Interaction.h"

namespace {

using platform::data::ColumnValues;
using platform::data::Table;

const QString LHC = QStringLiteral("LHC");
const QString POROST = QStringLiteral("POROST");
const QString POROST_SKUP = QStringLiteral("POROST_SKUP");
const QString BEZLESI = QStringLiteral("BEZLESI");
const QString JINE_POZ = QStringLiteral("JINE_POZ");
const QString PREKRYV = QStringLiteral("PREKRYV");

/// The tables of a stand and of its stand groups, as copy and delete take them.
const QStringList TabulkyPorostu{POROST, BEZLESI, JINE_POZ, PREKRYV};
// As a copy condition of kind PSK names the group and one of kind POR or ODD does not, the same
// list serves for one group or for many.
const QStringList TabulkySkupin{POROST_SKUP, "PS_V_KU", "ETAZ", "DREV_ZALES", "DREVINA", "SKODY"};

/// Each kind of selection: its table, the columns it lists and the
/// columns of its row condition beyond ODD and ODD_ID.
struct TPopisVyberu
{
    TDruhVyberu Druh;
    QString Tabulka;
    QStringList Sloupce;
    QStringList Klic;
    /// The element's name in the texts of the copy and the delete.
    QString Prvek;
    // Read only for PSK, BZL and JP, in the message that the destination already has the element;
    // POR has a fixed text, and ODD leaves it empty.
    QString Existuje;
};

const QList<TPopisVyberu> &PopisyVyberu()
{
    static const QList<TPopisVyberu> popisy{
        {TDruhVyberu::ODD, POROST, {"ODD", "ODD_ID"}, {}, QStringLiteral("oddělění"), {}},
        {TDruhVyberu::POR, POROST, {"ODD", "ODD_ID", "DIL", "POR"}, {"DIL", "POR"}, QStringLiteral("porostu"),
         QStringLiteral("porost")},
        {TDruhVyberu::PSK, POROST_SKUP, {"ODD", "ODD_ID", "DIL", "POR", "PSK"}, {"DIL", "POR", "PSK"},
         QStringLiteral("porostní skupiny"), QStringLiteral("PSK")},
        {TDruhVyberu::BZL, BEZLESI, {"ODD", "ODD_ID", "DIL", "POR", "BZL", "BZL_ID"}, {"DIL", "POR", "BZL", "BZL_ID"},
         QStringLiteral("bezlesí"), QStringLiteral("BZL")},
        {TDruhVyberu::JP, JINE_POZ, {"ODD", "ODD_ID", "DIL", "POR", "JP", "JP_ID"}, {"DIL", "POR", "JP", "JP_ID"},
         QStringLiteral("jiného pozemku"), QStringLiteral("JP")},
    };
    return popisy;
}

const TPopisVyberu &Popis(TDruhVyberu Druh)
{
    for (const TPopisVyberu &popis : PopisyVyberu())
        if (popis.Druh == Druh)
            return popis;
    // Reached for Zadny, which has no entry in the list.
    throw platform::data::DataError(QStringLiteral("Chyba při výběru pole"));
}

ColumnValues KlicJednotky(const TJednotkaLHP &Jednotka)
{
    return {{QStringLiteral("LHC_KOD"), Jednotka.LHC_KOD}, {QStringLiteral("LHC_KOD_ID"), Jednotka.LHC_KOD_ID}};
}

/// The listed columns of the rows in `Radky`, in their order; `BezOpakovani`
/// leaves out a row equal to the one before.
std::unique_ptr<Table> Sloupce(Table &Radky, const QStringList &Jmena, bool BezOpakovani)
{
    platform::data::FieldDefs pole;
    QList<int> indexy;
    for (const QString &jmeno : Jmena) {
        indexy.append(Radky.field(jmeno));
        pole.append(Radky.fields()[indexy.last()]);
    }
    // The result is an in-memory table with its own rows, so it can be browsed while the database
    // rows change underneath.
    auto vysledek = Table::createInMemory(QStringLiteral("VYBER"), pole);
    QVariantList predchozi;
    for (Radky.first(); !Radky.eof(); Radky.next()) {
        QVariantList radek;
        for (int index : indexy)
            radek.append(Radky.value(index));
        // Only neighbours are compared: A, A, B, A gives A, B, A. An ODD list needs this because
        // POROST has a row per stand, and the same ODD and ODD_ID repeat.
        if (BezOpakovani && radek == predchozi)
            continue;
        vysledek->append();
        for (int i = 0; i < radek.size(); ++i)
            vysledek->setValue(i, radek[i]);
        vysledek->post();
        predchozi = radek;
    }
    vysledek->first();
    return vysledek;
}

} // namespace

TDtbVyb::TDtbVyb(TJednotkaLHP Jednotka, std::shared_ptr<platform::data::RemoteDatabase> Spojeni,
                 TRozhraniDtbVyb &Rozhrani, platform::ui::Progress *Prubeh)
    : TDtbVyb(std::move(Jednotka), std::move(Spojeni), Rozhrani, Prubeh, false)
{
}

// With Kontrolni set, showing and closing leave the connection alone, Kopiruj returns false and
// Smaz throws.
TDtbVyb::TDtbVyb(TJednotkaLHP Jednotka, std::shared_ptr<platform::data::RemoteDatabase> Spojeni,
                 TRozhraniDtbVyb &Rozhrani, platform::ui::Progress *Prubeh, bool Kontrolni)
    : mJednotka(std::move(Jednotka))
    , mSpojeni(std::move(Spojeni))
    , mRozhrani(Rozhrani)
    , mPrubeh(Prubeh)
    , mKontrolni(Kontrolni)
{
}

TDtbVyb::~TDtbVyb() = default;

std::unique_ptr<TDtbVyb> TDtbVyb::KontrolniOkno(TRozhraniDtbVyb &Rozhrani, platform::ui::Progress *Prubeh) const
{
    // Before a destination has been chosen there is nothing to show, so callers must expect null.
    if (!mCil)
        return nullptr;
    // The control window takes the destination as its own unit. As it uses the same connection, it
    // also sees copied rows that are not committed yet.
    std::unique_ptr<TDtbVyb> kontrola(new TDtbVyb(*mCil, mSpojeni, Rozhrani, Prubeh, true));
    kontrola->Vyber(TDruhVyberu::ODD);
    return kontrola;
}

void TDtbVyb::Ukaz(const QString &Text) const
{
    ZobrazPrubeh(Text, mPrubeh);
}

// Does nothing when a transaction is open, so several copies and deletes in a row are confirmed or
// undone together.
void TDtbVyb::ZacniTransakci()
{
    if (!mSpojeni->inTransaction())
        mSpojeni->transaction();
}

// Forgets what belonged to the finished transaction. UkonciTransakci reads mCil and mMazano to
// decide whether to ask the user, so they may be cleared only after that decision.
void TDtbVyb::VymazCil()
{
    mCil.reset();
    mLODD_ID.clear();
    mLOdd.clear();
    mMazano = false;
    mChybnych = 0;
}

void TDtbVyb::Zobrazeno()
{
    VymazCil();
    // The window that opened this one has already connected and holds the transaction.
    if (mKontrolni)
        return;
    if (!mSpojeni->open())
        throw platform::data::DataError(QStringLiteral("Databáze LHP nebyla připojena."));
    ZacniTransakci();
    Vyber(TDruhVyberu::ODD);
}

void TDtbVyb::Zavreno()
{
    if (mKontrolni)
        return;
    // The transaction ends first: it needs the open connection, and a rollback rereads the
    // selection that is dropped next.
    UkonciTransakci();
    mVyber.reset();
    mSpojeni->close();
}

void TDtbVyb::Vyber(TDruhVyberu Druh)
{
    const TPopisVyberu &popis = Popis(Druh);
    std::unique_ptr<Table> radky = mSpojeni->select(popis.Tabulka, KlicJednotky(mJednotka), popis.Sloupce);
    mVyber = Sloupce(*radky, popis.Sloupce, Druh == TDruhVyberu::ODD);
    // Set last, so that a failing select leaves the old list together with its old kind.
    mDruh = Druh;
}

TDruhVyberu TDtbVyb::DruhVyberu() const
{
    // mDruh means something only while a list is loaded.
    return mVyber ? mDruh : TDruhVyberu::Zadny;
}

void TDtbVyb::ObnovVyber()
{
    if (!mVyber)
        return;
    // The row is remembered by value, since its position may shift when rows vanish. It is then
    // looked up by all listed columns, for a stand "ODD;ODD_ID;DIL;POR"; if it was deleted, the
    // list goes to its first row.
    const bool naRadku = !mVyber->isEmpty() && !mVyber->eof();
    const QVariantList radek = naRadku ? mVyber->values() : QVariantList();
    QStringList sloupce;
    for (const platform::data::FieldDef &pole : mVyber->fields())
        sloupce.append(pole.name);
    Vyber(mDruh);
    if (naRadku && !mVyber->locate(sloupce.join(u';'), radek))
        mVyber->first();
}

QString TDtbVyb::Hodnota(const QString &Sloupec) const
{
    // A column that the current kind does not list gives an empty text as well; Smaz relies on
    // this when it reads DIL and POR on an ODD list.
    if (!mVyber || mVyber->isEmpty() || mVyber->eof() || !mVyber->hasField(Sloupec))
        return {};
    return mVyber->asString(Sloupec);
}

// Needs a loaded list standing on a row; the callers check that first. Druh may be coarser than
// the list: with a PSK row selected, kind POR takes ODD, ODD_ID, DIL and POR from it and leaves
// PSK out, which finds the stand around the group.
ColumnValues TDtbVyb::PodminkaVyberu(TDruhVyberu Druh, const TJednotkaLHP &Jednotka, const QVariant &OddId) const
{
    ColumnValues podminka = KlicJednotky(Jednotka);
    podminka.append({QStringLiteral("ODD"), mVyber->value(QStringLiteral("ODD"))});
    podminka.append({QStringLiteral("ODD_ID"), OddId});
    for (const QString &sloupec : Popis(Druh).Klic)
        podminka.append({sloupec, mVyber->value(sloupec)});
    return podminka;
}

ColumnValues TDtbVyb::PodminkaZdroje(TDruhVyberu Druh) const
{
    return PodminkaVyberu(Druh, mJednotka, mVyber->value(QStringLiteral("ODD_ID")));
}

QString TDtbVyb::CiloveODD_ID() const
{
    // Follows the same rule as TKopieLHC: without a chosen ODD_ID a copied row keeps its own. The
    // check for existing rows must look where the copy will write.
    return mLODD_ID.isEmpty() ? Hodnota(QStringLiteral("ODD_ID")) : mLODD_ID;
}

bool TDtbVyb::ExistujeVCili(TDruhVyberu Druh) const
{
    const QString oddId = CiloveODD_ID();
    // An empty ODD_ID is passed as a null value, not as an empty text. mCil must be set.
    return mSpojeni->count(Popis(Druh).Tabulka,
                           PodminkaVyberu(Druh, *mCil, oddId.isEmpty() ? QVariant() : QVariant(oddId)))
           > 0;
}

bool TDtbVyb::VyberCiloveLHC()
{
    // Earlier changes are settled before a new destination is taken, because this call also clears
    // mCil and the chosen ODD_ID. A new transaction then starts for the copy.
    UkonciTransakci();
    ZacniTransakci();
    TKlicLHC_IDC navrh{mJednotka.LHC_KOD, mJednotka.LHC_KOD_ID};
    for (;;) {
        const std::optional<TKlicLHC_IDC> zadano = mRozhrani.ZadejLHC(navrh);
        if (!zadano)
            return false;
        const TJednotkaLHP cil{zadano->LHC_KOD, zadano->LHC_KOD_ID, {}};
        std::unique_ptr<Table> radek = mSpojeni->select(LHC, KlicJednotky(cil));
        if (!radek->isEmpty()) {
            mCil = TJednotkaLHP{cil.LHC_KOD, cil.LHC_KOD_ID, radek->asString(u"LHC_NAZ")};
            mRozhrani.ZavriKontrolniOkno();
            return true;
        }
        platform::ui::interaction().message(
            QStringLiteral("Nelze zkopírovat. LHC_KOD \"%1\", LHC_KOD_ID \"%2\" neexistuje. Zadej znovu.")
                .arg(zadano->LHC_KOD)
                .arg(zadano->LHC_KOD_ID));
        // The refused key is offered again, so the user corrects it instead of starting from the
        // window's own unit. Only a cancelled entry or an existing unit ends the loop.
        navrh = *zadano;
    }
}

void TDtbVyb::PriradODD_ID()
{
    const QString odd = Hodnota(QStringLiteral("ODD"));
    // The question is asked once per compartment: copying two stands of the same ODD one after the
    // other reuses the first answer, until another ODD or the end of the transaction.
    if (!mVyber || mVyber->isEmpty() || odd == mLOdd)
        return;
    std::unique_ptr<Table> radky = mSpojeni->select(
        POROST, KlicJednotky(*mCil) + ColumnValues{{QStringLiteral("ODD"), odd}}, {QStringLiteral("ODD_ID")});
    QStringList identity;
    for (radky->first(); !radky->eof(); radky->next())
        if (identity.isEmpty() || identity.last() != radky->asString(u"ODD_ID"))
            identity.append(radky->asString(u"ODD_ID"));
    // When the destination has no such ODD there is nothing to choose from; the empty result lets
    // the rows keep their own ODD_ID.
    mLODD_ID = identity.isEmpty() ? QString() : mRozhrani.VyberODD_ID(odd, identity).trimmed();
    mLOdd = odd;
}

void TDtbVyb::KopirujTabulky(TKopieLHC &Kopie, const QStringList &Tabulky, TDruhVyberu Druh)
{
    // Source and target are the same connection here, so the copy is read and written inside the
    // window's transaction.
    for (const QString &tabulka : Tabulky)
        Kopie.KopirujTabulkuLHC(tabulka, *mSpojeni, PodminkaZdroje(Druh));
}

bool TDtbVyb::Kopiruj()
{
    if (mKontrolni)
        return false;
    // A destination chosen earlier stays in use until the transaction ends; the user is not asked
    // for each copy.
    if (!mCil && !VyberCiloveLHC())
        return false;
    PriradODD_ID();
    // A new object for each call, so its counts and a "to all" answer cover this one copy only.
    TKopieLHC kopie(TRezimKopieLHC::VOkne, *mSpojeni,
                    {QString::number(mCil->LHC_KOD), QString::number(mCil->LHC_KOD_ID), mLODD_ID},
                    [this](const QString &Radek) { mRozhrani.Loguj(Radek); }, mPrubeh);
    bool zkopirovano = false;
    try {
        zkopirovano = KopirujVyber(kopie);
    } catch (...) {
        // The refused rows are added even when the copy breaks off, because UkonciTransakci passes
        // the total to the confirmation question.
        mChybnych += kopie.Chybnych();
        throw;
    }
    mChybnych += kopie.Chybnych();
    if (kopie.Chybnych() > 0)
        platform::ui::interaction().warning(
            QStringLiteral("%1 řádků se nepodařilo zkopírovat (viz protokol); zkopírováno bylo %2 řádků.")
                .arg(kopie.Chybnych())
                .arg(kopie.Zapsano()));
    // One refused row is enough for false, which keeps Presun from deleting a source that was not
    // copied in full.
    return zkopirovano && kopie.Chybnych() == 0;
}

bool TDtbVyb::KopirujVyber(TKopieLHC &Kopie)
{
    const TDruhVyberu druh = DruhVyberu();
    if (druh == TDruhVyberu::Zadny || mVyber->isEmpty()) {
        platform::ui::interaction().message(QStringLiteral("Chyba při výběru pole"));
        return false;
    }
    const TPopisVyberu &popis = Popis(druh);
    if (druh == TDruhVyberu::ODD || druh == TDruhVyberu::POR) {
        if (druh == TDruhVyberu::POR && ExistujeVCili(druh)) {
            platform::ui::interaction().message(QStringLiteral("Nelze kopírovat, porost už existuje."));
            return false;
        }
        // The stand's tables go in before those of its groups; Smaz removes them the other way
        // round.
        KopirujTabulky(Kopie, TabulkyPorostu, druh);
        KopirujTabulky(Kopie, TabulkySkupin, druh);
    } else {
        // The stand first, when the destination lacks it.
        if (!ExistujeVCili(TDruhVyberu::POR))
            KopirujTabulky(Kopie, {POROST}, TDruhVyberu::POR);
        // Checked after the stand has been added. If the element exists, nothing of it is copied
        // and the result is false.
        if (ExistujeVCili(druh)) {
            platform::ui::interaction().message(QStringLiteral("Nelze kopírovat, %1 už existuje.").arg(popis.Existuje));
            return false;
        }
        // A stand group spreads over several tables, while BZL and JP have just their own.
        KopirujTabulky(Kopie, druh == TDruhVyberu::PSK ? TabulkySkupin : QStringList{popis.Tabulka}, druh);
    }
    Ukaz(QStringLiteral("Hotovo - Kopírování %1 proběhlo.").arg(popis.Prvek));
    return true;
}

void TDtbVyb::Presun()
{
    // The source is deleted only after a complete copy; otherwise it stays and the user can decide
    // about the transaction.
    if (Kopiruj())
        Smaz(false);
}

void TDtbVyb::SmazTabulky(const QStringList &Tabulky, TDruhVyberu Druh)
{
    // Taken once, from the row still selected in memory; deleting does not move it.
    const ColumnValues podminka = PodminkaZdroje(Druh);
    for (const QString &tabulka : Tabulky) {
        Ukaz(QStringLiteral("Mažu ") + tabulka);
        mSpojeni->remove(tabulka, podminka);
    }
}

void TDtbVyb::DotazNaPrazdnyPorost(const QString &Odd, const QVariant &OddId, const QString &Dil, const QString &Por)
{
    ColumnValues podminka =
        KlicJednotky(mJednotka) + ColumnValues{{QStringLiteral("ODD"), Odd}, {QStringLiteral("ODD_ID"), OddId}};
    if (!Dil.isEmpty() || !Por.isEmpty())
        podminka += ColumnValues{{QStringLiteral("DIL"), Dil}, {QStringLiteral("POR"), Por}};
    // One row left in one of these tables is enough to keep the stand, and the question is not
    // asked.
    for (const QString &tabulka : {POROST_SKUP, BEZLESI, JINE_POZ})
        if (mSpojeni->count(tabulka, podminka) > 0)
            return;
    const QStringList otazka{
        QStringLiteral("Porost  %1%2%3  neobsahuje žádnou POROST_SKUP,BEZLESI ani JINY_POZ.").arg(Odd, Dil, Por),
        QStringLiteral("Mám jej smazat ?")};
    if (TdotazF1(QString(), otazka, false) != platform::ui::Answer::Yes)
        return;
    mSpojeni->remove(POROST, podminka);
    mSpojeni->remove(PREKRYV, podminka);
}

void TDtbVyb::Smaz(bool JenPorostniPuda)
{
    if (mKontrolni)
        throw platform::data::DataError(QStringLiteral("Kontrolní okno nic nemaže."));
    // Set before the first delete, so that a delete failing halfway still leads UkonciTransakci to
    // ask instead of committing silently.
    mMazano = true;
    ZacniTransakci();
    const TDruhVyberu druh = DruhVyberu();
    if (druh == TDruhVyberu::Zadny || mVyber->isEmpty()) {
        platform::ui::interaction().message(QStringLiteral("Chyba při výběru pole"));
        return;
    }
    // Read now, because ObnovVyber may move to another row once this one is deleted, and the
    // question about the empty stand must still concern the old one.
    const QString odd = Hodnota(QStringLiteral("ODD"));
    const QVariant oddId = mVyber->value(QStringLiteral("ODD_ID"));
    const QString dil = Hodnota(QStringLiteral("DIL"));
    const QString por = Hodnota(QStringLiteral("POR"));
    const QString hotovo = QStringLiteral("Hotovo - Mazání %1 proběhlo.").arg(Popis(druh).Prvek);
    switch (druh) {
    case TDruhVyberu::ODD:
    case TDruhVyberu::POR:
        SmazTabulky(TabulkySkupin, druh);
        if (!JenPorostniPuda)
            SmazTabulky({BEZLESI, JINE_POZ, PREKRYV, POROST}, druh);
        Ukaz(QStringLiteral(" "));
        if (JenPorostniPuda) {
            // An ODD row has no DIL and POR, so its stands are listed and asked about one by one;
            // for POR the selected stand is the only one.
            std::unique_ptr<Table> porosty =
                druh == TDruhVyberu::ODD ? mSpojeni->select(POROST, PodminkaZdroje(druh), {"DIL", "POR"}) : nullptr;
            if (porosty) {
                for (porosty->first(); !porosty->eof(); porosty->next())
                    DotazNaPrazdnyPorost(odd, oddId, porosty->asString(u"DIL"), porosty->asString(u"POR"));
            } else {
                DotazNaPrazdnyPorost(odd, oddId, dil, por);
            }
        }
        ObnovVyber();
        break;
    case TDruhVyberu::PSK:
        SmazTabulky(TabulkySkupin, druh);
        ObnovVyber();
        DotazNaPrazdnyPorost(odd, oddId, dil, por);
        break;
    case TDruhVyberu::BZL:
    case TDruhVyberu::JP:
        if (JenPorostniPuda) {
            platform::ui::interaction().message(druh == TDruhVyberu::BZL
                                                    ? QStringLiteral("Bezlesí není porostní půda.")
                                                    : QStringLiteral("Jiný pozemek není porostní půda."));
            // Leaves before the closing text, as nothing was deleted.
            return;
        }
        SmazTabulky({Popis(druh).Tabulka}, druh);
        ObnovVyber();
        DotazNaPrazdnyPorost(odd, oddId, dil, por);
        break;
    case TDruhVyberu::Zadny:
        break;
    }
    Ukaz(hotovo);
}

void TDtbVyb::UkonciTransakci()
{
    if (mKontrolni || !mSpojeni->isOpen())
        return;
    // A chosen destination or a started delete counts as a change to confirm. Without either, the
    // commit below merely closes the transaction.
    if (mCil || mMazano) {
        if (mRozhrani.PotvrditTransakci(mChybnych)) {
            mSpojeni->commit();
            Ukaz(QStringLiteral("provedeno definitvní zapsání změn z poslední transakce."));
        } else {
            mSpojeni->rollback();
            // The rollback brings deleted rows back, so the list is read again to show them.
            ObnovVyber();
            Ukaz(QStringLiteral("Změny z poslední transakce byly opět smazány."));
        }
    } else {
        mSpojeni->commit();
    }
    // Comes after the question, which still needs mChybnych. The control window closes too, since
    // the destination it showed is now forgotten.
    VymazCil();
    mRozhrani.ZavriKontrolniOkno();
    mRozhrani.VymazLog();
}
