/*
 * Compares species-level keys of a plan source with those of the same unit in the IDC database and
 * lists the keys found on one side only. Two entry points read the source, old record files or
 * PP.FST, into a list of TKlicDreviny and hand it to KontrolaKlicu. That function stores the keys,
 * finds the unit in IDC, reads its keys, lets RozdilyKlicu sort and merge both lists, then writes
 * and shows the two results. EPrevodZastaven ends a check early, and TBKonISH.DB is written at the
 * start so that it belongs to the current run even then.
 */
#include "programs/Quarnex15/stare/KontrolaProtiIDC.h"

#include "programs/Quarnex15/pipelines/RamecPrevodu.h"
#include "programs/Quarnex15/stare/StaraVetaLHP.h"

#include "forest/database/idc/SloupceIDC.h"
#include "forest/database/standard/PrenasecZeSouboru.h"
#include "forest/database/standard/PrenasecZeStandarduData.h"
#include "forest/database/stare/UDtb_Les.h"
#include "forest/database/stare/UnivStareLHPSoubor.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "platform/data/Database.h"
#include "platform/data/NewRows.h"
#include "platform/data/Table.h"
#include "platform/ui/Interaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <tuple>

namespace {

/// The columns of PP.FST that name the unit of a line.
constexpr int SloupecLHC_KOD = 0;
constexpr int SloupecLHP_OD = 2;

// Gives the compared fields in sort order and leaves ID out. The tuple holds references, so it is
// valid only as long as K.
auto Pole(const TKlicDreviny &K)
{
    return std::tie(K.ODD, K.DIL, K.POR, K.PSK, K.ETAZ, K.DR_ZKR);
}

// The one order used both for sorting and for the merge; if the two differed, the merge would
// report matching keys as missing.
bool Pred(const TKlicDreviny &A, const TKlicDreviny &B)
{
    return Pole(A) < Pole(B);
}

// Filled by position, so the values must follow the order of the fields in TKlicDreviny.
TKlicDreviny CtiKlic(const platform::data::Table &T)
{
    return {qint32(T.asInteger(u"ODD")), T.asString(u"DIL"), T.asString(u"POR"), T.asString(u"PSK"),
            T.asString(u"ETAZ"), T.asString(u"DR_ZKR"), T.asFloat(u"ID")};
}

const QString TabulkaZdroje = QStringLiteral("TBKonISH.DB");

/// TBKonISH.DB made anew and empty before the source is read, so that a
/// check ending while reading leaves no earlier run's keys there.
void ZalozTabulkuZdroje(const TDtbLesIDC &Form)
{
    ZapisTabulkuKlicu(Form.PracovniSlozka(), TabulkaZdroje, {});
}

/// The keys of the record files in list order appended to `Klice`, each
/// file's once it was read whole; the unit code of the first file's first
/// record (D2 to D5). A file that does not exist is told and ends the
/// reading (EPrevodZastaven).
void CtiKliceStareVety(TRamecPrevodu &Ramec, const QStringList &Soubory, QString &KodLHC, QList<TKlicDreviny> &Klice)
{
    for (qsizetype s = 0; s < Soubory.size(); ++s) {
        const QString jmeno = QStringLiteral("\"%1\"").arg(Soubory[s]);
        if (!ExistujeSouborStareVety(Soubory[s]))
            throw EPrevodZastaven();
        TUnivStareLHPSoubor ctenar;
        Ramec.Ukaz(QStringLiteral("Před vytvořením tabulky ") + jmeno);
        ctenar.SetJmenoSouboru(Soubory[s]);
        Ramec.Ukaz(QStringLiteral("Před otevřením tabulky ") + jmeno);
        ctenar.Open();
        ctenar.First();
        // Only the first file names the unit; the codes in later files are not compared with it.
        if (s == 0)
            KodLHC = ctenar.D(2) + ctenar.D(3) + ctenar.D(4) + ctenar.D(5);
        // Kept apart until the file is closed, so a file that fails midway adds none of its keys.
        QList<TKlicDreviny> souboru;
        int radek = 1;
        for (; !ctenar.Eof(); ctenar.Next()) {
            Ramec.Ukaz(QStringLiteral("Kontrola starého LHP %1 %2%3 %4").arg(jmeno, ctenar.D(7), ctenar.D(8), ctenar.D(16)));
            // This one part serves as both PSK and ETAZ, and POR is always "a", so a record agrees
            // only with an IDC row built the same way.
            const QString cast = BezMezer(UpravCastOznaceniBezNuly(ctenar.D(16)));
            // The species counts only where its share reads as a number above 0.
            bool cislo = false;
            // The left side of && is evaluated first and sets cislo. A share of "0" or one that is
            // no number leaves DR_ZKR empty, but the record still counts as a key.
            const bool drevina = BezMezer(ctenar.D(18)).toDouble(&cislo) > 0 && cislo;
            souboru.append({ctenar.D(7).trimmed().toInt(), ctenar.D(8), QStringLiteral("a"), cast, cast,
                            drevina ? ctenar.D(23) : QString(), double(radek++)});
        }
        ctenar.Close();
        Klice.append(souboru);
    }
}

} // namespace

