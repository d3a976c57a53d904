/*
 * Reads the parcel overlay from a dBase table into an element set and merges its rows.
 * NactiParcelyZTabulky looks the columns of SloupceParcel up once and then fills each row through
 * the setters found. SlucParcely builds a second set from the first in a single pass and relies on
 * the caller having sorted the rows. Both classes describe themselves to the element framework in
 * DeclareProperties. The table's path comes from a folder choice that is remembered for the next
 * time.
 */
#include "forest/unit/formulare/ParcelyDlePorSkupin.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "forest/unit/vypocty/LesVypocVlastnosti.h"
#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"
#include "platform/dbase/Table.h"
#include "platform/text/PathResolver.h"

#include <QStringBuilder>

#include <mutex>

namespace {

using lesvypoc::Jednotka;
using R = TParcelyDlePorSkupin;

/// A column of the overlay table and the field it fills.
struct TSloupecParcel
{
    // The full name, which may be longer than a table can store; the lookup shortens it.
    const char *Sloupec;
    // Converts the value to the field's type and stores it.
    void (*Vypln)(R &radek, const QVariant &hodnota);
};

// These lambdas capture nothing, which is what lets them convert to the plain function pointer in
// TSloupecParcel.
#define TEXT(pole) [](R &r, const QVariant &v) { r.pole = v.toString(); }
#define CELE(pole) [](R &r, const QVariant &v) { r.pole = qint32(v.toLongLong()); }
#define REALNE(pole) [](R &r, const QVariant &v) { r.pole = v.toDouble(); }

// The kind of land comes last from DRU_POZ_KOD, before it from KULTURA and
// DRUH_POZ: each later column overwrites the earlier.
const TSloupecParcel SloupceParcel[] = {
    {"ODDELENI", CELE(mNOdd)},       {"DILEC", TEXT(mNDil)},          {"POROST", TEXT(mNPor)},
    {"Skupina", TEXT(mNPorSkup)},    {"Poznamka", TEXT(mNPoznamka)},  {"Plocha", REALNE(mNPlocha)},
    {"KATEGORIE", TEXT(mNKategorie)}, {"KU_KOD", CELE(mNKU_KOD)},      {"PAR_SKU_KN", TEXT(mNPAR_SKU_KN)},
    {"PARCIS", TEXT(mNPARCIS)},      {"PARPOD", TEXT(mNPARPOD)},      {"PKCIS", TEXT(mNPKCIS)},
    {"PKPOD", TEXT(mNPKPOD)},        {"PARCAST", CELE(mNPARCAST)},    {"PARVYM", REALNE(mNPARVYM)},
    {"DETVYM", REALNE(mNDETVYM)},    {"PUPFL", TEXT(mNPUPFL)},        {"PARZAR", TEXT(mNPARZAR)},
    {"KVALITA", TEXT(mNKVALITA)},    {"MAJ_DRUH", CELE(mNMAJ_DRUH)},  {"MAJ_KOD", CELE(mNMAJ_KOD)},
    {"DRUH_POZ", TEXT(mNDRUH_POZ)},  {"KULTURA", TEXT(mNDRUH_POZ)},   {"DRU_POZ_KOD", TEXT(mNDRUH_POZ)},
};

#undef TEXT
#undef CELE
#undef REALNE

/// Merged areas below this are slivers of the overlay, not parcels.
constexpr double NejmensiPlocha = 0.002;

/// Whether two rows stand for one parcel in one stand.
bool TaztParcela(const R &a, const R &b)
{
    // Neither the stand group nor PARCAST is compared, so pieces of a parcel in different groups
    // of one stand count as the same.
    return a.mNKU_KOD == b.mNKU_KOD && a.mNPAR_SKU_KN == b.mNPAR_SKU_KN && a.mNPARCIS == b.mNPARCIS
           && a.mNPARPOD == b.mNPARPOD && a.mNOdd == b.mNOdd && a.mNDil == b.mNDil && a.mNPor == b.mNPor;
}

/// What a merged row takes over of its first record.
R *KopieProSlouceni(const R &r)
{
    // The group, PARCAST and the other fields not copied keep their defaults, as a merged row can
    // span several groups. The caller takes over the new object.
    auto *kopie = new R;
    kopie->mNKU_KOD = r.mNKU_KOD;
    kopie->mNPAR_SKU_KN = r.mNPAR_SKU_KN;
    kopie->mNPARCIS = r.mNPARCIS;
    kopie->mNPARPOD = r.mNPARPOD;
    kopie->mNPKCIS = r.mNPKCIS;
    kopie->mNPKPOD = r.mNPKPOD;
    kopie->mNPARVYM = r.mNPARVYM;
    kopie->mNOdd = r.mNOdd;
    kopie->mNDil = r.mNDil;
    kopie->mNPor = r.mNPor;
    kopie->mNPlocha = r.mNPlocha;
    kopie->mNDRUH_POZ = r.mNDRUH_POZ;
    kopie->mNPoznamka = r.mNPoznamka;
    return kopie;
}

} // namespace

