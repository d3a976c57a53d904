#include "forest/model/tests/CiselnikTestTabulky.h"

#include "forest/model/ciselniky/LesCisOrDez.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "framework/tools/Tools.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"

#include <QRegularExpression>

using platform::data::FieldDef;
using platform::data::FieldDefs;
using platform::data::FieldType;
using platform::data::Table;

FieldDefs Pole(const QStringList &popisy)
{
    FieldDefs fields;
    for (const QString &popis : popisy) {
        const bool integer = popis.startsWith(QLatin1String("I:"));
        fields.append(FieldDef{popis.mid(2), integer ? FieldType::Integer : FieldType::String, integer ? 0 : 20, 0});
    }
    return fields;
}

QStringList ZnackyCiselniku(const QStringList &texty)
{
    // The step mark of "*zz3*" stands before the marker.
    static const QRegularExpression znacka(QStringLiteral("(\\w*\\*zz(\\d)\\*)(\\S*)"));
    QStringList znacky;
    for (const QString &text : texty) {
        for (auto shody = znacka.globalMatch(text); shody.hasNext();) {
            const QRegularExpressionMatch m = shody.next();
            const QString klic = m.captured(3);
            const bool nezadany = klic.isEmpty() || klic == u"0" || klic == u"200000";
            if ((m.captured(2) != u"2" || !nezadany) && !znacky.contains(m.captured(0)))
                znacky.append(m.captured(0));
        }
    }
    return znacky;
}

namespace {

void Vloz(Table &table, const QList<QVariantList> &rows)
{
    for (const QVariantList &row : rows) {
        table.append();
        for (qsizetype i = 0; i < row.size(); ++i)
            table.setValue(int(i), row[i]);
        table.post();
    }
    table.first();
}

} // namespace

void ZapisParadox(const QString &folder, const QString &file, const FieldDefs &fields, const QList<QVariantList> &rows,
                  int keyFields)
{
    platform::data::Database database(QStringLiteral("FIXTURE"), folder);
    std::unique_ptr<Table> table = database.createTable(file, fields, keyFields);
    Vloz(*table, rows);
}

std::unique_ptr<Table> PametovaTabulka(const FieldDefs &fields, const QList<QVariantList> &rows, int keyFields)
{
    std::unique_ptr<Table> table = Table::createInMemory(QStringLiteral("T"), fields, keyFields);
    Vloz(*table, rows);
    return table;
}

TTestovaciCiselnik::~TTestovaciCiselnik()
{
    for (const auto &[tab, table] : mTabulky)
        mCiselnik->NastavTabulku(tab, nullptr);
}

tciselnik &TTestovaciCiselnik::Ciselnik()
{
    if (!mCiselnik) {
        mCiselnik = new tciselnik;
        mCiselnik->NastavSlozkuCiselniku(mPrazdna.path());
        mVlastnik.SetNextElement(mCiselnik);
    }
    return *mCiselnik;
}

void TTestovaciCiselnik::Tabulka(TCiselnikTab tab, std::unique_ptr<Table> table)
{
    Ciselnik().NastavTabulku(tab, table.get());
    mTabulky.emplace_back(tab, std::move(table));
}

TCiselNexor &PridejCiselNexor(TObecnyLesniPrvek &vlastnik)
{
    auto *nexor = new TCiselNexor;
    nexor->SetName(QStringLiteral("CiselNexor"));
    vlastnik.PridejPomocneDite(nexor);
    return *nexor;
}

TCisHs &PridejHS(TCiselNexor &nexor, qint32 cislo, qint32 obmyti, qint32 obnDoba, qint32 hospZp)
{
    auto *hs = new TCisHs;
    hs->mCISLO_HS = cislo;
    hs->mOBMYTI = obmyti;
    hs->mOBN_DOBA = obnDoba;
    hs->mHOSP_ZP = hospZp;
    nexor.CisHsMN()->SetNextElement(hs);
    return *hs;
}

TTestovaciProtokol::TTestovaciProtokol() : mPredchozi(SetMessageDispatcher(this)) {}

TTestovaciProtokol::~TTestovaciProtokol()
{
    SetMessageDispatcher(mPredchozi);
}

void TTestovaciProtokol::Post(TNexorMessage *message)
{
    const std::unique_ptr<TNexorMessage> owned(message);
    if (message->Message() == ToolMessage::ProtocolText)
        if (auto *text = dynamic_cast<TNexorTextMessage *>(message))
            mTexty << text->Text();
}
