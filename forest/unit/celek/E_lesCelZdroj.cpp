// Finding out what a folder holds: UrciZdroj.

#include "forest/unit/celek/E_lesCel.h"
#include "forest/unit/celek/E_lesCelCteni.h"

#include "forest/database/standard/HlavickaStandardu.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "platform/data/ReadOnlyTable.h"
#include "platform/data/Table.h"
#include "platform/text/IniFile.h"
#include "platform/text/PathResolver.h"
#include "platform/ui/Interaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

using platform::text::IniFile;
using platform::text::PathResolver;

namespace {

const QString kSekce = QStringLiteral("DATABASE");

/// The file `Jmeno` of the folder, matched without regard to case; empty
/// when there is none.
QString Soubor(const QString &Slozka, const QString &Jmeno)
{
    const QString cesta = PathResolver::entryPath(Slozka, Jmeno);
    return QFileInfo(cesta).isFile() ? cesta : QString();
}

/// A table of a stand database that must be there.
QString Existujici(const QString &Slozka, const QString &Jmeno)
{
    const QString cesta = Soubor(Slozka, Jmeno);
    if (cesta.isEmpty())
        throw std::runtime_error(QStringLiteral("V adresáři %1 chybí tabulka %2.").arg(Slozka, Jmeno).toStdString());
    return cesta;
}

} // namespace

void TLesniCelek::UrciZdroj(bool NovyAdresar, const QString &Adresar, bool ZapsatManager,
                            bool BezKontrolyKompatibility)
{
    ZjistiZdroj(NovyAdresar, Adresar, ZapsatManager, BezKontrolyKompatibility);
    ZapisZdroj();
}

void TLesniCelek::ZapisZdroj()
{
    if (!mZapisZdroje)
        return;
    const TZapisZdroje zapis = *std::exchange(mZapisZdroje, std::nullopt);
    IniFile vqv(SouborNastaveni(QStringLiteral("vqv.ini")));
    if (zapis.Manager)
        vqv.writeString(kSekce, QStringLiteral("MANAGER"), QStringLiteral("NE"));
    if (zapis.Data)
        vqv.writeString(kSekce, QStringLiteral("DATA"), QStringLiteral("PATH=") + zapis.Slozka);
    vqv.writeString(kSekce, QStringLiteral("DATA_OBECNE"), zapis.Slozka);
}

