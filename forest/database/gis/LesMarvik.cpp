/*
 * Finds an area table on disk, selects rows from it and keeps both for the callers. VyhledejP0110
 * and VyhledejP0135 describe their table in a TDruhTabulky and share Vyhledej, which takes a path
 * from the settings or the chooser, opens it through the cache in Tabulka, checks it, and repeats
 * with the chooser until a table passes or the user gives up. A success sets AdresarMarviku. The
 * two remaining queries read from there, so they need a search first, or a path set by the caller;
 * when they fail, they show a message and leave an empty selection.
 */
#include "forest/database/gis/LesMarvik.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "platform/text/IniFile.h"
#include "platform/text/PathResolver.h"
#include "platform/ui/Interaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <exception>

namespace {

const QString Sekce = QStringLiteral("DATABASE");
const QString KlicP0110 = QStringLiteral("MARVIK");

// Cuts at the last separator of either kind and drops it: "D:\lhp\P0110.dbf" gives "D:\lhp", and
// "C:\" gives "C:". A text without a separator gives an empty string, which SlozkaNaDisku takes as
// no folder.
QString Predpona(const QString &Cesta)
{
    const qsizetype lomitko = std::max(Cesta.lastIndexOf(u'\\'), Cesta.lastIndexOf(u'/'));
    return lomitko < 0 ? QString() : Cesta.left(lomitko);
}

/// The folder of a stored path on this machine; "C:\" when it does not exist.
QString SlozkaNaDisku(const QString &Ulozena)
{
    const QString slozka = CestaVyhledavani(Predpona(Ulozena));
    // The empty prefix is ruled out by itself, so that whatever folder an empty path resolves to
    // is not taken for the stored one.
    if (!Predpona(Ulozena).isEmpty() && QFileInfo(slozka).isDir())
        return slozka;
    return CestaVyhledavani(QStringLiteral("C:\\"));
}

QString Text(qint32 Cislo) { return QString::number(Cislo); }

/// The table in the folder: the dBase file of that name, else a Paradox
/// table of its stem when only that one exists.
QString Soubor(const QString &Slozka, const QString &Jmeno)
{
    using platform::text::PathResolver;
    const QString dbase = PathResolver::entryPath(Slozka, Jmeno);
    if (QFileInfo(dbase).isFile())
        return dbase;
    const QString paradox = PathResolver::entryPath(Slozka, QFileInfo(Jmeno).completeBaseName() + QStringLiteral(".db"));
    // With neither file present the dBase path is returned, so the opening fails later and the
    // message names that file.
    return QFileInfo(paradox).isFile() ? paradox : dbase;
}

} // namespace

/// What differs between the searches for P0110 and P0135.
struct tMarvikNacti::TDruhTabulky
{
    QString Soubor;      ///< "P0110.dbf"
    QString Maska;       ///< "P0110.DBF"
    QString Klic;        ///< the vqv.ini key that remembers the path: each table its own
    QString Vychozi;     ///< the default of the remembered path
    QStringList Sloupce; ///< the columns the selection compares
};

std::shared_ptr<const TTabulkaPloch> tMarvikNacti::Tabulka(const QString &Cesta)
{
    const QFileInfo soubor(Cesta);
    const qint64 cas = soubor.lastModified().toMSecsSinceEpoch();
    // A path not read before yields an entry with a null table, which the next test rejects.
    const TNactena nactena = mNactene.value(Cesta);
    if (nactena.Tabulka && nactena.Cas == cas && nactena.Velikost == soubor.size())
        return nactena.Tabulka;
    // When reading throws, nothing is inserted, so a failed read is never served from the cache.
    auto tabulka = TTabulkaPloch::Nacti(Cesta);
    // Replaces an older entry of the same path; callers that still hold the former table keep it
    // through their shared pointer. The time was taken before reading, so a file written meanwhile
    // shows a different time at the next call and is read again.
    mNactene.insert(Cesta, {tabulka, cas, soubor.size()});
    return tabulka;
}

