/*
 * These tests compare SHA-256 digests in hexadecimal with known values, for data added in pieces
 * and for a file.
 */
#include "platform/runtime/Sha256.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(Sha256Test, PiecesGiveTheDigestOfTheWhole)
{
    Sha256 empty;
    EXPECT_EQ(empty.hexResult(), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    Sha256 pieces;
    pieces.addData(QByteArray("a"));
    pieces.addData(QByteArray("bc"));
    EXPECT_EQ(pieces.hexResult(), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Sha256Test, FileDigestAndSize)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("abc");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("abc");
    file.close();
    // The start value of -1 cannot be a real size, so a 3 afterwards proves that OfFile wrote it.
    // A file that cannot be opened gives an empty digest.
    qint64 size = -1;
    EXPECT_EQ(Sha256::OfFile(path, &size), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(size, 3);
    EXPECT_TRUE(Sha256::OfFile(dir.filePath("none")).isEmpty());
}

}  // namespace
