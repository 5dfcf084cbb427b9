/*
 * Turns the readiness of non-blocking sockets and the answers of host lookups into calls on
 * CSocket objects, made from the event loop. A notifier fires, onReadable or onWritable switches
 * it off and posts a notice, and customEvent checks that the socket is still the same one, calls
 * the object and switches reading on again. Lookups take a shorter path, from Qt's answer to the
 * object without a notice. Both share the unlocked state in module(), which holds plain pointers,
 * so an object has to unregister its socket and cancel its lookups before it is destroyed.
 */
#include "platform/net/MSocketSupport.h"

#include "platform/net/CSocket.h"
#include "platform/runtime/Error.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHostAddress>
#include <QHostInfo>
#include <QObject>
#include <QSocketNotifier>

#include <cerrno>
#include <map>
#include <memory>

#include <sys/socket.h>

namespace MSocketSupport {
namespace {

// The largest UDP payload over IPv4: 65535 less the IP and UDP headers.
constexpr int32_t kDatagramLimit = 65507;

const QEvent::Type kWinsockMessage = QEvent::Type(QEvent::registerEventType());

// One notification on its way to the object; the serial tells a queued notification of a closed
// socket from one of a new socket that was given the same descriptor.
struct SocketNotice : QEvent {
    SocketNotice(int socket, uint64_t serial, int32_t event, int32_t error)
        : QEvent(kWinsockMessage), socket(socket), serial(serial), event(event), error(error)
    {
    }
    int socket;
    uint64_t serial;
    int32_t event;
    int32_t error;
};

// Receives the posted notices and is the context of the notifier and lookup callbacks, so
// destroying it ends those connections and drops events still queued for it.
class NotificationWindow : public QObject {
protected:
    void customEvent(QEvent* event) override;
};

// One per descriptor. The object is not owned; the notifiers are, and they go when the entry is
// erased.
struct Registration {
    CSocket* object = nullptr;
    uint64_t serial = 0;
    bool datagram = false;
    bool accepting = false;
    bool connecting = false;
    bool closed = false;  // the close was reported; nothing more follows
    std::unique_ptr<QSocketNotifier> reader;
    std::unique_ptr<QSocketNotifier> writer;
};

struct Lookup {
    CSocket* object = nullptr;
    int qtLookupId = 0;
};

struct ModuleState {
    NotificationWindow* window = nullptr;
    std::map<int, Registration> sockets;
    std::map<int32_t, Lookup> lookups;
    // Counts up and is not reset when the window is dropped, so two registrations do not share a
    // serial.
    uint64_t lastSerial = 0;
    int32_t lastTask = 0;
};

ModuleState& module()
{
    static ModuleState state;
    return state;
}

// The pointer stays valid while other sockets come and go, but not once this one is unregistered,
// so it has to be looked up again after a call into an object.
Registration* registrationOf(int socket)
{
    auto found = module().sockets.find(socket);
    return found != module().sockets.end() ? &found->second : nullptr;
}

// The registration only when it is still the one a notification was queued for.
Registration* registrationOf(int socket, uint64_t serial)
{
    Registration* registration = registrationOf(socket);
    return registration && registration->serial == serial ? registration : nullptr;
}

// Qt owns and deletes the posted event. The window exists here, because it is dropped only when no
// registration is left.
void post(int socket, const Registration& registration, int32_t event, int32_t error = 0)
{
    QCoreApplication::postEvent(module().window, new SocketNotice(socket, registration.serial, event, error));
}

// Readiness to read is level-triggered; the object hears of it once, and again only after it
// has handled that notification (see customEvent).
void onReadable(int socket)
{
    Registration* registration = registrationOf(socket);
    if (!registration)
        return;
    // Unread data would otherwise fire the notifier on each turn of the event loop and fill the
    // queue with notices.
    registration->reader->setEnabled(false);
    if (registration->accepting) {
        post(socket, *registration, FdAccept);
        return;
    }
    // Not peeked at: an empty datagram also gives a length of 0 and would pass for a close.
    if (registration->datagram) {
        post(socket, *registration, FdRead);
        return;
    }
    char first;
    // Peeking leaves the byte for the object and tells data from a close. If the peer sends 10
    // bytes and closes, this gives FdRead first and, once those are read, a length of 0 and
    // FdClose.
    const ssize_t peeked = ::recv(socket, &first, 1, MSG_PEEK | MSG_DONTWAIT);
    if (peeked > 0) {
        post(socket, *registration, FdRead);
    } else if (peeked == 0) {
        // Keeps customEvent from switching the reader back on; a stream at its end stays readable
        // and would report the close again and again.
        registration->closed = true;
        post(socket, *registration, FdClose);
    } else if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) {
        // A false alarm: no notice goes out, so nothing later would switch the reader on again.
        registration->reader->setEnabled(true);
    } else {
        registration->closed = true;
        post(socket, *registration, FdClose, SocketErrorOf(errno));
    }
}

void onWritable(int socket)
{
    Registration* registration = registrationOf(socket);
    if (!registration)
        return;
    // A socket with room in its send buffer stays writable, so the notifier is left on for one
    // firing only.
    registration->writer->setEnabled(false);
    if (registration->connecting) {
        registration->connecting = false;
        // Writable only says that the connect has ended; SO_ERROR says how. A refused one posts
        // FdConnect with 10061 and stops there; a successful one starts the reader and is followed
        // by FdWrite.
        int error = 0;
        socklen_t length = sizeof error;
        if (::getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
            error = errno;
        post(socket, *registration, FdConnect, error ? SocketErrorOf(error) : 0);
        if (error)
            return;
        registration->reader->setEnabled(true);
    }
    post(socket, *registration, FdWrite);
}

void NotificationWindow::customEvent(QEvent* event)
{
    if (event->type() != kWinsockMessage)
        return;
    const auto* notice = static_cast<const SocketNotice*>(event);
    // If descriptor 7 was closed with serial 4 and reused with serial 5, a notice carrying 4 finds
    // nothing and is dropped.
    Registration* registration = registrationOf(notice->socket, notice->serial);
    if (!registration)
        return;  // the socket was closed after the notification was queued
    try {
        registration->object->PostSocketEvent(notice->event, notice->error);
    } catch (const rt::Error&) {
        // The object could not finish this notification; the next one comes all the same.
    }
    // The handler may have unregistered the socket, which leaves the old pointer dangling. Data it
    // left unread fires the reader again and brings another FdRead.
    registration = registrationOf(notice->socket, notice->serial);
    if (registration && !registration->closed && (notice->event == FdRead || notice->event == FdAccept))
        registration->reader->setEnabled(true);
}

bool isConnected(int socket)
{
    sockaddr_storage peer{};
    socklen_t length = sizeof peer;
    return ::getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &length) == 0;
}

bool isDatagram(int socket)
{
    int type = 0;
    socklen_t length = sizeof type;
    return ::getsockopt(socket, SOL_SOCKET, SO_TYPE, &type, &length) == 0 && type == SOCK_DGRAM;
}

void dropWindow()
{
    ModuleState& state = module();
    // The answers would arrive through the window that is going away, so lookups still open end
    // with it.
    for (const auto& [task, lookup] : state.lookups)
        QHostInfo::abortHostLookup(lookup.qtLookupId);
    state.lookups.clear();
    // Later: the last socket may be unregistered from within the window's own event handler.
    state.window->deleteLater();
    // Cleared at once, so that a socket registered before the deletion runs gets a new window.
    state.window = nullptr;
}

void ensureWindow()
{
    if (!module().window)
        module().window = new NotificationWindow;
}

int32_t lookupError(const QHostInfo& answer)
{
    constexpr int32_t hostNotFound = 11001;
    constexpr int32_t tryAgain = 11002;
    return answer.error() == QHostInfo::HostNotFound ? hostNotFound : tryAgain;
}

void lookupAnswered(int32_t task, const QHostInfo& answer)
{
    constexpr int32_t noAddressOfThisKind = 11004;
    auto found = module().lookups.find(task);
    if (found == module().lookups.end())
        return;
    CSocket* object = found->second.object;
    // Erased before the call, since the handler may start or cancel lookups and so change the map.
    module().lookups.erase(found);
    try {
        if (answer.error() != QHostInfo::NoError) {
            object->PostGetHostEvent(0, {}, {}, lookupError(answer));
            return;
        }
        // The first IPv4 address wins, and IPv6 addresses ahead of it are passed over. A host with
        // IPv6 alone gets 11004 with task 0, the task number the failures here report.
        for (const QHostAddress& address : answer.addresses()) {
            if (address.protocol() == QAbstractSocket::IPv4Protocol) {
                object->PostGetHostEvent(task, address.toString(), answer.hostName(), 0);
                return;
            }
        }
        object->PostGetHostEvent(0, {}, {}, noAddressOfThisKind);
    } catch (const rt::Error&) {
        // As for socket notifications: the failure ends the handling of this answer.
    }
}

}  // namespace

