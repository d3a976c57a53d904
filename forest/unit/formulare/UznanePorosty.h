#pragma once

#include "forest/model/obec/ELesObec.h"

#include <QList>
#include <QString>

// The recognised seed stands: one row per species line whose phenotype class
// qualifies, narrowed to a region and a species, and written into the forms
// of the two decrees. The set has no result table: the forms are its output.

class TLHC;
class TOddeleni;

/// A species line listed as a (proposed) recognised source.
class TUznanePorosty : public TOwnerEntity
{
    NEXOR_CLASS(TUznanePorosty)
public:
    TUznanePorosty() = default;
    QString mDrevina, mOblastProvenience, mVyskovePasmo;
    qint32 mVek = 0, mBonita = 0, mZakm = 0, mZast = 0, mPoradoveCisloPorostu = 0;
    QString mNoveOznaceniPorSkupiny;
    qint32 mOddeleni = 0;
    QString mDilec, mPorost, mPorostniSkupina, mStareOznaceniPorSkupiny;
    double mPlochaSkupiny = 0, mPlochaDreviny = 0;
    QString mFenotypTrida, mEvidCisloUznaneJednotky, mPopisBonVekZakmZast, mPopisZast;
    qint32 mPuvodPorostu = 3;
    QString mOchranLhuta;
    qint32 mNavrhOmezMytTez = 0;
    QString mPoznamka;
    qint32 mKraj = 0;
};

class TUznanePorostyMN : public TLesniMnozina
{
    NEXOR_CLASS(TUznanePorostyMN)
public:
    TUznanePorostyMN();

    /// While false, ZpracujOddeleni adds nothing.
    [[nodiscard]] bool ProvadetVypocet() const { return mProvadetVypocet; }
    void SetProvadetVypocet(bool value) { mProvadetVypocet = value; }
    /// True lists classes A and B (and the lines of a selected structure),
    /// false class C.
    [[nodiscard]] bool TiskAB() const { return mTiskAB; }
    void SetTiskAB(bool value) { mTiskAB = value; }
    /// The region code of the last region filter; 0 for none.
    [[nodiscard]] qint32 Kraj() const { return mKraj; }
    void SetKraj(qint32 value) { mKraj = value; }
    /// The compartment added next; not owned.
    [[nodiscard]] TOddeleni *AktualniOddeleni() const;
    void SetAktualniOddeleni(TOddeleni *oddeleni);

    /// Appends the qualifying species lines of AktualniOddeleni.
    void ZpracujOddeleni();
    /// The distinct species in order of first occurrence, joined by ",".
    [[nodiscard]] QString ZkrUznanychDrevin();
    /// Keeps the rows of that region (every row for 0); Kraj takes the code.
    void OmezNaKraj(qint32 kraj);
    /// Keeps the rows of that species, compared in upper case without
    /// blanks; an empty text or "*" keeps every row.
    void OmezNaDrevinu(const QString &drevina);
    [[nodiscard]] QList<TUznanePorosty *> Radky() { return PrvkyMnoziny<TUznanePorosty>(this); }

private:
    /// Frees every row for which `odstranit` holds, from the last one.
    template <class F> void Odstran(F odstranit);

    bool mProvadetVypocet = false;
    bool mTiskAB = true;
    qint32 mKraj = 0;
    TWeakElement mAktualniOddeleni;
};

/// The forms of decree 29/2004 (four workbooks) and of decree 44/2010 (two)
/// from the templates of `slozkaSablon`, saved into "vypocty" of
/// `slozkaDat`. A form that fails is named in a message and the next one is
/// made; false when any failed.
bool UznanePorosty29DoXLS(TUznanePorostyMN &sada, TLHC &lhc, const QString &slozkaSablon, const QString &slozkaDat);
bool UznanePorosty44DoXLS(TUznanePorostyMN &sada, TLHC &lhc, const QString &slozkaSablon, const QString &slozkaDat);

void RegisterUznanePorostyClasses();
