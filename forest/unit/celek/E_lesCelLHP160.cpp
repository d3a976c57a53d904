// Compartments of the old plan record files, kind 0: files
// <folder>/<LHC_KOD>.<version>V of 160-character records, the records of a
// compartment consecutive, a compartment starting in one file and perhaps
// going on in the next.

#include "forest/unit/celek/E_lesCel.h"
#include "forest/unit/celek/E_lesCelCteni.h"

#include "forest/database/stare/CtenariZdroju.h"
#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/database/stare/UnivStareLHP.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/obec/LesniStringList.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "framework/elements/E_type.h"
#include "framework/elements/ElementsMessages.h"
#include "platform/text/PathResolver.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <stdexcept>

using platform::text::PathResolver;

// Splits at the first dot and drops the last character of the rest: "123.01V" gives Kod 123,
// VerzeText "01" and Verze 1. VerzeText keeps the leading zero so that the file name can be
// rebuilt from it. A name without a dot, or with a part that is not a number, gives nullopt.
std::optional<TJmenoLHP160> RozlozJmenoLHP160(const QString &Jmeno)
{
    const qsizetype tecka = Jmeno.indexOf(u'.');
    if (tecka < 0)
        return std::nullopt;
    bool kod = false;
    bool verze = false;
    TJmenoLHP160 jmeno;
    jmeno.Kod = Jmeno.left(tecka).toInt(&kod);
    jmeno.VerzeText = Jmeno.mid(tecka + 1).chopped(1);
    jmeno.Verze = jmeno.VerzeText.toInt(&verze);
    return kod && verze ? std::optional<TJmenoLHP160>(jmeno) : std::nullopt;
}

namespace {

/// The version padded as the file names write it: "01".
QString VerzeDvojmistne(qint32 Verze)
{
    return DoplnZleva(QString::number(Verze), 2, u'0');
}

} // namespace

// The reader is kept in the reading state, so its file and position carry over from one load to
// the next; the walk depends on that. Resetting the field makes the next call start with a new
// reader.
TUnivStareLHP &TLesniCelek::CtenarLHP160()
{
    TCteniCelku &cteni = Cteni();
    return VyrobJednou(cteni.CtenarLHP160, cteni.Ctenari.get(), DruhZdrojeLHP160, &TCtenariZdroju::VytvorUnivStareLHP);
}

QString TLesniCelek::SlozkaLHP160() const
{
    return CestaVyhledavani(mAdresarObecnychDatLHP);
}

// The order is by name, not by version number, so callers that need version order sort the parsed
// versions themselves.
QStringList TLesniCelek::SouboryLHP160() const
{
    // Any letter case of the extension, as Windows folders hold them.
    return QDir(SlozkaLHP160())
        .entryList({QString::number(LHCKod()) + QStringLiteral(".*V")}, QDir::Files | QDir::Hidden | QDir::System,
                   QDir::Name);
}

// Takes the version as text because padding matters in the name: "01" and "1" are one number but
// two different files.
QString TLesniCelek::SouborLHP160(const QString &Verze) const
{
    const QString slozka = SlozkaLHP160();
    const QString jmeno = QStringLiteral("%1.%2V").arg(LHCKod()).arg(Verze);
    return PathResolver::entryPath(slozka, jmeno);
}

// Reads mLHC directly, without LHC(), and gives 0 when there is no unit.
qint32 TLesniCelek::LHCKod() const
{
    auto *lhc = static_cast<TLHC *>(mLHC.Get());
    return lhc ? lhc->GetPropertyAsInteger(QStringLiteral("LHC_KOD")) : 0;
}

// Names that do not parse are passed over silently here; NactiIndexLHP160 is the one that reports
// them.
QList<qint32> TLesniCelek::VerzeLHP160()
{
    QList<qint32> verze;
    for (const QString &jmeno : SouboryLHP160()) {
        if (const auto rozlozene = RozlozJmenoLHP160(jmeno))
            verze.append(rozlozene->Verze);
    }
    std::sort(verze.begin(), verze.end());
    return verze;
}

