#pragma once

// Readers of the sources the unit walks, for tests: the old record files
// read as one compartment number a line, data-standard files given as lines
// of columns, and an importer that builds the elements the designation
// columns name and logs every line it applies.

#include "forest/database/stare/CtenariZdroju.h"
#include "forest/database/standard/PrenasecZeStandarduData.h"
#include "forest/database/stare/Sp_ovr.h"
#include "forest/database/stare/UnivStareLHP.h"

#include "framework/elements/E_type.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QStringList>

#include <memory>

class TLesniCelek;

/// The numbers of the compartments a whole walk of the unit loads, in order
/// (a failure when it does not end).
[[nodiscard]] QList<qint32> Projdi(TLesniCelek &Celek);

/// Adds to the unit's owners list the owner of kind 1 and code 22, whose
/// forest manager is `OLH`.
void PridejMajitele22(TLesniCelek &Celek, const QString &OLH);

/// One line of a data-standard file: values by the standard's column number.
using TRadekStandardu = QMap<int, QString>;

/// A compartment line of PP.FST, BZL.FST or JP.FST: ODD, DIL, POR and the
/// designation column of the file (PSK, BZL or JP).
[[nodiscard]] TRadekStandardu RadekPP(int Odd, const QString &Dil, const QString &Por, const QString &Psk);
[[nodiscard]] TRadekStandardu RadekBZL(int Odd, const QString &Dil, const QString &Por, const QString &Bzl);
[[nodiscard]] TRadekStandardu RadekJP(int Odd, const QString &Dil, const QString &Por, const QString &Jp);

/// A data file held as lines; line i starts at byte 40 + 100 i.
class TPrenasecDataZkusebni : public TPrenasecZeStandarduData
{
public:
    explicit TPrenasecDataZkusebni(QList<TRadekStandardu> Radky);
    ~TPrenasecDataZkusebni() override;

    void NactiRadek() override;
    [[nodiscard]] bool Konec() const override { return mKonec; }
    [[nodiscard]] int CisloNactenehoRadku() const override { return mCislo; }
    [[nodiscard]] TStringListElement &NosicHlavicka() override { return *mNosic; }
    [[nodiscard]] QChar OddelovacMeziNasobnymiHodnotami() const override { return u'|'; }
    [[nodiscard]] int PocetDatovychRadku() const override { return int(mRadky.size()); }
    void SetCisloNactenehoRadku(int Cislo) override { mCislo = Cislo; }
    [[nodiscard]] qint64 SeekRadku() const override;
    void SetKonecJenDleRadku(bool Hodnota) override { mKonecJenDleRadku = Hodnota; }
    void SetCistJenPoODD(bool Hodnota) override { mCistJenPoODD = Hodnota; }
    [[nodiscard]] qint32 CisloOddeleni() const override;
    void Seek(qint64 Pozice) override;
    void SeekNaKonec() override;
    void NactiBlok() override {}
    [[nodiscard]] QString HodnotaSloupce(int Sloupec) const override;

    /// Lines read while only the ODD column was parsed (the index pass).
    int mRadkuJenPoODD = 0;

private:
    QList<TRadekStandardu> mRadky;
    std::unique_ptr<TStringListElement> mNosic;
    int mDalsi = 0;
    int mAktualni = -1;
    int mCislo = 0;
    bool mKonec = false;
    bool mKonecJenDleRadku = false;
    bool mCistJenPoODD = false;
};

/// Applies a line: with Nastavuj it sets PUVOD_DAT (and from LHC.FST the
/// header's LHC_KOD, column 1), the current compartment's number and selects
/// or creates the line's sub-compartment; without it it logs
/// "<current ODD> <file> <ODD>,<DIL>,<POR>,<designation>".
class TImportZkusebni : public TImportStandardPP_FST
{
public:
    explicit TImportZkusebni(QStringList &Zaznam) : mZaznam(Zaznam) {}
    void Execute() override;

private:
    QStringList &mZaznam;
};

/// The old record files, one compartment number (field D7) a line; a
/// compartment is the run of its lines in one file.
class TUnivStareLHPZkusebni : public TUnivStareLHP
{
public:
    [[nodiscard]] QString JmenoSouboru() const override { return mSoubor; }
    void SetJmenoSouboru(const QString &Soubor) override { mSoubor = Soubor; }
    void Open() override;
    void Close() override { mZaznamy.clear(); }
    void First() override { mPozice = 0; }
    void Next() override { ++mPozice; }
    [[nodiscard]] bool Eof() const override { return mPozice >= mZaznamy.size(); }
    [[nodiscard]] QString D7() const override { return mZaznamy.value(mPozice); }
    void NactiLHC_LHP(TLHC &LHC) override;
    [[nodiscard]] std::unique_ptr<TOddeleni> NactiOddeleni_LHP(platform::ui::Progress *Prubeh) override;

    /// Files opened, by name without folder.
    QStringList mOtevrene;

private:
    QString mSoubor;
    QStringList mZaznamy;
    int mPozice = 0;
};

/// The creators of the readers above: data-standard files by name (upper
/// case, a file not given has no lines), code-list files with no lines.
class TCtenariZkusebni : public TCtenariZdroju
{
public:
    std::unique_ptr<TUnivStareLHP> VytvorUnivStareLHP() override;
    std::unique_ptr<TPrenasecZeStandarduData> VytvorPrenasecData(const QString &Soubor) override;
    std::unique_ptr<TPrenasecZeStandardu> VytvorPrenasecCiselnik(const QString &Soubor) override;
    std::unique_ptr<TImportStandardPP_FST> VytvorImport() override;

    QHash<QString, QList<TRadekStandardu>> mSoubory;
    /// Every line the importers applied, in order.
    QStringList mZaznam;
    /// The data readers made, by file name.
    QHash<QString, TPrenasecDataZkusebni *> mCtenari;
    /// Code-list files asked for, by name.
    QStringList mCiselniky;
};

/// An older stand database handed over by a program: its compartment table
/// holds the given numbers, each compartment one stand A/1 of owner 1/22;
/// the code-list binding is counted.
class TOvrZkusebni : public TOvr
{
public:
    TOvrZkusebni(int &Prirazeno, QList<qint32> Oddeleni = {}) : mPrirazeno(Prirazeno), mOddeleni(std::move(Oddeleni)) {}

    [[nodiscard]] QString AdresarDat() const override { return QStringLiteral("/data/zdroj97"); }
    [[nodiscard]] QString AdresarDEZ() const override { return QStringLiteral("/data/DEZ"); }
    void NactiLHC_db(TLHC &LHC) override;
    void PriradTabulkyCiselniku(tciselnik &) override { ++mPrirazeno; }
    void UvolniTabulkyCiselniku(tciselnik &) override { --mPrirazeno; }
    void PrvniOddeleni() override { mRadek = 0; }
    void DalsiOddeleni() override { ++mRadek; }
    [[nodiscard]] bool KonecOddeleni() const override { return mRadek >= mOddeleni.size(); }
    [[nodiscard]] int PocetOddeleni() const override { return int(mOddeleni.size()); }
    [[nodiscard]] qint32 ODDAktualnihoOddeleni() const override { return mOddeleni.value(mRadek); }
    [[nodiscard]] std::unique_ptr<TOddeleni> NactiOddeleni_db(platform::ui::Progress *Prubeh) override;
    [[nodiscard]] std::unique_ptr<TOddeleni> NajdiANactiOddeleni_db(qint32 Cislo) override;

    /// The row of the compartment table the module stands on.
    int mRadek = 0;

private:
    int &mPrirazeno;
    QList<qint32> mOddeleni;
};
