/*
 * Rebuilds the division of a stand database: for each source compartment the rows of a user's
 * table are ordered so that the deciding row of an old element comes first, and that row copies
 * the element into a target compartment. RadkyOddeleni orders the rows, TPresun finds the old
 * element and inserts its copy, and TCilovaOddeleni keeps the one target compartment being filled,
 * so a reference taken from it ends when another compartment is asked for. ZmenRozdeleni drives
 * them for the three operations, checks the table and the folders before the target is touched,
 * and confirms the target only after its tables are committed.
 */
#include "programs/Quarnex15/vyber/ZmenaRozdeleni.h"

#include "programs/Quarnex15/vyber/UzivatelskaTabulka.h"

#include "programs/Quarnex15/pipelines/CilPrevodu.h"
#include "programs/Quarnex15/pipelines/RamecPrevodu.h"
#include "programs/Quarnex15/pipelines/Zdroje98.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/radky98/Oddeleni98.h"
#include "forest/database/radky98/RadekLHC98.h"
#include "forest/database/zdroje/Sp_vyhsoSoubory.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/lesodd/E_LesOddPristupy.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/data/CommitGroup.h"
#include "platform/ui/Interaction.h"

#include <map>
#include <memory>

namespace {

/// One row of the division table as the operations read it.
struct TRadekRozdeleni
{
    // The names with N give the new place. Cislo is text from the table and serves only to name
    // the row in messages.
    QString Oddeleni, Dilec, Porost, Skupina, NOddeleni, NDilec, NPorost, Cislo;
    double Plocha = 0;
};

// The kind decides which columns are required, whether areas are summed, which designation the
// target sub-compartment gets and which move method runs; a new kind has to be handled in each of
// these places.
enum class TDruh { Skupin, Porostu, Presun };

/// The rows of a compartment in the order of the operation, the rows of one
/// old element largest area first. The moves of whole stands sum the areas
/// of the pieces that go to one new place first.
[[nodiscard]] QList<TRadekRozdeleni> RadkyOddeleni(const TUzivatelskaTabulka &Tabulka, qint32 Oddeleni, TDruh Druh)
{
    const auto bunka = [&](const TUzivatelskaTabulka::TRadek &r, const char *Sloupec) {
        return r.value(Tabulka.Sloupec(QString::fromLatin1(Sloupec)));
    };
    QList<TRadekRozdeleni> radky;
    for (const TUzivatelskaTabulka::TRadek &r : Tabulka.RadkyOddeleni(Oddeleni))
        radky.append({bunka(r, "ODDELENI"), bunka(r, "DILEC"), bunka(r, "POROST"),
                      Druh == TDruh::Presun ? QString() : bunka(r, "SKUPINA"), bunka(r, "NOddeleni"),
                      bunka(r, "NDILEC"), bunka(r, "NPOROST"), bunka(r, "CISLO"), CisloBunky(bunka(r, "PLOCHA"))});
    // Pieces of one stand going to one place count together. With areas 2.0 and 1.5 for
    // compartment 5 and 3.0 for compartment 7, the sums are 3.5 and 3.0, so 5 wins, while single
    // rows would have chosen 7. Skupina was left empty above, so the groups of a stand do not
    // compete separately.
    if (Druh == TDruh::Presun) {
        std::map<QStringList, TRadekRozdeleni> soucty;
        for (const TRadekRozdeleni &r : radky) {
            auto [it, novy] = soucty.try_emplace({r.Dilec, r.Porost, r.NOddeleni, r.NDilec, r.NPorost}, r);
            // The first piece stands for the whole sum; only its area grows.
            if (!novy)
                it->second.Plocha += r.Plocha;
        }
        radky.clear();
        for (const auto &[klic, r] : soucty)
            radky.append(r);
    }
    // Rows of one old element must lie next to each other, because ZmenRozdeleni compares a row
    // only with the last key it used. Equal areas keep the order they came in.
    std::stable_sort(radky.begin(), radky.end(), [](const TRadekRozdeleni &a, const TRadekRozdeleni &b) {
        if (std::tie(a.Dilec, a.Porost, a.Skupina) != std::tie(b.Dilec, b.Porost, b.Skupina))
            return std::tie(a.Dilec, a.Porost, a.Skupina) < std::tie(b.Dilec, b.Porost, b.Skupina);
        return a.Plocha > b.Plocha;
    });
    return radky;
}

// Finds an element by making it the current one of its set, so each lookup changes the state of
// the set. Callers take null as not found and cast the result to the class they expect in that
// set.
[[nodiscard]] TElement *Jmenem(TLesniMnozina *Mnozina, const QString &Oznaceni)
{
    Mnozina->SetJmenoAktualnihoPrvku(Oznaceni);
    return Mnozina->AktualniPrvek();
}

// A message does not stop the run: the callers return after it and the next row follows.
void Hlas(const QString &Text)
{
    platform::ui::interaction().message(Text);
}

/// The target compartment the rows name now, loaded from the target or new,
/// saved when another is named and at the end of the source compartment.
class TCilovaOddeleni
{
public:
    // Ulozeni is the caller's counter, held by reference so that the holders of successive source
    // compartments add to one total.
    TCilovaOddeleni(TOvr98 &Cil, bool BezBarev, platform::ui::Progress *Prubeh, int &Ulozeni)
        : mCil(Cil), mBezBarev(BezBarev), mPrubeh(Prubeh), mUlozeni(Ulozeni)
    {
    }

