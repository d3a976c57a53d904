// The export into the state-forest tables: per level one row built from
// the element's properties, the key columns of the levels above first.

#include "forest/database/zir/ZapisZIR.h"

#include "forest/database/radky98/MapaSloupcu.h"
#include "forest/model/lesmiry/E_LesOddOdvozene.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "platform/data/DataError.h"
#include "platform/data/ErrorText.h"
#include "platform/data/RemoteDatabase.h"
#include "platform/text/CzechFormat.h"

#include <QStringList>
#include <QVariantList>

namespace {

// The property is found by name in the class the element reports, so the row builders below work
// for elements of different classes as long as the name exists there.
QVariant Vlastnost(TElement &Prvek, const char *Jmeno)
{
    return HodnotaVlastnosti(Prvek, VlastnostTridy(Prvek.ClassType(), Jmeno));
}

QString Text(TElement &Prvek, const char *Jmeno)
{
    return Vlastnost(Prvek, Jmeno).toString();
}

} // namespace

/// One row: its columns in statement order with their values.
class TZapisZIR::TRadek
{
public:
    TRadek() = default;
    TRadek(const TRadek &) = default;

    // The other builder methods end here, so both lists grow together and the n-th value belongs
    // to the n-th column. Returning the row itself lets calls be chained, and a chained call
    // changes the row it was made on.
    TRadek &Hodnota(const char *Sloupec, const QVariant &Hodnota)
    {
        mSloupce.append(QString::fromLatin1(Sloupec));
        mHodnoty.append(Hodnota);
        return *this;
    }
    /// int: the property's whole number.
    TRadek &Cislo(const char *Sloupec, TElement &Prvek, const char *Jmeno)
    {
        // QVariant gives 0 for a value it cannot convert, so a blank property is written as 0 and
        // not as NULL. KladneCislo is the one to use where the column wants NULL instead.
        return Hodnota(Sloupec, Vlastnost(Prvek, Jmeno).toLongLong());
    }
    TRadek &Cislo(const char *Sloupec, TElement &Prvek) { return Cislo(Sloupec, Prvek, Sloupec); }
    /// int>0: the whole number, NULL when it is 0 or less.
    TRadek &KladneCislo(const char *Sloupec, TElement &Prvek)
    {
        const qint64 cislo = Vlastnost(Prvek, Sloupec).toLongLong();
        return Hodnota(Sloupec, cislo > 0 ? QVariant(cislo) : QVariant());
    }
    /// A whole number held as text: the number its digits make.
    TRadek &CisloZTextu(const char *Sloupec, TElement &Prvek, const char *Jmeno)
    {
        return Hodnota(Sloupec, qint64(TextNaCislo(Text(Prvek, Jmeno))));
    }
    TRadek &Retezec(const char *Sloupec, TElement &Prvek, const char *Jmeno)
    {
        return Hodnota(Sloupec, Text(Prvek, Jmeno));
    }
    TRadek &Retezec(const char *Sloupec, TElement &Prvek) { return Retezec(Sloupec, Prvek, Sloupec); }
    /// text, trimmed.
    TRadek &Orezany(const char *Sloupec, TElement &Prvek) { return Hodnota(Sloupec, Text(Prvek, Sloupec).trimmed()); }
    /// num(text): a decimal comma counts as a point; an empty text is NULL.
    TRadek &CisloZRetezce(const char *Sloupec, TElement &Prvek)
    {
        // Three outcomes: "" gives NULL, "1,5" gives the number 1.5, and a text that is no number,
        // such as "abc", is bound as that text, which leaves it to the database to take or refuse
        // the row.
        const QString text = Text(Prvek, Sloupec).trimmed();
        bool cislo = false;
        const double hodnota = CarkyNaTecky(text).toDouble(&cislo);
        return Hodnota(Sloupec, text.isEmpty() ? QVariant() : cislo ? QVariant(hodnota) : QVariant(text));
    }
    /// dec2 and dec3: rounded to hundredths or thousandths, halves away from zero.
    TRadek &Desetinne(const char *Sloupec, TElement &Prvek, const char *Jmeno, int Mist = 2)
    {
        // The place is a power of ten, so Mist = 2 asks for the place -2 and 2.456 becomes 2.46;
        // HMOT passes 3 and keeps thousandths.
        return Hodnota(Sloupec, ZaokrouhliNaRad(-Mist, Vlastnost(Prvek, Jmeno).toDouble()));
    }
    TRadek &Desetinne(const char *Sloupec, TElement &Prvek) { return Desetinne(Sloupec, Prvek, Sloupec); }
    /// date: the text "d.M.yyyy" as a date, NULL when it is none.
    TRadek &Datum(const char *Sloupec, TElement &Prvek)
    {
        const std::optional<QDate> datum = platform::text::parseDate(Text(Prvek, Sloupec));
        return Hodnota(Sloupec, datum ? QVariant(*datum) : QVariant());
    }

