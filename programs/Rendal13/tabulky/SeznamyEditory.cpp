/*
 * Opens the lists left by the computation in grids that edit them. The openers other than
 * OtevriVychovu just describe their pages, with the help of Strana and Druhy, and leave the rest
 * to OtevriEditor, which checks the files, finds or makes the window, registers it and shows it
 * under the computed unit's name. OtevriVychovu does these steps itself, because it depends on the
 * check of the tending list and uses the bare unit name as its caption.
 */
#include "programs/Rendal13/tabulky/SeznamyEditory.h"

#include "programs/Rendal13/nastaveni/RendalGlo.h"
#include "programs/Rendal13/nastaveni/VypocteneLHC.h"
#include "programs/Rendal13/tabulky/DataTabulek.h"
#include "programs/Rendal13/tabulky/StrankyTabulek.h"

#include "platform/data/Record.h"

#include <QFileInfo>
#include <QTabWidget>

namespace {

const QString Databazova = QStringLiteral("Databázová tabulka");

QWidget *OtevriEditor(RendalContext &kontext, const QString &typ, const QString &titulek,
                      const QList<TStranaDat> &strany, int vychozi = 0)
{
    // The files of all pages are checked before a window is looked up or made, so a single missing
    // table stops a window of several pages from opening.
    for (const TStranaDat &strana : strany) {
        const QString soubor = kontext.PracovniSoubor(strana.Tabulka);
        if (soubor.isEmpty() || !QFileInfo::exists(soubor)) {
            HlaskaChybiVypocet();
            return nullptr;
        }
    }
    auto *okno = qobject_cast<QWidget *>(kontext.Formular(typ));
    // The type name is the key under which a window is found again. One that is already open keeps
    // its pages and its current tab; titulek and vychozi take effect just when the window is made.
    if (!okno) {
        auto *nove = new TFDataTabulky(kontext, titulek, strany);
        nove->setObjectName(typ);
        nove->Zalozky().setCurrentIndex(vychozi);
        kontext.RegistrujFormular(typ, nove);
        okno = nove;
    }
    // Called for the unit name it fills in, which goes into the caption; the result is not used.
    THlavickaVypoctu vypocet;
    (void)JeVypocetAktualni(kontext, &vypocet);
    okno->setWindowTitle(okno->windowTitle() + QStringLiteral(" - ") + vypocet.Nazev);
    okno->show();
    return okno;
}

TStranaDat Strana(const QString &popisek, const QString &tabulka, QHash<QString, int> desetin = {})
{
    TStranaDat strana;
    strana.Popisek = popisek;
    strana.Tabulka = tabulka;
    strana.Desetin = std::move(desetin);
    return strana;
}

// The afforestation rows of these kinds.
TStranaDat Druhy(const QString &popisek, QList<int> druhy)
{
    TStranaDat strana = Strana(popisek, QStringLiteral("TBHolina.DB"), {{"PlochZal", 2}, {"PlochDrev", 2}});
    // The list is captured by value because the filter is kept in the page description and runs
    // after this function has returned. With {1, 4} a row whose Zp_zal is 4 passes and one with 2
    // does not.
    strana.Filtr = [druhy](const platform::data::Record &r) { return druhy.contains(CeleCislo(r.value(u"Zp_zal"))); };
    return strana;
}

} // namespace

QWidget *OtevriMelDrev(RendalContext &kontext)
{
    return OtevriEditor(kontext, QStringLiteral("TFMelDrevD"), QStringLiteral("Zastoupení melioračních dřevin"),
                        {Strana(Databazova, QStringLiteral("TBMelDr1.DB"), {{"ETAZ_PS", 2}})});
}

