/*
 * Loads a chosen table whole into memory as text and answers look-ups from there, so the table is
 * not read again after the constructor. The constructor keeps the rows in table order and, when
 * there is an ODDELENI column, a second copy of each under its compartment number. SeradRadky
 * reorders a list the caller owns, and VyberSouborTabulky stands apart from the class and supplies
 * a path.
 */
#include "programs/Quarnex15/vyber/UzivatelskaTabulka.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

TUzivatelskaTabulka::TUzivatelskaTabulka(const QString &Soubor) : mSoubor(Soubor)
{
    const QFileInfo info(Soubor);
    // Read only and without our folder lock: the user's table stays theirs.
    platform::data::Database slozka(QStringLiteral("UzivatelskaTabulka"), info.absolutePath(), nullptr,
                                    platform::data::Database::Access::ReadOnly);
    const std::unique_ptr<platform::data::Table> tabulka = slozka.openTable(info.fileName());
    for (const platform::data::FieldDef &pole : tabulka->fields())
        mSloupce.append(pole.name);
    const int oddeleni = Sloupec(u"ODDELENI");
    for (tabulka->first(); !tabulka->eof(); tabulka->next()) {
        TRadek radek;
        radek.reserve(mSloupce.size());
        for (int i = 0; i < mSloupce.size(); ++i)
            radek.append(tabulka->asString(i));
        // The number is rounded before it becomes a key, so a cell read as 11.9999 lands under 12.
        // The row is copied here, before the move below takes its contents.
        if (oddeleni >= 0)
            mPodleOddeleni[qint32(std::lround(CisloBunky(radek[oddeleni])))].append(radek);
        mRadky.append(std::move(radek));
    }
}

int TUzivatelskaTabulka::Sloupec(QStringView Jmeno) const
{
    for (int i = 0; i < mSloupce.size(); ++i)
        if (QStringView(mSloupce[i]).compare(Jmeno, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

const QList<TUzivatelskaTabulka::TRadek> &TUzivatelskaTabulka::RadkyOddeleni(qint32 Oddeleni) const
{
    // A static empty list, because the function returns a reference that has to outlive the call.
    static const QList<TRadek> zadne;
    const auto it = mPodleOddeleni.constFind(Oddeleni);
    return it == mPodleOddeleni.cend() ? zadne : *it;
}

double CisloBunky(const QString &Text)
{
    return TextNaReal(Text);
}

void SeradRadky(QList<TUzivatelskaTabulka::TRadek> &Radky,
                const std::function<bool(const TUzivatelskaTabulka::TRadek &, const TUzivatelskaTabulka::TRadek &)> &Mene)
{
    std::stable_sort(Radky.begin(), Radky.end(), Mene);
}

QString VyberSouborTabulky(const QString &Klic, const QString &Vychozi, const QString &Titulek)
{
    const QString vqv = SouborNastaveni(QStringLiteral("vqv.ini"));
    const QString sekce = QStringLiteral("DATABASE");
    const QString posledni = CestaVyhledavani(CtiZIni(vqv, sekce, Klic, Vychozi));
    const QString soubor =
        VyhledejSouborVAdresari(QFileInfo(posledni).path(), Titulek, QStringLiteral("*.DBF;*.DB"), 0, true);
    // A cancelled choice leaves here before the write, so the remembered file stays as it was.
    if (soubor == NicSeNevybralo || soubor.isEmpty())
        return {};
    ZapisDoIni(vqv, sekce, Klic, soubor);
    return soubor;
}
