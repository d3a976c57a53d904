/*
 * Stores stands and their notebooks in four tables tied together by KLIC: SorPor has a row per
 * stand, SorZap the counts, SorVys the measured heights and diameters, SorSest the results per
 * species. UlozAVypocti recalculates the notebook, checks it and replaces the stand's rows in the
 * last three; NactiZapisnik rebuilds the grids from SorZap and SorVys and calculates the totals
 * anew instead of reading SorSest. Changes that belong together share one CommitGroup.
 * ZalozTabulky creates SorPor without KODPOROSTU, which UlozPorost writes, so UpgradeStruktury has
 * to run in between.
 */
#include "programs/Sorbel/databaze/SorData.h"

#include "programs/Sorbel/core/SorKoef.h"
#include "programs/Sorbel/core/SorZapisnik.h"
#include "forest/mensuration/TabulkovaZasoba.h"
#include "platform/data/ColumnChecks.h"
#include "platform/data/CommitGroup.h"
#include "platform/data/DataError.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/text/PathResolver.h"
#include "platform/text/Rounding.h"

#include <QFileInfo>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace sorbel {

using platform::data::DataError;
using platform::data::Database;
using platform::data::FieldDefs;
using platform::data::Table;

namespace {

// The column kinds by the names of the tables' SQL.
constexpr auto Integer = &platform::data::integerField;
constexpr auto Smallint = &platform::data::smallintField;
constexpr auto Char = &platform::data::stringField;
constexpr auto Float = &platform::data::floatField;
constexpr auto Boolean = &platform::data::booleanField;
constexpr auto Memo = &platform::data::memoField;

const FieldDefs PolePor{Integer("KLIC"), Boolean("USED"),   Integer("LHC_KOD"), Char("LHC_NAZ", 80),
                        Smallint("ODD"), Char("DIL", 1),    Char("POR", 1),     Char("PSK", 15),
                        Char("ETAZ", 3), Float("PLOCHA"),   Integer("VEK"),     Char("POPIS", 80),
                        Memo("KOMENT")};
// One row per point and species with a count above 0. Slope and instrument factor have no table of
// their own and are repeated in each row.
const FieldDefs PoleZap{Integer("KLIC"), Smallint("STANOVISKO"), Float("SVAH"),      Float("OPRAVNY_KOEF"),
                        Char("DR_ZKR", 3), Smallint("DR_KOD"),   Smallint("POR_V_ZAP"), Float("ZAUJATO")};
// There is no column for the species' position here, so NactiZapisnik finds the place of a
// measurement by point number and abbreviation.
const FieldDefs PoleVys{Integer("KLIC"), Smallint("STANOVISKO"), Char("DR_ZKR", 3), Smallint("DR_KOD"),
                        Float("VYSKA"),  Float("TLOUSTKA")};
const FieldDefs PoleSest{Integer("KLIC"),   Float("PLOCHA"),     Float("ZAKM"),       Char("DR_ZKR", 3),
                         Smallint("DR_KOD"), Smallint("POR_V_ZAP"), Float("DR_ZAKM"),  Float("DR_PLO"),
                         Float("DR_PLO_RED"), Float("DR_PLO_RHA"), Float("DR_ZAST"),   Boolean("JEHL"),
                         Float("ZAUJATO"),  Float("VYSKA"),      Float("TLOUSTKA"),   Float("JVT"),
                         Float("GHA"),      Float("ZTJ"),        Float("ZTL"),        Float("ZT"),
                         Float("ZHA"),      Float("ZHA_JEHL"),   Float("ZHA_LIST"),   Float("DR_ZAS_J"),
                         Float("DR_ZAS_L"), Float("DR_ZAS_CEL")};

bool SouborJe(const QString &slozka, const char *jmeno)
{
    return QFileInfo::exists(platform::text::PathResolver::entryPath(slozka, QString::fromLatin1(jmeno)));
}

constexpr auto OverText = &platform::data::checkText;
constexpr auto OverCislo = &platform::data::checkSmallint;

void SmazRadky(Table &t, int klic)
{
    // After remove() the cursor is expected on the following row, so next() is called only when a
    // row is kept; calling it in both cases would skip rows.
    t.first();
    while (!t.eof()) {
        if (t.asInteger(u"KLIC") == klic)
            t.remove();
        else
            t.next();
    }
}

TPorost PorostZRadku(const Table &t)
{
    // The values are matched to the members of TPorost by position, so the order here has to
    // follow its declaration. KODPOROSTU is not read because KodPorostu derives it from the other
    // fields.
    return {static_cast<int>(t.asInteger(u"KLIC")), t.asInteger(u"LHC_KOD"), t.asString(u"LHC_NAZ"),
            t.asInteger(u"ODD"),  t.asString(u"DIL"),  t.asString(u"POR"),   t.asString(u"PSK"),
            t.asString(u"ETAZ"),  t.asFloat(u"PLOCHA"), t.asInteger(u"VEK"), t.asString(u"POPIS"),
            t.asString(u"KOMENT")};
}

/// One stored row of the notebook: a point's count or measured mean.
struct TZaznamZap
{
    int Stanovisko;
    double Svah;
    // Position of the species in the notebook, from 1; it keeps the column order across saving and
    // loading.
    int Poradi;
    QString Zkratka;
    // The count in the list of counts, the height in the list of measurements; Tloustka is filled
    // only in the latter.
    double Hodnota;
    double Tloustka = 0;
};

/// The notebook's rows, checked against their columns: the counts and the
/// measured means.
void RadkyZapisniku(const TSorZapisnik &z, std::vector<TZaznamZap> &zaujato, std::vector<TZaznamZap> &vysky)
{
    const int n = z.PocetDrevin();
    for (int r = 1; r <= z.PocetStanovisek(); ++r) {
        bool cislo = false;
        const QString stitek = z.SGZaujKm.Bunka(r, 0).trimmed();
        // Parsed as a 64-bit number so that OverCislo sees a large label whole, before it is
        // narrowed to int. A label that is no number is replaced by the row's position.
        long long stanovisko = stitek.toLongLong(&cislo);
        if (!cislo)
            stanovisko = r;
        const double svah = CisloZTextu(z.SGZaujKm.Bunka(r, 1), 0);
        for (int i = 1; i <= n; ++i) {
            const QString zkratka = z.SGZaujKm.Bunka(0, 1 + i);
            const double pocet = CisloZTextu(z.SGZaujKm.Bunka(r, 1 + i), 0);
            const QString h = z.SGVysTlou.Bunka(r, 2 * i).trimmed();
            const QString d = z.SGVysTlou.Bunka(r, 2 * i - 1).trimmed();
            // A cell pair is worth storing if there is a count above 0 or both height and
            // diameter. A lone height or diameter is passed over, and a count without a full pair
            // yields a count row only.
            if (!(pocet > 0) && (h.isEmpty() || d.isEmpty()))
                continue;
            OverCislo(stanovisko, "STANOVISKO");
            OverText(zkratka, 3, "DR_ZKR");
            if (pocet > 0)
                zaujato.push_back({static_cast<int>(stanovisko), svah, i, zkratka, pocet});
            // The slope is 0 here because SorVys has no column for it.
            if (!h.isEmpty() && !d.isEmpty())
                vysky.push_back({static_cast<int>(stanovisko), 0, i, zkratka, CisloZTextu(h, 0), CisloZTextu(d, 0)});
        }
    }
}

// Only appends; the caller removes the stand's old rows and holds the commit group around both
// steps.
void ZapisZapisnik(Table &zap, Table &vys, const TSorZapisnik &z, int klic)
{
    std::vector<TZaznamZap> zaujato, vysky;
    RadkyZapisniku(z, zaujato, vysky);
    const double k = CisloZTextu(z.EOprKoef, 1);
    for (const TZaznamZap &r : zaujato) {
        zap.append();
        zap.setValue(u"KLIC", klic);
        zap.setValue(u"STANOVISKO", r.Stanovisko);
        zap.setValue(u"SVAH", r.Svah);
        zap.setValue(u"OPRAVNY_KOEF", k);
        zap.setValue(u"POR_V_ZAP", r.Poradi);
        zap.setValue(u"DR_ZKR", r.Zkratka);
        zap.setValue(u"ZAUJATO", r.Hodnota);
        zap.post();
    }
    for (const TZaznamZap &r : vysky) {
        vys.append();
        vys.setValue(u"KLIC", klic);
        vys.setValue(u"STANOVISKO", r.Stanovisko);
        vys.setValue(u"DR_ZKR", r.Zkratka);
        vys.setValue(u"VYSKA", r.Hodnota);
        vys.setValue(u"TLOUSTKA", r.Tloustka);
        vys.post();
    }
}

/// The results of one species, as `SpoctiVysledkyPorostu` computes them.
struct TVysledek
{
    QString Zkratka;
    int Kod = 0;
    int Poradi = 0;
    double G = 0, H = 0, D = 0, JVT = 0, Z = 0, ZT = 0;
    // Rha is Z divided by the table stock ZT, Zakm ten times that, and Zast the species' share in
    // the sum of Zakm, in percent.
    double Rha = 0, Zakm = 0, Zast = 0;
};

void SpoctiVysledkyPorostu(Table &sest, const TSorZapisnik &z, int klic, double plocha,
                           const std::vector<TDrevinaSeznamu> &seznam)
{
    // Without a positive area the stand counts as 1, which makes the totals for the stand equal to
    // those per hectare.
    const double a = plocha > 0 ? plocha : 1;
    std::vector<TVysledek> vysledky;
    for (int i = 1; i <= z.PocetDrevin(); ++i) {
        TVysledek v;
        v.G = CisloZTextu(z.SGZaujKmCel.Bunka(0, 1 + i), 0);
        // A species without basal area gets no result row, but the others keep their notebook
        // position in Poradi.
        if (!(v.G > 0))
            continue;
        v.Zkratka = z.SGZaujKm.Bunka(0, 1 + i);
        v.Kod = KodDreviny(seznam, v.Zkratka);
        v.Poradi = i;
        v.D = CisloZTextu(z.SGVysTlCel.Bunka(0, 2 * i - 1), 0);
        v.H = CisloZTextu(z.SGVysTlCel.Bunka(0, 2 * i), 0);
        v.JVT = CisloZTextu(z.SGVysTlCel.Bunka(1, 2 * i), 0);
        v.Z = CisloZTextu(z.SGZaujKmCel.Bunka(1, 1 + i), 0);
        TTabulkovaZasoba t;
        (void)TabulkovaZasoba(SkupinaObjemu(v.Zkratka), platform::text::roundHalfEvenToInt32(v.D),
                              platform::text::roundHalfEvenToInt32(v.H), t);
        v.ZT = t.T;
        // With no table stock the ratio is 0: the species still gets a row but adds nothing to the
        // sum. A Z of 48 against a ZT of 400 gives Rha 0.12 and Zakm 1.2.
        v.Rha = v.ZT > 0 ? v.Z / v.ZT : 0;
        v.Zakm = 10 * v.Rha;
        OverCislo(v.Kod, "DR_KOD");
        vysledky.push_back(v);
    }
    // Shares need the sum over the species, so rows are written in a second pass. Zakm of 1.2 and
    // 3.6 sum to 4.8, and the first species gets 25 percent; with an area of 2 its DR_PLO is 0.5.
    double s = 0;
    for (const TVysledek &v : vysledky)
        s += v.Zakm;
    for (TVysledek &v : vysledky) {
        v.Zast = s > 0 ? v.Zakm / s * 100 : 0;
        // Codes below 40 fill the columns ZTJ, ZHA_JEHL and DR_ZAS_J, the others ZTL, ZHA_LIST and
        // DR_ZAS_L; the opposite column of each pair is not set.
        const bool jehl = v.Kod < 40;
        sest.append();
        sest.setValue(u"KLIC", klic);
        sest.setValue(u"PLOCHA", a);
        sest.setValue(u"ZAKM", s);
        sest.setValue(u"DR_ZKR", v.Zkratka);
        sest.setValue(u"DR_KOD", v.Kod);
        sest.setValue(u"POR_V_ZAP", v.Poradi);
        sest.setValue(u"JEHL", jehl);
        sest.setValue(u"ZAUJATO", v.G);
        sest.setValue(u"VYSKA", v.H);
        sest.setValue(u"TLOUSTKA", v.D);
        sest.setValue(u"ZT", v.ZT);
        sest.setValue(jehl ? u"ZTJ" : u"ZTL", v.ZT);
        sest.setValue(u"JVT", v.JVT);
        sest.setValue(u"GHA", v.G);
        sest.setValue(u"ZHA", v.Z);
        sest.setValue(jehl ? u"ZHA_JEHL" : u"ZHA_LIST", v.Z);
        sest.setValue(u"DR_PLO_RHA", v.Rha);
        sest.setValue(u"DR_ZAKM", v.Zakm);
        sest.setValue(u"DR_PLO_RED", v.Rha * a);
        sest.setValue(u"DR_ZAS_CEL", v.Z * a);
        sest.setValue(jehl ? u"DR_ZAS_J" : u"DR_ZAS_L", v.Z * a);
        sest.setValue(u"DR_ZAST", v.Zast);
        sest.setValue(u"DR_PLO", v.Zast * a / 100);
        sest.post();
    }
}

} // namespace

