#pragma once

#include "platform/runtime/Variant.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

// One IPv4 socket, TCP or UDP, driven by notifications: the caller sets properties and calls
// methods, and what the network does later comes back as signals, raised from the event loop.
// Outgoing data waits in a buffer until the platform takes it; received data collects in a buffer
// until GetData takes it or PeekData looks at it. Failures are thrown as rt::Error with the
// Windows Sockets number, its text and "CSocket.<member>" as source; nothing is shown or logged.
// A socket that cannot be made is no failure: Connect, Listen, Bind and a UDP send do nothing.
class CSocket : public QObject {
    Q_OBJECT
public:
    enum ProtocolCode : int32_t { TcpProtocol = 0, UdpProtocol = 1 };
    enum StateCode : int32_t {
        Closed = 0,
        Listening = 2,
        ResolvingHost = 4,
        HostResolved = 5,
        Connecting = 6,
        Connected = 7,
        Closing = 8,
        Failed = 9,
    };
    static constexpr int32_t errWrongProtocolOrState = 40006;

    explicit CSocket(QObject* parent = nullptr);
    ~CSocket() override;

    // The two kinds of value a variant cannot hold, sent in their own forms: a single-precision
    // number as 4 bytes of an IEEE single, a currency amount as the 8 bytes of the amount times
    // 10 000 as a 64-bit integer (an amount beyond that range fails with the overflow error).
    struct Single {
        float value;
    };
    struct Currency {
        double amount;
    };

    // Sends the value's bytes by its type (texts in the ANSI code page, numbers little-endian, an
    // array of bytes as it is); they replace whatever an earlier send left unsent.
    void SendData(const rt::Variant& varData);
    void SendData(Single varData);
    void SendData(Currency varData);
    // As GetData, leaving the bytes in the incoming buffer.
    void PeekData(rt::Variant& varData, std::optional<int32_t> varType = {}, std::optional<int32_t> maxLen = {});
    void Listen();
    // Takes maxLen bytes (all when 0 or more than there are) as text, or as the value of the type
    // code from their front (8209 an array of bytes); an empty buffer leaves varData as it was.
    void GetData(rt::Variant& varData, std::optional<int32_t> varType = {}, std::optional<int32_t> maxLen = {});
    void Connect(const QString& strRemoteHost = {}, std::optional<int32_t> lngRemotePort = {});
    // A connected socket stops sending and closes when the peer does; any other one closes now.
    void CloseSocket();
    void Bind(int32_t lngLocalPort = 0, const QString& strLocalIP = {});
    // Takes over a connection handed out by OnConnectionRequest of a listening object.
    void Accept(int32_t requestID);

    int32_t State() const { return state_; }
    int32_t SocketHandle() const { return socket_; }
    int32_t RemotePort() const { return remotePort_; }
    void SetRemotePort(int32_t port) { remotePort_ = port; }
    QString RemoteHostIP() const { return remoteHostIP_; }
    QString RemoteHost() const { return remoteHost_; }
    // A dotted address is also taken as RemoteHostIP; on UDP one ending in ".255" broadcasts.
    void SetRemoteHost(const QString& value);
    int32_t Protocol() const { return protocol_; }
    void SetProtocol(int32_t protocol);  // ignored while the object has a socket
    int32_t LocalPort() const { return localPort_; }
    void SetLocalPort(int32_t port) { localPort_ = port; }
    QString LocalIP() const { return localIP_; }
    QString LocalHostName() const { return localHostName_; }
    int32_t BytesReceived() const { return bytesReceived_; }

    // Entry points of the support module's notification object, for nobody else.
    void PostSocketEvent(int32_t event, int32_t error);
    void PostGetHostEvent(int32_t task, const QString& address, const QString& hostName, int32_t error);

signals:
    void OnClose();
    void OnConnect();
    // The handler gives requestID to Accept of another object; a connection nobody takes stays open.
    void OnConnectionRequest(int32_t requestID);
    void OnDataArrival(int32_t bytesTotal);
    // Raised with Scode 0, an empty helpfile, HelpContext 0 and CancelDisplay false; what a
    // handler writes into Description and CancelDisplay is not read.
    void OnError(int16_t Number, QString& Description, int32_t Scode, const QString& Source, const QString& helpfile,
                 int32_t HelpContext, bool& CancelDisplay);
    void OnSendComplete();
    void OnSendProgress(int32_t bytesSent, int32_t bytesRemaining);

private:
    enum class ResolvePurpose { Connect, SendDatagram };

    // False when no socket can be made; the members that need one then return doing nothing.
    bool EnsureSocket();
    void sendBytes(const std::function<QByteArray()>& bytesOfValue);
    void raiseOnError(int32_t code, const QString& source = {});
    void ReadBufferSizes();
    void bindSocket(int32_t localPort, const QString& localIP);
    bool startConnect(const QString& address);
    void SendBuffered();
    void ReadReceived(rt::Variant& varData, bool peek, std::optional<int32_t> varType, std::optional<int32_t> maxLen);
    int32_t RecvToBuffer();
    void DestroySocket();
    void handleNotification(int32_t event, int32_t error);

    ResolvePurpose resolvePurpose_ = ResolvePurpose::Connect;
    int32_t protocol_ = TcpProtocol;
    int32_t state_ = Closed;
    int32_t bytesReceived_ = 0;
    QString localHostName_;
    QString localIP_;
    int32_t localPort_ = 0;
    QString remoteHost_;
    QString remoteHostIP_;
    int32_t remotePort_ = 0;
    int socket_ = -1;
    int32_t resolveTask_ = 0;
    QByteArray outgoing_;
    QByteArray incoming_;
    int32_t receiveSize_ = 0;
    int32_t datagramLimit_;
    bool bound_ = false;
    bool sendPending_ = false;
    bool broadcast_ = false;
};
