#include "programs/Fendol15/prenos/Prenos.h"

#include "forest/database/ovr98/PridelNoveID.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/radky98/Oddeleni98.h"
#include "platform/data/CommitGroup.h"
#include "platform/data/Database.h"
#include "platform/data/DataError.h"
#include "platform/data/Table.h"
#include "platform/ui/Interaction.h"

#include <QRegularExpression>

namespace {

using H = THladinaPrenosu;
using platform::data::Table;

/// Compartments are found by their number (blanks ignored), the rest by
/// their text without blanks at either end.
bool StejneOznaceni(H Hladina, const QString &A, const QString &B)
{
    if (Hladina == H::Oddeleni) {
        bool cisloA = false;
        bool cisloB = false;
        const qint64 a = QString(A).remove(u' ').toLongLong(&cisloA);
        const qint64 b = QString(B).remove(u' ').toLongLong(&cisloB);
        if (cisloA && cisloB)
            return a == b;
    }
    return A.trimmed() == B.trimmed();
}

qint64 IdRadku(const Table &Tabulka)
{
    return Tabulka.isNull(u"ID") ? 0 : Tabulka.asInteger(u"ID");
}

/// A column name the target's table layer takes as it is.
bool PlatnyNazevSloupce(const QString &Nazev)
{
    static const QRegularExpression platny(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,24}$"));
    return platny.match(Nazev).hasMatch();
}

/// The row under `Rodic` (any row for a compartment) named `Oznaceni`;
/// the cursor stays on it.
std::optional<qint64> Najdi(Table &Tabulka, H Hladina, qint64 Rodic, const QString &Oznaceni)
{
    const TPopisHladiny &popis = PopisHladiny(Hladina);
    if (popis.Rodic == H::Pocet)
        Tabulka.cancelRange();
    else
        Tabulka.setRange({Rodic}, {Rodic});
    const int pole = Tabulka.field(QString::fromLatin1(popis.Oznaceni));
    for (Tabulka.first(); !Tabulka.eof(); Tabulka.next())
        if (StejneOznaceni(Hladina, Tabulka.asString(pole), Oznaceni))
            return IdRadku(Tabulka);
    return std::nullopt;
}

} // namespace

EPrenosZrusen::EPrenosZrusen()
    : std::runtime_error("the transfer was cancelled")
{
}

struct TPrenos::TStret
{
    bool Nenahravat = false;
    std::optional<qint64> Sehrat;
    QString Oznaceni;
};

TPrenos::TPrenos(TOvr98 &Zdroj, TOvr98 &Cil, TDotazStretu Dotaz)
    : mZdroj(Zdroj)
    , mCil(Cil)
    , mDotaz(std::move(Dotaz))
{
    for (const TPopisHladiny &hladina : Hladiny()) {
        mKurzoryZdroje[size_t(hladina.Hladina)] = KurzorHladiny(mZdroj, hladina.Hladina);
        mKurzoryCile[size_t(hladina.Hladina)] = KurzorHladiny(mCil, hladina.Hladina);
    }
}

TPrenos::~TPrenos() = default;

Table &TPrenos::Zdroj(H Hladina)
{
    return *mKurzoryZdroje[size_t(Hladina)];
}

Table &TPrenos::Cil(H Hladina)
{
    return *mKurzoryCile[size_t(Hladina)];
}

void TPrenos::Zapis(const std::function<void()> &Prace)
{
    DoplnSloupce();
    platform::data::CommitGroup skupina(TabulkyDat98(mCil));
    const TZahodPriChybe zahod(mCil.CitacID());
    Prace();
    mCil.CitacID().Uloz();
    skupina.commit();
}

void TPrenos::PrenesOddeleni(qint64 IdZdroje, bool Kontrola)
{
    Table &zdroj = Zdroj(H::Oddeleni);
    zdroj.cancelRange();
    if (!zdroj.locate(QStringLiteral("ID"), {IdZdroje}))
        return;
    Zapis([&] {
        const qint64 celek = IdRadku(mCil.OtevriTabulku(TKomponentaOvr98::TB_LHC));
        if (!Kontrola)
            if (const std::optional<qint64> cil = NajdiVCili(H::Oddeleni, celek, zdroj.asString(u"ODD"))) {
                KopirujDeti(H::Oddeleni, IdZdroje, *cil, true);
                return;
            }
        Kopiruj(H::Oddeleni, celek, Kontrola);
    });
}

