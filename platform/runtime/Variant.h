#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

namespace rt {

// Type codes as the original automation variant numbered them; callers and saved files use them.
enum class VarType : uint16_t {
    Empty = 0,
    Null = 1,
    Integer = 2,  // 16-bit
    Long = 3,     // 32-bit
    Double = 5,
    Date = 7,
    String = 8,
    Object = 9,
    Boolean = 11,
    Byte = 17,
    Array = 0x2000,
};

// A date and time as a serial number: whole days since 30 Dec 1899, the time of day as the fraction.
struct Date {
    double serial = 0;
    friend auto operator<=>(const Date&, const Date&) = default;
};

// Base of every object that a variant can refer to. Objects are shared: copying a variant that
// holds one copies the reference, and the object lives as long as its last holder.
class Object {
public:
    virtual ~Object();
};
using ObjectRef = std::shared_ptr<Object>;

class Variant;
using VariantArray = std::vector<Variant>;

// The value type of dictionary entries, league parameters and grid cells. It keeps the exact type it
// was given: a 16-bit and a 32-bit integer key are one key but a text key is another, 16-bit values
// overflow, and Empty, Null and "" are three different things. Conversions live in Convert.h.
class Variant {
public:
    Variant() = default;  // Empty
    Variant(bool value) : value_(value) {}
    Variant(uint8_t value) : value_(value) {}
    Variant(int16_t value) : value_(value) {}
    Variant(int32_t value) : value_(value) {}
    Variant(double value) : value_(value) {}
    Variant(Date value) : value_(value) {}
    Variant(QString value) : value_(std::move(value)) {}
    Variant(const char* utf8) : value_(QString::fromUtf8(utf8)) {}
    Variant(ObjectRef object) : value_(std::move(object)) {}
    // An array is a value like any other: copies of the variant never see each other's changes.
    Variant(VariantArray elements) : value_(std::make_shared<const VariantArray>(std::move(elements))) {}

    Variant(const Variant&) = default;
    Variant(Variant&&) noexcept = default;
    // A number moved or copied, or a text moved, over one of its kind (most cells of a reloaded
    // table) is written in place, as SetNumber and SetText write it.
    Variant& operator=(Variant&& other) noexcept
    {
        if (const double* theirs = std::get_if<double>(&other.value_))
            SetNumber(*theirs);
        else if (QString* theirs = std::get_if<QString>(&other.value_))
            SetText(std::move(*theirs));
        else
            value_ = std::move(other.value_);
        return *this;
    }
    Variant& operator=(const Variant& other)
    {
        if (const double* theirs = std::get_if<double>(&other.value_))
            SetNumber(*theirs);
        else
            value_ = other.value_;
        return *this;
    }

    static Variant null();

    // A number or a text set over one of its kind is written in place; the text set over goes
    // with the argument.
    void SetNumber(double value)
    {
        if (double* mine = std::get_if<double>(&value_))
            *mine = value;
        else
            value_.emplace<double>(value);
    }
    void SetText(QString&& text)
    {
        if (QString* mine = std::get_if<QString>(&value_))
            mine->swap(text);
        else
            value_.emplace<QString>(std::move(text));
    }

    VarType type() const;
    bool isEmpty() const { return std::holds_alternative<std::monostate>(value_); }
    bool isNull() const { return std::holds_alternative<NullValue>(value_); }
    bool isString() const { return std::holds_alternative<QString>(value_); }
    bool isBoolean() const { return std::holds_alternative<bool>(value_); }
    bool isDate() const { return std::holds_alternative<Date>(value_); }
    bool isObject() const { return std::holds_alternative<ObjectRef>(value_); }
    bool isArray() const { return std::holds_alternative<ArrayRef>(value_); }
    // Byte, 16- and 32-bit integers: the kinds a dictionary treats as one integer key.
    bool isInteger() const;
    // The numeric types proper (integers and Double; not Boolean, Date or numeric text).
    bool isNumber() const;

    // The stored value of the named type; the caller has checked type() first.
    bool boolValue() const { return std::get<bool>(value_); }
    int32_t integerValue() const;  // any of the integer kinds
    double doubleValue() const { return std::get<double>(value_); }
    Date dateValue() const { return std::get<Date>(value_); }
    const QString& stringValue() const { return std::get<QString>(value_); }
    const ObjectRef& objectValue() const { return std::get<ObjectRef>(value_); }
    const VariantArray& arrayValue() const { return *std::get<ArrayRef>(value_); }

    template <class T>
    std::shared_ptr<T> objectAs() const
    {
        return isObject() ? std::dynamic_pointer_cast<T>(objectValue()) : nullptr;
    }

    // Same type and same value; objects are the same when they are the same object.
    bool identical(const Variant& other) const;
    // A short description for diagnostics and test failures, e.g. Long(5) or String("QB").
    QString debugText() const;

private:
    struct NullValue {
        bool operator==(const NullValue&) const = default;
    };
    using ArrayRef = std::shared_ptr<const VariantArray>;
    std::variant<std::monostate, NullValue, bool, uint8_t, int16_t, int32_t, double, Date, QString,
                 ObjectRef, ArrayRef>
        value_;
};

// Lets GoogleTest print variants in failure messages.
void PrintTo(const Variant& value, std::ostream* os);

}  // namespace rt
