#pragma once

#include <QString>

// The end of a conversion into the data folder it read: the converted data
// lie in a new folder N beside the source folder S, and the user decides
// what becomes of the unconverted data. In every case the converted data end
// under the name S.

/// The user's choice in the backup question.
enum class TVolbaZalohy {
    BezZalohy, ///< "BEZZAL": the unconverted data are deleted
    Zaloha1,   ///< "ZAL1": kept in B, the first new folder ("(1)")
    ZalohaX,   ///< "ZALX" (also the window closed): kept in N
};

/// What the backup question shows.
struct TDotazNaZalohu
{
    QString Zdroj; ///< S
    QString Nova;  ///< N
    QString Prvni; ///< B: N's name before its last "(" with "(1)"
};

/// The first free name S + "(n)", n from 1 up.
[[nodiscard]] QString NovyNazevAdresare(const QString &Zdroj);
/// B of a new folder: its name before its last "(" with "(1)".
[[nodiscard]] QString PrvniNovyAdresar(const QString &Nova);

/// Carries out the choice. Only data folders are moved or deleted: folders
/// that are not links, hold ODDELENI.DB and are neither the root, the home
/// folder nor the program's folder. Nothing is deleted before the data that
/// replace it are in place: what goes is first set aside under a name of
/// its own and deleted last. Throws std::runtime_error naming the step that
/// failed and where the data then lie.
void ProvedZalohu(const TDotazNaZalohu &Dotaz, TVolbaZalohy Volba);