    [[nodiscard]] const QStringList &Sloupce() const { return mSloupce; }
    [[nodiscard]] const QVariantList &Hodnoty() const { return mHodnoty; }

private:
    QStringList mSloupce;
    QVariantList mHodnoty;
};

/// One compartment's rows, each level's key columns kept for the levels below.
class TZapisZIR::TOddeleniZIR
{
public:
    TOddeleniZIR(TZapisZIR &Zapis, qint32 LHC_ID)
        : mZapis(Zapis)
    {
        // The unit's identifier is the first key, so it leads the rows of all the levels below.
        mKlice.Hodnota("LHC_ID", LHC_ID);
    }

    void Oddeleni(TOddeleni &Oddeleni);

private:
    // A refused row does not throw, so the rows below a refused one are still tried.
    void Vloz(const char *Tabulka, const TRadek &Radek) { mZapis.ProvedSQL_ZIR(QString::fromLatin1(Tabulka), Radek); }
    /// A row of the current level, starting with the keys above it.
    TRadek Radek() const { return mKlice; }
    /// The keys of a level added for the rows below it.
    template <class F> void SKlici(const TRadek &Klice, F Prace)
    {
        // Klice is built by the callers from Radek() and so already holds the outer keys; that is
        // why it replaces mKlice and is not appended to it. The old keys come back after Prace, so
        // that the next sibling does not start with this one's keys.
        const TRadek pred = mKlice;
        mKlice = Klice;
        Prace();
        mKlice = pred;
    }

    void Porost(TPorost &Porost);
    void Skupina(TPorostniSkupina &Skupina);
    void Etaz(TEtaz &Etaz);
    void Drevina(TDrevina &Drevina);
    void Neporostni(const char *Tabulka, const char *Oznaceni, TLesniPlosnyNeporostniPrvek &Prvek);

    TZapisZIR &mZapis;
    TRadek mKlice;
};

// The keys grow on the way down as LHC_ID, ODD, DIL, POR with MAJ_KOD, PSK, ETAZ. At each level
// the row itself is inserted before those of its children.
void TZapisZIR::TOddeleniZIR::Oddeleni(TOddeleni &Oddeleni)
{
    SKlici(Radek().Cislo("ODD", Oddeleni), [&] {
        // The row consists of the keys alone: inside the lambda Radek() already includes ODD, as
        // it includes DIL for T_DIL below.
        Vloz("T_ODD", Radek());
        for (TDilec *dilec : PrvkyMnoziny<TDilec>(Oddeleni.DilecMN())) {
            SKlici(Radek().Retezec("DIL", *dilec), [&] {
                Vloz("T_DIL", Radek());
                for (TPorost *porost : PrvkyMnoziny<TPorost>(dilec->PorostMN()))
                    Porost(*porost);
            });
        }
    });
}

