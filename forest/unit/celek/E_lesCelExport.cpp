// The export of the whole unit to a set of data-standard files: one walk
// over the compartments feeds every data file and the owner summary; each
// file is written whole into the output folder or not at all, and the
// catalogue lists the files of this run.

#include "forest/unit/celek/E_lesCel.h"
#include "forest/unit/celek/E_lesCelSeznam.h"

#include "forest/model/ciselniky/Ciselnik.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/obec/LesniStringList.h"
#include "framework/elements/E_type.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "forest/unit/standard/MajiteleStandardu.h"
#include "forest/unit/standard/SadyStandardu.h"
#include "forest/unit/standard/SouborStandardu.h"
#include "platform/ui/Interaction.h"

#include <QDir>
#include <QFileInfo>

#include <vector>

namespace {

/// The item list of each data file kind.
constexpr TSeznamStandardu SeznamyDruhu[] = {
    TSeznamStandardu::LHC_FST, TSeznamStandardu::BZL_FST, TSeznamStandardu::JP_FST,  TSeznamStandardu::OST_FST,
    TSeznamStandardu::PP_FST,  TSeznamStandardu::CPB_FST, TSeznamStandardu::CPJ_FST, TSeznamStandardu::CPP_FST,
};

// Copies the item names out of the wrapped list in index order. A null Seznam, or a wrapper with
// no inner list, gives an empty result, because the loop condition tests the pointer before it
// asks for the count.
QStringList Polozky(TLesniStringListElement *Seznam)
{
    QStringList polozky;
    TStringListElement *seznam = Seznam ? Seznam->StringListElement() : nullptr;
    for (int i = 0; seznam && i < seznam->GetCount(); ++i)
        polozky.append(seznam->GetItemName(i));
    return polozky;
}

/// cis_018.FST: the unit itself as the list of units.
QByteArray SeznamCelku(TLHC &Lhc)
{
    // Only the closing row varies: a unit with LHC_KOD 123 named Les ends the text with 123@Les.
    // The name alone goes through the code page conversion, the rest being plain ASCII.
    return "LHC\r\n2\r\nKOD\r\nPOPIS\r\n@\r\n1\r\n"
           + QByteArray::number(Lhc.GetPropertyAsInteger(QStringLiteral("LHC_KOD"))) + '@'
           + Cp1250NaLatin2ProFST(Lhc.GetPropertyAsString(QStringLiteral("LHC_NAZ"))) + "\r\n";
}

/// KATALOG.FST over the files written, in the order written.
QByteArray Katalog(const QByteArray &Rok, const QDir &Slozka, const QStringList &Soubory)
{
    // An empty Rok drops the first line altogether, so the text then starts with the line holding
    // the comma.
    QByteArray text = Rok.isEmpty() ? QByteArray() : Rok + "\r\n";
    text += ",\r\n" + QByteArray::number(Soubory.size()) + "\r\n";
    for (const QString &soubor : Soubory) {
        // Size and date are read from the disk, so every file listed must be complete under its
        // final name before this runs. QFileInfo gives size 0 for a file that does not exist.
        const QFileInfo info(Slozka.filePath(soubor));
        text += soubor.toLatin1() + ',' + QByteArray::number(info.size()) + ','
                + info.lastModified().date().toString(QStringLiteral("d.M.yyyy")).toLatin1() + "\r\n";
    }
    return text;
}

} // namespace

bool TLesniCelek::ExportDoStandardu97()
{
    return ExportDoStandardu(TSadaStandardu::Std97);
}

bool TLesniCelek::ExportDoStandardu98Z97()
{
    return ExportDoStandardu(TSadaStandardu::Std98Z97);
}

bool TLesniCelek::ExportDoStandardu98()
{
    return ExportDoStandardu(TSadaStandardu::Std98);
}

bool TLesniCelek::ExportDoStandardu2000()
{
    return ExportDoStandardu(TSadaStandardu::Std2000);
}

