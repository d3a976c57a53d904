/*
 * Reads old-plan records one at a time, from a text file or a dBase table, and gives the fields of
 * the current one through D(). The name set before Open picks the source, and from then on
 * mTabulka being set decides which way First, Next, Eof and D go. For text, every new
 * sub-compartment also takes the next record of the description file, so both files must move in
 * step from their starts. The unit header and the compartments are filled by free functions that
 * get this reader and draw on its current record.
 */
#include "forest/database/stare/UnivStareLHPSoubor.h"

#include "forest/database/stare/PopisyTLH.h"
#include "forest/database/stare/StaraVeta.h"
#include "forest/database/stare/StaraVetaStrom.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "platform/dbase/Table.h"
#include "platform/ui/Interaction.h"

#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace {

/// The position (from 0) of D8, the sub-compartment letter.
constexpr int PoziceDilce = 16;

void Zprava(const QString &Text)
{
    platform::ui::interaction().message(Text);
}

} // namespace

TUnivStareLHPSoubor::TUnivStareLHPSoubor() : mPopis(std::make_unique<TOwPopisText>()) {}

TUnivStareLHPSoubor::~TUnivStareLHPSoubor() = default;

void TUnivStareLHPSoubor::Open()
{
    // Closing first means that an Open that throws leaves an empty reader with Eof true, not the
    // previous file.
    Close();
    if (mJmenoSouboru.toUpper().contains(QStringLiteral(".DBF"))) {
        try {
            mTabulka = std::make_unique<platform::dbase::Table>(platform::dbase::Table::open(mJmenoSouboru));
        } catch (const std::exception &chyba) {
            throw std::runtime_error(QStringLiteral("Nemohu otevřít soubor LHP160 \"%1\": %2")
                                         .arg(mJmenoSouboru, QString::fromUtf8(chyba.what()))
                                         .toStdString());
        }
        // Field n lands at index n - 1, where D() looks it up; a field without a column keeps its
        // place as -1.
        for (int n = 1; n <= PocetPoliStareVety; ++n)
            mSloupce.append(mTabulka->fieldIndex(u'D' + QString::number(n)));
        DalsiRadekTabulky(0);
        return;
    }
    mText = std::make_unique<QFile>(mJmenoSouboru);
    if (!mText->open(QIODevice::ReadOnly)) {
        mText.reset();
        throw std::runtime_error(
            QStringLiteral("Nemohu otevřít soubor LHP160 \"%1\"").arg(mJmenoSouboru).toStdString());
    }
    // The descriptions must be open before the first Next, which already reads the one for the
    // first record.
    OtevriPopisy();
    Next();
}

void TUnivStareLHPSoubor::OtevriPopisy()
{
    const QString jmeno = SouborPopisuTLH(mJmenoSouboru);
    // The name is noted before the file is tried and the set outlives Close, so opening the same
    // records again repeats no message.
    const bool ohlaseno = mOhlasenePopisy.contains(jmeno);
    mOhlasenePopisy.insert(jmeno);
    if (!QFileInfo(jmeno).isFile()) {
        if (!ohlaseno)
            Zprava(QStringLiteral("Soubor popisů porostů \"%1\" nebyl nalezen, porosty budou načteny bez popisů.")
                       .arg(jmeno));
        return;
    }
    mPopisy = std::make_unique<QFile>(jmeno);
    if (!mPopisy->open(QIODevice::ReadOnly)) {
        mPopisy.reset();
        if (!ohlaseno)
            Zprava(QStringLiteral("Nemohu otevřít textový soubor \"%1\"").arg(jmeno));
    }
}

void TUnivStareLHPSoubor::Close()
{
    mText.reset();
    mPopisy.reset();
    mTabulka.reset();
    mSloupce.clear();
    mHodnotyTabulky.clear();
    mRadek.clear();
    mPopisPlatny = false;
    mPopisChybel = false;
    mKonec = true;
    mKlicPopisu = -1;
}

