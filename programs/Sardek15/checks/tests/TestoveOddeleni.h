#pragma once

#include "programs/Sardek15/checks/Kontroly.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "platform/ui/ScopedInteraction.h"

#include <QList>

#include <initializer_list>
#include <span>
#include <ostream>

// A compartment built in code, element by element, with the scripted
// interaction service, for the tests of the walk and the catalogue.

/// The rows a walk writes, kept in a list.
class TSeznamChyb final : public TZapisovacChyb
{
public:
    void Zapis(const TRadekChyby &radek) override { Radky.append(radek); }
    QList<TRadekChyby> Radky;
};

/// The set of just these numbers.
[[nodiscard]] TMnozinaKontrol Jen(std::initializer_list<int> cisla);
/// The set of the numbers of a catalogue file.
[[nodiscard]] TMnozinaKontrol JenCisla(std::span<const TKontrola> kontroly);

void PrintTo(const TRadekChyby &radek, std::ostream *os);
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList &texty, std::ostream *os)
{
    *os << '[' << texty.join(QStringLiteral("|")).toStdString() << ']';
}

class TTestoveOddeleni
{
public:
    explicit TTestoveOddeleni(int odd = 7);

    [[nodiscard]] TOddeleni &Oddeleni() const { return *mOddeleni; }
    TDilec &Dilec(const QString &dil);
    TPorost &Porost(TDilec &dilec, const QString &por);
    TPorostniSkupina &Skupina(TPorost &porost, const QString &psk);
    TEtaz &Etaz(TPorostniSkupina &skupina, const QString &etaz, int vek = 0);
    TDrevina &Drevina(TEtaz &etaz, const QString &zkratka);
    TPoskozeni &Poskozeni(TDrevina &drevina, int druh);
    TKategorie1 &Kategorie(TPorost &porost, const QString &kategorie);
    TZalesneni &Zalesneni(TEtaz &etaz, const QString &drevina);
    TBezlesi &Bezlesi(TPorost &porost, int cislo);
    TJinyPozemek &JinyPozemek(TPorost &porost, int cislo);
    TOstatni &Ostatni(TPorost &porost, int cislo);

    /// The walk of the compartment with that set: the rows it wrote.
    [[nodiscard]] QList<TRadekChyby> Kontroluj(const TMnozinaKontrol &mnozina,
                                               const TKatalogKontrol &katalog = TKatalogKontrol::Vestaveny());

    platform::ui::ScopedInteraction mUi;

private:
    TLHC mLhc;
    TOddeleni *mOddeleni;
};
