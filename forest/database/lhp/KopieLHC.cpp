/*
 * Copies rows of the LHP tables into a target database under another unit's key. KopirujTabulkuLHC
 * selects the source rows, sorts the columns by how their values are written, prepares one insert
 * and passes row after row to VlozRadekLHC, which converts the values, puts the new key in and
 * runs the insert. A refused row is only counted, while a failure outside the insert ends the copy
 * with a DataError. The counters belong to the object and run on from table to table; mPotvrzeno
 * trails mZapsano and catches up at a commit.
 */
#include "forest/database/lhp/KopieLHC.h"

#include "forest/model/rutiny/LesRutiny.h"
#include "platform/data/DataError.h"
#include "platform/data/ErrorText.h"
#include "platform/data/Table.h"
#include "platform/ui/Interaction.h"

#include <memory>

namespace {

const QString LHC_KOD = QStringLiteral("LHC_KOD");
const QString LHC_KOD_ID = QStringLiteral("LHC_KOD_ID");
const QString ODD_ID = QStringLiteral("ODD_ID");

/// The bulk copy commits every this many rows.
constexpr int RadkuNaCommit = 100;

/// What a column's value is written as.
enum class TDruhHodnoty { Text, Cislo, Datum, Jiny };

// Types outside these three groups become Jiny, which makes KopirujTabulkuLHC refuse the whole
// table before an insert is prepared.
TDruhHodnoty DruhHodnoty(platform::data::FieldType Typ)
{
    using platform::data::FieldType;
    switch (Typ) {
    case FieldType::String:
    case FieldType::Memo:
        return TDruhHodnoty::Text;
    case FieldType::Integer:
    case FieldType::Float:
        return TDruhHodnoty::Cislo;
    case FieldType::Date:
    case FieldType::Time:
    case FieldType::DateTime:
        return TDruhHodnoty::Datum;
    default:
        return TDruhHodnoty::Jiny;
    }
}

/// A number as the copy writes it: a text is read with "," as the decimal
/// point, an empty one is NULL; a text that is no number goes as it is,
/// for the target to refuse.
QVariant Cislo(const QVariant &Hodnota)
{
    if (Hodnota.isNull())
        return {};
    if (Hodnota.typeId() != QMetaType::QString)
        return Hodnota;
    const QString text = Hodnota.toString().trimmed();
    if (text.isEmpty())
        return {};
    // Whole numbers are tried first so that large keys keep every digit, which a double could not
    // promise. " 7 " gives the integer 7; "12,5" fails here, becomes "12.5" and gives the double
    // 12.5; "abc" fails both ways and is returned as trimmed text.
    bool jeCislo = false;
    const qlonglong cele = text.toLongLong(&jeCislo);
    if (jeCislo)
        return cele;
    const double desetinne = QString(text).replace(u',', u'.').toDouble(&jeCislo);
    return jeCislo ? QVariant(desetinne) : QVariant(text);
}

QVariant Hodnota(TDruhHodnoty Druh, const QVariant &Zdroj)
{
    if (Druh == TDruhHodnoty::Cislo)
        return Cislo(Zdroj);
    // An empty date text becomes NULL, whereas an empty ordinary text is written as it is.
    if (Zdroj.isNull() || (Druh == TDruhHodnoty::Datum && Zdroj.toString().isEmpty()))
        return {};
    return Zdroj;
}

/// The statement with the row's values in it, for the log only: the values
/// travel bound.
QString TextPrikazu(const QString &Tabulka, const QVariantList &Hodnoty)
{
    QStringList texty;
    for (const QVariant &hodnota : Hodnoty) {
        if (hodnota.isNull())
            texty.append(QStringLiteral("NULL"));
        else if (hodnota.typeId() == QMetaType::QString)
            texty.append(u'\'' + hodnota.toString().replace(u'\'', QStringLiteral("''")) + u'\'');
        else
            texty.append(hodnota.toString());
    }
    return QStringLiteral("INSERT into %1 VALUES (%2)").arg(Tabulka, texty.join(u','));
}

} // namespace

const QStringList &TabulkyLHP()
{
    static const QStringList tabulky{"LHC",     "POROST", "POROST_SKUP", "BEZLESI",    "JINE_POZ", "PREKRYV",
                                     "PS_V_KU", "ETAZ",   "DREV_ZALES",  "DREVINA",    "SKODY"};
    return tabulky;
}

/// One table being copied: its prepared insert and what each column takes.
struct TKopieLHC::TTabulka
{
    QString Jmeno;
    // Stays null until the columns have passed the type check, so VlozRadekLHC may be called only
    // after prepareInsert.
    std::unique_ptr<platform::data::RemoteInsert> Vloz;
    QList<TDruhHodnoty> Druhy;
    // The positions of the columns whose values are replaced; a negative one means that the table
    // has no such column and nothing is replaced.
    int Kod = -1;
    int Varianta = -1;
    int OddId = -1;
};