qint32 TLesniCelek::NejvyssiVerzeLHP160()
{
    const QList<qint32> verze = VerzeLHP160();
    // With no files the answer is -1, below any version a file can normally carry.
    return verze.isEmpty() ? -1 : verze.last();
}

qint32 TLesniCelek::NejnizsiVerzeLHP160()
{
    const QList<qint32> verze = VerzeLHP160();
    // 1000 stands for "no files"; NactiPrvniOddeleniLHP160 compares with exactly this value, so
    // the two must change together.
    return verze.isEmpty() ? 1000 : verze.first();
}

bool TLesniCelek::JePosledniSouborLHP160()
{
    // Without a reader there is nothing to go on from, which counts as being at the last file.
    if (!mCteni || !mCteni->CtenarLHP160)
        return true;
    const auto jmeno = RozlozJmenoLHP160(QFileInfo(mCteni->CtenarLHP160->JmenoSouboru()).fileName());
    return jmeno && jmeno->Verze == NejvyssiVerzeLHP160();
}

// Returns a bare file name, without its folder, or an empty string when no later file exists. The
// next version in sequence is tried first; only if it is absent is the folder searched for the
// nearest higher one.
QString TLesniCelek::DalsiSouborLHP160()
{
    if (!mCteni || !mCteni->CtenarLHP160)
        return {};
    const QFileInfo soubor(mCteni->CtenarLHP160->JmenoSouboru());
    const auto jmeno = RozlozJmenoLHP160(soubor.fileName());
    if (!jmeno)
        return {};
    // From "123.01V" this makes "123.02V".
    const QString pristi = soubor.completeBaseName() + u'.' + VerzeDvojmistne(jmeno->Verze + 1) + u'V';
    const QString nalezeny = PathResolver::matchEntry(soubor.path(), pristi);
    if (QFileInfo(QDir(soubor.path()).filePath(nalezeny)).isFile())
        return nalezeny;
    const QList<qint32> verze = VerzeLHP160();
    // upper_bound finds the first version strictly above the current one, so the walk cannot
    // return to the same file. With versions 1, 2 and 5 and the reader in 2, version 3 is not
    // found above and 5 is chosen here.
    const auto vyssi = std::upper_bound(verze.begin(), verze.end(), jmeno->Verze);
    if (vyssi == verze.end())
        return {};
    // The file of that version under the name the folder holds it by.
    for (const QString &kandidat : SouboryLHP160()) {
        const auto rozlozene = RozlozJmenoLHP160(kandidat);
        if (rozlozene && rozlozene->Verze == *vyssi)
            return kandidat;
    }
    return {};
}

QStringList TLesniCelek::SeznamSouboruLHP160() const
{
    QStringList dvojice;
    if (mCteni) {
        for (auto i = mCteni->SeznamSouboruLHP160.cbegin(); i != mCteni->SeznamSouboruLHP160.cend(); ++i)
            dvojice.append(KlicOddeleni(i.key()) + u'=' + i.value());
    }
    return dvojice;
}