NEXOR_IMPLEMENT_CLASS(TParcelyDlePorSkupin, TOwnerEntity, Jednotka)

void TParcelyDlePorSkupin::DeclareProperties(TPropertyBuilder<TParcelyDlePorSkupin> &p)
{
    using T = TParcelyDlePorSkupin;
    p.Integer("NOdd", FieldOf(&T::mNOdd));
    p.String("NDil", FieldOf(&T::mNDil));
    p.String("NPor", FieldOf(&T::mNPor));
    p.String("NPorSkup", FieldOf(&T::mNPorSkup));
    p.String("NPoznamka", FieldOf(&T::mNPoznamka));
    p.Float("NPlocha", FieldOf(&T::mNPlocha));
    p.String("NKategorie", FieldOf(&T::mNKategorie));
    p.Integer("NKU_KOD", FieldOf(&T::mNKU_KOD));
    p.Integer("NKATPAR_KOD", FieldOf(&T::mNKATPAR_KOD));
    p.String("NPAR_SKU_KN", FieldOf(&T::mNPAR_SKU_KN));
    p.String("NPARCIS", FieldOf(&T::mNPARCIS));
    p.String("NPARPOD", FieldOf(&T::mNPARPOD));
    p.String("NPKCIS", FieldOf(&T::mNPKCIS));
    p.String("NPKPOD", FieldOf(&T::mNPKPOD));
    p.Integer("NPARCAST", FieldOf(&T::mNPARCAST));
    p.Float("NPARVYM", FieldOf(&T::mNPARVYM));
    p.Float("NDETVYM", FieldOf(&T::mNDETVYM));
    p.String("NPUPFL", FieldOf(&T::mNPUPFL));
    p.String("NPARZAR", FieldOf(&T::mNPARZAR));
    p.String("NKVALITA", FieldOf(&T::mNKVALITA));
    p.String("NDRUH_POZ", FieldOf(&T::mNDRUH_POZ));
    p.Integer("NMAJ_DRUH", FieldOf(&T::mNMAJ_DRUH));
    p.Integer("NMAJ_KOD", FieldOf(&T::mNMAJ_KOD));
    // The last two are computed by methods and have no field behind them, hence NotStored.
    p.String("OddDilPorPsKuParcMinus", &T::OddDilPorPsKuParcMinus).NotStored();
    p.String("TrojmCisloZNPorSkup", &T::TrojmCisloZNPorSkup).NotStored();
}

QString TParcelyDlePorSkupin::OddDilPorPsKuParcMinus() const
{
    // The padding lets a text sort follow the numbers: "---9" comes before "--12", because "-" has
    // a lower code than the digits. PARCAST stands last, so rows that differ only in it share the
    // whole beginning of the key.
    return QString::number(mNOdd).rightJustified(4, u'-') % mNDil % mNPor % QString::number(mNKU_KOD) % mNPAR_SKU_KN
           % mNPARCIS % mNPARPOD % QString::number(mNPARCAST);
}

QString TParcelyDlePorSkupin::TrojmCisloZNPorSkup() const
{
    // Gathers the digits before the first "/": "105a/2" gives "105", while "17b/1" gives 17 and so
    // three blanks. Without digits the number is 0, which also ends in blanks.
    QString cislice;
    for (const QChar znak : mNPorSkup.section(u'/', 0, 0))
        if (znak.isDigit())
            cislice += znak;
    const qint64 cislo = cislice.toLongLong();
    return cislo > 99 ? QString::number(cislo) : QStringLiteral("   ");
}

NEXOR_IMPLEMENT_CLASS(TParcelyDlePorSkupinMN, TLesniMnozina, Jednotka)