int32_t InitWinsockService()
{
    return kDatagramLimit;
}

void RegisterSocket(int socket, CSocket* object)
{
    ensureWindow();
    ModuleState& state = module();
    Registration& registration = state.sockets[socket];
    registration.object = object;
    registration.serial = ++state.lastSerial;
    registration.datagram = isDatagram(socket);
    registration.reader = std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Read);
    registration.writer = std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Write);
    QObject::connect(registration.reader.get(), &QSocketNotifier::activated, state.window, [socket] { onReadable(socket); });
    QObject::connect(registration.writer.get(), &QSocketNotifier::activated, state.window, [socket] { onWritable(socket); });
    // A stream socket without a peer reports a hang-up as readable; it is watched once it listens
    // or connects.
    registration.reader->setEnabled(registration.datagram || isConnected(socket));
    registration.writer->setEnabled(false);
}

void UnregisterSocket(int socket)
{
    ModuleState& state = module();
    // A negative or unknown descriptor is ignored. Erasing destroys the notifiers, which has to
    // happen while the descriptor is still open, or they would watch a number that another socket
    // may be given.
    if (socket < 0 || state.sockets.erase(socket) == 0)
        return;
    if (state.sockets.empty())
        dropWindow();
}

void Await(int socket, Awaited what)
{
    Registration* registration = registrationOf(socket);
    if (!registration)
        return;
    switch (what) {
    case Awaited::Accept:
        registration->accepting = true;
        registration->reader->setEnabled(true);
        break;
    case Awaited::Connect:
        // The end of a non-blocking connect shows as writable; the reader stays off until
        // onWritable finds that it succeeded.
        registration->connecting = true;
        registration->writer->setEnabled(true);
        break;
    case Awaited::Write:
        // Good for one notice; a further wait needs another call.
        registration->writer->setEnabled(true);
        break;
    }
}