TStavSlozky OverSlozku(const QString &slozka)
{
    TStavSlozky stav;
    if (slozka.isEmpty() || !QFileInfo(slozka).isDir())
        return stav;
    // Only SorPor is expected with a .px file, the primary index of a Paradox table.
    const char *soubory[] = {"SorPor.db", "SorPor.px", "SorZap.db", "SorVys.db", "SorSest.db"};
    bool vse = true, zadny = true;
    for (const char *s : soubory) {
        const bool je = SouborJe(slozka, s);
        vse = vse && je;
        zadny = zadny && !je;
    }
    stav.DataPrazdna = zadny;
    // A folder with none of the files also counts as complete, since the tables can still be
    // created there. If just some exist, both flags are false.
    stav.DataUplna = vse || zadny;
    return stav;
}

const FieldDefs &PoleTabulky(const QString &tabulka)
{
    if (tabulka == SorPor)
        return PolePor;
    if (tabulka == SorZap)
        return PoleZap;
    if (tabulka == SorVys)
        return PoleVys;
    // Any name other than the three above gets the fields of SorSest.
    return PoleSest;
}

void ZalozTabulky(Database &db)
{
    // An existing table is deleted first, so this discards stored data. SorPor alone is created
    // with 1 as the last argument, and it is also the one table searched with findKey.
    for (const QString *t : {&SorPor, &SorZap, &SorVys, &SorSest}) {
        if (db.tableExists(*t))
            db.deleteTable(*t);
        (void)db.createTable(*t, PoleTabulky(*t), *t == SorPor ? 1 : 0);
    }
}

