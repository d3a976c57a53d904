#include "forest/database/vyhlaska/ProbirkyDleVyhlasky.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/vyhlaska/ProbirkyDleVyhlaskyData.h"
#include "forest/model/tabulky/Dreviny97.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"

#include <QVariantList>

namespace {

using platform::data::FieldType;

const QString kTabulka = QStringLiteral("Probir.DB");

/// How a row's condition is built.
struct TTypRadku
{
    TSkupinaProbir Skupina;
    int Zakmeneni; // 10 for the class "over 9"
    TRadaProbir Rada = TRadaProbir::Kazda;
    bool Loupany = false;
};

QString Podminka(const TTypRadku &Typ)
{
    const QString zakm = Typ.Zakmeneni > 9 ? QStringLiteral("(ZAKM>9)") : QStringLiteral("(ZAKM=%1)").arg(Typ.Zakmeneni);
    if (Typ.Loupany) {
        // The decree's text for this one row is spaced differently; users'
        // tables compare the stored text.
        if (Typ.Skupina == TSkupinaProbir::BK && Typ.Zakmeneni == 8)
            return QStringLiteral("((ZAKM=8) and (POSKOZ_R26>69))");
        return u'(' + zakm + QStringLiteral("and(POSKOZ_R26>69))");
    }
    const QString r = QString::fromLatin1(StanovistniRadaR);
    switch (Typ.Rada) {
    case TRadaProbir::VR:
        return zakm + QStringLiteral("and(") + r + u')';
    case TRadaProbir::MimoR:
        return zakm + QStringLiteral("and(not(") + r + QStringLiteral("))");
    case TRadaProbir::Kazda:
        break;
    }
    return zakm;
}

TRadekProbir Radek(const TTypRadku &Typ)
{
    return {QString::fromLatin1(DrevinySkupinProbir[std::size_t(Typ.Skupina)]), Podminka(Typ), {}};
}

/// Row n (from 1) of table A.
TRadekProbir RadekA(int n)
{
    const TRadekTabulkyA &a = TabulkaAVyhlasky13[std::size_t(n - 1)];
    TRadekProbir radek = Radek({a.Skupina, a.Zakmeneni, a.Rada});
    std::copy(a.Procenta.begin(), a.Procenta.end(), radek.procTV.begin());
    return radek;
}

/// A row whose percentages the decree routine of 84/1996 gives for a pure
/// stand (share 100, so no admixture adjustment applies).
TRadekProbir RadekG(const TTypRadku &Typ)
{
    TRadekProbir radek = Radek(Typ);
    // By group; the JD group takes the SM percentages of the decree.
    static const char *const Dreviny[] = {"SM", "SM", "BO", "DB", "BK"};
    const bool vR = Typ.Rada == TRadaProbir::VR;
    TVstupProcentaTV vstup;
    vstup.Zkratka = QString::fromLatin1(Dreviny[std::size_t(Typ.Skupina)]);
    vstup.Zakmeneni = Typ.Zakmeneni;
    vstup.Zastoupeni = 100;
    vstup.AbsBonita = vR ? 22 : 34;
    vstup.PismenoLT = QLatin1Char(vR ? 'K' : 'S');
    vstup.SetritHodnotnePrimesi = true;
    for (int k = 1; k <= 19; ++k) {
        vstup.Vek = 5 * k + 5;
        radek.procTV[std::size_t(k - 1)] = SpoctiProcentoTV(vstup);
    }
    return radek;
}

/// The generated rows of the groups at the stockings 10, 9, 8 and 7.
void PridejG(QList<TRadekProbir> &Radky, std::initializer_list<TSkupinaProbir> Skupiny, bool Loupane)
{
    for (TSkupinaProbir skupina : Skupiny)
        for (int zakm = 10; zakm >= 7; --zakm)
            Radky.append(RadekG({skupina, zakm, TRadaProbir::Kazda, Loupane}));
}

void PridejA(QList<TRadekProbir> &Radky, int Od, int Do)
{
    for (int n = Od; n <= Do; ++n)
        Radky.append(RadekA(n));
}

/// Full stocking from table A, stocking 9 to 7 from the decree routine.
QList<TRadekProbir> Zakm10Dle13()
{
    using enum TSkupinaProbir;
    QList<TRadekProbir> radky;
    const auto skupina = [&](int a, TSkupinaProbir s, TRadaProbir rada) {
        radky.append(RadekA(a));
        for (int zakm = 9; zakm >= 7; --zakm)
            radky.append(RadekG({s, zakm, rada}));
    };
    skupina(1, SM, TRadaProbir::VR);
    skupina(5, SM, TRadaProbir::MimoR);
    // Young stands outside R keep the old decree's level in the first columns.
    std::fill_n(radky[5].procTV.begin(), 4, 20);
    std::fill_n(radky[6].procTV.begin(), 3, 16);
    skupina(8, JD, TRadaProbir::Kazda);
    skupina(12, BO, TRadaProbir::Kazda);
    skupina(15, DB, TRadaProbir::Kazda);
    skupina(19, BK, TRadaProbir::Kazda);
    return radky;
}

} // namespace

