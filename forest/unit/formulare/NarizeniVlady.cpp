/*
 * Fills six workbooks from two templates. The columns are tables of functions, where the place in
 * the table is the place on the sheet. NarizeniVladyDoXLS pairs such a table with a template and a
 * pruning rule, ZapisZdroj prunes each compartment as the source delivers it, and TListNarizeni
 * turns what is left into rows. The office calls carry no workbook handle, so the books must be
 * made one after another: open, fill, save. The parcel lookup is built beforehand and shared by
 * all of them.
 */
#include "forest/unit/formulare/NarizeniVlady.h"

#include "forest/model/lesmiry/E_LesOddNarizeni.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddEtazOperace.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "forest/unit/formulare/Formulare.h"
#include "forest/unit/formulare/ParcelyDlePorSkupin.h"
#include "forest/unit/sesity/LesSestavyCteni.h"
#include "platform/office/ExcelZapis.h"

#include <QDir>
#include <QStringBuilder>
#include <QVariant>

#include <algorithm>
#include <functional>
#include <span>

namespace {

namespace o = platform::office;

/// Data rows start below the templates' header.
constexpr int PrvniRadek = 5;
/// The column of the parcel numbers.
constexpr int SloupecParcel = 7;
// Bands are numbered from 1, and the number is also the suffix of the band's workbook.
constexpr int PocetPasem = 4;

/// One storey of a listed stand group, with the years to look ahead.
struct TRadekNarizeni
{
    TOddeleni &Odd;
    TDilec &Dilec;
    TPorost &Porost;
    TPorostniSkupina &Skupina;
    TEtaz &Etaz;
    // Vek adds these to the storey's present age.
    qint32 Roky;
};

/// A column's value: a number (double) or a text (QString); an invalid
/// value leaves the cell empty.
using THodnota = QVariant (*)(const TRadekNarizeni &);

// The result is valid even for an empty string, so ZapisRadek writes an empty text then; return
// QVariant() to have the cell skipped.
QVariant Text(const QString &text)
{
    return text;
}

QString KatastrSkupiny(TPorostniSkupina &s)
{
    return LES_POLE(TPorostniSkupina, "KU_KOD").Text(s) % QStringLiteral(" - ")
           % LES_POLE(TPorostniSkupina, "NazevKatastru").Text(s);
}

// The model pads designations and species codes; the cells take them trimmed.
#define ETAZ_TEXT(jmeno) [](const TRadekNarizeni &r) { return Text(LES_POLE(TEtaz, jmeno).Text(r.Etaz).trimmed()); }

// The age looked ahead: 38 in the model with 5 years gives the text "43".
QVariant Vek(const TRadekNarizeni &r)
{
    return Text(QString::number(qint32(LES_POLE(TEtaz, "VEK").Cislo(r.Etaz)) + r.Roky));
}

/// The line of the storey's prevailing species; nil without lines.
TDrevina *PrevazujiciDrevina(TEtaz &e)
{
    // The code is compared as returned, untrimmed on both sides; trimming is left to the cell.
    const QString kod = DrevinaSMaxZast(e);
    for (TDrevina *d : PrvkyMnoziny<TDrevina>(e.DrevinaMN()))
        if (d->DR_ZKR() == kod)
            return d;
    return nullptr;
}

// The first four columns and column 6 are the same in every workbook.
const THodnota Oddeleni = [](const TRadekNarizeni &r) { return Text(QString::number(r.Odd.ODD())); };
const THodnota Dil = [](const TRadekNarizeni &r) { return Text(r.Dilec.DIL()); };
const THodnota Por = [](const TRadekNarizeni &r) { return Text(r.Porost.POR()); };
const THodnota Psk = [](const TRadekNarizeni &r) { return Text(r.Skupina.PSK()); };
const THodnota Katastr = [](const TRadekNarizeni &r) { return Text(KatastrSkupiny(r.Skupina)); };
// A null entry keeps the column's place while ZapisRadek skips it; ZapisOddeleni fills the column
// itself, because a group can have more parcels than storeys.
const THodnota Parcela = nullptr;
const THodnota EtazPP = [](const TRadekNarizeni &r) { return QVariant(LES_POLE(TEtaz, "ETAZ_PP").Cislo(r.Etaz)); };

// Positions count from 1 as sheet columns, so Parcela must stay seventh to agree with
// SloupecParcel. Inserting an entry moves every later column.
const THodnota SloupceZachovaniHS[] = {
    Oddeleni, Dil, Por, Psk,
    [](const TRadekNarizeni &r) { return QVariant(r.Skupina.Plocha()); },
    Katastr, Parcela, ETAZ_TEXT("ETAZ"), EtazPP, ETAZ_TEXT("HS"), Vek, ETAZ_TEXT("OBMYTI"), ETAZ_TEXT("OBN_DOBA"),
};

// Here the group's area is a text with two decimals, while the table above hands it over as a
// number.
const THodnota SloupceMZD[] = {
    Oddeleni, Dil, Por, Psk,
    [](const TRadekNarizeni &r) { return Text(QString::number(r.Skupina.Plocha(), 'f', 2)); },
    Katastr, Parcela, ETAZ_TEXT("ETAZ"), EtazPP, Vek, ETAZ_TEXT("ZAKM"), ETAZ_TEXT("HS"),
    [](const TRadekNarizeni &r) {
        // The invalid value makes ZapisRadek leave the cell alone when no species line matches.
        return PrevazujiciDrevina(r.Etaz) ? Text(DrevinaSMaxZast(r.Etaz).trimmed()) : QVariant();
    },
    [](const TRadekNarizeni &r) { return Text(QString::number(PodilMZDNadMinimem(r.Etaz))); },
    [](const TRadekNarizeni &r) { return Text(LES_POLE(TPorostniSkupina, "SLT").Text(r.Skupina)); },
    [](const TRadekNarizeni &r) { return Text(LES_POLE(TPorostniSkupina, "LT").Text(r.Skupina)); },
    [](const TRadekNarizeni &r) { return Text(QString::number(PozadovanyPodilMZD(r.Etaz))); },
    [](const TRadekNarizeni &r) {
        // Taken from the same line as the species in column 13, so the two cells speak of one
        // species.
        TDrevina *d = PrevazujiciDrevina(r.Etaz);
        return d ? Text(LES_POLE(TDrevina, "ZAST").Text(*d)) : QVariant();
    },
};

#undef ETAZ_TEXT

/// The sheet of one workbook: the rows written so far and what a row holds.
class TListNarizeni
{
public:
    // A template that does not open is reported by an exception, which ends only this workbook, as
    // ZkusFormular catches it. The parcels and the column table are referred to, not copied, so
    // both must outlive this object.
    TListNarizeni(const QString &sablona, const TParcelySkupin &parcely, std::span<const THodnota> sloupce,
                  const QString &slozkaSablon, const QString &slozkaDat)
        : mParcely(parcely), mSloupce(sloupce)
    {
        if (!o::otevriExcelASablonu(QDir(slozkaSablon).filePath(sablona + QStringLiteral(".xlt")), true))
            throw ESablonaFormulare();
        o::ulozDoVypoctu(slozkaDat, QStringLiteral("zzz"));
    }

