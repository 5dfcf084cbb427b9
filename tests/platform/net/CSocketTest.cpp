/*
 * Drives CSocket objects over the loopback interface, against each other and against Qt's own TCP
 * classes, and checks states, buffered bytes, raised errors and the order of signals. Tests and
 * event loop share one thread: a test makes a call, then pumps events through WaitUntil until a
 * state, a byte count or a logged line shows the result. The datagram fixture offers a bound
 * receiver with a sender aimed at it, the connection fixture a listener that hands incoming
 * connections to new objects. EventLog turns signals into text, so a whole sequence can be
 * compared as one list.
 */
#include "platform/net/CSocket.h"

#include "platform/net/MSocketSupport.h"
#include "platform/runtime/Error.h"
#include "support/CoreApplication.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Runs the event loop until the condition holds; false when it has not after a minute (a busy
// machine, or a name lookup that waits for its resolver's time-out).
bool WaitUntil(const std::function<bool()>& condition)
{
    QTimer wake;  // the loop wakes often enough to look at the condition
    wake.start(10);
    QElapsedTimer timer;
    timer.start();
    // The condition is looked at before any event is handled, so one that already holds returns
    // true at once and leaves queued signals undelivered.
    while (!condition()) {
        if (timer.elapsed() > 60000)
            return false;
        // Blocks until an event comes. The 10 ms timer supplies one even when the sockets are
        // silent; otherwise neither the time limit nor a condition made of time alone, as in
        // Settle, would be looked at again.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Lets queued notifications that nothing waits for arrive.
void Settle()
{
    QElapsedTimer timer;
    timer.start();
    // Time is the whole condition, so events are handled for a little over 200 ms. Tests call this
    // before asserting that a signal did not come, because an absence cannot be waited for.
    WaitUntil([&] { return timer.elapsed() > 200; });
}

// Expects an array variant with byte elements; each is narrowed to one char, so the element 255
// becomes the byte FF.
QByteArray bytesOf(const rt::Variant& array)
{
    QByteArray bytes;
    for (const rt::Variant& element : array.arrayValue())
        bytes.append(char(element.integerValue()));
    return bytes;
}

// Every signal of an object as a line, in the order raised.
class EventLog {
public:
    // The handlers capture this and have no context object, so the connections last as long as the
    // socket does. The log must therefore stay at its address and be alive whenever the socket
    // raises a signal.
    explicit EventLog(CSocket& socket)
    {
        QObject::connect(&socket, &CSocket::OnConnect, [this] { lines << QStringLiteral("connect"); });
        QObject::connect(&socket, &CSocket::OnClose, [this] { lines << QStringLiteral("close"); });
        QObject::connect(&socket, &CSocket::OnDataArrival, [this](int32_t total) { lines << QStringLiteral("data %1").arg(total); });
        QObject::connect(&socket, &CSocket::OnSendComplete, [this] { lines << QStringLiteral("sent"); });
        QObject::connect(&socket, &CSocket::OnSendProgress, [this](int32_t sent, int32_t left) {
            lines << QStringLiteral("progress %1/%2").arg(sent).arg(left);
        });
        QObject::connect(&socket, &CSocket::OnError,
                         [this](int16_t number, QString& text, int32_t scode, const QString& source, const QString& helpfile,
                                int32_t helpContext, bool& cancelDisplay) {
                             // The trimming removes the blank that an empty source leaves at the
                             // end, which is why a refused connection reads "error 10061
                             // Connection refused." with nothing after it.
                             lines << QStringLiteral("error %1 %2 %3").arg(number).arg(text, source).trimmed();
                             // The arguments every error carries the same.
                             if (scode != 0 || !helpfile.isEmpty() || helpContext != 0 || cancelDisplay)
                                 lines << QStringLiteral("error arguments %1 %2 %3 %4")
                                              .arg(scode)
                                              .arg(helpfile)
                                              .arg(helpContext)
                                              .arg(cancelDisplay);
                             // What the handler writes back is not read.
                             text = QStringLiteral("changed");
                             cancelDisplay = true;
                         });
    }
    // Matches whole lines: "data 3" is not found in "data 30".
    bool has(const QString& line) const { return lines.contains(line); }

    QStringList lines;
};

class CSocketTest : public ::testing::Test {
protected:
    // Derived fixtures inherit this, so it runs once for each suite. It comes before any fixture
    // object is built, because the sockets and WaitUntil need an application object for their
    // events.
    static void SetUpTestSuite() { EnsureCoreApplication(); }
};

// A UDP object bound on loopback and a sender aimed at it.
class DatagramTest : public CSocketTest {
protected:
    void SetUp() override
    {
        // A fresh object speaks TCP, so the protocol has to be chosen before Bind makes the
        // socket.
        receiver.SetProtocol(CSocket::UdpProtocol);
        // Port 0 lets the system pick a free port, so the test depends on no fixed number. The
        // real one can be read from LocalPort only after this call, which is why the sender is
        // aimed last.
        receiver.Bind(0, QStringLiteral("127.0.0.1"));
        sender.SetProtocol(CSocket::UdpProtocol);
        sender.Bind(0, QStringLiteral("127.0.0.1"));
        sender.SetRemoteHost(QStringLiteral("127.0.0.1"));
        sender.SetRemotePort(receiver.LocalPort());
        // Keeps the figure of the latest signal. Reading from the receiver does not lower it, so a
        // test sets it back to 0 before it sends again.
        QObject::connect(&receiver, &CSocket::OnDataArrival, [this](int32_t total) { buffered = total; });
    }

    // Sends the value and waits until the receiver holds that many bytes.
    bool deliver(const rt::Variant& value, int32_t size)
    {
        // Without the reset, an equal count from the previous delivery would end the wait before
        // the new datagram is in. The wait asks for the exact size, so the receiver's buffer
        // should be empty beforehand.
        buffered = 0;
        sender.SendData(value);
        return WaitUntil([&] { return buffered == size; });
    }

    CSocket receiver;
    CSocket sender;
    int32_t buffered = 0;
};

// Each case sends the same ten digits, reads once and checks both the value and what stays
// buffered. A take without maxLen empties the buffer even if the type needs fewer bytes; with
// maxLen only that many bytes go, and a peek removes nothing.
TEST_F(DatagramTest, ReadsTakeOrLookAtTheFrontOfTheIncomingBuffer)
{
    struct Case {
        const char* name;
        bool peek;
        // An empty type or maxLen stands for an argument not given; without a type the data comes
        // back as text.
        std::optional<int32_t> type;
        std::optional<int32_t> maxLen;
        rt::Variant expected;
        int32_t left;
    };
    // A value no read can produce here, so a variable that was left alone can be told from one
    // that was written.
    const rt::Variant before(QStringLiteral("before"));
    // Integers are read low byte first: the digits 0 1 2 3 are the bytes 30 31 32 33, giving
    // 0x33323130 in 32 bits and 0x3130 in 16. The last case shows that an unknown type leaves the
    // variable alone but still discards all ten bytes.
    const Case cases[] = {
        {"32-bit integer taken", false, 3, {}, rt::Variant(int32_t(0x33323130)), 0},
        {"32-bit integer peeked", true, 3, {}, rt::Variant(int32_t(0x33323130)), 10},
        {"text of four bytes", false, {}, 4, rt::Variant("0123"), 6},
        {"maxLen beyond the buffer", false, {}, 50, rt::Variant("0123456789"), 0},
        {"peeked text", true, {}, {}, rt::Variant("0123456789"), 10},
        {"byte array", false, 8209, 3, rt::Variant(rt::VariantArray{uint8_t('0'), uint8_t('1'), uint8_t('2')}), 7},
        {"16-bit integer", false, 2, {}, rt::Variant(int16_t(0x3130)), 0},
        {"Boolean", false, 11, {}, rt::Variant(true), 0},
        {"byte", false, 17, 1, rt::Variant(uint8_t('0')), 9},
        {"type code it does not read", false, 99, {}, before, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(deliver(rt::Variant("0123456789"), 10));
        rt::Variant x = before;
        if (c.peek)
            receiver.PeekData(x, c.type, c.maxLen);
        else
            receiver.GetData(x, c.type, c.maxLen);
        EXPECT_TRUE(x.identical(c.expected)) << x.debugText().toStdString();
        EXPECT_EQ(receiver.BytesReceived(), c.left);
        // Peeks and limited reads leave bytes behind. They are drained here, or the next delivery
        // would not arrive at a count of exactly 10.
        rt::Variant rest;
        receiver.GetData(rest);
    }

    // Nothing buffered: the variable and the count stay as they were.
    rt::Variant x = before;
    receiver.GetData(x, 3);
    EXPECT_TRUE(x.identical(before));
    EXPECT_EQ(receiver.BytesReceived(), 0);
}

TEST_F(DatagramTest, TheSenderOfADatagramBecomesTheRemoteEnd)
{
    struct Case {
        const char* from;
        const char* name;  // the dotted address when it has none
    };
    const Case cases[] = {{"127.0.0.1", "localhost"}, {"127.0.0.2", "127.0.0.2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        CSocket from;
        from.SetProtocol(CSocket::UdpProtocol);
        from.Bind(0, QString::fromLatin1(c.from));
        from.SetRemoteHost(QStringLiteral("127.0.0.1"));
        from.SetRemotePort(receiver.LocalPort());
        buffered = 0;
        from.SendData("x");
        ASSERT_TRUE(WaitUntil([&] { return buffered == 1; }));
        // The receiver was never given a remote end, so address, port and name can only come from
        // the datagram that just arrived.
        EXPECT_EQ(receiver.RemoteHostIP(), QString::fromLatin1(c.from));
        EXPECT_EQ(receiver.RemotePort(), from.LocalPort());
        EXPECT_EQ(receiver.RemoteHost(), QString::fromLatin1(c.name));
        rt::Variant rest;
        receiver.GetData(rest);
    }
}

TEST_F(DatagramTest, SendDataTurnsEachTypeIntoItsBytes)
{
    struct Case {
        rt::Variant value;
        QByteArray bytes;
    };
    // Numbers go out low byte first: -2 in 16 bits is FE FF. True is sent as a 16-bit -1, a date
    // as the eight bytes of its double, and text with one byte per character, the euro sign being
    // 80 as in Windows-1252. The explicit lengths matter because a QByteArray made from a plain
    // literal would end at the first zero byte.
    const Case cases[] = {
        {rt::Variant(int16_t(-2)), QByteArray("\xFE\xFF", 2)},
        {rt::Variant(int32_t(1)), QByteArray("\x01\x00\x00\x00", 4)},
        {rt::Variant(1.5), QByteArray("\x00\x00\x00\x00\x00\x00\xF8\x3F", 8)},
        {rt::Variant(rt::Date{2.0}), QByteArray("\x00\x00\x00\x00\x00\x00\x00\x40", 8)},
        {rt::Variant(QStringLiteral("\u00e9\u20ac")), QByteArray("\xE9\x80", 2)},
        {rt::Variant(true), QByteArray("\xFF\xFF", 2)},
        {rt::Variant(false), QByteArray("\x00\x00", 2)},
        {rt::Variant(uint8_t(7)), QByteArray("\x07", 1)},
        {rt::Variant(rt::VariantArray{uint8_t(1), uint8_t(0), uint8_t(255)}), QByteArray("\x01\x00\xFF", 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.debugText().toStdString());
        ASSERT_TRUE(deliver(c.value, int32_t(c.bytes.size())));
        rt::Variant x;
        // Read back as a byte array, so that no conversion on the receiving side can hide a wrong
        // byte.
        receiver.GetData(x, 8209);
        EXPECT_EQ(bytesOf(x), c.bytes);
    }
}

// The kinds a variant cannot hold go out through their own overloads.
TEST_F(DatagramTest, SinglesAndCurrencyAmountsGoOutInTheirByteForms)
{
    struct Case {
        const char* name;
        // A callable rather than a value, because the overload of SendData is picked by the static
        // type at each call.
        std::function<void()> send;
        QByteArray bytes;
    };
    // A currency amount travels as a 64-bit integer of ten-thousandths: 1.5 becomes 15000, which
    // is 0x3A98 and goes out as 98 3A and six zeros; -0.0001 becomes -1, eight times FF. A single
    // is its four IEEE bytes, low byte first.
    const Case cases[] = {
        {"single 1.5", [&] { sender.SendData(CSocket::Single{1.5f}); }, QByteArray("\x00\x00\xC0\x3F", 4)},
        {"single -2", [&] { sender.SendData(CSocket::Single{-2.0f}); }, QByteArray("\x00\x00\x00\xC0", 4)},
        {"currency 1.5", [&] { sender.SendData(CSocket::Currency{1.5}); }, QByteArray("\x98\x3A\x00\x00\x00\x00\x00\x00", 8)},
        {"currency -0.0001", [&] { sender.SendData(CSocket::Currency{-0.0001}); },
         QByteArray("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 8)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        buffered = 0;
        c.send();
        ASSERT_TRUE(WaitUntil([&] { return buffered == int32_t(c.bytes.size()); }));
        rt::Variant x;
        receiver.GetData(x, 8209);
        EXPECT_EQ(bytesOf(x), c.bytes);
    }
    // The way back: type 6 reads the eight bytes as 123456 ten-thousandths and yields 12.3456.
    rt::Variant amount;
    buffered = 0;
    sender.SendData(CSocket::Currency{12.3456});
    ASSERT_TRUE(WaitUntil([&] { return buffered == 8; }));
    receiver.GetData(amount, 6);
    EXPECT_DOUBLE_EQ(amount.doubleValue(), 12.3456);

    // Scaled by 10000 this amount would be 1e19, above the 64-bit limit of about 9.22e18, so the
    // call has to raise an error.
    try {
        sender.SendData(CSocket::Currency{1e15});
        ADD_FAILURE() << "no error";
    } catch (const rt::Error& error) {
        EXPECT_EQ(error.number(), 6);
        EXPECT_EQ(error.source(), "CSocket.SendData");
    }
}

TEST_F(DatagramTest, DatagramToAHostNameGoesOutWhenTheLookupAnswers)
{
    CSocket named;
    EventLog log(named);
    named.SetProtocol(CSocket::UdpProtocol);
    named.SetRemoteHost(QStringLiteral("localhost"));
    named.SetRemotePort(receiver.LocalPort());
    named.SendData("abc");
    // SendData has returned without waiting for the name; the state moves only once the event loop
    // delivers the lookup's answer.
    EXPECT_EQ(named.State(), CSocket::Closed);
    // Both ends are waited for, since the datagram's arrival and the sender's own signal may come
    // in either order.
    ASSERT_TRUE(WaitUntil([&] { return buffered == 3 && log.has(QStringLiteral("sent")); }));
    // The first progress line reports three bytes waiting with none sent, the second all of them
    // gone. A datagram to a dotted address has no such wait for a name.
    EXPECT_EQ(log.lines, QStringList({"progress 0/3", "progress 3/0", "sent"}));
    EXPECT_EQ(named.State(), CSocket::HostResolved);
    EXPECT_EQ(named.RemoteHostIP(), QStringLiteral("127.0.0.1"));
}

TEST_F(CSocketTest, FailuresCarryTheirNumberAndTheMembersSource)
{
    // Holds a port for the whole test, so that the case which tries to listen on the same one is
    // sure to fail.
    CSocket taken;
    taken.Listen();
    ASSERT_EQ(taken.State(), CSocket::Listening);

    // Source strings are compared exactly: errors from Connect carry the class name twice, those
    // of the other members once. The state stays Closed in each case, unlike errors that arrive
    // later as a signal, which leave the object Failed.
    struct Case {
        const char* name;
        std::function<void(CSocket&)> call;
        int32_t number;
        QString description;
        QString source;
        int32_t state;
    };
    const QString wrongState = QStringLiteral("Wrong protocol or connection state for the requested transaction or request.");
    // Errors 6 and 9 use the runtime's default text, the socket errors a text of their own. Port
    // 70000 lies above the 16-bit limit of 65535 and gives the former kind.
    const Case cases[] = {
        {"empty text", [](CSocket& s) { s.SetProtocol(CSocket::UdpProtocol); s.SendData(QString()); },
         9, rt::DefaultErrorText(9), QStringLiteral("CSocket.SendData"), CSocket::Closed},
        {"TCP send without a socket", [](CSocket& s) { s.SendData("x"); },
         40006, wrongState, QStringLiteral("CSocket.SendData"), CSocket::Closed},
        {"no remote host", [](CSocket& s) { s.Connect(); },
         10049, QStringLiteral("Cannot assign requested address."), QStringLiteral("CSocket.CSocket.Connect"), CSocket::Closed},
        {"remote port out of range", [](CSocket& s) { s.Connect(QStringLiteral("127.0.0.1"), 70000); },
         6, rt::DefaultErrorText(6), QStringLiteral("CSocket.CSocket.Connect"), CSocket::Closed},
        {"local address that does not parse", [](CSocket& s) { s.Bind(0, QStringLiteral("here")); },
         10022, QStringLiteral("Invalid argument."), QStringLiteral("CSocket.Bind"), CSocket::Closed},
        {"port already taken", [&](CSocket& s) { s.SetLocalPort(taken.LocalPort()); s.Listen(); },
         10048, QStringLiteral("Address already in use."), QStringLiteral("CSocket.Listen"), CSocket::Closed},
        {"handle that is no socket", [](CSocket& s) { s.Accept(-5); },
         10038, QStringLiteral("Socket operation on nonsocket."), QStringLiteral("CSocket.Accept"), CSocket::Closed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object for each case, so that no state is carried over from the failure before.
        CSocket socket;
        try {
            c.call(socket);
            ADD_FAILURE() << "no error";
        } catch (const rt::Error& error) {
            EXPECT_EQ(error.number(), c.number);
            EXPECT_EQ(error.description(), c.description);
            EXPECT_EQ(error.source(), c.source);
        }
        EXPECT_EQ(socket.State(), c.state);
    }
}

// While the process can open no more descriptors, the members that need a socket do nothing and
// report nothing.
TEST_F(CSocketTest, WithoutASocketToMakeTheMembersThatNeedOneReturnQuietly)
{
    CSocket tcp;
    CSocket udp;
    udp.SetProtocol(CSocket::UdpProtocol);
    EventLog tcpLog(tcp);
    EventLog udpLog(udp);
    // Lowers the limit for its own lifetime. The destructor puts the old one back even when a
    // failed ASSERT leaves the scope early; otherwise later tests would run without descriptors.
    struct DescriptorLimit {
        DescriptorLimit()
        {
            getrlimit(RLIMIT_NOFILE, &before);
            // The lowest free descriptor: from it on nothing can be opened.
            const int next = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            ::close(next);
            // Only the soft limit changes, so the process may raise it again without privileges.
            // The limit is one above the highest number allowed: if the lowest free descriptor is
            // 7, a limit of 7 permits 0 to 6, which are all in use.
            rlimit low = before;
            low.rlim_cur = rlim_t(next);
            set = setrlimit(RLIMIT_NOFILE, &low) == 0;
        }
        ~DescriptorLimit() { setrlimit(RLIMIT_NOFILE, &before); }
        rlimit before{};
        bool set = false;
    };
    struct Case {
        const char* name;
        std::function<void()> call;
        // The object the call acts on, so that the loop can check its handle and state afterwards.
        CSocket& socket;
    };
    const Case cases[] = {
        {"Connect", [&] { tcp.Connect(QStringLiteral("127.0.0.1"), 80); }, tcp},
        {"Listen", [&] { tcp.Listen(); }, tcp},
        {"Bind", [&] { tcp.Bind(0, QStringLiteral("127.0.0.1")); }, tcp},
        {"UDP SendData", [&] { udp.SendData("x"); }, udp},
        {"UDP RemoteHost", [&] { udp.SetRemoteHost(QStringLiteral("127.0.0.255")); }, udp},
    };
    {
        const DescriptorLimit limit;
        ASSERT_TRUE(limit.set);
        // Proves that the limit really bites; without this the quiet returns below would show
        // nothing.
        ASSERT_LT(::socket(AF_INET, SOCK_STREAM, 0), 0);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_NO_THROW(c.call());
            EXPECT_EQ(c.socket.SocketHandle(), -1);
            EXPECT_EQ(c.socket.State(), CSocket::Closed);
        }
    }
    // Runs after the old limit is back, so that an error queued during the calls would still reach
    // the logs now.
    Settle();
    EXPECT_TRUE(tcpLog.lines.isEmpty()) << tcpLog.lines.join(u'|').toStdString();
    EXPECT_TRUE(udpLog.lines.isEmpty()) << udpLog.lines.join(u'|').toStdString();
    // With descriptors to spare the same object makes its socket.
    tcp.Listen();
    EXPECT_EQ(tcp.State(), CSocket::Listening);
}

// A listening object, the client that connects to it and the object that takes the connection.
class ConnectionTest : public CSocketTest {
protected:
    void SetUp() override
    {
        listener.Bind(0, QStringLiteral("127.0.0.1"));
        listener.Listen();
        // Accept is called inside the handler, with the id given to a new object. The listener
        // itself keeps listening and can raise the signal again for the next client.
        QObject::connect(&listener, &CSocket::OnConnectionRequest, [this](int32_t id) {
            accepted.push_back(std::make_unique<CSocket>());
            accepted.back()->Accept(id);
        });
    }

    // Checks both ends, because the system can complete the client's connection before the
    // listener's handler has run. The size is compared before back() is used, which an empty
    // vector does not allow, so connections must be at least 1.
    bool connected(const CSocket& socket, size_t connections = 1) const
    {
        return socket.State() == CSocket::Connected && accepted.size() == connections &&
               accepted.back()->State() == CSocket::Connected;
    }
    // The first connection taken; valid only after connected() has returned true.
    CSocket& served() { return *accepted.front(); }

    CSocket listener;
    // Held by pointer so that the objects stay where they are when the vector grows; handlers and
    // references refer to them.
    std::vector<std::unique_ptr<CSocket>> accepted;
    CSocket client;
};

TEST_F(ConnectionTest, ConversationEndsWithTheLastDataBeforeTheClose)
{
    EventLog log(client);
    QByteArray clientGot;
    // Connected after the log's own handler, so the arrival is logged before the data is taken.
    QObject::connect(&client, &CSocket::OnDataArrival, [&] {
        rt::Variant x;
        client.GetData(x, 8209);
        clientGot += bytesOf(x);
    });
    client.Connect(QStringLiteral("127.0.0.1"), listener.LocalPort());
    // A dotted address needs no lookup, so the object is Connecting as soon as the call returns; a
    // name would put it in ResolvingHost first.
    EXPECT_EQ(client.State(), CSocket::Connecting);
    ASSERT_TRUE(WaitUntil([&] { return connected(client); }));
    bool servedClosed = false;
    // Can be hooked up only now, since the serving object did not exist before the connection was
    // accepted.
    QObject::connect(&served(), &CSocket::OnClose, [&] { servedClosed = true; });
    EXPECT_EQ(client.LocalHostName(), QStringLiteral("localhost"));
    EXPECT_EQ(served().RemotePort(), client.LocalPort());
    EXPECT_EQ(served().RemoteHostIP(), QStringLiteral("127.0.0.1"));
    // As usual in TCP, an accepted connection shares the port of its listener; the remote end
    // tells them apart.
    EXPECT_EQ(served().LocalPort(), listener.LocalPort());

    client.SendData("hello");
    EXPECT_FALSE(log.has(QStringLiteral("sent")));  // it comes from the queue, after the call
    ASSERT_TRUE(WaitUntil([&] { return served().BytesReceived() == 5 && log.has(QStringLiteral("sent")); }));
    rt::Variant text;
    served().GetData(text);
    EXPECT_TRUE(text.identical(rt::Variant("hello")));

    served().SendData("bye");
    served().CloseSocket();
    // Closing rather than Closed: the three bytes just handed over must still go out, and the
    // object waits for the other side to close as well.
    EXPECT_EQ(served().State(), CSocket::Closing);
    ASSERT_TRUE(WaitUntil([&] { return log.has(QStringLiteral("close")) && servedClosed; }));
    // The order is the point: "data 3" has to come before "close", or the last bytes would be lost
    // to a handler that stops at the close.
    EXPECT_EQ(log.lines, QStringList({"connect", "progress 5/0", "sent", "data 3", "close"}));
    EXPECT_EQ(clientGot, QByteArray("bye"));
    // The test never closes the client. It goes to Closed and gives up its handle by itself when
    // the peer's close arrives.
    EXPECT_EQ(client.State(), CSocket::Closed);
    EXPECT_EQ(client.SocketHandle(), -1);
    EXPECT_EQ(served().State(), CSocket::Closed);
    EXPECT_EQ(listener.State(), CSocket::Listening);
}

TEST_F(ConnectionTest, SecondSendDropsWhatTheFirstLeftUnsent)
{
    client.Connect(QStringLiteral("127.0.0.1"), listener.LocalPort());
    ASSERT_TRUE(WaitUntil([&] { return connected(client); }));
    QByteArray got;
    QObject::connect(&served(), &CSocket::OnDataArrival, [&] {
        rt::Variant x;
        served().GetData(x);
        got += x.stringValue().toLatin1();
    });
    // -1 marks that no progress was seen yet. Only the first signal is kept, because later ones
    // count the second send.
    int32_t firstSent = -1;
    int32_t firstLeft = -1;
    QObject::connect(&client, &CSocket::OnSendProgress, [&](int32_t sent, int32_t left) {
        if (firstSent < 0) {
            firstSent = sent;
            firstLeft = left;
        }
    });

    // 16 MiB, meant to be more than the system's socket buffers accept in one go. The repeating
    // alphabet makes a skipped or doubled stretch show up in the comparison.
    QByteArray big(16 << 20, '\0');
    for (qsizetype i = 0; i < big.size(); ++i)
        big[i] = char('a' + i % 26);
    client.SendData(rt::Variant(QString::fromLatin1(big)));
    // No events run between the send and this line, so the first progress signal must come from
    // within SendData itself. A remainder of 0 would leave nothing for the second send to drop.
    ASSERT_GT(firstLeft, 0) << "the platform took the whole buffer at once";
    client.SendData("tail");
    // The alphabet pattern never contains "tail", since each letter is followed by its successor,
    // so this cannot match too early.
    ASSERT_TRUE(WaitUntil([&] { return got.endsWith("tail"); }));
    // If the first call got 2000000 bytes out, exactly those and then "tail" arrive; the other
    // 14777216 are gone.
    EXPECT_EQ(got, big.left(firstSent) + "tail");
}

TEST_F(CSocketTest, AFailingPeerFailsTheSocketWithoutClose)
{
    struct Case {
        const char* name;
        bool accepts;  // else nothing listens on the port
        const char* line;
    };
    const Case cases[] = {
        {"refused", false, "error 10061 Connection refused."},
        {"reset", true, "error 10054 Connection reset by peer."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTcpServer peer;
        ASSERT_TRUE(peer.listen(QHostAddress::LocalHost));
        const quint16 port = peer.serverPort();
        // The port number was read before this, so the client now aims at a port that was free a
        // moment ago and has no listener.
        if (!c.accepts)
            peer.close();
        // The peer answers the first data with a reset rather than an orderly close.
        QObject::connect(&peer, &QTcpServer::newConnection, [&] {
            QTcpSocket* connection = peer.nextPendingConnection();
            QObject::connect(connection, &QTcpSocket::readyRead, [connection] {
                // Lingering switched on with a time of zero makes closing the descriptor send a
                // reset instead of the normal end of stream; abort() then closes it without
                // waiting.
                const linger abrupt{1, 0};
                setsockopt(int(connection->socketDescriptor()), SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
                connection->abort();
            });
        });
        CSocket client;
        EventLog log(client);
        // The data that provokes the reset. In the refused case the signal is never raised and
        // nothing is sent.
        QObject::connect(&client, &CSocket::OnConnect, [&] { client.SendData("x"); });
        client.Connect(QStringLiteral("127.0.0.1"), port);
        ASSERT_TRUE(WaitUntil([&] { return log.has(QString::fromLatin1(c.line)); })) << log.lines.join(u'|').toStdString();
        // Leaves time for a second error or a late close, which the checks below rule out.
        Settle();
        EXPECT_EQ(log.lines.last(), QString::fromLatin1(c.line));
        EXPECT_EQ(log.lines.filter(QStringLiteral("error")).size(), 1);
        EXPECT_FALSE(log.has(QStringLiteral("close")));
        EXPECT_EQ(client.State(), CSocket::Failed);
        // A failed connection gives up its socket, whereas a failed name lookup keeps it.
        EXPECT_EQ(client.SocketHandle(), -1);
    }
}

TEST_F(ConnectionTest, HostNamesAreLookedUpAndOnlyTheLatestCallCounts)
{
    EventLog log(client);
    client.Connect(QStringLiteral("localhost"), listener.LocalPort());
    // The name is looked up first; the call returns while the answer is still pending.
    EXPECT_EQ(client.State(), CSocket::ResolvingHost);
    ASSERT_TRUE(WaitUntil([&] { return connected(client); }));
    EXPECT_EQ(log.lines, QStringList({"connect"}));
    EXPECT_EQ(client.RemoteHostIP(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(client.RemoteHost(), QStringLiteral("localhost"));

    // A connect by address while a lookup waits: the lookup's answer comes too late to count.
    CSocket direct;
    EventLog directLog(direct);
    direct.Connect(QStringLiteral("localhost"), listener.LocalPort());
    // Without a port argument the one from the call before stays in force, so this still reaches
    // the listener.
    direct.Connect(QStringLiteral("127.0.0.1"));
    // Two connections are expected because the fixture's client took the first.
    ASSERT_TRUE(WaitUntil([&] { return connected(direct, 2); }));
    Settle();
    EXPECT_EQ(directLog.lines, QStringList({"connect"}));
    EXPECT_EQ(direct.RemoteHost(), QStringLiteral("127.0.0.1"));
    // A third accepted connection would mean that the late answer had started a connect of its
    // own.
    EXPECT_EQ(accepted.size(), 2u);

    // A name nobody knows fails the object but leaves its socket.
    CSocket lost;
    EventLog lostLog(lost);
    // The top-level domain "invalid" is reserved and never resolves, so the lookup fails on any
    // properly configured network.
    lost.Connect(QStringLiteral("nohost.invalid"), 80);
    ASSERT_TRUE(WaitUntil([&] { return !lostLog.lines.isEmpty(); }));
    EXPECT_EQ(lostLog.lines, QStringList({"error 11001 Host not found."}));
    EXPECT_EQ(lost.State(), CSocket::Failed);
    EXPECT_NE(lost.SocketHandle(), -1);
}

TEST_F(CSocketTest, DottedRemoteHostSwitchesBroadcastingOfAnUdpSocket)
{
    struct Step {
        const char* host;
        int broadcast;
        const char* remoteIP;
    };
    const Step steps[] = {
        {"127.255.255.255", 1, "127.255.255.255"},
        {"10.0.0.255", 1, "10.0.0.255"},
        {"localhost", 1, "10.0.0.255"},
        {"127.0.0.1", 0, "127.0.0.1"},
        {"", 0, "127.0.0.1"},
    };
    CSocket socket;
    socket.SetProtocol(CSocket::UdpProtocol);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.host);
        socket.SetRemoteHost(QString::fromLatin1(step.host));
        // Starts at a value the option cannot have, so an unwritten result cannot pass for 0 or 1.
        int on = -1;
        socklen_t length = sizeof on;
        // Nothing was bound or sent, so the handle exists only because setting a dotted remote
        // host on a UDP object makes the socket.
        ASSERT_EQ(getsockopt(socket.SocketHandle(), SOL_SOCKET, SO_BROADCAST, &on, &length), 0);
        EXPECT_EQ(on, step.broadcast);
        EXPECT_EQ(socket.RemoteHostIP(), QString::fromLatin1(step.remoteIP));
        EXPECT_EQ(socket.RemoteHost(), QString::fromLatin1(step.host));
    }
}

}  // namespace
