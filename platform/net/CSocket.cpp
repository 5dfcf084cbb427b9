/*
 * Wraps a non-blocking IPv4 socket so that connecting, sending and receiving finish in
 * notifications. EnsureSocket creates the descriptor on demand and registers it with
 * MSocketSupport, whose events come back through PostSocketEvent and PostGetHostEvent and become
 * state changes and signals. Sends go through outgoing_, which SendBuffered drains over as many
 * write notifications as it takes; reads fill incoming_, which GetData empties. DestroySocket is
 * the one place that closes a descriptor, and it leaves state_ to its callers.
 */
#include "platform/net/CSocket.h"

#include "platform/net/MSocketSupport.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"

#include <QtEndian>

#include <cerrno>
#include <cmath>
#include <cstring>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Variant type codes beyond those of rt::VarType that the socket reads and writes.
constexpr int32_t kSingle = 4;
constexpr int32_t kCurrency = 6;
constexpr int32_t kByteArray = 8209;  // array of bytes

[[noreturn]] void raiseCode(int32_t code, const QString& source = {})
{
    throw rt::Error(code, MSocketSupport::SocketErrorText(code), source);
}

// errno must still hold the failing call's value, so call this straight after that call.
[[noreturn]] void raiseLastError(const QString& source = {})
{
    raiseCode(MSocketSupport::SocketErrorOf(errno), source);
}

bool wouldBlock()
{
    return errno == EAGAIN || errno == EWOULDBLOCK;
}

// Every public member passes a failure on under its own source.
template <class Body>
void asMember(const char* source, Body&& body)
{
    try {
        body();
    } catch (const rt::Error& error) {
        throw rt::Error(error.number(), error.description(), QString::fromLatin1(source));
    }
}

// The range is checked before the cast to 16 bits, which would turn 65536 into 0. The result is in
// network byte order.
uint16_t networkPort(int32_t port)
{
    if (port < 0 || port > 65535)
        rt::Raise(rt::errOverflow);
    return htons(uint16_t(port));
}

// True just for four-part dotted text. A host name or empty text gives false, which is how Connect
// decides whether a lookup is needed.
bool parseDotted(const QString& text, in_addr& address)
{
    return inet_pton(AF_INET, text.toLatin1().constData(), &address) == 1;
}

QString dotted(const in_addr& address)
{
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &address, text, sizeof text);
    return QString::fromLatin1(text);
}

sockaddr_in endpoint(const in_addr& address, int32_t port)
{
    sockaddr_in result{};
    result.sin_family = AF_INET;
    result.sin_addr = address;
    result.sin_port = networkPort(port);
    return result;
}

// The name a reverse lookup gives (waiting for it), or the dotted address when there is none.
QString reverseName(const in_addr& address)
{
    const sockaddr_in where = endpoint(address, 0);
    char host[NI_MAXHOST] = {};
    if (getnameinfo(reinterpret_cast<const sockaddr*>(&where), sizeof where, host, sizeof host, nullptr, 0, NI_NAMEREQD) == 0)
        return QString::fromLocal8Bit(host);
    return dotted(address);
}

// One end of a socket; false when the platform cannot say.
bool endOf(int socket, bool peer, in_addr& address, int32_t& port)
{
    sockaddr_in where{};
    socklen_t length = sizeof where;
    const int rc = peer ? ::getpeername(socket, reinterpret_cast<sockaddr*>(&where), &length)
                        : ::getsockname(socket, reinterpret_cast<sockaddr*>(&where), &length);
    // getpeername fails on a socket without a peer, and a socket of another address family is
    // turned down; address and port then keep their old values.
    if (rc != 0 || where.sin_family != AF_INET)
        return false;
    address = where.sin_addr;
    port = ntohs(where.sin_port);
    return true;
}

