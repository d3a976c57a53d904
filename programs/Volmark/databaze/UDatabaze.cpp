/*
 * Stores a notebook's stand in five tables and reads it back. A stand is one row of volmarkpor
 * found by its key; its species, classes, heights and summaries are rows of the other tables, tied
 * to it by KLIC and DR_ZKR. UlozPorost checks the values, then empties and rewrites the stand in
 * one commit, while NactiPorost rebuilds the records species by species. PrictiPorost adds a
 * stored stand's counts to the notebook, and UpravTabulky brings existing tables to the layout in
 * Tabulky. Each open table has one cursor, so nested scans must use different tables.
 */
#include "programs/Volmark/databaze/UDatabaze.h"

#include "programs/Volmark/core/Texty.h"
#include "programs/Volmark/core/Zapisnik.h"
#include "platform/data/ColumnChecks.h"
#include "platform/data/CommitGroup.h"
#include "platform/data/DataError.h"
#include "platform/data/Database.h"
#include "platform/data/FieldDef.h"
#include "platform/data/Table.h"
#include "platform/text/PathResolver.h"
#include "platform/text/Rounding.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <memory>

using platform::data::DataError;
using platform::data::Database;
using platform::data::FieldDef;
using platform::data::FieldDefs;
using platform::data::Table;