int PorovnejKlice(const TKlicDreviny *Zdroj, const TKlicDreviny *IDC)
{
    // Ended sides are settled first, so both pointers are known to be valid when the fields are
    // compared.
    if (!Zdroj)
        return IDC ? 1 : 3;
    if (!IDC)
        return 2;
    // With IDC at ODD 3 and the source at ODD 5, the IDC row comes first and has no partner, which
    // gives 1.
    if (Pred(*IDC, *Zdroj))
        return 1;
    return Pred(*Zdroj, *IDC) ? 2 : 3;
}

TRozdilyKlicu RozdilyKlicu(QList<TKlicDreviny> Zdroj, QList<TKlicDreviny> IDC)
{
    // The merge needs both lists in this order. They are the function's own copies, so the
    // caller's lists keep their reading order; equal keys keep theirs too.
    std::stable_sort(Zdroj.begin(), Zdroj.end(), &Pred);
    std::stable_sort(IDC.begin(), IDC.end(), &Pred);
    TRozdilyKlicu rozdily;
    qsizetype z = 0, i = 0;
    // Equal keys pair one to one. With A, B, B in the source and B, C in IDC, A goes to NeniVIdc,
    // the first B pairs off, the second B goes to NeniVIdc, and C goes to NeniVIsh once the source
    // has ended.
    while (z < Zdroj.size() || i < IDC.size()) {
        const TKlicDreviny *zdroj = z < Zdroj.size() ? &Zdroj[z] : nullptr;
        const TKlicDreviny *idc = i < IDC.size() ? &IDC[i] : nullptr;
        switch (PorovnejKlice(zdroj, idc)) {
        case 1:
            // The pointer is set here, since result 1 comes only with an IDC row present; likewise
            // result 2 only with a source row.
            rozdily.NeniVIsh.append(*idc);
            ++i;
            break;
        case 2:
            rozdily.NeniVIdc.append(*zdroj);
            ++z;
            break;
        default:
            // Both sides move on only for matching keys: the loop condition guarantees a row on at
            // least one side, so the result 3 for two ended sides cannot occur here.
            ++z;
            ++i;
        }
    }
    return rozdily;
}

QList<TKlicDreviny> KliceStareVety(TRamecPrevodu &Ramec, const QStringList &Soubory, QString &KodLHC)
{
    // When a file is missing, the keys gathered so far are lost to this function's caller.
    // KontrolaProtiIDC therefore calls the reader directly with a list of its own.
    QList<TKlicDreviny> klice;
    CtiKliceStareVety(Ramec, Soubory, KodLHC, klice);
    return klice;
}

