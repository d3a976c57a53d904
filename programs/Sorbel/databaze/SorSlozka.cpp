/*
 * Settles which folder the stand tables are read from, at program start or on a later change, and
 * keeps a database open on it. The start takes the folder from the settings and asks the user only
 * when there are no settings or the tables there are incomplete; the change asks straight away.
 * Both then pass the folder, with a flag for creating the tables, to one routine that prepares
 * them and writes the path back. Until that has happened, asking for the stand tables throws.
 */
#include "programs/Sorbel/databaze/SorSlozka.h"

#include "platform/data/DataError.h"
#include "platform/data/Database.h"
#include "platform/text/IniFile.h"
#include "platform/text/PathResolver.h"
#include "platform/text/Places.h"
#include "platform/ui/Interaction.h"

#include <QDir>
#include <QFileInfo>

namespace sorbel {

namespace {

const QString SekceDat = QStringLiteral("DataBase");
const QString KlicCesty = QStringLiteral("Path");
const QString SekceVkladani = QStringLiteral("Data");
const QString KlicVkladani = QStringLiteral("Vkladani");
const QString VkladaniStanoviska = QStringLiteral("Stanoviska");

} // namespace

// Members are initialised in their declared order, so mAdresarProgramu is already filled when
// mAdresarDat and mProgram read it.
TSorSlozka::TSorSlozka(QString souborNastaveni, QString adresarProgramu)
    : mSouborNastaveni(std::move(souborNastaveni))
    , mAdresarProgramu(std::move(adresarProgramu))
    , mAdresarDat(mAdresarProgramu)
    , mProgram(std::make_unique<platform::data::Database>(QStringLiteral("DBSorbel"), mAdresarProgramu, nullptr,
                                                          platform::data::Database::Access::ReadOnly))
{
}

// Defined here, where Database is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
TSorSlozka::~TSorSlozka() = default;

bool TSorSlozka::Start()
{
    const bool nastaveniJe = QFileInfo::exists(mSouborNastaveni);
    if (nastaveniJe) {
        const platform::text::IniFile ini(mSouborNastaveni);
        mCestaNastaveni = ini.readString(SekceDat, KlicCesty, mAdresarProgramu);
        // Settings may hold Windows paths; a relative one is the program folder's.
        mAdresarDat = QDir::cleanPath(platform::text::PathResolver(platform::text::Places::driveRoot())
                                          .resolve(mCestaNastaveni, mAdresarProgramu));
        mSlozkaNastaveni = mAdresarDat;
        // A missing key counts as Stanoviska; any other text than that turns the mode off.
        mStanoviska = ini.readString(SekceVkladani, KlicVkladani, VkladaniStanoviska) == VkladaniStanoviska;
    }
    QString slozka = mAdresarDat;
    TStavSlozky stav = OverSlozku(slozka);
    bool prazdna = stav.DataPrazdna;
    // Without a settings file the user is asked even if the program folder holds complete tables.
    if (!nastaveniJe || !stav.DataUplna) {
        if (!VyberSlozku(slozka, prazdna)) {
            platform::ui::interaction().message(QStringLiteral("Nebyla vybrána žádná databáze, program končí !"));
            return false;
        }
    }
    PouzijSlozku(slozka, prazdna);
    return true;
}

bool TSorSlozka::ZmenaAdresare()
{
    QString slozka;
    bool prazdna = false;
    if (!VyberSlozku(slozka, prazdna))
        return false;
    PouzijSlozku(slozka, prazdna);
    return true;
}

bool TSorSlozka::VyberSlozku(QString &slozka, bool &prazdna) const
{
    QString zacatek = mAdresarDat;
    for (;;) {
        const QString soubor = platform::ui::interaction().chooseOpenFile(QStringLiteral("Výběr adresáře s daty"),
                                                                         zacatek, QStringLiteral("*.db"));
        if (soubor.isEmpty())
            return false;
        const QFileInfo info(soubor);
        const QString kandidat = QDir::cleanPath(info.isDir() ? info.absoluteFilePath() : info.absolutePath());
        const TStavSlozky stav = OverSlozku(kandidat);
        if (stav.DataUplna) {
            slozka = kandidat;
            prazdna = stav.DataPrazdna;
            return true;
        }
        // A path that is no existing folder gets no offer of new tables; the loop asks again,
        // starting from it.
        if (QFileInfo(kandidat).isDir()
            && platform::ui::interaction().askYesNo(
                QStringLiteral("Databázové soubory jsou neúplné, mají se zrušit stávající a založit nové ?"))) {
            slozka = kandidat;
            // Reported as empty so that PouzijSlozku lets ZalozTabulky delete the incomplete set
            // and create all tables.
            prazdna = true;
            return true;
        }
        zacatek = kandidat;
    }
}

void TSorSlozka::PouzijSlozku(const QString &slozka, bool prazdna)
{
    // The old database is destroyed before the new one is constructed, so the two never overlap,
    // even when the same folder is chosen again.
    mData.reset();
    mData = std::make_unique<platform::data::Database>(NazevDatabaze, slozka);
    if (prazdna)
        ZalozTabulky(*mData);
    mVychoziLHC = UpgradeStruktury(*mData);
    // Reached only once the tables are ready; an exception above leaves the folder and the setting
    // as they were.
    mAdresarDat = slozka;
    // The folder the settings named keeps the settings' own spelling.
    platform::text::IniFile(mSouborNastaveni)
        .writeString(SekceDat, KlicCesty, slozka == mSlozkaNastaveni ? mCestaNastaveni : slozka);
}

void TSorSlozka::UlozVkladani(bool stanoviska) const
{
    platform::text::IniFile(mSouborNastaveni)
        .writeString(SekceVkladani, KlicVkladani, stanoviska ? VkladaniStanoviska : QStringLiteral("Celkove"));
}

platform::data::Database &TSorSlozka::Data() const
{
    if (!mData)
        throw platform::data::DataError(QStringLiteral("Adresář s daty není vybrán."));
    return *mData;
}

} // namespace sorbel