void TPrenos::PrenesVsechnaOddeleni()
{
    Table &zdroj = Zdroj(H::Oddeleni);
    zdroj.cancelRange();
    QList<std::pair<qint64, QString>> vsechna;
    const int oznaceni = zdroj.field(QString::fromLatin1(PopisHladiny(H::Oddeleni).Oznaceni));
    for (zdroj.first(); !zdroj.eof(); zdroj.next())
        vsechna.append({IdRadku(zdroj), zdroj.asString(oznaceni).trimmed()});
    // Each compartment is a commit of its own, so a stop between two leaves
    // the target whole.
    const auto prubeh = platform::ui::interaction().beginProgress(QStringLiteral("Přenos všech dat"), int(vsechna.size()));
    for (qsizetype i = 0; i < vsechna.size(); ++i) {
        if (prubeh->cancelRequested())
            throw EPrenosZrusen();
        prubeh->setText(QStringLiteral("Oddělení ") + vsechna[i].second);
        PrenesOddeleni(vsechna[i].first, false);
        prubeh->setValue(int(i + 1));
    }
}

void TPrenos::PrenesPolozku(H Hladina, qint64 IdZdroje)
{
    if (Hladina == H::Oddeleni)
        return PrenesOddeleni(IdZdroje, true);
    // The source cursors stand on the item and on each of its parents.
    qint64 id = IdZdroje;
    for (H hladina = Hladina; hladina != H::Pocet; hladina = PopisHladiny(hladina).Rodic) {
        Table &zdroj = Zdroj(hladina);
        zdroj.cancelRange();
        if (!zdroj.locate(QStringLiteral("ID"), {id}))
            return;
        id = zdroj.asInteger(u"VAZBA");
    }
    Zapis([&] { Kopiruj(Hladina, Zajisti(PopisHladiny(Hladina).Rodic), true); });
}

qint64 TPrenos::Zajisti(H Hladina)
{
    const TPopisHladiny &popis = PopisHladiny(Hladina);
    const qint64 rodic = popis.Rodic == H::Pocet ? IdRadku(mCil.OtevriTabulku(TKomponentaOvr98::TB_LHC))
                                                 : Zajisti(popis.Rodic);
    if (const std::optional<qint64> cil = NajdiVCili(Hladina, rodic, Zdroj(Hladina).asString(QString::fromLatin1(popis.Oznaceni))))
        return *cil;
    const qint64 id = KopirujRadek(Hladina, rodic);
    // A stand made here brings what describes it as a whole.
    if (Hladina == H::Porost) {
        const qint64 idZdroje = IdRadku(Zdroj(H::Porost));
        for (const H popisny : {H::PoznamkaPorostu, H::Prekryv, H::ZvlSt}) {
            Table &zdroj = Zdroj(popisny);
            zdroj.setRange({idZdroje}, {idZdroje});
            for (zdroj.first(); !zdroj.eof(); zdroj.next())
                KopirujRadek(popisny, id);
        }
    }
    return id;
}

void TPrenos::Kopiruj(H Hladina, qint64 Rodic, bool Kontrola)
{
    const TPopisHladiny &popis = PopisHladiny(Hladina);
    std::optional<qint64> cil;
    QString oznaceni;
    if (Kontrola && popis.Oznaceni) {
        TStret stret = Stret(Hladina, Rodic);
        if (stret.Nenahravat)
            return;
        cil = stret.Sehrat;
        oznaceni = stret.Oznaceni;
    }
    const bool sehrat = cil.has_value();
    if (!cil)
        cil = KopirujRadek(Hladina, Rodic, oznaceni);
    if (Zdroj(Hladina).hasField(u"ID"))
        KopirujDeti(Hladina, IdRadku(Zdroj(Hladina)), *cil, sehrat);
}