template <class T>
QByteArray littleEndianBytes(T value)
{
    QByteArray bytes(sizeof(T), Qt::Uninitialized);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

template <class T>
T fromLittleEndian(const QByteArray& bytes)
{
    // A value wider than the bytes taken reads the missing ones as zero.
    QByteArray padded = bytes.left(sizeof(T));
    padded.resize(sizeof(T), '\0');
    return qFromLittleEndian<T>(padded.constData());
}

bool isByteArray(const rt::Variant& value)
{
    if (!value.isArray())
        return false;
    for (const rt::Variant& element : value.arrayValue())
        if (element.type() != rt::VarType::Byte)
            return false;
    return true;
}

// Types not listed, and arrays with an element that is not a byte, give an empty result, which
// sendBytes turns into an error. Integer 258 gives the bytes 02 01; True gives FF FF, the 16-bit
// -1.
QByteArray bytesOf(const rt::Variant& value)
{
    switch (value.type()) {
    case rt::VarType::Integer: return littleEndianBytes(int16_t(value.integerValue()));
    case rt::VarType::Long: return littleEndianBytes(int32_t(value.integerValue()));
    case rt::VarType::Double: return littleEndianBytes(value.doubleValue());
    case rt::VarType::Date: return littleEndianBytes(value.dateValue().serial);
    case rt::VarType::String: return rt::ToAnsi(value.stringValue());
    case rt::VarType::Boolean: return QByteArray(2, value.boolValue() ? char(0xFF) : '\0');
    case rt::VarType::Byte: return QByteArray(1, char(value.integerValue()));
    default: break;
    }
    QByteArray bytes;
    if (isByteArray(value))
        for (const rt::Variant& element : value.arrayValue())
            bytes.append(char(element.integerValue()));
    return bytes;
}

// The taken bytes as a value of the type code; nullopt for a code the socket does not read.
// Singles and currency amounts come as doubles, the variant's nearest kind.
std::optional<rt::Variant> valueOf(const QByteArray& bytes, int32_t type)
{
    switch (type) {
    case kByteArray: {
        rt::VariantArray elements;
        for (char byte : bytes)
            elements.emplace_back(uint8_t(byte));
        return rt::Variant(std::move(elements));
    }
    case int32_t(rt::VarType::Boolean): return rt::Variant(fromLittleEndian<int16_t>(bytes) != 0);
    case int32_t(rt::VarType::Byte): return rt::Variant(fromLittleEndian<uint8_t>(bytes));
    case kCurrency: return rt::Variant(double(fromLittleEndian<int64_t>(bytes)) / 10000.0);
    case int32_t(rt::VarType::Date): return rt::Variant(rt::Date{fromLittleEndian<double>(bytes)});
    case int32_t(rt::VarType::Double): return rt::Variant(fromLittleEndian<double>(bytes));
    case int32_t(rt::VarType::Integer): return rt::Variant(fromLittleEndian<int16_t>(bytes));
    case int32_t(rt::VarType::Long): return rt::Variant(fromLittleEndian<int32_t>(bytes));
    case kSingle: return rt::Variant(double(fromLittleEndian<float>(bytes)));
    case int32_t(rt::VarType::String): return rt::Variant(rt::FromAnsi(bytes));
    default: return std::nullopt;
    }
}

}  // namespace

CSocket::CSocket(QObject* parent) : QObject(parent), datagramLimit_(MSocketSupport::InitWinsockService())
{
}

CSocket::~CSocket()
{
    try {
        DestroySocket();
    } catch (const rt::Error&) {
        // The descriptor is released all the same; an ending object has nobody to tell.
    }
    // Lookups are tied to this pointer and must not be answered once the object is gone.
    MSocketSupport::CancelLookups(this);
}

