/*
 * Writes a unit and its compartments into the IDC database through statements prepared once per
 * run. From UlozOddeleni_IDC the tree is walked downwards, and each level with a designation of
 * its own appends it to the key it was handed, so a child's row carries the keys of its parents.
 * Inserts go through Proved, which records a refusal and carries on, while the two counting
 * look-ups let DataError escape. UlozOddeleni_IDC catches that, keeps the message in mUkonceni and
 * refuses later compartments. Some rules also change the element tree, such as N for a blank
 * SDR_POR or 99 for a larger extent.
 */
#include "forest/database/idc/ZapisIDC.h"

#include "forest/database/idc/SloupceIDC.h"
#include "forest/model/lesmiry/E_LesOddOdvozene.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "platform/data/DataError.h"
#include "platform/data/ErrorText.h"
#include "platform/data/RemoteDatabase.h"

#include <QDate>

using platform::data::DataError;
using platform::data::RemoteInsert;
using platform::data::RemoteSelect;

namespace {

QString Text(TElement &Prvek, const char *Vlastnost)
{
    return Prvek.GetPropertyAsString(QString::fromLatin1(Vlastnost));
}

qint32 Cislo(TElement &Prvek, const char *Vlastnost)
{
    return Prvek.GetPropertyAsInteger(QString::fromLatin1(Vlastnost));
}

/// The position of the element in its set, from 0.
std::function<QVariant(const QString &)> Poradi(int Poradi)
{
    return [Poradi](const QString &) { return QVariant(Poradi); };
}

/// The compartment's transaction: rolled back unless committed.
class TTransakce
{
public:
    explicit TTransakce(platform::data::RemoteDatabase &Databaze)
        : mDatabaze(Databaze)
    {
        // A transaction left open by browsing holds nothing of ours.
        if (mDatabaze.inTransaction())
            mDatabaze.commit();
        // The commit above also makes permanent what the caller had open, such as a unit row from
        // VlozLHC_IDC, so a later rollback undoes the compartment alone.
        mDatabaze.transaction();
    }
    ~TTransakce()
    {
        if (mDatabaze.inTransaction()) {
            // Destructors are noexcept by default, so an exception leaving this one would end the
            // program.
            try {
                mDatabaze.rollback();
            } catch (const DataError &) {
                // The failure that brought us here is what the caller hears of.
            }
        }
    }
    TTransakce(const TTransakce &) = delete;
    TTransakce &operator=(const TTransakce &) = delete;
    void Commit() { mDatabaze.commit(); }

private:
    platform::data::RemoteDatabase &mDatabaze;
};

} // namespace

struct TZapisIDC::Prikazy
{
    explicit Prikazy(platform::data::RemoteDatabase &Db)
        : LHC(Vkladani(Db, idc::LHC))
        , MAJETEK(Vkladani(Db, idc::MAJETEK))
        , POROST(Vkladani(Db, idc::POROST))
        , PREKRYV(Vkladani(Db, idc::PREKRYV))
        , PS_V_KU(Vkladani(Db, idc::PS_V_KU))
        , POROST_SKUP(Vkladani(Db, idc::POROST_SKUP))
        , ETAZ(Vkladani(Db, idc::ETAZ))
        , DREVINA(Vkladani(Db, idc::DREVINA))
        , SKODY(Vkladani(Db, idc::SKODY))
        , DREV_ZALES(Vkladani(Db, idc::DREV_ZALES))
        , BEZLESI(Vkladani(Db, idc::BEZLESI))
        , JINE_POZ(Vkladani(Db, idc::JINE_POZ))
        , Majitele(Db.prepareCount(QStringLiteral("MAJETEK"), {"LHC_KOD", "LHC_KOD_ID", "MAJ_KOD"}))
        , TypyTerenu(Db.prepareCount(QStringLiteral("TER_TYPY"), {"TER_TYP"}))
    {
    }

