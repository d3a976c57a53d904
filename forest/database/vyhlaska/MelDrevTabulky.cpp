#include "forest/database/vyhlaska/MelDrevTabulky.h"

#include "forest/model/tabulky/TabulkaMZD.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"

#include <QVariantList>

namespace {

using platform::data::FieldType;
using platform::data::Table;

constexpr int kRadkuVyhlasky = 89;
constexpr int kPosunKopie = 10000;

} // namespace

QString NormalizovaneLTMelDrev(const QString &LT)
{
    const QString lt = LT.trimmed().toUpper();
    if (lt.size() <= 1)
        return QStringLiteral(" X");
    if (lt.endsWith(QLatin1String(" X")))
        return lt;
    return lt + QStringLiteral(" X");
}

void PripojNormalizaciLT(Table &MelDrev)
{
    const int lt = MelDrev.field(u"LT");
    MelDrev.setHook(Table::Event::BeforePost,
                    [lt](Table &t) { t.setValue(lt, NormalizovaneLTMelDrev(t.asString(lt))); });
}

int ZkopirujHospodarskySoubor(Table &MelDrev, int CisloHS)
{
    const int hs = MelDrev.field(u"Cislo_HS");
    QList<QVariantList> kopie;
    for (MelDrev.first(); !MelDrev.eof(); MelDrev.next()) {
        if (MelDrev.isNull(hs) || MelDrev.asInteger(hs) != CisloHS)
            continue;
        QVariantList radek;
        for (int i = 0; i < MelDrev.fields().size(); ++i)
            radek.append(MelDrev.value(i));
        radek[hs] = qint64(CisloHS) + kPosunKopie;
        kopie.append(radek);
    }
    for (const QVariantList &radek : kopie) {
        MelDrev.append();
        for (int i = 0; i < radek.size(); ++i)
            MelDrev.setValue(i, radek[i]);
        MelDrev.post();
    }
    return int(kopie.size());
}

QString NazevMelDRVyhl()
{
    return QStringLiteral("MelDRVyhl.DB");
}

void VytvorMelDRVyhl(platform::data::Database &Databaze)
{
    const platform::data::FieldDefs pole{{QStringLiteral("oHS"), FieldType::Integer},
                                         {QStringLiteral("LT"), FieldType::String, 255},
                                         {QStringLiteral("hDR"), FieldType::String, 3},
                                         {QStringLiteral("p"), FieldType::Integer},
                                         {QStringLiteral("DR"), FieldType::String, 255}};
    const TTabulkaMZD vestavena; // the built-in rows, as the decree gives them
    QList<QVariantList> radky;
    for (int i = 1; i <= kRadkuVyhlasky; ++i) {
        const strlt_MZD z = vestavena.MZDZaznam(i);
        radky.append({qint64(z.oHS), z.LT, z.hDR, qint64(z.p), z.DR});
    }
    Databaze.replaceTable(NazevMelDRVyhl(), pole, 0, radky);
}