// Reads every file once to fill both the compartment list and the map from compartment number to
// the version text of its file, which NactiOddeleniLHP160 later uses to go straight to the right
// file.
void TLesniCelek::NactiIndexLHP160()
{
    TCteniCelku &cteni = Cteni();
    TUnivStareLHP &ctenar = CtenarLHP160();
    cteni.SeznamSouboruLHP160.clear();
    TSeznamOddeleni &seznam = cteni.Seznam ? *cteni.Seznam : cteni.Seznam.emplace();

    // By version, so that a compartment that goes on into the next file is
    // recorded under the file it starts in.
    QList<TJmenoLHP160> soubory;
    for (const QString &jmeno : SouboryLHP160()) {
        if (const auto rozlozene = RozlozJmenoLHP160(jmeno)) {
            soubory.append(*rozlozene);
        } else {
            ReportFailure(QDir(SlozkaLHP160()).filePath(jmeno),
                          std::runtime_error("jméno souboru nemá tvar kód.verzeV, soubor vynechávám"), this);
        }
    }
    std::stable_sort(soubory.begin(), soubory.end(),
                     [](const TJmenoLHP160 &a, const TJmenoLHP160 &b) { return a.Verze < b.Verze; });

    for (const TJmenoLHP160 &soubor : soubory) {
        ctenar.SetJmenoSouboru(SouborLHP160(soubor.VerzeText));
        ctenar.Open();
        // Reset for each file. Records 5, 5, 5, 6 cause two additions, not four, and since the
        // value starts out empty, a leading compartment 0 is still noticed.
        std::optional<qint32> predchozi;
        for (ctenar.First(); !ctenar.Eof(); ctenar.Next()) {
            const qint32 cislo = TextNaCislo(ctenar.D7());
            if (predchozi == cislo)
                continue;
            predchozi = cislo;
            seznam.Pridej(cislo);
            // The first file wins: a compartment 7 found in versions 01 and 02 stays recorded
            // under "01".
            if (!cteni.SeznamSouboruLHP160.contains(cislo))
                cteni.SeznamSouboruLHP160.insert(cislo, soubor.VerzeText);
        }
        ctenar.Close();
    }

    QStringList dvojice = SeznamSouboruLHP160();
    TStringListElement *prvek = PrevedStringsNaElement(&dvojice);
    prvek->SetName(QStringLiteral("SeznamLHP160_elem"));
    // The previous copy is freed before the new one is attached, so repeated indexing leaves a
    // single list element under the unit.
    if (TElement *stary = cteni.SeznamLHP160Elem.Get())
        FreeElement(stary);
    SetNextElement(prvek);
    cteni.SeznamLHP160Elem = prvek;
}

void TLesniCelek::NactiPrvniOddeleniLHP160()
{
    PripojZdrojLHP160();
    // Each walk starts with a reader of its own.
    Cteni().CtenarLHP160.reset();
    // Taken only after the reset above; a reference obtained earlier would point to the destroyed
    // reader.
    TUnivStareLHP &ctenar = CtenarLHP160();
    NactiIndexLHP160();
    const qint32 nejnizsi = NejnizsiVerzeLHP160();
    if (nejnizsi == 1000)
        return;
    // Indexing has run through all the files and closed the reader, so the lowest file is opened
    // again for the unit's own data.
    ctenar.SetJmenoSouboru(SouborLHP160(VerzeDvojmistne(nejnizsi)));
    ctenar.Open();
    ctenar.First();
    ctenar.NactiLHC_LHP(LHC());
    const TSeznamOddeleni &seznam = *mCteni->Seznam;
    if (!seznam.JePrazdny())
        PridejDoLHC(NactiOddeleniLHP160(seznam.Cislo(0)), nullptr);
}

// A number missing from the index returns null before the reader is touched. Otherwise the scan
// stops at the first record of the compartment and the shared load below continues from there.
std::unique_ptr<TOddeleni> TLesniCelek::NactiOddeleniLHP160(qint32 Cislo)
{
    TCteniCelku &cteni = Cteni();
    const auto verze = cteni.SeznamSouboruLHP160.constFind(Cislo);
    if (verze == cteni.SeznamSouboruLHP160.cend())
        return {};
    TUnivStareLHP &ctenar = CtenarLHP160();
    ctenar.SetJmenoSouboru(SouborLHP160(*verze));
    ctenar.Open();
    for (ctenar.First(); !ctenar.Eof() && TextNaCislo(ctenar.D7()) != Cislo; ctenar.Next()) {
    }
    return NactiAktualniOddeleniLHP160();
}

// Loads from wherever the reader stands, for both the sequential walk and the load by number. At
// the end of a file it opens the following one first; null means that no file follows or that the
// load gave nothing.
std::unique_ptr<TOddeleni> TLesniCelek::NactiAktualniOddeleniLHP160()
{
    TUnivStareLHP &ctenar = CtenarLHP160();
    if (ctenar.Eof()) {
        const QString dalsi = DalsiSouborLHP160();
        if (dalsi.isEmpty())
            return {};
        ctenar.SetJmenoSouboru(QDir(SlozkaLHP160()).filePath(dalsi));
        ctenar.Open();
        ctenar.First();
    }
    return ctenar.NactiOddeleni_LHP(EditPrubehu());
}