QList<TRadekProbir> RadkyProbirDleVyhlasky(TObsahProbirDleVyhlasky Obsah)
{
    using enum TSkupinaProbir;
    QList<TRadekProbir> radky;
    switch (Obsah) {
    case TObsahProbirDleVyhlasky::Vyhlaska13_1978:
        PridejA(radky, 1, 22);
        break;
    case TObsahProbirDleVyhlasky::Zakm10Dle13Ostatni84:
        radky = Zakm10Dle13();
        break;
    case TObsahProbirDleVyhlasky::SMDle13OstatniDle84:
        PridejA(radky, 1, 7);
        PridejG(radky, {JD, BO, DB, BK}, false);
        break;
    case TObsahProbirDleVyhlasky::LoupaneDle84:
        PridejA(radky, 1, 22);
        PridejG(radky, {SM, JD, BO, DB, BK}, true);
        break;
    }
    return radky;
}

platform::data::FieldDefs PoleTabulkyProbir()
{
    platform::data::FieldDefs pole{{QStringLiteral("DREVINA"), FieldType::String, 250},
                                   {QStringLiteral("PODMINKA"), FieldType::String, 250}};
    for (int k = 1; k <= 19; ++k)
        pole.append({QStringLiteral("procTV%1").arg(k), FieldType::Integer});
    return pole;
}

bool VytvorTabulkuProbir(platform::data::Database &Databaze)
{
    if (Databaze.tableExists(kTabulka))
        return false;
    Databaze.createTable(kTabulka, PoleTabulkyProbir());
    return true;
}

void ZapisTabulkuProbir(platform::data::Database &Databaze, const QList<TRadekProbir> &Radky)
{
    QList<QVariantList> hodnoty;
    hodnoty.reserve(Radky.size());
    for (const TRadekProbir &r : Radky) {
        QVariantList radek{r.DREVINA, r.PODMINKA};
        for (qint32 procento : r.procTV)
            radek.append(qint64(procento));
        hodnoty.append(radek);
    }
    Databaze.replaceTable(kTabulka, PoleTabulkyProbir(), 0, hodnoty);
}

void ZapisTabulkuProbir(TOvr98 &Modul, const QList<TRadekProbir> &Radky)
{
    const platform::data::Table *kurzor = Modul.Tabulka(TKomponentaOvr98::Tb_probir);
    const bool otevrena = kurzor && kurzor->isOpen();
    Modul.UvolniTabulku(TKomponentaOvr98::Tb_probir);
    try {
        ZapisTabulkuProbir(Modul.DB_ph98(), Radky);
    } catch (...) {
        if (otevrena)
            Modul.OtevriTabulku(TKomponentaOvr98::Tb_probir);
        throw;
    }
    if (otevrena)
        Modul.OtevriTabulku(TKomponentaOvr98::Tb_probir);
}
