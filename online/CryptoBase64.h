#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// Base64 text of bytes and back (RFC 4648 alphabet and padding), in one of three line-break
// formats: 0 lines of 64 characters each ended by CR LF, 1 the same ended by LF, 2 one line.
// Failures are thrown as rt::Error with the class's numbers; nothing is shown or logged.
class CryptoBase64 {
public:
    static constexpr int32_t errInitialize = int32_t(0x8004E300);
    static constexpr int32_t errNotNt = int32_t(0x8004E301);
    static constexpr int32_t errFormatNoCr = int32_t(0x8004E302);
    static constexpr int32_t errFormatNoCrLf = int32_t(0x8004E303);
    static constexpr int32_t errDecode = int32_t(0x8004E304);
    static constexpr int32_t errEncode = int32_t(0x8004E305);

    // The platform version as major × 100 + minor decides which formats are offered (1 from 501,
    // 2 from 600); every platform this program runs on offers all three.
    explicit CryptoBase64(int32_t osVersion = 1000);

    int32_t Base64Format() const;
    // 1 and 2 are refused on an older platform version (the format stays); any other value is 0.
    void SetBase64Format(int32_t format);
    QString Encode(const QByteArray& bytes) const;
    // Line breaks and blanks are skipped; an empty text or one that is not Base64 raises the
    // subscript-range error (9).
    QByteArray Decode(const QString& text) const;
    int32_t OSVersion() const { return osVersion_; }

    // The program's one instance, made on first use.
    static CryptoBase64& Shared();

private:
    enum class Breaks { CrLf, Lf, None };

    int32_t osVersion_;
    Breaks breaks_ = Breaks::CrLf;
};