tMarvikNacti::TZapamatovana tMarvikNacti::Nastaveni(const QString &Klic) const
{
    // Its bytes are read for every compartment, straight into the text
    // without the device's buffer; its name is looked up in the settings
    // folder only until a search remembered it there.
    const TMistaVyhledavani &mista = MistaVyhledavani();
    const QString &ulozeny = mZapamatovana.Nastaveni;
    // The remembered path counts only while it still lies in the present settings folder; after a
    // change of folder the lookup below runs again.
    if (!ulozeny.isEmpty() && ulozeny == QDir(mista.SlozkaNastaveni).filePath(QFileInfo(ulozeny).fileName()))
        if (QFile soubor(ulozeny); soubor.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return {ulozeny, mista.KorenDisku, Klic, soubor.readAll(), {}, {}};
    const QString koren = mista.KorenDisku;
    const QString cesta = SouborNastaveni(QStringLiteral("vqv.ini"));
    QFile soubor(cesta);
    // A file that does not open gives empty contents and is no error here; the search then goes on
    // with the defaults.
    return {cesta, koren, Klic, soubor.open(QIODevice::ReadOnly | QIODevice::Unbuffered) ? soubor.readAll() : QByteArray(),
            {}, {}};
}

// One search, repeated until a table passes or the user gives up. The first pass may use the
// remembered path without asking, and after a fault each further pass shows the chooser. On
// success Vysledek and Tabulka belong to the same file. A false result after a fault leaves
// Vysledek empty, while a chooser cancelled on the first pass leaves the earlier selection in
// place.
bool tMarvikNacti::Vyhledej(const TDruhTabulky &Druh, qint32 ODD, bool ZobrazitVyber,
                            const TTabulkaPloch::TPodminka &Podminka, bool PodleOddeleni, TRadkyPloch &Vysledek,
                            std::shared_ptr<const TTabulkaPloch> &Tabulka)
{
    using platform::text::IniFile;
    const QString titulek = QStringLiteral("Vyhledej %1 ve které je oddělení %2 .").arg(Druh.Maska, Text(ODD));
    bool zobrazit = ZobrazitVyber;
    for (;;) {
        const TZapamatovana zapamatovana = Nastaveni(Druh.Klic);
        IniFile nastaveni(zapamatovana.Nastaveni);
        QString ulozena, kandidat;
        // There is one memory for both tables and the key is part of the comparison, so a search
        // for P0135 does not reuse what P0110 left, and the reverse.
        if (!zobrazit && zapamatovana.StejnySoubor(mZapamatovana)) {
            // The settings as they were: the path they name is resolved once a run.
            ulozena = mZapamatovana.Ulozena;
            kandidat = mZapamatovana.Kandidat;
        } else {
            // P0135 not found yet is sought where P0110 was: one export holds both.
            const QString vychozi =
                Druh.Klic == KlicP0110 ? Druh.Vychozi : nastaveni.readString(Sekce, KlicP0110, Druh.Vychozi);
            // With MARVIK naming D:\lhp\P0110.dbf and no MARVIK_P0135, the stored path of P0135
            // becomes that of P0110; its folder D:\lhp is then searched for P0135.dbf.
            // Druh.Vychozi matters only when neither key is there.
            ulozena = nastaveni.readString(Sekce, Druh.Klic, vychozi);
            QString slozka;
            if (zobrazit) {
                slozka = VyhledejAdresarProsty(Predpona(ulozena), titulek, Druh.Maska, 1);
                if (slozka.isEmpty() || slozka == NicSeNevybralo)
                    return false;
            } else {
                slozka = SlozkaNaDisku(ulozena);
            }
            // Only the folder of the stored path is used; the file name comes from Druh, which is
            // what lets P0135 start from the path of P0110.
            kandidat = Soubor(slozka, Druh.Soubor);
        }
        int chyba = 0;
        try {
            // The parameter Tabulka hides the method of the same name, hence this->.
            Tabulka = this->Tabulka(kandidat);
            for (const QString &sloupec : Druh.Sloupce)
                if (!Tabulka->MaSloupec(sloupec))
                    chyba = 1; // the selection cannot be made: as a table that does not open
            if (chyba == 0) {
                // Vyber takes the compartment by address, and null means no restriction to one.
                // The columns were checked just before, so the condition does not meet a missing
                // one.
                const qint64 odd = ODD;
                Vysledek = Tabulka->Vyber(Podminka, PodleOddeleni ? &odd : nullptr);
            }
        } catch (const std::exception &) {
            chyba = 1;
        }
        if (chyba == 0) {
            // Each later finding overrides an earlier one.
            if (!Tabulka->MaSloupec(QStringLiteral("PLOCHA")) && !Tabulka->MaSloupec(QStringLiteral("VYMERA")))
                chyba = 2;
            if (!Tabulka->MaSloupec(QStringLiteral("CISLO")))
                chyba = 4;
            // Tested last and therefore the strongest: a table that lacks CISLO and also has no
            // row of the compartment is reported with 3, not 4.
            if (Vysledek.PocetRadku() == 0)
                chyba = 3;
        }
        if (chyba == 0) {
            // Only a table without a fault is remembered.
            if (ulozena != kandidat) {
                // The stored path differs from the one found when the user chose another table,
                // when the default applied, or when the folder resolved elsewhere.
                nastaveni.writeString(Sekce, Druh.Klic, kandidat);
                // The write changes the settings, so bytes read before it must not be kept. The
                // next search reads them anew, and once the stored and the found path agree it
                // fills the memory, which later searches then use.
                mZapamatovana = {};
            } else if (!zobrazit) {
                // Stores the settings as they were read at the start of this pass, so that any
                // later edit of the file makes StejnySoubor fail and the path is resolved again.
                mZapamatovana = zapamatovana;
                mZapamatovana.Ulozena = ulozena;
                mZapamatovana.Kandidat = kandidat;
            }
            AdresarMarviku = kandidat;
            return true;
        }
        // Drops what a faulty table may have selected, so that giving up below does not leave its
        // rows with the caller.
        Vysledek = {};
        zobrazit = true;
        const QString cesta = QDir::toNativeSeparators(kandidat);
        QString zprava;
        switch (chyba) {
        case 1:
            zprava = QStringLiteral("Z tabulku výměr z marviku \"%1\" nelze otevřít.").arg(cesta);
            break;
        case 2:
            zprava = QStringLiteral("V tabulce výměr z marviku \"%1\" chybí plocha.").arg(cesta);
            break;
        case 3:
            zprava = QStringLiteral("V tabulce výměr z marviku \"%1\" není oddělení %2 .").arg(cesta, Text(ODD));
            break;
        default:
            zprava = QStringLiteral("V tabulce výměr z marviku \"%1\" chybí kolonka číslo plochy. ").arg(cesta);
            break;
        }
        const platform::ui::Answer odpoved = platform::ui::interaction().askRepeated(
            QString(), QString(), {zprava, QStringLiteral("Vyhledat jinou tabulku výměr?")}, false, true);
        if (odpoved != platform::ui::Answer::Yes)
            return false;
    }
}

bool tMarvikNacti::VyhledejP0110(qint32 ODD, const QString &DIL, const QString &POR, const QString &PSK,
                                 bool ZobrazitVyber, int Uroven)
{
    // Indexed by Uroven: each level compares the columns of the level before and one more.
    const QStringList Urovne[] = {
        {QStringLiteral("ODDELENI")},
        {QStringLiteral("ODDELENI"), QStringLiteral("DILEC")},
        {QStringLiteral("ODDELENI"), QStringLiteral("DILEC"), QStringLiteral("POROST")},
        {QStringLiteral("ODDELENI"), QStringLiteral("DILEC"), QStringLiteral("POROST"), QStringLiteral("SKUPINA")},
    };
    // Guards the index into Urovne. Outside 0 to 3 no column is required, and neither the
    // condition nor the compartment restricts the rows, which gives the whole table.
    const bool podleUrovne = Uroven >= 0 && Uroven <= 3;
    const TDruhTabulky druh{QStringLiteral("P0110.dbf"), QStringLiteral("P0110.DBF"), KlicP0110,
                            QStringLiteral("C:\\"),
                            podleUrovne ? Urovne[Uroven] : QStringList()};
    const QString psk = BezMezer(PSK);
    // Each level adds one comparison: at level 2 with DIL "A" and POR "3", DILEC and POROST are
    // compared and SKUPINA is ignored. The compartment is missing here because Vyhledej passes it
    // to Vyber as a number.
    const auto podminka = [&](const TRadkyPloch &r, int i) {
        return (Uroven < 1 || StejnyText(r, i, r.Sloupec(QStringLiteral("DILEC")), DIL))
               && (Uroven < 2 || StejnyText(r, i, r.Sloupec(QStringLiteral("POROST")), POR))
               && (Uroven < 3 || StejnyText(r, i, r.Sloupec(QStringLiteral("SKUPINA")), psk));
    };
    // The condition refers to locals of this method, so it must not outlive the call.
    return Vyhledej(druh, ODD, ZobrazitVyber, podleUrovne ? TTabulkaPloch::TPodminka(podminka) : nullptr,
                    podleUrovne, mQ_P0110, mTabulkaP0110);
}

bool tMarvikNacti::VyhledejP0135(qint32 ODD, bool ZobrazitVyber)
{
    // Its own key, so that the path of P0110, which the checks and the
    // import read back, never names P0135.
    const TDruhTabulky druh{QStringLiteral("P0135.dbf"), QStringLiteral("P0135.DBF"), QStringLiteral("MARVIK_P0135"),
                            QStringLiteral("C:\\zuv"),
                            {QStringLiteral("ODDELENI")}};
    return Vyhledej(druh, ODD, ZobrazitVyber, nullptr, true, mQ_P0135, mTabulkaP0135);
}

void tMarvikNacti::vyhledejQ_P0110ODD()
{
    // Cleared first, so that a failure leaves no compartments of an earlier table.
    mQ_P0110ODD = {};
    try {
        const auto tabulka = Tabulka(CestaVyhledavani(AdresarMarviku));
        const int oddeleni = tabulka->Sloupec(QStringLiteral("ODDELENI"));
        // Leads to the same message as a table that cannot be read; the text of the exception is
        // not shown.
        if (oddeleni < 0)
            throw std::runtime_error("ODDELENI");
        QList<QVariantList> radky;
        QSet<QString> videne;
        for (int i = 0; i < tabulka->PocetRadku(); ++i) {
            const QVariant hodnota = tabulka->Radky().at(i).value(oddeleni);
            // Numbers are told apart by their text, and the first occurrence is kept with its
            // original value, in table order: 12, 12, 7, 12 gives 12, 7.
            if (!videne.contains(tabulka->Text(i, oddeleni))) {
                videne.insert(tabulka->Text(i, oddeleni));
                radky.append({hodnota});
            }
        }
        mQ_P0110ODD = TRadkyPloch({tabulka->Sloupce().at(oddeleni)}, std::move(radky));
    } catch (const std::exception &) {
        platform::ui::interaction().message(QStringLiteral("Nemohu otevřít tabulku P0110ODD"));
    }
}

void tMarvikNacti::VyhledejQ_P0110BzlJineOstPoKatastrech(const QString &ODD, const QString &DIL, const QString &POR,
                                                         const QString &PSK)
{
    mQ_PoKatastrech = {};
    try {
        const QString slozka = Predpona(CestaVyhledavani(AdresarMarviku));
        // Only the folder is taken from AdresarMarviku, because a search for P0135 sets it too;
        // the table itself is always looked for as P0110.
        const auto tabulka = Tabulka(Soubor(slozka, QStringLiteral("P0110.dbf")));
        const QList<int> sloupce{tabulka->Sloupec(QStringLiteral("ODDELENI")), tabulka->Sloupec(QStringLiteral("DILEC")),
                                 tabulka->Sloupec(QStringLiteral("POROST")), tabulka->Sloupec(QStringLiteral("SKUPINA"))};
        if (sloupce.contains(-1))
            throw std::runtime_error("sloupec");
        // Must stay in the order of sloupce, since both lists are read with the same index.
        const QStringList hodnoty{ODD, DIL, POR, PSK};
        mQ_PoKatastrech = tabulka->Vyber([&](const TRadkyPloch &r, int i) {
            for (int k = 0; k < sloupce.size(); ++k)
                if (!StejnyText(r, i, sloupce.at(k), hodnoty.at(k)))
                    return false;
            return true;
        });
    } catch (const std::exception &) {
        platform::ui::interaction().message(QStringLiteral("Nemohu otevřít tabulku \""));
    }
}
