// Schema upgrades of the stand database: the steps of the catalogue, run as
// typed layout changes of the table layer. Every table is rewritten at most
// once per operation, beside its old file and moved into place when whole,
// so a failure leaves it as it was.

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/ovr98/Sp_ovr98Data.h"

#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/ui/Interaction.h"

#include <QFileInfo>

#include <algorithm>

using platform::data::Database;
using platform::data::FieldDefs;
using platform::data::FieldType;
using platform::data::Table;
using K = TKomponentaOvr98;
using U = TUpravaOvr98;

namespace {

QString Zprava(const std::exception &Chyba)
{
    return QString::fromUtf8(Chyba.what());
}

} // namespace

void TOvr98::OtevriTabulkyPorostu()
{
    for (K komponenta : {K::TB_SK, K::TB_ETAZ, K::TB_DR, K::TB_NAVRH, K::Tb_navrh1, K::TB_TEZOB, K::TB_ZAL,
                         K::TB_Pror, K::Tb_Poskoz, K::TB_LHC, K::TB_ODD, K::TB_DL, K::TB_Porost, K::TB_POR_POZN,
                         K::TB_PS_POZN, K::TB_PREKRYV1})
        (void)OtevriNutne(komponenta);
    // Older databases have no special statuses: the table is made for them.
    // One that exists but cannot be opened stays closed, never replaced.
    if (!DB_zr98().tableExists(SouborKomponenty(K::Tb_ZvlSt))) {
        if (!d->Neupravitelne.contains(SouborKomponenty(K::Tb_ZvlSt), Qt::CaseInsensitive))
            (void)VytvorZvlSt();
    }
    else
        (void)OtevriNepovinne(K::Tb_ZvlSt);
    for (K komponenta : {K::Tb_BZL, K::Tb_jine, K::Tb_OST, K::TB_ID})
        (void)OtevriNutne(komponenta);
}

void TOvr98::AktualizujStrukturu()
{
    OtevriTabulkyPorostu();
    Uprav({U::AktualizujStrukturu, U::DoplnTBH, U::DoplnOchranuPrirody});
}

void TOvr98::AktualizujVse()
{
    OtevriTabulkyPorostu();
    Uprav({U::AktualizujStrukturu, U::DoplnTBH, U::DoplnOchranuPrirody, U::DoplnBarevneSloupce, U::DoplnStareOzn,
           U::DoplnCilHS, U::DoplnFace, U::DoplnPrirStan});
}

void TOvr98::DoplnBarevneSloupce()
{
    Uprav({U::DoplnBarevneSloupce});
}

void TOvr98::DoplnStareOzn()
{
    Uprav({U::DoplnStareOzn});
}

void TOvr98::DoplnCilHS()
{
    Uprav({U::DoplnCilHS});
}

void TOvr98::DoplnTBH()
{
    Uprav({U::DoplnTBH});
}

void TOvr98::DoplnOchranuPrirody()
{
    Uprav({U::DoplnOchranuPrirody});
}

void TOvr98::DoplnFace()
{
    Uprav({U::DoplnFace});
}

void TOvr98::DoplnPrirStan()
{
    Uprav({U::DoplnPrirStan});
}

bool TOvr98::VytvorZvlSt()
{
    return VytvorTabulku(K::Tb_ZvlSt);
}

bool TOvr98::VytvorTabulku(TKomponentaOvr98 Komponenta)
{
    const QString soubor = SouborKomponenty(Komponenta);
    const TTabulkaKatalogu &tabulka = *TabulkaKatalogu(soubor);
    Database &databaze = Databaze(tabulka.Databaze);
    // The message names the protected-area list as the original did.
    const QString nazev = Komponenta == K::Tb_cisSchu ? QStringLiteral("CisSchu.DB") : soubor;
    const bool existuje = databaze.tableExists(soubor);
    try {
        if (!existuje)
            VytvorTabulkuKatalogu(databaze, tabulka, Vydani(), soubor);
        (void)OtevriTabulku(Komponenta);
        return true;
    } catch (const std::exception &chyba) {
        d->Neupravitelne.append(soubor); // the upgrades do not try it again
        platform::ui::interaction().error(
            (existuje ? QStringLiteral("Tabulku \"%1\" nelze otevřít.") : QStringLiteral("nemuzu vytvorit tabulku \"%1\""))
                .arg(nazev)
            + u'\n' + Zprava(chyba));
        return false;
    }
}

