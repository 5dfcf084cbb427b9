/*
 * Turns bytes into Base64 text and back, with the line breaks chosen by a format that the object
 * keeps between calls. SetBase64Format affects later Encode calls only, since Decode drops breaks
 * of either kind and so reads the text of all three formats.
 */
#include "online/CryptoBase64.h"

#include "platform/runtime/Error.h"

namespace {

// The platform encoder's line length.
constexpr qsizetype lineLength = 64;

}  // namespace

CryptoBase64::CryptoBase64(int32_t osVersion) : osVersion_(osVersion) {}

CryptoBase64& CryptoBase64::Shared()
{
    // Made at the first call and shared from then on, so a format set by one caller stays in force
    // for the next one.
    static CryptoBase64 instance;
    return instance;
}

int32_t CryptoBase64::Base64Format() const
{
    switch (breaks_) {
    case Breaks::CrLf:
        return 0;
    case Breaks::Lf:
        return 1;
    case Breaks::None:
        break;
    }
    return 2;
}

void CryptoBase64::SetBase64Format(int32_t format)
{
    const QString source = QStringLiteral("CryptoBase64.Base64Format");
    if (format == 1) {
        // The version test comes before the assignment, so a refused format leaves breaks_ as it
        // was.
        if (osVersion_ < 501)
            rt::Raise(errFormatNoCr, QStringLiteral("This format is only supported in Windows XP/2003 and later"), source);
        breaks_ = Breaks::Lf;
    } else if (format == 2) {
        if (osVersion_ < 600)
            rt::Raise(errFormatNoCrLf, QStringLiteral("This format is only supported in Windows Vista/2008 and later"), source);
        breaks_ = Breaks::None;
    } else {
        breaks_ = Breaks::CrLf;
    }
}

QString CryptoBase64::Encode(const QByteArray& bytes) const
{
    const QString text = QString::fromLatin1(bytes.toBase64());
    if (breaks_ == Breaks::None)
        return text;
    const QString end = breaks_ == Breaks::CrLf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QString lines;
    // The last line gets its break too, however short: 100 bytes give 136 characters, written as
    // lines of 64, 64 and 8, each with its ending. Empty input gives empty text.
    for (qsizetype at = 0; at < text.size(); at += lineLength)
        lines += text.mid(at, lineLength) + end;
    return lines;
}

QByteArray CryptoBase64::Decode(const QString& text) const
{
    QByteArray compact = text.toLatin1();
    // The decoder below stops at any character outside the alphabet, so the breaks that Encode
    // inserts have to go first.
    compact.removeIf([](char c) { return c == '\r' || c == '\n' || c == ' ' || c == '\t'; });
    const QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(compact, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    // No bytes to hold: the result array cannot be made.
    if (!decoded || decoded.decoded.isEmpty())
        rt::Raise(rt::errSubscript, QStringLiteral("Subscript out of range"), QStringLiteral("CryptoBase64.Decode"));
    return decoded.decoded;
}