    // The columns come keys first, the order in which Hodnoty puts the values. The two must stay
    // in step, as a row is handed over as a bare list.
    static std::unique_ptr<RemoteInsert> Vkladani(platform::data::RemoteDatabase &Db, const TTabulkaIDC &Tabulka)
    {
        return Db.prepareInsert(QString::fromLatin1(Tabulka.Jmeno), Tabulka.SloupceVkladani());
    }

    std::unique_ptr<RemoteInsert> LHC, MAJETEK, POROST, PREKRYV, PS_V_KU, POROST_SKUP, ETAZ, DREVINA, SKODY,
        DREV_ZALES, BEZLESI, JINE_POZ;
    std::unique_ptr<RemoteSelect> Majitele, TypyTerenu;
};

TZapisIDC::TZapisIDC(platform::data::RemoteDatabase &Databaze, const TKlicLHC_IDC &Klic, const QString &SlozkaLogu,
                     platform::ui::Progress *Prubeh)
    : mDatabaze(Databaze)
    , mKlic(Klic)
    , mLog(SlozkaLogu)
    , mPrubeh(Prubeh)
    , mPrikazy(std::make_unique<Prikazy>(Databaze))
{
}

// Defaulted here because the unique_ptr to Prikazy can be destroyed only where that struct is
// complete.
TZapisIDC::~TZapisIDC() = default;

QString TZapisIDC::Zaver() const
{
    if (!mUkonceni.isEmpty())
        return mUkonceni;
    if (mPocetChyb > 0)
        return QStringLiteral("%1 statements failed, see %2").arg(mPocetChyb).arg(mLog.Soubor());
    return QStringLiteral("Operace provedena");
}

void TZapisIDC::Proved(RemoteInsert &Prikaz, const QVariantList &Hodnoty)
{
    try {
        Prikaz.insert(Hodnoty);
    } catch (const DataError &chyba) {
        ++mPocetChyb;
        mLog.Zapis(Prikaz.statement(), Hodnoty, platform::data::errorText(chyba));
    }
}

QVariantList TZapisIDC::Hodnoty(const TTabulkaIDC &Tabulka, TElement &Prvek, const QVariantList &Klic,
                                const std::function<QVariant(const QString &)> &Zvlastni)
{
    // A table given an empty Zvlastni must have no column of the writer's own rule: calling an
    // empty std::function throws std::bad_function_call, which the DataError handlers here do not
    // catch.
    QVariantList hodnoty = Klic;
    PridejHodnoty(hodnoty, Prvek, Tabulka, Zvlastni);
    return hodnoty;
}

void TZapisIDC::VlozLHC_IDC(TLHC &LHC)
{
    // The key list is empty, so the codes in this row come from the properties of LHC and not from
    // mKlic. ETAT_TC is a sum: ETAT_TO 300 and ETAT_TV 200 give 500.
    const QVariantList hodnoty = Hodnoty(idc::LHC, LHC, {}, [&LHC](const QString &Sloupec) -> QVariant {
        if (Sloupec == u"ETAT_TC")
            return Cislo(LHC, "ETAT_TO") + Cislo(LHC, "ETAT_TV");
        return QDate::currentDate(); // NAHRANO
    });
    Proved(*mPrikazy->LHC, hodnoty);
}

void TZapisIDC::UlozOddeleni_IDC(TOddeleni &Oddeleni)
{
    if (!mUkonceni.isEmpty())
        throw DataError(mUkonceni);
    try {
        // Declared inside the try block, so an exception destroys it, and with that rolls back,
        // before the handler below forms its message.
        TTransakce transakce(mDatabaze);
        const QVariantList klic{mKlic.LHC_KOD, mKlic.LHC_KOD_ID, Oddeleni.ODD(), Cislo(Oddeleni, "Id_z_Orgur")};
        for (TDilec *dilec : PrvkyMnoziny<TDilec>(Oddeleni.DilecMN()))
            for (TPorost *porost : PrvkyMnoziny<TPorost>(dilec->PorostMN()))
                UlozPorost(*porost, klic + QVariantList{dilec->DIL(), porost->POR()});
        transakce.Commit();
    } catch (const DataError &chyba) {
        mUkonceni = QStringLiteral("Oddělení %1 nebylo uloženo: %2").arg(Oddeleni.ODD()).arg(platform::data::errorText(chyba));
        throw DataError(mUkonceni);
    }
}