void TPrenos::KopirujDeti(H Hladina, qint64 IdZdroje, qint64 IdCile, bool Kontrola)
{
    for (const TPopisHladiny &dite : Hladiny()) {
        if (dite.Rodic != Hladina)
            continue;
        // A merged stand keeps its own overlaps, statuses and notes when it
        // has any.
        if (Kontrola && !dite.Oznaceni) {
            Table &cil = Cil(dite.Hladina);
            cil.setRange({IdCile}, {IdCile});
            if (!cil.isEmpty())
                continue;
        }
        Table &zdroj = Zdroj(dite.Hladina);
        zdroj.setRange({IdZdroje}, {IdZdroje});
        for (zdroj.first(); !zdroj.eof(); zdroj.next())
            Kopiruj(dite.Hladina, IdCile, Kontrola);
    }
}

qint64 TPrenos::KopirujRadek(H Hladina, qint64 Rodic, const QString &Oznaceni)
{
    const TPopisHladiny &popis = PopisHladiny(Hladina);
    Table &zdroj = Zdroj(Hladina);
    Table &cil = Cil(Hladina);
    const platform::data::FieldDefs &poleZdroje = zdroj.fields();
    const platform::data::FieldDefs &poleCile = cil.fields();
    qint64 id = 0;
    cil.append();
    try {
        for (int i = 0; i < poleZdroje.size(); ++i) {
            const QString &nazev = poleZdroje[i].name;
            const int j = i < poleCile.size() && poleCile[i].name.compare(nazev, Qt::CaseInsensitive) == 0
                              ? i
                              : cil.fieldIndex(nazev);
            if (j < 0)
                throw platform::data::DataError(QStringLiteral("V tabulce %1 = %2 chybí sloupec %3")
                                                    .arg(QLatin1String(KomponentaHladiny(Hladina).Jmeno),
                                                         QLatin1String(KomponentaHladiny(Hladina).Soubor), nazev));
            try {
                cil.setValue(j, zdroj.value(i));
            } catch (const platform::data::DataError &) {
                throw platform::data::DataError(QStringLiteral("Chyba při kopírování řádku tabulky %1 ve sloupci%2")
                                                    .arg(QLatin1String(KomponentaHladiny(Hladina).Soubor), nazev));
            }
        }
        if (cil.hasField(u"VAZBA"))
            cil.setValue(u"VAZBA", Rodic);
        if (!Oznaceni.isEmpty())
            cil.setValue(QString::fromLatin1(popis.Oznaceni), Oznaceni);
        if (cil.hasField(u"ID")) {
            id = mCil.CitacID().DalsiID(QString::fromLatin1(popis.Citac));
            cil.setValue(u"ID", id);
        }
        cil.post();
    } catch (...) {
        cil.cancel();
        throw;
    }
    return id;
}

std::optional<qint64> TPrenos::NajdiVeZdroji(H Hladina, qint64 Rodic, const QString &Oznaceni)
{
    return Najdi(Zdroj(Hladina), Hladina, Rodic, Oznaceni);
}

std::optional<qint64> TPrenos::NajdiVCili(H Hladina, qint64 Rodic, const QString &Oznaceni)
{
    return Najdi(Cil(Hladina), Hladina, Rodic, Oznaceni);
}

void TPrenos::SmazPolozku(H Hladina, qint64 IdCile)
{
    Zapis([&] {
        qint64 id = IdCile;
        for (H hladina = Hladina; hladina != H::Pocet; hladina = PopisHladiny(hladina).Rodic) {
            Table &cil = Cil(hladina);
            cil.cancelRange();
            if (!cil.locate(QStringLiteral("ID"), {id}))
                return;
            const qint64 rodic = cil.asInteger(u"VAZBA");
            SmazVCili(hladina);
            if (PopisHladiny(hladina).Rodic == H::Pocet)
                return;
            cil.setRange({rodic}, {rodic});
            if (!cil.isEmpty())
                return;
            id = rodic;
        }
    });
}

