/*
 * Writes one of four plan workbooks by copying a template's sample rows down the sheet and filling
 * the copies. A TVarianta record sets the template, page length and layout; PlanPeceDoXLS opens
 * the template, passes each compartment to a single TListPlanu and saves the result. TListPlanu
 * keeps the running row and the number of rows on the page, and starts a new page before a group
 * that no longer fits. Dokonci must come after the last compartment, because it removes the sample
 * rows that the copying needs.
 */
#include "forest/unit/formulare/PlanPece.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddEtazOperace.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "forest/unit/formulare/Formulare.h"
#include "forest/unit/sesity/LesSestavyCteni.h"
#include "platform/office/ExcelZapis.h"

#include <QDir>
#include <QStringBuilder>

namespace {

namespace o = platform::office;

/// What sets the plans apart.
struct TVarianta
{
    const char *Sablona;
    // The first two variants share this name, so both write to the same file.
    const char *Vystup;
    // The most rows that Strana lets onto a page, its heading row included.
    int RadkuNaStranu;
    // The end of the progress text. It has accented letters and is read as UTF-8, unlike the two
    // names above.
    const char *Prubeh;
    /// The thinning plans list storeys below their group; the decree plans
    /// put the first storey on the group's row.
    bool DleVyhlasky;
    /// Interventions, fellings and afforestation beside the thinnings.
    bool STezbami;
    /// The regional layout, which lists the non-stocked land too.
    bool Kraj;
};

// Indexed by the value of TPlanPece, so the order here must be that of its enumerators.
const TVarianta Varianty[] = {
    {"PlanPece", "PlanPece", 31, " do plánu péče", false, false, false},
    {"PlanPece2", "PlanPece", 31, " do plánu péče", false, true, false},
    {"PlanPeceVyhl", "PlanPeceVyhl", 45, " do plánu péče dle vyhl č.60/2008", true, false, false},
    {"PlanPeceVyh11", "PlanPeceVyh11", 45, " do plánu péče dle vyhl č.60/2008", true, false, true},
};

const TVarianta &Varianta(TPlanPece plan)
{
    return Varianty[int(plan)];
}

// Template rows and the data's first row.
constexpr int VzorHlavicky = 4;
constexpr int VzorSkupiny = 5;
constexpr int VzorPodrobny = 6;
// The row above the data: mRadek starts here and moves on before anything is written, so the first
// data row is 10.
constexpr int PredDaty = 9;
/// The bottom border closes a page under columns 2 to 14.
constexpr int SloupecCary = 2;
constexpr int PosunCary = 12;
constexpr int TloustkaCary = 3;

QString Plocha(const TLesniPlosnyPrvek &p)
{
    return QString::number(p.Plocha(), 'f', 2);
}

/// The text, or empty when it is blank or "0".
QString Nalehavost(const QString &text)
{
    // The blanks are ignored only in the test: " 0 " gives an empty text, while " 11 " comes back
    // with its blanks.
    const QString bez = BezMezer(text);
    return bez.isEmpty() || bez == u"0" ? QString() : text;
}

#define POLE(T, jmeno, prvek) LES_POLE(T, jmeno).Text(prvek)

/// The sheet of one plan: its running row and the rows on its page.
class TListPlanu
{
public:
    explicit TListPlanu(const TVarianta &varianta) : mV(varianta) {}

    void ZapisOddeleni(TOddeleni &odd)
    {
        for (TDilec *dilec : PrvkyMnoziny<TDilec>(odd.DilecMN()))
            for (TPorost *porost : PrvkyMnoziny<TPorost>(dilec->PorostMN())) {
                for (TPorostniSkupina *skupina : PrvkyMnoziny<TPorostniSkupina>(porost->PorostniSkupinaMN())) {
                    // Asks for the rows of the whole group before its first one; no page is
                    // started inside a group.
                    Strana(PocetRadkuProPlanPece(*skupina));
                    if (mV.DleVyhlasky)
                        SkupinaDleVyhlasky(*skupina);
                    else
                        SkupinaProbirek(*skupina);
                }
                if (mV.Kraj) {
                    Nelesni<TBezlesi>(porost->BezlesiMN(), LES_POLE(TBezlesi, "BZL_VYUZ"));
                    Nelesni<TJinyPozemek>(porost->JinyPozemekMN(), LES_POLE(TJinyPozemek, "JP_VYUZ"));
                    Nelesni<TOstatni>(porost->OstatniMN(), LES_POLE(TOstatni, "OST_VYUZ"));
                }
            }
    }