TKopieLHC::TKopieLHC(TRezimKopieLHC Rezim, platform::data::RemoteDatabase &Cil, THodnotyKopieLHC Hodnoty,
                     TLogLHC Log, platform::ui::Progress *Prubeh)
    : mRezim(Rezim)
    , mCil(Cil)
    , mHodnoty(std::move(Hodnoty))
    , mLog(std::move(Log))
    , mPrubeh(Prubeh)
{
}

TKopieLHC::~TKopieLHC() = default;

void TKopieLHC::Loguj(const QString &Radek) const
{
    if (mLog)
        mLog(Radek);
}

void TKopieLHC::Ukaz(const QString &Text) const
{
    ZobrazPrubeh(Text, mPrubeh);
}

void TKopieLHC::Potvrd(const QString &Tabulka, int Radku)
{
    // Without an open transaction there is nothing to commit, and mPotvrzeno keeps its value.
    if (!mCil.inTransaction())
        return;
    Ukaz(QStringLiteral("Zavíráni tabulky commit"));
    // The closing commit of a table passes 0, so the log names only the commits made along the
    // way.
    if (Radku > 0)
        Loguj(QStringLiteral("V tabulce %1 %2 proveden commit").arg(Tabulka).arg(Radku));
    mCil.commit();
    // Set after the commit has returned: if it throws, the error path must still see the older
    // count.
    mPotvrzeno = mZapsano;
}

void TKopieLHC::KopirujTabulkuLHC(const QString &Tabulka, platform::data::RemoteDatabase &Zdroj,
                                  const platform::data::ColumnValues &Podminka)
{
    // Checked before the try block, so a wrong name is reported without rolling back a transaction
    // that is already open.
    if (!TabulkyLHP().contains(Tabulka))
        throw platform::data::DataError(QStringLiteral("Tabulka %1 není tabulkou databáze LHP.").arg(Tabulka));
    const bool celeLHC = mRezim == TRezimKopieLHC::CeleLHC;
    try {
        if (celeLHC)
            Loguj(QStringLiteral("V tabulce %1 začínám kopírovat.").arg(Tabulka));
        Ukaz(QStringLiteral("otvirám tabulku %1").arg(Tabulka));
        const std::unique_ptr<platform::data::Table> zdroj = Zdroj.select(Tabulka, Podminka);
        Ukaz(QStringLiteral("nedelam nic findfirst tabulku %1").arg(Tabulka));
        zdroj->first();

        TTabulka tabulka{Tabulka, nullptr, {}};
        QStringList sloupce;
        QStringList nepodporovane;
        for (const platform::data::FieldDef &pole : zdroj->fields()) {
            // The names and Druhy are filled in the same order as the source's fields, because
            // VlozRadekLHC pairs column, kind and bound value by position alone.
            sloupce.append(pole.name);
            tabulka.Druhy.append(DruhHodnoty(pole.type));
            if (tabulka.Druhy.last() == TDruhHodnoty::Jiny)
                nepodporovane.append(QStringLiteral("Bacha,Bacha fieldName \"%1\"=%2").arg(pole.name).arg(int(pole.type)));
        }
        tabulka.Kod = zdroj->fieldIndex(LHC_KOD);
        tabulka.Varianta = zdroj->fieldIndex(LHC_KOD_ID);
        tabulka.OddId = zdroj->fieldIndex(ODD_ID);
        if (!mCil.inTransaction())
            mCil.transaction();
        if (!nepodporovane.isEmpty()) {
            // No row of the table can be written: say so once, not once a row.
            platform::ui::interaction().message(nepodporovane.join(u'\n'));
            Loguj(QStringLiteral("V tabulce %1 nelze zkopírovat žádný z %2 řádků.").arg(Tabulka).arg(zdroj->recordCount()));
            // The rows count as refused although none was tried, so the caller's report includes
            // them.
            mChybnych += zdroj->recordCount();
            return;
        }
        tabulka.Vloz = mCil.prepareInsert(Tabulka, sloupce);

        int n = 0;
        for (; !zdroj->eof(); zdroj->next()) {
            if (VlozRadekLHC(tabulka, *zdroj))
                ++mZapsano;
            else
                ++mChybnych;
            ++n;
            Ukaz(QStringLiteral("Kopiruju tabulku %1 %2").arg(Tabulka).arg(n));
            // n counts refused rows too. With 250 source rows the bulk copy commits after row 100
            // and row 200, and the closing commit takes the last 50.
            if (celeLHC && n % RadkuNaCommit == 0) {
                Potvrd(Tabulka, n);
                // The next batch needs a transaction of its own, otherwise a later rollback would
                // have nothing to undo.
                if (!mCil.inTransaction())
                    mCil.transaction();
            }
        }
        if (celeLHC)
            Potvrd(Tabulka, 0);
        Ukaz(QStringLiteral("zavírám tabulku %1").arg(Tabulka));
        if (celeLHC)
            Loguj(QStringLiteral("V tabulce %1 jsem všechno zkopíroval.").arg(Tabulka));
    } catch (const std::exception &chyba) {
        QString zustalo;
        if (celeLHC) {
            try {
                mCil.rollback();
            } catch (const std::exception &) {
                // The error that stopped the copy is the one to tell.
            }
            // Rows after the last commit are gone with the rollback, so the count steps back. If
            // the source fails after 150 accepted rows of the first table, 100 remain written.
            // Outside the bulk copy mZapsano is left alone, because its rows are still in the open
            // transaction.
            mZapsano = mPotvrzeno;
            zustalo = QStringLiteral("Zapsáno a potvrzeno zůstalo %1 řádků.").arg(mZapsano);
        } else {
            zustalo = QStringLiteral("Zapsáno bylo %1 řádků, transakce zůstává otevřená.").arg(mZapsano);
        }
        throw platform::data::DataError(QStringLiteral("Tabulku %1 se nepodařilo zkopírovat: %2\n%3")
                                            .arg(Tabulka, platform::data::errorText(chyba), zustalo));
    }
}

