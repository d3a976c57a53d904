/*
 * Rewrites the whole management-set table from the list in memory. UlozTabHS first lets go of the
 * cursor and its binding, then has the new field list and rows built and the table replaced, and
 * finally opens and binds the cursor again, on failure as well as on success. One array of column
 * descriptions drives both steps of the build: which fields must be added and which value of a set
 * goes into each field. The release has to come first and the restore last, because the
 * replacement swaps the table under any cursor still open on it.
 */
#include "forest/database/dez/UDezTabHS.h"

#include "forest/database/ovr98/KatalogTabulek.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/model/ciselniky/Ciselnik.h"
#include "forest/model/ciselniky/LesCisOrDez.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"

#include <QVariantList>

#include <array>
#include <functional>

namespace {

using platform::data::FieldDef;
using platform::data::FieldType;

const QString TabulkaHS = QStringLiteral("TAB_HS.DB");

/// A column the rewrite fills, how it is made when missing, and its value.
struct TSloupecTabHS
{
    const char *Jmeno;
    FieldType Typ;
    // Used only when the column has to be added; a column the table already has keeps its own type
    // and width.
    int Sirka;
    std::function<QVariant(const TCisHs &)> Hodnota;
};

// The order matters for missing columns, which are appended to the table in the order they stand
// here.
const std::array<TSloupecTabHS, 11> &SloupceTabHS()
{
    static const std::array<TSloupecTabHS, 11> sloupce{{
        {"CISLO_HS", FieldType::Integer, 2, [](const TCisHs &h) { return QVariant(h.mCISLO_HS); }},
        {"NAZEV_HS", FieldType::String, 30, [](const TCisHs &h) { return QVariant(h.mNAZEV_HS); }},
        {"OBMYTI", FieldType::Float, 0, [](const TCisHs &h) { return QVariant(h.mOBMYTI); }},
        {"OBN_DOBA", FieldType::Float, 0, [](const TCisHs &h) { return QVariant(h.mOBN_DOBA); }},
        {"POC_OBNOVY", FieldType::Float, 0, [](const TCisHs &h) { return QVariant(h.POC_OBNOVY()); }},
        {"POC_PROR", FieldType::Float, 0, [](const TCisHs &h) { return QVariant(h.mPOC_PROR); }},
        {"POC_MYTKLID", FieldType::Float, 0, [](const TCisHs &h) { return QVariant(h.mPOC_MYTKLID); }},
        {"POD_MEL_DR", FieldType::Float, 0, [](const TCisHs &h) { return QVariant(h.mMZD); }},
        {"ODVOZ_TEZ", FieldType::String, 1, [](const TCisHs &h) { return QVariant(h.mODVOZ_TEZ); }},
        {"SEST_DTO", FieldType::String, 2, [](const TCisHs &h) { return QVariant(h.JdeDoSestavDTO()); }},
        {"PovTezPod80", FieldType::String, 1,
         [](const TCisHs &h) { return QVariant(h.mPovolenaTezbaPod80DleObmyti); }},
    }};
    return sloupce;
}

// Letter case is ignored, so a column stored as POVTEZPOD80 is reused and not added a second time.
// Returns -1 when there is none.
qsizetype IndexPole(const platform::data::FieldDefs &Pole, const QString &Jmeno)
{
    for (qsizetype i = 0; i < Pole.size(); ++i)
        if (Pole[i].name.compare(Jmeno, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

/// The value as the field stores it; a text cut to the field's width.
QVariant HodnotaPole(const FieldDef &Pole, const QVariant &Hodnota)
{
    switch (Pole.type) {
    case FieldType::Integer:
        return qint64(Hodnota.toLongLong());
    case FieldType::Float:
        return Hodnota.toDouble();
    case FieldType::String:
        // The cut follows the field of the actual table, not the width in SloupceTabHS; a size of
        // 0 means no limit.
        return Pole.size > 0 ? Hodnota.toString().left(Pole.size) : Hodnota.toString();
    default:
        return Hodnota;
    }
}

/// What the rewrite let go of: the module's cursor of TAB_HS and the code
/// lists' binding of it.
struct TUvolneniTabHS
{
    bool Otevrena = false;
    bool Svazana = false;
};

TUvolneniTabHS UvolniTabHS(TOvr98 &Modul, tciselnik &Ciselnik)
{
    // The state must be read before anything is released, since afterwards there is no cursor left
    // to compare with. A different table bound in the code lists does not count as bound and is
    // left alone.
    const platform::data::Table *kurzor = Modul.Tabulka(TKomponentaOvr98::TB_HS);
    TUvolneniTabHS stav;
    stav.Otevrena = kurzor && kurzor->isOpen();
    stav.Svazana = kurzor && Ciselnik.Tabulka(TCiselnikTab::Tb_HS) == kurzor;
    // Unbound before the release below, so that the code lists never hold a pointer to a cursor
    // already let go.
    if (stav.Svazana)
        Ciselnik.NastavTabulku(TCiselnikTab::Tb_HS, nullptr);
    Modul.UvolniTabulku(TKomponentaOvr98::TB_HS);
    Modul.UvolniTabulku(TKomponentaOvr98::Table2);
    return stav;
}

void ObnovTabHS(TOvr98 &Modul, tciselnik &Ciselnik, const TUvolneniTabHS &Stav)
{
    if (!Stav.Otevrena)
        return;
    // The cursor opened here need not be the object released earlier, so the binding takes this
    // new address and not a remembered one.
    platform::data::Table &kurzor = Modul.OtevriTabulku(TKomponentaOvr98::TB_HS);
    if (Stav.Svazana)
        Ciselnik.NastavTabulku(TCiselnikTab::Tb_HS, &kurzor);
}

/// Writes the new table: the old one's fields and key with the missing
/// columns added, one row per set.
void NahradTabHS(TCisHsMN &Seznam, platform::data::Database &Databaze)
{
    platform::data::FieldDefs pole;
    int klic = 0;
    if (Databaze.tableExists(TabulkaHS)) {
        // Lives only in this block, so the old table is closed again before replaceTable runs.
        // Without an old table the field list starts empty and the key count stays 0.
        const std::unique_ptr<platform::data::Table> stara = Databaze.openTable(TabulkaHS);
        pole = stara->fields();
        stara->setIndexFieldNames(QString());
        klic = int(stara->indexFieldNames().size());
    }
    QList<qsizetype> indexy;
    for (const TSloupecTabHS &sloupec : SloupceTabHS()) {
        const QString jmeno = QString::fromLatin1(sloupec.Jmeno);
        qsizetype index = IndexPole(pole, jmeno);
        if (index < 0) {
            // New fields go only to the end, so the key fields keep their places. With eight
            // fields present, the first missing column gets index 8 and the next one 9.
            index = pole.size();
            pole.append({jmeno, sloupec.Typ, sloupec.Sirka});
        }
        indexy.append(index);
    }
    QList<QVariantList> radky;
    for (const TCisHs *hs : PrvkyMnoziny<TCisHs>(Seznam)) {
        // Starts with an empty value for every field, and those the column list does not know stay
        // empty in the new row.
        QVariantList radek(pole.size());
        for (std::size_t i = 0; i < SloupceTabHS().size(); ++i) {
            const qsizetype index = indexy[qsizetype(i)];
            radek[index] = HodnotaPole(pole[index], SloupceTabHS()[i].Hodnota(*hs));
        }
        radky.append(radek);
    }
    Databaze.replaceTable(TabulkaHS, pole, klic, radky);
}

} // namespace

void UlozTabHS(TCisHsMN &Seznam, TOvr98 &Modul, tciselnik &Ciselnik)
{
    const TUvolneniTabHS stav = UvolniTabHS(Modul, Ciselnik);
    try {
        NahradTabHS(Seznam, Modul.DB_ph98());
    } catch (...) {
        // The cursor is opened again before the error goes on, so the caller gets the module back
        // in working state.
        ObnovTabHS(Modul, Ciselnik, stav);
        throw;
    }
    ObnovTabHS(Modul, Ciselnik, stav);
}