TVychoziLHC UpgradeStruktury(Database &db)
{
    const auto chybi = [&db](const QString &tabulka, const char *sloupec) {
        return !db.openTable(tabulka)->hasField(QString::fromLatin1(sloupec));
    };
    const auto vyplnVse = [&db](const QString &tabulka, const char16_t *sloupec, const QVariant &hodnota) {
        auto t = db.openTable(tabulka);
        platform::data::CommitGroup zapis({t.get()});
        for (t->first(); !t->eof(); t->next()) {
            t->edit();
            t->setValue(sloupec, hodnota);
            t->post();
        }
        zapis.commit();
    };
    if (chybi(SorSest, "STRANKA"))
        db.addField(SorSest, Smallint("STRANKA"));
    // Rows from before the column existed get the neutral value, a slope of 0 here and a factor of
    // 1 below, so neither changes G/ha when the notebook is loaded.
    if (chybi(SorZap, "SVAH")) {
        db.addField(SorZap, Float("SVAH"));
        vyplnVse(SorZap, u"SVAH", 0.0);
    }
    if (chybi(SorZap, "OPRAVNY_KOEF")) {
        db.addField(SorZap, Float("OPRAVNY_KOEF"));
        vyplnVse(SorZap, u"OPRAVNY_KOEF", 1.0);
    }
    if (chybi(SorPor, "KODPOROSTU"))
        db.addField(SorPor, Char("KODPOROSTU", 30));
    TVychoziLHC lhc;
    bool nalezeno = false;
    // Opened only after the columns were added, because the loop below reads and writes
    // KODPOROSTU.
    auto por = db.openTable(SorPor);
    platform::data::CommitGroup zapis({por.get()});
    for (por->first(); !por->eof(); por->next()) {
        const TPorost p = PorostZRadku(*por);
        // Cut to the column's width so that a long code cannot stop the upgrade; UlozPorost checks
        // the length instead. Rows whose code already agrees are not edited.
        const QString kod = KodPorostu(p).left(30);
        if (por->asString(u"KODPOROSTU") != kod) {
            por->edit();
            por->setValue(u"KODPOROSTU", kod);
            por->post();
        }
        // The first stand in use, in table order, supplies the default LHC for new stands; with
        // none in use the result keeps its initial values.
        if (!nalezeno && por->asBoolean(u"USED")) {
            lhc = {p.LHC_KOD, p.LHC_NAZ};
            nalezeno = true;
        }
    }
    zapis.commit();
    return lhc;
}

