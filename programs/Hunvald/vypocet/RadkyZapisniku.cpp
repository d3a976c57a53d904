/*
 * Turns the element tree of a compartment into form lines. ZapisOddeleni walks sub-compartments,
 * stands, groups, storeys and species, copies each storey into plain values and hands them to a
 * TZapisPorostu made for that stand. That object keeps the current slot and the number of finished
 * lines, opens a continuation line when a slot is needed beyond the sixth, and pads the stand at
 * the end. Konec must therefore follow the last storey of a stand, and a new writer starts the
 * next one with its count at zero.
 */
#include "programs/Hunvald/vypocet/RadkyZapisniku.h"

#include "programs/Hunvald/vypocet/HunvaldDB.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/sesity/LesSestavyCteni.h"
#include "platform/data/NewRows.h"
#include "platform/ui/Interaction.h"

namespace {

/// The group's terrain type as a whole number; NULL when it is empty and,
/// after a warning naming the group, when it is no whole number.
QVariant TerenniTyp(TPorostniSkupina &skupina, const QString &kod)
{
    const QString text = LES_POLE(TPorostniSkupina, "TER_TYP").Text(skupina).trimmed();
    if (text.isEmpty())
        return {};
    bool cislo = false;
    const int typ = text.toInt(&cislo);
    if (cislo)
        return typ;
    platform::ui::interaction().warning(
        QStringLiteral("Terénní typ \"%1\" skupiny %2 %3 není celé číslo, do zápisníku se nepíše.")
            .arg(text, kod, skupina.PSK().trimmed()));
    return {};
}

// Each row of the text ends in CR LF, the last one included. The result may be longer than
// POR_TEXT holds; Nastav cuts it when the line is written.
QString TextPorostu(TPorost &porost)
{
    QString text;
    for (const QString &radek : porost.POR_TEXT())
        text += radek + QStringLiteral("\r\n");
    return text;
}

TDrevinaZapisniku Drevina(TDrevina &drevina)
{
    const auto cele = [&drevina](const TCteniVlastnosti &pole) { return qint64(pole.Cislo(drevina)); };
    // The values stand in the order of TPoleSlotu from SlotDR_ZKR to SlotDR_ZAS_CEL, since Etaz
    // turns their index straight into a field position and reads the stock at SlotDR_ZAS_CEL.
    TDrevinaZapisniku vysledek{
        {drevina.DR_ZKR(), cele(LES_POLE(TDrevina, "ZAST")), cele(LES_POLE(TDrevina, "VYSKA")),
         cele(LES_POLE(TDrevina, "TLOUSTKA")), cele(LES_POLE(TDrevina, "BON_A")),
         LES_POLE(TDrevina, "IMISE").Text(drevina), cele(LES_POLE(TDrevina, "DR_ZAS_CEL"))},
        {}};
    // A species that has no damage set yields an empty list and thus takes exactly one slot.
    if (TPoskozeniMN *mnozina = drevina.ExistujiciPoskozeniMN())
        for (TPoskozeni *poskozeni : PrvkyMnoziny<TPoskozeni>(mnozina))
            vysledek.Poskozeni.append(
                {poskozeni->POSKOZ_D(), qint32(LES_POLE(TPoskozeni, "POSKOZ_R").Cislo(*poskozeni))});
    return vysledek;
}

/// The area of the sub-compartment: every group of every stand.
double PlochaDilce(TDilec &dilec)
{
    double plocha = 0;
    for (TPorost *porost : PrvkyMnoziny<TPorost>(dilec.PorostMN()))
        for (TPorostniSkupina *skupina : PrvkyMnoziny<TPorostniSkupina>(porost->PorostniSkupinaMN()))
            plocha += skupina->Plocha();
    return plocha;
}

} // namespace

TZapisPorostu::TZapisPorostu(platform::data::NewRows &radky, QVariantList porost, int maxPoskozeni)
    : mRadky(radky), mPorost(std::move(porost)), mMaxPoskozeni(maxPoskozeni)
{
}

void TZapisPorostu::Nastav(int pole, const QVariant &hodnota)
{
    // A null value leaves the field of the new line unset, as with the terrain type of a group
    // that has none.
    if (hodnota.isNull())
        return;
    // Texts longer than their field are cut to it, as the table keeps them.
    const platform::data::FieldDef &f = PoleHunvald().at(pole);
    if (f.type == platform::data::FieldType::String)
        mRadky.setText(pole, hodnota.toString().left(f.size));
    else
        mRadky.setValue(pole, hodnota);
}

// Does not count the line: mRadku grows only when a line is finished, in DalsiSlot, Etaz or Konec.
// An empty `etaz` gives a filler line with the stand's fields alone.
void TZapisPorostu::ZacniRadek(const QVariantList &etaz)
{
    mRadky.add();
    for (int i = 0; i < mPorost.size(); ++i)
        Nastav(i, mPorost.at(i));
    for (int i = 0; i < etaz.size(); ++i)
        Nastav(PolePSK + i, etaz.at(i));
    mSlot = 0;
}

