#include "programs/Zorvan2015/ciselniky/KategPor.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/ui/ciselniky/EditorTabulek.h"
#include "forest/ui/nastroje/NastaveniUkladani.h"
#include "forest/ui/zobraz/U_Zobraz.h"
#include "forest/ui/zobraz/U_ZobrazCombo.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/ui/Interaction.h"
#include "programs/Zorvan2015/ciselniky/OchranaPrirody.h"

#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

#include <exception>

using platform::data::Database;
using platform::data::FieldDef;
using platform::data::FieldType;
using platform::data::Table;

namespace {

const QString ID = QStringLiteral("ID");
const QString ZvlStatut = QStringLiteral("ORG_UROVEN2");
const QString OchrPrir = QStringLiteral("OchrPrir");
const QString SpecOchr = QStringLiteral("SpecOchr");
const QString OchrJmeno = QStringLiteral("OchrJmeno");
const QString Zona = QStringLiteral("ZONA");
const QString Oznaceni[] = {QStringLiteral("ODD"), QStringLiteral("DIL"), QStringLiteral("POR")};

/// The columns of the newer layouts, each group added when its first is missing.
const QList<platform::data::FieldDefs> NoveSloupce = {
    {FieldDef{SpecOchr, FieldType::Integer, 0, 0}, FieldDef{QStringLiteral("PskBzlJp"), FieldType::String, 12, 0}},
    {FieldDef{Zona, FieldType::Integer, 0, 0}},
    {FieldDef{OchrPrir, FieldType::String, 4, 0}, FieldDef{OchrJmeno, FieldType::String, 100, 0}},
};

const std::vector<std::pair<QString, QString>> Titulky = {
    {QStringLiteral("ODD"), QStringLiteral("Oddělení")},         {QStringLiteral("DIL"), QStringLiteral("Dílec")},
    {QStringLiteral("POR"), QStringLiteral("Porost")},           {QStringLiteral("KATEGORIE"), QStringLiteral("Kategorie")},
    {QStringLiteral("ORG_UROVEN2"), QStringLiteral("Zvláštní statut")},
};

QString BezMezer(const QString &text)
{
    return QString(text).remove(u' ');
}

/// Kind and zone from the special status.
void NastavOchranuZeStatutu(Table &kategpor)
{
    const TOchrana ochrana = ZvlStNaOchranu(int(kategpor.asInteger(ZvlStatut)));
    kategpor.setValue(OchrPrir, ochrana.Druh);
    kategpor.setValue(Zona, ochrana.Zona);
}

void NastavNazevOchrany(Table &kategpor, TLesniCelek &celek)
{
    kategpor.setValue(OchrJmeno, NazevOchrany(celek, kategpor.asString(OchrPrir), kategpor.asString(SpecOchr)));
}

/// A new row of `cil` with the values of `zdroj`'s current row, by column name.
void PrevezmiRadek(Table &cil, const Table &zdroj)
{
    for (int pole = 0; pole < zdroj.fields().size(); ++pole) {
        const int cilove = cil.fieldIndex(zdroj.fields().at(pole).name);
        if (cilove >= 0)
            cil.setValue(cilove, zdroj.value(pole));
    }
}

/// Stores a copy of `zdroj`'s current row through a cursor of its own
/// table, under the next free ID above the row's.
void UlozKopii(Table &kopie, const Table &zdroj)
{
    kopie.append();
    PrevezmiRadek(kopie, zdroj);
    kopie.setValue(ID, zdroj.asInteger(ID) + 1);
    UlozSVolnymID(kopie);
}

} // namespace

void DoplnSloupceKategPor(Database &dez)
{
    const QString soubor = QStringLiteral("KATEGPOR.DB");
    try {
        platform::data::FieldDefs chybi;
        {
            const std::unique_ptr<Table> kategpor = dez.openTable(soubor);
            for (const platform::data::FieldDefs &skupina : NoveSloupce)
                if (!kategpor->hasField(skupina.first().name))
                    chybi += skupina;
        }
        if (!chybi.isEmpty())
            dez.addFields(soubor, chybi);
    } catch (const std::exception &) {
        // A locked or read-only table is shown as it is.
    }
}

