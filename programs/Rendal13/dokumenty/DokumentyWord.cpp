// The Word documents of the output tables and lists.

#include "programs/Rendal13/dokumenty/DokumentyWord.h"

#include "programs/Rendal13/nastaveni/RendalGlo.h"
#include "programs/Rendal13/nastaveni/VypocteneLHC.h"
#include "programs/Rendal13/vypocet/RekapSesit.h"

#include "platform/data/ErrorText.h"
#include "platform/office/OfficeError.h"
#include "platform/office/WordDocument.h"
#include "platform/text/IniFile.h"
#include "platform/ui/Interaction.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>

#include <memory>

namespace {

// The sections and keys under which NactiNastaveniWordu and UlozNastaveniWordu meet in the INI
// file. A changed text leaves the values already stored by users unread.
const QString SekceNastaveni = QStringLiteral("Word nastaveni");
const QString SekceSeznamu = QStringLiteral("Word seznam");
const QString KlicUkladani = QStringLiteral("Ukladani dokumentu");
const QString KlicGenerovani = QStringLiteral("Generovani dokumentu");

// Clears the busy flag however the run ends.
class TZamek
{
public:
    // Only a reference is kept, so the flag has to outlive the lock.
    explicit TZamek(bool &probiha) : mProbiha(probiha) { mProbiha = true; }
    ~TZamek() { mProbiha = false; }
    // A copy would clear the flag in its own destructor while the run is still going on.
    TZamek(const TZamek &) = delete;
    TZamek &operator=(const TZamek &) = delete;

private:
    bool &mProbiha;
};

} // namespace

QString KrokPolozkyWordu(int polozka)
{
    // The number alone decides the wording: items below PocetTabulekWordu are tables, the rest are
    // reports.
    return polozka < PocetTabulekWordu ? QStringLiteral("Zapisuji tabulku %1.").arg(polozka)
                                       : QStringLiteral("Zapisuji sestavu %1.").arg(polozka);
}

const std::array<TPolozkaWordu, PocetDokumentuWordu> &SablonyWordu()
{
    // The position in this array is the item number used everywhere else, for Vybrane, for mZapisy
    // and for the paths, so the order must not change. The label doubles as the key of the stored
    // selection. Several reports share a template, such as fZales.dotx, but each has a document
    // name of its own; with a common name one would overwrite the other.
    static const std::array<TPolozkaWordu, PocetDokumentuWordu> sablony = {{
        {QStringLiteral("Tabulka 0    Titulní list"), QStringLiteral("ftab0.dotx"), QStringLiteral("Tabulka0.docx")},
        {QStringLiteral("Tabulka 1    Základní údaje podle kategorií lesa"), QStringLiteral("ftab1.dotx"),
         QStringLiteral("Tabulka1.docx")},
        {QStringLiteral("Tabulka 2    Základní údaje podle kategorií a věkových stupňů"), QStringLiteral("ftab2.dotx"),
         QStringLiteral("Tabulka2.docx")},
        {QStringLiteral("Tabulka 3    Základní údaje podle dřevin"), QStringLiteral("ftab3.dotx"),
         QStringLiteral("Tabulka3.docx")},
        {QStringLiteral("Tabulka 4    Základní údaje dle kategorie lesa a obmýtí"), QStringLiteral("ftab4.dotx"),
         QStringLiteral("Tabulka4.docx")},
        {QStringLiteral("Tabulka 5    Základní údaje podle hospodářských způsobů, kategorií a tvarů lesa"),
         QStringLiteral("ftab5.dotx"), QStringLiteral("Tabulka5.docx")},
        {QStringLiteral("Tabulka 6    Výčet zaujatých katastrálních území"), QStringLiteral("ftab6.dotx"),
         QStringLiteral("Tabulka6.docx")},
        {QStringLiteral("Tabulka 7    Těžební ukazatelé"), QStringLiteral("ftab7.dotx"), QStringLiteral("Tabulka7.docx")},
        {QStringLiteral("Sestava 8    Meliorační dřeviny - podíl MZD nedodržen"), QStringLiteral("fMelDr.dotx"),
         QStringLiteral("SMelDr.docx")},
        {QStringLiteral("Sestava 9    Meliorační dřeviny - podíl MZD překročen"), QStringLiteral("fMelDr.dotx"),
         QStringLiteral("SMelDr_h.docx")},
        {QStringLiteral("Sestava 10   Odchylky těžby obnovní - jen umístěná těžba"), QStringLiteral("fDuvTO.dotx"),
         QStringLiteral("SDuvTO.docx")},
        {QStringLiteral("Sestava 11  Odchylky těžby obnovní - včetně neumístěné těžby"), QStringLiteral("fDuvTO.dotx"),
         QStringLiteral("SDuvTO_N.docx")},
        {QStringLiteral("Sestava 12  Plánované zalesnění"), QStringLiteral("fZales.dotx"), QStringLiteral("SZales.docx")},
        {QStringLiteral("Sestava 13  Zalesnění holin"), QStringLiteral("fZales.dotx"), QStringLiteral("SHolina.docx")},
        {QStringLiteral("Sestava 14  Vylepšení"), QStringLiteral("fZales.dotx"), QStringLiteral("SVyleps.docx")},
        {QStringLiteral("Sestava 15  Zalesnění z těžby"), QStringLiteral("fZales.dotx"), QStringLiteral("SZTezby.docx")},
        {QStringLiteral("Sestava 16  Zalesnění po dřevinách"), QStringLiteral("fZalDr.dotx"),
         QStringLiteral("SZalDr.docx")},
        {QStringLiteral("Sestava 17  Fenotypové třídy"), QStringLiteral("fGenKl.dotx"), QStringLiteral("SGenKl.docx")},
        {QStringLiteral("Sestava 18  Minimální rozsah výchovy do 40 let"), QStringLiteral("fVychova.dotx"),
         QStringLiteral("SVychova.docx")},
    }};
    return sablony;
}