void TZapisIDC::UlozPorost(TPorost &Porost, const QVariantList &Klic)
{
    // VlozPorost_IDC: the owner row first, when the unit has none of that code.
    const QString majitel = Text(Porost, "MAJ_KOD");
    // The count sees rows inserted earlier in the run, so two stands with owner 7 add one row. If
    // the owner's insert is refused, the next stand with that code tries again.
    if (mPrikazy->Majitele->count({mKlic.LHC_KOD, mKlic.LHC_KOD_ID, majitel}) == 0)
        Proved(*mPrikazy->MAJETEK, {mKlic.LHC_KOD, mKlic.LHC_KOD_ID, majitel, Cislo(Porost, "MAJ_DRUH"),
                                    QStringLiteral("nevyplněn")});
    // Done before the values are gathered, so the row and the element both get N.
    if (BezMezer(Text(Porost, "SDR_POR")).isEmpty())
        Porost.SetPropertyAsString(QStringLiteral("SDR_POR"), QStringLiteral("N"));
    Proved(*mPrikazy->POROST, Hodnoty(idc::POROST, Porost, Klic, [&Porost](const QString &Sloupec) -> QVariant {
               // The level number is the sixth character of the column name: OR_UR1_KOD gives 1.
               // An empty level becomes NULL, and a text that is no number becomes 0.
               const QString uroven = TNazvyLesOdd::OrgUroven(Porost, Sloupec.mid(5, 1).toInt());
               return uroven.isEmpty() ? QVariant() : QVariant(uroven.toLongLong());
           }));

    const QList<TKategorie1 *> kategorie = PrvkyMnoziny<TKategorie1>(Porost.Kategorie1MN());
    for (int i = 0; i < kategorie.size(); ++i)
        Proved(*mPrikazy->PREKRYV, Hodnoty(idc::PREKRYV, *kategorie[i], Klic, Poradi(i)));
    for (TPorostniSkupina *skupina : PrvkyMnoziny<TPorostniSkupina>(Porost.PorostniSkupinaMN()))
        UlozPorostniSkupinu(*skupina, Klic);
    const QList<TBezlesi *> bezlesi = PrvkyMnoziny<TBezlesi>(Porost.BezlesiMN());
    for (int i = 0; i < bezlesi.size(); ++i)
        Proved(*mPrikazy->BEZLESI, Hodnoty(idc::BEZLESI, *bezlesi[i], Klic, Poradi(i)));
    const QList<TJinyPozemek *> jine = PrvkyMnoziny<TJinyPozemek>(Porost.JinyPozemekMN());
    for (int i = 0; i < jine.size(); ++i)
        Proved(*mPrikazy->JINE_POZ, Hodnoty(idc::JINE_POZ, *jine[i], Klic, Poradi(i)));
}

void TZapisIDC::UlozPorostniSkupinu(TPorostniSkupina &Skupina, const QVariantList &KlicPorostu)
{
    ZobrazPrubeh(QStringLiteral("Ukladam do idc ") + Text(Skupina, "CeleOznaceni"), mPrubeh);
    const QVariantList klic = KlicPorostu + QVariantList{Text(Skupina, "PSK")};
    Proved(*mPrikazy->PS_V_KU, Hodnoty(idc::PS_V_KU, Skupina, klic, {}));
    const QString typ = BezMezerNeboNula(Text(Skupina, "TER_TYP"));
    // Blanks are gone from typ and an empty text has become 0, so " 9" is looked up as 9. A code
    // missing from TER_TYPY is written as NULL. The count does not go through Proved, so its
    // failure ends the run.
    const QVariant terTyp = mPrikazy->TypyTerenu->count({typ}) > 0 ? QVariant(typ.toLongLong()) : QVariant();
    Proved(*mPrikazy->POROST_SKUP,
           Hodnoty(idc::POROST_SKUP, Skupina, klic, [&terTyp](const QString &) { return terTyp; }));
    ZobrazPrubeh(QStringLiteral(" provedeno "), mPrubeh);
    for (TEtaz *etaz : PrvkyMnoziny<TEtaz>(Skupina.EtazMN()))
        UlozEtaz(*etaz, klic);
}

