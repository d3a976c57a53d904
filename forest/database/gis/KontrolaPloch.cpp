/*
 * Builds the check list that sets the designations of the stand data against the rows of the area
 * table. ObnovKontroluPloch first lets TSber add a line for each stand group and plot of the
 * chosen level, then walks the table rows once and raises the count of the lines a row matches. A
 * row without a match becomes a line at once, so the result depends on the row order. The data
 * lines must be complete before the first row is matched, or known designations would be listed as
 * missing.
 */
#include "forest/database/gis/KontrolaPloch.h"

#include "forest/database/gis/TabulkaPloch.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "framework/elements/E_ClassBuilder.h"

namespace {
const char *const Jednotka = "KontrolaPloch";

/// The designation a table row or a check line carries.
struct TOznaceni
{
    qint32 Odd = -1;
    QString Dil, Por, Psk;
};

// Adds lines to the check list and keeps their pointers in mRadky, in the order added, for the
// matching to walk. Both lists hold the same objects, and nothing here deletes them.
class TSber
{
public:
    TSber(TSumNactP0110Mn &Kontrola, TOddeleni &Oddeleni)
        : mKontrola(Kontrola)
        , mOdd(Oddeleni.ODD())
    {
    }

    TSumNactP0110 &Pridej(const TOznaceni &o, const QString &Puvod)
    {
        // PocetVP0110 stays at its default 0, so a table row that causes a line is not counted in
        // it: three equal rows unknown to the data leave one line with the count 2.
        auto *radek = new TSumNactP0110;
        radek->LOdd = o.Odd;
        radek->LDIL = o.Dil;
        radek->LPOR = o.Por;
        radek->LPSK = o.Psk;
        radek->JeVZorvanu = Puvod;
        mKontrola.SetNextElement(radek);
        mRadky.append(radek);
        return *radek;
    }

    void Skupina(TDilec &d, TPorost &p, TPorostniSkupina &s) { Pridej({mOdd, d.DIL(), p.POR(), s.PSK()}, JeVDatech); }

    void Porost(TDilec &d, TPorost &p)
    {
        for (TPorostniSkupina *s : PrvkyMnoziny<TPorostniSkupina>(p.PorostniSkupinaMN()))
            Skupina(d, p, *s);
        // A plot's number takes the place of the group designation: plot 101 gets LPSK "101" and
        // is matched through the column SKUPINA like a group.
        const auto plocha = [&](qint32 cislo) { Pridej({mOdd, d.DIL(), p.POR(), QString::number(cislo)}, JeVDatech); };
        for (TBezlesi *b : PrvkyMnoziny<TBezlesi>(p.BezlesiMN()))
            plocha(b->BZL());
        for (TJinyPozemek *j : PrvkyMnoziny<TJinyPozemek>(p.JinyPozemekMN()))
            plocha(j->JP());
        for (TOstatni *o : PrvkyMnoziny<TOstatni>(p.OstatniMN()))
            plocha(o->OP());
    }

    void Dilec(TDilec &d)
    {
        for (TPorost *p : PrvkyMnoziny<TPorost>(d.PorostMN()))
            Porost(d, *p);
    }

    const QList<TSumNactP0110 *> &Radky() const { return mRadky; }

private:
    TSumNactP0110Mn &mKontrola;
    qint32 mOdd;
    QList<TSumNactP0110 *> mRadky;
};

// One row may match several lines: a row with 12 and A but no stand or group matches every line of
// sub-compartment A in 12. The test is one-sided, as an empty part of the line is matched only by
// an empty part of the row.
bool Odpovida(const TOznaceni &Radek, const TSumNactP0110 &Kontrola)
{
    return (Radek.Odd == -1 || Radek.Odd == Kontrola.LOdd) && (Radek.Dil.isEmpty() || Radek.Dil == Kontrola.LDIL)
           && (Radek.Por.isEmpty() || Radek.Por == Kontrola.LPOR)
           && (Radek.Psk.isEmpty() || Radek.Psk == BezMezer(Kontrola.LPSK));
}

} // namespace