void TZapisZIR::TOddeleniZIR::Porost(TPorost &Porost)
{
    // The default is written into the element, not just into the row, so it has to come before the
    // T_POR row reads SDR_POR. The tree keeps the "N" after the export.
    if (BezMezer(Text(Porost, "SDR_POR")).isEmpty())
        Porost.SetPropertyAsString(QStringLiteral("SDR_POR"), QStringLiteral("N"));
    // A stand adds two key columns, its designation and the owner's code, so the rows of groups,
    // storeys and other land carry MAJ_KOD too.
    SKlici(Radek().Retezec("POR", Porost).CisloZTextu("MAJ_KOD", Porost, "MAJ_KOD"), [&] {
        TRadek por = Radek();
        const QList<TOrg_Uroven *> urovne = PrvkyMnoziny<TOrg_Uroven>(Porost.Org_UrovenMN());
        // The levels fill ORG_UR1 to ORG_UR3 by their position in the set. One level of code 4
        // gives 4, NULL, NULL; a fourth level would not be written. Missing levels are bound as
        // NULL because the prepared insert needs the same columns for each row.
        for (int i = 0; i < 3; ++i) {
            const QByteArray sloupec = "ORG_UR" + QByteArray::number(i + 1);
            por.Hodnota(sloupec.constData(), i < urovne.size() ? Vlastnost(*urovne[i], "ORG_UROVEN").toLongLong()
                                                               : QVariant());
        }
        Vloz("T_POR", por.Retezec("PAS_OHR", Porost)
                          .Retezec("LES_OBL", Porost)
                          .Retezec("SDR_POR", Porost)
                          .Hodnota("OLH", 1)
                          .Retezec("POR_TEXT", Porost, "POR_TEXT_1Radek"));
        // PORADI counts from 0 in the order of the set, while KAT_SPEC is read from the stand and
        // is therefore the same in all its category rows.
        const QList<TKategorie1 *> kategorie = PrvkyMnoziny<TKategorie1>(Porost.Kategorie1MN());
        for (int i = 0; i < kategorie.size(); ++i)
            Vloz("T_KATEG", Radek()
                                .Hodnota("PORADI", i)
                                .Retezec("KATEGORIE", *kategorie[i])
                                .Cislo("KAT_SPEC", Porost));
        // The status is part of the row's content, so a blank one writes no row at all instead of
        // a row with 0.
        if (!Text(Porost, "ZVL_STATUT").trimmed().isEmpty())
            Vloz("T_ZVS", Radek().CisloZTextu("ZVL_STATUT", Porost, "ZVL_STATUT"));
        for (TPorostniSkupina *skupina : PrvkyMnoziny<TPorostniSkupina>(Porost.PorostniSkupinaMN()))
            Skupina(*skupina);
        for (TBezlesi *bezlesi : PrvkyMnoziny<TBezlesi>(Porost.BezlesiMN()))
            Neporostni("T_BZL", "BZL", *bezlesi);
        for (TJinyPozemek *jiny : PrvkyMnoziny<TJinyPozemek>(Porost.JinyPozemekMN()))
            Neporostni("T_JP", "JP", *jiny);
    });
}

void TZapisZIR::TOddeleniZIR::Skupina(TPorostniSkupina &Skupina)
{
    SKlici(Radek().Retezec("PSK", Skupina), [&] {
        // The code is held as text and has to pass through BezMezerNeboNula before it is turned
        // into a number; a group whose TER_TYP was not set ends up with 0 in the table.
        const QString terTyp = BezMezerNeboNula(Text(Skupina, "TER_TYP"));
        // KVAL_P and LES_URAD become NULL here when they are 0 or less, unlike in Neporostni,
        // where the same columns keep their 0.
        Vloz("T_PSK", Radek()
                          .Desetinne("PSK_P0", Skupina, "Plocha0")
                          .Desetinne("PSK_V", Skupina, "Vymera")
                          .Desetinne("PSK_P", Skupina, "Plocha")
                          .KladneCislo("KVAL_P", Skupina)
                          .KladneCislo("LES_URAD", Skupina)
                          .Retezec("SLT", Skupina)
                          .Retezec("LT", Skupina)
                          .Hodnota("TER_TYP", qint64(TextNaCislo(terTyp)))
                          .Cislo("PRIB_VZD", Skupina)
                          .Cislo("HOSP_ZP", Skupina)
                          .Retezec("PSK_TEXT", Skupina)
                          .Cislo("KU_KOD", Skupina));
        for (TEtaz *etaz : PrvkyMnoziny<TEtaz>(Skupina.EtazMN()))
            Etaz(*etaz);
    });
}