void PrepocitejRadekKategPor(Table &kategpor, const QString &sloupec, TLesniCelek &celek)
{
    if (!kategpor.hasField(OchrPrir) || !kategpor.hasField(SpecOchr))
        return;
    if (sloupec.compare(ZvlStatut, Qt::CaseInsensitive) == 0) {
        const QString stavajici = BezMezer(kategpor.asString(OchrPrir));
        const TOchrana ochrana = ZvlStNaOchranu(int(kategpor.asInteger(ZvlStatut)));
        if (stavajici.isEmpty() || stavajici == ochrana.Druh)
            return;
        const QStringList radky{
            QStringLiteral("V kolonce \"ochrPrir\" už je hodnota \"%1\".").arg(kategpor.asString(OchrPrir)),
            QStringLiteral("Má se změnit na \"%1\"?").arg(ochrana.Druh)};
        if (platform::ui::interaction().askRepeated(QString(), QStringLiteral("Dotaz na změnu."), radky, false, true) ==
            platform::ui::Answer::Yes) {
            kategpor.setValue(OchrPrir, ochrana.Druh);
            kategpor.setValue(Zona, ochrana.Zona);
        }
    } else if (sloupec.compare(OchrPrir, Qt::CaseInsensitive) == 0) {
        kategpor.setValue(ZvlStatut, OchranaNaZvlSt(kategpor.asString(OchrPrir)));
    } else if (sloupec.compare(SpecOchr, Qt::CaseInsensitive) == 0) {
        NastavOchranuZeStatutu(kategpor);
        NastavNazevOchrany(kategpor, celek);
    }
}

void UlozSVolnymID(Table &tabulka)
{
    if (tabulka.isNull(ID))
        tabulka.setValue(ID, 0);
    for (;;) {
        try {
            tabulka.post();
            return;
        } catch (const std::exception &) {
            const qint64 id = tabulka.asInteger(ID);
            if (id >= 100)
                throw;
            tabulka.setValue(ID, id + 1);
        }
    }
}

void KopirujRadekKategPor(Table &kategpor)
{
    if (kategpor.isEmpty())
        return;
    const std::unique_ptr<Table> kopie = kategpor.newCursor();
    UlozKopii(*kopie, kategpor);
}

void KopirujRadkyOznaceni(Table &kategpor)
{
    if (kategpor.isEmpty())
        return;
    QStringList oznaceni;
    for (const QString &sloupec : Oznaceni)
        oznaceni.append(kategpor.asString(sloupec));
    const auto stejne = [&oznaceni](const Table &t) {
        for (int i = 0; i < oznaceni.size(); ++i)
            if (t.asString(Oznaceni[i]) != oznaceni[i])
                return false;
        return true;
    };
    // The rows are read first: the copies join the same designation.
    const std::unique_ptr<Table> cteni = kategpor.newCursor();
    std::vector<platform::data::Bookmark> radky;
    for (cteni->first(); !cteni->eof(); cteni->next())
        if (stejne(*cteni))
            radky.push_back(cteni->bookmark());
    const std::unique_ptr<Table> kopie = kategpor.newCursor();
    for (const platform::data::Bookmark &radek : radky)
        if (cteni->gotoBookmark(radek))
            UlozKopii(*kopie, *cteni);
}

void DoplnOchranuHromadne(Table &kategpor, TLesniCelek &celek)
{
    const std::unique_ptr<Table> radky = kategpor.newCursor();
    for (radky->first(); !radky->eof(); radky->next()) {
        radky->edit();
        NastavOchranuZeStatutu(*radky);
        NastavNazevOchrany(*radky, celek);
        radky->post();
    }
}