namespace {

// These constants also identify the tables by address, so TOtevreneTabulky must be indexed with
// the constants themselves, not with copies.
const QString Por = QStringLiteral("volmarkpor");
const QString Dre = QStringLiteral("volmarkdre");
const QString Tlo = QStringLiteral("volmarktlo");
const QString Ses = QStringLiteral("volmarkses");
const QString Vys = QStringLiteral("volmarkvys");

/// More class entries than any width from 1 cm can make: a stored count
/// beyond it is damage.
constexpr qint64 MaxTlStupnu = 300;

// The column kinds by the names of the tables' SQL.
constexpr auto Integer = &platform::data::integerField;
constexpr auto Smallint = &platform::data::smallintField;
constexpr auto Char = &platform::data::stringField;
constexpr auto Numeric = &platform::data::floatField;
constexpr auto Boolean = &platform::data::booleanField;
constexpr auto Memo = &platform::data::memoField;

struct TTabulka
{
    // Refers to one of the constants above; its address is what the lookup of open tables
    // compares.
    const QString &Jmeno;
    FieldDefs Pole;
    // How many leading fields form the key: 1 for KLIC, 2 for KLIC with DR_ZKR, 0 for a table
    // without a key.
    int Klic;
};

// The one definition of the database's layout: creating, deleting, opening and upgrading the
// tables all go by it. The list is built once, so references to its fields stay valid.
const std::vector<TTabulka> &Tabulky()
{
    static const std::vector<TTabulka> tabulky{
        {Por,
         {Integer("KLIC"), Boolean("USED"), Integer("LHC_KOD"), Char("LHC_NAZ", 80), Smallint("ODD"), Char("DIL", 1),
          Char("POR", 1), Char("PSK", 15), Char("ETAZ", 3), Numeric("PLOCHA"), Integer("VEK"), Smallint("POC_DREV"),
          Char("POPIS", 80), Memo("KOMENT"), Char("KODPOROSTU", 30), Char("DATUM", 16), Boolean("VYPOCTENO"),
          Boolean("SOUHRN")},
         1},
        {Dre,
         {Integer("KLIC"), Char("DR_ZKR", 3), Char("DR_VYP", 3), Char("DR_TAB", 3), Smallint("VOLMARK"),
          Numeric("TLOUSTKA"), Boolean("VYPOC_TL"), Numeric("VYSKA"), Boolean("VYPOCTENO"), Numeric("TAB_ZAS"),
          Smallint("TL_INTERVAL"), Smallint("POCET_TL"), Numeric("TL_MIN")},
         2},
        {Tlo,
         {Integer("KLIC"), Char("DR_ZKR", 3), Numeric("TLOUSTKA"), Numeric("CETNOST"), Numeric("OBJEMJ"),
          Numeric("OBJEMC")},
         0},
        {Ses,
         {Integer("KLIC"), Numeric("PLOCHA"), Numeric("ZAKM"), Char("DR_ZKR", 3), Smallint("DR_KOD"),
          Smallint("POR_V_ZAP"), Numeric("DR_ZAKM"), Numeric("DR_PLO"), Numeric("DR_PLO_RED"), Numeric("DR_PLO_RHA"),
          Numeric("DR_ZAST"), Boolean("JEHL"), Numeric("VYSKA"), Numeric("TLOUSTKA"), Numeric("VOLMARK"),
          Numeric("GHA"), Numeric("DR_G"), Numeric("ZTJ"), Numeric("ZTL"), Numeric("ZT"), Numeric("ZHA"),
          Numeric("ZHA_JEHL"), Numeric("ZHA_LIST"), Numeric("DR_ZAS_J"), Numeric("DR_ZAS_L"), Numeric("DR_ZAS_CEL"),
          Smallint("STRANKA")},
         0},
        {Vys, {Integer("KLIC"), Char("DR_ZKR", 3), Numeric("TLOUSTKA"), Numeric("VYSKA")}, 0},
    };
    return tabulky;
}

bool SouborJe(const QString &slozka, const char *jmeno)
{
    return QFileInfo::exists(platform::text::PathResolver::entryPath(slozka, QString::fromLatin1(jmeno)));
}

/// The rows of a key (and a species) of a table without a key of its own.
template<typename F>
void ProRadky(Table &t, int klic, const QString &zkratka, F &&f)
{
    // A null zkratka takes all species of the key. The callback must not move the cursor of the
    // same table, or the scan would lose its place.
    for (t.first(); !t.eof(); t.next())
        if (t.asInteger(u"KLIC") == klic && (zkratka.isNull() || t.asString(u"DR_ZKR") == zkratka))
            f(t);
}

// Removing a row leaves the cursor on the one after it, so the scan steps on only when nothing was
// removed; otherwise the second of two neighbouring rows of the stand would be missed.
void SmazRadky(Table &t, int klic)
{
    t.first();
    while (!t.eof()) {
        if (t.asInteger(u"KLIC") == klic)
            t.remove();
        else
            t.next();
    }
}

// Holds one open handle for each table, in the order of Tabulky. References and pointers taken
// from it are valid only while it lives, so it must be declared before a CommitGroup that uses it.
struct TOtevreneTabulky
{
    explicit TOtevreneTabulky(Database &db)
    {
        for (const TTabulka &t : Tabulky())
            mTabulky.push_back(db.openTable(t.Jmeno));
    }
    Table &operator[](const QString &jmeno)
    {
        // Compares addresses, not text: an equal string stored elsewhere ends in the DataError
        // below.
        for (std::size_t i = 0; i < Tabulky().size(); ++i)
            if (&Tabulky()[i].Jmeno == &jmeno)
                return *mTabulky[i];
        throw DataError(jmeno);
    }
    QList<Table *> Vsechny() const
    {
        QList<Table *> t;
        for (const auto &p : mTabulky)
            t.append(p.get());
        return t;
    }

private:
    std::vector<std::unique_ptr<Table>> mTabulky;
};

constexpr auto Text = &platform::data::checkText;
constexpr auto Cislo = &platform::data::checkSmallint;

/// Every value checked against its column before a table changes.
void OverHodnoty(const TZapisnik &z)
{
    const TManualy225 &m = z.Manualy;
    const TOznaceni &o = z.Oznaceni;
    Text(m.LHC_NAZ, 80, "LHC_NAZ");
    Text(o.DIL, 1, "DIL");
    Text(o.POR, 1, "POR");
    Text(o.PSK, 15, "PSK");
    Text(o.ETAZ, 3, "ETAZ");
    Text(m.POPIS, 80, "POPIS");
    Text(z.KodPorostu, 30, "KODPOROSTU");
    Text(m.DATUM, 16, "DATUM");
    // A memo column has no declared width, hence -1 in place of a length.
    Text(m.KOMENT, -1, "KOMENT");
    Cislo(o.ODD, "ODD");
    Cislo(m.Count(), "POC_DREV");
    for (int i = 0; i < m.Count(); ++i) {
        const TManual225 &r = m[i];
        // Trimmed because ZapisPorost stores the codes that way.
        for (const QString *kod : {&r.DR_ZKR, &r.DR_VYP, &r.DR_TAB})
            Text(kod->trimmed(), 3, "DR_ZKR");
        Cislo(static_cast<long long>(r.TlStupne.size()), "POCET_TL");
        Cislo(r.DR_KOD, "DR_KOD");
    }
}

// Expects the cursor of volmarkpor on the stand's row and the stand's old rows already gone, since
// it edits the first and only appends to the other tables. Vyprazdni arranges both.
void ZapisPorost(TOtevreneTabulky &t, const TZapisnik &z, int klic)
{
    const TManualy225 &m = z.Manualy;
    const TOznaceni &o = z.Oznaceni;
    // The stand counts as computed only if every species is; an empty list leaves it true.
    bool vypocteno = true;
    for (int i = 0; i < m.Count(); ++i)
        vypocteno = vypocteno && m[i].VYPOCTENO;
    Table &por = t[Por];
    por.edit();
    por.setValue(u"USED", true);
    por.setValue(u"LHC_KOD", o.LHC_KOD);
    por.setValue(u"LHC_NAZ", m.LHC_NAZ);
    por.setValue(u"ODD", o.ODD);
    por.setValue(u"DIL", o.DIL);
    por.setValue(u"POR", o.POR);
    por.setValue(u"PSK", o.PSK);
    por.setValue(u"ETAZ", o.ETAZ);
    por.setValue(u"PLOCHA", m.PLOCHA);
    por.setValue(u"VEK", m.VEK);
    por.setValue(u"POC_DREV", m.Count());
    por.setValue(u"POPIS", m.POPIS);
    por.setValue(u"KOMENT", m.KOMENT);
    por.setValue(u"KODPOROSTU", z.KodPorostu);
    por.setValue(u"DATUM", m.DATUM);
    por.setValue(u"VYPOCTENO", vypocteno);
    por.setValue(u"SOUHRN", m.Souhrn);
    por.post();

    for (int i = 0; i < m.Count(); ++i) {
        const TManual225 &r = m[i];
        const QString zkr = r.DR_ZKR.trimmed();
        Table &dre = t[Dre];
        dre.append();
        dre.setValue(u"KLIC", klic);
        dre.setValue(u"DR_ZKR", zkr);
        dre.setValue(u"DR_VYP", r.DR_VYP.trimmed());
        dre.setValue(u"DR_TAB", r.DR_TAB.trimmed());
        dre.setValue(u"VOLMARK", r.VOLMARK);
        dre.setValue(u"TLOUSTKA", r.TLOUSTKA);
        dre.setValue(u"VYPOC_TL", r.VYPOC_TL);
        dre.setValue(u"VYSKA", r.VYSKA);
        dre.setValue(u"VYPOCTENO", r.VYPOCTENO);
        dre.setValue(u"TAB_ZAS", r.TAB_ZAS);
        dre.setValue(u"TL_INTERVAL", r.TL_INTERVAL);
        // Includes entry 0, so 36 classes are stored as 37.
        dre.setValue(u"POCET_TL", static_cast<int>(r.TlStupne.size()));
        dre.setValue(u"TL_MIN", r.TL_MIN);
        dre.post();
        Table &tlo = t[Tlo];
        // Entry 0 is the total and gets no row; NactiPorost adds it up again from the classes.
        for (std::size_t k = 1; k < r.TlStupne.size(); ++k) {
            const TTlStupen &s = r.TlStupne[k];
            // Written as a negation so that a count that is not a number is skipped too, along
            // with zero.
            if (!(s.CETNOST > 0))
                continue;
            tlo.append();
            tlo.setValue(u"KLIC", klic);
            tlo.setValue(u"DR_ZKR", zkr);
            // Worked out from the width and the first centre, not taken from the entry: width 4
            // from 10 gives 18 for k = 3.
            tlo.setValue(u"TLOUSTKA", r.TL_INTERVAL * (static_cast<double>(k) - 1) + r.TL_MIN);
            tlo.setValue(u"CETNOST", s.CETNOST);
            tlo.setValue(u"OBJEMJ", s.OBJEMJ);
            tlo.setValue(u"OBJEMC", s.OBJEMC);
            tlo.post();
        }
        Table &vys = t[Vys];
        for (const TVyskaStromu &v : r.Vysky) {
            vys.append();
            vys.setValue(u"KLIC", klic);
            vys.setValue(u"DR_ZKR", zkr);
            vys.setValue(u"TLOUSTKA", v.Tloustka);
            vys.setValue(u"VYSKA", v.Vyska);
            vys.post();
        }
        // Classes and heights are stored in either case. Leaving out the summary row matters,
        // because NactiPorost takes its presence as the sign of a summarised stand.
        if (!m.Souhrn)
            continue;
        Table &ses = t[Ses];
        ses.append();
        ses.setValue(u"KLIC", klic);
        ses.setValue(u"PLOCHA", m.PLOCHA);
        ses.setValue(u"ZAKM", r.ZAKM);
        ses.setValue(u"DR_ZKR", zkr);
        ses.setValue(u"DR_KOD", r.DR_KOD);
        // The position in the list, counted from 1.
        ses.setValue(u"POR_V_ZAP", i + 1);
        ses.setValue(u"DR_ZAKM", r.DR_ZAKM);
        ses.setValue(u"DR_PLO", r.DR_PLO);
        ses.setValue(u"DR_PLO_RED", r.DR_PLO_RED);
        ses.setValue(u"DR_PLO_RHA", r.DR_PLO_RHA);
        ses.setValue(u"DR_ZAST", r.DR_ZAST);
        ses.setValue(u"JEHL", r.JEHL);
        ses.setValue(u"VYSKA", r.VYSKA);
        ses.setValue(u"TLOUSTKA", r.TLOUSTKA);
        ses.setValue(u"VOLMARK", static_cast<double>(r.VOLMARK));
        ses.setValue(u"GHA", r.GHA);
        ses.setValue(u"DR_G", r.DR_G);
        ses.setValue(u"ZT", r.TAB_ZAS);
        ses.setValue(u"ZHA", r.ZHA);
        ses.setValue(u"DR_ZAS_CEL", r.DR_ZAS_CEL);
        // JEHL picks the column of each pair; the other one is not set.
        ses.setValue(r.JEHL ? u"DR_ZAS_J" : u"DR_ZAS_L", r.DR_ZAS_CEL);
        ses.setValue(r.JEHL ? u"ZHA_JEHL" : u"ZHA_LIST", r.ZHA);
        ses.setValue(r.JEHL ? u"ZTJ" : u"ZTL", r.TAB_ZAS);
        ses.post();
    }
}

/// A record of a species row: codes, mean tree, flags, curve and width.
TManual225 ZaznamZRadku(const Table &dre)
{
    // The class entries, TL_MIN and POCET_TL are left to the caller, because loading and adding a
    // stand lay them out differently.
    TManual225 r;
    r.DR_ZKR = TextNaKod(dre.asString(u"DR_ZKR"));
    r.DR_VYP = TextNaKod(dre.asString(u"DR_VYP"));
    r.DR_TAB = TextNaKod(dre.asString(u"DR_TAB"));
    r.TLOUSTKA = dre.asFloat(u"TLOUSTKA");
    r.VYPOC_TL = dre.asBoolean(u"VYPOC_TL");
    r.VYSKA = dre.asFloat(u"VYSKA");
    r.VYPOCTENO = dre.asBoolean(u"VYPOCTENO");
    r.TAB_ZAS = dre.asFloat(u"TAB_ZAS");
    // The columns are smallint, so narrowing to 16 bits loses nothing.
    r.VOLMARK = static_cast<std::int16_t>(dre.asInteger(u"VOLMARK"));
    r.TL_INTERVAL = static_cast<std::int16_t>(dre.asInteger(u"TL_INTERVAL"));
    return r;
}

/// The entry of a stored class in a record of `delka` entries laid out as
/// `ts`: its diameter capped at the largest centre goes into `d`. A class
/// below the first goes to the first, and is named in `zpravy`; 0 for one
/// beyond the record's entries.
std::size_t TridaTloustky(const Table &tlo, const TTlStupne &ts, std::size_t delka, QStringList &zpravy, double &d)
{
    // With 36 classes of width 4 from 10 the last centre is 150, so a stored 170 is counted there
    // and not lost.
    d = std::min(tlo.asFloat(u"TLOUSTKA"), ts.Stred(ts.Pocet));
    // Width 4 from 10: 18 gives 8 / 4 + 1 = class 3. Halves go to the even number, so 12 gives
    // 0.5, rounded to 0, class 1, while 16 gives 1.5, rounded to 2, class 3.
    long long k = platform::text::roundHalfEvenToInt((d - ts.Prvni) / ts.Sirka) + 1;
    // With the same layout 7 gives -0.75, rounded to -1, so k is 0 and the message is added; 8
    // still rounds into class 1 without one.
    if (k < 1) {
        zpravy << QStringLiteral("Tloušťka %1 cm dřeviny %2 leží pod prvním tloušťkovým stupněm, přiřazena k němu.")
                      .arg(d)
                      .arg(tlo.asString(u"DR_ZKR"));
        k = 1;
    }
    // Entry 0 is the total and never a class, so 0 is free to mean that the row is to be skipped.
    return k < static_cast<long long>(delka) ? static_cast<std::size_t>(k) : 0;
}

/// The stored heights of a species appended to its record.
void PridejVysky(Table &vys, int klic, const QString &zkr, TManual225 &r)
{
    ProRadky(vys, klic, zkr, [&r](Table &v) { r.Vysky.push_back({v.asFloat(u"TLOUSTKA"), v.asFloat(u"VYSKA")}); });
}

// Empties a stand but keeps its row and key, because UlozPorost can only fill a row that exists.
// Rows in the other tables go even if the stand's own row is not found. The caller holds the
// commit, and the cursor of volmarkpor stays on the row found.
void Vyprazdni(TOtevreneTabulky &t, int klic)
{
    Table &por = t[Por];
    if (por.findKey({klic})) {
        por.edit();
        for (int i = 0; i < por.fields().size(); ++i)
            if (por.fields()[i].name != QLatin1StringView("KLIC"))
                por.setNull(i);
        por.setValue(u"USED", false);
        por.post();
    }
    for (const QString *jmeno : {&Dre, &Tlo, &Vys, &Ses})
        SmazRadky(t[*jmeno], klic);
}

} // namespace