bool TKopieLHC::VlozRadekLHC(TTabulka &Tabulka, const platform::data::Table &Zdroj)
{
    QVariantList hodnoty;
    hodnoty.reserve(Tabulka.Druhy.size());
    for (int i = 0; i < Tabulka.Druhy.size(); ++i)
        hodnoty.append(Hodnota(Tabulka.Druhy[i], Zdroj.value(i)));
    // The replacements come after the conversion of the source values and overwrite them. The new
    // key arrives as text and goes through Cislo, so it is bound as a number.
    if (Tabulka.Kod >= 0)
        hodnoty[Tabulka.Kod] = Cislo(mHodnoty.LHC_KOD);
    if (Tabulka.Varianta >= 0)
        hodnoty[Tabulka.Varianta] = Cislo(mHodnoty.LHC_KOD_ID);
    if (Tabulka.OddId >= 0)
        hodnoty[Tabulka.OddId] = Cislo(mHodnoty.ODD_ID.isEmpty() ? Zdroj.value(Tabulka.OddId) : mHodnoty.ODD_ID);

    // Only a DataError counts as a refusal. Any other exception passes through to
    // KopirujTabulkuLHC and stops the copy.
    try {
        Tabulka.Vloz->insert(hodnoty);
        return true;
    } catch (const platform::data::DataError &chyba) {
        Loguj(QStringLiteral("Nelze provést '%1'").arg(TextPrikazu(Tabulka.Jmeno, hodnoty)));
        Loguj(chyba.message());
    }
    // The order matters: the user is asked last, only when a retry could change something. A row
    // that already carries ODD_ID -1 would fail in the same way again, so it is not offered.
    const bool opakovat = mRezim == TRezimKopieLHC::VOkne && Tabulka.OddId >= 0
                          && hodnoty[Tabulka.OddId].toString().trimmed() != QStringLiteral("-1")
                          && ZkusitSMinusJednou(Tabulka.Jmeno);
    bool vlozeno = false;
    if (opakovat) {
        Loguj(QStringLiteral("Zkusím to nahrát s ODD_ID=-1"));
        // Only this row's value changes; the next row starts again from mHodnoty.
        hodnoty[Tabulka.OddId] = -1;
        try {
            Tabulka.Vloz->insert(hodnoty);
            vlozeno = true;
        } catch (const platform::data::DataError &chyba) {
            Loguj(QStringLiteral("Nelze provést '%1'").arg(TextPrikazu(Tabulka.Jmeno, hodnoty)));
            Loguj(chyba.message());
        }
    }
    if (!vlozeno)
        platform::ui::interaction().beep();
    return vlozeno;
}

bool TKopieLHC::ZkusitSMinusJednou(const QString &Tabulka)
{
    using platform::ui::Answer;
    // Only a "to all" answer is kept, and it holds for the life of this object, over further
    // tables too. A plain yes or no counts for one row.
    if (!mOdpovedVsem) {
        const Answer odpoved = platform::ui::interaction().askRepeated(
            {}, QStringLiteral("Kopírování do jiného LHC"),
            {QStringLiteral("Řádek tabulky %1 nelze vložit.").arg(Tabulka),
             QStringLiteral("Mám jej zkusit nahrát s ODD_ID=-1 ?")});
        if (odpoved == Answer::YesToAll || odpoved == Answer::NoToAll)
            mOdpovedVsem = odpoved;
        return platform::ui::isYes(odpoved);
    }
    return platform::ui::isYes(*mOdpovedVsem);
}
