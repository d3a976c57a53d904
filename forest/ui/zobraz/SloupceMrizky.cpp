/*
 * Applies a window's column table to a grid by changing the grid's column descriptors, found by
 * property name, and then has the grid set its columns from them. One function sets how columns
 * look, the other only their order.
 */
#include "forest/ui/zobraz/SloupceMrizky.h"

#include "forest/model/obec/ELesObec.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/ui/zobraz/U_ZobrazGrid.h"

#include <stdexcept>

void NastavSloupceMrizky(TStringGridMuj &mrizka, std::span<const TSloupecOkna> sloupce)
{
    // Hiding everything first means that a column missing from the table stays hidden, whatever an
    // earlier layout showed.
    for (TVlastnostiSloupcu *popis : PrvkyMnoziny<TVlastnostiSloupcu>(mrizka.VlastnostiSloupcu()))
        NastavViditelnost(popis, false);
    for (const TSloupecOkna &sloupec : sloupce) {
        const QString property = QString::fromUtf8(sloupec.Property);
        TVlastnostiSloupcu *popis = PopisSloupce(mrizka, property);
        if (!popis)
            throw std::logic_error("grid " + mrizka.objectName().toStdString() + " has no column "
                                   + property.toStdString());
        NastavViditelnost(popis, sloupec.Viditelny);
        NastavSirkuSloupce(popis, sloupec.Sirka);
        NastavNadpisSloupce(popis, QString::fromUtf8(sloupec.Nadpis));
        NastavZarovnani(popis, sloupec.Zarovnani);
        NastavPocetZnaku(popis, sloupec.PocetZnaku);
        NastavTypPolozky(popis, QChar(sloupec.TypPolozky));
        NastavDesMista(popis, sloupec.DesMista);
    }
    mrizka.NastavSloupce();
}

TVlastnostiSloupcu *PopisSloupce(TStringGridMuj &mrizka, const QString &property)
{
    for (TVlastnostiSloupcu *popis : PrvkyMnoziny<TVlastnostiSloupcu>(mrizka.VlastnostiSloupcu()))
        if (PropertaSloupce(popis).compare(property, Qt::CaseInsensitive) == 0)
            return popis;
    return nullptr;
}

void SeradSloupceMrizky(TStringGridMuj &mrizka, std::span<const TSloupecOkna> sloupce)
{
    TVlastnostiSloupcuMN *popisy = mrizka.VlastnostiSloupcu();
    QList<TElement *> poradi;
    for (const TSloupecOkna &sloupec : sloupce)
        poradi.append(PopisSloupce(mrizka, QString::fromUtf8(sloupec.Property)));
    // Descriptors A, B, C, D with a table naming C and A end up as C, A, B, D.
    for (int i = 0; i < popisy->GetCount(); ++i)
        if (!poradi.contains(popisy->GetElement(i)))
            poradi.append(popisy->GetElement(i));
    // Written back only once the whole order is known, since PutElement replaces entries the loop
    // above still has to read.
    for (int i = 0; i < int(poradi.size()); ++i)
        popisy->PutElement(i, poradi[i]);
    mrizka.NastavSloupce();
}