// Reads the row under the table's cursor. The values are given by position, so they must follow
// the order of the fields in TOznaceni.
TOznaceni OznaceniRadku(const Table &por)
{
    return {static_cast<int>(por.asInteger(u"LHC_KOD")), static_cast<int>(por.asInteger(u"ODD")), por.asString(u"DIL"),
            por.asString(u"POR"), por.asString(u"PSK"), por.asString(u"ETAZ")};
}

const QStringList &TabulkyVolmark()
{
    static const QStringList jmena{Por, Dre, Tlo, Ses, Vys};
    return jmena;
}

TStavSlozky OverSlozkuDat(const QString &slozka)
{
    TStavSlozky stav;
    if (!QFileInfo(slozka).isDir())
        return stav;
    const bool uplna = SouborJe(slozka, "VOLMARKPor.db") && SouborJe(slozka, "VOLMARKDre.db")
        && SouborJe(slozka, "VOLMARKTlo.db") && SouborJe(slozka, "VOLMARKSes.db") && SouborJe(slozka, "VOLMARKVys.db");
    stav.DataPrazdna = !SouborJe(slozka, "VOLMARKPor.db") && !SouborJe(slozka, "VOLMARKDre.px")
        && !SouborJe(slozka, "VOLMARKTlo.db") && !SouborJe(slozka, "VOLMARKSes.db") && !SouborJe(slozka, "VOLMARKVys.db");
    stav.DataUplna = uplna || stav.DataPrazdna;
    return stav;
}

