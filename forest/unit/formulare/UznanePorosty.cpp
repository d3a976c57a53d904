/*
 * Builds the list of seed stands one compartment at a time and then narrows it. The caller
 * switches the calculation on, sets a compartment and calls ZpracujOddeleni, which walks its
 * storeys and adds a filled row for each species line that Kvalifikuje accepts. The two filters
 * free rows for good, so they belong after the last compartment. What is left is read through the
 * declared property names, which makes those names the link between the rows and their readers.
 */
#include "forest/unit/formulare/UznanePorosty.h"

#include "forest/unit/formulare/EtazeOddeleni.h"
#include "forest/model/lesmiry/E_LesOddOdvozene.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddEtazOperace.h"
#include "forest/unit/sesity/LesSestavyCteni.h"
#include "forest/unit/vypocty/LesVypocVlastnosti.h"
#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"

#include <QStringBuilder>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace {

using lesvypoc::Jednotka;

/// The altitude zone: the group's LVS when not 0, else the first character
/// of its forest type.
QString VyskovePasmo(TPorostniSkupina &skupina)
{
    // The number is cut to a whole one, so an LVS below 1 also falls through to the forest type.
    const auto lvs = qint32(LES_POLE(TPorostniSkupina, "LVS").Cislo(skupina));
    if (lvs != 0)
        return QString::number(lvs);
    // A type "5S1" gives "5"; an empty type gives an empty zone.
    return LES_POLE(TPorostniSkupina, "LT").Text(skupina).left(1);
}

/// The integer value of the digits of a region text ("CZ064" gives 64).
qint32 KodKrajeZTextu(const QString &kraj)
{
    // Digits are joined wherever they stand, and toInt drops leading zeros. A text without digits
    // gives 0, and such a row is removed by a filter for any region other than 0.
    QString cislice;
    for (const QChar znak : kraj)
        if (znak.isDigit())
            cislice += znak;
    return cislice.toInt();
}

// The class is compared exactly, so a lower-case or padded letter does not qualify. The structure
// number counts only for the A and B list: a line of class C with number 1 appears in both lists,
// one of class C with 0 only in the C list.
bool Kvalifikuje(bool tiskAB, const QString &genKlas, qint32 vybStr)
{
    if (tiskAB)
        return genKlas == u"A" || genKlas == u"B" || vybStr > 0;
    return genKlas == u"C";
}

// The text is taken by value because remove changes it in place. Only the plain blank goes; tabs
// stay.
QString BezMezer(QString text)
{
    return text.remove(u' ').toUpper();
}

} // namespace

NEXOR_IMPLEMENT_CLASS(TUznanePorosty, TOwnerEntity, Jednotka)

void TUznanePorosty::DeclareProperties(TPropertyBuilder<TUznanePorosty> &p)
{
    using T = TUznanePorosty;
    // The form tables name these properties as plain text, so a rename here has to be repeated
    // there; the compiler does not notice a mismatch.
    p.String("Drevina", FieldOf(&T::mDrevina));
    p.String("oblastProvenience", FieldOf(&T::mOblastProvenience));
    p.String("vyskovePasmo", FieldOf(&T::mVyskovePasmo));
    p.Integer("vek", FieldOf(&T::mVek));
    p.Integer("bonita", FieldOf(&T::mBonita));
    p.Integer("Zakm", FieldOf(&T::mZakm));
    p.Integer("Zast", FieldOf(&T::mZast));
    p.Integer("poradoveCisloPorostu", FieldOf(&T::mPoradoveCisloPorostu));
    p.String("NoveOznaceniPorSkupiny", FieldOf(&T::mNoveOznaceniPorSkupiny));
    p.Integer("Oddeleni", FieldOf(&T::mOddeleni));
    p.String("Dilec", FieldOf(&T::mDilec));
    p.String("Porost", FieldOf(&T::mPorost));
    p.String("PorostniSkupina", FieldOf(&T::mPorostniSkupina));
    p.String("StareOznaceniPorSkupiny", FieldOf(&T::mStareOznaceniPorSkupiny));
    p.Float("PlochaSkupiny", FieldOf(&T::mPlochaSkupiny));
    p.Float("PlochaDreviny", FieldOf(&T::mPlochaDreviny));
    p.String("FenotypTrida", FieldOf(&T::mFenotypTrida));
    p.String("EvidCisloUznaneJednotky", FieldOf(&T::mEvidCisloUznaneJednotky));
    p.String("PopisBonVekZakmZast", FieldOf(&T::mPopisBonVekZakmZast));
    p.String("PopisZast", FieldOf(&T::mPopisZast));
    p.Integer("PuvodPorostu", FieldOf(&T::mPuvodPorostu));
    p.String("OchranLhuta", FieldOf(&T::mOchranLhuta));
    p.Integer("NavrhOmezMytTez", FieldOf(&T::mNavrhOmezMytTez));
    p.String("Poznamka", FieldOf(&T::mPoznamka));
    p.Integer("Kraj", FieldOf(&T::mKraj));
}

