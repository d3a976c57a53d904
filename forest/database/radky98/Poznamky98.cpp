#include "forest/database/radky98/Poznamky98.h"

#include "forest/database/radky98/MapaSloupcu.h"
#include "forest/database/ovr98/PridelNoveID.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "platform/data/Table.h"

using platform::data::Table;

namespace {

/// The note table's cursor with the indexes of its columns.
struct TSloupcePoznamek
{
    // Found by name once per table: every stand and group reads its note.
    explicit TSloupcePoznamek(TOvr98 &Modul, TKomponentaOvr98 Poznamky)
        : Tabulka(Modul.OtevriTabulku(Poznamky))
        , Id(Modul.MapySloupcu().PovinnePole(Tabulka, u"ID"))
        , Text(Modul.MapySloupcu().PovinnePole(Tabulka, u"POZNAMKA"))
        , Barva(Modul.MapySloupcu().Pole(Tabulka, u"POZNAMKA_br"))
    {
    }
    Table &Tabulka;
    int Id;
    int Text;
    int Barva;
};

} // namespace

TPoznamka98 CtiPoznamku98(TOvr98 &Modul, TKomponentaOvr98 Poznamky)
{
    TSloupcePoznamek p(Modul, Poznamky);
    PostIfEditing(p.Tabulka);
    TPoznamka98 poznamka;
    for (p.Tabulka.first(); !p.Tabulka.eof(); p.Tabulka.next()) {
        poznamka.Text += p.Tabulka.asString(p.Text);
        poznamka.Barva = p.Barva < 0 ? 0 : qint32(p.Tabulka.asInteger(p.Barva));
    }
    return poznamka;
}

QStringList RadkyPoznamkyPorostu(const QStringList &Kusy)
{
    QStringList radky;
    bool pokracuje = false;
    for (const QString &kus : Kusy) {
        if (pokracuje)
            radky.last() += kus;
        else
            radky.append(kus);
        pokracuje = kus.size() == DelkaKusuPoznamky;
    }
    return radky;
}

void ZapisPoznamku98(TOvr98 &Modul, TKomponentaOvr98 Poznamky, void (TOvr98::*NovaPoznamka)(), const QString &Text,
                     std::optional<qint32> Barva)
{
    TSloupcePoznamek p(Modul, Poznamky);
    Table &t = p.Tabulka;
    PostIfEditing(t);
    const qsizetype kusu = qMax<qsizetype>(1, (Text.size() + DelkaKusuPoznamky - 1) / DelkaKusuPoznamky);
    // The rows come in ID order and take the numbers 0, 1 ... in that order,
    // so a row never takes an ID that a later row of the note still holds.
    t.first();
    for (qsizetype i = 0; i < kusu; ++i) {
        const bool novy = t.eof() || t.isEmpty();
        if (novy)
            (Modul.*NovaPoznamka)();
        else
            t.edit();
        try {
            NastavSloupec(t, p.Text, Text.mid(i * DelkaKusuPoznamky, DelkaKusuPoznamky));
            t.setValue(p.Id, qint64(i));
            if (Barva && p.Barva >= 0)
                t.setValue(p.Barva, qint64(*Barva));
            t.post();
        } catch (...) {
            const bool ulozen = t.state() != Table::State::Insert;
            t.cancel(); // a new row never stored goes with it
            if (novy && ulozen)
                t.remove(); // no empty row stays behind
            throw;
        }
        t.next();
    }
    for (t.first(); !t.eof();) {
        if (t.asInteger(p.Id) >= kusu)
            t.remove();
        else
            t.next();
    }
    t.first();
    if (!t.isEmpty())
        t.edit();
}
