#include "forest/ui/NastaveniUkladani.h"

#include "forest/database/Sp_vyhso.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "platform/text/IniFile.h"
#include "platform/ui/SessionState.h"

TNastaveniUkladani &NastaveniUkladani()
{
    TNastaveniUkladani &nastaveni = platform::ui::SessionState::instance().slot<TNastaveniUkladani>();
    if (!nastaveni.Nacteno) {
        const platform::text::IniFile vqv(SouborNastaveni(QStringLiteral("vqv.ini")));
        const QString sekce = QStringLiteral("DATABASE");
        nastaveni.UkladatNaDiskPo =
            vqv.readString(sekce, QStringLiteral("UkladatNaDiskPo"), nastaveni.UkladatNaDiskPo);
        nastaveni.PtatSeNaUkladani =
            BezMezer(vqv.readString(sekce, QStringLiteral("PtatSeNaUkladani"), QStringLiteral("ANO"))).toUpper()
            == u"ANO";
        nastaveni.Nacteno = true;
    }
    return nastaveni;
}