void PostWriteNotification(int socket)
{
    // Carries the current serial, so the notice is dropped if the socket is unregistered before it
    // arrives.
    if (const Registration* registration = registrationOf(socket))
        post(socket, *registration, FdWrite);
}

int32_t ResolveHost(const QString& hostName, CSocket* object)
{
    ensureWindow();
    ModuleState& state = module();
    // Wraps to 1, so the number neither overflows nor reaches 0, which lookupAnswered passes for a
    // failure.
    state.lastTask = state.lastTask == INT32_MAX ? 1 : state.lastTask + 1;
    const int32_t task = state.lastTask;
    // Entered before the lookup starts: an answer from the cache may come at once.
    state.lookups[task].object = object;
    const int id = QHostInfo::lookupHost(hostName, state.window, [task](const QHostInfo& answer) { lookupAnswered(task, answer); });
    // Searched for again, because an answer that came at once has erased the entry; indexing would
    // create it anew with no answer left to remove it.
    if (auto found = state.lookups.find(task); found != state.lookups.end())
        found->second.qtLookupId = id;
    return task;
}

void CancelLookups(CSocket* object)
{
    std::map<int32_t, Lookup>& lookups = module().lookups;
    for (auto it = lookups.begin(); it != lookups.end();) {
        if (it->second.object == object) {
            QHostInfo::abortHostLookup(it->second.qtLookupId);
            it = lookups.erase(it);
        } else {
            ++it;
        }
    }
}

