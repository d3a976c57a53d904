#include "forest/database/radky98/RadekLHC98.h"

#include "forest/database/ovr98/KatalogTabulek.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "framework/elements/E_Class.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/text/CzechFormat.h"
#include "platform/ui/Interaction.h"

#include <array>
#include <optional>

using platform::data::FieldType;
using platform::data::Table;

namespace {

/// What a column needs besides copying.
enum class TUprava {
    Zadna,
    /// Puv_Dat: "Zorvan 98" for an empty text or "0".
    PuvodDat,
    /// MVYCH_DO40: rounded to 6 decimal places on reading.
    SestMist,
};

/// One column of the header row and the property of TLHC it fills.
struct TSloupecLHC
{
    const char *Sloupec;
    const char *Vlastnost;
    /// Every table of the suite has it: its absence is an error.
    bool NutnyCteni;
    bool NutnyZapis;
    TUprava Uprava = TUprava::Zadna;
    /// The property's value when the table has no such column; nullptr leaves it.
    const char *BezSloupce = nullptr;
};

constexpr std::array<TSloupecLHC, 28> SloupceLHC{{
    {"ID", "RId", true, false},
    {"LHC_KOD", "LHC_KOD", true, true},
    {"LHC_NAZ", "LHC_NAZ", true, true},
    {"LHP_OD", "LHP_OD", true, true},
    {"LHP_DO", "LHP_DO", true, true},
    {"Puv_Dat", "PUVOD_DAT", true, true, TUprava::PuvodDat},
    {"ETAT_TO", "ETAT_TO", false, false},
    {"ETAT_TV", "ETAT_TV", false, false},
    {"ETAT", "ETAT", false, false},
    {"ETAT_TVYB", "ETAT_TVYB", false, false},
    {"LHP_Z_OD", "LHP_Z_OD", false, false},
    {"LHP_Z_DO", "LHP_Z_DO", false, false},
    {"LHP_Z_ZORVAN", "LHP_Z_ZORVAN", false, false},
    {"LHP_ZORVAN", "LHP_ZORVAN", false, false},
    {"TEZ_PROC", "TEZ_PROC", false, false},
    {"NOR_PAS", "NOR_PAS", false, false},
    {"LHC_PN_PRO", "LHC_PN_PRO", false, false},
    {"LHC_IND", "LHC_IND", false, false},
    {"LHC_MAX", "LHC_MAX", false, false},
    {"LHC_KOD_ID", "LHC_KOD_ID", false, false},
    {"LHP_NEZDAR", "LHP_NEZDAR", false, false},
    {"LHP_LIC", "LHP_LIC", false, false},
    {"LHP_Z_LIC", "LHP_Z_LIC", false, false},
    {"MVYCH_DO40", "MVYCH_DO40", false, false, TUprava::SestMist},
    {"KU_DATUM", "KU_DATUM", true, false},
    {"LHC_IND_TO", "LHC_IND_TO", true, false},
    {"LHC_IND_TV", "LHC_IND_TV", true, false},
    {"LHO", "LHO", false, false, TUprava::Zadna, "N"},
}};

const QString kTabulka = QStringLiteral("LHC.DB");

const TPropInfo &Vlastnost(TLHC &LHC, const char *Jmeno)
{
    return VlastnostTridy(LHC.ClassType(), Jmeno);
}

/// The property's value as the column holds it; throws EHlavickaLHC98 for a
/// value the column cannot hold. A date column takes "d.M.yyyy".
QVariant HodnotaSloupce(const Table &Tabulka, int Pole, const QVariant &Hodnota)
{
    try {
        if (Tabulka.fields()[Pole].type != FieldType::Date || Hodnota.typeId() != QMetaType::QString)
            return HodnotaProSloupec(Tabulka, Pole, Hodnota);
        const QString text = Hodnota.toString();
        if (text.trimmed().isEmpty())
            return {};
        const std::optional<QDate> datum = platform::text::parseDate(text);
        if (!datum)
            throw ERadek98(Tabulka.fields()[Pole].name,
                           QStringLiteral("Hodnotu \"%1\" nelze uložit do sloupce %2 tabulky %3: "
                                          "není to datum ve tvaru den.měsíc.rok.")
                               .arg(text, Tabulka.fields()[Pole].name, kTabulka));
        return *datum;
    } catch (const ERadek98 &chyba) {
        throw EHlavickaLHC98(chyba);
    }
}

/// Adds LHO (one character) to a table that lacks it, with the cursor
/// closed around the change; a failure is told, and the flag then stays out.
void PridejLHO(TOvr98 &Modul, Table &Tabulka)
{
    const TTabulkaKatalogu &lhc = *TabulkaKatalogu(kTabulka);
    Tabulka.close();
    try {
        Modul.DB_zr98().addField(Tabulka.path(), PoleSloupce(*SloupecTabulky(lhc, u"LHO")));
    } catch (const std::exception &chyba) {
        platform::ui::interaction().error(QStringLiteral("Nejde přidat LHO do tabulky LHC\n")
                                          + QString::fromUtf8(chyba.what()));
    }
    Tabulka.open();
}

} // namespace