void TZapisZIR::TOddeleniZIR::Etaz(TEtaz &Etaz)
{
    SKlici(Radek().Retezec("ETAZ", Etaz), [&] {
        // The row is built over several statements. That works because the builder methods change
        // etaz in place, so their returned reference may be dropped. The order of the calls is the
        // order of the columns in the insert.
        TRadek etaz = Radek().Desetinne("ETAZ_PS", Etaz).Desetinne("ETAZ_PP", Etaz);
        for (const char *cislo : {"HS", "OBMYTI", "OBN_DOBA", "POC_OBNOVY", "MZD", "VEK", "ZAKM"})
            etaz.Cislo(cislo, Etaz);
        etaz.Retezec("HOSP_TV", Etaz).Cislo("M_Z_ZASOBY", Etaz);
        // The proposals: area, urgency and count of cleaning, tending,
        // regeneration and selection felling.
        etaz.Desetinne("PRO_P", Etaz).CisloZRetezce("PRO_NAL", Etaz).Cislo("PRO_POC", Etaz);
        etaz.Desetinne("TV_P", Etaz).CisloZRetezce("TV_NAL", Etaz).Cislo("TV_POC", Etaz);
        etaz.Desetinne("TO_P", Etaz).CisloZRetezce("TO_NAL", Etaz).CisloZRetezce("TO_DUVOD", Etaz);
        etaz.CisloZRetezce("TO_ZPUSOB", Etaz).Desetinne("TVYB_P", Etaz).CisloZRetezce("TVYB_NAL", Etaz);
        Vloz("T_ETAZ", etaz.Orezany("ZAL_DRUH", Etaz)
                           .Desetinne("ZAL_P", Etaz)
                           .Cislo("M_TEZ_PROC", Etaz)
                           .Orezany("ODVOZ_TEZ", Etaz));
        for (TDrevina *drevina : PrvkyMnoziny<TDrevina>(Etaz.DrevinaMN()))
            Drevina(*drevina);
        // Afforestation lines belong to the storey and not to a species, so their keys end with
        // ETAZ.
        for (TZalesneni *zalesneni : PrvkyMnoziny<TZalesneni>(Etaz.ZalesneniMN()))
            Vloz("T_ZAL_DR", Radek().Retezec("ZAL_DR", *zalesneni).Cislo("ZAL_DR_P", *zalesneni));
    });
}

void TZapisZIR::TOddeleniZIR::Drevina(TDrevina &Drevina)
{
    // The row is declared outside the block because it is inserted after sKurou is gone. The
    // volumes have to be read inside the block, while sKurou is alive.
    TRadek dr = Radek().Retezec("DR_ZKR", Drevina);
    {
        // The volumes as stored, over bark, whatever the display says.
        const TZasobySKurou sKurou;
        dr.Cislo("PROC_SOUS", Drevina)
            .Retezec("DR_PUVOD", Drevina)
            .Hodnota("ZDR_REP", QString(""))
            .Cislo("ZAST", Drevina)
            .Cislo("VYSKA", Drevina)
            .Cislo("TLOUSTKA", Drevina)
            .Cislo("BON_R", Drevina)
            .Cislo("BON_A", Drevina)
            .Retezec("GEN_KLAS", Drevina)
            .Hodnota("VYB_STR", TNazvyLesOdd::VYB_STRInt(Drevina))
            .Cislo("DR_ZAS_HA", Drevina)
            .Cislo("DR_ZAS_CEL", Drevina);
        // These columns have no source in the tree but stay in the statement with NULL.
        for (const char *nic : {"DR_CBP", "DR_CPP", "DR_PMP"})
            dr.Hodnota(nic, QVariant());
        dr.Desetinne("HMOT", Drevina, "HMOT", 3)
            .Retezec("IMISE", Drevina)
            .Retezec("DR_KVAL", Drevina)
            .Cislo("DR_TV", Drevina)
            .Cislo("DR_TO", Drevina)
            .Cislo("DR_TVYB", Drevina)
            .Cislo("DR_ZAS_TAB", Drevina)
            .Hodnota("HK", 0);
    }
    Vloz("T_DREVIN", dr);
    // This changes the tree: repeated damage lines are removed from the species. It must run
    // before the list below is made, because that list holds pointers to the elements. Two lines
    // of code 11 leave one row in T_POSKOZ.
    OdstranDuplicitniPoskozeni(*Drevina.PoskozeniMN());
    // The damage rows are the sole level below a species, so their two extra keys are kept in a
    // local row and mKlice stays at the storey.
    const TRadek skoda = Radek().Retezec("DR_ZKR", Drevina).Cislo("PROC_SOUS", Drevina);
    for (TPoskozeni *poskozeni : PrvkyMnoziny<TPoskozeni>(Drevina.PoskozeniMN())) {
        // The cap is written into the element before the row reads it, so an extent of 120 is
        // exported as 99 and stays 99 in the tree; 99 itself is left as it is.
        if (Vlastnost(*poskozeni, "POSKOZ_R").toLongLong() > 99)
            poskozeni->SetPropertyAsInteger(QStringLiteral("POSKOZ_R"), 99);
        // Each line starts from a fresh copy of skoda; appending to one shared row would pile up
        // the columns of the earlier lines.
        Vloz("T_POSKOZ", TRadek(skoda).Cislo("POSKOZ_D", *poskozeni).Cislo("POSKOZ_R", *poskozeni));
    }
}

