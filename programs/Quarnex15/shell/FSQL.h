#pragma once

#include <QDialog>
#include <QString>

/// Where the trial window's connection goes. The server's host and user are
/// read from vqv.ini [MYSQL] Host and User ("localhost", "root" by default);
/// the password is asked for at each connection and kept in memory only.
struct TNastaveniSQL
{
    QString Ovladac = QStringLiteral("QMYSQL");
    QString Databaze = QStringLiteral("pokus");
};

/// The statement that creates the MySQL table Bezlesi, line by line.
[[nodiscard]] QString PrikazBezlesi();

/// The trial window of the MySQL connection: connect, list the unit codes
/// of the table lhc, one fixed insert into oddeleni and the creation of
/// Bezlesi. The connection is the process's one of its name, made by
/// ButPripojit; a statement that fails tells the driver's error.
class TFSQL : public QDialog
{
public:
    explicit TFSQL(TNastaveniSQL Nastaveni = {}, QWidget *parent = nullptr);

    void ButPripojitClick();
    void Button1Click();
    void ButInsertClick();
    void ButCreateTableClick();

    /// The name of the process's connection.
    static const QString Spojeni;

private:
    /// Runs a statement that answers nothing: "Provedeno." or the driver's error.
    void Proved(const QString &Prikaz);

    TNastaveniSQL mNastaveni;
};