void TZapisIDC::UlozEtaz(TEtaz &Etaz, const QVariantList &KlicSkupiny)
{
    const QVariantList klic = KlicSkupiny + QVariantList{Text(Etaz, "ETAZ")};
    Proved(*mPrikazy->ETAZ, Hodnoty(idc::ETAZ, Etaz, klic, {}));
    const QList<TDrevina *> dreviny = PrvkyMnoziny<TDrevina>(Etaz.DrevinaMN());
    // The same position becomes DR_ID in the species row and in its damage rows.
    for (int i = 0; i < dreviny.size(); ++i)
        UlozDrevinu(*dreviny[i], i, klic);
    const QList<TZalesneni *> zalesneni = PrvkyMnoziny<TZalesneni>(Etaz.ZalesneniMN());
    for (int i = 0; i < zalesneni.size(); ++i)
        Proved(*mPrikazy->DREV_ZALES, Hodnoty(idc::DREV_ZALES, *zalesneni[i], klic, Poradi(i)));
}

void TZapisIDC::UlozDrevinu(TDrevina &Drevina, int Poradi, const QVariantList &KlicEtaze)
{
    const QVariantList klic = KlicEtaze + QVariantList{Drevina.DR_ZKR()};
    Proved(*mPrikazy->DREVINA, Hodnoty(idc::DREVINA, Drevina, klic, [Poradi](const QString &Sloupec) {
               return QVariant(Sloupec == u"DR_ID" ? Poradi : 0); // PODIL_TN is 0
           }));
    // Has to run before the loop: it takes repeated kinds out of the set itself, so no row is
    // written for them.
    OdstranDuplicitniPoskozeni(*Drevina.PoskozeniMN());
    for (TPoskozeni *poskozeni : PrvkyMnoziny<TPoskozeni>(Drevina.PoskozeniMN()))
        VlozPoskozeni(*poskozeni, Poradi, klic);
}

void TZapisIDC::VlozPoskozeni(TPoskozeni &Poskozeni, int PoradiDreviny, const QVariantList &KlicDreviny)
{
    if (Poskozeni.GetPropertyAsInteger(QStringLiteral("POSKOZ_R")) > 99)
        Poskozeni.SetPropertyAsInteger(QStringLiteral("POSKOZ_R"), 99);
    // The kind that equals the state of the damage is written as 98, or as
    // 99 when the species has a row of 98 already.
    const bool jakoStav = Poskozeni.POSKOZ_D() == Cislo(Poskozeni, "POSKOZ_ST");
    const auto hodnoty = [&](qint32 Druh) {
        return Hodnoty(idc::SKODY, Poskozeni, KlicDreviny, [&](const QString &Sloupec) {
            return QVariant(Sloupec == u"DR_ID" ? PoradiDreviny : Druh);
        });
    };
    const QVariantList prvni = hodnoty(jakoStav ? 98 : Poskozeni.POSKOZ_D());
    try {
        // Inserted without Proved so that a refusal of the first try is neither logged nor
        // counted. With two damages whose kinds 5 and 7 equal their states, the first is written
        // as 98; the second is refused as 98 and goes in as 99.
        mPrikazy->SKODY->insert(prvni);
    } catch (const DataError &) {
        // An ordinary kind is tried again unchanged, which lets Proved record the refusal. Either
        // way at most one error is counted per damage.
        Proved(*mPrikazy->SKODY, jakoStav ? hodnoty(99) : prvni);
    }
}
