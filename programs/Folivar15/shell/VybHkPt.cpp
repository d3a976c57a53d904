#include "programs/Folivar15/shell/VybHkPt.h"

#include "programs/Folivar15/reports/Sestavy.h"
#include "programs/Folivar15/shell/HlavniMenu.h"
#include "programs/Folivar15/shell/Sesity.h"
#include "programs/Folivar15/shell/VyberovyFormular.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "forest/ui/nastroje/OtevreniCelku.h"
#include "forest/ui/nastroje/T_maintl.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/data/ErrorText.h"
#include "platform/text/IniFile.h"
#include "platform/ui/Interaction.h"

#include <array>

namespace {

/// The customer editions of the header and their captions; the last one set wins.
constexpr std::array<std::pair<const char *, const char *>, 4> VydaniTitulku{{
    {"VerzeProSLPZelvory", "Folivar 2003 Verze pro ŠLP Zelvory"},
    {"VerzeProHoval", "Folivar 2003 Verze pro HOVAL"},
    {"VerzeProZeru1", "Folivar Verze pro TARVP"},
    {"VerzeProJelmensko", "Folivar Verze pro Jelmensko"},
}};

QString SouborVqv()
{
    return SouborNastaveni(QStringLiteral("vqv.ini"));
}

} // namespace

QString TitulekFolivaru(const QString &verzeSouboru, TLHC &lhc, const QString &slozka)
{
    return TitulekHlavnihoOkna(QStringLiteral("Folivar 20"), VydaniTitulku, verzeSouboru, lhc, slozka);
}

TVybHkPt::TVybHkPt()
{
    RegisterLesOddClasses();
}

TVybHkPt::~TVybHkPt() = default;

void TVybHkPt::NactiCelek(const QString &verzeSouboru)
{
    PrepinaceModelu().ZasobyBezKury = mOdkorneneHodnoty;
    std::unique_ptr<TLesniCelek> celek = OtevriCelekDatovehoAdresare();
    try {
        mFontKnihy = platform::text::IniFile(SouborVqv()).readString(SekceFontu, KlicFontu, VychoziFont);
    } catch (const std::exception &) {
        // An unreadable vqv.ini gives the default.
        mFontKnihy = VychoziFont;
    }
    mTitulek = TitulekFolivaru(verzeSouboru, celek->LHC(), celek->adresarObecnychDatLHP());
    mCelek = std::move(celek);
}

QString TVybHkPt::DatovaSlozka() const
{
    return mCelek ? mCelek->adresarObecnychDatLHP() : QString();
}

void TVybHkPt::SetOdkorneneHodnoty(bool odkorneneHodnoty)
{
    mOdkorneneHodnoty = odkorneneHodnoty;
    PrepinaceModelu().ZasobyBezKury = odkorneneHodnoty;
}

void TVybHkPt::UlozFont()
{
    try {
        platform::text::IniFile ini(SouborVqv());
        // A missing key reads as the default: writing the default adds nothing.
        const QString dalsi = ini.valueExists(SekceFontu, KlicFontu)
                                  ? ini.readString(SekceFontu, KlicFontu, VychoziFont)
                                  : VychoziFont;
        if (dalsi != mFontKnihy)
            ini.writeString(SekceFontu, KlicFontu, mFontKnihy);
    } catch (const std::exception &chyba) {
        platform::ui::interaction().error(platform::data::errorText(chyba));
    }
}

void TVybHkPt::NastavPrikaz(const QString &jmeno, TPrikaz prikaz)
{
    mPrikazy.insert(jmeno, std::move(prikaz));
}

void TVybHkPt::NastavSesit(const QString &jmeno)
{
    mSesity.insert(jmeno);
}

void TVybHkPt::NastavFormular(const QString &jmeno, TVyrobaFormulare vyroba)
{
    auto formular = std::make_shared<TFormular>();
    formular->Vyroba = std::move(vyroba);
    mFormulare.insert(jmeno, std::move(formular));
}

bool TVybHkPt::JePovolena(const TPolozkaMenu &polozka) const
{
    const QString jmeno = QString::fromLatin1(polozka.Jmeno);
    switch (polozka.Druh) {
    case TDruhPolozky::Formular:
        return mFormulare.contains(jmeno);
    case TDruhPolozky::Sestava:
        return PrikazSestavy(QString::fromUtf8(polozka.Popisek)) != nullptr;
    case TDruhPolozky::Sesit:
        return mSesity.contains(jmeno);
    case TDruhPolozky::Prikaz:
        return mPrikazy.contains(jmeno);
    case TDruhPolozky::Podmenu:
    case TDruhPolozky::Skryta:
        break;
    }
    return false;
}

TSestavy &TVybHkPt::Sestavy()
{
    if (!mSestavy)
        mSestavy = std::make_unique<TSestavy>(TZdrojSestav{&mCelek->LHC(), mCelek->ZdrojNazev(),
                                                           &mCelek->DejOvr98().DB_ph98(), &mCelek->CiselNexor()});
    return *mSestavy;
}

void TVybHkPt::Spust(const TPolozkaMenu &polozka)
{
    if (!mCelek || !JePovolena(polozka))
        return;
    const QString jmeno = QString::fromLatin1(polozka.Jmeno);
    switch (polozka.Druh) {
    case TDruhPolozky::Formular: {
        // Held while it is shown, so that the form outlives a menu rebuilt meanwhile.
        const std::shared_ptr<TFormular> f = mFormulare.value(jmeno);
        if (!f->Formular)
            f->Formular = f->Vyroba();
        SpustVyberovyFormular(*f->Formular, mFontKnihy, mUkoncovatTisk, *mCelek);
        break;
    }
    case TDruhPolozky::Sestava:
        (void)Sestavy().Spust(*PrikazSestavy(QString::fromUtf8(polozka.Popisek)));
        break;
    case TDruhPolozky::Sesit:
        OtevriSesit(mCelek->ZdrojNazev(), polozka);
        break;
    case TDruhPolozky::Prikaz: {
        const TPrikaz prikaz = mPrikazy.value(jmeno);
        prikaz();
        break;
    }
    case TDruhPolozky::Podmenu:
    case TDruhPolozky::Skryta:
        break;
    }
}