// Does nothing when a socket exists, so methods can call it first. SOCK_NONBLOCK makes calls
// return with EAGAIN instead of holding the event loop, and SOCK_CLOEXEC keeps the descriptor out
// of programs the process starts.
bool CSocket::EnsureSocket()
{
    if (socket_ >= 0)
        return true;
    const bool udp = protocol_ == UdpProtocol;
    const int handle = ::socket(AF_INET, (udp ? SOCK_DGRAM : SOCK_STREAM) | SOCK_NONBLOCK | SOCK_CLOEXEC, udp ? IPPROTO_UDP : IPPROTO_TCP);
    if (handle < 0)
        return false;
    MSocketSupport::RegisterSocket(handle, this);
    socket_ = handle;
    ReadBufferSizes();
    return true;
}

void CSocket::raiseOnError(int32_t code, const QString& source)
{
    QString description = MSocketSupport::SocketErrorText(code);
    bool cancelDisplay = false;
    emit OnError(int16_t(code), description, 0, source, QString(), 0, cancelDisplay);
}

// Sets how much RecvToBuffer reads in one call: the datagram limit for UDP, otherwise the
// platform's receive buffer size, or 8192 if that cannot be read.
void CSocket::ReadBufferSizes()
{
    if (protocol_ == UdpProtocol) {
        receiveSize_ = datagramLimit_;
        return;
    }
    int size = 0;
    socklen_t length = sizeof size;
    receiveSize_ = ::getsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &size, &length) == 0 && size > 0 ? size : 8192;
}

void CSocket::Bind(int32_t lngLocalPort, const QString& strLocalIP)
{
    asMember("CSocket.Bind", [&] { bindSocket(lngLocalPort, strLocalIP); });
}

// Arguments left empty or 0 keep the stored values: after SetLocalPort(5000), Bind() binds port
// 5000. With no local address stored, the socket listens on all interfaces. The address must be
// dotted, as names are not looked up here.
void CSocket::bindSocket(int32_t localPort, const QString& localIP)
{
    constexpr int32_t invalidArgument = 10022;
    if (!EnsureSocket())
        return;
    if (!localIP.isEmpty())
        localIP_ = localIP;
    if (localPort > 0)
        localPort_ = localPort;
    in_addr address{};
    address.s_addr = htonl(INADDR_ANY);
    if (!localIP_.isEmpty() && !parseDotted(localIP_, address))
        raiseCode(invalidArgument);
    const sockaddr_in where = endpoint(address, localPort_);
    if (::bind(socket_, reinterpret_cast<const sockaddr*>(&where), sizeof where) != 0)
        raiseLastError();
    bound_ = true;
    // The port the platform chose for 0, so that peers can be told where to connect.
    int32_t boundPort = 0;
    if (endOf(socket_, false, address, boundPort))
        localPort_ = boundPort;
}

void CSocket::Listen()
{
    asMember("CSocket.Listen", [&] {
        if (!EnsureSocket())
            return;
        // An earlier Bind has already fixed the port, and a second bind on the same socket would
        // fail.
        if (!bound_)
            bindSocket(0, {});
        if (::listen(socket_, 5) != 0) {
            state_ = Failed;
            raiseLastError();
        }
        state_ = Listening;
        MSocketSupport::Await(socket_, MSocketSupport::Awaited::Accept);
    });
}

// The end of a non-blocking connect comes as the connect notification; false on any other failure.
bool CSocket::startConnect(const QString& address)
{
    in_addr parsed{};
    parseDotted(address, parsed);
    const sockaddr_in where = endpoint(parsed, remotePort_);
    if (::connect(socket_, reinterpret_cast<const sockaddr*>(&where), sizeof where) != 0 && errno != EINPROGRESS && !wouldBlock())
        return false;
    // A connect that succeeds at once takes the same path, so OnConnect comes from the
    // notification and not from here.
    state_ = Connecting;
    MSocketSupport::Await(socket_, MSocketSupport::Awaited::Connect);
    return true;
}

