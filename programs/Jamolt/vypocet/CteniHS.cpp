#include "programs/Jamolt/vypocet/CteniHS.h"

#include "programs/Jamolt/vypocet/UEtSezHS.h"

#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/ui/Interaction.h"

#include <QCoreApplication>
#include <QHash>

#include <functional>
#include <optional>

namespace {

using platform::data::Table;

/// The rows of a detail table by their master's ID, each in table order.
template <class R>
QHash<qint64, QList<R>> PodleVazby(platform::data::Database &data, const char *tabulka,
                                   const std::function<R(const Table &)> &cti)
{
    QHash<qint64, QList<R>> radky;
    const std::unique_ptr<Table> t = data.openTable(QString::fromLatin1(tabulka));
    const int vazba = t->field(u"VAZBA");
    for (t->first(); !t->eof(); t->next())
        radky[t->asInteger(vazba)].append(cti(*t));
    return radky;
}

int Cele(const Table &t, int pole)
{
    return pole >= 0 ? int(t.asInteger(pole)) : 0;
}

std::optional<QString> Volitelny(const Table &t, int pole)
{
    return pole >= 0 ? std::optional<QString>(t.asString(pole)) : std::nullopt;
}

int Rok(const QString &text)
{
    return text.right(4).trimmed().toInt();
}

struct TUroven
{
    qint64 ID = 0;
    QString Oznaceni;
};

struct TPorostHS
{
    qint64 ID = 0;
    QString POR;
    QString Kategorie;
};

struct TSkupinaHS
{
    qint64 ID = 0;
    QString PSK;
    double PSK_P = 0;
    int Zona = 0;
};

struct TEtazRadek
{
    qint64 ID = 0;
    QString ETAZ;
    std::optional<double> ETAZ_PP;
    int Zakm = 0;
    int HS = 0, Obmyti = 0, ObnDoba = 0, Vek = 0;
};

} // namespace

QList<TJednotkaLHC> JednotkyLHC(platform::data::Database &data)
{
    QList<TJednotkaLHC> jednotky;
    const std::unique_ptr<Table> t = data.openTable(QStringLiteral("LHC.DB"));
    const int lho = t->fieldIndex(u"LHO");
    for (t->first(); !t->eof(); t->next())
        jednotky.append({t->asInteger(u"ID"), t->asString(u"LHC_KOD").trimmed(), t->asString(u"LHC_NAZ").trimmed(),
                         Rok(t->asString(u"LHP_OD")), Rok(t->asString(u"LHP_DO")),
                         lho >= 0 && t->asString(lho).compare(u"true", Qt::CaseInsensitive) == 0});
    return jednotky;
}

QSet<int> VylouceneZony(bool vsechnySkupiny, bool vydani)
{
    if (vsechnySkupiny)
        return {};
    return vydani ? QSet<int>{10} : QSet<int>{2, 6, 10, 11};
}