void NactiLHC98(TLHC &LHC, TOvr98 &Modul)
{
    const Table &tabulka = Modul.OtevriTabulku(TKomponentaOvr98::TB_LHC);
    for (const TSloupecLHC &sloupec : SloupceLHC)
        if (sloupec.NutnyCteni && !tabulka.hasField(QString::fromLatin1(sloupec.Sloupec)))
            throw EHlavickaLHC98(ChybiSloupec(tabulka, QString::fromLatin1(sloupec.Sloupec)));

    for (const TSloupecLHC &sloupec : SloupceLHC) {
        const TPropInfo &vlastnost = Vlastnost(LHC, sloupec.Vlastnost);
        const int pole = tabulka.fieldIndex(QString::fromLatin1(sloupec.Sloupec));
        if (pole < 0) {
            if (sloupec.BezSloupce)
                NastavVlastnost(LHC, vlastnost, QString::fromLatin1(sloupec.BezSloupce));
            continue;
        }
        QVariant hodnota = CtiSloupecProVlastnost(tabulka, pole, vlastnost);
        switch (sloupec.Uprava) {
        case TUprava::PuvodDat:
            if (const QString text = hodnota.toString(); text.isEmpty() || text == u"0")
                hodnota = QStringLiteral("Zorvan 98");
            break;
        case TUprava::SestMist:
            hodnota = Zaokrouhleno6(hodnota);
            break;
        case TUprava::Zadna:
            break;
        }
        NastavVlastnost(LHC, vlastnost, hodnota);
    }
}

void UlozLHC98(TLHC &LHC, TOvr98 &Modul)
{
    Table &tabulka = Modul.OtevriTabulku(TKomponentaOvr98::TB_LHC);
    if (!tabulka.hasField(u"LHO"))
        PridejLHO(Modul, tabulka);
    for (const TSloupecLHC &sloupec : SloupceLHC)
        if (sloupec.NutnyZapis && !tabulka.hasField(QString::fromLatin1(sloupec.Sloupec)))
            throw EHlavickaLHC98(ChybiSloupec(tabulka, QString::fromLatin1(sloupec.Sloupec)));

    // Every value is checked before the row is touched. A new row takes
    // every column; a stored one only those that read otherwise, so that NULL
    // and the stored precision stay as they are.
    const bool novyRadek = tabulka.isEmpty();
    QList<std::pair<int, QVariant>> zmeny;
    for (const TSloupecLHC &sloupec : SloupceLHC) {
        const int pole = tabulka.fieldIndex(QString::fromLatin1(sloupec.Sloupec));
        if (pole < 0)
            continue;
        const TPropInfo &vlastnost = Vlastnost(LHC, sloupec.Vlastnost);
        const QVariant hodnota = HodnotaVlastnosti(LHC, vlastnost);
        if (!novyRadek && CtiSloupecProVlastnost(tabulka, pole, vlastnost) == hodnota)
            continue;
        zmeny.append({pole, HodnotaSloupce(tabulka, pole, hodnota)});
    }
    if (zmeny.isEmpty())
        return;

    const bool uzEditovan = tabulka.state() != Table::State::Browse;
    tabulka.edit();
    try {
        for (const auto &[pole, hodnota] : zmeny) {
            try {
                tabulka.setValue(pole, hodnota);
            } catch (const std::exception &chyba) {
                const QString sloupec = tabulka.fields()[pole].name;
                throw EHlavickaLHC98(sloupec, QStringLiteral("Hodnotu \"%1\" nelze uložit do sloupce %2 tabulky %3: %4")
                                                  .arg(hodnota.toString(), sloupec, kTabulka,
                                                       QString::fromUtf8(chyba.what())));
            }
        }
        tabulka.post();
    } catch (const EHlavickaLHC98 &) {
        if (!uzEditovan)
            tabulka.cancel();
        throw;
    } catch (const std::exception &chyba) {
        if (!uzEditovan)
            tabulka.cancel();
        throw EHlavickaLHC98(QString(), QStringLiteral("Záhlaví lesního celku nelze uložit do tabulky %1: %2")
                                            .arg(kTabulka, QString::fromUtf8(chyba.what())));
    }
}
