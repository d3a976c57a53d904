/*
 * Keeps a record, in one ini file, of the unit the work tables were computed for, and decides
 * whether those tables still belong to the unit loaded now. The record object holds nothing but
 * the path and opens the file afresh for each access. Reads pass through Cti, which turns a
 * failure into empty text, while writes let the error out to the caller. The header keys and the
 * list of required tables both come from one array indexed by the family enum, and the check at
 * the end combines them: work folder first, then the table files, then the four texts.
 */
#include "programs/Rendal13/nastaveni/VypocteneLHC.h"

#include "programs/Rendal13/nastaveni/RendalGlo.h"

#include "platform/text/IniFile.h"

#include <QFileInfo>

#include <array>

using platform::text::IniFile;

namespace {

const QString SekceVypoctu = QStringLiteral("Vypoctene LHC");
const QString SekceSestav = QStringLiteral("Sestavy");

struct TRodina
{
    const char *Predpona;
    // Only a view of the names; the array behind it lives as long as the static Rodiny that is
    // initialized with it.
    std::initializer_list<const char *> Tabulky;
};

// The rows stand in the order of TRodinaVypoctu, whose value is the index: A3 is 2 and so takes
// the third row. A row out of order would make a family read another's keys and tables without any
// error.
const std::array<TRodina, 8> Rodiny{{
    {"A1", {"TABULKA1.DB"}},
    {"A2", {"TABULKA2.DB"}},
    {"A3", {"TABULKA3.DB", "TABDETA3.DB"}},
    {"A4", {"TABULKA4.DB"}},
    {"A5", {"TABULKA5.DB"}},
    {"A6", {"TABULKA6.DB"}},
    {"PlT", {"TABPLOCH.DB"}},
    {"VYCH", {"TABVYCHO.DB"}},
}};

const TRodina &Rodina(TRodinaVypoctu rodina)
{
    return Rodiny.at(static_cast<size_t>(rodina));
}

// Joins the family's prefix and the suffix, so A3 with "_LHC_KOD" gives "A3_LHC_KOD".
QString Klic(TRodinaVypoctu rodina, const char *pripona)
{
    return QLatin1String(Rodina(rodina).Predpona) + QLatin1String(pripona);
}

/// The keys of table 1's own values, in the order of TUdajeTabulky1.
constexpr std::array<const char *, 6> KliceTabulky1{"A1_TypDat",   "A1_LES_URAD",  "A1_LES_OBL",
                                                   "A1_LES_URAD1", "A1_LES_OBL1", "A1_LES_URAD2"};

// Paired with KliceTabulky1 by position: index 3 joins "A1_LES_URAD1" to LesUrad1. A new value
// needs its entry at the same place in both arrays.
std::array<QString TUdajeTabulky1::*, 6> PoleTabulky1{&TUdajeTabulky1::TypDat,   &TUdajeTabulky1::LesUrad,
                                                      &TUdajeTabulky1::LesObl,   &TUdajeTabulky1::LesUrad1,
                                                      &TUdajeTabulky1::LesObl1,  &TUdajeTabulky1::LesUrad2};

} // namespace

ComputedUnitRecord::ComputedUnitRecord(QString souborIni) : mSoubor(std::move(souborIni)) {}

QString ComputedUnitRecord::Cti(const QString &sekce, const QString &klic) const
{
    // SouborRendalIni is empty while the work folder is undetermined; such a record reads as
    // having no values.
    if (mSoubor.isEmpty())
        return {};
    try {
        return IniFile(mSoubor).readString(sekce, klic, QString());
    } catch (const std::exception &) {
        // An unreadable record is no record: every check fails.
        return {};
    }
}

THlavickaVypoctu ComputedUnitRecord::Hlavicka(TRodinaVypoctu rodina) const
{
    return {Cti(SekceVypoctu, Klic(rodina, "_LHC_KOD")), Cti(SekceVypoctu, Klic(rodina, "_LHC_NAZ")),
            Cti(SekceVypoctu, Klic(rodina, "_LHC_OD")), Cti(SekceVypoctu, Klic(rodina, "_LHC_DO"))};
}

// The texts are stored as given. JeVypoctenaRodina trims only the loaded unit's side, so the
// caller has to pass them trimmed.
void ComputedUnitRecord::ZapisHlavicku(TRodinaVypoctu rodina, const THlavickaVypoctu &hlavicka)
{
    IniFile ini(mSoubor);
    ini.writeString(SekceVypoctu, Klic(rodina, "_LHC_KOD"), hlavicka.Kod);
    ini.writeString(SekceVypoctu, Klic(rodina, "_LHC_NAZ"), hlavicka.Nazev);
    ini.writeString(SekceVypoctu, Klic(rodina, "_LHC_OD"), hlavicka.Od);
    ini.writeString(SekceVypoctu, Klic(rodina, "_LHC_DO"), hlavicka.Do);
}

// Vyberny_Les, Etat_32e and DatetimeName are not among the deleted keys. Afterwards each header
// reads as four empty texts, which fails the check for a unit with a code, name or validity.
void ComputedUnitRecord::SmazHlavicky()
{
    IniFile ini(mSoubor);
    for (const TRodina &rodina : Rodiny)
        for (const char *pripona : {"_LHC_KOD", "_LHC_NAZ", "_LHC_OD", "_LHC_DO"})
            ini.deleteKey(SekceVypoctu, QLatin1String(rodina.Predpona) + QLatin1String(pripona));
    for (const char *klic : KliceTabulky1)
        ini.deleteKey(SekceVypoctu, QLatin1String(klic));
}