void ZapisTabulkuKlicu(const QString &Slozka, const QString &Jmeno, const QList<TKlicDreviny> &Klice)
{
    using platform::data::FieldType;
    // The order of the columns must match the indexes 0 to 6 used when the rows are filled. Having
    // ID in the key lets rows that agree in the six other fields but differ in ID stand side by
    // side.
    const platform::data::FieldDefs pole{{QStringLiteral("ODD"), FieldType::Integer, 0, 0},
                                         {QStringLiteral("DIL"), FieldType::String, 1, 0},
                                         {QStringLiteral("POR"), FieldType::String, 1, 0},
                                         {QStringLiteral("PSK"), FieldType::String, 20, 0},
                                         {QStringLiteral("ETAZ"), FieldType::String, 3, 0},
                                         {QStringLiteral("DR_ZKR"), FieldType::String, 3, 0},
                                         {QStringLiteral("ID"), FieldType::Float, 0, 0}};
    // Written whole, the index built once: posted row by row, each row of a
    // large check moved the index entries after it and committed the table.
    platform::data::Database(QStringLiteral("Klice"), Slozka)
        .replaceTableFrom(Jmeno, pole, int(pole.size()), [&](platform::data::NewRows &Radky) {
            for (const TKlicDreviny &k : Klice) {
                Radky.add();
                Radky.setInteger(0, k.ODD);
                Radky.setText(1, k.DIL);
                Radky.setText(2, k.POR);
                Radky.setText(3, k.PSK);
                Radky.setText(4, k.ETAZ);
                Radky.setText(5, k.DR_ZKR);
                Radky.setFloat(6, k.ID);
            }
        });
}

void KontrolaKlicu(TRamecPrevodu &Ramec, TDtbLesIDC &Form, const QList<TKlicDreviny> &Zdroj,
                   const TJednotkaZdroje &Jednotka, const QString &VeZdroji, const TUkazTabulkuKlicu &Ukaz)
{
    // The source's keys are kept whatever the IDC side then gives.
    const QString slozka = Form.PracovniSlozka();
    ZapisTabulkuKlicu(slozka, TabulkaZdroje, Zdroj);
    if (!Form.OtevriTabulky())
        throw EPrevodZastaven();
    // A code that is no number becomes 0 and is then looked up as unit 0.
    const qint32 kod = Jednotka.LHC_KOD.trimmed().toInt();
    Form.NastavLHC(kod, 0);
    const std::optional<TKlicLHC_IDC> nalezena = Form.AktualniLHC();
    // The form may stand on no unit or on another one after the search, so both the code and the
    // variant are checked before any IDC key is read.
    if (!nalezena || nalezena->LHC_KOD != kod || nalezena->LHC_KOD_ID != 0) {
        const QString od = QStringLiteral(": OD :");
        QString zprava = QStringLiteral("hledam lhc :") + Jednotka.LHC_KOD;
        // Only the standard's files give LHP_OD; for old record files the date is left out on both
        // sides of the message.
        if (Jednotka.LHP_OD)
            zprava += od + *Jednotka.LHP_OD;
        zprava += QStringLiteral(" ale nasel jsem lhc :");
        if (nalezena) {
            zprava += QString::number(nalezena->LHC_KOD);
            if (Jednotka.LHP_OD)
                zprava += od + DatumZeSloupce(Form.SeznamLHC()->value(u"LHP_OD"));
        }
        // Told here because the exception is thrown without a text.
        platform::ui::interaction().message(zprava);
        throw EPrevodZastaven();
    }
    QList<TKlicDreviny> idc;
    // Fetched only after the unit has been confirmed, so a failed search never reaches the
    // comparison.
    const std::unique_ptr<platform::data::Table> tabulkaIDC = Form.tabulkaDrevinychRad1();
    for (tabulkaIDC->first(); !tabulkaIDC->eof(); tabulkaIDC->next())
        idc.append(CtiKlic(*tabulkaIDC));

    const TRozdilyKlicu rozdily = RozdilyKlicu(Zdroj, idc);
    Ramec.Ukaz(QStringLiteral("Tvořím tbNeniVIdc"));
    // Both result tables are written before the first is shown, so each file exists when Ukaz
    // receives its path. Ramec.Ukaz only reports progress; the bare Ukaz is the caller's callback.
    ZapisTabulkuKlicu(slozka, QStringLiteral("NeniVIdc.DB"), rozdily.NeniVIdc);
    Ramec.Ukaz(QStringLiteral("Tvořím TbNeniVIsh "));
    ZapisTabulkuKlicu(slozka, QStringLiteral("NeniVIsh.DB"), rozdily.NeniVIsh);
    Ramec.Ukaz(QStringLiteral("Připravuje se kontrolní okno 1."));
    // The place phrase completes the caption: "ve starém LHP" gives "Zobrazené řádky jsou ve
    // starém LHP, ale nejsou v IDC".
    Ukaz(QStringLiteral("Zobrazené řádky jsou %1, ale nejsou v IDC").arg(VeZdroji),
         QDir(slozka).filePath(QStringLiteral("NeniVIdc.DB")));
    Ramec.Ukaz(QStringLiteral("Připravuje se kontrolní okno 2."));
    Ukaz(QStringLiteral("Zobrazené řádky jsou v IDC, ale nejsou %1").arg(VeZdroji),
         QDir(slozka).filePath(QStringLiteral("NeniVIsh.DB")));
    Ramec.Ukaz(QStringLiteral("Připravuje se kontroly provedeny."));
}