    /// Closes the last page and removes the template's rows.
    void Dokonci()
    {
        // The border comes first, since deleting rows moves the data up while mRadek keeps its
        // value.
        o::caraPodBunkami(mRadek, SloupecCary, TloustkaCary, PosunCary);
        // The lower block goes first, so the row numbers of the upper one still hold. Row 4, the
        // heading, stays and ends up as the first row.
        o::smazRadkyListu(VzorSkupiny, PredDaty, mRadek);
        o::smazRadkyListu(1, VzorHlavicky - 1, mRadek);
    }

private:
    /// A new page when `potreba` rows no longer fit on this one.
    void Strana(int potreba)
    {
        // With 31 rows to a page and 28 used, 3 more still fit, while 4 start a new page.
        if (potreba + mNaStrane <= mV.RadkuNaStranu)
            return;
        // Reset before Dalsi, so the copied heading counts as the new page's first row. The border
        // needs the old mRadek and therefore also precedes that call.
        mNaStrane = 0;
        o::caraPodBunkami(mRadek, SloupecCary, TloustkaCary, PosunCary);
        Dalsi();
        o::vlozKonecStranky(mRadek, 1);
        o::kopirujRadekVExcelu(VzorHlavicky, mRadek);
    }
    // The two counters advance only here, which keeps them in step.
    void Dalsi()
    {
        ++mRadek;
        ++mNaStrane;
    }
    // Makes the row that the following Text calls write to.
    void NovyRadek(int vzor)
    {
        Dalsi();
        o::kopirujRadekVExcelu(vzor, mRadek);
    }
    void Text(int sloupec, const QString &text) { o::zapisText(mRadek, sloupec, text); }

    // Two storeys with one species each take four rows: the group's designation, the first
    // storey's details, the second storey's name and its details. A group without storeys takes
    // two.
    void SkupinaProbirek(TPorostniSkupina &skupina)
    {
        const QList<TEtaz *> etaze = PrvkyMnoziny<TEtaz>(skupina.EtazMN());
        NovyRadek(VzorSkupiny);
        Text(2, POLE(TPorostniSkupina, "CeleOznaceniKratce", skupina));
        NovyRadek(VzorPodrobny);
        bool prvni = true;
        for (TEtaz *etaz : etaze) {
            const QString nazev = QStringLiteral("Etáž ") + etaz->ETAZ().trimmed();
            if (prvni) {
                // A sole storey needs no name, as the group's designation already tells which one
                // it is.
                if (etaze.size() > 1)
                    Text(2, nazev);
                Text(4, Plocha(skupina));
                Text(5, POLE(TPorostniSkupina, "LT", skupina));
            } else {
                NovyRadek(VzorSkupiny);
                Text(2, nazev);
                NovyRadek(VzorPodrobny);
            }
            prvni = false;
            EtazProbirek(*etaz);
        }
    }

    // Starts on the current detail row, which SkupinaProbirek must have made, and adds a row for
    // each species after the first.
    void EtazProbirek(TEtaz &etaz)
    {
        Text(7, POLE(TEtaz, "MZD_xml", etaz));
        Text(10, POLE(TEtaz, "VEK", etaz));
        if (mV.STezbami)
            Text(11, POLE(TEtaz, "PlanovanyZasah", etaz) % u' ' % POLE(TEtaz, "ZalesneniDoPece", etaz));
        // A thinning's urgency wins over a cleaning's, which wins over a felling's.
        QString nalehavost;
        // A later entry overwrites an earlier one, so the list runs from the lowest rank to the
        // highest; a blank or "0" overwrites nothing.
        for (const QString &text : {POLE(TEtaz, "TO_NAL", etaz), POLE(TEtaz, "PRO_NAL", etaz), POLE(TEtaz, "TV_NAL", etaz)})
            if (const QString n = Nalehavost(text); !n.isEmpty())
                nalehavost = n;
        Text(12, nalehavost);
        bool prvni = true;
        for (TDrevina *d : PrvkyMnoziny<TDrevina>(etaz.DrevinaMN())) {
            if (!prvni)
                NovyRadek(VzorPodrobny);
            prvni = false;
            const QString kod = d->DR_ZKR().trimmed();
            Text(8, kod);
            Text(9, POLE(TDrevina, "ZAST", *d));
            // Both values are cut to whole numbers before the tests, so a volume of 0.8 counts as
            // none and the percentage gets its turn. With neither above 0 the cell is not written.
            const auto procento = qint32(LES_POLE(TDrevina, "N_ProcentoTV").Cislo(*d));
            const auto objem = qint32(LES_POLE(TDrevina, "DR_TO").Cislo(*d));
            if (mV.STezbami && objem > 0)
                Text(13, kod % u' ' % QString::number(objem) % QStringLiteral("m3"));
            else if (procento > 0)
                Text(13, kod % u' ' % QString::number(procento) % u'%');
        }
    }