    // The returned reference lasts until a call with another number or until Uvolni, since both
    // destroy the held object. Rows that alternate between compartments 5 and 7 save and load at
    // each change.
    TOddeleni &Oddeleni(qint32 Cislo)
    {
        if (mOddeleni && mOddeleni->ODD() == Cislo)
            return *mOddeleni;
        // The result is not looked at here; a failed save stays recorded in mVse and comes out
        // through Vse.
        Uvolni();
        // A compartment begun from an earlier source compartment is read back from the target, so
        // new elements join what it already has. Null leads to an empty one with this number.
        mOddeleni = NactiOddeleni98(QString::number(Cislo), mCil, mBezBarev);
        if (!mOddeleni) {
            mOddeleni = std::make_unique<TOddeleni>();
            mOddeleni->SetODD(Cislo);
        }
        return *mOddeleni;
    }

    /// Saves the held compartment, if any; false when the save failed.
    bool Uvolni()
    {
        if (!mOddeleni)
            return true;
        const bool ulozeno = UlozZmenyOddeleni_DB98(*mOddeleni, mCil, mBezBarev, mPrubeh);
        ++mUlozeni;
        mOddeleni.reset();
        mVse = mVse && ulozeno;
        return ulozeno;
    }

    [[nodiscard]] bool Vse() const { return mVse; }

private:
    TOvr98 &mCil;
    bool mBezBarev;
    platform::ui::Progress *mPrubeh;
    int &mUlozeni;
    std::unique_ptr<TOddeleni> mOddeleni;
    bool mVse = true;
};

/// The moves of one operation out of one source compartment.
class TPresun
{
public:
    TPresun(TDruh Druh, const QString &Tabulka, TOddeleni &Zdroj, TCilovaOddeleni &Cile)
        : mDruh(Druh), mTabulka(Tabulka), mZdroj(Zdroj), mCile(Cile)
    {
    }

