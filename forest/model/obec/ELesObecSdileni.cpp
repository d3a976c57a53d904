#include "forest/model/obec/ELesObecSdileni.h"

#include "forest/model/obec/ELesObec.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "framework/tools/SmallDialogs.h"
#include "platform/text/LockedIniFile.h"
#include "platform/ui/Interaction.h"

#include <exception>

namespace {

const QString Sekce = QStringLiteral("Sdileni");
const QString Klic = QStringLiteral("Prave_uziva");
const QString Nikdo = QStringLiteral("nikdo");

/// The lock entry of one set, read and written under the lock beside it,
/// so two programs cannot both see the entry free and both take it.
class TZamekSdileni
{
public:
    explicit TZamekSdileni(const QString &AdresaNexu) : mIni(SouborSdileni(AdresaNexu)) {}
    [[nodiscard]] QString Drzitel() const { return mIni.readString(Sekce, Klic, Nikdo); }
    void Zapis(const QString &drzitel) { mIni.writeString(Sekce, Klic, drzitel); }

private:
    platform::text::LockedIniFile mIni;
};

} // namespace

QString DrzitelSdileni()
{
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        user = qEnvironmentVariable("USERNAME");
    return user.isEmpty() ? JmenoPocitace() : JmenoPocitace() + QStringLiteral(" (") + user + QLatin1Char(')');
}

QString SouborSdileni(const QString &AdresaNexu)
{
    return TextPredPoslednimZnakem(AdresaNexu, QLatin1Char('.')) + QStringLiteral(".UZI");
}

void TLesniMnozina::SetPouzeCteni(bool value)
{
    auto &ui = platform::ui::interaction();
    QString krok = QStringLiteral("0");
    try {
        ui.processEvents();
        if (value) {
            krok = QStringLiteral("1");
            UvolniSdileni();
            mPouzeCteni = true;
            return;
        }
        if (!mKontrolovatSdileni) {
            krok = QStringLiteral("2");
            mPouzeCteni = false;
            return;
        }
        const QString ja = DrzitelSdileni();
        QString drzitel;
        {
            krok = QStringLiteral("3");
            TZamekSdileni zamek(mAdresaNexu);
            krok = QStringLiteral("4");
            drzitel = zamek.Drzitel();
            if (drzitel == Nikdo || drzitel == ja) {
                krok = QStringLiteral("5");
                zamek.Zapis(ja);
                mPouzeCteni = false;
                return;
            }
        }
        krok = QStringLiteral("5a");
        ui.processEvents();
        krok = QStringLiteral("6");
        const bool prepsat = platform::ui::isYes(TdotazF1(
            QString(),
            {QStringLiteral("Soubor \"%1\"").arg(mAdresaNexu),
             QStringLiteral("je uživatelem \"%1\" již otevřen pro zápis.").arg(drzitel),
             QStringLiteral("Pokud jej přepišete, nemusí se zapsat některé změny. Chcete přesto zapsat?")},
            false));
        if (!prepsat) {
            krok = QStringLiteral("7");
            mPouzeCteni = true;
            return;
        }
        krok = QStringLiteral("8");
        TZamekSdileni zamek(mAdresaNexu);
        krok = QStringLiteral("9");
        zamek.Zapis(ja);
        mPouzeCteni = false;
    } catch (const std::exception &) {
        ui.message(QStringLiteral(" chyba v TLesniMnozina.SetPouzeCteni chy=") + krok);
        ui.message(QStringLiteral("AO=") + mAdresaNexu);
        ui.message(QStringLiteral("historie=") + Historie());
    }
}

void TLesniMnozina::UvolniSdileni()
{
    if (mPouzeCteni || !mKontrolovatSdileni)
        return;
    TZamekSdileni zamek(mAdresaNexu);
    if (zamek.Drzitel() == DrzitelSdileni())
        zamek.Zapis(Nikdo);
}