QString VariantaSkutecnych(const QString &jmeno)
{
    // The suffix goes before the last dot: "ftab1.dotx" becomes "ftab1sk.dotx", and a name without
    // a dot just gets "sk" at its end. It expects a bare file name, as a dot in a folder name
    // would be taken for the extension.
    const qsizetype tecka = jmeno.lastIndexOf(u'.');
    return tecka < 0 ? jmeno + QStringLiteral("sk") : jmeno.left(tecka) + QStringLiteral("sk") + jmeno.mid(tecka);
}

TNastaveniWordu NactiNastaveniWordu(const QString &rendalIni)
{
    const platform::text::IniFile ini(rendalIni);
    TNastaveniWordu n;
    // Only the exact word switches the option on. A missing key reads as empty text and so means
    // separate documents, and hidden ones for the key below.
    n.VseVJednom = ini.readString(SekceNastaveni, KlicUkladani, {}).trimmed() == u"VseVJednom";
    n.Viditelne = ini.readString(SekceNastaveni, KlicGenerovani, {}).trimmed() == u"Viditelne";
    QStringList klice = ini.readSection(SekceSeznamu);
    // With nothing stored, Vybrane keeps the values that TNastaveniWordu starts with.
    if (klice.isEmpty())
        return n;
    for (QString &k : klice)
        k = k.trimmed();
    // Once the section has a key, every item is decided by it: a label that is present means
    // selected, a missing one not selected. The number stored beside the label is not read. Blanks
    // around it and letter case do not matter.
    for (int i = 0; i < PocetDokumentuWordu; ++i)
        n.Vybrane[std::size_t(i)] = klice.contains(SablonyWordu()[std::size_t(i)].popisek.trimmed(), Qt::CaseInsensitive);
    return n;
}

void UlozNastaveniWordu(const QString &rendalIni, const TNastaveniWordu &n)
{
    platform::text::IniFile ini(rendalIni);
    ini.writeString(SekceNastaveni, KlicUkladani, n.VseVJednom ? QStringLiteral("VseVJednom") : QStringLiteral("Separaty"));
    ini.writeString(SekceNastaveni, KlicGenerovani, n.Viditelne ? QStringLiteral("Viditelne") : QStringLiteral("Skryte"));
    // Only the selected items are written below, so without this the labels of items deselected
    // since the last save would stay and be read as selected.
    ini.eraseSection(SekceSeznamu);
    for (int i = 0; i < PocetDokumentuWordu; ++i)
        if (n.Vybrane[std::size_t(i)])
            ini.writeInteger(SekceSeznamu, SablonyWordu()[std::size_t(i)].popisek, i);
}

QString CestaSablonyWordu(const RendalContext &kontext, int polozka, bool skutecne)
{
    // The index is not checked: polozka must be from 0 to PocetDokumentuWordu - 1. The reference
    // stays valid, as the table it points into is static.
    const QString &jmeno = SablonyWordu()[std::size_t(polozka)].sablona;
    return QDir(kontext.SlozkaSpoustenych).filePath(SlozkaSablon + u'/' + (skutecne ? VariantaSkutecnych(jmeno) : jmeno));
}

QString CestaDokumentuWordu(const RendalContext &kontext, int polozka, bool skutecne)
{
    const QString &jmeno = SablonyWordu()[std::size_t(polozka)].dokument;
    // Documents go to the working folder, while templates are read from beside the started
    // programs. SpojDokumenty builds its paths here too, so it looks for the tables under the same
    // names.
    return QDir(kontext.PracovniSlozka).filePath(skutecne ? VariantaSkutecnych(jmeno) : jmeno);
}

void TDokumentyWord::Registruj(int polozka, TZapis zapis)
{
    // A second registration for the same item replaces the first. The number has to be a valid
    // item, as it is not checked.
    mZapisy[std::size_t(polozka)] = std::move(zapis);
}

