#pragma once

#include "platform/runtime/Variant.h"

#include <QString>

// A (tag, value) pair for the valuation's look-ups; the value may be an object reference.
class TagValue {
public:
    const QString& tag() const { return tag_; }
    const rt::Variant& Value() const { return value_; }
    void setTag(const QString& tag) { tag_ = tag; }
    void setValue(const rt::Variant& value) { value_ = value; }

private:
    QString tag_;
    rt::Variant value_;
};
