// The code lists of the code-list container written into the management-set
// tables of the stand database module. Each table is made anew beside the
// old one and moved over it once whole, so a failure leaves it as it was.

#include "forest/database/ciselniky/CiselnikyDB98.h"

#include "forest/database/ovr98/KatalogTabulek.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/radky98/MapaSloupcu.h"
#include "forest/model/ciselniky/LesCisOr.h"
#include "forest/model/ciselniky/LesCisOrDez.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "platform/data/Database.h"
#include "platform/data/ErrorText.h"
#include "platform/data/Table.h"
#include "platform/ui/Interaction.h"

#include <QVariantList>

#include <array>
#include <stdexcept>
#include <vector>

using platform::data::Table;
using K = TKomponentaOvr98;

namespace {

/// A column and the property of the list's elements it takes; `Starsi` is
/// the column's name in older tables, and a column with one is left out
/// when the table has neither.
struct TSloupecCiselniku
{
    const char16_t *Sloupec;
    const char *Vlastnost;
    const char16_t *Starsi = nullptr;
};

struct TCiselnik98
{
    unsigned Druh;
    K Komponenta;
    TLesniMnozina *(*Seznam)(TCiselNexor &);
    std::array<TSloupecCiselniku, 7> Sloupce;
};

const TCiselnik98 ZapisovaneCiselniky[] = {
    {CiselnikHS,
     K::TB_HS,
     [](TCiselNexor &c) -> TLesniMnozina * { return c.CisHsMN(); },
     {{{u"CISLO_HS", "CISLO_HS"},
       {u"NAZEV_HS", "NAZEV_HS"},
       {u"OBMYTI", "OBMYTI"},
       {u"OBN_DOBA", "OBN_DOBA"},
       {u"POD_MEL_DR", "MZD"},
       {u"ODVOZ_TEZ", "ODVOZ_TEZ"},
       {u"SEST_DTO", "JdeDoSestavDTO"}}}},
    {CiselnikOrgUr,
     K::TB_OrgUr1,
     [](TCiselNexor &c) -> TLesniMnozina * { return c.OrgUr1MN(); },
     {{{u"KOD", "Kod"}, {u"POPIS", "Popis"}}}},
    {CiselnikOrgUr,
     K::TB_OrgUr2,
     [](TCiselNexor &c) -> TLesniMnozina * { return c.OrgUr2MN(); },
     {{{u"KOD", "Kod"}, {u"POPIS", "Popis"}}}},
    {CiselnikKatastry,
     K::TB_KATAStry,
     [](TCiselNexor &c) -> TLesniMnozina * { return c.katastryMN(); },
     {{{u"KOD", "Kod"}, {u"POPIS", "Popis"}}}},
    {CiselnikOLH,
     K::TB_OLH,
     [](TCiselNexor &c) -> TLesniMnozina * { return c.OLHMN(); },
     {{{u"KOD", "KOD"}, {u"POPIS", "JMENO"}, {u"CIS_LIC", "CIS_LIC", u"OLH_LIC"}}}},
};

/// A column of the table and the property it is written from.
struct TZapisovanySloupec
{
    int Pole;
    QString Vlastnost;
};

std::vector<TZapisovanySloupec> Sloupce(const TCiselnik98 &Ciselnik, const Table &Tabulka)
{
    std::vector<TZapisovanySloupec> sloupce;
    for (const TSloupecCiselniku &sloupec : Ciselnik.Sloupce) {
        if (!sloupec.Sloupec)
            break;
        int pole = Tabulka.fieldIndex(QStringView(sloupec.Sloupec));
        if (pole < 0 && sloupec.Starsi)
            pole = Tabulka.fieldIndex(QStringView(sloupec.Starsi));
        if (pole < 0 && !sloupec.Starsi)
            throw ChybiSloupec(Tabulka, QString::fromUtf16(sloupec.Sloupec));
        if (pole >= 0)
            sloupce.push_back({pole, QString::fromLatin1(sloupec.Vlastnost)});
    }
    return sloupce;
}

/// The module's cursors over one table, let go while the table is replaced
/// and opened again afterwards when they were open.
class TUvolneneKurzory
{
public:
    TUvolneneKurzory(TOvr98 &Modul, K Komponenta) : mModul(Modul)
    {
        const QLatin1String soubor(::Komponenta(Komponenta).Soubor);
        for (size_t i = 0; i < size_t(K::Pocet); ++i) {
            const auto k = K(i);
            if (QLatin1String(::Komponenta(k).Soubor).compare(soubor, Qt::CaseInsensitive) != 0)
                continue;
            if (const Table *kurzor = Modul.Tabulka(k); kurzor && kurzor->isOpen())
                mOtevrene.push_back(k);
            Modul.UvolniTabulku(k);
        }
    }
    ~TUvolneneKurzory()
    {
        for (const K k : mOtevrene) {
            try {
                (void)mModul.OtevriTabulku(k);
            } catch (const std::exception &chyba) {
                platform::ui::interaction().warning(platform::data::errorText(chyba));
            }
        }
    }
    TUvolneneKurzory(const TUvolneneKurzory &) = delete;
    TUvolneneKurzory &operator=(const TUvolneneKurzory &) = delete;

private:
    TOvr98 &mModul;
    std::vector<K> mOtevrene;
};

/// Replaces the rows of the table with the list's; the rows it left out,
/// each with the reason.
QStringList UlozCiselnik(const TCiselnik98 &Ciselnik, TCiselNexor &Seznamy, TOvr98 &Modul)
{
    QStringList vynechane;
    platform::data::Database &databaze = Modul.DB_ph98();
    const QString soubor = QString::fromLatin1(::Komponenta(Ciselnik.Komponenta).Soubor);
    const TUvolneneKurzory uvolnene(Modul, Ciselnik.Komponenta);
    platform::data::FieldDefs pole;
    int klic = 0;
    QList<QVariantList> radky;
    QStringList popisy;
    {
        const std::unique_ptr<Table> stara = databaze.openTable(soubor);
        pole = stara->fields();
        stara->setIndexFieldNames(QString());
        klic = int(stara->indexFieldNames().size());
        const std::vector<TZapisovanySloupec> sloupce = Sloupce(Ciselnik, *stara);
        TLesniMnozina *seznam = Ciselnik.Seznam(Seznamy);
        for (TObecnyLesniPrvek *prvek : PrvkyMnoziny<TObecnyLesniPrvek>(seznam)) {
            QVariantList radek(pole.size());
            try {
                for (const TZapisovanySloupec &sloupec : sloupce)
                    radek[sloupec.Pole] =
                        HodnotaProSloupec(*stara, sloupec.Pole, prvek->GetPropertyAsString(sloupec.Vlastnost));
            } catch (const ERadek98 &chyba) {
                // A row the table cannot take is left out; the others go.
                vynechane.append(chyba.Zprava());
                continue;
            }
            radky.append(radek);
            popisy.append(prvek->GetName());
        }
    }
    databaze.replaceTable(soubor, pole, klic, radky, [&](qsizetype Radek) {
        vynechane.append(QStringLiteral("Řádek %1 tabulky %2 má klíč, který už má řádek před ním.")
                             .arg(popisy.value(Radek), databaze.tablePath(soubor)));
    });
    return vynechane;
}

} // namespace

void UlozCiselnikyDB98(TCiselNexor &Ciselniky, TOvr98 &Modul, unsigned Ktere)
{
    QStringList chyby;
    QStringList vynechane;
    for (const TCiselnik98 &ciselnik : ZapisovaneCiselniky) {
        if (!(ciselnik.Druh & Ktere))
            continue;
        try {
            vynechane += UlozCiselnik(ciselnik, Ciselniky, Modul);
        } catch (const std::exception &chyba) {
            const QString soubor = QString::fromLatin1(::Komponenta(ciselnik.Komponenta).Soubor);
            chyby.append(QStringLiteral("Tabulku %1 nelze uložit, zůstala, jak byla: %2")
                             .arg(Modul.DB_ph98().tablePath(soubor), platform::data::errorText(chyba)));
        }
    }
    if (!vynechane.isEmpty())
        platform::ui::interaction().warning(vynechane.join(u'\n'));
    if (!chyby.isEmpty())
        throw std::runtime_error(chyby.join(u'\n').toStdString());
}
