#include "programs/Sardek15/checks/kontroly2/PorovnaniP0110.h"

#include "programs/Sardek15/checks/ZpravyKontrol.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/rutiny/LesRutiny.h"

namespace {

/// What a finding of a row names: the table's value, the data's, the row's CISLO.
struct TRadek
{
    TKontext &K;
    const TSloupceGIS &T;
    int Radek;
    int Uroven;

    [[nodiscard]] bool Testuje(int cislo) const { return K.Mnozina->Obsahuje(cislo); }
    void Zapis(int cislo, char varianta, const QString &tabulka, const QString &data) const
    {
        K.Zapis(cislo, Uroven, Zprava(cislo, varianta, {tabulka, data, T.Text(Radek, "CISLO")}));
    }
};

/// A cadastral column against KU_KOD and, by its first 4 of 9 digits, the
/// office: a text that is no whole number is told and tested no further.
void Katastr(const TRadek &r, TLesniPlosnyPrvek &prvek, const char *sloupec, int cislo, char kratsi)
{
    if (!r.T.Ma(sloupec) || !r.Testuje(cislo))
        return;
    const QString v = r.T.Text(r.Radek, sloupec);
    const QString kod = BezMezerNeboNula(v);
    bool cele = false;
    const qint64 hodnota = kod.toLongLong(&cele);
    if (!cele) {
        r.Zapis(cislo, 'a', v, QString());
        return;
    }
    if (hodnota != prvek.KU_KOD())
        r.Zapis(cislo, 'b', v, QString::number(prvek.KU_KOD()));
    else if (r.Testuje(77) && hodnota / 100000 != prvek.LES_URAD())
        r.Zapis(77, kod.size() == 9 ? 'a' : kratsi, v, QString::number(prvek.LES_URAD()));
}

/// A column read as a number (its digits) against a whole-number property.
void Cislem(const TRadek &r, TElement &prvek, const char *sloupec, const char *vlastnost, int cislo, char varianta)
{
    if (!r.T.Ma(sloupec) || !r.Testuje(cislo))
        return;
    const QString v = r.T.Text(r.Radek, sloupec);
    const qint32 data = prvek.GetPropertyAsInteger(QString::fromLatin1(vlastnost));
    if (TextNaCislo(v) != data)
        r.Zapis(cislo, varianta, v, QString::number(data));
}

} // namespace

void PorovnejPorost(TKontext &k, TPorost &porost, const TSloupceGIS &t, int radek)
{
    const TRadek r{k, t, radek, 2};
    const QString majKod = porost.GetPropertyAsString(QStringLiteral("MAJ_KOD"));
    const qint32 majDruh = porost.GetPropertyAsInteger(QStringLiteral("MAJ_DRUH"));
    Cislem(r, porost, "MAJ_DRUH", "MAJ_DRUH", 73, 'a');
    if (t.Ma("MAJ_KOD")) {
        const QString v = t.Text(radek, "MAJ_KOD");
        if (r.Testuje(74) && majKod != BezMezer(v))
            r.Zapis(74, 'c', v, majKod);
        return;
    }
    if (t.Ma("DR_MAJ")) {
        Cislem(r, porost, "DR_MAJ", "MAJ_DRUH", 73, 'b');
        const QString v = t.Text(radek, "VLASTNIK");
        if (t.Ma("VLASTNIK") && r.Testuje(74) && TextNaCislo(v) != TextNaCislo(majKod))
            r.Zapis(74, 'a', v, majKod);
        return;
    }
    if (!t.Ma("VLASTNIK"))
        return;
    // Six digits: the owner kind, then the owner code.
    const QString v = t.Text(radek, "VLASTNIK");
    if (r.Testuje(75) && TextNaCislo(v) < 100000)
        k.Zapis(75, 2, Zprava(75, ' ', {v}));
    if (v.size() > 1 && r.Testuje(74) && TextNaCislo(v.mid(1)) != TextNaCislo(majKod))
        r.Zapis(74, 'b', v, majKod);
    if (r.Testuje(73) && TextNaCislo(v.left(1)) != majDruh)
        r.Zapis(73, 'c', v, QString::number(majDruh));
}

void PorovnejSkupinu(TKontext &k, TPorostniSkupina &skupina, const TSloupceGIS &t, int radek)
{
    const TRadek r{k, t, radek, 3};
    Katastr(r, skupina, "KU_KOD", 76, 'b');
    if (t.Ma("LVS") && r.Testuje(132)) {
        const QString v = t.Text(radek, "LVS"), lvs = skupina.GetPropertyAsString(QStringLiteral("LVS"));
        if (v != lvs)
            r.Zapis(132, ' ', v, lvs);
    }
    if (t.Ma("LV") && r.Testuje(134)) {
        const QString v = t.Text(radek, "LV"), lv = skupina.CISLO_TEL_XML();
        if (v != lv)
            r.Zapis(134, ' ', v, lv);
    }
    Katastr(r, skupina, "KATUZE_KOD", 115, 'c');
    if (t.Ma("SK_PARC") && r.Testuje(78)) {
        const QString v = t.Text(radek, "SK_PARC"), parcely = skupina.GetPropertyAsString(QStringLiteral("SKUPPARC"));
        if (v != parcely)
            r.Zapis(78, ' ', v, parcely);
    }
    Cislem(r, skupina, "POT_VLAST", "POT_VLAST", 79, 'a');
    Cislem(r, skupina, "KatPar_KOD", "POT_VLAST", 79, 'b');
    Cislem(r, skupina, "KVALITA", "KVAL_P", 80, ' ');
    Cislem(r, skupina, "KVAL_P", "KVAL_P", 80, ' ');
}
