#pragma once

#include <QString>

#include <memory>

namespace platform::paradox {
class FolderLock;
}

/// The data folder a run writes, written as a whole or not at all: the run
/// writes into a working copy beside the folder (so that the management-set
/// folder DEZ beside it stays the same), and Potvrd puts the copy in the
/// folder's place; a run that ends otherwise leaves the folder as it was and
/// the copy goes. The folder stays under our lock meanwhile. Links inside
/// the folder are neither followed nor copied.
class TCilPrevodu
{
public:
    /// `Slozka` copied as it is; with `SablonaPrazdnych` (the folder of the
    /// empty stand tables) the copy takes the template's tables in place of
    /// the folder's own of those names (any extension: their indexes go
    /// too), so that the run starts on empty stand tables and keeps the
    /// folder's other files. Throws std::runtime_error, with the reason,
    /// when the folder is missing, locked or cannot be copied.
    explicit TCilPrevodu(const QString &Slozka, const QString &SablonaPrazdnych = {});
    /// Removes the working copy unless it was put in place.
    ~TCilPrevodu();
    TCilPrevodu(const TCilPrevodu &) = delete;
    TCilPrevodu &operator=(const TCilPrevodu &) = delete;

    [[nodiscard]] const QString &Slozka() const { return mSlozka; }
    /// The working copy the run writes.
    [[nodiscard]] const QString &Pracovni() const { return mPracovni; }

    /// Puts the working copy in the folder's place, the folder's old content
    /// set aside first and deleted last. Every module on the working copy
    /// must be closed before. Throws std::runtime_error when the copy cannot
    /// be put in place (the folder is then as it was); an old content that
    /// cannot be deleted is told, naming where it lies.
    void Potvrd();

private:
    QString mSlozka;
    QString mPracovni;
    std::shared_ptr<platform::paradox::FolderLock> mZamek;
    bool mPotvrzeno = false;
};
