/*
 * Builds the data that the conversion tests run on and reads results back for checking. The suite
 * object generates a sample into a temporary folder and points the search places at it, and its
 * other methods then add to that folder or to its vqv.ini. A second suite with the older tables is
 * made when first asked for, after which the places have to be set again. The free functions work
 * from a folder path: some load compartments through a database module or a whole unit, others
 * hash files so that two states of a folder can be compared.
 */
#include "SadyPrevodu.h"

#include "tools/lhcgen/GeneratorCelku.h"
#include "tools/lhcgen/GeneratorCelku97.h"

#include "forest/database/ovr97/Sp_ovr97.h"
#include "forest/database/tests/DatabazeIDC.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/radky98/Oddeleni98.h"
#include "forest/database/radky98/RadekLHC98.h"
#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "framework/elements/E_Class.h"
#include "platform/data/Table.h"
#include "platform/text/IniFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>

// Both filters capture their list by value, because the returned object outlives the arguments.
// True means "compare this one", hence the negated `contains`.
TPorovnaniStromu PorovnaniBez(const QStringList &Vlastnosti, const QStringList &Mnoziny)
{
    TPorovnaniStromu jak;
    jak.Znacky = false;
    jak.Vlastnost = [Vlastnosti](TEntity &Prvek, const QString &Jmeno) {
        const TElementClass &trida = Prvek.ClassType();
        // Properties are looked up by name, and a name the class does not have ends in false.
        // Whether a property is stored is asked of the element itself, so two elements of one
        // class may give different answers.
        for (int i = 0; i < trida.PropCount(); ++i)
            if (trida.Property(i).Name == Jmeno)
                return trida.Property(i).IsStoredFor(Prvek) && !Vlastnosti.contains(Jmeno);
        return false;
    };
    jak.Mnozina = [Mnoziny](const QString &Jmeno) { return !Mnoziny.contains(Jmeno); };
    return jak;
}

std::vector<std::unique_ptr<TOddeleni>> Oddeleni98(const QString &Slozka, bool BezBarev, TLHC *Hlavicka)
{
    TOvr98 modul(Slozka);
    // The header comes from the first row of its table; without a target that table is not opened
    // here at all.
    if (Hlavicka) {
        modul.OtevriTabulku(TKomponentaOvr98::TB_LHC).first();
        NactiLHC98(*Hlavicka, modul);
    }
    platform::data::Table &odd = modul.OtevriTabulku(TKomponentaOvr98::TB_ODD);
    std::vector<std::unique_ptr<TOddeleni>> vsechna;
    // The loop has no step of its own: it relies on NactiOddeleniCele_DB98 moving the cursor of
    // this same table past what it has read.
    for (odd.first(); !odd.eof();)
        vsechna.push_back(NactiOddeleniCele_DB98(modul, BezBarev));
    return vsechna;
}

int ProjdiEtaze98(const QString &Slozka, const std::function<void(TEtaz &)> &Etaz)
{
    TLesniCelek celek;
    celek.UrciZdroj(false, Slozka, false, false);
    celek.ObnovSeznamANactiPrvniOddeleni();
    int pocet = 0;
    // The current compartment is asked for again after each load, as the pointer from the round
    // before may no longer hold. With no compartment at all the loop is skipped and the count
    // stays 0.
    for (TOddeleni *oddeleni = celek.LHC().AktualniOddeleni(); oddeleni; oddeleni = celek.LHC().AktualniOddeleni()) {
        ++pocet;
        for (TDilec *d : PrvkyMnoziny<TDilec>(oddeleni->DilecMN()))
            for (TPorost *p : PrvkyMnoziny<TPorost>(d->PorostMN()))
                for (TPorostniSkupina *s : PrvkyMnoziny<TPorostniSkupina>(p->PorostniSkupinaMN()))
                    for (TEtaz *e : PrvkyMnoziny<TEtaz>(s->EtazMN()))
                        Etaz(*e);
        // Tested after the storeys have been handed over, so the last compartment is still visited
        // and counted.
        if (celek.JeKonecOddeleni())
            break;
        celek.NactiDalsiOddeleni(false);
    }
    return pocet;
}

std::vector<std::unique_ptr<TOddeleni>> Oddeleni97(const QString &Slozka)
{
    TOvr97 modul(Slozka);
    std::vector<std::unique_ptr<TOddeleni>> vsechna;
    // Here the module is stepped explicitly, unlike in Oddeleni98, where loading does it.
    for (modul.PrvniOddeleni(); !modul.KonecOddeleni(); modul.DalsiOddeleni())
        vsechna.push_back(modul.NactiOddeleni_db(nullptr));
    return vsechna;
}