NEXOR_IMPLEMENT_CLASS(TUznanePorostyMN, TLesniMnozina, Jednotka)

void TUznanePorostyMN::DeclareProperties(TPropertyBuilder<TUznanePorostyMN> &p)
{
    using T = TUznanePorostyMN;
    // The set's own values are published too, since the form writer passes the set along with the
    // unit when it fills named cells. The species list has no setter: it is worked out from the
    // rows at each reading.
    p.Boolean("TiskAB", &T::TiskAB, &T::SetTiskAB).NotStored();
    p.Integer("Kraj", &T::Kraj, &T::SetKraj).NotStored();
    p.String("ZkrUznanychDrevin", &T::ZkrUznanychDrevin).NotStored();
}

TUznanePorostyMN::TUznanePorostyMN() : TLesniMnozina(TUznanePorosty::StaticClass(), QStringLiteral("Lofarin")) {}

TOddeleni *TUznanePorostyMN::AktualniOddeleni() const
{
    // The cast is unchecked. It holds because SetAktualniOddeleni, the one place that writes the
    // reference, takes nothing but a TOddeleni.
    return static_cast<TOddeleni *>(mAktualniOddeleni.Get());
}

void TUznanePorostyMN::SetAktualniOddeleni(TOddeleni *oddeleni)
{
    mAktualniOddeleni = oddeleni;
}