void TDokumentyWord::VytvorDokumenty(const TNastaveniWordu &nastaveni)
{
    // A call that comes while a run is still going on is dropped without a message; mProbiha is
    // set by the lock below.
    if (mProbiha)
        return;
    // Looks for an item that is both selected and has a writer registered. This comes before the
    // check of the calculation, so a choice with nothing to write ends quietly and not with a
    // message about a missing calculation.
    bool nejaka = false;
    for (int i = 0; i < PocetDokumentuWordu; ++i)
        nejaka = nejaka || (nastaveni.Vybrane[std::size_t(i)] && MaZapis(i));
    if (!nejaka)
        return;
    if (!JeVypocetAktualni(mKontext)) {
        HlaskaChybiVypocet();
        return;
    }
    // Taken only after the checks, and released on every way out, including the returns after an
    // error.
    const TZamek zamek(mProbiha);
    bool preruseno = false;
    {
        const std::unique_ptr<platform::ui::Progress> prubeh =
            platform::ui::interaction().beginProgress(QStringLiteral("Probíhá zápis do dokumentu Word."),
                                                      PocetDokumentuWordu);
        // The bare pointer is valid only while prubeh lives. The guard is declared after prubeh
        // and so runs before it is destroyed, which leaves no moment with mPrubeh pointing to a
        // deleted object, even on an early return.
        mPrubeh = prubeh.get();
        const auto bezPrubehu = qScopeGuard([this] { mPrubeh = nullptr; });
        for (int i = 0; i < PocetDokumentuWordu && !preruseno; ++i) {
            if (!nastaveni.Vybrane[std::size_t(i)] || !MaZapis(i))
                continue;
            prubeh->setText(KrokPolozkyWordu(i));
            try {
                // The first failure ends the whole run: later items are not tried and the joining
                // is not reached. Documents written by earlier items are not removed here.
                mZapisy[std::size_t(i)]();
            } catch (const platform::office::OfficeError &chyba) {
                platform::ui::interaction().error(chyba.text());
                return;
            } catch (const std::exception &chyba) {
                // A work table that cannot be read ends the run as clearly.
                platform::ui::interaction().error(platform::data::errorText(chyba));
                return;
            }
            // The stop is looked at between items: the running one completes.
            prubeh->setValue(i + 1);
            // A stop asked for during the last item still counts, since it also keeps the joining
            // below from starting.
            preruseno = prubeh->cancelRequested();
        }
    }
    // Reached only when no item failed. The first progress was destroyed with its block, so the
    // two are not open at the same time.
    if (nastaveni.VseVJednom && !preruseno) {
        const std::unique_ptr<platform::ui::Progress> prubeh =
            platform::ui::interaction().beginProgress(QStringLiteral("Spojuji tabulky do jednoho dokumentu."), 0);
        (void)SpojDokumenty(nastaveni);
    }
}

bool TDokumentyWord::SpojDokumenty(const TNastaveniWordu &nastaveni)
{
    // The stamp becomes part of a path: nothing but its ten digits is taken.
    const QString razitko = ComputedUnitRecord(mKontext.SouborRendalIni()).DatetimeName().trimmed();
    // Compiled once and kept for later calls. Both anchors are needed: without them a longer text
    // that merely contains ten digits would pass.
    static const QRegularExpression DesetCislic(QStringLiteral("^[0-9]{10}$"));
    if (!DesetCislic.match(razitko).hasMatch()) {
        platform::ui::interaction().error(
            QStringLiteral("Razítko výpočtu DatetimeName v Rendal.ini není deset číslic (\"%1\"), tabulky nebyly spojeny do "
                           "jednoho dokumentu.")
                .arg(razitko));
        return false;
    }
    try {
        const std::unique_ptr<platform::office::WordDocument> spojeny =
            platform::office::WordDocument::fromDescription(QString(), QStringLiteral("Tabulky"));
        // Breaks are put between documents and not before the first: three tables give two breaks.
        bool prvni = true;
        // Only the tables are joined; the reports from PocetTabulekWordu on stay separate
        // documents.
        for (int i = 0; i < PocetTabulekWordu; ++i) {
            const QString dokument = CestaDokumentuWordu(mKontext, i);
            // A table is taken under the same conditions as when it was written, and passed over
            // if its document is not on the disk.
            if (!nastaveni.Vybrane[std::size_t(i)] || !MaZapis(i) || !QFileInfo::exists(dokument))
                continue;
            if (!prvni)
                spojeny->appendSectionBreak();
            spojeny->appendDocument(*platform::office::WordDocument::open(dokument));
            prvni = false;
        }
        // The stamp makes the name differ by calculation: with 0123456789 it is
        // "Tabulky0123456789.docx". Joining again after the same calculation gives the same name.
        spojeny->save(QDir(mKontext.PracovniSlozka).filePath(QStringLiteral("Tabulky") + razitko + QStringLiteral(".docx")));
    } catch (const platform::office::OfficeError &chyba) {
        platform::ui::interaction().error(chyba.text());
        return false;
    }
    return true;
}