    /// A row per storey of every group left in the pruned compartment, the
    /// group's further parcels on rows of their own below its first storey.
    void ZapisOddeleni(TOddeleni &odd, qint32 roky)
    {
        for (TDilec *dilec : PrvkyMnoziny<TDilec>(odd.DilecMN()))
            for (TPorost *porost : PrvkyMnoziny<TPorost>(dilec->PorostMN()))
                for (TPorostniSkupina *skupina : PrvkyMnoziny<TPorostniSkupina>(porost->PorostniSkupinaMN())) {
                    // A copy of the group's list, so clearing it below does not touch the shared
                    // lookup.
                    QStringList parcely = mParcely.Parcely(odd.ODD(), dilec->DIL(), porost->POR(), skupina->PSK());
                    for (TEtaz *etaz : PrvkyMnoziny<TEtaz>(skupina->EtazMN())) {
                        ZapisRadek({odd, *dilec, *porost, *skupina, *etaz, roky});
                        // The first parcel joins the storey's own row and only the later ones move
                        // down. With three parcels and two storeys from row 5, storey one and
                        // parcel one stand on row 5, parcels two and three on 6 and 7, and storey
                        // two on 8.
                        for (int i = 0; i < parcely.size(); ++i) {
                            if (i > 0)
                                ++mRadek;
                            o::zapisText(mRadek, SloupecParcel, parcely[i]);
                        }
                        // The group's later storeys find the list empty and so do not repeat the
                        // parcels.
                        parcely.clear();
                        // Leaves mRadek on the next free row, which is what the next storey
                        // expects.
                        ++mRadek;
                    }
                }
    }