void TOvr98::Uprav(std::initializer_list<TUpravaOvr98> Upravy)
{
    // The steps of these operations grouped by table, in the order of the
    // tables' first steps: one rewrite per table.
    QList<const TTabulkaKatalogu *> tabulky;
    QList<QList<const TKrokUpravy *>> kroky;
    for (const TKrokUpravy &krok : KrokyUprav()) {
        if (std::find(Upravy.begin(), Upravy.end(), krok.Uprava) == Upravy.end()
            || !PlatiVeVydani(krok.Vydani, Vydani()))
            continue;
        const TTabulkaKatalogu *tabulka = TabulkaKatalogu(QLatin1String(krok.Soubor));
        qsizetype i = tabulky.indexOf(tabulka);
        if (i < 0) {
            i = tabulky.size();
            tabulky.append(tabulka);
            kroky.append(QList<const TKrokUpravy *>());
        }
        kroky[i].append(&krok);
    }
    for (qsizetype i = 0; i < tabulky.size(); ++i)
        UpravTabulku(*tabulky[i], kroky[i]);
}

void TOvr98::UpravTabulku(const TTabulkaKatalogu &Tabulka, const QList<const TKrokUpravy *> &Kroky)
{
    const QString soubor = QString::fromLatin1(Tabulka.Soubor);
    if (d->Neupravitelne.contains(soubor, Qt::CaseInsensitive))
        return;
    QList<Table *> kurzory;
    for (const TKomponentaKatalogu &komponenta : Komponenty())
        if (soubor.compare(QLatin1String(komponenta.Soubor), Qt::CaseInsensitive) == 0)
            if (Table *kurzor = this->Tabulka(komponenta.Komponenta))
                kurzory.append(kurzor);
    if (kurzory.isEmpty()) {
        if (&Tabulka == TabulkaKatalogu(SouborKomponenty(K::Tb_ZvlSt))
            && !DB_zr98().tableExists(SouborKomponenty(K::Tb_ZvlSt)))
            (void)VytvorZvlSt(); // made in the current layout: nothing to add
        return;
    }

    // What the markers say is missing.
    const Table &vzor = *kurzory.first();
    FieldDefs pridane;
    QStringList nazvy;
    QList<std::pair<QString, int>> rozsireni;
    QList<std::pair<QString, QString>> kopie; // column, from
    QStringList zpravy;
    for (const TKrokUpravy *krok : Kroky) {
        const QString znacka = QString::fromLatin1(krok->Znacka);
        if (krok->Rozsireni) {
            const int pole = vzor.fieldIndex(znacka);
            const int sirka = SloupecTabulky(Tabulka, znacka)->Sirka;
            if (pole >= 0 && vzor.fields()[pole].type == FieldType::String && vzor.fields()[pole].size < sirka)
                rozsireni.append({vzor.fields()[pole].name, sirka});
            continue;
        }
        if (vzor.hasField(znacka))
            continue;
        const QStringList sloupce = QString::fromLatin1(krok->Sloupce).split(u';');
        for (const QString &sloupec : sloupce) {
            if (vzor.hasField(sloupec) || nazvy.contains(sloupec, Qt::CaseInsensitive))
                continue;
            pridane.append(PoleSloupce(*SloupecTabulky(Tabulka, sloupec)));
            nazvy.append(sloupec);
        }
        if (krok->Kopie)
            kopie.append({sloupce.first(), QString::fromLatin1(krok->Kopie)});
        if (krok->Zprava)
            zpravy.append(QString::fromUtf8(krok->Zprava));
    }
    if (pridane.isEmpty() && rozsireni.isEmpty())
        return;

    // The cursors over the table are closed around the change, as they
    // would be for the original's ALTER TABLE; they open on their first row.
    QList<Table *> otevrene;
    for (Table *kurzor : kurzory)
        if (kurzor->isOpen()) {
            kurzor->close();
            otevrene.append(kurzor);
        }
    const QString cesta = vzor.path();
    const QString jmeno = QFileInfo(cesta).fileName();
    Database &databaze = Databaze(Tabulka.Databaze);
    QString coSeDela;
    bool pridano = false;
    try {
        if (!pridane.isEmpty()) {
            coSeDela = (nazvy.size() == 1 ? QStringLiteral("Do tabulky %1 nelze přidat kolonku %2.")
                                          : QStringLiteral("Do tabulky %1 nelze přidat kolonky %2."))
                           .arg(jmeno, nazvy.join(QStringLiteral(", ")));
            databaze.addFields(cesta, pridane);
            pridano = true;
        }
        for (const auto &[pole, sirka] : rozsireni) {
            coSeDela = QStringLiteral("V tabulce %1 nelze rozšířit kolonku %2 na %3 znaků.").arg(jmeno, pole).arg(sirka);
            databaze.widenField(cesta, pole, sirka);
        }
        for (const auto &[pole, zdroj] : kopie) {
            coSeDela = QStringLiteral("V tabulce %1 nelze naplnit kolonku %2 hodnotami kolonky %3.").arg(jmeno, pole, zdroj);
            databaze.copyField(cesta, zdroj, pole);
        }
    } catch (const std::exception &chyba) {
        d->Neupravitelne.append(soubor);
        platform::ui::interaction().error(coSeDela + u'\n' + Zprava(chyba));
    }
    for (Table *kurzor : otevrene)
        kurzor->open();
    if (pridano)
        for (const QString &zprava : zpravy)
            platform::ui::interaction().message(zprava);
}