std::vector<TZaznamHS> SectiHS(platform::data::Database &data, platform::data::Database &ciselnik,
                               const TJednotkaLHC &lhc, const QSet<int> &vyloucene, platform::ui::Progress &prubeh)
{
    QHash<QString, int> kody;
    {
        const std::unique_ptr<Table> t = ciselnik.openTable(QStringLiteral("CIS_DREV.DB"));
        for (t->first(); !t->eof(); t->next())
            kody.insert(t->asString(u"CKOD").trimmed().toUpper(), int(t->asInteger(u"NKOD")));
    }
    const auto kod = [&kody](const QString &zkratka) -> std::optional<int> {
        const auto it = kody.constFind(zkratka.trimmed().toUpper());
        return it == kody.constEnd() ? std::nullopt : std::optional<int>(*it);
    };
    const auto uroven = [&data](const char *tabulka, const char *pole) {
        return PodleVazby<TUroven>(data, tabulka, [pole](const Table &t) {
            return TUroven{t.asInteger(u"ID"), t.asString(QString::fromLatin1(pole)).trimmed()};
        });
    };
    const auto oddeleni = uroven("ODDELENI.DB", "ODD");
    const auto dilce = uroven("DILEC.DB", "DIL");
    const auto porosty = PodleVazby<TPorostHS>(data, "POROST.DB", [](const Table &t) {
        return TPorostHS{t.asInteger(u"ID"), t.asString(u"POR").trimmed(), t.asString(u"KATEGORIE")};
    });
    const auto prekryvy =
        PodleVazby<QString>(data, "PREKRYV.DB", [](const Table &t) { return t.asString(u"Ktg_str"); });
    const auto skupiny = PodleVazby<TSkupinaHS>(data, "PS.DB", [](const Table &t) {
        const QString npr = t.fieldIndex(u"NPR_KOD") >= 0 ? t.asString(u"NPR_KOD") : QString();
        return TSkupinaHS{t.asInteger(u"ID"), t.asString(u"PSK").trimmed(), t.asFloat(u"PSK_P"),
                          ZonaSkupinyHS(Cele(t, t.fieldIndex(u"CHKO_Z_KOD")), Cele(t, t.fieldIndex(u"NP_Z_KOD")),
                                        Cele(t, t.fieldIndex(u"PR_KOD")), npr)};
    });
    const auto etaze = PodleVazby<TEtazRadek>(data, "ETAZ.DB", [](const Table &t) {
        const int pp = t.field(u"ETAZ_PP");
        const int zakmEt = t.fieldIndex(u"ZAKM_ET");
        return TEtazRadek{t.asInteger(u"ID"),
                          t.asString(u"ETAZ").trimmed(),
                          t.isNull(pp) ? std::nullopt : std::optional<double>(t.asFloat(pp)),
                          Cele(t, zakmEt >= 0 ? zakmEt : t.fieldIndex(u"ZAKM")),
                          int(t.asInteger(u"HS")),
                          int(t.asInteger(u"Obmyti")),
                          int(t.asInteger(u"OBN_DOBA")),
                          int(t.asInteger(u"Vek"))};
    });
    const auto dreviny = PodleVazby<TDrevinaHS>(data, "DREVINA.DB", [&kod](const Table &t) {
        const QString zkratka = t.asString(u"DR_ZKR");
        return TDrevinaHS{zkratka, kod(zkratka), t.asString(u"ZAST"), int(t.asInteger(u"BON_A")),
                          Volitelny(t, t.fieldIndex(u"STAV_ZPRAC")), t.asFloat(u"DR_ZAS_CELK")};
    });
    const auto navrhy = PodleVazby<TNavrhHS>(data, "NAVRH.DB", [&kod](const Table &t) {
        return TNavrhHS{int(t.asInteger(u"N_Druh_Vykonu")), kod(t.asString(u"N_Zkratka_dreviny")),
                        Volitelny(t, t.fieldIndex(u"STAV_ZPRAC")), t.asFloat(u"N_Objem")};
    });

    TSoucetHS soucet;
    const QList<TUroven> seznamOddeleni = oddeleni.value(lhc.ID);
    prubeh.setMaximum(int(seznamOddeleni.size()));
    int citac = 0;
    for (const TUroven &odd : seznamOddeleni) {
        prubeh.setValue(++citac);
        if (prubeh.cancelRequested())
            break;
        for (const TUroven &dil : dilce.value(odd.ID))
            for (const TPorostHS &por : porosty.value(dil.ID)) {
                QCoreApplication::processEvents();
                TKategoriePrekryvu kategorie(por.Kategorie);
                for (const QString &prekryv : prekryvy.value(por.ID))
                    kategorie.Pridej(prekryv);
                for (const TSkupinaHS &psk : skupiny.value(por.ID)) {
                    if (psk.PSK == u"Neu" || vyloucene.contains(psk.Zona))
                        continue;
                    const QList<TEtazRadek> etazeSkupiny = etaze.value(psk.ID);
                    for (const TEtazRadek &e : etazeSkupiny) {
                        const double plocha = e.ETAZ_PP && etazeSkupiny.size() > 1 ? *e.ETAZ_PP : psk.PSK_P;
                        const TEtazHS etaz{odd.Oznaceni + dil.Oznaceni + por.POR + psk.PSK + e.ETAZ,
                                           kategorie.Kategorie(), e.HS, e.Obmyti, e.ObnDoba, e.Vek, e.Zakm, plocha};
                        const QList<TDrevinaHS> d = dreviny.value(e.ID);
                        const QList<TNavrhHS> n = navrhy.value(e.ID);
                        soucet.PridejEtaz(etaz, {d.begin(), d.end()}, {n.begin(), n.end()});
                    }
                }
            }
    }
    return soucet.SectiAgregace(lhc.RokOd, lhc.RokDo);
}