    // The name comes from `vystup` and not from the template, since one template serves five of
    // the workbooks.
    void Uloz(const QString &slozkaDat, const QString &vystup)
    {
        o::ulozSesitJako(o::cestaVeVypoctech(slozkaDat, vystup + QStringLiteral(".xls")));
    }

private:
    void ZapisRadek(const TRadekNarizeni &radek)
    {
        int sloupec = 0;
        for (const THodnota hodnota : mSloupce) {
            // Counted before the null test, so that a skipped column still uses up its number.
            ++sloupec;
            if (!hodnota)
                continue;
            const QVariant v = hodnota(radek);
            // Only a double is written as a number; an integer variant would go in as text.
            if (v.typeId() == QMetaType::Double)
                o::zapisCislo(mRadek, sloupec, false, v.toDouble());
            else if (v.isValid())
                o::zapisText(mRadek, sloupec, v.toString());
        }
    }

    const TParcelySkupin &mParcely;
    std::span<const THodnota> mSloupce;
    // The next free row. It is not reset between compartments, so their rows follow one another
    // without a gap.
    int mRadek = PrvniRadek;
};

/// Every compartment of the source, pruned by `omez`, into the sheet, with
/// the progress text `text` after each.
void ZapisZdroj(TListNarizeni &list, const TZdrojOddeleni &zdroj, qint32 roky,
                const std::function<void(TOddeleni &)> &omez, const std::function<QString(const QString &)> &text,
                platform::ui::Progress *prubeh)
{
    zdroj([&](TLesniSlozenyPrvek &prvek) {
        // The cast relies on the source delivering nothing but compartments.
        auto &odd = static_cast<TOddeleni &>(prvek);
        // Must run before the rows are written: ZapisOddeleni lists whatever is left in the
        // compartment and does not test ages or shares itself.
        omez(odd);
        list.ZapisOddeleni(odd, roky);
        ZobrazPrubeh(prubeh ? text(QString::number(odd.ODD())) : QString(), prubeh);
    });
}

} // namespace

// Sorts the whole table by parcel first and then deals the rows out to their groups, so each
// group's list takes over that order and a repeated parcel can be recognised by a look at the
// group's last entry.
TParcelySkupin::TParcelySkupin(const QString &cesta)
{
    RegisterParcelyDlePorSkupinClasses();
    TParcelyDlePorSkupinMN tabulka;
    tabulka.NactiParcelyZTabulky(cesta);
    // These pointers lead into `tabulka` and end with it; mParcely keeps only strings.
    QList<TParcelyDlePorSkupin *> radky = tabulka.Radky();
    // Parcel numbers are compared as numbers where both are numbers.
    const auto mensi = [](const QString &a, const QString &b) {
        bool ca = false, cb = false;
        const qlonglong na = a.toLongLong(&ca), nb = b.toLongLong(&cb);
        // As numbers 9 comes before 10, where a text comparison would put "10" first.
        return ca && cb ? na < nb : a < b;
    };
    std::stable_sort(radky.begin(), radky.end(), [&](const TParcelyDlePorSkupin *a, const TParcelyDlePorSkupin *b) {
        if (a->mNPARCIS != b->mNPARCIS)
            return mensi(a->mNPARCIS, b->mNPARCIS);
        // Within one PARCIS the second part decides, so 12/2 precedes 12/10.
        return mensi(a->mNPARPOD, b->mNPARPOD);
    });
    QHash<QString, const TParcelyDlePorSkupin *> posledni;
    for (const TParcelyDlePorSkupin *r : radky) {
        // The separator keeps the parts apart: without it DIL "A" with POR "B1" and DIL "AB" with
        // POR "1" would give one key. Parcely() builds the same key, so the two must be changed
        // together.
        const QString klic = QString::number(r->mNOdd) % u'\x1f' % r->mNDil.trimmed() % u'\x1f' % r->mNPor.trimmed()
                             % u'\x1f' % r->mNPorSkup.trimmed();
        // Nil for a group not met before, whose first parcel is therefore accepted.
        const TParcelyDlePorSkupin *predchozi = posledni.value(klic);
        if (predchozi && predchozi->mNPARCIS == r->mNPARCIS && predchozi->mNPARPOD == r->mNPARPOD)
            continue;
        posledni.insert(klic, r);
        mParcely[klic].append(r->mNPARCIS % u'/' % r->mNPARPOD);
    }
}