bool PripojKategPor(Table &kategpor, const QString &soubor)
{
    const QFileInfo info(soubor);
    Database slozka(QStringLiteral("PRIPOJENA"), info.absolutePath(), &RelaceOvr98(), Database::Access::ReadOnly);
    const std::unique_ptr<Table> zdroj = slozka.openTable(info.fileName());
    QStringList chybejici;
    for (const FieldDef &pole : zdroj->fields())
        if (!kategpor.hasField(pole.name))
            chybejici.append(pole.name);
    if (!chybejici.isEmpty() &&
        platform::ui::interaction().askRepeated(
            QString(), QStringLiteral("Dotaz"),
            {QStringLiteral("V tabulce %1 chybí sloupce %2.").arg(kategpor.path(), chybejici.join(QStringLiteral(", "))),
             QStringLiteral("Mají se řádky připojit bez nich?")},
            false, false) != platform::ui::Answer::Yes) {
        platform::ui::interaction().message(QStringLiteral("Připojení tabulky zrušeno, nic nebylo připojeno."));
        return false;
    }
    const std::unique_ptr<Table> cil = kategpor.newCursor();
    for (zdroj->first(); !zdroj->eof(); zdroj->next()) {
        cil->append();
        PrevezmiRadek(*cil, *zdroj);
        UlozSVolnymID(*cil);
    }
    return true;
}

void PrevedDoPorKtg(Table &kategpor, Table &porKtg)
{
    if (!porKtg.isEmpty() &&
        platform::ui::interaction().askRepeated(
            QString(), QStringLiteral("Dotaz"),
            {QStringLiteral("Tabulka kategorií v samostaných tabulkách není prázdná."), QStringLiteral("Má se vyprázdnit?")},
            false, false) == platform::ui::Answer::Yes) {
        for (porKtg.first(); !porKtg.isEmpty();)
            porKtg.remove();
    }
    const std::unique_ptr<Table> radky = kategpor.newCursor();
    const std::unique_ptr<Table> por = porKtg.newCursor();
    for (radky->first(); !radky->eof(); radky->next()) {
        const QString kategorie = radky->asString(QStringLiteral("KATEGORIE")).trimmed();
        if (kategorie.isEmpty())
            continue;
        const qint64 odd = radky->asInteger(QStringLiteral("ODD"));
        const QString dil = radky->asString(QStringLiteral("DIL"));
        const QString porost = radky->asString(QStringLiteral("POR"));
        bool ma = false;
        qint64 nejvetsiID = 0;
        por->findNearest({odd, dil, porost});
        for (; !por->eof() && por->asInteger(QStringLiteral("ODDELENI")) == odd &&
               por->asString(QStringLiteral("DILEC")) == dil && por->asString(QStringLiteral("POROST")) == porost;
             por->next()) {
            ma = ma || por->asString(QStringLiteral("KTG")).trimmed() == kategorie;
            nejvetsiID = std::max(nejvetsiID, por->asInteger(ID));
        }
        if (ma)
            continue;
        por->append();
        por->setValue(QStringLiteral("ODDELENI"), odd);
        por->setValue(QStringLiteral("DILEC"), dil);
        por->setValue(QStringLiteral("POROST"), porost);
        por->setValue(QStringLiteral("KTG"), kategorie);
        por->setValue(ID, nejvetsiID + 1);
        por->post();
    }
    platform::ui::interaction().message(
        QStringLiteral("Převedeno. Převedené kategorie se objeví až po znovu spuštění programu."));
}