    void Proved(const TRadekRozdeleni &r)
    {
        auto *dilec = static_cast<TDilec *>(Jmenem(mZdroj.DilecMN(), BezMezer(r.Dilec)));
        if (!dilec) {
            // A summed row stands for several table rows, so its message names the compartment
            // instead of a row number.
            Hlas(mDruh == TDruh::Presun
                     ? QStringLiteral("V tabulce %1 v oddělení %2 je DILEC %3 který není ve zdroji.")
                           .arg(mTabulka, r.Oddeleni, r.Dilec)
                     : Radek(r) + QStringLiteral(" je DILEC %1 který není ve zdroji.").arg(r.Dilec));
            return;
        }
        // Only Porostu places the stand under NDILEC; the other kinds keep the source designation.
        // The reference holds for the move below, as no other target compartment is asked for
        // before the next row.
        TDilec &cil = CilovyDilec(*dilec, mDruh == TDruh::Porostu ? BezMezer(r.NDilec) : BezMezer(r.Dilec),
                                  TextNaCislo(r.NOddeleni));
        auto *porost = static_cast<TPorost *>(Jmenem(dilec->PorostMN(), BezMezer(r.Porost)));
        if (!porost) {
            Hlas(mDruh == TDruh::Presun
                     ? QStringLiteral("V tabulce %1 v oddělení %2 je DILEC %3 , POROST %4 který není ve zdroji .")
                           .arg(mTabulka, r.Oddeleni, r.Dilec, r.Porost)
                     : Radek(r) + QStringLiteral(" je POROST %1 který není ve zdroji .").arg(r.Porost));
            return;
        }
        switch (mDruh) {
        case TDruh::Skupin: PresunSkupinu(r, *porost, cil); break;
        case TDruh::Porostu: PresunPorost(r, *porost, cil); break;
        case TDruh::Presun: PresunDleSouctu(r, *porost, cil); break;
        }
    }

private:
    [[nodiscard]] QString Radek(const TRadekRozdeleni &r) const
    {
        return QStringLiteral("V tabulce %1 na řádku č.%2").arg(mTabulka, r.Cislo);
    }

    // Finds the sub-compartment in the target or adds a copy of the source one. When several
    // source sub-compartments lead to one designation, the first supplies the copy and the stands
    // of the later ones join it.
    TDilec &CilovyDilec(TDilec &Zdroj, const QString &Oznaceni, qint32 Oddeleni)
    {
        TOddeleni &odd = mCile.Oddeleni(Oddeleni);
        if (auto *dilec = static_cast<TDilec *>(Jmenem(odd.DilecMN(), Oznaceni)))
            return *dilec;
        auto *kopie = static_cast<TDilec *>(Zdroj.KopieJakoNovy());
        // For the other kinds the lookup name is the designation of the source sub-compartment
        // itself, so the copy needs no renaming.
        if (mDruh == TDruh::Porostu)
            kopie->SetDIL(Oznaceni);
        odd.DilecMN()->SetNextElement(kopie);
        return *kopie;
    }

    void PresunSkupinu(const TRadekRozdeleni &r, TPorost &Porost, TDilec &Cil)
    {
        if (BezMezer(r.Skupina).isEmpty()) {
            Hlas(QStringLiteral("Bez vyplněné skupiny to zatím neumím."));
            return;
        }
        // The target stand is made from the source stand when its first group arrives; later
        // groups sent to the same place find it here.
        auto *porost = static_cast<TPorost *>(Jmenem(Cil.PorostMN(), Porost.POR()));
        if (!porost) {
            porost = static_cast<TPorost *>(KopieSKategoriemi(Porost));
            Cil.PorostMN()->SetNextElement(porost);
        }
        // Numbers above 99 without a slash mean areas instead of groups: 101 is sought in
        // BezlesiMN, 620 in JinyPozemekMN and 930 in OstatniMN. A designation such as 17, or one
        // with either slash, is looked up as a stand group.
        const qint32 cislo = qint32(TextNaReal(CisloSCarkou(r.Skupina)));
        const bool lomeno = r.Skupina.contains(u'/') || r.Skupina.contains(u'\\');
        if (cislo > 99 && !lomeno) {
            const QString oznaceni = QString::number(cislo);
            TLesniMnozina *zdroj = cislo < 500   ? static_cast<TLesniMnozina *>(Porost.BezlesiMN())
                                   : cislo < 900 ? static_cast<TLesniMnozina *>(Porost.JinyPozemekMN())
                                                 : static_cast<TLesniMnozina *>(Porost.OstatniMN());
            // The limits must match those used for the source set, so that the copy lands in the
            // same kind of set it came from. The casts give the branches of the conditional one
            // common type.
            TLesniMnozina *cil = cislo < 500   ? static_cast<TLesniMnozina *>(porost->BezlesiMN())
                                 : cislo < 900 ? static_cast<TLesniMnozina *>(porost->JinyPozemekMN())
                                               : static_cast<TLesniMnozina *>(porost->OstatniMN());
            auto *prvek = static_cast<TObecnyLesniPrvek *>(Jmenem(zdroj, oznaceni));
            if (!prvek) {
                Hlas(Radek(r) + (cislo < 900 ? QStringLiteral(" je SKUPINA %1 která není ve zdroji ani jako bezlesi.")
                                             : QStringLiteral(" je SKUPINA %1 která není ve zdroji ani jako Ostatni."))
                                    .arg(r.Skupina));
                return;
            }
            cil->SetNextElement(prvek->KopieJakoNovy());
            return;
        }
        auto *skupina = static_cast<TPorostniSkupina *>(Jmenem(Porost.PorostniSkupinaMN(), UpravOznaceniPSK(r.Skupina)));
        if (!skupina) {
            Hlas(Radek(r) + QStringLiteral(" je SKUPINA %1 která není ve zdroji.").arg(r.Skupina));
            return;
        }
        TPorostniSkupina *kopie = KopieSEtazemi(*skupina);
        QString psk = kopie->PSK();
        // Groups of one name can meet in a target stand, for example 1a of the same stand
        // designation in compartments 3 and 4, both sent to 10. The name is settled before the
        // insertion, since afterwards the test would find the copy itself.
        while (porost->PorostniSkupinaMN()->ExistujePrvekSHodnotou(QStringLiteral("PSK"), psk))
            psk = DalsiOznaceniPSK(psk);
        kopie->SetPSK(psk);
        porost->PorostniSkupinaMN()->SetNextElement(kopie);
    }