// Oznaceni serves as a column, as the property of the same name and as the prefix of five more
// columns: "BZL" gives BZL_P0, BZL_V, BZL_P, BZL_VYUZ and BZL_DRUH. The areas come from properties
// named alike for both kinds of land.
void TZapisZIR::TOddeleniZIR::Neporostni(const char *Tabulka, const char *Oznaceni, TLesniPlosnyNeporostniPrvek &Prvek)
{
    const QByteArray predpona(Oznaceni);
    const QByteArray p0 = predpona + "_P0", v = predpona + "_V", p = predpona + "_P", vyuz = predpona + "_VYUZ",
                     druh = predpona + "_DRUH";
    Vloz(Tabulka, Radek()
                      .Cislo(Oznaceni, Prvek)
                      .Cislo("KU_KOD", Prvek)
                      .Cislo("LES_URAD", Prvek)
                      .Desetinne(p0.constData(), Prvek, "Plocha0")
                      .Desetinne(v.constData(), Prvek, "Vymera")
                      .Desetinne(p.constData(), Prvek, "Plocha")
                      .Cislo("KVAL_P", Prvek)
                      .Retezec(vyuz.constData(), Prvek)
                      .Retezec(druh.constData(), Prvek));
}

TZapisZIR::TZapisZIR(platform::data::RemoteDatabase &Databaze, const QString &SlozkaChyb)
    : mDatabaze(Databaze)
    , mChyby(SlozkaChyb)
{
}

// Defined here because mVlozeni holds RemoteInsert objects, which the header merely declares;
// destroying them needs the full type.
TZapisZIR::~TZapisZIR() = default;

void TZapisZIR::ProvedSQL_ZIR(const QString &Tabulka, const TRadek &Radek)
{
    // The reference points into the map, so assigning to it stores the prepared insert for later
    // rows. A table met for the first time gets an empty pointer, and it stays empty when
    // preparing fails, so the next row of that table tries again.
    std::unique_ptr<platform::data::RemoteInsert> &vlozeni = mVlozeni[Tabulka];
    try {
        // The columns are taken from the table's first row alone; later rows supply just their
        // values, bound by position. All rows of one table must therefore list the same columns in
        // the same order.
        if (!vlozeni)
            vlozeni = mDatabaze.prepareInsert(Tabulka, Radek.Sloupce());
        vlozeni->insert(Radek.Hodnoty());
    } catch (const platform::data::DataError &chyba) {
        // DataError is the one kind of error that ends here. Other exceptions pass on to
        // UlozOddeleni_ZIR, which breaks off the compartment.
        ++mPocetChyb;
        // An insert that could not even be prepared is named by its table and columns.
        const QString prikaz = vlozeni ? vlozeni->statement()
                                       : QStringLiteral("INSERT INTO %1 (%2)").arg(Tabulka, Radek.Sloupce().join(u','));
        mChyby.Zapis(prikaz, Radek.Hodnoty(), platform::data::errorText(chyba));
    }
}

void TZapisZIR::VlozLHC_ZIR(TLHC &LHC)
{
    // Remembered before the insert, so the identifier serves later compartments even when the
    // T_LHC row is refused.
    mLHC_ID = LHC.GetPropertyAsInteger(QStringLiteral("LHC_KOD_ID"));
    ProvedSQL_ZIR(QStringLiteral("T_LHC"), TRadek()
                                               .Cislo("LHC_KOD", LHC)
                                               .Cislo("LHC_ID", LHC, "LHC_KOD_ID")
                                               .Datum("LHP_OD", LHC)
                                               .Datum("LHP_DO", LHC)
                                               .Retezec("LHC_NAZ", LHC));
}

void TZapisZIR::UlozOddeleni_ZIR(TOddeleni &Oddeleni)
{
    // A compartment that hangs under no unit gives a null pointer here, and the identifier of the
    // last exported unit is used, which is 0 if there was none.
    auto *lhc = dynamic_cast<TLHC *>(Oddeleni.FindOwnerByClass(TLHC::StaticClass()));
    const qint32 id = lhc ? lhc->GetPropertyAsInteger(QStringLiteral("LHC_KOD_ID")) : mLHC_ID;
    // Remembers whether the transaction was begun here. On an error a transaction that was already
    // open is left to the caller, who gets the exception.
    const bool vlastni = !mDatabaze.inTransaction();
    if (vlastni)
        mDatabaze.transaction();
    try {
        // The walker is made anew for each compartment, so its keys start with LHC_ID alone.
        TOddeleniZIR(*this, id).Oddeleni(Oddeleni);
    } catch (...) {
        if (vlastni)
            mDatabaze.rollback();
        throw;
    }
    if (mDatabaze.inTransaction())
        mDatabaze.commit();
}
