/*
 * Tries out a MySQL connection by four buttons: one connects, one lists a column of the table lhc,
 * and two send a fixed statement through Proved. They share one connection, registered with Qt
 * under the name in Spojeni and fetched anew by that name at each use instead of being kept in a
 * member. ButPripojit must therefore succeed before the others can reach the server. The text that
 * creates the table is built from a list of columns, apart from the window.
 */
#include "programs/Quarnex15/shell/FSQL.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "platform/text/IniFile.h"
#include "platform/ui/Interaction.h"

#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <array>

const QString TFSQL::Spojeni = QStringLiteral("FSQL");

namespace {

// Jmena holds one or more column names of the same Typ, parted by exactly one space: the split
// keeps empty parts, so a double space would make a column without a name. Where a list runs over
// two literals, the first must end with its space.
struct TSloupecBezlesi
{
    const char *Jmena;
    const char *Typ;
};

// The columns in their order, names of one type together.
constexpr std::array SloupceBezlesi{
    TSloupecBezlesi{"VAZBA BZL ID MAJ_KOD", "float"},
    TSloupecBezlesi{"MAJ_DRUH", "smallint(6)"},
    TSloupecBezlesi{"KU_KOD LES_URAD BZL_P0 BZL_P BZL_V KVAL_P DRUH_POZ POT_VLAST", "float"},
    TSloupecBezlesi{"SKUPPARC", "varchar(8)"},
    TSloupecBezlesi{"BZL_DRUH", "varchar(2)"},
    TSloupecBezlesi{"BZL_br MAJ_KOD_br MAJ_DRUH_br KU_KOD_br LES_URAD_br BZL_P0_br BZL_P_br BZL_V_br KVAL_P_br "
                    "DRUH_POZ_br BZL_VYUZ_br POT_VLAST_br SKUPPARC_br BZL_DRUH_br VYUZITI_br",
                    "int(11)"},
    TSloupecBezlesi{"INV_CIS", "varchar(6)"},
    TSloupecBezlesi{"INV_CIS_br", "int(11)"},
    TSloupecBezlesi{"BZL_VYUZ", "varchar(70)"},
    TSloupecBezlesi{"Vyuziti", "varchar(2)"},
    TSloupecBezlesi{"LVS LVS_BR", "int(11)"},
    TSloupecBezlesi{"PLT", "varchar(5)"},
    TSloupecBezlesi{"EVL_KOD", "varchar(25)"},
    TSloupecBezlesi{"PO_KOD CHKO_KOD CHKO_Z_KOD NP_KOD NP_Z_KOD", "int(11)"},
    TSloupecBezlesi{"NPR_KOD", "varchar(25)"},
    TSloupecBezlesi{"PP_KOD PR_KOD SCHU_KOD PLT_BR EVL_KOD_BR PO_KOD_BR CHKO_KOD_BR CHKO_Z_KOD_BR NP_KOD_BR "
                    "NP_Z_KOD_BR NPP_KOD_BR NPR_KOD_BR PP_KOD_BR PR_KOD_BR SCHU_KOD_BR",
                    "int(11)"},
    TSloupecBezlesi{"LT", "varchar(5)"},
    TSloupecBezlesi{"LT_BR", "int(11)"},
    TSloupecBezlesi{"SLT", "varchar(3)"},
    TSloupecBezlesi{"SLT_BR", "int(11)"},
};

QSqlDatabase Databaze()
{
    // The false keeps Qt from opening a closed connection on its own, so isOpen() tells the state
    // as it is.
    return QSqlDatabase::database(TFSQL::Spojeni, false);
}

bool Pripojeno()
{
    // Asked by name first, since before the first ButPripojit no such connection is registered. A
    // failed attempt leaves one registered but closed, hence the second test.
    return QSqlDatabase::contains(TFSQL::Spojeni) && Databaze().isOpen();
}

} // namespace

// Each name gets a line of its own: the entry "VAZBA BZL ID MAJ_KOD" with float gives four, the
// first being "  `VAZBA` float DEFAULT NULL,". The order of the list is the order of the columns
// in the table.
QString PrikazBezlesi()
{
    QStringList radky{QStringLiteral("CREATE TABLE Bezlesi (")};
    for (const TSloupecBezlesi &sloupce : SloupceBezlesi)
        for (const QString &jmeno : QString::fromLatin1(sloupce.Jmena).split(u' '))
            radky.append(QStringLiteral("  `%1` %2 DEFAULT NULL,").arg(jmeno, QString::fromLatin1(sloupce.Typ)));
    // Takes the comma off the last column, which the closing bracket must not follow.
    radky.last().chop(1);
    radky.append(QStringLiteral(") ENGINE=InnoDB DEFAULT CHARSET=utf8"));
    return radky.join(u'\n');
}

