#include "platform/net/MSocketSupport.h"

#include "platform/net/CSocket.h"
#include "support/CoreApplication.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>

namespace {

TEST(MSocketSupportTest, ErrorNumbersAndTexts)
{
    struct Case {
        int errnoValue;
        int32_t code;
        const char* text;
    };
    const Case cases[] = {
        {ECONNREFUSED, 10061, "Connection refused."},
        {EADDRINUSE, 10048, "Address already in use."},
        {EWOULDBLOCK, 10035, "Resource temporarily unavailable."},
        {EBADF, 10038, "Socket operation on nonsocket."},
        {EPIPE, 10058, "Cannot send after socket shutdown."},
        {ENOMEM, 10107, "System call failure."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(MSocketSupport::SocketErrorOf(c.errnoValue), c.code);
        EXPECT_EQ(MSocketSupport::SocketErrorText(c.code), QString::fromLatin1(c.text));
    }
    for (int32_t unknown : {10010, 0, 11005})
        EXPECT_EQ(MSocketSupport::SocketErrorText(unknown), QStringLiteral("Unknown error.")) << unknown;
}

TEST(MSocketSupportTest, ObjectsShareOneNotificationWindowWhileAnyHasASocket)
{
    EnsureCoreApplication();
    auto datagramSocket = [] {
        auto socket = std::make_unique<CSocket>();
        socket->SetProtocol(CSocket::UdpProtocol);
        socket->Bind(0, QStringLiteral("127.0.0.1"));
        return socket;
    };
    auto first = datagramSocket();
    QObject* window = MSocketSupport::SocketWindow();
    ASSERT_NE(window, nullptr);
    auto second = datagramSocket();
    EXPECT_EQ(MSocketSupport::SocketWindow(), window);
    first->CloseSocket();
    EXPECT_EQ(MSocketSupport::SocketWindow(), window);
    second->CloseSocket();
    EXPECT_EQ(MSocketSupport::SocketWindow(), nullptr);

    // The end of an object without a socket leaves the others able to make theirs.
    auto idle = std::make_unique<CSocket>();
    first.reset();
    idle.reset();
    second->Bind(0, QStringLiteral("127.0.0.1"));
    EXPECT_NE(second->SocketHandle(), -1);
    EXPECT_NE(MSocketSupport::SocketWindow(), nullptr);
}

}  // namespace