void TParcelyDlePorSkupinMN::DeclareProperties(TPropertyBuilder<TParcelyDlePorSkupinMN> &) {}

TParcelyDlePorSkupinMN::TParcelyDlePorSkupinMN()
    : TLesniMnozina(TParcelyDlePorSkupin::StaticClass(), QStringLiteral("ParcPSK"))
{
}

void TParcelyDlePorSkupinMN::NactiParcelyZTabulky(const QString &cesta)
{
    const platform::dbase::Table tabulka = platform::dbase::Table::open(cesta);
    // Kept in the order of SloupceParcel, not of the table, because the overwriting of the kind of
    // land depends on it.
    std::vector<std::pair<int, const TSloupecParcel *>> sloupce;
    for (const TSloupecParcel &sloupec : SloupceParcel) {
        // A dBase field name has at most 10 characters: DRU_POZ_KOD is
        // stored as DRU_POZ_KO.
        const int pole = tabulka.fieldIndex(QString::fromLatin1(sloupec.Sloupec).left(10));
        // A column that is not in the table is left out here, and its field keeps its default.
        if (pole >= 0)
            sloupce.emplace_back(pole, &sloupec);
    }
    for (int i = 0; i < tabulka.recordCount(); ++i) {
        // dBase only marks a deleted record and keeps it in the file, so it has to be skipped
        // here.
        if (tabulka.isDeleted(i))
            continue;
        const platform::dbase::Record zaznam = tabulka.record(i);
        auto radek = std::make_unique<TParcelyDlePorSkupin>();
        // An invalid value is passed over and leaves what an earlier column has set: without
        // DRU_POZ_KOD the kind of land stays that of KULTURA, and without both that of DRUH_POZ.
        for (const auto &[pole, sloupec] : sloupce)
            if (zaznam.values[pole].isValid())
                sloupec->Vypln(*radek, zaznam.values[pole]);
        // 0 also stands for a missing ODDELENI; such a row is not released and is freed with its
        // pointer.
        if (radek->mNOdd != 0)
            SetNextElement(radek.release());
    }
}

std::unique_ptr<TParcelyDlePorSkupinMN> TParcelyDlePorSkupinMN::SlucParcely()
{
    auto nova = std::make_unique<TParcelyDlePorSkupinMN>();
    TParcelyDlePorSkupin *posledni = nullptr;
    for (TParcelyDlePorSkupin *radek : Radky()) {
        // Only the last merged row is compared, so a parcel met again after another one would
        // start a second row. This is why the order matters.
        if (posledni && TaztParcela(*posledni, *radek)) {
            posledni->mNPlocha += radek->mNPlocha;
            continue;
        }
        // `posledni` points at the row in the new set, so the areas add up there and the source
        // rows stay as they were.
        posledni = KopieProSlouceni(*radek);
        nova->SetNextElement(posledni);
    }
    // The limit applies to the sums: 0.0015 and 0.001 make 0.0025 and stay, though each alone is
    // below it. Radky() returns a list of its own, so elements can be freed during the walk.
    for (TParcelyDlePorSkupin *radek : nova->Radky())
        if (radek->mNPlocha < NejmensiPlocha)
            nova->FreeElement(radek);
    return nova;
}

void RegisterParcelyDlePorSkupinClasses()
{
    // Repeated calls, also from several threads, register the classes once.
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterElementClass(TParcelyDlePorSkupin::StaticClass());
        RegisterElementClass(TParcelyDlePorSkupinMN::StaticClass());
    });
}

QString VyberTabulkuPrekryvuParcel()
{
    const QString vqv = SouborNastaveni(QStringLiteral("vqv.ini"));
    const QString sekce = QStringLiteral("DATABASE");
    const QString klic = QStringLiteral("PrekryvParcel");
    const QString tabulka = QStringLiteral("P0333.DBF");
    const QString slozka = VyhledejAdresarProsty(CtiZIni(vqv, sekce, klic, QStringLiteral("C:\\")),
                                                 QStringLiteral("Vyhledej databázi prekryvu parcel ."), tabulka, 1);
    // Leaves before the ini file is written, so a cancelled choice keeps the folder remembered
    // earlier.
    if (slozka.isEmpty() || slozka == NicSeNevybralo)
        return {};
    ZapisDoIni(vqv, sekce, klic, slozka);
    return platform::text::PathResolver::entryPath(slozka, tabulka);
}
