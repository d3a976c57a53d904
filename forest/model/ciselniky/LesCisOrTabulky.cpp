// Code lists read from tables: the decision types of the code-list
// container, the park guidelines, and the look-ups of cadastral codes.

#include "forest/model/ciselniky/LesCisOr.h"
#include "forest/model/ciselniky/LesCisOrDez.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "platform/data/ReadOnlyTable.h"
#include "platform/data/Table.h"
#include "platform/text/PathResolver.h"
#include "platform/ui/Interaction.h"

#include <exception>

namespace {

using platform::data::Table;

/// The table opened for reading only: a code list of the program folder is
/// shared by every running program, so it takes no folder lock.
std::unique_ptr<Table> OtevriJenProCteni(const QString &path)
{
    return platform::data::openParadoxReadOnly(path, QStringLiteral("the code list is opened for reading only"));
}

/// Fills the numbered fields (SLT_LT1, SLT_LT2, ...) from the columns of those names.
template <class T, std::size_t N, class Read>
void NactiCislovana(std::array<T, N> &fields, const Table &table, const QString &prefix, Read read)
{
    for (std::size_t i = 0; i < N; ++i)
        fields[i] = read(table.asString(prefix + QString::number(i + 1)));
}

QString PrvniTriZnaky(const QString &text)
{
    return text.left(3);
}

/// Positions the table at the nearest row by the key field, choosing an
/// index on it when another one is current.
void NajdiNejblizsi(Table &table, const QString &keyField, qint32 code)
{
    const QStringList index = table.indexFieldNames();
    if (index.isEmpty() || index.first().compare(keyField, Qt::CaseInsensitive) != 0)
        table.setIndexFieldNames(keyField);
    table.findNearest({code});
}

} // namespace

void TCiselNexor::NactiTypyRozhodnuti(const QString &TableName)
{
    int krok = 1;
    TTypRozhodnuti *radek = nullptr;
    try {
        const QString path = platform::text::PathResolver(QString()).resolve(TableName);
        krok = 2;
        const std::unique_ptr<Table> table = OtevriJenProCteni(path);
        krok = 3;
        for (table->first(); !table->eof(); table->next()) {
            krok = 4;
            radek = nullptr;
            const QString name = table->asString(u"Typ_Dokum") + u'-' + table->asString(u"Kod");
            krok = 5;
            mTypRozhodnutiMN->SetNovyPrvek(name);
            // An existing name leaves no cursor: the first record of each type wins.
            radek = static_cast<TTypRozhodnuti *>(mTypRozhodnutiMN->AktualniPrvek());
            if (!radek)
                continue;
            krok = 6;
            if (table->hasField(u"Typ_Dokum"))
                radek->mTyp_Dokum = table->asString(u"Typ_Dokum");
            krok = 7;
            if (table->hasField(u"Kod"))
                radek->mKod = table->asString(u"Kod");
            krok = 8;
            if (table->hasField(u"Popis"))
                radek->mPopis = table->asString(u"Popis");
            krok = 9;
        }
        krok = 10;
    } catch (const std::exception &) {
        platform::ui::interaction().message(QStringLiteral("Problémy v tabulce \"") + TableName +
                                            QStringLiteral("\". Volejte horkou linku. Pkod=") +
                                            (radek ? radek->mKod : QString()) + QStringLiteral(" Krok=") +
                                            QString::number(krok));
    }
}

void THovalRSHMN::NactiRadkyZTabulky(Table &DataSet)
{
    DataSet.open();
    try {
        for (DataSet.first(); !DataSet.eof(); DataSet.next()) {
            auto row = std::make_unique<THovalRSH>();
            row->mTVL = qint32(DataSet.asInteger(u"TVL"));
            NactiCislovana(row->mMNG, DataSet, QStringLiteral("MNG"), TextNaCislo);
            NactiCislovana(row->mHL_DR, DataSet, QStringLiteral("HL_DR"), PrvniTriZnaky);
            NactiCislovana(row->mV_DR, DataSet, QStringLiteral("V_DR"), PrvniTriZnaky);
            NactiCislovana(row->mZAST_DR, DataSet, QStringLiteral("ZAST_DR"), TextNaCislo);
            NactiCislovana(row->mSLT_LT, DataSet, QStringLiteral("SLT_LT"), PrvniTriZnaky);
            SetNextElement(row.release());
        }
    } catch (...) {
        DataSet.close();
        throw;
    }
    DataSet.close();
}

TNalezenyKatastr NajdiKatastr(qint32 Code, Table &Cadastres, Table *Offices)
{
    NajdiNejblizsi(Cadastres, QStringLiteral("KATUZ"), Code);
    TNalezenyKatastr result;
    result.nalezeno = !Cadastres.isEmpty() && Cadastres.asInteger(u"KATUZ") == Code;
    result.IDENTCIS = qint32(Cadastres.asInteger(u"IDENTCIS"));
    if (Offices)
        result.ORP = qint32(Offices->asInteger(u"CISORP")) + 200000;
    return result;
}

qint32 StaryKatastrZNoveho(qint32 Code, Table &Table)
{
    NajdiNejblizsi(Table, QStringLiteral("N_KATUZ"), Code);
    if (Table.isEmpty() || Table.asInteger(u"N_KATUZ") != Code)
        return -1;
    return qint32(Table.asInteger(u"KATUZ"));
}
