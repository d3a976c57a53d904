/*
 * Fills an Excel sheet listing parcels grouped by forest stand, with an area row after each
 * compartment and a grand total at the end. PlochTabDoXLS loads, sorts and merges the parcel rows,
 * opens the template and hands the list to TListPloch, which writes it in one pass. A group is
 * closed only when the next parcel belongs elsewhere or the list ends, so the class carries the
 * running row, the group's first row and its parcel count between steps. Rows are copied from
 * patterns near the top of the sheet, and these are deleted last.
 */
#include "programs/Folivar15/workbooks/PlochTab.h"

#include "forest/model/ciselniky/Ciselnik.h"
#include "forest/model/lesmiry/E_LesOddKategorie.h"
#include "forest/model/lesmiry/E_LesOddOdvozene.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPristupy.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "forest/unit/formulare/Formulare.h"
#include "forest/unit/formulare/ParcelyDlePorSkupin.h"
#include "platform/office/ExcelZapis.h"
#include "platform/ui/Interaction.h"

#include <QDir>
#include <QStringBuilder>

namespace {

namespace o = platform::office;

// Template rows and the row before the first written one.
constexpr int Hlavicka = 3;
constexpr int VzorParcely = 9;
constexpr int VzorOddeleni = 16;
constexpr int KonecVzoru = 17;
constexpr int PrvniVzor = 8;
// The running row starts here, so the first parcel lands on row 31, below the patterns it is
// copied from.
constexpr int PredDaty = 30;
/// A group closes with a bottom border under its 19 columns.
constexpr int PosledniSloupec = 19;
constexpr int TloustkaCary = 3;
/// A row of wrapped use text grows by this many points per line.
constexpr double VyskaRadku = 12.75;

/// The number with its sub-number after "/", the number alone when the
/// sub-number is "0", nothing when the number is "0".
QString Parcela(const QString &cislo, const QString &podcislo)
{
    // Number 12 with sub-number 3 gives "12/3", 12 with 0 gives "12", and 0 with 5 gives an empty
    // text. BezMezer serves the comparisons only; the result is built from the original strings.
    if (BezMezer(cislo) == u"0")
        return {};
    return BezMezer(podcislo) == u"0" ? cislo : cislo % u'/' % podcislo;
}

// The compartment is not compared, so the caller must test mNOdd first: equal designations can
// occur in two compartments.
bool JinyPorost(const TParcelyDlePorSkupin &p, const TParcelyDlePorSkupin &q)
{
    return p.mNDil != q.mNDil || p.mNPor != q.mNPor;
}

/// The stand of the parcel row inside the compartment; nullptr when the
/// compartment has none of that designation.
TPorost *PorostParcely(TOddeleni *odd, const TParcelyDlePorSkupin &p)
{
    if (!odd)
        return nullptr;
    // Designations are compared trimmed on both sides, and the first match wins.
    for (TDilec *dilec : PrvkyMnoziny<TDilec>(odd->DilecMN()))
        if (dilec->DIL().trimmed() == p.mNDil.trimmed())
            for (TPorost *porost : PrvkyMnoziny<TPorost>(dilec->PorostMN()))
                if (porost->POR().trimmed() == p.mNPor.trimmed())
                    return porost;
    return nullptr;
}

/// The sheet being written: its running row, the group and the sums.
class TListPloch
{
public:
    // Both arguments are kept as references and must outlive the object.
    TListPloch(TLHC &lhc, const TNactiOddeleni &nacti) : mLhc(lhc), mNacti(nacti) {}

