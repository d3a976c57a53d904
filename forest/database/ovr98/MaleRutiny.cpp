/*
 * Answers small questions for the table code: whether a data set has a row to read, what a value
 * is to hundredths, and which names a set holds.
 */
#include "forest/database/ovr98/MaleRutiny.h"

#include "forest/model/obec/LesniStringList.h"
#include "framework/elements/Elements.h"
#include "platform/data/Table.h"

bool JeDatasetPrazdny(const platform::data::Table *Dataset)
{
    return !Dataset || !Dataset->isOpen() || Dataset->isEmpty();
}

double ZaokrouhliNaSetiny(double Hodnota)
{
    return Zaokrouhli2(Hodnota);
}

QString SeznamRuznychJmen(TEntity &Mnozina)
{
    // The list is kept between commas, so that a name is found only whole.
    QString seznam = QStringLiteral(",");
    for (int i = 0; i < Mnozina.GetCount(); ++i) {
        const QString jmeno = Mnozina.GetElement(i)->GetName();
        if (!seznam.contains(u',' + jmeno + u','))
            seznam += jmeno + u',';
    }
    // Names A, B, A build ",A,B,", and cutting both ends leaves "A,B"; for an empty set the single
    // comma goes here.
    seznam.remove(0, 1);
    seznam.chop(1);
    return seznam;
}
