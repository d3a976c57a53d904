#pragma once

#include <QByteArrayView>

namespace platform::paradox {

/// Paradox "encryption" scrambles each 256-byte chunk of a block with three
/// fixed tables and the header's password checksum; it is obfuscation, and
/// the checksum alone decrypts the data, so tables read without a password.

/// Decrypts one block of a .DB/.PX/.Xnn file in place. `blockNumber` counts
/// data blocks from 1; `size` is a multiple of 256.
void decryptTableBlock(char *block, qsizetype size, quint32 checksum, int blockNumber);

/// Encrypts one block in place: the inverse of decryptTableBlock.
void encryptTableBlock(char *block, qsizetype size, quint32 checksum, int blockNumber);

/// Decrypts a stretch of a .MB file in place (its size a multiple of 256).
void decryptMemoBlock(char *block, qsizetype size, quint32 checksum);

/// Encrypts a stretch of a .MB file in place: the inverse of decryptMemoBlock.
void encryptMemoBlock(char *block, qsizetype size, quint32 checksum);

/// The checksum the header stores for a password given as code-page bytes;
/// 0 for an empty password.
[[nodiscard]] quint32 passwordChecksum(QByteArrayView password);

} // namespace platform::paradox

namespace platform::paradox {

/// Whether a password (as code-page bytes) is the one whose checksum the
/// header stores; an unencrypted table (checksum 0) accepts only the empty one.
[[nodiscard]] bool checkPassword(quint32 checksum, QByteArrayView password);

} // namespace platform::paradox
