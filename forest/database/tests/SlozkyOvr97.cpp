#include "forest/database/tests/SlozkyOvr97.h"

#include "forest/database/ovr98/KatalogTabulek.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"


namespace {

QString SlozkaTabulky(const TSlozkyOvr97 &Slozky, const TTabulkaKatalogu &Tabulka)
{
    switch (Tabulka.Databaze) {
    case TDatabazeOvr98::DB_Qv:
        return Slozky.Data();
    case TDatabazeOvr98::DB_DEZ:
        return Slozky.Dez();
    case TDatabazeOvr98::DB_CIS:
        break;
    }
    return Slozky.Ciselnik();
}

} // namespace

TSlozkyOvr97::TSlozkyOvr97()
{
    for (const TTabulkaKatalogu &tabulka : TabulkyKatalogu97()) {
        platform::data::Database databaze(QStringLiteral("DB"), SlozkaTabulky(*this, tabulka));
        VytvorTabulkuKatalogu(databaze, tabulka, 0);
    }
    Radek(QStringLiteral("LHC.DB"), {{QStringLiteral("ID"), 0}});
}

void TSlozkyOvr97::BezSloupcu(const QString &Soubor, const QStringList &Sloupce) const
{
    const TTabulkaKatalogu &tabulka = *TabulkaKatalogu97(Soubor);
    platform::data::Database data(QStringLiteral("DB_Qv"), Data());
    platform::data::FieldDefs pole;
    QList<int> ponechane;
    for (size_t i = 0; i < tabulka.Sloupce.size(); ++i)
        if (!Sloupce.contains(QString::fromLatin1(tabulka.Sloupce[i].Jmeno), Qt::CaseInsensitive)) {
            pole.append(PoleSloupce(tabulka.Sloupce[i]));
            ponechane.append(int(i));
        }
    QList<QVariantList> radky;
    {
        const auto stare = data.openTable(Soubor);
        for (stare->first(); !stare->eof(); stare->next()) {
            QVariantList radek;
            for (int i : std::as_const(ponechane))
                radek.append(stare->value(i));
            radky.append(radek);
        }
    }
    data.replaceTable(Soubor, pole, tabulka.Klic, radky);
}

void TSlozkyOvr97::Radek(const QString &Soubor, const QVariantMap &Hodnoty) const
{
    const TTabulkaKatalogu *tabulka = TabulkaKatalogu97(Soubor);
    platform::data::Database databaze(QStringLiteral("DB"), tabulka ? SlozkaTabulky(*this, *tabulka) : Data());
    const auto radek = databaze.openTable(Soubor);
    radek->append();
    for (auto it = Hodnoty.begin(); it != Hodnoty.end(); ++it)
        radek->setValue(it.key(), it.value());
    radek->post();
}

void TSlozkyOvr97::Radky(const QString &Soubor, const QList<QVariantMap> &Radky) const
{
    const TTabulkaKatalogu &tabulka = *TabulkaKatalogu97(Soubor);
    const platform::data::FieldDefs pole = PoleTabulky(tabulka, 0);
    QList<QVariantList> hodnoty;
    hodnoty.reserve(Radky.size());
    for (const QVariantMap &radek : Radky) {
        QVariantList hodnotyRadku;
        for (const platform::data::FieldDef &sloupec : pole) {
            const QVariant hodnota = radek.value(sloupec.name);
            switch (sloupec.type) {
            case platform::data::FieldType::Integer:
                hodnotyRadku.append(hodnota.isValid() ? QVariant(hodnota.toLongLong()) : QVariant());
                break;
            case platform::data::FieldType::Float:
                hodnotyRadku.append(hodnota.isValid() ? QVariant(hodnota.toDouble()) : QVariant());
                break;
            default:
                hodnotyRadku.append(hodnota.isValid() ? QVariant(hodnota.toString()) : QVariant());
                break;
            }
        }
        hodnoty.append(hodnotyRadku);
    }
    platform::data::Database(QStringLiteral("DB"), SlozkaTabulky(*this, tabulka))
        .replaceTable(Soubor, pole, tabulka.Klic, hodnoty);
}