void TZapisPorostu::DalsiSlot(const QVariantList &pokracovani)
{
    // Called before a slot is filled, so a full line gets a successor only when something more is
    // to be written. Six species without damage leave mSlot at 6 and open no second line.
    if (mSlot >= PocetSlotu) {
        ++mRadku;
        ZacniRadek(pokracovani);
    }
    ++mSlot;
}

void TZapisPorostu::Etaz(QVariantList etaz, bool textSkupiny, const QList<TDrevinaZapisniku> &dreviny)
{
    qint64 zasoba = 0;
    for (const TDrevinaZapisniku &d : dreviny)
        zasoba += d.Pole.at(SlotDR_ZAS_CEL).toLongLong();
    // Indexes into `etaz` count from PolePSK, so the stock is element 14 - 8 = 6. It is set before
    // the copy below, so continuation lines carry the same total for the whole storey.
    etaz[PoleZASOBA - PolePSK] = zasoba;
    QVariantList pokracovani = etaz;
    pokracovani[PolePSK_TEXT - PolePSK] = QString();
    // The line is opened before the species loop, so a storey without species still gets one.
    ZacniRadek(textSkupiny ? etaz : pokracovani);
    for (const TDrevinaZapisniku &drevina : dreviny) {
        DalsiSlot(pokracovani);
        for (int i = 0; i < drevina.Pole.size(); ++i)
            Nastav(PoleSlotu(mSlot, TPoleSlotu(i)), drevina.Pole.at(i));
        // With a maximum of 2, a species with three entries takes two slots: its own with the
        // first entry, and one holding only the second entry's two damage fields. The third is
        // dropped.
        for (int c = 0; c < drevina.Poskozeni.size() && c < mMaxPoskozeni; ++c) {
            // The first entry shares the species' own slot.
            if (c > 0)
                DalsiSlot(pokracovani);
            Nastav(PoleSlotu(mSlot, SlotPOSKOZ_D), drevina.Poskozeni.at(c).Druh);
            Nastav(PoleSlotu(mSlot, SlotPOSKOZ_R), drevina.Poskozeni.at(c).Rozsah);
        }
    }
    ++mRadku;
}

void TZapisPorostu::Konec()
{
    // Four lines become six; a stand without lines stays at 0, as 0 % 3 is already 0, and gets no
    // filler.
    while (mRadku % 3 != 0) {
        ZacniRadek({});
        ++mRadku;
    }
}

void ZapisOddeleni(platform::data::NewRows &radky, TLHC &lhc, TOddeleni &oddeleni, int maxPoskozeni,
                   const std::function<void()> &predPorostem)
{
    const qint64 kodLHC = qint64(LES_POLE(TLHC, "LHC_KOD").Cislo(lhc));
    const QString nazevLHC = LES_POLE(TLHC, "LHC_NAZ").Text(lhc);
    const QString odd = QString::number(oddeleni.ODD());
    for (TDilec *dilec : PrvkyMnoziny<TDilec>(oddeleni.DilecMN())) {
        // Summed ahead of the stands because each line of the sub-compartment repeats the total,
        // including groups that are written later.
        const double plochaDilce = PlochaDilce(*dilec);
        for (TPorost *porost : PrvkyMnoziny<TPorost>(dilec->PorostMN())) {
            if (predPorostem)
                predPorostem();
            const QString kod = odd + dilec->DIL() + porost->POR();
            TZapisPorostu zapis(radky,
                                {kodLHC, nazevLHC, qint64(oddeleni.ODD()), dilec->DIL(), plochaDilce, porost->POR(),
                                 TextPorostu(*porost), kod},
                                maxPoskozeni);
            for (TPorostniSkupina *skupina : PrvkyMnoziny<TPorostniSkupina>(porost->PorostniSkupinaMN())) {
                // Read once per group, outside the storey loop, so an unreadable terrain type
                // warns once however many storeys the group has.
                const QVariant tt = TerenniTyp(*skupina, kod);
                // Reset for each group, so the group text appears on the first line of its first
                // storey and not again.
                bool prvni = true;
                for (TEtaz *etaz : PrvkyMnoziny<TEtaz>(skupina->EtazMN())) {
                    QList<TDrevinaZapisniku> dreviny;
                    for (TDrevina *drevina : PrvkyMnoziny<TDrevina>(etaz->DrevinaMN()))
                        dreviny.append(Drevina(*drevina));
                    zapis.Etaz({skupina->PSK(), LES_POLE(TPorostniSkupina, "PSK_TEXT").Text(*skupina),
                                skupina->Plocha(), qint64(LES_POLE(TEtaz, "VEK").Cislo(*etaz)),
                                LES_POLE(TPorostniSkupina, "LT").Text(*skupina),
                                qint64(LES_POLE(TEtaz, "ZAKM").Cislo(*etaz)), qint64(0), tt},
                               prvni, dreviny);
                    prvni = false;
                }
            }
            zapis.Konec();
        }
    }
}