// ResolveHost makes the window as well, so it can exist with no socket registered.
QObject* SocketWindow()
{
    return module().window;
}

int32_t SocketErrorOf(int errnoValue)
{
    // Several values can share a number: EMFILE and ENFILE both give 10024. A value not listed, 0
    // included, gives 10107, which is why onWritable tests for 0 before it calls.
    static const std::map<int, int32_t> codes = {
        {EINTR, 10004},        {EACCES, 10013},       {EFAULT, 10014},          {EINVAL, 10022},
        {EMFILE, 10024},       {ENFILE, 10024},       {EWOULDBLOCK, 10035},     {EINPROGRESS, 10036},
        {EALREADY, 10037},     {ENOTSOCK, 10038},     {EBADF, 10038},           {EDESTADDRREQ, 10039},
        {EMSGSIZE, 10040},     {EPROTOTYPE, 10041},   {ENOPROTOOPT, 10042},     {EPROTONOSUPPORT, 10043},
        {ESOCKTNOSUPPORT, 10044}, {EOPNOTSUPP, 10045}, {EPFNOSUPPORT, 10046},   {EAFNOSUPPORT, 10047},
        {EADDRINUSE, 10048},   {EADDRNOTAVAIL, 10049}, {ENETDOWN, 10050},       {ENETUNREACH, 10051},
        {ENETRESET, 10052},    {ECONNABORTED, 10053}, {ECONNRESET, 10054},      {ENOBUFS, 10055},
        {EISCONN, 10056},      {ENOTCONN, 10057},     {ESHUTDOWN, 10058},       {EPIPE, 10058},
        {ETIMEDOUT, 10060},    {ECONNREFUSED, 10061}, {EHOSTDOWN, 10064},       {EHOSTUNREACH, 10065},
    };
    constexpr int32_t systemCallFailure = 10107;
    const auto found = codes.find(errnoValue);
    return found != codes.end() ? found->second : systemCallFailure;
}

QString SocketErrorText(int32_t code)
{
    // Also covers numbers that SocketErrorOf does not produce, such as the lookup results 11001,
    // 11002 and 11004.
    static const std::map<int32_t, const char*> texts = {
        {10004, "Interrupted function call."},
        {10013, "Permission denied."},
        {10014, "Bad address."},
        {10022, "Invalid argument."},
        {10024, "Too many open files."},
        {10035, "Resource temporarily unavailable."},
        {10036, "Operation now in progress."},
        {10037, "Operation already in progress."},
        {10038, "Socket operation on nonsocket."},
        {10039, "Destination address required."},
        {10040, "Message too long."},
        {10041, "Protocol wrong type for socket."},
        {10042, "Bad protocol option."},
        {10043, "Protocol not supported."},
        {10044, "Socket type not supported."},
        {10045, "Operation not supported."},
        {10046, "Protocol family not supported."},
        {10047, "Address family not supported by protocol family."},
        {10048, "Address already in use."},
        {10049, "Cannot assign requested address."},
        {10050, "Network is down."},
        {10051, "Network is unreachable."},
        {10052, "Network dropped connection on reset."},
        {10053, "Software caused connection abort."},
        {10054, "Connection reset by peer."},
        {10055, "No buffer space available."},
        {10056, "Socket is already connected."},
        {10057, "Socket is not connected."},
        {10058, "Cannot send after socket shutdown."},
        {10060, "Connection timed out."},
        {10061, "Connection refused."},
        {10064, "Host is down."},
        {10065, "No route to host."},
        {10067, "Too many processes."},
        {10091, "Network subsystem is unavailable."},
        {10092, "Winsock.dll version out of range."},
        {10093, "Successful WSAStartup not yet performed."},
        {10101, "Graceful shutdown in progress."},
        {10107, "System call failure."},
        {10109, "Class type not found."},
        {11001, "Host not found."},
        {11002, "Nonauthoritative host not found."},
        {11003, "This is a nonrecoverable error."},
        {11004, "Valid name, no data record of requested type."},
    };
    const auto found = texts.find(code);
    return QString::fromLatin1(found != texts.end() ? found->second : "Unknown error.");
}

}  // namespace MSocketSupport
