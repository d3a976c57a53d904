#include "forest/model/lesmiry/E_LesOddKategorieRozsah.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "platform/data/Table.h"
#include "platform/data/Values.h"
#include "platform/ui/Interaction.h"

using platform::data::FieldDef;
using platform::data::Table;

TKlicPorostu KlicPorostu(TLesniPrvek &prvek)
{
    TKlicPorostu klic;
    auto *porost = prvek.InheritsFrom(TPorost::StaticClass()) ? static_cast<TPorost *>(&prvek) : prvek.OwnerPorost();
    if (!porost)
        return klic;
    klic.por = porost->POR();
    if (TDilec *dilec = porost->OwnerDilec()) {
        klic.dil = dilec->DIL();
        if (TOddeleni *oddeleni = dilec->OwnerOddeleni())
            klic.odd = QString::number(oddeleni->ODD());
    }
    if (auto *skupina = dynamic_cast<TPorostniSkupina *>(&prvek))
        klic.prvek = BezMezer(skupina->PSK());
    else if (auto *bezlesi = dynamic_cast<TBezlesi *>(&prvek))
        klic.prvek = QString::number(bezlesi->BZL());
    else if (auto *jiny = dynamic_cast<TJinyPozemek *>(&prvek))
        klic.prvek = QString::number(jiny->JP());
    else if (auto *ostatni = dynamic_cast<TOstatni *>(&prvek))
        klic.prvek = QString::number(ostatni->OP());
    return klic;
}

TRadkyRozsahu::TRadkyRozsahu(platform::data::FieldDefs fields, std::vector<QVariantList> rows)
    : mFields(std::move(fields)), mRows(std::move(rows))
{
}

int TRadkyRozsahu::Sloupec(const QString &name) const
{
    for (qsizetype i = 0; i < mFields.size(); ++i) {
        if (mFields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

QString TRadkyRozsahu::Text(int i, const QString &name) const
{
    const int column = Sloupec(name);
    return column < 0 ? QString() : mRows[size_t(i)].value(column).toString();
}

bool PridejPoznamkuPorostu(QString &text, const QString &poznamka)
{
    if (BezMezer(text).contains(BezMezer(poznamka)))
        return false;
    if (!text.isEmpty() && !text.endsWith(u' '))
        text += u' ';
    text += poznamka + u' ';
    return true;
}

namespace {

void ChybaRozsahu(const QString &jmeno)
{
    platform::ui::interaction().message(QStringLiteral("Tabulka :") + jmeno + QStringLiteral(" chyba při ApplyRange"));
}

} // namespace

TTabulkaPorostu TabulkaPorostu(TLesniPrvek &prvek, TCiselnikTab tab, const QString &jmeno)
{
    auto *ciselnik = dynamic_cast<tciselnik *>(prvek.GetCiselnik());
    return {jmeno, ciselnik ? ciselnik->Tabulka(tab) : nullptr};
}

TKurzorRozsahu::TKurzorRozsahu(const TTabulkaPorostu &tabulka, const QStringList &klicoveSloupce)
    : mJmeno(tabulka.jmeno), mPocetKlicu(int(klicoveSloupce.size()))
{
    if (!tabulka.tabulka)
        return;
    try {
        mKurzor = tabulka.tabulka->newCursor();
        mKurzor->setIndexFieldNames(klicoveSloupce.join(u';') + QStringLiteral(";ID"));
    } catch (const std::exception &) {
        // A table without the key columns has no rows for anybody.
        mKurzor.reset();
        ChybaRozsahu(mJmeno);
    }
}

TKurzorRozsahu::~TKurzorRozsahu() = default;

TRadkyRozsahu TKurzorRozsahu::Rozsah(const QStringList &od, const QStringList &po)
{
    if (!mKurzor)
        return {};
    try {
        const platform::data::FieldDefs &fields = mKurzor->fields();
        const QStringList indexFields = mKurzor->indexFieldNames();
        const auto pole = [&](int i) -> const FieldDef & { return fields[mKurzor->field(indexFields[i])]; };
        QVariantList start;
        QVariantList end;
        for (int i = 0; i < mPocetKlicu; ++i) {
            start.append(platform::data::coerceValue(pole(i), od.value(i)));
            end.append(platform::data::coerceValue(pole(i), po.value(i)));
        }
        const FieldDef &id = pole(mPocetKlicu);
        start.append(platform::data::coerceValue(id, QStringLiteral("-1")));
        QVariant konec;
        try {
            konec = platform::data::coerceValue(id, QStringLiteral("99999"));
        } catch (const std::exception &) {
            konec = platform::data::coerceValue(id, QStringLiteral("30999"));
        }
        end.append(konec);
        mKurzor->setRange(start, end);
        std::vector<QVariantList> rows;
        for (; !mKurzor->eof(); mKurzor->next())
            rows.push_back(mKurzor->values());
        return {fields, std::move(rows)};
    } catch (const std::exception &) {
        ChybaRozsahu(mJmeno);
        return {};
    }
}

TRadkyRozsahu RadkyPorostu(const TTabulkaPorostu &tabulka, const TKlicPorostu &klic, bool sPrvkem)
{
    if (!tabulka.tabulka)
        return {};
    QStringList sloupce{QStringLiteral("ODDELENI"), QStringLiteral("DILEC"), QStringLiteral("POROST")};
    QList<QStringList> klice{{klic.odd, klic.dil, klic.por}, {klic.odd, klic.dil, {}}, {klic.odd, {}, {}},
                             {QStringLiteral("0"), {}, {}}};
    if (sPrvkem && tabulka.tabulka->hasField(u"PSKBzlJp")) {
        sloupce.append(QStringLiteral("PSKBzlJp"));
        for (QStringList &k : klice)
            k.append(QString());
        klice.prepend({klic.odd, klic.dil, klic.por, klic.prvek});
    }
    TKurzorRozsahu kurzor(tabulka, sloupce);
    for (const QStringList &k : std::as_const(klice)) {
        TRadkyRozsahu radky = kurzor.Rozsah(k, k);
        if (!radky.isEmpty())
            return radky;
    }
    return {};
}