    void PresunPorost(const TRadekRozdeleni &r, TPorost &Porost, TDilec &Cil)
    {
        if (!BezMezer(r.Skupina).isEmpty()) {
            Hlas(QStringLiteral("Rozdělovat dle skupin zatím neumím."));
            return;
        }
        // Two old stands are not merged: the first to take a new designation keeps it, and the
        // later one is reported and not copied.
        if (auto *jiz = static_cast<TPorost *>(Jmenem(Cil.PorostMN(), BezMezer(r.NPorost)))) {
            Hlas(QStringLiteral("Porost %1 je již vytvořen. Pravděpodobně je v tabulce %2 uveden vícekrát v nových.")
                     .arg(TNazvyLesOdd::CeleOznaceni(*jiz), mTabulka));
            return;
        }
        TPorost *kopie = KopieCela(Porost);
        kopie->SetPOR(r.NPorost);
        Cil.PorostMN()->SetNextElement(kopie);
    }

    void PresunDleSouctu(const TRadekRozdeleni &r, TPorost &Porost, TDilec &Cil)
    {
        TPorost *kopie = KopieCela(Porost);
        // NDILEC and NPOROST do not place the stand here; they kept the sums apart and now only
        // enter this text. A new place 12, b, 3 gives the ending -12b3. The old part comes from
        // the source stand, so a renumbered copy does not affect it.
        const QString stare =
            TNazvyLesOdd::CeleOznaceniKratce(Porost) + u'-' + r.NOddeleni + r.NDilec + r.NPorost;
        for (TPorostniSkupina *s : PrvkyMnoziny<TPorostniSkupina>(kopie->PorostniSkupinaMN()))
            s->SetPropertyAsString(QStringLiteral("StareOzn"), stare);
        // The old number stays when it is free. With stands 1, 2 and 4 in the target, another
        // stand 1 becomes 3.
        if (Cil.PorostMN()->ExistujePrvekSHodnotou(QStringLiteral("POR"), kopie->POR())) {
            int volne = 1;
            while (Cil.PorostMN()->ExistujePrvekSHodnotou(QStringLiteral("POR"), QString::number(volne)))
                ++volne;
            kopie->SetPOR(QString::number(volne));
        }
        Cil.PorostMN()->SetNextElement(kopie);
    }