// The flag chooses the window type as well as the table, so the placed and the unplaced list are
// separate windows and can be open side by side.
QWidget *OtevriDuvTez(RendalContext &kontext, bool neumistene)
{
    TStranaDat strana = Strana(Databazova, neumistene ? QStringLiteral("TBDuvTO_N.DB") : QStringLiteral("TBDuvTO.DB"),
                               {{"PlochTO", 2}});
    strana.Titulky = {
        {QStringLiteral("Skup"), QStringLiteral("Skupina")},
        {QStringLiteral("Etaz"), QStringLiteral("Etáž")},
        {QStringLiteral("DuvTO"), neumistene ? QStringLiteral("Dův.těžb.") : QStringLiteral("Dův. těžb.")},
        {QStringLiteral("PlochTO"), neumistene ? QStringLiteral("Plo.těž.") : QStringLiteral("Pl. těž.")},
        {QStringLiteral("Poznamka"), QStringLiteral("Poznámka")}};
    return OtevriEditor(kontext, neumistene ? QStringLiteral("TFDuvTez_N") : QStringLiteral("TFDuvTez"),
                        QStringLiteral("Mimořádné těžby"), {strana});
}

QWidget *OtevriHolina(RendalContext &kontext)
{
    TStranaDat poDrevinach = Strana(QStringLiteral("Po dřevinách"), QStringLiteral("TBZalDre.DB"),
                                    {{"PlochHol", 2}, {"PlochVyl", 2}, {"PlochTez", 2}, {"PlochCel", 2}});
    poDrevinach.Razeni = QStringLiteral("Kod");
    // The first four pages read the same TBHolina.DB, three of them through a filter and the
    // fourth whole. The last argument is the zero-based index of the page shown first, so 3 means
    // "Vše"; a page inserted before it would have to move this number too.
    return OtevriEditor(kontext, QStringLiteral("TFHolina"), QStringLiteral("Zalesnění"),
                        {Druhy(QStringLiteral("Holina"), {1, 4}), Druhy(QStringLiteral("Vylepšení"), {2}),
                         Druhy(QStringLiteral("Z těžby"), {3, 5}),
                         Strana(QStringLiteral("Vše"), QStringLiteral("TBHolina.DB"), {{"PlochZal", 2}, {"PlochDrev", 2}}),
                         poDrevinach},
                        3);
}

QWidget *OtevriGenKlas(RendalContext &kontext)
{
    return OtevriEditor(kontext, QStringLiteral("TFGenKlas"), QStringLiteral("Genetická klasifikace"),
                        {Strana(Databazova, QStringLiteral("TBGenKl.DB"))});
}

QWidget *OtevriVychovu(RendalContext &kontext)
{
    // This check fills in the header of the tending list, which supplies the caption below. It
    // takes the place of the file check made by OtevriEditor.
    THlavickaVypoctu vychova;
    if (!JeVypoctenaVychova(kontext, &vychova)) {
        HlaskaChybiVypocet();
        return nullptr;
    }
    const QString typ = QStringLiteral("TFTVychod");
    auto *okno = qobject_cast<QWidget *>(kontext.Formular(typ));
    if (!okno) {
        TStranaDat strana = Strana({}, QStringLiteral("TABVYCHO.DB"), {{"PloPor", 2}, {"Prorez", 2}, {"Probir", 2}});
        // The names here must match those used as keys for decimals, captions and widths, since
        // these settings are tied to a column by name alone.
        strana.Sloupce = QStringList{"POddel", "Dilec", "Porost", "PorSk", "Etaz", "PloPor", "Prorez", "Probir",
                                     "Naleh", "PocZas"};
        strana.Titulky = {{QStringLiteral("POddel"), QStringLiteral("Oddel")}};
        strana.Sirky = {{QStringLiteral("PloPor"), 7},
                        {QStringLiteral("Prorez"), 7},
                        {QStringLiteral("Probir"), 7},
                        {QStringLiteral("PocZas"), 1}};
        strana.Pismo = PismoMrizky(QStringLiteral("Arial"));
        auto *nove = new TFDataTabulky(kontext, QStringLiteral("Minimální plošný rozsah výchovy do 40 let"), {strana});
        nove->setObjectName(typ);
        kontext.RegistrujFormular(typ, nove);
        okno = nove;
    }
    // Set for a reused window as well, so the caption names the unit that has just been checked.
    // It replaces the title given at construction.
    okno->setWindowTitle(vychova.Nazev);
    okno->show();
    return okno;
}
