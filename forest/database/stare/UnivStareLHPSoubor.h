#pragma once

#include "forest/database/stare/UnivStareLHP.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QVariantList>

// The reader of old-plan records: a text file of one 160-character record a
// line (with the stand descriptions of its ".tlh" file when one lies beside
// it), or a dBase table with one text column per field ("D1" ... "D65").

class QFile;
class TOwPopisText;

namespace platform::dbase {
class Table;
}

class TUnivStareLHPSoubor final : public TUnivStareLHP
{
public:
    TUnivStareLHPSoubor();
    ~TUnivStareLHPSoubor() override;

    [[nodiscard]] QString JmenoSouboru() const override { return mJmenoSouboru; }
    void SetJmenoSouboru(const QString &Soubor) override { mJmenoSouboru = Soubor; }
    /// A name with ".DBF" anywhere (in any letter case) is a dBase table,
    /// any other a text file. Makes the first record current. Throws,
    /// naming the file, when the records cannot be opened; a description
    /// file that is missing or cannot be opened is said once and the
    /// records are read without descriptions.
    void Open() override;
    void Close() override;
    /// The first record again, and the description file from its start.
    void First() override;
    /// The following record; at the end of the records the last one stays
    /// current and Eof turns true.
    void Next() override;
    [[nodiscard]] bool Eof() const override;
    [[nodiscard]] QString D7() const override { return D(7); }

    /// Field D<Cislo> (1 to 65) of the current record; empty before Open
    /// and for a dBase table without that column.
    [[nodiscard]] QString D(int Cislo) const;
    /// The description of the current record's sub-compartment; nil without
    /// a description file or when its record could not be read.
    [[nodiscard]] const TOwPopisText *Popis() const;
    /// Whether a description file is in use.
    [[nodiscard]] bool MaPopisy() const { return mPopisy != nullptr; }

    void NactiLHC_LHP(TLHC &LHC) override;
    [[nodiscard]] std::unique_ptr<TOddeleni> NactiOddeleni_LHP(platform::ui::Progress *Prubeh) override;

private:
    void OtevriText();
    void OtevriPopisy();
    void DalsiRadek();
    void DalsiRadekTabulky(int Od);
    /// Reads the next description record when the current record starts
    /// another sub-compartment.
    void SledujPopis();

    QString mJmenoSouboru;
    std::unique_ptr<QFile> mText;
    std::unique_ptr<QFile> mPopisy;
    std::unique_ptr<platform::dbase::Table> mTabulka;
    /// The column of each field in the table; -1 where it has none.
    QList<int> mSloupce;
    int mRadekTabulky = 0;
    QVariantList mHodnotyTabulky;
    QByteArray mRadek;
    std::unique_ptr<TOwPopisText> mPopis;
    bool mPopisPlatny = false;
    /// A description record could not be read since the file was opened.
    bool mPopisChybel = false;
    bool mKonec = true;
    qint32 mKlicPopisu = -1;
    /// Description files already said to be missing, so that each is said once.
    QSet<QString> mOhlasenePopisy;
};