std::unique_ptr<TFEditorTabulek> VytvorKategPor(TLesniCelek &celek, QWidget *parent)
{
    TOvr98 &ovr = celek.DejOvr98();
    Database &dez = ovr.DB_ph98();
    const bool zamceno = NastaveniUkladani().ZablokovatZmenyVPHS;
    DoplnSloupceKategPor(dez);
    auto okno = std::make_unique<TFEditorTabulek>(QStringLiteral("Kategorie porostů"),
                                                  TFEditorTabulek::TRozlozeni::Vedle, parent);
    QWidget &horni = *okno->Horni();
    for (const char *text : {"Tabulka kategpor se nepoužívá. Místo ní používají samostané tabulky  Ktg, zvlst a ochr. prir. ",
                             "Pokud chcete používat tuto  tabulku, zrušte zaškrtnutí v hlavičce a nastavení."}) {
        auto *cervene = new QLabel(QString::fromUtf8(text), &horni);
        cervene->setStyleSheet(QStringLiteral("color: red"));
        cervene->setVisible(PrepinaceModelu().DoplnovatKtgZvlOchrZeSamostTabulek);
        horni.layout()->addWidget(cervene);
    }

    TMrizkaEditoru &mrizka = okno->PridejMrizku(QStringLiteral("DBGrid1"), QString(),
                                                dez.openTable(QStringLiteral("KATEGPOR.DB")));
    Table &kategpor = mrizka.Tabulka();
    mrizka.NastavTitulky(Titulky);
    kategpor.setHook(Table::Event::BeforePost, [&celek, &mrizka](Table &t) {
        if (ReagovatNaZmenyTabulky())
            PrepocitejRadekKategPor(t, mrizka.AktualniSloupec(), celek);
        UlozSVolnymID(t);
    });
    VytvorVyberyOchrany(horni, celek, [&kategpor](TComboBoxCiselnikProTabulku &combo, const TVyberOchrany &vyber) {
        combo.SetTabulka(&kategpor);
        combo.SetSloupecTabulkyProVkl(SpecOchr);
        combo.SetSloupecTabulkyProCelyNaz(OchrJmeno);
        combo.SetSloupecTabulkyProZnacku(OchrPrir);
        combo.SetZnacka(QString::fromLatin1(vyber.Druh));
    });

    struct TTlacitko
    {
        const char *Jmeno;
        const char *Titulek;
        std::function<void()> Akce;
    };
    Table *porKtg = ovr.Tabulka(TKomponentaOvr98::TB_PorKtg);
    const TTlacitko tlacitka[] = {
        {"ButDopln", "Hromadně vyplnit ochrPrir a OchrJmeno dle zvl.st. a  spec. ochr.",
         [&kategpor, &celek] { DoplnOchranuHromadne(kategpor, celek); }},
        {"Button1", "Kopíruj řádek tabulky", [&kategpor] { KopirujRadekKategPor(kategpor); }},
        {"ButKopPorost", "Kopiruj řádky téhož ozn.  Odd,Dil,Por", [&kategpor] { KopirujRadkyOznaceni(kategpor); }},
        {"ButPripoj", "Připoj další kategpor",
         [&kategpor, &celek] {
             const QString soubor =
                 VyhledejSoubor(celek.DEZNazev(),
                                QStringLiteral("Najdi soubor KategPor ze kterého chceš načítat nastavení kontrol"),
                                QStringLiteral("*.db"), 0);
             if (soubor == NicSeNevybralo)
                 return;
             platform::ui::interaction().message(soubor);
             (void)PripojKategPor(kategpor, soubor);
         }},
        {"ButKategPorDoPorKTG", "Prevede kategorie do samostatných tabulek",
         [&kategpor, porKtg] {
             if (porKtg)
                 PrevedDoPorKtg(kategpor, *porKtg);
         }},
    };
    for (const TTlacitko &t : tlacitka) {
        auto *tlacitko = new QPushButton(QString::fromUtf8(t.Titulek), &horni);
        tlacitko->setObjectName(QString::fromLatin1(t.Jmeno));
        QObject::connect(tlacitko, &QPushButton::clicked, &mrizka, [akce = t.Akce, &mrizka] {
            ZachytChybu(akce);
            mrizka.Obnov();
        });
        horni.layout()->addWidget(tlacitko);
    }
    for (const char *text : {"Uvedete-li dílec bez vyplnění porostu, vztahuje se na všechny porosty dílce , vyjma konkrétně uvedených. ",
                             "Uvedete-li oddělění bez vyplnění porostu a dílce, bude doplněn do všech porostů a dílců v oddělení , vyjma konkrétně uvedených. ",
                             "Uvedete-li oddělění 0 bez vyplnění porostu a dílce, bude doplněn do všech porostů LHC, které nejsou uvedny jinde  "})
        okno->layout()->addWidget(new QLabel(QString::fromUtf8(text), okno.get()));
    okno->NastavJenProCteni(zamceno);

    // On the current stand: the nearest key at its designation.
    if (TPorost *porost = celek.LHC().AktualniPorostKdyzJe()) {
        TDilec *dilec = porost->OwnerDilec();
        const TOddeleni *oddeleni = dilec ? dilec->OwnerOddeleni() : nullptr;
        if (oddeleni) {
            kategpor.findNearest({oddeleni->ODD(), dilec->DIL(), porost->POR(), 0});
            mrizka.UkazRadekKurzoru();
        }
    }
    return okno;
}
