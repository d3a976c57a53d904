// What the window "Seznam LHC" lists of the IDC database: the stand groups
// whose text holds an apostrophe, and the key table of the current unit's
// storeys and species.
#include "forest/database/stare/UDtb_Les.h"

#include "forest/model/rutiny/LesRutiny.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"

#include <QHash>

#include <utility>

namespace {

/// The codes the scan covers: blocks of 100 from 1000 × 100 to 10000 × 100 + 100.
constexpr qint64 NejnizsiKod = 1000 * 100;
constexpr qint64 ZaNejvyssimKodem = 10000 * 100 + 100;

/// A value as it stands between apostrophes in a line the user may paste
/// into a statement.
QString VApostrofech(const QString &Hodnota)
{
    QString text = Hodnota;
    return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

/// The columns that tie a species row to its storey.
const QStringList &KlicEtaze()
{
    static const QStringList sloupce{"ODD", "DIL", "POR", "PSK", "ETAZ"};
    return sloupce;
}

QString KlicRadku(const platform::data::Table &Radky)
{
    QStringList hodnoty;
    for (const QString &sloupec : KlicEtaze())
        hodnoty.append(Radky.asString(sloupec));
    return hodnoty.join(QChar(0x1f));
}

} // namespace

QStringList TDtbLesIDC::VybCarka()
{
    QStringList radky;
    const auto skupiny = mOrac->select(QStringLiteral("POROST_SKUP"), {{QStringLiteral("LHC_KOD_ID"), 0}},
                                       {QStringLiteral("LHC_KOD")});
    Ukaz(QStringLiteral("LHC %1-%2").arg(NejnizsiKod).arg(ZaNejvyssimKodem));
    for (skupiny->first(); !skupiny->eof(); skupiny->next()) {
        const qint64 kod = skupiny->asInteger(u"LHC_KOD");
        if (kod < NejnizsiKod || kod >= ZaNejvyssimKodem || !skupiny->asString(u"PSK_TEXT").contains(u'\''))
            continue;
        radky.append(QStringLiteral("or( LHC_KOD=%1 and ODD=%2 and DIL=%3 and POR=%4 and PSK=%5 )")
                         .arg(kod)
                         .arg(skupiny->asString(u"ODD"), VApostrofech(skupiny->asString(u"DIL")),
                              VApostrofech(skupiny->asString(u"POR")), VApostrofech(skupiny->asString(u"PSK"))));
    }
    return radky;
}

std::unique_ptr<platform::data::Table> TDtbLesIDC::tabulkaDrevinychRad1()
{
    using platform::data::FieldType;
    Ukaz(QStringLiteral("V proceduře tabulkaDrevinychRad1"));
    NastavVazby();
    Ukaz(QStringLiteral("Tvořím tabulku TbKoIDC1"));
    const auto etaze = Tabulka(QStringLiteral("ETAZ"));
    const auto dreviny = Tabulka(QStringLiteral("DREVINA"));
    // The species of each storey, found by the storey's key whatever order
    // the database gives the rows in.
    QHash<QString, QStringList> drevinyEtaze;
    for (dreviny->first(); !dreviny->eof(); dreviny->next())
        drevinyEtaze[KlicRadku(*dreviny)].append(BezMezer(dreviny->asString(u"DR_ZKR")));

    QList<QVariantList> radky;
    for (etaze->first(); !etaze->eof(); etaze->next()) {
        QStringList zkratky = drevinyEtaze.value(KlicRadku(*etaze));
        if (zkratky.isEmpty())
            zkratky.append(QString());
        for (const QString &zkratka : std::as_const(zkratky)) {
            const int id = int(radky.size()) + 1;
            Ukaz(QStringLiteral("Do tbKonIDC %1").arg(id));
            radky.append({etaze->asInteger(u"ODD"), etaze->asString(u"DIL"), etaze->asString(u"POR"),
                          BezMezer(etaze->asString(u"PSK")), BezMezer(etaze->asString(u"ETAZ")), zkratka,
                          double(id)});
        }
    }
    const platform::data::FieldDefs pole{{QStringLiteral("ODD"), FieldType::Integer},
                                         {QStringLiteral("DIL"), FieldType::String, 1},
                                         {QStringLiteral("POR"), FieldType::String, 1},
                                         {QStringLiteral("PSK"), FieldType::String, 20},
                                         {QStringLiteral("ETAZ"), FieldType::String, 3},
                                         {QStringLiteral("DR_ZKR"), FieldType::String, 3},
                                         {QStringLiteral("ID"), FieldType::Float}};
    // A work table: in the user's own work folder, never the program's.
    if (!mPrace)
        mPrace = std::make_unique<platform::data::Database>(QStringLiteral("PRACE"), mNastaveni.PracovniSlozka);
    mPrace->replaceTable(QStringLiteral("TBKoIDC1.DB"), pole, int(pole.size()), radky);
    return mPrace->openTable(QStringLiteral("TBKoIDC1.DB"));
}
