#include "forest/database/ovr98/PridelNoveID.h"

#include "platform/data/Table.h"
#include "platform/ui/Interaction.h"

#include <QFileInfo>

#include <algorithm>
#include <exception>

namespace {

using platform::data::Table;

// Reservations start small (one write covers a typical edit) and double up
// to a bound, so a save of n rows writes a counter O(log n) times.
constexpr qint64 kPrvniBlok = 16;
constexpr qint64 kNejvetsiBlok = 4096;

} // namespace

void PostIfEditing(Table &Tabulka)
{
    if (Tabulka.state() != Table::State::Browse)
        Tabulka.post();
}

TCitacID::TCitacID(Table &TabulkaID)
    : mTabulkaID(TabulkaID)
{
    PostIfEditing(mTabulkaID);
    mTabulkaID.setIndexFieldNames(QStringLiteral("TABULKA"));
}

qint64 TCitacID::NactiCitac(const QString &NazevCitace)
{
    if (!mTabulkaID.findKey({NazevCitace})) {
        ZapisCitac(NazevCitace, 0);
        return 0;
    }
    return mTabulkaID.isNull(u"ID") ? 0 : mTabulkaID.asInteger(u"ID");
}

void TCitacID::ZapisCitac(const QString &NazevCitace, qint64 Hodnota)
{
    if (mTabulkaID.findKey({NazevCitace})) {
        mTabulkaID.edit();
    } else {
        mTabulkaID.append();
        mTabulkaID.setValue(u"TABULKA", NazevCitace);
    }
    mTabulkaID.setValue(u"ID", Hodnota);
    mTabulkaID.post();
}

qint64 TCitacID::DalsiID(const QString &NazevCitace)
{
    Stav &stav = mCitace[NazevCitace];
    if (stav.Posledni >= stav.Rezervovano) {
        // Read and raise: another counter on the table may have reserved
        // since; its identifiers are passed over.
        stav.Posledni = std::max(stav.Posledni, NactiCitac(NazevCitace));
        const qint64 blok = stav.Blok == 0 ? kPrvniBlok : std::min(stav.Blok * 2, kNejvetsiBlok);
        ZapisCitac(NazevCitace, stav.Posledni + blok);
        stav.Rezervovano = stav.Posledni + blok;
        stav.Blok = blok;
    }
    return ++stav.Posledni;
}

void TCitacID::Uloz()
{
    if (mDrzet)
        return;
    for (auto it = mCitace.begin(); it != mCitace.end(); ++it) {
        // Only the unused end of its own reservation goes back: when the
        // stored value moved on, another counter reserved above it.
        if (it->Rezervovano != it->Posledni) {
            if (NactiCitac(it.key()) == it->Rezervovano)
                ZapisCitac(it.key(), it->Posledni);
            it->Rezervovano = it->Posledni;
        }
        it->Blok = 0;
    }
}

void TCitacID::Zahod()
{
    mCitace.clear();
}

TRezervaceBehu::TRezervaceBehu(TCitacID &Citac)
    : mCitac(Citac)
{
    mCitac.mDrzet = true;
}

TRezervaceBehu::~TRezervaceBehu()
{
    mCitac.mDrzet = false;
    mCitac.Zahod();
}

void TRezervaceBehu::Uloz()
{
    mCitac.mDrzet = false;
    mCitac.Uloz();
}

TZahodPriChybe::TZahodPriChybe(TCitacID &Citac)
    : mCitac(Citac)
    , mVyjimky(std::uncaught_exceptions())
{
}

TZahodPriChybe::~TZahodPriChybe()
{
    if (std::uncaught_exceptions() > mVyjimky)
        mCitac.Zahod();
}

void PridelNoveID(TCitacID &Citac, Table &Tabulka, const QString &NazevCitace)
{
    const qint64 id = Citac.DalsiID(NazevCitace);
    if (Tabulka.state() == Table::State::Browse)
        Tabulka.edit();
    Tabulka.setValue(u"ID", id);
    Tabulka.post();
    if (!Tabulka.isEmpty())
        Tabulka.edit();
    else
        platform::ui::interaction().message(QStringLiteral("Po přidání ID nejsou v tabulce \"%1\" žádné řádky.")
                                                .arg(QFileInfo(Tabulka.path()).completeBaseName()));
}

void PridejRadek(Table &Tabulka, const Table &Rodic, TCitacID &Citac, const QString &NazevCitace, int DruhVykonu)
{
    Tabulka.append(); // the table's rules run
    Tabulka.setValue(u"VAZBA", Rodic.value(u"ID"));
    if (DruhVykonu >= 0)
        Tabulka.setValue(u"N_Druh_vykonu", DruhVykonu);
    // A rule that stored the new row has given it an ID from the same
    // counter. The ID goes into the edit buffer: the writer that fills the
    // row posts it, so that a new row is written once.
    if (!NazevCitace.isEmpty() && (Tabulka.state() == Table::State::Insert || Tabulka.isNull(u"ID"))) {
        const qint64 id = Citac.DalsiID(NazevCitace);
        Tabulka.edit();
        Tabulka.setValue(u"ID", id);
    }
}