// Omitted arguments keep the stored host and port, while a port passed as 0 does replace the
// stored one. A dotted address connects right away; for a name, startConnect runs from
// PostGetHostEvent when the lookup answers.
void CSocket::Connect(const QString& strRemoteHost, std::optional<int32_t> lngRemotePort)
{
    constexpr int32_t noAddress = 10049;
    asMember("CSocket.CSocket.Connect", [&] {
        if (!EnsureSocket())
            return;
        if (!strRemoteHost.isEmpty())
            remoteHost_ = strRemoteHost;
        if (lngRemotePort)
            remotePort_ = *lngRemotePort;
        if (remoteHost_.isEmpty())
            raiseCode(noAddress);
        resolvePurpose_ = ResolvePurpose::Connect;
        in_addr address{};
        if (parseDotted(remoteHost_, address)) {
            resolveTask_ = 0;  // a lookup still waiting answers an older call
            if (!startConnect(remoteHost_))
                raiseLastError();
            return;
        }
        state_ = ResolvingHost;
        resolveTask_ = MSocketSupport::ResolveHost(remoteHost_, this);
    });
}

// requestID is the descriptor that OnConnectionRequest handed out; from here on this object owns
// it and closes it.
void CSocket::Accept(int32_t requestID)
{
    asMember("CSocket.Accept", [&] {
        // Only a socket is taken: any other descriptor of the process is none of this object's.
        int type = 0;
        socklen_t length = sizeof type;
        if (::getsockopt(requestID, SOL_SOCKET, SO_TYPE, &type, &length) != 0)
            raiseLastError();
        // Taking the descriptor already held must not close it first.
        if (socket_ >= 0 && socket_ != requestID)
            DestroySocket();
        socket_ = requestID;
        in_addr address{};
        int32_t port = 0;
        if (endOf(socket_, false, address, port)) {
            localPort_ = port;
            localIP_ = dotted(address);
            localHostName_ = localIP_;
        }
        if (endOf(socket_, true, address, port)) {
            remotePort_ = port;
            remoteHostIP_ = dotted(address);
            remoteHost_ = remoteHostIP_;
        }
        // The protocol has to be set before ReadBufferSizes, which picks the size by it.
        protocol_ = type == SOCK_STREAM ? TcpProtocol : UdpProtocol;
        ReadBufferSizes();
        MSocketSupport::RegisterSocket(socket_, this);
        state_ = Connected;
    });
}

void CSocket::CloseSocket()
{
    if (socket_ < 0)
        return;
    // Ends just the sending side, so that data still on its way from the peer can arrive; the
    // FdClose notification then destroys the socket. A second call finds Closing instead of
    // Connected and destroys it at once, without OnClose.
    if (state_ == Connected) {
        state_ = Closing;
        ::shutdown(socket_, SHUT_WR);
        return;
    }
    try {
        DestroySocket();
    } catch (const rt::Error&) {
        // Closing reports nothing; the descriptor is released all the same.
    }
    state_ = Closed;
}

// With no socket this just empties incoming_. The fields are reset before close is called, so the
// object is already in its socketless form if this throws. state_ is not touched: callers set the
// one that fits.
void CSocket::DestroySocket()
{
    incoming_.clear();
    if (socket_ < 0)
        return;
    const int handle = socket_;
    // Unregister before closing: the platform may give the number to a new socket straight after
    // close, and this registration would then stand for the wrong one.
    MSocketSupport::UnregisterSocket(handle);
    resolveTask_ = 0;  // a waiting lookup has no socket left to connect
    // The descriptor is gone whether or not close reports a failure; it must not be closed twice.
    socket_ = -1;
    bound_ = false;
    broadcast_ = false;
    if (::close(handle) != 0)
        raiseLastError(QStringLiteral("CSocket.DestroySocket"));
}

void CSocket::SendData(const rt::Variant& varData)
{
    sendBytes([&] { return bytesOf(varData); });
}

void CSocket::SendData(Single varData)
{
    sendBytes([&] { return littleEndianBytes(varData.value); });
}

