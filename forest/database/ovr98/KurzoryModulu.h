#pragma once

// What both stand database modules (TOvr98, TOvr97) do with their cursors:
// each component of the catalogue is one cursor over its table, with its
// index and its master link.

#include "forest/database/ovr98/KatalogTabulek.h"
#include "platform/data/Database.h"
#include "platform/data/KeyValue.h"
#include "platform/data/Table.h"

#include <array>
#include <memory>
#include <span>

/// The cursor of `Komponenta` among `Kurzory` (indexed by component), opened
/// on first use from `Soubor` of `Databaze` with the component's index and
/// master link, and reopened when closed; details opened before their master
/// follow it from then on. Throws the table layer's error when the table
/// cannot be opened.
template <class K>
platform::data::Table &OtevriKurzor(std::span<std::unique_ptr<platform::data::Table>> Kurzory,
                                    std::span<const TKomponentaKataloguT<K>> Popisy, K Komponenta,
                                    platform::data::Database &Databaze, const QString &Soubor)
{
    std::unique_ptr<platform::data::Table> &kurzor = Kurzory[size_t(Komponenta)];
    if (kurzor) {
        kurzor->open();
        return *kurzor;
    }
    const TKomponentaKataloguT<K> &popis = Popisy[size_t(Komponenta)];
    std::unique_ptr<platform::data::Table> novy = Databaze.openTable(Soubor);
    if (popis.Index)
        novy->setIndexFieldNames(QString::fromLatin1(popis.Index));
    if (popis.Master != K::Pocet)
        if (platform::data::Table *master = Kurzory[size_t(popis.Master)].get())
            novy->setMasterSource(master, QString::fromLatin1(popis.MasterPole));
    kurzor = std::move(novy);
    for (const TKomponentaKataloguT<K> &detail : Popisy)
        if (detail.Master == Komponenta)
            if (platform::data::Table *t = Kurzory[size_t(detail.Komponenta)].get())
                t->setMasterSource(kurzor.get(), QString::fromLatin1(detail.MasterPole));
    return *kurzor;
}

/// The largest ID of a proposal row a view takes.
constexpr int NejvyssiIDNavrhu = 900000;

/// Limits each open proposal view of a module (TB_Pror 12, TB_TEZOB 10,
/// TB_NAVRH 11, TB_ZAL 0 to 7) to the current row of TB_ETAZ and its kinds of
/// intervention; without a storey row the views follow the storey table and
/// show nothing.
template <class K, class Modul> void OmezPohledyNavrhu(const Modul &Ovr)
{
    const platform::data::Table *etaz = Ovr.Tabulka(K::TB_ETAZ);
    if (!etaz || !etaz->isOpen() || etaz->isEmpty())
        return;
    using platform::data::KeyValue;
    // Typed, in the kinds the index fields hold (Vazba N, N_Druh_vykonu S,
    // ID N): the table layer then takes the keys as they are, this being run
    // for every storey read or written. The keys are made once; each view
    // changes only its kinds.
    const KeyValue id(etaz->value(u"ID"));
    std::array<KeyValue, 3> od{id, KeyValue(qint64(0)), KeyValue(0.0)};
    std::array<KeyValue, 3> po{id, KeyValue(qint64(0)), KeyValue(double(NejvyssiIDNavrhu))};
    struct TPohled
    {
        K Komponenta;
        int Od;
        int Do;
    };
    for (const TPohled &pohled : {TPohled{K::TB_Pror, 12, 12}, TPohled{K::TB_TEZOB, 10, 10},
                                  TPohled{K::TB_NAVRH, 11, 11}, TPohled{K::TB_ZAL, 0, 7}}) {
        platform::data::Table *navrhy = Ovr.Tabulka(pohled.Komponenta);
        if (!navrhy || !navrhy->isOpen())
            continue;
        od[1] = KeyValue(qint64(pohled.Od));
        po[1] = KeyValue(qint64(pohled.Do));
        navrhy->setRange(od, po);
    }
}
