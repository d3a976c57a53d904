#include "forest/model/ciselniky/Ciselnik.h"

#include "forest/model/ciselniky/IndexRozsahu.h"
#include "forest/model/ciselniky/StavTabulky.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "platform/data/Record.h"
#include "platform/data/Table.h"
#include "platform/data/TableBackend.h"
#include "platform/data/TableData.h"
#include "platform/data/TypedReads.h"
#include "platform/data/Values.h"
#include "framework/elements/ElementsMessages.h"

using platform::data::Table;

struct TCiselnikHash
{
    TStavTabulky stav;
    QHash<QString, int> radky;
};

struct TNazvyTabulky
{
    TStavTabulky stav;
    /// By the key as asked; a look-up that raised an error is not kept, so that its report repeats.
    QHash<QString, QString> hodnoty;
};

namespace {

QString HashKey(const QString &text, bool exact)
{
    return exact ? text : text.toUpper();
}

/// The table's rows in the order a sequential search from the first record
/// meets them: primary-key order, physical order without a key.
std::vector<int> PoradiRadku(platform::data::TableData &data)
{
    const platform::data::TableBackend &backend = data.backend();
    std::vector<int> order;
    if (const int keyFields = backend.primaryKeyFieldCount(); keyFields > 0) {
        QList<int> fields;
        for (int i = 0; i < keyFields; ++i)
            fields.append(i);
        const platform::data::TableIndex &index = data.index(fields);
        for (qsizetype position = 0; position < index.size(); ++position)
            order.push_back(index.slotAt(position));
    } else {
        for (int slot = 0; slot < backend.slotCount(); ++slot) {
            if (!backend.isDeleted(slot))
                order.push_back(slot);
        }
    }
    return order;
}

} // namespace

namespace {

/// The values of several key columns as one hash key. Trailing blanks do
/// not count, as the table engine compares texts: the model pads codes to
/// their width ("SM "), the tables hold them without.
QString SpojenyKlic(const QStringList &values)
{
    // Most look-ups ask one code without trailing blanks: it is its own key.
    if (values.size() == 1 && !values.front().endsWith(u' '))
        return values.front();
    QString klic;
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0)
            klic += QChar(0x1F);
        const QString &value = values.at(i);
        qsizetype delka = value.size();
        while (delka > 0 && value.at(delka - 1) == u' ')
            --delka;
        klic += QStringView(value).left(delka);
    }
    return klic;
}

} // namespace

const TCiselnikHash &tciselnik::HashTabulky(Table &table, const QList<int> &keyFields, bool exact)
{
    platform::data::TableData &data = table.data();
    std::shared_ptr<TCiselnikHash> &hash = mHashe[{{quintptr(&data), exact}, keyFields}];
    TStavTabulky stav = TStavTabulky::Z(table);
    if (hash && hash->stav == stav)
        return *hash;
    hash = std::make_shared<TCiselnikHash>();
    hash->stav = std::move(stav);
    for (const int slot : PoradiRadku(data)) {
        QStringList values;
        for (const int field : keyFields)
            values.append(platform::data::textOf(data.backend().value(slot, field)));
        // The first row of a key wins, as a search from the first record finds it.
        const QString rowKey = HashKey(SpojenyKlic(values), exact);
        if (!hash->radky.contains(rowKey))
            hash->radky.insert(rowKey, slot);
    }
    return *hash;
}

std::shared_ptr<TIndexRozsahu> tciselnik::IndexRozsahu(Table &table, const QStringList &klicoveSloupce)
{
    std::shared_ptr<TIndexRozsahu> &index = mIndexy[{quintptr(&table.data()), klicoveSloupce}];
    if (!index || !index->Aktualni(table))
        index = std::make_shared<TIndexRozsahu>(table, klicoveSloupce);
    return index;
}