// Creates only what is not there; a table that exists keeps its layout, and its new fields come
// from UpravTabulky.
void ZalozTabulky(Database &db)
{
    for (const TTabulka &t : Tabulky())
        if (!db.tableExists(t.Jmeno))
            (void)db.createTable(t.Jmeno, t.Pole, t.Klic);
}

void ZrusTabulky(Database &db)
{
    for (const TTabulka &t : Tabulky())
        if (db.tableExists(t.Jmeno))
            db.deleteTable(t.Jmeno);
}

// Returns false, with neither tables nor notebook changed, when the key has no row: it fills
// stands but does not add them. Values are checked before any table is opened, so one that does
// not fit its column stops the save early.
bool UlozPorost(Database &db, TZapisnik &zapisnik, int klic)
{
    OverHodnoty(zapisnik);
    TOtevreneTabulky t(db);
    if (!t[Por].findKey({klic}))
        return false;
    {
        // The old rows go and the new come in the same commit: a failure
        // leaves the stand as it was stored.
        platform::data::CommitGroup zapis(t.Vsechny());
        // Must come first: it removes the old rows and leaves the cursor on the stand's row, which
        // ZapisPorost then edits.
        Vyprazdni(t, klic);
        ZapisPorost(t, zapisnik, klic);
        zapis.commit();
    }
    // Set only after the commit, so a failed save does not leave the notebook marked as stored.
    zapisnik.KlicZaznamu = klic;
    zapisnik.Priznaky.Ulozeno = true;
    return true;
}