    void SkupinaDleVyhlasky(TPorostniSkupina &skupina)
    {
        const QList<TEtaz *> etaze = PrvkyMnoziny<TEtaz>(skupina.EtazMN());
        NovyRadek(VzorSkupiny);
        Text(2, POLE(TPorostniSkupina, "CeleOznaceniKratce", skupina));
        Text(4, Plocha(skupina));
        if (mV.Kraj)
            Text(9, POLE(TPorostniSkupina, "PRIB_VZD", skupina));
        // In the regional layout column 11 holds the volumes, so the urgency moves from 11 to 12
        // and the group's text from 12 to 13.
        const int posun = mV.Kraj ? 1 : 0;
        bool prvni = true;
        for (TEtaz *etaz : etaze) {
            // A sole storey shares the group's row. With several, each begins on a row of its own
            // with its own area, and the group's area stays above them.
            if (etaze.size() > 1) {
                NovyRadek(VzorPodrobny);
                Text(4, QString::number(LES_POLE(TEtaz, "ETAZ_PP").Cislo(*etaz), 'f', 2));
            }
            // The storey's first row. The species below move mRadek down, but the texts for the
            // whole storey belong up here.
            const int r = mRadek;
            Text(3, etaz->ETAZ().trimmed());
            Text(5, POLE(TEtaz, "HS", *etaz));
            bool prvniDrevina = true;
            for (TDrevina *d : PrvkyMnoziny<TDrevina>(etaz->DrevinaMN())) {
                if (!prvniDrevina)
                    NovyRadek(VzorPodrobny);
                prvniDrevina = false;
                Text(6, d->DR_ZKR().trimmed());
                Text(7, POLE(TDrevina, "ZAST", *d));
                // Both volumes go to the same cell, DR_TO second, so it is the one that remains
                // when both reach 1.
                if (mV.Kraj)
                    for (const double objem : {LES_POLE(TDrevina, "DR_TV").Cislo(*d), LES_POLE(TDrevina, "DR_TO").Cislo(*d)})
                        if (qint32(objem) > 0)
                            Text(11, QString::number(qint32(objem)));
            }
            // Joins the cells over all species rows of the storey; the text then goes into row r,
            // the top cell, which is the one a merged range shows.
            o::slucBunkyListu(r, 10, mRadek, 10);
            o::slucBunkyListu(r, 12, mRadek, 12);
            o::zapisText(r, 8, POLE(TEtaz, "PrumernaVyskaProPlanPece", *etaz));
            const QString zasah = POLE(TEtaz, "PlanovanyZasah", *etaz) % u' ' % POLE(TEtaz, "ZalesneniDoPece", *etaz);
            // The joining blank keeps `zasah` from ever being empty, so the test has to ignore
            // blanks.
            o::zapisText(r, 10, BezMezer(zasah).isEmpty() ? QStringLiteral("Bez zásahu.") : zasah);
            o::zapisText(r, 11 + posun, POLE(TEtaz, "NalehavostProPlanPece", *etaz));
            // The text belongs to the group and is written once, beside its first storey.
            if (prvni)
                o::zapisText(r, 12 + posun, POLE(TPorostniSkupina, "PSK_TEXT", skupina));
            prvni = false;
        }
    }

    /// One row per element of the stand's non-stocked land of one kind.
    template <class T> void Nelesni(TLesniMnozina *mnozina, const TCteniVlastnosti &vyuziti)
    {
        for (T *prvek : PrvkyMnoziny<T>(mnozina)) {
            Strana(1);
            NovyRadek(VzorSkupiny);
            Text(2, POLE(T, "CeleOznaceniKratce", *prvek));
            Text(3, POLE(T, "Ozn", *prvek));
            Text(4, Plocha(*prvek));
            // The property has a different name in each kind of land, so the caller passes its
            // reader.
            Text(13, vyuziti.Text(*prvek));
        }
    }

    const TVarianta &mV;
    // The row written last, not the next free one.
    int mRadek = PredDaty;
    int mNaStrane = 0;
};

#undef POLE

} // namespace

QString VystupPlanuPece(TPlanPece plan)
{
    return QString::fromLatin1(Varianta(plan).Vystup);
}

bool PlanPeceDoXLS(TPlanPece plan, const TZdrojOddeleni &zdroj, const QString &slozkaSablon, const QString &slozkaDat,
                   platform::ui::Progress *prubeh)
{
    const TVarianta &v = Varianta(plan);
    o::zavriVsechnySesity();
    const bool zapsano = ZkusFormular(VystupPlanuPece(plan) + QStringLiteral(".xls"), [&] {
        const QString sablona = QDir(slozkaSablon).filePath(QString::fromLatin1(v.Sablona) + QStringLiteral(".xlt"));
        if (!o::otevriExcelASablonu(sablona, true))
            throw ESablonaFormulare();
        o::ulozDoVypoctu(slozkaDat, QStringLiteral("zzz"));
        // One object for all compartments, so rows and pages run on from one to the next.
        TListPlanu list(v);
        zdroj([&](TLesniSlozenyPrvek &prvek) {
            auto &odd = static_cast<TOddeleni &>(prvek);
            list.ZapisOddeleni(odd);
            ZobrazPrubeh(prubeh ? QStringLiteral("Zpracovávám oddělení ") % QString::number(odd.ODD())
                                      % QString::fromUtf8(v.Prubeh)
                                : QString(),
                         prubeh);
        });
        list.Dokonci();
        o::ulozSesitJako(o::cestaVeVypoctech(slozkaDat, VystupPlanuPece(plan) + QStringLiteral(".xls")));
    });
    o::zavriVsechnySesity();
    return zapsano;
}
