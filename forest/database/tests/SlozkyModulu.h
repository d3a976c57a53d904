#pragma once

#include <QString>
#include <QTemporaryDir>

// The folders every stand database module of the tests opens: a suite folder
// with the code lists (sada/CISELNIK), a settings folder (nastaveni, with
// vqv.ini pointing at the data folder and MANAGER "NE") and a data folder
// (data/UNIT1) with its management-set folder (data/DEZ); the chooser's
// places point here. Each generation's fixture fills them.
class TSlozkyModulu
{
public:
    TSlozkyModulu();

    [[nodiscard]] QString Cesta(QStringView Relativni) const;
    [[nodiscard]] QString Data() const { return Cesta(u"data/UNIT1"); }
    [[nodiscard]] QString Dez() const { return Cesta(u"data/DEZ"); }
    [[nodiscard]] QString Ciselnik() const { return Cesta(u"sada/CISELNIK"); }
    [[nodiscard]] QString Vqv() const { return Cesta(u"nastaveni/vqv.ini"); }

    /// Sets a key of vqv.ini [DATABASE].
    void NastavVqv(const QString &Klic, const QString &Hodnota) const;

private:
    QTemporaryDir mKoren;
};
