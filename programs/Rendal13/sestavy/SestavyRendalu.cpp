// What the canvas reports of the output-tables program share.

#include "programs/Rendal13/sestavy/SestavyRendalu.h"

#include "programs/Rendal13/nastaveni/RendalGlo.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/SestCanvas.h"
#include "platform/canvas/qt/USestCanvas.h"
#include "platform/data/Database.h"
#include "platform/data/ErrorText.h"
#include "platform/data/Session.h"
#include "platform/data/Table.h"
#include "platform/ui/Interaction.h"

#include <QFileInfo>

#include <algorithm>

platform::canvas::ReportRows RadkyPracovniTabulky(const RendalContext &kontext, const QString &tabulka,
                                                  const QString &razeni)
{
    platform::data::Database *pracovni =
        kontext.Databaze ? kontext.Databaze->database(QStringLiteral("RendalPracovni")) : nullptr;
    if (!pracovni)
        return {};
    const std::unique_ptr<platform::data::Table> t = pracovni->openTable(tabulka);
    QStringList pole;
    for (const platform::data::FieldDef &f : t->fields())
        pole << f.name;
    QList<QVariantList> radky;
    for (t->first(); !t->eof(); t->next()) {
        QVariantList hodnoty;
        for (int i = 0; i < pole.size(); ++i)
            hodnoty << t->value(i);
        radky.append(hodnoty);
    }
    if (!razeni.isEmpty()) {
        const int i = t->fieldIndex(razeni);
        if (i < 0)
            throw std::runtime_error(QStringLiteral("Tabulka %1 nemá pole %2.").arg(tabulka, razeni).toStdString());
        std::stable_sort(radky.begin(), radky.end(),
                         [i](const QVariantList &a, const QVariantList &b) { return a[i].toLongLong() < b[i].toLongLong(); });
    }
    return {pole, radky};
}

void UrciZacatkySkupin(QList<TStrankaSkupin> &stranky, const std::function<QVariant(int)> &skupina, int radku)
{
    for (TStrankaSkupin &p : stranky) {
        if (p.PrvniVlastni >= radku)
            continue;
        const QVariant prvni = skupina(p.PrvniVlastni);
        p.Zacatek = p.PrvniVlastni;
        while (p.Zacatek > 0 && skupina(p.Zacatek - 1) == prvni)
            --p.Zacatek;
    }
}

void KresliStrankuSkupin(platform::canvas::TSestCanvas &sestava, const QList<TStrankaSkupin> &stranky,
                         const std::function<void(int)> &kresli)
{
    if (stranky.isEmpty())
        return;
    const int posledni = int(stranky.size()) - 1;
    const int index = std::clamp(sestava.CisloStranky() - 1, 0, posledni);
    kresli(index);
    sestava.NastavRadek(std::min(stranky.at(index).PosledniVlastni + 1, sestava.Radky().rowCount()));
    if (index == posledni)
        sestava.NastavKonecDat();
}

void ZacniHlavicku(platform::canvas::TSestCanvas &sestava, platform::canvas::Canvas &canvas, const TRastr &rastr)
{
    canvas.setFont({QStringLiteral("Arial"), 10});
    sestava.Mira().NastavPodleCanvasu(canvas);
    KresliRastr(canvas, sestava.Mira(), rastr);
}

QWidget *OtevriSestavu(RendalContext &kontext, const QString &nazev, const QString &tabulka, const QString &titulek,
                       const std::function<std::unique_ptr<platform::canvas::TSestCanvas>()> &vytvor, bool rozsah)
{
    if (!QFileInfo::exists(kontext.PracovniSoubor(tabulka))) {
        HlaskaChybiVypocet();
        return nullptr;
    }
    if (kontext.ExistujeSestava(nazev))
        return nullptr;
    std::unique_ptr<platform::canvas::TSestCanvas> sestava;
    try {
        sestava = vytvor();
    } catch (const std::exception &chyba) {
        platform::ui::interaction().error(platform::data::errorText(chyba));
        return nullptr;
    }
    auto *okno = new platform::canvas::TFSestCanvas(titulek, std::move(sestava), rozsah);
    kontext.RegistrujSestavu(nazev, okno);
    okno->show();
    return okno;
}