// Rows are appended, so a second call for the same compartment lists its lines twice. Numbering
// goes on from the count of rows present, not from the highest number: after a filter has left 2
// of 3 rows, the next row would get 3 again.
void TUznanePorostyMN::ZpracujOddeleni()
{
    TOddeleni *odd = AktualniOddeleni();
    if (!mProvadetVypocet || !odd)
        return;
    // Counted once: counting the rows for every new one would take a time
    // growing with the square of a large unit's lines.
    int pocet = PocetPrvku();
    ProjdiEtaze(*odd, [&](const TMistoEtaze &misto) {
        TDrevinaMN &dreviny = *misto.Etaz.DrevinaMN();
        // Runs once per storey, ahead of the loop that reads PLOCHA_DREVINY from its lines.
        RozpocitejPlochyDrevin(dreviny);
        for (TDrevina *drevina : PrvkyMnoziny<TDrevina>(dreviny)) {
            const QString genKlas = LES_POLE(TDrevina, "GEN_KLAS").Text(*drevina);
            const auto vybStr = qint32(LES_POLE(TDrevina, "VYB_STRInt").Cislo(*drevina));
            if (!Kvalifikuje(mTiskAB, genKlas, vybStr))
                continue;
            // The row joins the set before its fields are filled, and from then on it is the set
            // that frees it, through FreeElement.
            auto *r = new TUznanePorosty;
            SetNextElement(r);
            // The model keeps codes padded to three characters.
            const QString kod = drevina->DR_ZKR().trimmed();
            r->mDrevina = kod;
            r->mOblastProvenience = misto.Porost.LES_OBL();
            r->mVyskovePasmo = VyskovePasmo(misto.Skupina);
            r->mVek = qint32(LES_POLE(TEtaz, "VEK").Cislo(misto.Etaz));
            r->mBonita = qint32(LES_POLE(TDrevina, "BON_A").Cislo(*drevina));
            r->mZakm = qint32(LES_POLE(TEtaz, "ZAKM").Cislo(misto.Etaz));
            r->mZast = qint32(LES_POLE(TDrevina, "ZAST").Cislo(*drevina));
            // Filters do not renumber: when row 2 of three is removed, the forms show 1 and 3.
            r->mPoradoveCisloPorostu = ++pocet;
            r->mNoveOznaceniPorSkupiny = LES_POLE(TPorostniSkupina, "CeleOznaceniKratce").Text(misto.Skupina);
            r->mOddeleni = odd->ODD();
            r->mDilec = misto.Dilec.DIL();
            r->mPorost = misto.Porost.POR();
            r->mPorostniSkupina = misto.Skupina.PSK();
            r->mStareOznaceniPorSkupiny = LES_POLE(TPorostniSkupina, "StareOzn").Text(misto.Skupina);
            r->mPlochaSkupiny = LES_POLE(TPorostniSkupina, "Plocha").Cislo(misto.Skupina);
            r->mPlochaDreviny = LES_POLE(TDrevina, "PLOCHA_DREVINY").Cislo(*drevina);
            r->mFenotypTrida = genKlas;
            const QString kraj = LES_POLE(TPorostniSkupina, "KRAJ").Text(misto.Skupina);
            r->mKraj = KodKrajeZTextu(kraj);
            // The code was trimmed above and is padded again here, on the left. Class B, no
            // structure, "SM", zone "5" and region "CZ064" give "CZ-2-2B- SM....-..-5CZ064". The
            // region goes in as its full text, not as the number kept in mKraj.
            r->mEvidCisloUznaneJednotky = (vybStr > 0 ? QStringLiteral("CZ-2-1") : QStringLiteral("CZ-2-2"))
                                          % genKlas % u'-' % kod.rightJustified(3, u' ')
                                          % QStringLiteral("....-..-") % r->mVyskovePasmo % kraj;
            // Both description calls get only the storey, so the line they are meant for has to be
            // made the current one first.
            dreviny.SetAktualniPrvek(drevina);
            r->mPopisBonVekZakmZast = PopisBonVekZakmZast(misto.Etaz);
            r->mPopisZast = PopisZast(misto.Etaz);
            // The product of two whole numbers, rounded halves to even.
            const qint64 soucin = qint64(LES_POLE(TEtaz, "PROC_HS").Cislo(misto.Etaz))
                                  * qint64(LES_POLE(TDrevina, "DR_ZAS_CEL").Cislo(*drevina));
            // The larger of the two values wins. Both factors lose their decimals before they are
            // multiplied: 50 and 25 give 1250, then 12.5, which rounds to 12, so a DR_TO of 10
            // yields 12 and one of 15 stays 15. The 64-bit product keeps large factors from
            // overflowing.
            r->mNavrhOmezMytTez = std::max(qint32(LES_POLE(TDrevina, "DR_TO").Cislo(*drevina)),
                                           qint32(std::nearbyint(double(soucin) / 100)));
        }
    });
}

// Rows SM, BK, SM give "SM,BK". Only rows still in the set count, so the text changes after a
// filter.
QString TUznanePorostyMN::ZkrUznanychDrevin()
{
    QStringList dreviny;
    for (TUznanePorosty *r : Radky())
        if (!dreviny.contains(r->mDrevina))
            dreviny.append(r->mDrevina);
    return dreviny.join(u',');
}

template <class F> void TUznanePorostyMN::Odstran(F odstranit)
{
    // The loop walks its own list of pointers, so freeing a row does not shift the sequence under
    // it.
    const QList<TUznanePorosty *> radky = Radky();
    for (auto it = radky.crbegin(); it != radky.crend(); ++it)
        if (odstranit(**it))
            FreeElement(*it);
}

// The code is stored even when it is 0. Filters add up: 0 does not bring back removed rows, and 64
// followed by 32 leaves an empty set.
void TUznanePorostyMN::OmezNaKraj(qint32 kraj)
{
    mKraj = kraj;
    if (kraj != 0)
        Odstran([kraj](const TUznanePorosty &r) { return r.mKraj != kraj; });
}

// " sm" finds "SM". A text of blanks alone counts as empty and removes nothing.
void TUznanePorostyMN::OmezNaDrevinu(const QString &drevina)
{
    const QString hledana = BezMezer(drevina);
    if (hledana.isEmpty() || hledana == u"*")
        return;
    Odstran([&hledana](const TUznanePorosty &r) { return BezMezer(r.mDrevina) != hledana; });
}

void RegisterUznanePorostyClasses()
{
    // Repeated calls, even from several threads, register the two classes a single time.
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterElementClass(TUznanePorosty::StaticClass());
        RegisterElementClass(TUznanePorostyMN::StaticClass());
    });
}