QString OznaceniPorostu(const TPorost &p)
{
    return QString::number(p.ODD) + p.DIL + p.POR + p.PSK + p.ETAZ;
}

QString KodPorostu(const TPorost &p)
{
    // The parts are joined without separators: LHC 123, ODD 45, DIL A, POR b, an empty PSK and
    // ETAZ 1 give 12345Ab1.
    QString kod = QString::number(p.LHC_KOD) + OznaceniPorostu(p);
    kod.remove(QLatin1Char(' '));
    return kod;
}

TPorost NactiPorost(Database &db, int klic)
{
    auto por = db.openTable(SorPor);
    // An unknown key gives a default TPorost rather than an error. USED is not looked at, so a
    // released row is returned too.
    if (!por->findKey({klic}))
        return {};
    return PorostZRadku(*por);
}

void UlozPorost(Database &db, const TPorost &p)
{
    // The checks come before the table is opened, so a refused value leaves the stored stand as it
    // was.
    OverText(p.LHC_NAZ, 80, "LHC_NAZ");
    OverText(p.DIL, 1, "DIL");
    OverText(p.POR, 1, "POR");
    OverText(p.PSK, 15, "PSK");
    OverText(p.ETAZ, 3, "ETAZ");
    OverText(p.POPIS, 80, "POPIS");
    OverText(p.KOMENT, -1, "KOMENT");
    // Each part can fit its own column while the whole does not: the texts alone may take 20
    // characters, and the two numbers can add more than 10.
    OverText(KodPorostu(p), 30, "KODPOROSTU");
    OverCislo(p.ODD, "ODD");
    auto por = db.openTable(SorPor);
    if (!por->findKey({p.KLIC}))
        throw DataError(QStringLiteral("Porost %1 v tabulce SorPor není.").arg(p.KLIC));
    platform::data::CommitGroup zapis({por.get()});
    por->edit();
    por->setValue(u"LHC_KOD", p.LHC_KOD);
    por->setValue(u"LHC_NAZ", p.LHC_NAZ);
    por->setValue(u"ODD", p.ODD);
    por->setValue(u"DIL", p.DIL);
    por->setValue(u"POR", p.POR);
    por->setValue(u"PSK", p.PSK);
    por->setValue(u"ETAZ", p.ETAZ);
    por->setValue(u"PLOCHA", p.PLOCHA);
    por->setValue(u"VEK", p.VEK);
    por->setValue(u"POPIS", p.POPIS);
    por->setValue(u"KOMENT", p.KOMENT);
    por->setValue(u"KODPOROSTU", KodPorostu(p));
    por->post();
    zapis.commit();
}

