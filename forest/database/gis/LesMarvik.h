#pragma once

#include "forest/database/gis/TabulkaPloch.h"

#include <QByteArray>
#include <QString>

#include <memory>

// The finder of the GIS area tables P0110 (areas of stand groups and plots)
// and P0135 (felling values): it locates a table on disk, remembers where
// (vqv.ini [DATABASE] MARVIK, P0135 under MARVIK_P0135), and selects the rows of one compartment, or of
// one sub-compartment, stand or stand group. It asks the user for another
// table while the one found is faulty. It never writes to the tables. A
// finder may serve many compartments: a table is read once while its file
// stays unchanged.

class tMarvikNacti
{
public:
    /// The rows selected by VyhledejP0110 (empty before).
    [[nodiscard]] const TRadkyPloch &Q_P0110() const { return mQ_P0110; }
    /// The whole table VyhledejP0110 found last, from which the transfer
    /// creates missing plots; nil before.
    [[nodiscard]] std::shared_ptr<const TTabulkaPloch> Q_P0110BzlJineOst() const { return mTabulkaP0110; }
    /// The rows of one group or plot, one per cadastral piece.
    [[nodiscard]] const TRadkyPloch &Q_P0110BzlJineOstPoKatastrech() const { return mQ_PoKatastrech; }
    /// The rows selected by VyhledejP0135.
    [[nodiscard]] const TRadkyPloch &Q_P0135() const { return mQ_P0135; }
    /// The distinct compartment numbers (column ODDELENI) of the table.
    [[nodiscard]] const TRadkyPloch &Q_P0110ODD() const { return mQ_P0110ODD; }

    /// Full path of the area table last found without a fault.
    QString AdresarMarviku;

    /// Finds P0110 and selects by level: 0 compartment, 1 sub-compartment
    /// DIL, 2 stand POR, 3 stand group PSK (blanks removed), any other the
    /// whole table. With `ZobrazitVyber` false the remembered table is tried
    /// before the chooser is shown. False when the user gave up.
    bool VyhledejP0110(qint32 ODD, const QString &DIL, const QString &POR, const QString &PSK, bool ZobrazitVyber,
                       int Uroven);
    /// The same for P0135, always by compartment.
    bool VyhledejP0135(qint32 ODD, bool ZobrazitVyber);
    /// Selects the distinct compartments of the table named by AdresarMarviku;
    /// reports "Nemohu otevřít tabulku P0110ODD" when it cannot be read.
    void vyhledejQ_P0110ODD();
    /// Selects every row of one stand group or plot from P0110 in the folder
    /// of AdresarMarviku (ODDELENI compared as text).
    void VyhledejQ_P0110BzlJineOstPoKatastrech(const QString &ODD, const QString &DIL, const QString &POR,
                                                const QString &PSK);

    /// The table of that path, read anew only when its file changed. Throws
    /// the engine's error when it cannot be read.
    [[nodiscard]] std::shared_ptr<const TTabulkaPloch> Tabulka(const QString &Cesta);

private:
    struct TDruhTabulky;
    bool Vyhledej(const TDruhTabulky &Druh, qint32 ODD, bool ZobrazitVyber, const TTabulkaPloch::TPodminka &Podminka,
                  bool PodleOddeleni, TRadkyPloch &Vysledek, std::shared_ptr<const TTabulkaPloch> &Tabulka);

    TRadkyPloch mQ_P0110, mQ_P0135, mQ_P0110ODD, mQ_PoKatastrech;
    std::shared_ptr<const TTabulkaPloch> mTabulkaP0110, mTabulkaP0135;
    /// The tables read, with the time and size of their files.
    struct TNactena
    {
        std::shared_ptr<const TTabulkaPloch> Tabulka;
        qint64 Cas = 0;
        qint64 Velikost = 0;
    };
    QHash<QString, TNactena> mNactene;
    /// The table a search without the chooser found last, and what named
    /// it: the settings file with its bytes, the key, the drives' root.
    struct TZapamatovana
    {
        QString Nastaveni, Koren, Klic;
        QByteArray Obsah;
        QString Ulozena, Kandidat;
        [[nodiscard]] bool StejnySoubor(const TZapamatovana &Jina) const
        {
            return !Nastaveni.isEmpty() && Nastaveni == Jina.Nastaveni && Koren == Jina.Koren && Klic == Jina.Klic
                   && Obsah == Jina.Obsah;
        }
    };
    TZapamatovana mZapamatovana;
    /// The settings file as it is now, for the key `Klic`: the one found
    /// last while it opens, else the one the settings folder names.
    [[nodiscard]] TZapamatovana Nastaveni(const QString &Klic) const;
};
