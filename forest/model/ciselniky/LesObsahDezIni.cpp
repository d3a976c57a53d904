#include "forest/model/ciselniky/LesObsahDezIni.h"

#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "framework/elements/E_ClassBuilder.h"
#include "platform/text/IniFile.h"
#include "platform/ui/Interaction.h"

NEXOR_IMPLEMENT_CLASS(TObsahDezIni, TObecnyLesniPrvek, "LesCisOr")

void TObsahDezIni::DeclareProperties(TPropertyBuilder<TObsahDezIni> &p)
{
    using T = TObsahDezIni;
    p.Integer("Strana1", FieldOf(&T::mStrana1));
    p.Integer("Strana_Pozadovana_k_tisku", FieldOf(&T::mStrana_Pozadovana_k_tisku));
    p.Integer("PenWidth3", FieldOf(&T::mPenWidth3));
    p.Boolean("TisknoutMajitele", FieldOf(&T::mTisknoutMajitele));
    p.Boolean("TisknoutNasobnost", FieldOf(&T::mTisknoutNasobnost));
    p.Boolean("mistoDilcePorost", FieldOf(&T::mMistoDilcePorost));
    p.Boolean("dilecIPorost", FieldOf(&T::mDilecIPorost));
    p.Boolean("tiskniEvidenciZIR", FieldOf(&T::mTiskniEvidenciZIR));
    p.Boolean("tiskniEvidenciObce", FieldOf(&T::mTiskniEvidenciObce));
    p.Integer("levaPrava", FieldOf(&T::mLevaPrava));
    p.Boolean("tisknoutDruh_maj", FieldOf(&T::mTisknoutDruh_maj));
    p.Boolean("tisknoutOdb_hosp", FieldOf(&T::mTisknoutOdb_hosp));
    p.Boolean("tisknoutPlDrZal", FieldOf(&T::mTisknoutPlDrZal));
    p.Boolean("Zhustene", FieldOf(&T::mZhustene));
    p.Boolean("mistoRelSchw", FieldOf(&T::mMistoRelSchw));
    p.Boolean("vymeru", FieldOf(&T::mVymeru));
    p.Boolean("nasobneZasahy", FieldOf(&T::mNasobneZasahy));
    p.Boolean("t0vimisich", FieldOf(&T::mT0vimisich));
    p.Boolean("AniDilecAniPorost", FieldOf(&T::mAniDilecAniPorost));
}

void TObsahDezIni::NactiZIni(const QString &FileName)
{
    const platform::text::IniFile ini(FileName);
    const QString section = QStringLiteral("Hosp_Kniha");
    const auto text = [&](const char *key, const char *def) {
        return ini.readString(section, QLatin1String(key), QLatin1String(def));
    };
    const auto yes = [&](const char *key, const char *def) { return JeAno(text(key, def)); };

    mStrana1 = TextNaCislo(text("Cislovat_od_strany", "0"));
    mStrana_Pozadovana_k_tisku = TextNaCislo(text("Tisknout_jen_stranu", "0"));
    mPenWidth3 = TextNaCislo(text("TloustkaSilneCary", "0"));
    mTisknoutMajitele = yes("Tisk_Majitele", "ANO");
    mTisknoutNasobnost = yes("Tisk_Nasobnost", "ANO");
    mMistoDilcePorost = yes("Misto_Dilce_Porost", "NE");
    mDilecIPorost = yes("I_Dilec_I_Porost", "ANO");
    mTiskniEvidenciZIR = false;
    mTiskniEvidenciObce = false;

    // Page sides: each key set to yes after another one is reported, and the
    // last one read wins; none at all prints single-sided as right pages.
    const std::pair<const char *, const char *> sides[] = {{"Jednostr_jako_leve", "ANO"},
                                                           {"Jen_leve_stranky", "NE"},
                                                           {"Jen_prave_stranky", "NE"},
                                                           {"Oboustranne", "NE"},
                                                           {"Jednostr_jako_prave", "NE"}};
    constexpr qint32 nenastaveno = 99;
    mLevaPrava = nenastaveno;
    for (qint32 i = 0; i < 5; ++i) {
        if (!yes(sides[i].first, sides[i].second))
            continue;
        if (mLevaPrava != nenastaveno)
            platform::ui::interaction().message(
                QStringLiteral("Z parametrů \"Jednostr_jako_leve\",\"Jen_leve_stranky\",\"Jen_prave_stranky\","
                               "\"Oboustranne\",\"Jednostr_jako_prave\"  může mít ANO jen jeden."));
        mLevaPrava = i;
    }
    if (mLevaPrava == nenastaveno)
        mLevaPrava = 4;

    mTisknoutDruh_maj = yes("Tisk_Druh_maj", "ANO");
    mTisknoutOdb_hosp = yes("Tisk_OLH", "ANO");
    mTisknoutPlDrZal = yes("Tisk_Plocha_dreviny_k_zalesneni", "ANO");
    mZhustene = yes("Zhusteny_Tisk", "ANO");
    mMistoRelSchw = yes("Rel_Bon_Dle_Schwappacha", "ANO");
    mVymeru = yes("Tisk_Vymera", "NE");
    mNasobneZasahy = yes("Tisk_Nasobnost_Zasahu", "ANO");
    // The same key with its own default: "AN0" (a zero) still reads as yes.
    mT0vimisich = yes("Tisk_Nasobnost_Zasahu", "AN0");
    mAniDilecAniPorost = yes("Tisk_VEvidenciZIR_DilecPorost", "ANO");
    mJazyk = JazykZTextu(text("Jazyk", "CESKY"));
}
