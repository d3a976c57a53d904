#pragma once

#include "forest/model/obec/ELesObec.h"

// The print settings of the forest management book, read from section
// "Hosp_Kniha" of the management-set folder's DEZ.INI.

class TObsahDezIni : public TObecnyLesniPrvek
{
    NEXOR_CLASS(TObsahDezIni)
public:
    TObsahDezIni() = default;
    /// Fills the settings from section "Hosp_Kniha" of the settings file
    /// (defaults for a missing file, section or key); every page-side key
    /// set to yes after another one is reported, the last one wins; a
    /// language that is none of the three is reported and reads as Czech.
    void NactiZIni(const QString &FileName);

    qint32 mStrana1 = 0;
    qint32 mStrana_Pozadovana_k_tisku = 0;
    qint32 mPenWidth3 = 0;
    bool mTisknoutMajitele = true;
    bool mTisknoutNasobnost = true;
    bool mMistoDilcePorost = false;
    bool mDilecIPorost = true;
    bool mTiskniEvidenciZIR = false;
    bool mTiskniEvidenciObce = false;
    qint32 mLevaPrava = 0;
    bool mTisknoutDruh_maj = true;
    bool mTisknoutOdb_hosp = true;
    bool mTisknoutPlDrZal = true;
    bool mZhustene = true;
    bool mMistoRelSchw = true;
    bool mVymeru = false;
    bool mNasobneZasahy = true;
    bool mT0vimisich = true;
    bool mAniDilecAniPorost = true;
    /// The language code of key "Jazyk".
    qint32 mJazyk = 0;
};