QStringList TParcelySkupin::Parcely(qint32 odd, const QString &dil, const QString &por, const QString &psk) const
{
    // A group that is not in the table gets an empty list, and its column 7 stays empty.
    return mParcely.value(QString::number(odd) % u'\x1f' % dil.trimmed() % u'\x1f' % por.trimmed() % u'\x1f'
                          % BezMezer(psk));
}

bool NarizeniVladyDoXLS(const TZdrojOddeleni &zdroj, qint32 roky, const TParcelySkupin &parcely,
                        const QString &slozkaSablon, const QString &slozkaDat, platform::ui::Progress *prubeh)
{
    const QString zachovani = QStringLiteral("Zachov_HS");
    const QString mzd = QStringLiteral("MZD_Lesoenvi");
    // The inner lambda captures by value because it is called after `pasmo` has returned.
    const auto pasmo = [roky](int n) { return [roky, n](TOddeleni &odd) { OmezNaPasmoMZD(odd, n, roky); }; };
    const auto zapis = [&](const QString &sablona, std::span<const THodnota> sloupce, const QString &vystup,
                           const std::function<void(TListNarizeni &)> &obsah) {
        // The sheet is created inside the guard, so a template that fails to open counts as a
        // failure of this workbook.
        return ZkusFormular(vystup + QStringLiteral(".xls"), [&] {
            TListNarizeni list(sablona, parcely, sloupce, slozkaSablon, slozkaDat);
            obsah(list);
            list.Uloz(slozkaDat, vystup);
        });
    };

    o::zavriVsechnySesity();
    bool vse = zapis(zachovani, SloupceZachovaniHS, zachovani, [&](TListNarizeni &list) {
        ZapisZdroj(list, zdroj, roky, [roky](TOddeleni &odd) { OmezNaZachovaniHS(odd, roky); },
                   [](const QString &odd) {
                       return QStringLiteral("Zpracovávám oddělení ") + odd
                              + QStringLiteral(" do vlad.nařízení - Zachov_HS ");
                   },
                   prubeh);
    });
    for (int n = 1; n <= PocetPasem; ++n) {
        const QString vystup = mzd + QString::number(n);
        // `&=` evaluates its right side even when `vse` is already false, so the later books are
        // still made; a `&&` would skip them.
        vse &= zapis(mzd, SloupceMZD, vystup, [&](TListNarizeni &list) {
            ZapisZdroj(list, zdroj, roky, pasmo(n),
                       [&](const QString &odd) {
                           return QStringLiteral("Odděl.") + odd + QStringLiteral(" do vlad.naříz. - ") + vystup
                                  + QStringLiteral(".xls");
                       },
                       prubeh);
        });
    }
    // The bands one below the other, without a row between them.
    vse &= zapis(mzd, SloupceMZD, mzd + QStringLiteral("Vse"), [&](TListNarizeni &list) {
        // One sheet object serves all the walks, so its running row carries over from band to
        // band.
        for (int n = 1; n <= PocetPasem; ++n)
            ZapisZdroj(list, zdroj, roky, pasmo(n),
                       [](const QString &odd) {
                           return QStringLiteral("Zpracovávám oddělení ") + odd
                                  + QStringLiteral(" do MZD_LesoenviVse.xls");
                       },
                       prubeh);
    });
    // Reached after a failed workbook too, since ZkusFormular returns false for it.
    o::zavriVsechnySesity();
    return vse;
}