NEXOR_IMPLEMENT_CLASS(TSumNactP0110, TObecnyLesniPrvek, Jednotka)

void TSumNactP0110::DeclareProperties(TPropertyBuilder<TSumNactP0110> &p)
{
    using T = TSumNactP0110;
    p.Integer("LOdd", FieldOf(&T::LOdd));
    p.String("LDIL", FieldOf(&T::LDIL));
    p.String("LPOR", FieldOf(&T::LPOR));
    p.String("LPSK", FieldOf(&T::LPSK));
    p.String("JeVZorvanu", FieldOf(&T::JeVZorvanu));
    p.Integer("PocetVP0110", FieldOf(&T::PocetVP0110));
}

NEXOR_IMPLEMENT_CLASS(TSumNactP0110Mn, TLesniMnozina, Jednotka)

void TSumNactP0110Mn::DeclareProperties(TPropertyBuilder<TSumNactP0110Mn> &) {}

TSumNactP0110Mn::TSumNactP0110Mn()
    : TLesniMnozina(TSumNactP0110::StaticClass(), QStringLiteral("NactP0110"))
{
}

void ObnovKontroluPloch(TSumNactP0110Mn &Kontrola, const TRadkyPloch &Mapa, TOddeleni &Oddeleni, int Uroven)
{
    TSber sber(Kontrola, Oddeleni);
    // A null pointer makes those after it null, so porost implies dilec, and skupina implies both;
    // the cases below rely on that.
    auto *dilec = dynamic_cast<TDilec *>(Oddeleni.DilecMN()->AktualniPrvek());
    auto *porost = dilec ? dynamic_cast<TPorost *>(dilec->PorostMN()->AktualniPrvek()) : nullptr;
    auto *skupina = porost ? dynamic_cast<TPorostniSkupina *>(porost->PorostniSkupinaMN()->AktualniPrvek()) : nullptr;
    switch (Uroven) {
    case 0:
        for (TDilec *d : PrvkyMnoziny<TDilec>(Oddeleni.DilecMN()))
            sber.Dilec(*d);
        break;
    case 1:
        if (dilec)
            sber.Dilec(*dilec);
        break;
    case 2:
        if (porost)
            sber.Porost(*dilec, *porost);
        break;
    case 3:
        if (skupina)
            sber.Skupina(*dilec, *porost, *skupina);
        break;
    // Any other level adds no data lines, so all lines then come from the table.
    default:
        break;
    }

    const int odd = Mapa.Sloupec(QStringLiteral("ODDELENI"));
    const int dil = Mapa.Sloupec(QStringLiteral("DILEC"));
    const int por = Mapa.Sloupec(QStringLiteral("POROST"));
    const int psk = Mapa.Sloupec(QStringLiteral("SKUPINA"));
    const auto text = [&](int radek, int sloupec) { return sloupec < 0 ? QString() : Mapa.Text(radek, sloupec); };
    for (int i = 0; i < Mapa.PocetRadku(); ++i) {
        TOznaceni radek;
        if (odd >= 0) {
            bool je = false;
            const qint64 cislo = Mapa.Cislo(i, odd, je);
            // A cell without a number is treated like a missing column and matches any
            // compartment.
            radek.Odd = je ? qint32(cislo) : -1;
        }
        radek.Dil = text(i, dil);
        radek.Por = text(i, por);
        radek.Psk = BezMezer(text(i, psk));
        bool nalezen = false;
        for (TSumNactP0110 *k : sber.Radky())
            if (Odpovida(radek, *k)) {
                ++k->PocetVP0110;
                nalezen = true;
            }
        // Added only after the inner loop has ended, because Pridej appends to the very list that
        // loop walks.
        if (!nalezen)
            sber.Pridej(radek, NeniVDatech);
    }
}