void KontrolaProtiIDC(TRamecPrevodu &Ramec, TDtbLesIDC &Form, const QStringList &Soubory,
                      const TUkazTabulkuKlicu &Ukaz)
{
    ZalozTabulkuZdroje(Form);
    TJednotkaZdroje jednotka;
    QList<TKlicDreviny> zdroj;
    // Only a stopped check is caught here. Another error passes through and leaves the table
    // empty, as it was made above.
    try {
        CtiKliceStareVety(Ramec, Soubory, jednotka.LHC_KOD, zdroj);
    } catch (const EPrevodZastaven &) {
        // A missing file ends the check with the keys of the files before it kept.
        ZapisTabulkuKlicu(Form.PracovniSlozka(), TabulkaZdroje, zdroj);
        throw;
    }
    KontrolaKlicu(Ramec, Form, zdroj, jednotka, QStringLiteral("ve starém LHP"), Ukaz);
}

QList<TKlicDreviny> KliceStandardu(TRamecPrevodu &Ramec, const QString &Slozka, TJednotkaZdroje &Jednotka)
{
    namespace S = SloupecStandardu;
    const std::unique_ptr<TPrenasecZeStandarduData> ctenar =
        OtevriPrenasecData(QDir(Slozka).filePath(QStringLiteral("PP.FST")));
    // Turns the column's text back into single bytes first, because the change from Latin 2 to
    // code page 1250 works on bytes.
    const auto hodnota = [&](int Sloupec) { return Latin2NaCp1250(ctenar->HodnotaSloupce(Sloupec).toLatin1()); };
    QList<TKlicDreviny> klice;
    int radek = 1;
    // The end shows only after an attempt to read, so Konec() is asked between reading a line and
    // using it.
    for (;;) {
        Ramec.Ukaz(QStringLiteral("Kontroluji radek %1").arg(radek));
        ctenar->NactiRadek();
        if (ctenar->Konec())
            break;
        // Filled by position like CtiKlic. ODD, PSK, ETAZ and DR_ZKR are cleaned before use, while
        // DIL and POR are compared as the file gives them.
        klice.append({BezMezerNeboNula(hodnota(S::ODD)).toInt(), hodnota(S::DIL), hodnota(S::POR), BezMezer(hodnota(S::PSK)),
                      BezMezer(hodnota(S::ETAZ)), BezMezer(hodnota(S::DR_ZKR)), double(radek++)});
    }
    Ramec.Ukaz(QStringLiteral("Zkontrolovano radku %1").arg(radek));
    // The unit of the last line read: the reader keeps it past the end.
    Jednotka.LHC_KOD = hodnota(SloupecLHC_KOD);
    Jednotka.LHP_OD = hodnota(SloupecLHP_OD);
    return klice;
}

void KontrolaStandarduProtiIDC(TRamecPrevodu &Ramec, TDtbLesIDC &Form, const QString &Slozka,
                               const TUkazTabulkuKlicu &Ukaz)
{
    ZalozTabulkuZdroje(Form);
    // A path that leads to a plain file ends the check just as a missing folder does.
    if (!QFileInfo(Slozka).isDir())
        throw EPrevodZastaven();
    TJednotkaZdroje jednotka;
    const QList<TKlicDreviny> zdroj = KliceStandardu(Ramec, Slozka, jednotka);
    KontrolaKlicu(Ramec, Form, zdroj, jednotka, QStringLiteral("v IS HÚL"), Ukaz);
}