void TLesniCelek::ZjistiZdroj(bool NovyAdresar, const QString &Adresar, bool ZapsatManager,
                              bool BezKontrolyKompatibility)
{
    mZapisZdroje.reset();
    QString slozka = Adresar;
    if (slozka.isEmpty()) {
        const QString start = IniFile(SouborNastaveni(QStringLiteral("vqv.ini")))
                                  .readString(kSekce, QStringLiteral("DATA_OBECNE"), QStringLiteral("C:"));
        slozka = VyhledejAdresar(NovyAdresar, start, QStringLiteral("Obecné hledání"), QStringLiteral("*.*"), true, 0);
    }
    slozka = slozka.trimmed();
    if (slozka.endsWith(u'\\') || (slozka.endsWith(u'/') && slozka.size() > 1))
        slozka.chop(1);

    quint8 druh = DruhZdrojeNenastaven;
    if (slozka.isEmpty()) {
        NastavDruhZdroje(druh);
        return;
    }
    if (slozka == OdpovedAlias)
        druh = DruhZdrojeIDC;
    if (slozka.contains(QLatin1String("ZIR-Oracle")))
        druh = DruhZdrojeZIR;
    // The files are looked for where the settings' path leads on this machine.
    const QString cesta = CestaVyhledavani(slozka);

    // Old plan record files: the first one names the unit.
    qint32 prvniKod = 0;
    bool kodNalezen = false;
    const QStringList zaznamove =
        QDir(cesta).entryList({QStringLiteral("*.*V")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &jmeno : zaznamove) {
        const std::optional<TJmenoLHP160> zaznamovy = RozlozJmenoLHP160(jmeno);
        if (!zaznamovy)
            continue;
        const qint32 kod = zaznamovy->Kod;
        if (!kodNalezen) {
            prvniKod = kod;
            kodNalezen = true;
            LHC().SetPropertyAsInteger(QStringLiteral("LHC_KOD"), prvniKod);
        } else if (kod != prvniKod) {
            platform::ui::interaction().message(QStringLiteral("V adresáři %1jsou data lhc č.%2 i lhc č.%3. Načítám pouze "
                                                               "lhc č.%2 .")
                                                    .arg(slozka)
                                                    .arg(prvniKod)
                                                    .arg(kod));
        }
        druh = DruhZdrojeLHP160;
    }

    // Data-standard files: the generation by JP.FST's columns and the catalogue.
    if (!Soubor(cesta, QStringLiteral("PP.FST")).isEmpty()) {
        const QString jp = PathResolver::entryPath(cesta, QStringLiteral("JP.FST"));
        if (NactiHlavickuStandardu(jp).Sloupce.contains(QLatin1String("POR"))) {
            QString katalog;
            QFile soubor(Soubor(cesta, QStringLiteral("KATALOG.FST")));
            if (soubor.open(QIODevice::ReadOnly))
                katalog = QString::fromLatin1(soubor.readLine());
            druh = katalog.trimmed() == u"2000" ? DruhZdrojeStandard2000 : DruhZdrojeStandard98;
        } else {
            druh = DruhZdrojeStandard97;
        }
        mAdresarStandardu = slozka;
    }

    // A stand database of either generation.
    TZapisZdroje zapis{slozka};
    if (!Soubor(cesta, QStringLiteral("OST_POZ.DB")).isEmpty()) {
        try {
            // Only read, without our folder lock: nothing is locked or
            // deleted in a folder another program may be using. ETAZ.DB is
            // looked into by its header alone, however many rows it has.
            const auto lhc = platform::data::openParadoxReadOnly(Existujici(cesta, QStringLiteral("LHC.DB")),
                                                                 QStringLiteral("the source of a folder is only looked into"));
            druh = lhc->hasField(u"LHC_PN_PRO") ? DruhZdrojeZorvan98 : DruhZdrojeZorvan97;
            LHC().SetPropertyAsInteger(QStringLiteral("LHC_KOD"),
                                       lhc->isEmpty() ? 0 : TextNaCislo(lhc->asString(u"LHC_KOD")));
            // The older tables never had the share: the check is the current ones'.
            if (druh == DruhZdrojeZorvan98 && !BezKontrolyKompatibility
                && !platform::data::paradoxFieldNames(Existujici(cesta, QStringLiteral("ETAZ.DB")))
                        .contains(QLatin1String("PODIL_ET"), Qt::CaseInsensitive)) {
                const QString zprava = QStringLiteral("Data nejsou kompatibilní s Zorvan2011.");
                platform::ui::interaction().message(zprava);
                NastavDruhZdroje(DruhZdrojeNenastaven);
                throw EUkonceniAplikace(zprava);
            }
        } catch (const EUkonceniAplikace &) {
            throw;
        } catch (const std::exception &chyba) {
            // A table that cannot be read says nothing of the kind.
            platform::ui::interaction().error(QStringLiteral("Druh dat v adresáři %1 nelze určit: %2")
                                                  .arg(slozka, QString::fromUtf8(chyba.what())));
            druh = DruhZdrojeNenastaven;
        }
        if (druh != DruhZdrojeNenastaven) {
            if (ZapsatManager)
                zapis.Manager = true;
            else
                PromenneSp_ovr98().NevyhledavatAdresar = true;
            zapis.Data = true;
        }
    }

    NastavDruhZdroje(druh);
    if (druh == DruhZdrojeNenastaven)
        return;
    mAdresarObecnychDatLHP = slozka;
    if (druh == DruhZdrojeZorvan97 || druh == DruhZdrojeZorvan98 || druh == DruhZdrojeExport2000)
        zapis.Data = true;
    mZapisZdroje = zapis;
}