TUdajeTabulky1 ComputedUnitRecord::UdajeTabulky1() const
{
    TUdajeTabulky1 udaje;
    for (size_t i = 0; i < KliceTabulky1.size(); ++i)
        udaje.*PoleTabulky1.at(i) = Cti(SekceVypoctu, QLatin1String(KliceTabulky1.at(i)));
    return udaje;
}

void ComputedUnitRecord::ZapisUdajeTabulky1(const TUdajeTabulky1 &udaje)
{
    IniFile ini(mSoubor);
    for (size_t i = 0; i < KliceTabulky1.size(); ++i)
        ini.writeString(SekceVypoctu, QLatin1String(KliceTabulky1.at(i)), udaje.*PoleTabulky1.at(i));
}

// Only the exact "Ano" counts; a missing key reads as false, like "Ne".
bool ComputedUnitRecord::VybernyLes() const
{
    return Cti(SekceVypoctu, QStringLiteral("Vyberny_Les")) == QStringLiteral("Ano");
}

void ComputedUnitRecord::ZapisVybernyLes(bool vyberny)
{
    IniFile(mSoubor).writeString(SekceVypoctu, QStringLiteral("Vyberny_Les"),
                                 vyberny ? QStringLiteral("Ano") : QStringLiteral("Ne"));
}

bool ComputedUnitRecord::Etat32eInduktivni() const
{
    return Cti(SekceVypoctu, QStringLiteral("Etat_32e")) == QStringLiteral("induktivni");
}

// False is stored as empty text, which Etat32eInduktivni reads the same way as a missing key.
void ComputedUnitRecord::ZapisEtat32e(bool induktivni)
{
    IniFile(mSoubor).writeString(SekceVypoctu, QStringLiteral("Etat_32e"),
                                 induktivni ? QStringLiteral("induktivni") : QString());
}

QString ComputedUnitRecord::DatetimeName() const
{
    return Cti(SekceVypoctu, QStringLiteral("DatetimeName"));
}

void ComputedUnitRecord::ZapisDatetimeName(const QDateTime &zacatek)
{
    // MM is the month and hh the hour from 00 to 23; a start on 5 March 2024 at 14:37 gives
    // "2024030514". Two starts within the same hour get the same text.
    IniFile(mSoubor).writeString(SekceVypoctu, QStringLiteral("DatetimeName"),
                                 zacatek.toString(QStringLiteral("yyyyMMddhh")));
}

void ComputedUnitRecord::ZapisJazyk(bool nemecky)
{
    // Written with the key in lower case; read by any case.
    IniFile(mSoubor).writeString(SekceSestav, QStringLiteral("jazyk"),
                                 nemecky ? QStringLiteral("nemecky") : QStringLiteral("cesky"));
}

int ComputedUnitRecord::PocetRadkuNaStranceA3() const
{
    bool ok = false;
    const int pocet = Cti(SekceSestav, QStringLiteral("PocetRadkuNaStranceA3")).trimmed().toInt(&ok);
    // toInt gives 0 on failure, so ok has to decide: " 40 " gives 40, "4x" and empty text give 38,
    // and a written "0" is returned as 0.
    return ok ? pocet : 38;
}

QStringList TabulkyRodiny(TRodinaVypoctu rodina)
{
    QStringList tabulky;
    for (const char *tabulka : Rodina(rodina).Tabulky)
        tabulky.append(QLatin1String(tabulka));
    return tabulky;
}

bool JeVypoctenaRodina(const RendalContext &kontext, TRodinaVypoctu rodina, THlavickaVypoctu *hlavicka)
{
    const THlavickaVypoctu ulozena = ComputedUnitRecord(kontext.SouborRendalIni()).Hlavicka(rodina);
    if (hlavicka)
        *hlavicka = ulozena;
    if (kontext.PracovniSlozka.isEmpty())
        return false;
    // One missing table fails the whole family: A3 needs both TABULKA3.DB and TABDETA3.DB, even
    // when the stored header matches.
    for (const QString &tabulka : TabulkyRodiny(rodina))
        if (!QFileInfo::exists(kontext.PracovniSoubor(tabulka)))
            return false;
    // Exact and case-sensitive; only the loaded values are trimmed.
    return kontext.KodLHC.trimmed() == ulozena.Kod && kontext.NazevLHC.trimmed() == ulozena.Nazev
           && kontext.PlatnostOd.trimmed() == ulozena.Od && kontext.PlatnostDo.trimmed() == ulozena.Do;
}

bool JeVypocetAktualni(const RendalContext &kontext, THlavickaVypoctu *hlavicka)
{
    return JeVypoctenaRodina(kontext, TRodinaVypoctu::A1, hlavicka);
}

bool JeVypoctenaVychova(const RendalContext &kontext, THlavickaVypoctu *hlavicka)
{
    return JeVypoctenaRodina(kontext, TRodinaVypoctu::VYCH, hlavicka);
}