void CSocket::SendData(Currency varData)
{
    sendBytes([&] {
        // The 64-bit range of ten-thousandths, the largest double below 2^63 included.
        const double scaled = std::nearbyint(varData.amount * 10000.0);
        // Written as a negation so that NaN, which fails both comparisons, raises the overflow
        // error too; converting such a value to int64_t would be undefined.
        if (!(scaled >= -9223372036854775808.0 && scaled < 9223372036854775808.0))
            rt::Raise(rt::errOverflow);
        return littleEndianBytes(int64_t(scaled));
    });
}

// The value comes as a function so that a TCP send without a socket is reported before any
// conversion error, and conversion errors pass through the same catch as send errors.
void CSocket::sendBytes(const std::function<QByteArray()>& bytesOfValue)
{
    constexpr int32_t notASocket = 10038;
    try {
        if (protocol_ == UdpProtocol) {
            if (!EnsureSocket())
                return;
        } else if (socket_ < 0) {
            throw rt::Error(errWrongProtocolOrState, {});
        }
        const QByteArray bytes = bytesOfValue();
        if (bytes.isEmpty())
            rt::Raise(rt::errSubscript);
        outgoing_ = bytes;
        sendPending_ = true;
        SendBuffered();
    } catch (const rt::Error& error) {
        if (error.number() == errWrongProtocolOrState || error.number() == notASocket)
            throw rt::Error(errWrongProtocolOrState,
                            QStringLiteral("Wrong protocol or connection state for the requested transaction or request."),
                            QStringLiteral("CSocket.SendData"));
        throw rt::Error(error.number(), error.description(), QStringLiteral("CSocket.SendData"));
    }
}

// Sends what the platform takes of outgoing_. sendBytes makes the first try; write notifications,
// the answer to a lookup and a closing peer lead here again. With 10000 bytes buffered and 4000
// taken, 6000 stay and OnSendProgress(4000, 6000) is raised.
void CSocket::SendBuffered()
{
    sendPending_ = true;
    ssize_t sent = 0;
    if (protocol_ == TcpProtocol) {
        // MSG_NOSIGNAL turns a broken connection into an error return; the signal sent otherwise
        // would by default end the process.
        sent = ::send(socket_, outgoing_.constData(), size_t(outgoing_.size()), MSG_NOSIGNAL);
    } else if (!remoteHostIP_.isEmpty()) {
        in_addr address{};
        parseDotted(remoteHostIP_, address);
        const sockaddr_in where = endpoint(address, remotePort_);
        sent = ::sendto(socket_, outgoing_.constData(), size_t(outgoing_.size()), MSG_NOSIGNAL,
                        reinterpret_cast<const sockaddr*>(&where), sizeof where);
    } else {
        // The datagram goes out when the lookup answers.
        resolvePurpose_ = ResolvePurpose::SendDatagram;
        resolveTask_ = MSocketSupport::ResolveHost(remoteHost_, this);
    }
    // A full platform buffer is no failure: everything stays in outgoing_, and the write
    // notification calls this method again.
    if (sent < 0) {
        if (!wouldBlock())
            raiseLastError(QStringLiteral("CSocket.SendData"));
        MSocketSupport::Await(socket_, MSocketSupport::Awaited::Write);
        return;
    }
    if (sent < outgoing_.size()) {
        outgoing_.remove(0, sent);
        // A stream socket took part of the bytes; the rest follows when it has room again.
        if (protocol_ == TcpProtocol)
            MSocketSupport::Await(socket_, MSocketSupport::Awaited::Write);
    } else {
        outgoing_.clear();
        // The notification finds outgoing_ empty and sendPending_ set, and so raises
        // OnSendComplete.
        MSocketSupport::PostWriteNotification(socket_);
    }
    emit OnSendProgress(int32_t(sent), int32_t(outgoing_.size()));
}

void CSocket::GetData(rt::Variant& varData, std::optional<int32_t> varType, std::optional<int32_t> maxLen)
{
    asMember("CSocket.GetData", [&] { ReadReceived(varData, false, varType, maxLen); });
}