// Returns the messages about classes that had to be moved. The notebook is emptied before the key
// is looked up, so an unknown key leaves it empty and gives no message.
QStringList NactiPorost(Database &db, TZapisnik &z, int klic)
{
    QStringList zpravy;
    z.ZrusVsechnyDreviny();
    TOtevreneTabulky t(db);
    Table &por = t[Por];
    if (!por.findKey({klic}))
        return zpravy;
    TManualy225 &m = z.Manualy;
    m.PLOCHA = por.asFloat(u"PLOCHA");
    m.VEK = static_cast<int>(por.asInteger(u"VEK"));
    m.POPIS = por.asString(u"POPIS");
    m.KOMENT = por.asString(u"KOMENT");
    m.DATUM = por.asString(u"DATUM");
    m.LHC_NAZ = por.asString(u"LHC_NAZ");
    z.KodPorostu = por.asString(u"KODPOROSTU");
    z.Oznaceni = OznaceniRadku(por);
    // Decided by the summary rows found below, not by the SOUHRN column.
    m.Souhrn = false;
    ProRadky(t[Dre], klic, QString(), [&](Table &dre) {
        TManual225 r = ZaznamZRadku(dre);
        const QString zkr = dre.asString(u"DR_ZKR");
        double prvni = PrvniStredProSirku(r.TL_INTERVAL);
        // A stored first centre takes precedence over the usual one for the width; its decimals
        // are cut off, so 10.9 becomes 10.
        if (!dre.isNull(u"TL_MIN") && dre.asFloat(u"TL_MIN") != 0)
            prvni = static_cast<double>(static_cast<long long>(dre.asFloat(u"TL_MIN")));
        // The notebook has a single class layout, which each species sets anew; after the loop it
        // is that of the last one read.
        z.NastavTlStupne(r.TL_INTERVAL >= 1 ? r.TL_INTERVAL : 4, prvni);
        const TTlStupne &ts = z.TlStupne;
        r.TL_MIN = ts.Prvni;
        // One entry more than there are classes, for the total in entry 0.
        r.TlStupne.resize(static_cast<std::size_t>(ts.Pocet) + 1);
        r.POCET_TL = static_cast<std::int16_t>(r.TlStupne.size());
        for (int k = 1; k <= ts.Pocet; ++k)
            r.TlStupne[static_cast<std::size_t>(k)].TLOUSTKA = ts.Stred(k);
        TTlStupen &celkem = r.TlStupne[0];
        ProRadky(t[Tlo], klic, zkr, [&](Table &tlo) {
            double d = 0;
            const std::size_t k = TridaTloustky(tlo, ts, r.TlStupne.size(), zpravy, d);
            if (k == 0)
                return;
            TTlStupen &s = r.TlStupne[k];
            s = {d, tlo.asFloat(u"CETNOST"), tlo.asFloat(u"OBJEMJ"), tlo.asFloat(u"OBJEMC")};
            celkem.CETNOST += s.CETNOST;
            celkem.OBJEMC += s.OBJEMC;
        });
        // The mean per tree, skipped when nothing was counted to avoid dividing by zero: OBJEMC
        // 0.2 over 4 trees gives 0.05.
        if (celkem.CETNOST > 0)
            celkem.OBJEMJ = celkem.OBJEMC / celkem.CETNOST;
        PridejVysky(t[Vys], klic, zkr, r);
        bool prvniSouhrn = true;
        ProRadky(t[Ses], klic, zkr, [&](Table &ses) {
            m.Souhrn = true;
            // Only the first summary row of a species fills the record; further ones are passed
            // over.
            if (!prvniSouhrn)
                return;
            prvniSouhrn = false;
            r.DR_KOD = static_cast<int>(ses.asInteger(u"DR_KOD"));
            r.DR_G = ses.asFloat(u"DR_G");
            r.DR_PLO = ses.asFloat(u"DR_PLO");
            r.DR_PLO_RED = ses.asFloat(u"DR_PLO_RED");
            r.DR_PLO_RHA = ses.asFloat(u"DR_PLO_RHA");
            r.DR_ZAKM = ses.asFloat(u"DR_ZAKM");
            r.DR_ZAS_CEL = ses.asFloat(u"DR_ZAS_CEL");
            r.DR_ZAST = ses.asFloat(u"DR_ZAST");
            r.GHA = ses.asFloat(u"GHA");
            r.JEHL = ses.asBoolean(u"JEHL");
            r.ZAKM = ses.asFloat(u"ZAKM");
            r.ZHA = ses.asFloat(u"ZHA");
        });
        m.Pridej(std::move(r));
    });
    return zpravy;
}