std::shared_ptr<TIndexRozsahu> tciselnik::IndexPorostu(Table &table, bool sPrvkem, bool &sPrvkemPouzit)
{
    static const QStringList Sloupce{QStringLiteral("ODDELENI"), QStringLiteral("DILEC"), QStringLiteral("POROST")};
    static const QStringList SloupceSPrvkem = Sloupce + QStringList{QStringLiteral("PSKBzlJp")};
    // More tables than the per-stand ones are never asked in a row.
    constexpr size_t PoslednichNejvys = 16;
    const std::pair<quintptr, bool> klic{quintptr(&table.data()), sPrvkem};
    TPosledniIndexPorostu *posledni = nullptr;
    for (TPosledniIndexPorostu &p : mPosledniIndexyPorostu) {
        if (p.klic != klic)
            continue;
        if (p.zaznam.index->Aktualni(table)) {
            sPrvkemPouzit = p.zaznam.sPrvkem;
            return p.zaznam.index;
        }
        posledni = &p;
        break;
    }
    TIndexPorostu &zapamatovany = mIndexyPorostu[klic];
    if (!zapamatovany.index || !zapamatovany.index->Aktualni(table)) {
        // The column can come or go only with a new layout, which the index tells.
        const bool sloupec = sPrvkem && table.hasField(u"PSKBzlJp");
        zapamatovany = {IndexRozsahu(table, sloupec ? SloupceSPrvkem : Sloupce), sloupec};
    }
    if (!posledni && mPosledniIndexyPorostu.size() < PoslednichNejvys)
        posledni = &mPosledniIndexyPorostu.emplace_back();
    else if (!posledni)
        posledni = &mPosledniIndexyPorostu[mDalsiPosledniIndex++ % PoslednichNejvys];
    *posledni = {klic, zapamatovany};
    sPrvkemPouzit = zapamatovany.sPrvkem;
    return zapamatovany.index;
}

struct tciselnik::TOdvozena
{
    TStavTabulky stav;
    std::shared_ptr<void> hodnota;
};

std::shared_ptr<void> &tciselnik::OdvozenaHodnota(Table &table, const QString &jmeno)
{
    std::shared_ptr<TOdvozena> &odvozena = mOdvozene[{quintptr(&table.data()), jmeno}];
    TStavTabulky stav = TStavTabulky::Z(table);
    if (!odvozena || odvozena->stav != stav)
        odvozena = std::make_shared<TOdvozena>(TOdvozena{std::move(stav), nullptr});
    return odvozena->hodnota;
}

bool tciselnik::NajdiVTabulce(Table *table, const QString &field, const QString &value, bool exact,
                              bool defaultResult)
{
    if (value.isEmpty())
        return defaultResult;
    if (!table)
        return false;
    if (!table->isOpen())
        table->open();
    const int column = table->field(field);
    const Qt::CaseSensitivity cs = exact ? Qt::CaseSensitive : Qt::CaseInsensitive;
    return table->locate([&](const platform::data::Record &record) {
        return platform::data::textOf(record.value(column)).compare(value, cs) == 0;
    });
}

namespace {

/// A look-up of `key` by `hledej` with its failures as visible markers:
/// "*zz1*" without a table, the step mark `hledej` reached and "*zz3*" for
/// an error, which is reported.
template <class F> QString SeZnackami(TElement *sender, Table *table, const QString &key, F hledej)
{
    if (!table)
        return QStringLiteral("*zz1*") + key;
    if (!table->isOpen())
        table->open();
    QString mark = QStringLiteral("i1");
    try {
        return hledej(*table, mark);
    } catch (const std::exception &error) {
        ReportFailure(table->path(), error, sender);
        return mark + QStringLiteral("*zz3*") + key;
    }
}

} // namespace