    // Needs a non-empty list, because first() and the closing use of the last row have no check of
    // their own. Only neighbouring rows are compared, so a stand's parcels must be adjacent;
    // otherwise its group, with its areas, would be written more than once.
    void Zapis(const QList<TParcelyDlePorSkupin *> &parcely)
    {
        o::zapisText(Hlavicka, 1, Pole(mLhc, "LHC_KOD") % u' ' % Pole(mLhc, "LHC_NAZ"));
        o::zapisText(Hlavicka, 12, QStringLiteral("Platnost:") % Pole(mLhc, "LHP_OD") % QStringLiteral("  - ")
                                       % Pole(mLhc, "LHP_DO"));
        mOddeleni = mNacti(parcely.first()->mNOdd);
        mSkupina = mRadek + 1;
        const TParcelyDlePorSkupin *q = nullptr;
        for (const TParcelyDlePorSkupin *p : parcely) {
            if (q && p->mNOdd != q->mNOdd) {
                // The old compartment must still be in mOddeleni here and in RadekOddeleni, so the
                // next one is loaded only after both have run.
                DokonciSkupinu(*q);
                ++mRadek;
                RadekOddeleni();
                // Steps over the two rows copied from pattern rows 16 and 17.
                mRadek += 2;
                NovaSkupina();
                mOddeleni = mNacti(p->mNOdd);
            } else if (q && JinyPorost(*p, *q)) {
                DokonciSkupinu(*q);
                ++mRadek;
                NovaSkupina();
            } else {
                ++mRadek;
                // Only this branch counts a parcel, since DokonciSkupinu has already set the count
                // to 1 for a row that opens a new group.
                ++mParcel;
                o::kopirujRadekVExcelu(VzorParcely, mRadek);
            }
            // The cadastre is written on a group's first row and again where its code changes
            // within the group. The test for a null q comes first because the other conditions
            // dereference it.
            if (!q || p->mNKU_KOD != q->mNKU_KOD || p->mNOdd != q->mNOdd || JinyPorost(*p, *q))
                o::zapisText(mRadek, 1, QString::number(p->mNKU_KOD) % u' ' % NazevKatastru(p->mNKU_KOD));
            o::zapisText(mRadek, 5, p->mNDRUH_POZ);
            o::zapisText(mRadek, 2, Parcela(p->mNPARCIS, p->mNPARPOD));
            o::zapisText(mRadek, 3, Parcela(p->mNPKCIS, p->mNPKPOD));
            o::zapisCislo(mRadek, 4, false, p->mNPARVYM);
            q = p;
        }
        DokonciSkupinu(*q);
        ++mRadek;
        RadekOddeleni();
        // One step instead of two: the grand total takes over the second row of the compartment
        // pair just copied.
        ++mRadek;
        RadekCelku();
        mRadek += 2;
        // Must stay last, as every row copied above comes from the patterns by fixed row number.
        o::smazRadkyListu(PrvniVzor, PredDaty, mRadek);
    }

private:
    static QString Pole(TElement &prvek, const char *jmeno)
    {
        return prvek.GetPropertyAsString(QString::fromLatin1(jmeno)).trimmed();
    }

    QString NazevKatastru(qint32 kod)
    {
        auto *ciselnik = dynamic_cast<tciselnik *>(mLhc.GetCiselnik());
        // A missing codebook, or one of another type, leaves only the code in the cell.
        if (!ciselnik)
            return {};
        return ciselnik->HodnotaZTabulky(ciselnik->Tabulka(TCiselnikTab::tb_Katastry), QStringLiteral("Kod"),
                                         QString::number(kod), QStringLiteral("POPIS"), false);
    }

    void NovaSkupina()
    {
        o::kopirujRadekVExcelu(VzorParcely, mRadek);
        o::caraPodBunkami(mRadek - 1, 1, TloustkaCary, PosledniSloupec - 1);
        mSkupina = mRadek;
    }

    void KopirujRadekOddeleni()
    {
        double vyska = 0;
        o::kopirujRadkySVyskou(VzorOddeleni, KonecVzoru, mRadek, true, vyska);
    }

    /// The stand of the last parcel row: its areas beside the group's first
    /// row and one row per non-forest element, other land and other area.
    void DokonciSkupinu(const TParcelyDlePorSkupin &q)
    {
        TPorost *porost = PorostParcely(mOddeleni, q);
        // Taken before the reset, which has to happen even when the stand is not found and the
        // method returns early.
        const int parcel = mParcel;
        // The parcel row that starts the next group is already placed.
        mParcel = 1;
        if (!porost) {
            // Its parcels stand in the table without areas; the user is told.
            platform::ui::interaction().message(QStringLiteral("Porost  ") % QString::number(q.mNOdd) % q.mNDil.trimmed()
                                                % q.mNPor.trimmed() % QStringLiteral(" není v databázi."));
            return;
        }
        // Elements can outnumber parcels, and the group then needs more rows. A count of 5 with 2
        // parcels adds three rows; a count of 2 or less adds none.
        for (int navic = TPristupyLesOdd::NejvyssiPocetzBzlJPOst(*porost) - parcel; navic > 0; --navic) {
            ++mRadek;
            o::kopirujRadekVExcelu(VzorParcely, mRadek);
        }
        // mOddeleni cannot be null here, because PorostParcely finds no stand without a
        // compartment.
        o::zapisText(mSkupina, 6, QString::number(mOddeleni->ODD()));
        o::zapisText(mSkupina, 7, porost->OwnerDilec()->DIL().trimmed());
        o::zapisText(mSkupina, 8, porost->POR().trimmed());
        o::zapisText(mSkupina, 9, TKategorieLesOdd::KategorieVcetnePrekryvu(*porost->Kategorie1MN(), QStringLiteral("/")));
        o::zapisCislo(mSkupina, 10, false, POR_P(*porost));
        o::zapisCislo(mSkupina, 14, false, POR_P(*porost) + PlochaBezlesi(*porost));
        o::zapisCislo(mSkupina, 18, false, PlochaPUPFL(*porost));
        Nelesni<TBezlesi>(porost->BezlesiMN(), 11, "BZL", "BZL_VYUZ", 10);
        Nelesni<TJinyPozemek>(porost->JinyPozemekMN(), 15, "JP", "JP_VYUZ", 16);
        // Like both Nelesni lists, this one starts again at the group's first row, so the three
        // run side by side and not below one another.
        int radek = mSkupina;
        for (TOstatni *ost : PrvkyMnoziny<TOstatni>(porost->OstatniMN()))
            o::zapisText(radek++, 19, Pole(*ost, "OST"));
    }