std::vector<TPorost> PouzitePorosty(Database &db)
{
    std::vector<TPorost> porosty;
    auto por = db.openTable(SorPor);
    for (por->first(); !por->eof(); por->next())
        if (por->asBoolean(u"USED"))
            porosty.push_back(PorostZRadku(*por));
    // KLIC comes last in the comparison, so stands with the same designation still have a fixed
    // order. ODD is compared as a number, which puts 9 before 10.
    std::stable_sort(porosty.begin(), porosty.end(), [](const TPorost &a, const TPorost &b) {
        return std::tie(a.LHC_KOD, a.ODD, a.DIL, a.POR, a.PSK, a.ETAZ, a.KLIC)
             < std::tie(b.LHC_KOD, b.ODD, b.DIL, b.POR, b.PSK, b.ETAZ, b.KLIC);
    });
    return porosty;
}

int NovyPorost(Database &db, const TVychoziLHC &lhc)
{
    auto por = db.openTable(SorPor);
    platform::data::CommitGroup zapis({por.get()});
    int klic = 0;
    for (por->first(); !por->eof(); por->next()) {
        // A row released by ZrusPorost is reused with its key before a new one is added. The loop
        // stops with that row in edit mode, and the common post() below finishes either the edit
        // or the append.
        if (!por->asBoolean(u"USED")) {
            klic = static_cast<int>(por->asInteger(u"KLIC"));
            por->edit();
            break;
        }
    }
    if (klic == 0) {
        // Keys in use 1, 2 and 5 give 6, and an empty table gives 1. Key 0 means above that no
        // free row was found.
        qint64 nejvetsi = 0;
        for (por->first(); !por->eof(); por->next())
            nejvetsi = std::max(nejvetsi, por->asInteger(u"KLIC"));
        klic = static_cast<int>(nejvetsi + 1);
        por->append();
        por->setValue(u"KLIC", klic);
    }
    por->setValue(u"USED", true);
    por->setValue(u"LHC_KOD", lhc.LHC_KOD);
    por->setValue(u"LHC_NAZ", lhc.LHC_NAZ);
    por->post();
    zapis.commit();
    return klic;
}