    TDruh mDruh;
    // This and the two members below are references, so what they refer to must outlive the
    // object.
    const QString &mTabulka;
    TOddeleni &mZdroj;
    TCilovaOddeleni &mCile;
};

/// The columns each operation reads.
void OverSloupce(const TUzivatelskaTabulka &Tabulka, TDruh Druh)
{
    QStringList sloupce{QStringLiteral("ODDELENI"), QStringLiteral("DILEC"), QStringLiteral("POROST"),
                        QStringLiteral("PLOCHA"), QStringLiteral("NOddeleni")};
    // Porostu needs SKUPINA too, because PresunPorost refuses rows that have it filled.
    if (Druh != TDruh::Presun)
        sloupce << QStringLiteral("SKUPINA");
    if (Druh != TDruh::Skupin)
        sloupce << QStringLiteral("NDILEC") << QStringLiteral("NPOROST");
    for (const QString &sloupec : sloupce)
        if (!Tabulka.Ma(sloupec))
            throw EPrevodZastaven(QStringLiteral("V tabulce %1 chybí sloupec %2.").arg(Tabulka.Soubor(), sloupec));
}

int ZmenRozdeleni(TRamecPrevodu &Ramec, const QString &Soubor, TDruh Druh)
{
    const TUzivatelskaTabulka tabulka(Soubor);
    OverSloupce(tabulka, Druh);
    TLesniCelek &celek = Ramec.Celek();
    TOvr98 &zdroj = PripojZdroj98(celek);
    const QString slozka = SlozkaCile98();
    // Has to precede PotvrdVymazani: with one folder for both, emptying the target would take the
    // source with it.
    if (StejnaSlozka(slozka, zdroj.AdresarDat()))
        throw EPrevodZastaven(RuzneAdresare);
    PotvrdVymazani(slozka);
    int ulozeni = 0;
    TCilPrevodu cil(slozka, SlozkaSablonyDat());
    {
        // The block ends the module and the commit group before cil.Potvrd runs.
        TOvr98 modul(cil.Pracovni());
        UlozLHC98(celek.LHC(), modul);
        const bool bezBarev = celek.RezimNacitani() != 0;
        // One group spans the whole walk. An exception on the way skips both the commit and
        // Potvrd.
        platform::data::CommitGroup zapis(TabulkyDat98(modul));
        Ramec.ProjdiOddeleni(QStringLiteral("Z zorvanu 98 načteno oddělení "), OddeleniModulu(zdroj, bezBarev),
                             [&](TOddeleni &odd) {
                                 TCilovaOddeleni cile(modul, bezBarev, celek.EditPrubehu(), ulozeni);
                                 TPresun presun(Druh, tabulka.Soubor(), odd, cile);
                                 QString posledni;
                                 for (const TRadekRozdeleni &r : RadkyOddeleni(tabulka, odd.ODD(), Druh)) {
                                     const QString klic = r.Oddeleni + r.Dilec + r.Porost + r.Skupina;
                                     // Only a row that passes this test sets posledni. If an
                                     // element has 2.0 with no new compartment, 1.5 to compartment
                                     // 7 and 0.5 to compartment 8, the first row is passed by, the
                                     // second is used and the third is dropped for its equal key.
                                     if (klic == posledni || r.Plocha < 0.001 || TextNaCislo(r.NOddeleni) == 0)
                                         continue;
                                     posledni = klic;
                                     presun.Proved(r);
                                 }
                                 // The holder does not save on destruction, so without this call
                                 // the last target compartment would be lost.
                                 cile.Uvolni();
                                 return cile.Vse();
                             });
        zapis.commit();
    }
    cil.Potvrd();
    return ulozeni;
}

} // namespace

QString VyberSouborRozdeleni()
{
    return VyberSouborTabulky(QStringLiteral("SouborRozdeleniNoveStare"), QStringLiteral("C:\\zuv\\data\\rozdeleni.dbf"),
                              QStringLiteral("Vyhledej DBF nebo DB soubor podle kterého se má změnit rozdělení ."));
}

// The three entries differ only in the kind they hand on. A missing column or a target folder
// equal to the source ends each of them with EPrevodZastaven.
int ZmenaRozdeleniSkupin(TRamecPrevodu &Ramec, const QString &Soubor)
{
    return ZmenRozdeleni(Ramec, Soubor, TDruh::Skupin);
}

int ZmenaRozdeleniPorostu(TRamecPrevodu &Ramec, const QString &Soubor)
{
    return ZmenRozdeleni(Ramec, Soubor, TDruh::Porostu);
}

int PresunPorostuDleTabulky(TRamecPrevodu &Ramec, const QString &Soubor)
{
    return ZmenRozdeleni(Ramec, Soubor, TDruh::Presun);
}