void CSocket::PeekData(rt::Variant& varData, std::optional<int32_t> varType, std::optional<int32_t> maxLen)
{
    asMember("CSocket.PeekData", [&] { ReadReceived(varData, true, varType, maxLen); });
}

void CSocket::ReadReceived(rt::Variant& varData, bool peek, std::optional<int32_t> varType, std::optional<int32_t> maxLen)
{
    if (incoming_.isEmpty())
        return;
    // With 10 bytes buffered, maxLen 4 takes 4, while 0, a negative number or 20 takes all 10. The
    // type does not limit the count: GetData for a Long without maxLen removes all 10 and decodes
    // the first 4, so pass 4 to keep the rest.
    const int32_t wanted = maxLen.value_or(0);
    const qsizetype count = wanted > 0 && wanted <= incoming_.size() ? wanted : incoming_.size();
    const QByteArray taken = incoming_.left(count);
    if (!peek)
        incoming_.remove(0, count);
    if (!varType)
        varData = rt::FromAnsi(taken);
    else if (std::optional<rt::Variant> value = valueOf(taken, *varType))
        varData = std::move(*value);
    bytesReceived_ = int32_t(incoming_.size());
}

int32_t CSocket::RecvToBuffer()
{
    // At least one byte, as recv into an empty buffer returns 0, which on TCP would look like the
    // end of the stream.
    QByteArray chunk(std::max(receiveSize_, 1), Qt::Uninitialized);
    ssize_t count = 0;
    if (protocol_ == TcpProtocol) {
        count = ::recv(socket_, chunk.data(), size_t(chunk.size()), 0);
    } else {
        sockaddr_in sender{};
        socklen_t length = sizeof sender;
        // The part of a datagram that does not fit the chunk is lost, which is why UDP sizes it by
        // datagramLimit_.
        count = ::recvfrom(socket_, chunk.data(), size_t(chunk.size()), 0, reinterpret_cast<sockaddr*>(&sender), &length);
        if (count >= 0) {
            // The sender becomes the remote end, so a SendData from the OnDataArrival handler
            // answers it.
            remotePort_ = ntohs(sender.sin_port);
            remoteHostIP_ = dotted(sender.sin_addr);
            remoteHost_ = reverseName(sender.sin_addr);
        }
    }
    if (count < 0) {
        if (wouldBlock())
            return 0;  // another reader of the descriptor came first
        raiseLastError(QStringLiteral("CSocket.RecvToBuffer"));
    }
    incoming_.append(chunk.constData(), count);
    return int32_t(count);
}

void CSocket::PostSocketEvent(int32_t event, int32_t error)
{
    try {
        handleNotification(event, error);
    } catch (const rt::Error& failure) {
        throw rt::Error(failure.number(), failure.description(), QStringLiteral("CSocket.PostSocketEvent"));
    }
}