TFSQL::TFSQL(TNastaveniSQL Nastaveni, QWidget *parent)
    : QDialog(parent)
    , mNastaveni(std::move(Nastaveni))
{
    setWindowTitle(QStringLiteral("FSQL"));
    resize(864, 493);
    // Pairs each button's caption, also its object name, with its handler. The buttons stand 136
    // apart, at 16, 152, 288 and 424.
    const std::array<std::pair<const char *, void (TFSQL::*)()>, 4> tlacitka{{
        {"ButPripojit", &TFSQL::ButPripojitClick},
        {"Button1", &TFSQL::Button1Click},
        {"ButInsert", &TFSQL::ButInsertClick},
        {"ButCreateTable", &TFSQL::ButCreateTableClick},
    }};
    int x = 16;
    for (const auto &[jmeno, obsluha] : tlacitka) {
        auto *tlacitko = new QPushButton(QString::fromLatin1(jmeno), this);
        tlacitko->setObjectName(QString::fromLatin1(jmeno));
        tlacitko->setGeometry(x, 16, 120, 25);
        connect(tlacitko, &QPushButton::clicked, this, obsluha);
        x += 136;
    }
}

void TFSQL::ButPripojitClick()
{
    const platform::text::IniFile vqv(SouborNastaveni(QStringLiteral("vqv.ini")));
    const QString uzivatel = vqv.readString(QStringLiteral("MYSQL"), QStringLiteral("User"), QStringLiteral("root"));
    const std::optional<platform::ui::Login> prihlaseni =
        platform::ui::interaction().askLogin(QStringLiteral("Přihlášení k MySQL"), uzivatel);
    // A cancelled login leaves an earlier connection as it was, as nothing has been closed yet.
    if (!prihlaseni)
        return;
    if (QSqlDatabase::contains(Spojeni)) {
        // The handle here is a temporary and is gone at the end of the statement. Qt wants no
        // handle or query left on a connection when it is removed, so none may be held in a
        // variable across the next line.
        Databaze().close();
        QSqlDatabase::removeDatabase(Spojeni);
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(mNastaveni.Ovladac, Spojeni);
    db.setHostName(vqv.readString(QStringLiteral("MYSQL"), QStringLiteral("Host"), QStringLiteral("localhost")));
    db.setDatabaseName(mNastaveni.Databaze);
    db.setUserName(prihlaseni->user);
    db.setPassword(prihlaseni->password);
    // The settings above take effect only with open(), so they must all come before it.
    platform::ui::interaction().message(db.open() ? QStringLiteral("pripojeni probehlo v poradku")
                                                  : QStringLiteral("pripojeni se nezdařilo"));
}

void TFSQL::Button1Click()
{
    if (!Pripojeno()) {
        platform::ui::interaction().message(QStringLiteral("napřed se připoj"));
        return;
    }
    QSqlQuery dotaz(Databaze());
    if (!dotaz.exec(QStringLiteral("SELECT * FROM lhc"))) {
        platform::ui::interaction().error(dotaz.lastError().text());
        return;
    }
    // One message for each row, to be closed before the next; an empty table shows none.
    while (dotaz.next())
        platform::ui::interaction().message(dotaz.value(QStringLiteral("LHC_KOD")).toString());
}

void TFSQL::ButInsertClick()
{
    // The values are fixed, so each click sends the same row again.
    Proved(QStringLiteral("insert into oddeleni (VAZBA,ODD,ID) values (0,12,2)"));
}

void TFSQL::ButCreateTableClick()
{
    Proved(PrikazBezlesi());
}

void TFSQL::Proved(const QString &Prikaz)
{
    // Like the original, no test of the connection: without one the driver's error tells it.
    QSqlQuery dotaz(Databaze());
    // Serves statements without a result only, as no rows are read from the query.
    if (dotaz.exec(Prikaz))
        platform::ui::interaction().message(QStringLiteral("Provedeno."));
    else
        platform::ui::interaction().error(dotaz.lastError().text());
}
