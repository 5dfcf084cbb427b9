/*
 * Answers what a variant holds by looking at the alternative stored in value_, with no conversion
 * between kinds. type() turns the alternative's index into a type code, and debugText() picks its
 * wording from that code, while identical() compares the alternatives directly. Arrays are handled
 * by recursion, element by element, in both identical() and debugText().
 */
#include "platform/runtime/Variant.h"

#include <QStringList>

#include <ostream>

namespace rt {

Object::~Object() = default;

Variant Variant::null()
{
    Variant v;
    v.value_ = NullValue{};
    return v;
}

VarType Variant::type() const
{
    // The cases follow the order of the alternatives in value_'s declaration, not the VarType
    // numbers: an int32_t is index 5 but code 3. Adding or moving an alternative means renumbering
    // here, as an index not listed reports Array.
    switch (value_.index()) {
    case 0: return VarType::Empty;
    case 1: return VarType::Null;
    case 2: return VarType::Boolean;
    case 3: return VarType::Byte;
    case 4: return VarType::Integer;
    case 5: return VarType::Long;
    case 6: return VarType::Double;
    case 7: return VarType::Date;
    case 8: return VarType::String;
    case 9: return VarType::Object;
    default: return VarType::Array;
    }
}

bool Variant::isInteger() const
{
    return std::holds_alternative<uint8_t>(value_) || std::holds_alternative<int16_t>(value_)
        || std::holds_alternative<int32_t>(value_);
}

bool Variant::isNumber() const
{
    return isInteger() || std::holds_alternative<double>(value_);
}

int32_t Variant::integerValue() const
{
    if (const auto* b = std::get_if<uint8_t>(&value_))
        return *b;
    if (const auto* i = std::get_if<int16_t>(&value_))
        return *i;
    // A kind other than the three integer ones ends here and throws std::bad_variant_access.
    return std::get<int32_t>(value_);
}

bool Variant::identical(const Variant& other) const
{
    if (value_.index() != other.value_.index())
        return false;
    // ArrayRef is a shared pointer, so == on value_ would compare addresses and call two equal
    // arrays different; the elements are compared instead.
    if (isArray()) {
        const VariantArray& a = arrayValue();
        const VariantArray& b = other.arrayValue();
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!a[i].identical(b[i]))
                return false;
        return true;
    }
    // Doubles compare by value, so a NaN is not identical even to itself.
    return value_ == other.value_;
}

QString Variant::debugText() const
{
    switch (type()) {
    case VarType::Empty: return QStringLiteral("Empty");
    case VarType::Null: return QStringLiteral("Null");
    case VarType::Boolean: return boolValue() ? QStringLiteral("True") : QStringLiteral("False");
    case VarType::Byte: return QStringLiteral("Byte(%1)").arg(integerValue());
    case VarType::Integer: return QStringLiteral("Integer(%1)").arg(integerValue());
    case VarType::Long: return QStringLiteral("Long(%1)").arg(integerValue());
    case VarType::Double: return QStringLiteral("Double(%1)").arg(doubleValue(), 0, 'g', 17);
    case VarType::Date: return QStringLiteral("Date(%1)").arg(dateValue().serial, 0, 'g', 17);
    case VarType::String: return QStringLiteral("String(\"%1\")").arg(stringValue());
    case VarType::Object: return objectValue() ? QStringLiteral("Object") : QStringLiteral("Nothing");
    default: {
        QStringList parts;
        for (const Variant& element : arrayValue())
            parts << element.debugText();
        return QStringLiteral("Array(%1)").arg(parts.join(QStringLiteral(", ")));
    }
    }
}

void PrintTo(const Variant& value, std::ostream* os)
{
    *os << value.debugText().toStdString();
}

}  // namespace rt