void CSocket::handleNotification(int32_t event, int32_t error)
{
    // An error ends the socket. Failed remains the state, since DestroySocket leaves it alone, and
    // OnError comes without OnClose. The socket is gone before the handler runs, so the handler
    // can start a new connection.
    if (error != 0) {
        state_ = Failed;
        DestroySocket();
        raiseOnError(error);
        return;
    }
    switch (event) {
    case MSocketSupport::FdRead: {
        const int32_t count = RecvToBuffer();
        bytesReceived_ += count;
        // The signal carries all unread bytes: 100 left over and 50 new give 150.
        if (count > 0)
            emit OnDataArrival(int32_t(incoming_.size()));
        break;
    }
    case MSocketSupport::FdWrite:
        // sendPending_ limits OnSendComplete to one per emptied buffer; a further write
        // notification with nothing sent in between raises nothing.
        if (!outgoing_.isEmpty()) {
            SendBuffered();
        } else if (sendPending_) {
            sendPending_ = false;
            emit OnSendComplete();
        }
        break;
    case MSocketSupport::FdAccept: {
        // On Linux an accepted socket does not inherit the listener's non-blocking mode, so the
        // flags are given again.
        const int connection = ::accept4(socket_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (connection < 0) {
            if (wouldBlock())
                return;  // the peer gave up before it was taken
            raiseLastError();
        }
        emit OnConnectionRequest(connection);
        break;
    }
    case MSocketSupport::FdConnect: {
        in_addr address{};
        int32_t port = 0;
        if (endOf(socket_, false, address, port)) {
            localPort_ = port;
            localIP_ = dotted(address);
            localHostName_ = reverseName(address);
        }
        state_ = Connected;
        emit OnConnect();
        break;
    }
    case MSocketSupport::FdClose: {
        // A handler may close the socket itself, which ends the reading.
        while (socket_ >= 0) {
            // Unread data is delivered first, because DestroySocket empties incoming_. Handlers
            // have to take it in OnDataArrival, as none is left by the time of OnClose.
            const int32_t count = RecvToBuffer();
            if (count == 0)
                break;
            bytesReceived_ += count;
            emit OnDataArrival(int32_t(incoming_.size()));
        }
        // Closing means CloseSocket has already shut the sending side; otherwise unsent bytes get
        // one last try before the socket goes.
        if (state_ != Closing) {
            state_ = Closing;
            if (!outgoing_.isEmpty() && socket_ >= 0) {
                try {
                    SendBuffered();
                } catch (const rt::Error&) {
                    // The socket must not stay open without further notifications.
                    DestroySocket();
                    state_ = Closed;
                    throw;
                }
            }
        }
        DestroySocket();
        state_ = Closed;
        emit OnClose();
        break;
    }
    default:
        break;
    }
}

void CSocket::PostGetHostEvent(int32_t task, const QString& address, const QString& hostName, int32_t error)
{
    if (error > 0) {
        state_ = Failed;
        raiseOnError(error);
        return;
    }
    if (task == 0 || task != resolveTask_)
        return;  // the answer to an older lookup
    state_ = HostResolved;
    remoteHost_ = hostName;
    // Has to be filled before SendBuffered runs, which would otherwise start another lookup
    // instead of sending.
    remoteHostIP_ = address;
    try {
        if (resolvePurpose_ == ResolvePurpose::SendDatagram) {
            SendBuffered();
        } else if (socket_ < 0 || !startConnect(address)) {
            const int32_t code = socket_ < 0 ? MSocketSupport::SocketErrorOf(EBADF) : MSocketSupport::SocketErrorOf(errno);
            raiseOnError(code, QStringLiteral("CSocket.PostGetHostEvent"));
        }
    } catch (const rt::Error& failure) {
        throw rt::Error(failure.number(), failure.description(), QStringLiteral("CSocket.PostGetHostEvent"));
    }
}

void CSocket::SetRemoteHost(const QString& value)
{
    asMember("CSocket.RemoteHost", [&] {
        remoteHost_ = value;
        in_addr address{};
        if (value.isEmpty() || !parseDotted(value, address))
            return;
        remoteHostIP_ = value;
        if (protocol_ != UdpProtocol || !EnsureSocket())
            return;
        const bool broadcast = value.endsWith(QLatin1String(".255"));
        if (broadcast == broadcast_)
            return;
        const int on = broadcast ? 1 : 0;
        // Without SO_BROADCAST the platform refuses datagrams to a broadcast address. broadcast_
        // changes after success only, so a failed change is tried again on the next call.
        if (::setsockopt(socket_, SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0)
            raiseLastError();
        broadcast_ = broadcast;
    });
}

void CSocket::SetProtocol(int32_t protocol)
{
    // EnsureSocket fixes the descriptor's kind, and SendBuffered and RecvToBuffer choose their
    // calls by protocol_, so the two must not drift apart.
    if (socket_ < 0)
        protocol_ = protocol;
}
