#pragma once

#include <QString>

#include <memory>

struct TRadekLadeni;
namespace platform::data {
class Database;
class Table;
}

/// The trace table "pracdatT.db" of a run in the trace folder: made anew
/// (an older one of that name and the older "pracdata.db" go first), one
/// row per species of pass 2.
class TTabulkaLadeni
{
public:
    explicit TTabulkaLadeni(const QString &slozka);
    ~TTabulkaLadeni();
    TTabulkaLadeni(const TTabulkaLadeni &) = delete;
    TTabulkaLadeni &operator=(const TTabulkaLadeni &) = delete;

    void Zapis(const TRadekLadeni &radek);

private:
    std::unique_ptr<platform::data::Database> mDatabaze;
    std::unique_ptr<platform::data::Table> mTabulka;
};
