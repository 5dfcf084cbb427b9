#pragma once

#include <QString>

#include <cstdint>

class CSocket;
class QObject;

// What every CSocket shares: one hidden notification object that receives the socket readiness
// and host-lookup answers as posted events and routes them to the socket objects, the registries
// that do the routing, and the Windows Sockets error numbers and texts the objects report with.
// The sockets are POSIX non-blocking sockets watched by QSocketNotifier; what the notifiers see is
// turned into the one-shot notifications (read, write, accept, connect, close) the objects expect.
namespace MSocketSupport {

// Notification codes given to CSocket::PostSocketEvent.
enum Notification : int32_t {
    FdRead = 1,
    FdWrite = 2,
    FdAccept = 8,
    FdConnect = 16,
    FdClose = 32,
};

// What a socket waits for beyond arriving data and the peer's close.
enum class Awaited {
    Accept,   // a listening socket: each waiting connection comes as FdAccept
    Connect,  // a connect under way: its end comes as FdConnect (with the error when it failed)
    Write,    // a send that would block: room for more comes as FdWrite
};

// The largest datagram a socket sends or receives.
int32_t InitWinsockService();

// Routes the socket's notifications to the object; makes the notification object with the first.
void RegisterSocket(int socket, CSocket* object);
// Stops the socket's notifications, also those already queued; the last one drops the
// notification object.
void UnregisterSocket(int socket);
void Await(int socket, Awaited what);
// Queues an FdWrite for the socket, so that it reaches the object after the current call.
void PostWriteNotification(int socket);

// Starts the lookup of a host name; the answer comes as PostGetHostEvent of the object, with this
// task number (never 0). An ended object's lookups go with it (CancelLookups).
int32_t ResolveHost(const QString& hostName, CSocket* object);
void CancelLookups(CSocket* object);

// The notification object while any socket is registered, else null.
QObject* SocketWindow();

// The Windows Sockets number of a POSIX errno value.
int32_t SocketErrorOf(int errnoValue);
QString SocketErrorText(int32_t code);

}  // namespace MSocketSupport
