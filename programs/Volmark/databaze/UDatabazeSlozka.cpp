#include "programs/Volmark/databaze/UDatabazeSlozka.h"

#include "platform/data/DataError.h"
#include "platform/data/Database.h"
#include "platform/text/IniFile.h"
#include "platform/ui/Interaction.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString Sekce = QStringLiteral("DataBase");
const QString Klic = QStringLiteral("Path");

} // namespace

TFDatabaze::TFDatabaze(QString souborNastaveni, QString slozkaProgramu)
    : mSouborNastaveni(std::move(souborNastaveni))
    , mSlozka(std::move(slozkaProgramu))
{
}

TFDatabaze::~TFDatabaze() = default;

bool TFDatabaze::VyberData()
{
    bool zNastaveni = false;
    if (QFileInfo::exists(mSouborNastaveni)) {
        const QString slozka = platform::text::IniFile(mSouborNastaveni).readString(Sekce, Klic, QString());
        if (!slozka.isEmpty() && QFileInfo(slozka).isDir()) {
            mSlozka = slozka;
            zNastaveni = true;
        }
    }
    mStav = OverSlozkuDat(mSlozka);
    if (zNastaveni && mStav.DataUplna) {
        PouzijSlozku(mSlozka);
    } else if (!VyberSlozkuDat()) {
        platform::ui::interaction().message(QStringLiteral("Nebyla vybrána žádná databáze, program končí !"));
        return false;
    }
    ZapisSlozku();
    return true;
}

bool TFDatabaze::VyberSlozkuDat()
{
    QString slozka = mSlozka;
    TStavSlozky stav;
    do {
        const QString vybrana =
            platform::ui::interaction().chooseFolder(QStringLiteral("Výběr složky s databází"), slozka);
        if (vybrana.isEmpty())
            return false;
        slozka = QDir::cleanPath(vybrana);
        stav = OverSlozkuDat(slozka);
        if (!stav.DataUplna && !stav.DataPrazdna
            && platform::ui::interaction().askYesNo(QStringLiteral("Databázové soubory jsou neúplné, mají se založit nové ?"))) {
            platform::data::Database db(NazevDatabaze, slozka);
            ZrusTabulky(db);
            stav = {true, true};
        }
    } while (!stav.DataUplna);
    mSlozka = slozka;
    PouzijSlozku(slozka);
    return true;
}

void TFDatabaze::PouzijSlozku(const QString &slozka)
{
    mDatabaze.reset();
    mDatabaze = std::make_unique<platform::data::Database>(NazevDatabaze, slozka);
    if (OverSlozkuDat(slozka).DataPrazdna)
        ZalozTabulky(*mDatabaze);
    mStav = OverSlozkuDat(slozka);
    if (mStav.DataUplna)
        UpravTabulky(*mDatabaze);
}

void TFDatabaze::ZapisSlozku() const
{
    platform::text::IniFile nastaveni(mSouborNastaveni);
    nastaveni.writeString(Sekce, Klic, mSlozka);
}

platform::data::Database &TFDatabaze::Databaze() const
{
    if (!mDatabaze)
        throw platform::data::DataError(QStringLiteral("Databáze porostů není vybrána."));
    return *mDatabaze;
}