// Returns false only when the unit has no maximum felling set; failures to create the folder or to
// write a file leave as exceptions. The catalogue is written last, so a run that throws earlier
// does not write a new one.
bool TLesniCelek::ExportDoStandardu(TSadaStandardu Sada)
{
    // Kind, load state and connection are switched together: the walk chooses its branch by
    // DruhZdroje(), while LzeProjitOddeleni and ObnovCiselniky go by mJakBylNacten. The chosen
    // source stays set after the export returns.
    if (ZeStarychTabulek(Sada)) {
        NastavDruhZdroje(DruhZdrojeZorvan97);
        SetJakBylNacten(NactenZorvan97);
        PripojZdroj97();
    } else {
        NastavDruhZdroje(DruhZdrojeZorvan98);
        SetJakBylNacten(NactenZorvan98);
        PripojZdroj98();
    }
    const QDir slozka(AdresarIshulu());
    if (!QDir().mkpath(slozka.path()))
        throw EZapisStandardu(slozka.path(), QStringLiteral("složku nelze vytvořit"));
    TLHC &lhc = LHC();
    // The test stands before the first write, so a refused export puts no file into the folder,
    // although the folder itself may have just been created.
    if (lhc.GetPropertyAsInteger(QStringLiteral("ETAT_TO")) == -1) {
        platform::ui::interaction().message(QStringLiteral("Na datech \"%1\" není zadana maximální těžba. Použij program RENDAL.")
                                                .arg(mAdresarStandardu));
        return false;
    }
    const QString kodLHC = QString::number(lhc.GetPropertyAsInteger(QStringLiteral("LHC_KOD")));
    QStringList zapsane;
    // The name is recorded only after the write has returned, so a file whose write threw never
    // reaches the catalogue. The order of these calls is also the order of the catalogue's rows.
    const auto zapis = [&](const QString &Soubor, const QByteArray &Obsah) {
        ZapisSouborStandardu(slozka.filePath(Soubor), Obsah);
        zapsane.append(Soubor);
    };
    const auto ciselniky = [&](const QList<TCiselnikSady> &Ciselniky) {
        for (const TCiselnikSady &c : Ciselniky) {
            // TCiselnikTab::Pocet is no real table here: it marks the list that is built from the
            // unit itself instead of from a code table.
            zapis(c.Soubor, c.Tabulka == TCiselnikTab::Pocet
                                ? SeznamCelku(lhc)
                                : CiselnikProStandard(Ciselnik().Tabulka(c.Tabulka), c.Jmeno,
                                                      c.SKodemLHC ? kodLHC : QString(), c.Mapa));
        }
    };
    ciselniky(ObecneCiselnikySady(Sada));

    // One walk feeds every data file and the owner summary.
    const QStringList exportovane = Polozky(SeznamStandardu(TSeznamStandardu::ExportStandard));
    // The value of druh indexes SeznamyDruhu, so that array must keep the order of TDruhSouboru. A
    // new kind needs its item list at the matching position, or a file would get the columns of
    // another.
    std::vector<std::unique_ptr<TZapisovacStandardu>> zapisovace;
    for (const TDruhSouboru druh : DataSady(Sada)) {
        zapisovace.push_back(std::make_unique<TZapisovacStandardu>(
            druh, SloupceSouboru(Polozky(SeznamStandardu(SeznamyDruhu[size_t(druh)])), exportovane), lhc,
            slozka.path()));
    }
    // Filled by the same walk as the data files, so the owners file can only be written once the
    // walk is over.
    TKatastryDleMajitelu majitele;
    ProjdiOddeleniProExport([&](TOddeleni &Oddeleni) {
        Ukaz(QStringLiteral("Exportuji do standardu oddělení %1").arg(Oddeleni.ODD()));
        majitele.Pridej(Oddeleni);
        for (const auto &zapisovac : zapisovace) {
            try {
                zapisovac->Zapis(Oddeleni);
            } catch (const EZapisStandardu &) {
                // Already a write error, so it passes unchanged; any other exception is wrapped
                // below with the name of the file whose writer raised it.
                throw;
            } catch (const std::exception &chyba) {
                throw EZapisStandardu(JmenoSouboru(zapisovac->Druh()), QString::fromUtf8(chyba.what()));
            }
        }
    });

    // The state forest's edition writes no owners file.
    if (!StandardProZIR()) {
        // Filled while MajiteleProStandard runs and read only afterwards, so one message names all
        // the owners missing from the table.
        QStringList chybejici;
        platform::data::Table *majetky = Ciselnik().Tabulka(TCiselnikTab::tb_Majetky);
        zapis(QStringLiteral("MAJ.FST"),
              MajiteleProStandard(majitele, kodLHC,
                                  [&](const QString &Kod) {
                                      return Ciselnik().HodnotaZTabulky(majetky, QStringLiteral("MAJ_KOD"), Kod,
                                                                        QStringLiteral("MAJ_NAZ"), false);
                                  },
                                  chybejici));
        if (!chybejici.isEmpty())
            platform::ui::interaction().message(
                QStringLiteral("V tabulce majetků chybí vlastníci %1: MAJ.FST nese místo jejich jmen značku.")
                    .arg(chybejici.join(QStringLiteral(", "))));
    }
    ciselniky(CiselnikyCelkuSady(Sada));
    // Every data file has to be finished before Katalog runs, since the catalogue takes their
    // sizes and dates from the disk.
    for (const auto &zapisovac : zapisovace) {
        zapisovac->Dokonci();
        zapsane.append(JmenoSouboru(zapisovac->Druh()));
    }
    // Only this run's files: another set's files left in the folder are
    // not part of this export.
    ZapisSouborStandardu(slozka.filePath(QStringLiteral("KATALOG.FST")), Katalog(RokKatalogu(Sada), slozka, zapsane));
    Ukaz(QStringLiteral("Standard exportován do %1").arg(slozka.path()));
    return true;
}

// Each compartment is processed before the end is tested, because a load already moves the source
// past what it has read. After the last load JeKonecOddeleni() is true while that compartment
// still waits to be written; testing first would lose it.
void TLesniCelek::ProjdiOddeleniProExport(const std::function<void(TOddeleni &)> &Zpracuj)
{
    ObnovSeznamOddeleni();
    if (SeznamOddeleni().JePrazdny())
        return;
    NactiPrvniOddeleni();
    // A load that gives nothing leaves the compartment before as it was:
    // it is not written twice.
    TWeakElement predchozi;
    for (;;) {
        TOddeleni *oddeleni = LHC().AktualniOddeleni();
        if (oddeleni && oddeleni != predchozi.Get())
            Zpracuj(*oddeleni);
        predchozi = oddeleni;
        if (JeKonecOddeleni())
            return;
        NactiDalsiOddeleni(false);
    }
}