void ZrusPorost(Database &db, int klic)
{
    auto por = db.openTable(SorPor);
    auto zap = db.openTable(SorZap);
    auto vys = db.openTable(SorVys);
    auto sest = db.openTable(SorSest);
    platform::data::CommitGroup zapis({por.get(), zap.get(), vys.get(), sest.get()});
    if (por->findKey({klic})) {
        por->edit();
        // The row stays with its key so that NovyPorost can hand it out again. Going through the
        // actual fields also empties columns added by UpgradeStruktury; USED is emptied too and
        // then set to false.
        for (int i = 0; i < por->fields().size(); ++i)
            if (por->fields()[i].name != QLatin1StringView("KLIC"))
                por->setNull(i);
        por->setValue(u"USED", false);
        por->post();
    }
    // In the same commit as the release, because rows left under this key would turn up in the
    // next stand that gets it.
    for (Table *t : {zap.get(), vys.get(), sest.get()})
        SmazRadky(*t, klic);
    zapis.commit();
}

void SmazDataPorostu(Database &db, int klic)
{
    // Unlike ZrusPorost this leaves SorPor alone: the stand keeps its key and description and
    // loses its notebook and results.
    auto zap = db.openTable(SorZap);
    auto vys = db.openTable(SorVys);
    auto sest = db.openTable(SorSest);
    platform::data::CommitGroup zapis({zap.get(), vys.get(), sest.get()});
    for (Table *t : {zap.get(), vys.get(), sest.get()})
        SmazRadky(*t, klic);
    zapis.commit();
}

void UlozAVypocti(Database &db, TSorZapisnik &z, int klic, const std::vector<TDrevinaSeznamu> &seznam)
{
    // The results are later read from the texts of the totals grids, so these have to match the
    // cells first.
    z.Prepocti();
    {
        // Every value is checked before a table changes.
        std::vector<TZaznamZap> zaujato, vysky;
        // The lists are thrown away; the call is made for its column checks, and ZapisZapisnik
        // collects the rows again.
        RadkyZapisniku(z, zaujato, vysky);
    }
    // The area comes from the stored stand, so a changed area must be saved with UlozPorost
    // beforehand to count here.
    const double plocha = NactiPorost(db, klic).PLOCHA;
    auto zap = db.openTable(SorZap);
    auto vys = db.openTable(SorVys);
    auto sest = db.openTable(SorSest);
    {
        // The old rows go and the new come in one commit: a failure on the
        // way leaves the stand as it was stored.
        platform::data::CommitGroup zapis({zap.get(), vys.get(), sest.get()});
        for (Table *t : {zap.get(), vys.get(), sest.get()})
            SmazRadky(*t, klic);
        // For a notebook without counts the old rows are removed and nothing is written in their
        // place.
        if (!z.JeZapisnikPrazdny()) {
            // The typed factor is replaced by the number it was read as, so an unreadable text
            // becomes 1 and the notebook shows what is stored.
            z.EOprKoef = TextCisla(CisloZTextu(z.EOprKoef, 1));
            ZapisZapisnik(*zap, *vys, z, klic);
            SpoctiVysledkyPorostu(*sest, z, klic, plocha, seznam);
        }
        zapis.commit();
    }
    // Reached only after the commit; if something throws earlier, the notebook stays marked as
    // changed.
    z.Zmeneno = false;
}