void TUnivStareLHPSoubor::First()
{
    if (mTabulka) {
        DalsiRadekTabulky(0);
        return;
    }
    if (!mText)
        return;
    // Without forgetting the key, a first record of the same sub-compartment as the current one
    // would read no description although that file is rewound.
    mKlicPopisu = -1;
    mPopisPlatny = false;
    mPopisChybel = false;
    mText->seek(0);
    if (mPopisy)
        mPopisy->seek(0);
    Next();
}

void TUnivStareLHPSoubor::Next()
{
    if (mTabulka) {
        DalsiRadekTabulky(mRadekTabulky + 1);
        return;
    }
    // The end is noticed only by the call after the last line, so the last record is still handed
    // out.
    if (!mText || mText->atEnd()) {
        mKonec = true;
        return;
    }
    mKonec = false;
    QByteArray radek = mText->readLine();
    if (mText->error() != QFileDevice::NoError) {
        // A file that cannot be read further ends, so that every walk ends.
        Zprava(QStringLiteral("chyba TUnivStareLHP.Next 7"));
        mKonec = true;
        return;
    }
    while (radek.endsWith('\n') || radek.endsWith('\r'))
        radek.chop(1);
    mRadek = radek.left(DelkaStareVety);
    if (mPopisy)
        SledujPopis();
}

void TUnivStareLHPSoubor::SledujPopis()
{
    if (mRadek.size() <= PoziceDilce) {
        Zprava(QStringLiteral("chyba TUnivStareLHP.Next 10"));
        return;
    }
    // Compartment 1 with letter "a" (byte 97) gives 1 * 100 + 97 = 197; records with an unchanged
    // key share one description.
    const qint32 klic = TextNaCislo(D(7)) * 100 + quint8(mRadek.at(PoziceDilce));
    if (klic == mKlicPopisu)
        return;
    mKlicPopisu = klic;
    // The description file is read in sequence: the n-th sub-compartment
    // of the records takes its n-th record.
    const QByteArray zaznam = mPopisy->read(DelkaZaznamuPopisu);
    mPopisPlatny = zaznam.size() == DelkaZaznamuPopisu;
    if (mPopisPlatny) {
        NactiZaznamPopisu(*mPopis, zaznam);
    } else if (!mPopisChybel) {
        mPopisChybel = true;
        Zprava(QStringLiteral("Nešel načíst popis file"));
    }
}

void TUnivStareLHPSoubor::DalsiRadekTabulky(int Od)
{
    // Rows marked as deleted are skipped. Past the last row the values are emptied, so D() then
    // gives empty strings.
    mRadekTabulky = Od;
    while (mRadekTabulky < mTabulka->recordCount() && mTabulka->isDeleted(mRadekTabulky))
        ++mRadekTabulky;
    mHodnotyTabulky = Eof() ? QVariantList() : mTabulka->record(mRadekTabulky).values;
}

bool TUnivStareLHPSoubor::Eof() const
{
    return mTabulka ? mRadekTabulky >= mTabulka->recordCount() : mKonec;
}

QString TUnivStareLHPSoubor::D(int Cislo) const
{
    if (!mTabulka)
        return PoleZRadku(mRadek, Cislo);
    const int sloupec = mSloupce.value(Cislo - 1, -1);
    return sloupec < 0 ? QString() : mHodnotyTabulky.value(sloupec).toString();
}

const TOwPopisText *TUnivStareLHPSoubor::Popis() const
{
    return mPopisPlatny ? mPopis.get() : nullptr;
}

void TUnivStareLHPSoubor::NactiLHC_LHP(TLHC &LHC)
{
    ::NactiLHC_LHP(LHC, *this);
}

std::unique_ptr<TOddeleni> TUnivStareLHPSoubor::NactiOddeleni_LHP(platform::ui::Progress *Prubeh)
{
    // The leading :: is needed, since the plain name would find this member instead of the free
    // function.
    return ::NactiOddeleni_LHP(*this, Prubeh);
}