    /// Designation, area and use of each element from column `sloupec`; a
    /// use longer than `naRadek` characters makes its row high enough.
    template <class T>
    void Nelesni(TLesniMnozina *mnozina, int sloupec, const char *oznaceni, const char *vyuziti, int naRadek)
    {
        int radek = mSkupina;
        for (T *prvek : PrvkyMnoziny<T>(mnozina)) {
            const QString text = Pole(*prvek, vyuziti);
            o::zapisText(radek, sloupec, Pole(*prvek, oznaceni));
            o::zapisCislo(radek, sloupec + 1, false, prvek->Plocha());
            o::zapisText(radek, sloupec + 2, text);
            if (text.size() > naRadek) {
                double vyska = 0;
                // Integer division plus one gives the number of lines: 25 characters at 10 per
                // line make 3 lines, or 38.25 points.
                o::nastavVyskuRadku(radek, true, vyska, (text.size() / naRadek + 1) * VyskaRadku, 0);
            }
            ++radek;
        }
    }

    void RadekOddeleni()
    {
        KopirujRadekOddeleni();
        double porostni = 0, bezlesi = 0, jine = 0, pupfl = 0;
        // Without a loaded compartment the row is still written, with zero areas and no number,
        // and adds nothing to the totals.
        if (mOddeleni) {
            o::zapisText(mRadek, 6, QString::number(mOddeleni->ODD()));
            porostni = POR_P(*mOddeleni);
            bezlesi = PlochaBezlesi(*mOddeleni);
            jine = PlochaJinychPozemku(*mOddeleni);
            pupfl = PlochaPUPFL(*mOddeleni);
        }
        Plochy(porostni, bezlesi, jine, pupfl);
        // Totals grow from compartment areas, not from the stands listed, so a stand reported as
        // missing does not change how they are summed.
        mPorostni += porostni;
        mBezlesi += bezlesi;
        mJine += jine;
        mPUPFL += pupfl;
    }

    void RadekCelku()
    {
        KopirujRadekOddeleni();
        o::zapisText(mRadek, 6, QString());
        o::zapisText(mRadek, 1, QStringLiteral("Celkem za LHC"));
        Plochy(mPorostni, mBezlesi, mJine, mPUPFL);
    }

    void Plochy(double porostni, double bezlesi, double jine, double pupfl)
    {
        o::zapisCislo(mRadek, 10, false, porostni);
        o::zapisCislo(mRadek, 12, false, bezlesi);
        // Derived from the two preceding areas: 12.5 and 0.5 give 13.0.
        o::zapisCislo(mRadek, 14, false, porostni + bezlesi);
        o::zapisCislo(mRadek, 16, false, jine);
        o::zapisCislo(mRadek, 18, false, pupfl);
    }

    TLHC &mLhc;
    const TNactiOddeleni &mNacti;
    TOddeleni *mOddeleni = nullptr;
    int mRadek = PredDaty;
    int mSkupina = 0;
    int mParcel = 0;
    double mPorostni = 0, mBezlesi = 0, mJine = 0, mPUPFL = 0;
};

} // namespace

bool PlochTabDoXLS(const QString &tabulka, TLHC &lhc, const TNactiOddeleni &nacti, const QString &slozkaSablon,
                   const QString &slozkaDat)
{
    const QString vystup = QStringLiteral("PlochTab.xls");
    RegisterParcelyDlePorSkupinClasses();
    return ZkusFormular(vystup, [&] {
        TParcelyDlePorSkupinMN nactene;
        nactene.NactiParcelyZTabulky(tabulka);
        // Puts the rows in the order on which the grouping in Zapis depends.
        nactene.SeradPodleRetezce(QStringLiteral("OddDilPorPsKuParcMinus"), true);
        const auto parcely = nactene.SlucParcely();
        const QList<TParcelyDlePorSkupin *> radky = parcely->Radky();
        if (radky.isEmpty()) {
            platform::ui::interaction().message(QStringLiteral("Tabulka \"") + tabulka
                                                + QStringLiteral("\" neobsahuje žádné parcely."));
            // Leaves only the lambda, before Excel is opened, so an empty table produces no
            // workbook.
            return;
        }
        if (!o::otevriExcelASablonu(QDir(slozkaSablon).filePath(QStringLiteral("PlochTab.xlt")), true))
            throw ESablonaFormulare();
        o::ulozDoVypoctu(slozkaDat, QStringLiteral("zzz"));
        TListPloch(lhc, nacti).Zapis(radky);
        o::ulozSesitJako(o::cestaVeVypoctech(slozkaDat, vystup));
    });
}