// The row stays with its key and USED false, ready for a later UlozPorost.
void ZrusPorost(Database &db, int klic)
{
    TOtevreneTabulky t(db);
    platform::data::CommitGroup zapis(t.Vsechny());
    Vyprazdni(t, klic);
    zapis.commit();
}

// Compares the text, so unlike the lookup of open tables it takes any equal string. The reference
// stays valid for the whole run.
const FieldDefs &PoleTabulky(const QString &tabulka)
{
    for (const TTabulka &t : Tabulky())
        if (t.Jmeno == tabulka)
            return t.Pole;
    throw DataError(QStringLiteral("Tabulka %1 nepatří do databáze Volmark.").arg(tabulka));
}

// Adds the fields that are not there yet, then corrects the rows in one commit. A second run finds
// nothing left to correct, so it can be called on tables already upgraded.
void UpravTabulky(Database &db)
{
    const FieldDefs &poleDre = PoleTabulky(Dre);
    const FieldDefs &polePor = PoleTabulky(Por);
    const auto pole = [](const FieldDefs &pole, const char *jmeno) {
        for (const FieldDef &f : pole)
            if (f.name == QLatin1StringView(jmeno))
                return f;
        throw DataError(QString::fromLatin1(jmeno));
    };
    if (!db.openTable(Dre)->hasField(u"TL_MIN"))
        db.addField(Dre, pole(poleDre, "TL_MIN"));
    FieldDefs chybi;
    {
        // Closed at the end of the block, before addFields changes the table.
        auto por = db.openTable(Por);
        for (const char *jmeno : {"VYPOCTENO", "SOUHRN"})
            if (!por->hasField(QString::fromLatin1(jmeno)))
                chybi << pole(polePor, jmeno);
    }
    if (!chybi.isEmpty())
        db.addFields(Por, chybi);

    // Opened only now, so that the handles know the fields just added.
    TOtevreneTabulky t(db);
    platform::data::CommitGroup zapis(t.Vsechny());
    Table &dre = t[Dre];
    for (dre.first(); !dre.eof(); dre.next()) {
        const qint64 sirka = dre.asInteger(u"TL_INTERVAL");
        // Widths from 1 to 4 are kept; anything else, null included, becomes 4.
        const bool spatnaSirka = dre.isNull(u"TL_INTERVAL") || sirka < 1 || sirka > 4;
        // Zero counts as no first centre, the same reading as in NactiPorost.
        const bool bezPrvni = dre.isNull(u"TL_MIN") || dre.asFloat(u"TL_MIN") == 0;
        if (!spatnaSirka && !bezPrvni)
            continue;
        dre.edit();
        const int opravena = spatnaSirka ? 4 : static_cast<int>(sirka);
        dre.setValue(u"TL_INTERVAL", opravena);
        // Uses the corrected width. A first centre that is already there stays, even if the width
        // was replaced.
        if (bezPrvni)
            dre.setValue(u"TL_MIN", PrvniStredProSirku(opravena));
        dre.post();
    }
    // With both flags already present their stored values are kept; if either was added, both are
    // worked out again for every stand below.
    if (chybi.isEmpty()) {
        zapis.commit();
        return;
    }
    Table &por = t[Por];
    for (por.first(); !por.eof(); por.next()) {
        const int klic = static_cast<int>(por.asInteger(u"KLIC"));
        // Both start true and one species can turn them off, so a stand without species ends up
        // computed and summarised.
        bool vypocteno = true;
        bool souhrn = true;
        ProRadky(t[Dre], klic, QString(), [&](Table &d) {
            vypocteno = vypocteno && d.asBoolean(u"VYPOCTENO");
            const QString zkr = d.asString(u"DR_ZKR");
            double objem = 0;
            ProRadky(t[Tlo], klic, zkr, [&](Table &tlo) { objem += tlo.asFloat(u"OBJEMC"); });
            double zasoba = 0;
            bool prvni = true;
            ProRadky(t[Ses], klic, zkr, [&](Table &ses) {
                if (prvni)
                    zasoba = ses.asFloat(u"DR_ZAS_CEL");
                prvni = false;
            });
            // The sum of the class volumes must equal the DR_ZAS_CEL of the first summary row
            // exactly. A species without a summary row counts as 0, so it passes only if its
            // classes add up to 0 as well.
            souhrn = souhrn && objem == zasoba;
        });
        por.edit();
        por.setValue(u"VYPOCTENO", vypocteno);
        por.setValue(u"SOUHRN", souhrn);
        por.post();
    }
    zapis.commit();
}