TPrenos::TStret TPrenos::Stret(H Hladina, qint64 Rodic)
{
    const TPopisHladiny &popis = PopisHladiny(Hladina);
    const QString oznaceni = Zdroj(Hladina).asString(QString::fromLatin1(popis.Oznaceni));
    const std::optional<qint64> nalezeny = NajdiVCili(Hladina, Rodic, oznaceni);
    if (!nalezeny)
        return {};
    const QString radek = QString::fromUtf8(popis.Polozka) + u'"' + Cesta(Hladina) + QStringLiteral("\" již existuje.");
    QString volba = QStringLiteral("Z");
    for (;;) {
        const TOdpovedStretu odpoved = mDotaz(radek, popis.Sehratelna, volba);
        volba = odpoved.Volba;
        if (volba == u"N")
            return {true, std::nullopt, {}};
        if (volba == u"S" && popis.Sehratelna)
            return {false, nalezeny, {}};
        if (volba == u"P") {
            (void)NajdiVCili(Hladina, Rodic, oznaceni);
            SmazVCili(Hladina);
            return {};
        }
        if (volba == u"D") {
            const qsizetype delka = odpoved.Oznaceni.size();
            const char *zprava = delka < popis.NejkratsiOznaceni || delka > popis.NejdelsiOznaceni ? popis.ZpravaDelky
                                 : NajdiVCili(Hladina, Rodic, odpoved.Oznaceni)              ? popis.ZpravaExistuje
                                                                                             : nullptr;
            if (!zprava)
                return {false, std::nullopt, odpoved.Oznaceni};
            platform::ui::interaction().message(QString::fromUtf8(zprava));
            volba = QStringLiteral("ZD");
        }
        // Any other answer (the dialog closed) asks again.
        if (!volba.startsWith(u'Z'))
            volba = QStringLiteral("Z");
    }
}

void TPrenos::SmazVCili(H Hladina)
{
    Table &cil = Cil(Hladina);
    if (cil.hasField(u"ID")) {
        const qint64 id = IdRadku(cil);
        for (const TPopisHladiny &dite : Hladiny()) {
            if (dite.Rodic != Hladina)
                continue;
            Table &deti = Cil(dite.Hladina);
            deti.setRange({id}, {id});
            for (deti.first(); !deti.isEmpty(); deti.first())
                SmazVCili(dite.Hladina);
        }
    }
    cil.remove();
}

QString TPrenos::Cesta(H Hladina)
{
    const auto hodnota = [this](H Uroven) {
        return Zdroj(Uroven).asString(QString::fromLatin1(PopisHladiny(Uroven).Oznaceni)).trimmed();
    };
    switch (Hladina) {
    case H::Oddeleni:
        return hodnota(H::Oddeleni);
    case H::Dilec:
        return hodnota(H::Oddeleni) + hodnota(H::Dilec);
    case H::Porost:
        return hodnota(H::Oddeleni) + hodnota(H::Dilec) + hodnota(H::Porost);
    case H::Ostatni:
        return hodnota(H::Oddeleni) + hodnota(H::Ostatni);
    default:
        return hodnota(H::Oddeleni) + hodnota(H::Dilec) + hodnota(H::Porost) + QStringLiteral("  ") + hodnota(Hladina);
    }
}

void TPrenos::DoplnSloupce()
{
    if (mSloupceDoplneny)
        return;
    for (const TPopisHladiny &hladina : Hladiny()) {
        Table &cil = Cil(hladina.Hladina);
        platform::data::FieldDefs chybejici;
        for (const platform::data::FieldDef &pole : Zdroj(hladina.Hladina).fields())
            if (!cil.hasField(pole.name)) {
                platform::ui::interaction().message(QStringLiteral("V tabulce %1 = %2 chybí sloupec %3")
                                                        .arg(QLatin1String(KomponentaHladiny(hladina.Hladina).Jmeno),
                                                             QLatin1String(KomponentaHladiny(hladina.Hladina).Soubor),
                                                             pole.name));
                chybejici.append(pole); // the source's width, not one more
            }
        if (chybejici.isEmpty())
            continue;
        const QString tabulka = QString::fromLatin1(KomponentaHladiny(hladina.Hladina).Soubor).section(u'.', 0, 0);
        if (!platform::ui::interaction().askYesNo(QStringLiteral("Mám doplnit chybějící sloupečky do tabulky %1?")
                                                      .arg(tabulka)))
            throw EPrenosZrusen();
        for (const platform::data::FieldDef &pole : chybejici)
            if (!PlatnyNazevSloupce(pole.name))
                throw platform::data::DataError(
                    QStringLiteral("Sloupec \"%1\" nelze do tabulky %2 doplnit.").arg(pole.name, tabulka));
        mCil.DB_zr98().addFields(cil.path(), chybejici);
    }
    mSloupceDoplneny = true;
}
