#pragma once

#include "programs/Folivar15/areatables/PlochovaTabulka.h"
#include "programs/Folivar15/areatables/Strankovani.h"

#include "forest/model/lesmiry/E_LesOddTabulkyPloch.h"

#include <QList>
#include <QVariant>

#include <array>

// One run of the area table: the page state, the heading and the rows.

class TBezlesi;
class TLesniPlosnyPrvek;
class TPorost;

/// Columns 1..27 of the area table.
inline constexpr int PocetSloupcu = 27;
/// The first and last land-use column.
inline constexpr int PrvniSloupecVyuziti = 8;
inline constexpr int PosledniSloupecVyuziti = PrvniSloupecVyuziti + PocetDruhuVyuziti - 1;
/// The last non-forest column (DB).
inline constexpr int PosledniSloupecBezlesi = PrvniSloupecVyuziti + PocetDruhuBezlesi - 1;

class TPlochovaTabulka
{
public:
    TPlochovaTabulka(const TVolbyPlochoveTabulky &volby, qint32 &strana);

    /// The compartment of the options; whether its last page was output.
    bool Oddeleni(TOddeleni &oddeleni);
    /// The unit sum; whether its last page was output.
    bool Souhrn();

private:
    /// The right edge of the table.
    [[nodiscard]] int Pravy() const { return mVolby.majitelVKazdemRadku ? mX[26] : mX[27]; }

    /// A row of a stand block before it is drawn.
    struct TRadek
    {
        enum class Druh : quint8 { Katastr, Bezlesi, Jiny, Ostatni } druh;
        /// The cadastral row (from 1), or the plot.
        int katastr = 0;
        TLesniPlosnyPrvek *pozemek = nullptr;
        int vyska = 0;
    };

    // Pages (PlochovaTabulkaStrana.cpp).
    [[nodiscard]] platform::canvas::Canvas &Platno() { return mStrany.Platno(); }
    void Pismo(int velikost, bool tucne = false);
    [[nodiscard]] int Sirka(double cm) const;
    [[nodiscard]] int Vyska(double cm) const;
    [[nodiscard]] bool Anglicky() const { return mVolby.jazyk == 2; }
    void Zacatek();
    void Sloupce();
    void Zahlavi();
    void ZahlaviTexty();
    void ZahlaviCary();
    void Zlom();
    /// Breaks the page when `vyska` from the cursor on would reach below the
    /// bottom limit, unless the page holds nothing below its heading yet.
    void Kontrola(int vyska);
    void Cara(int x1, int y1, int x2, int y2, int sirka, bool teckovana = false);

    // Rows (PlochovaTabulkaRadky.cpp).
    void Porost(TPorost &porost, bool prvni, bool posledni);
    [[nodiscard]] QList<TRadek> RadkyPorostu(TPorost &porost);
    [[nodiscard]] bool VejdeSe(int sloupec, const QString &text);
    void RadekKatastru(TPorost &porost, int radek, int vyska);
    void RadekPozemku(TPorost &porost, TLesniPlosnyPrvek &pozemek, bool bezlesi, int vyska);
    void RadekOstatnich(TPorost &porost, TLesniPlosnyPrvek &pozemek);
    void SoucetPorostu(TPorost &porost);
    void SoucetOddeleni();
    void SouctovyPas();
    /// Cells of a total row: wooded land, the 17 kinds of land use, PUPFL and
    /// land outside PUPFL.
    void SoucetBunky(double porostni, const std::array<double, PocetDruhuVyuziti> &vyuziti, double pupfl,
                     double ostatni);
    /// The land-use cell of column `sloupec` (also the DB or DJ column of an
    /// unknown code).
    void BunkaVyuziti(int sloupec, double plocha, int y);
    void Cislo(int sloupec, double plocha, int presnost, int y);
    void Bunka(int sloupec, const QString &text, int vyska);
    void BunkaKategorie(TPorost &porost);
    void SvisleCary(int horni, int dolni, bool detail);
    void KonecDetailu(int vyska);
    [[nodiscard]] QString Majitel(TPorost &porost) const;
    void Zaznam(const TZaznam &hodnoty);
    void Rtf(const QStringList &bunky, int velikost, bool tucne);

    const TVolbyPlochoveTabulky &mVolby;
    qint32 &mStrana;
    TStrankovani mStrany;
    TPametPloch mPamet;
    TOddeleni *mOddeleni = nullptr;
    std::unique_ptr<TSumarLHC> mSumar;
    int mW = 0, mH = 0;
    /// Top of the table, bottom of the heading, row height, text inset.
    int mT = 0, mB = 0, mR = 0, mOdsazeni = 0;
    int mDole = 0;
    int mY = 0;
    bool mPrava = false;
    std::array<int, PocetSloupcu + 1> mX{};
};

/// Fixed point with two decimals at the precision (significant digits).
[[nodiscard]] QString Plocha(double hodnota, int presnost);
/// The Czech heading of a column of the page (1..27), its lines joined by
/// blanks; with `majitel` column 5 is the owner's.
[[nodiscard]] QString NadpisSloupce(int sloupec, bool majitel = false);