void NactiZapisnik(Database &db, TSorZapisnik &z, int klic)
{
    z.VycistiZapisnik();
    struct TRadek
    {
        int Stanovisko;
        double Svah;
        QString Zkratka;
        int Poradi;
        double Zaujato;
        double Koef;
    };
    std::vector<TRadek> radky;
    {
        auto zap = db.openTable(SorZap);
        for (zap->first(); !zap->eof(); zap->next())
            if (zap->asInteger(u"KLIC") == klic)
                radky.push_back({static_cast<int>(zap->asInteger(u"STANOVISKO")), zap->asFloat(u"SVAH"),
                                 zap->asString(u"DR_ZKR"), static_cast<int>(zap->asInteger(u"POR_V_ZAP")),
                                 zap->asFloat(u"ZAUJATO"), zap->asFloat(u"OPRAVNY_KOEF")});
    }
    // The sets remove duplicates and fix the order: points ascend by number, species follow
    // POR_V_ZAP and then the abbreviation. Species stored at positions 1 and 3 end up in
    // neighbouring columns.
    std::set<int> body;
    std::set<std::pair<int, QString>> druhy;
    for (const TRadek &r : radky) {
        body.insert(r.Stanovisko);
        druhy.insert({r.Poradi, r.Zkratka});
    }
    std::map<int, int> radekBodu;
    std::map<std::pair<int, QString>, int> sloupecDruhu;
    if (!radky.empty()) {
        // One row more for the header, and below two columns more for label and slope. The maximum
        // keeps the starting size of 2 rows and 5 columns for small notebooks.
        z.SGZaujKm.NastavRadku(std::max(z.SGZaujKm.Radku(), static_cast<int>(body.size()) + 1));
        z.SGZaujKm.NastavSloupcu(std::max(z.SGZaujKm.Sloupcu(), static_cast<int>(druhy.size()) + 2));
        int r = 1;
        for (const int b : body) {
            z.SGZaujKm.NastavBunku(r, 0, QString::number(b));
            radekBodu[b] = r++;
        }
        int c = 2;
        for (const auto &d : druhy) {
            z.SGZaujKm.NastavBunku(0, c, d.second);
            sloupecDruhu[d] = c++;
        }
        // ZapisZapisnik writes the same factor into each row of a stand, so the first one is
        // enough.
        z.EOprKoef = TextCisla(radky.front().Koef);
    }
    for (const TRadek &r : radky) {
        const int radek = radekBodu[r.Stanovisko];
        z.SGZaujKm.NastavBunku(radek, sloupecDruhu[{r.Poradi, r.Zkratka}], TextCisla(r.Zaujato));
        z.SGZaujKm.NastavBunku(radek, 1, TextCisla(r.Svah));
    }
    // The order matters: the heights grid first gets its size, then the point labels, then the
    // species headers, and the search below depends on both labels and headers.
    z.VycistiPrazdneSloupce();
    z.UpravCislaStanovisek();
    z.HlavickyVysek();
    {
        auto vys = db.openTable(SorVys);
        for (vys->first(); !vys->eof(); vys->next()) {
            if (vys->asInteger(u"KLIC") != klic)
                continue;
            const QString stitek = QString::number(vys->asInteger(u"STANOVISKO"));
            // Has to match the diameter header that HlavickyVysek writes; the height is in the
            // column right after it.
            const QString hlavicka = vys->asString(u"DR_ZKR") + QStringLiteral(" (d)");
            int radek = -1, sloupec = -1;
            for (int i = 1; i < z.SGVysTlou.Radku(); ++i)
                if (z.SGVysTlou.Bunka(i, 0) == stitek)
                    radek = i;
            for (int j = 1; j < z.SGVysTlou.Sloupcu(); ++j)
                if (z.SGVysTlou.Bunka(0, j) == hlavicka)
                    sloupec = j;
            // Rows and columns come from the counts, so a measurement whose point or species has
            // no count row finds no place and is left out.
            if (radek < 0 || sloupec < 0)
                continue;
            z.SGVysTlou.NastavBunku(radek, sloupec, TextCisla(vys->asFloat(u"TLOUSTKA")));
            z.SGVysTlou.NastavBunku(radek, sloupec + 1, TextCisla(vys->asFloat(u"VYSKA")));
        }
    }
    // Set before the calculation, which looks up the form height at this age.
    z.VekPorostu = static_cast<int>(NactiPorost(db, klic).VEK);
    z.SpoctiSouctyDrevin();
    // SpoctiSouctyDrevin skips this step when the sums equal those of the notebook calculated
    // before, yet VycistiZapisnik has blanked the form heights and the age may differ.
    z.SpoctiZasobuNaHa();
    // SpoctiSouctyDrevin has set the flag, but a notebook just loaded agrees with the tables.
    z.Zmeneno = false;
}

} // namespace sorbel