QString tciselnik::HodnotaZTabulky(Table *table, const QString &keyField, const QString &key,
                                   const QString &valueField, bool exact)
{
    return SeZnackami(this, table, key, [&](Table &t, QString &mark) {
        std::shared_ptr<TNazvyTabulky> &nazvy = mNazvy[{{quintptr(&t.data()), exact}, {keyField, valueField}}];
        TStavTabulky stav = TStavTabulky::Z(t);
        if (!nazvy || nazvy->stav != stav)
            nazvy = std::make_shared<TNazvyTabulky>(TNazvyTabulky{std::move(stav), {}});
        if (const auto found = nazvy->hodnoty.constFind(key); found != nazvy->hodnoty.cend())
            return *found;
        const QString hodnota = HodnotaRadku(t, QStringList{keyField}, QStringList{key}, valueField, exact, mark);
        nazvy->hodnoty.insert(key, hodnota);
        return hodnota;
    });
}

QString tciselnik::HodnotaZTabulky(Table *table, const QStringList &keyFields, const QStringList &keys,
                                   const QString &valueField, bool exact)
{
    return SeZnackami(this, table, keys.value(keys.size() - 1), [&](Table &t, QString &mark) {
        return HodnotaRadku(t, keyFields, keys, valueField, exact, mark);
    });
}

QString tciselnik::HodnotaRadku(Table &table, const QStringList &keyFields, const QStringList &keys,
                                const QString &valueField, bool exact, QString &mark)
{
    QList<int> fields;
    fields.reserve(keyFields.size());
    for (const QString &field : keyFields)
        fields.append(table.field(field));
    const TCiselnikHash &hash = HashTabulky(table, fields, exact);
    const auto found = hash.radky.constFind(HashKey(SpojenyKlic(keys), exact));
    if (found == hash.radky.cend()) {
        mark = QStringLiteral("i4");
        return QStringLiteral("*zz2*") + keys.value(keys.size() - 1);
    }
    mark = QStringLiteral("i2");
    // Through the rows decoded last: the callers ask several values of one row.
    return platform::data::textOf(table.data().backend().row(*found).value(table.field(valueField)));
}

int tciselnik::KategorieNaCislo(const QString &code)
{
    const QString upper = code.toUpper();
    int number = TextNaCislo(upper.left(2)) * 10;
    if (upper.size() == 3)
        number += upper[2].unicode() - 64;
    return number;
}

namespace {

/// The key of `field` of the table's current index with that value, typed as the field is.
QVariantList KlicPole(const Table &table, const QString &field, const QVariant &value)
{
    return {platform::data::coerceValue(table.fields()[table.field(field)], value)};
}

} // namespace

int tciselnik::ORPKatastru(int katastr)
{
    const QString code = QString::number(katastr);
    if (Table *table = Tabulka(TCiselnikTab::tb_KuOrpKraj)) {
        const QString orp = HodnotaZTabulky(table, QStringLiteral("KU_KOD"), code, QStringLiteral("ORP"), false);
        if (orp.contains(QLatin1String("*zz")))
            return 0;
        return TextNaCislo(orp) + 200000;
    }
    Table *katastry = Tabulka(TCiselnikTab::tb_KU6b);
    Table *obce = Tabulka(TCiselnikTab::tbObce6);
    if (!katastry || !obce || katastry->isEmpty() || obce->isEmpty())
        return 0;
    try {
        katastry->findNearest(KlicPole(*katastry, QStringLiteral("KODKU6"), katastr));
        // The nearest key is another cadastre: this one is not in the table.
        if (katastry->asInteger(QStringLiteral("KODKU6")) != katastr)
            return 0;
        const qint64 obec = katastry->asInteger(QStringLiteral("KODOB"));
        if (obce->asInteger(QStringLiteral("KODOB")) != obec)
            obce->findNearest(KlicPole(*obce, QStringLiteral("KODOB"), obec));
        if (obce->asInteger(QStringLiteral("KODOB")) != obec)
            return 0;
        return int(obce->asInteger(QStringLiteral("CISORP"))) + 200000;
    } catch (const std::exception &error) {
        ReportFailure(katastry->path(), error, this);
        return 0;
    }
}
