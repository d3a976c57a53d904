/*
 * Shows a check box for each comparable property, in columns by level, and keeps the choice in an
 * ini file. Showing the window reads the file into mSady; the properties then set their boxes
 * through callbacks, and a box the user toggles writes its property. Closing writes mSady back to
 * the file, whichever way the window was closed. The boxes hold references into mSady, so its
 * elements must stay where they are while the window lives.
 */
#include "programs/Quarnex15/shell/FPorovnOdd.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

using U = TUrovenPorovnani;

/// The name of a control: the letters and digits of its text.
QString JmenoZTextu(const QString &Text)
{
    // "Les 1:" becomes "Les1"; letters with diacritics count as letters and stay.
    QString jmeno;
    for (const QChar c : Text)
        if (c.isLetterOrNumber())
            jmeno.append(c);
    return jmeno;
}

/// Right of the last column (left 810, boxes 151 wide) with a margin.
constexpr int PravyOkraj = 971;

} // namespace

TCheckBoxPorovn::TCheckBoxPorovn(TPorovnavanaProperta &Properta, QWidget *parent) : QCheckBox(parent)
{
    setText(Properta.PorProperta());
    // Set before toggled is connected, so building the box does not write to the property.
    setChecked(Properta.Porovnavat());
    // The property keeps a callback to this box and the box a reference to the property, so
    // neither may be used once the other is gone.
    Properta.SetZmena([this](bool Stav) {
        // Ends the round trip: when the user toggles the box and the property calls back, the box
        // already has that state.
        if (isChecked() != Stav)
            setChecked(Stav);
    });
    connect(this, &QCheckBox::toggled, this, [&Properta](bool Stav) { Properta.SetPorovnavat(Stav); });
}

TFPorovnOdd::TFPorovnOdd(QString SouborIni, QWidget *parent) : QDialog(parent), mSouborIni(std::move(SouborIni))
{
    setObjectName(QStringLiteral("FPorovnOdd"));
    setWindowTitle(QStringLiteral("FPorovnOdd"));
    resize(999, 728);
    auto *rozlozeni = new QVBoxLayout(this);
    auto *posuv = new QScrollArea(this);
    auto *plocha = new QWidget(posuv);
    plocha->setObjectName(QStringLiteral("Plocha"));
    // Filled and sized before it goes into the scroll area, which keeps the size it has, as it is
    // not set resizable.
    RozmistiVolby(*plocha);
    posuv->setWidget(plocha);
    rozlozeni->addWidget(posuv);

    auto *tlacitka = new QHBoxLayout;
    const auto tlacitko = [&](const char *Jmeno, const QString &Text, auto Akce) {
        auto *b = new QPushButton(Text, this);
        b->setObjectName(QString::fromLatin1(Jmeno));
        connect(b, &QPushButton::clicked, this, Akce);
        tlacitka->addWidget(b);
    };
    tlacitko("ButUloz", QStringLiteral("Ulož"), [this] { mSady.Uloz(mSouborIni); });
    tlacitko("ButNacti", QStringLiteral("Načti"), [this] { mSady.Nacti(mSouborIni); });
    tlacitko("ButZapVse", QStringLiteral("Zapni vše"), [this] { mSady.NastavVse(true); });
    tlacitko("ButVypVse", QStringLiteral("Vypni vše"), [this] { mSady.NastavVse(false); });
    tlacitko("ButPorovn", QStringLiteral("Porovnej"), [this] {
        // Set before accept(), because exec() returns once the dialog is done and NastavPorovnani
        // then reads it.
        mVysledek = true;
        accept();
    });
    tlacitko("Button1", QStringLiteral("Nic neprováděj a ukonči "), [this] {
        mVysledek = false;
        reject();
    });
    rozlozeni->addLayout(tlacitka);
}

void TFPorovnOdd::RozmistiVolby(QWidget &Plocha)
{
    // The levels that follow another in its column, and the gaps before
    // their title and their first box.
    struct TNavaznost
    {
        int Titulek;
        int PrvniBox;
    };
    const QMap<U, TNavaznost> navazne{
        {U::Dilec, {20, 38}},     {U::Porost, {20, 38}},    {U::Kategorie, {20, 38}}, {U::ZvlSt, {20, 38}},
        {U::Zalesneni, {20, 38}}, {U::Bezlesi, {20, 38}},   {U::Ostatni, {10, 26}},
    };
    // A level in navazne relies on the level above it having been placed earlier in the loop; with
    // no entry yet, value() gives 0. Three boxes from 23 stand at 23, 39 and 55 and leave 71 here,
    // so a following level with the gaps 20 and 38 gets its title at 91 and its first box at 109.
    QMap<int, int> volnaPozice; // per column left: where its next box would go
    int dole = 0;
    for (int i = 0; i < PocetUrovniPorovnani; ++i) {
        const U uroven = U(i);
        const TPopisUrovne &popis = PopisUrovne(uroven);
        const QString titulek = QString::fromUtf8(popis.Titulek);
        int horniTitulku = 5;
        int horniBoxu = 23;
        if (const auto n = navazne.constFind(uroven); n != navazne.cend()) {
            horniTitulku = volnaPozice.value(popis.Vlevo) + n->Titulek;
            horniBoxu = volnaPozice.value(popis.Vlevo) + n->PrvniBox;
        }
        auto *nadpis = new QLabel(titulek, &Plocha);
        nadpis->setObjectName(QStringLiteral("Lab") + JmenoZTextu(titulek));
        QFont pismo = nadpis->font();
        pismo.setBold(true);
        pismo.setPointSize(10);
        nadpis->setFont(pismo);
        nadpis->setGeometry(popis.Vlevo, horniTitulku, 151, 28);
        // By reference, as the box binds to the set's own element and not to a copy.
        for (TPorovnavanaProperta &p : mSady.Sada(uroven).Prvky()) {
            auto *box = new TCheckBoxPorovn(p, &Plocha);
            QString jmeno = QString::fromLatin1(popis.Predpona) + p.PorProperta();
            box->setObjectName(jmeno.remove(u' '));
            // The boxes are 21 high but 16 apart, so neighbours overlap by 5.
            box->setGeometry(popis.Vlevo, horniBoxu, popis.Sirka, 21);
            horniBoxu += 16;
        }
        volnaPozice[popis.Vlevo] = horniBoxu;
        dole = std::max(dole, horniBoxu + 21);
    }
    Plocha.resize(PravyOkraj, dole);
}

// False also when the window is closed by its close box, since showEvent has cleared the result
// and only "Porovnej" sets it.
bool TFPorovnOdd::NastavPorovnani()
{
    exec();
    return mVysledek;
}

void TFPorovnOdd::showEvent(QShowEvent *event)
{
    mSady.Nacti(mSouborIni);
    mVysledek = false;
    QDialog::showEvent(event);
}

void TFPorovnOdd::done(int r)
{
    // The boxes write their properties as they change; the file takes them
    // however the window closes.
    mSady.Uloz(mSouborIni);
    QDialog::done(r);
}