QHash<QString, QByteArray> OtiskSlozky(const QString &Slozka)
{
    QHash<QString, QByteArray> otisk;
    QDirIterator it(Slozka, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile soubor(it.next());
        // A file that cannot be opened gets no entry, so it looks the same as a file that is not
        // there.
        if (soubor.open(QIODevice::ReadOnly))
            otisk.insert(QDir(Slozka).relativeFilePath(soubor.fileName()),
                         QCryptographicHash::hash(soubor.readAll(), QCryptographicHash::Sha1));
    }
    return otisk;
}

QStringList OtiskTabulek(const QString &Slozka)
{
    QStringList radky;
    const QHash<QString, QByteArray> otisk = OtiskSlozky(Slozka);
    for (auto it = otisk.cbegin(); it != otisk.cend(); ++it)
        if (it.key().endsWith(u".DB", Qt::CaseInsensitive) || it.key().endsWith(u".PX", Qt::CaseInsensitive))
            radky.append(it.key() + u' ' + QString::fromLatin1(it.value().toHex()));
    // QHash gives its entries in no fixed order; sorting makes lists from two calls comparable.
    // Each line is the relative path, a space and 40 hex digits.
    radky.sort();
    return radky;
}

QString MapaSkupinP0110(const char *Zdroj)
{
    // The one placeholder is the column to sum: "PLOCHA" gives the last line
    // "1=Plocha=SUM:PLOCHA".
    return QStringLiteral("[KopirovatSkupinyPodleTabulky]\nKopirovatSkupiny=NE\n"
                          "[PolozkyVyberu_P0110_skupina]\n1=ODDELENI=ODD\n2=DILEC=DIL\n3=POROST=POR\n"
                          "4=POROSTNISKUPINA=PSK\n"
                          "[podminkypolozekVyberu_P0110_skupina]\n1=ODD=ODDELENI\n2=DIL=DILEC\n3=POR=POROST\n"
                          "4=PSK=SKUPINA\n"
                          "[plnenePolozkyVObjektech_P0110_skupina]\n1=POROSTNISKUPINA=Plocha\n"
                          "[naplneniPolozek_P0110_skupina]\n1=Plocha=SUM:%1\n")
        .arg(QString::fromLatin1(Zdroj));
}

TSadaPrevodu::TSadaPrevodu()
{
    RegisterLesOddClasses();
    lhcgen::GenerujSadu(Sada(), lhcgen::Vzorek());
    // All three places name the same suite folder. They are set after the generation, as in
    // Data97.
    NastavMistaVyhledavani({Sada(), Sada(), Sada()});
}

QString TSadaPrevodu::Data() const
{
    return QDir::cleanPath(lhcgen::SlozkaDat(Sada()));
}

QString TSadaPrevodu::Data97()
{
    // The empty path marks a suite not made yet; later calls return the stored path without
    // generating again.
    if (mData97.isEmpty()) {
        const QString sada = mKoren.filePath(QStringLiteral("sada97"));
        lhcgen::TObsahCelku prazdny;
        prazdny.Hlavicka = [](TLHC &) {};
        lhcgen::GenerujSadu97(sada, prazdny);
        // The generator starts a session of its own, which forgets the places.
        NastavMistaVyhledavani({Sada(), Sada(), Sada()});
        // Stored last, so a generation that throws leaves the path empty and the next call starts
        // over.
        mData97 = QDir::cleanPath(lhcgen::SlozkaDat(sada));
    }
    return mData97;
}

void TSadaPrevodu::NastavVqv(const QString &Klic, const QString &Hodnota) const
{
    platform::text::IniFile(QDir(Sada()).filePath(QStringLiteral("vqv.ini")))
        .writeString(QStringLiteral("DATABASE"), Klic, Hodnota);
}

// The environment belongs to the whole process, so with several suites the last one to call this
// decides which folder is named.
QString TSadaPrevodu::DatabazeIDC() const
{
    // The IDC form reads the vqv.ini of the suite's folder.
    qputenv("LESNISADA_SUITE_DIR", Sada().toLocal8Bit());
    const QString idc = QDir(Sada()).filePath(QStringLiteral("idc.sqlite"));
    VytvorDatabaziIDC(idc);
    // The entries are written once the database has been created, so a failure there leaves
    // vqv.ini as it was.
    platform::text::IniFile vqv(QDir(Sada()).filePath(QStringLiteral("vqv.ini")));
    vqv.writeString(QStringLiteral("LHP_ORAC"), QStringLiteral("Driver"), QStringLiteral("QSQLITE"));
    vqv.writeString(QStringLiteral("LHP_ORAC"), QStringLiteral("Database"), idc);
    return idc;
}
