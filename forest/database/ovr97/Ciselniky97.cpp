// The code lists of the unit's code-list container written into the
// management-set tables of the older stand database. Each table is
// replaced whole: every value is checked against its column before the
// first row goes, the table's changes are committed at once, and a row the
// table refuses puts the old rows back first, so a failure leaves it as it
// was.

#include "forest/database/ovr97/Oddeleni97.h"
#include "forest/database/ovr97/Sp_ovr97.h"

#include "forest/database/ovr98/MaleRutiny.h"
#include "forest/database/ovr98/PridelNoveID.h"
#include "forest/database/radky98/MapaSloupcu.h"
#include "forest/model/ciselniky/LesCisOr.h"
#include "forest/model/ciselniky/LesCisOrDez.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "platform/data/CommitGroup.h"
#include "platform/data/Table.h"

#include <QSet>

#include <array>

using platform::data::Table;
using K = TKomponentaOvr97;

namespace {

/// A column and the property of the list's elements it takes; no property:
/// the element's position in the list, from 0, as text.
struct TSloupecCiselniku
{
    const char16_t *Sloupec;
    const char *Vlastnost;
};

struct TCiselnik97
{
    K Komponenta;
    TLesniMnozina *(*Seznam)(TCiselNexor &);
    std::array<TSloupecCiselniku, 5> Sloupce;
    /// A column whose value is added once (the first element with it).
    const char16_t *Jedinecny = nullptr;
};

const TCiselnik97 Ciselniky[] = {
    {K::TB_HS,
     [](TCiselNexor &c) -> TLesniMnozina * { return c.CisHsMN(); },
     {{{u"CISLO_HS", "CISLO_HS"},
       {u"NAZEV_HS", "NAZEV_HS"},
       {u"OBMYTI", "OBMYTI"},
       {u"OBN_DOBA", "OBN_DOBA"},
       {u"POD_MEL_DR", "MZD"}}}},
    {K::TB_OrgUr1, [](TCiselNexor &c) -> TLesniMnozina * { return c.OrgUr1MN(); }, {{{u"KOD", "Kod"}, {u"POPIS", "Popis"}}}},
    {K::TB_OrgUr2, [](TCiselNexor &c) -> TLesniMnozina * { return c.OrgUr2MN(); }, {{{u"KOD", "Kod"}, {u"POPIS", "Popis"}}}},
    {K::Tb_katastry,
     [](TCiselNexor &c) -> TLesniMnozina * { return c.katastryMN(); },
     {{{u"KOD", "Kod"}, {u"POPIS", "Popis"}}}},
    {K::TB_OLH,
     [](TCiselNexor &c) -> TLesniMnozina * { return c.OLHMN(); },
     {{{u"Kod", nullptr},
       {u"POPIS", "JMENO"},
       {u"ICO_RC", "KOD"},
       {u"OKR_URAD", "OKR_URAD"},
       {u"CIS_LIC", "CIS_LIC"}}}},
    {K::TB_Majetky,
     [](TCiselNexor &c) -> TLesniMnozina * { return c.MajetkyMN(); },
     {{{u"MAJ_KOD", "MAJ_KOD_C"}, {u"MAJ_DRUH", "MAJ_DRUH_C"}, {u"MAJ_NAZ", "MAJ_NAZ_C"}}},
     u"MAJ_KOD"},
};

/// The rows of a list as the table takes them: column indexes and values.
using TRadek = QList<std::pair<int, QVariant>>;

QList<TRadek> Radky(const TCiselnik97 &Ciselnik, TLesniMnozina *Seznam, const Table &Tabulka)
{
    QList<TRadek> radky;
    if (!Seznam)
        return radky;
    QSet<QString> jedinecne;
    const QList<TObecnyLesniPrvek *> prvky = PrvkyMnoziny<TObecnyLesniPrvek>(Seznam);
    for (qsizetype i = 0; i < prvky.size(); ++i) {
        TRadek radek;
        bool opakovany = false;
        for (const TSloupecCiselniku &sloupec : Ciselnik.Sloupce) {
            if (!sloupec.Sloupec)
                break;
            const QStringView jmeno(sloupec.Sloupec);
            const int pole = Tabulka.fieldIndex(jmeno);
            if (pole < 0)
                throw ChybiSloupec(Tabulka, jmeno.toString());
            const QVariant hodnota = HodnotaProSloupec(
                Tabulka, pole,
                sloupec.Vlastnost ? prvky.at(i)->GetPropertyAsString(QString::fromLatin1(sloupec.Vlastnost))
                                  : QString::number(i));
            if (Ciselnik.Jedinecny && jmeno == QStringView(Ciselnik.Jedinecny)) {
                opakovany = jedinecne.contains(hodnota.toString());
                jedinecne.insert(hodnota.toString());
            }
            radek.append({pole, hodnota});
        }
        if (!opakovany)
            radky.append(radek);
    }
    return radky;
}

void Vyprazdni(Table &Tabulka)
{
    while (!JeDatasetPrazdny(&Tabulka)) {
        Tabulka.last();
        Tabulka.remove();
    }
}

void Pridej(Table &Tabulka, const QList<TRadek> &Radky)
{
    for (const TRadek &radek : Radky) {
        Tabulka.append();
        for (const auto &[pole, hodnota] : radek)
            Tabulka.setValue(pole, hodnota);
        Tabulka.post();
    }
}

/// The rows of the table as they are, to put back.
QList<TRadek> Puvodni(Table &Tabulka)
{
    QList<TRadek> radky;
    for (Tabulka.first(); !Tabulka.eof(); Tabulka.next()) {
        TRadek radek;
        for (int pole = 0; pole < Tabulka.fields().size(); ++pole)
            radek.append({pole, Tabulka.value(pole)});
        radky.append(radek);
    }
    return radky;
}

} // namespace

void UlozCiselniky_db(TCiselNexor &Seznamy, TOvr97 &Ovr)
{
    for (const TCiselnik97 &ciselnik : Ciselniky) {
        Table &tabulka = Ovr.OtevriTabulku(ciselnik.Komponenta);
        PostIfEditing(tabulka);
        const QList<TRadek> radky = Radky(ciselnik, ciselnik.Seznam(Seznamy), tabulka);
        const QList<TRadek> puvodni = Puvodni(tabulka);
        platform::data::CommitGroup zapis({&tabulka});
        try {
            Vyprazdni(tabulka);
            Pridej(tabulka, radky);
        } catch (...) {
            // A row the table refused (a repeated key): the old rows go back
            // before the group commits.
            tabulka.cancel();
            Vyprazdni(tabulka);
            Pridej(tabulka, puvodni);
            zapis.commit();
            throw;
        }
        zapis.commit();
    }
}
