/*
 * Checks Base64 text in its three line-end formats, which formats a platform version accepts, and
 * the errors raised for bad input. The format is state of the codec object: it is set first and
 * then governs how Encode breaks and ends its lines, while Decode has to read back each of them.
 */
#include "online/CryptoBase64.h"

#include "platform/runtime/Error.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Turns a thrown runtime error into its number, and 0 means the call went through. Exceptions of
// other types are not caught and fail the test.
int32_t errorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const rt::Error& error) {
        return error.number();
    }
    return 0;
}

TEST(CryptoBase64Test, FormatsFollowThePlatformVersion)
{
    CryptoBase64 all;
    // A format outside 0 to 2 is taken as 0 rather than refused.
    all.SetBase64Format(7);
    EXPECT_EQ(all.Base64Format(), 0);

    CryptoBase64 old(500);
    old.SetBase64Format(0);
    EXPECT_EQ(errorOf([&] { old.SetBase64Format(1); }), CryptoBase64::errFormatNoCr);
    EXPECT_EQ(errorOf([&] { old.SetBase64Format(2); }), CryptoBase64::errFormatNoCrLf);
    // A refused format leaves the earlier one in force.
    EXPECT_EQ(old.Base64Format(), 0);

    CryptoBase64 newer(601);
    newer.SetBase64Format(1);
    EXPECT_EQ(newer.Base64Format(), 1);
    newer.SetBase64Format(2);
    EXPECT_EQ(newer.Base64Format(), 2);
    EXPECT_EQ(newer.OSVersion(), 601);
}

TEST(CryptoBase64Test, EncodesInEachFormatAndDecodesBack)
{
    const struct {
        int32_t format;
        const char* ends;
    } cases[] = {{0, "\r\n"}, {1, "\n"}, {2, ""}};
    const QByteArray bytes("\x01\xfe\x7f", 3);
    const QByteArray long100(100, 'x');
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        CryptoBase64 codec;
        codec.SetBase64Format(c.format);
        // Three bytes make exactly four characters, so there is no padding. Formats 0 and 1 end
        // even a single short line with their line end.
        EXPECT_EQ(codec.Encode(bytes), "Af5/" + QString(c.ends));
        // 100 bytes are 136 characters: two full lines of 64 and the rest.
        const QString text = codec.Encode(long100);
        const QString base = QString::fromLatin1(long100.toBase64());
        const QString ends = c.ends;
        EXPECT_EQ(text, c.format == 2 ? base : base.left(64) + ends + base.mid(64, 64) + ends + base.mid(128) + ends);
        EXPECT_EQ(codec.Decode(text), long100);
    }
    EXPECT_EQ(CryptoBase64().Encode("user:pass."), "dXNlcjpwYXNzLg==\r\n");
}

TEST(CryptoBase64Test, NothingToDecodeIsASubscriptError)
{
    // Text that cannot be decoded ends in the same error as empty text.
    for (const char* text : {"", "not base64!"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(errorOf([&] { CryptoBase64().Decode(text); }), rt::errSubscript);
    }
}

}  // namespace