// Adds the stored counts and heights to what the notebook already holds. On a different class
// width it returns false with a message before changing the notebook; the messages about moved
// classes also go into zpravy.
bool PrictiPorost(Database &db, TZapisnik &z, int klic, QStringList &zpravy)
{
    TOtevreneTabulky t(db);
    bool prvni = true;
    bool jinaSirka = false;
    ProRadky(t[Dre], klic, QString(), [&](Table &dre) {
        // Only the first species is compared. A stand without species has no width to differ, so
        // it passes and adds no trees.
        if (prvni)
            jinaSirka = dre.asInteger(u"TL_INTERVAL") != z.TlStupne.Sirka;
        prvni = false;
    });
    if (jinaSirka) {
        zpravy << QStringLiteral("Nesouhlasí šířka tloušťkového stupně");
        return false;
    }
    TManualy225 &m = z.Manualy;
    // The summary was made for the old counts and does not fit the new ones.
    m.Souhrn = false;
    ProRadky(t[Dre], klic, QString(), [&](Table &dre) {
        const QString zkr = dre.asString(u"DR_ZKR");
        int i = m.IndexOf(zkr);
        // A species not yet listed gets a record with empty classes, which the code below then
        // fills just like one already there.
        if (i < 0) {
            TManual225 novy = ZaznamZRadku(dre);
            const int sirka = novy.TL_INTERVAL;
            novy.TL_MIN = PrvniStredProSirku(sirka);
            // At least 1, because entry 0 is written below in any case; the upper limit keeps a
            // damaged count from making a huge record.
            novy.POCET_TL = static_cast<std::int16_t>(std::clamp<qint64>(dre.asInteger(u"POCET_TL"), 1, MaxTlStupnu));
            novy.TlStupne.resize(static_cast<std::size_t>(novy.POCET_TL));
            for (std::size_t k = 1; k < novy.TlStupne.size(); ++k)
                novy.TlStupne[k].TLOUSTKA = novy.TL_MIN + (static_cast<double>(k) - 1) * sirka;
            m.Pridej(std::move(novy));
            i = m.Count() - 1;
        }
        TManual225 &r = m[i];
        r.VYPOC_TL = false;
        r.VYPOCTENO = false;
        // Cleared and added up again over all classes after the scan, so trees that were already
        // there are not counted twice.
        r.TlStupne[0] = {};
        ProRadky(t[Tlo], klic, zkr, [&](Table &tlo) {
            double d = 0;
            // The class comes from the notebook's layout but the limit from this record's own
            // length; a class beyond it is left out.
            const std::size_t k = TridaTloustky(tlo, z.TlStupne, r.TlStupne.size(), zpravy, d);
            if (k == 0)
                return;
            TTlStupen &s = r.TlStupne[k];
            s.CETNOST += tlo.asFloat(u"CETNOST");
            // The volumes were worked out for the earlier count and no longer fit the class.
            s.OBJEMJ = 0;
            s.OBJEMC = 0;
        });
        for (std::size_t k = 1; k < r.TlStupne.size(); ++k)
            r.TlStupne[0].CETNOST += r.TlStupne[k].CETNOST;
        PridejVysky(t[Vys], klic, zkr, r);
    });
    return true;
}
