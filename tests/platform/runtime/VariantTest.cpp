/*
 * These tests check that a Variant keeps both the value and the exact type it was built from,
 * through copies, moves and setters. Comparisons go through identical, which demands the same type
 * as well as the same value. Two kinds of content behave differently when copied: objects are
 * shared between the copies, while arrays are independent.
 */
#include "platform/runtime/Variant.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rt {
namespace {

struct Counter : Object {};

TEST(VariantTest, KeepsTheTypeItWasGiven)
{
    struct Case {
        Variant value;
        VarType type;
    };
    // A null QString is still a String and an empty ObjectRef still an Object; neither falls back
    // to Empty or Null.
    const Case cases[] = {
        {Variant(), VarType::Empty},
        {Variant::null(), VarType::Null},
        {Variant(true), VarType::Boolean},
        {Variant(uint8_t(7)), VarType::Byte},
        {Variant(int16_t(7)), VarType::Integer},
        {Variant(7), VarType::Long},
        {Variant(7.5), VarType::Double},
        {Variant(Date{42000}), VarType::Date},
        {Variant("QB"), VarType::String},
        {Variant(QString()), VarType::String},
        {Variant(ObjectRef()), VarType::Object},
        {Variant(VariantArray{Variant(1)}), VarType::Array},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value.type(), c.type) << c.value.debugText().toStdString();
}

TEST(VariantTest, EmptyNullAndEmptyTextAreThreeValues)
{
    EXPECT_FALSE(Variant().identical(Variant::null()));
    EXPECT_FALSE(Variant().identical(Variant("")));
    EXPECT_FALSE(Variant::null().identical(Variant("")));
    EXPECT_TRUE(Variant::null().identical(Variant::null()));
}

TEST(VariantTest, IntegerKindsShareOneReader)
{
    // The integer kinds are read through integerValue, whatever their width. A Boolean is not a
    // number, though Format shows True as -1.
    EXPECT_TRUE(Variant(uint8_t(5)).isInteger());
    EXPECT_TRUE(Variant(int16_t(-5)).isInteger());
    EXPECT_EQ(Variant(int16_t(-5)).integerValue(), -5);
    EXPECT_FALSE(Variant(5.0).isInteger());
    EXPECT_FALSE(Variant(true).isNumber());
    EXPECT_FALSE(Variant(int16_t(5)).identical(Variant(5)));  // same number, different type
}

TEST(VariantTest, AnAssignedValueReplacesWhateverWasThere)
{
    // Every value is assigned over every other, itself included, so each change of type occurs in
    // both directions.
    const Variant values[] = {Variant(),      Variant::null(), Variant(true),        Variant(int16_t(7)),
                              Variant(7.5),   Variant(-0.0),   Variant(Date{42000}), Variant("QB"),
                              Variant(QString()), Variant(""), Variant(VariantArray{Variant(1)})};
    // Identical, down to the sign of a zero and a null text.
    const auto same = [](const Variant& a, const Variant& b) {
        // The type is tested first because the number and text readers apply only to their own
        // types.
        return a.identical(b) && (a.type() != VarType::Double || std::signbit(a.doubleValue()) == std::signbit(b.doubleValue())) &&
               (!a.isString() || a.stringValue().isNull() == b.stringValue().isNull());
    };
    for (const Variant& before : values) {
        for (const Variant& assigned : values) {
            SCOPED_TRACE(before.debugText().toStdString() + " <- " + assigned.debugText().toStdString());
            Variant copied = before;
            copied = assigned;
            EXPECT_TRUE(same(copied, assigned));
            Variant moved = before;
            // The move takes from a fresh copy, so the table entry stays intact for later rounds.
            Variant source = assigned;
            moved = std::move(source);
            EXPECT_TRUE(same(moved, assigned));
            Variant set = before;
            // The setters must give the same result as an assignment, whatever type the target
            // held before.
            if (assigned.type() == VarType::Double) {
                set.SetNumber(assigned.doubleValue());
                EXPECT_TRUE(same(set, assigned));
            } else if (assigned.isString()) {
                set.SetText(QString(assigned.stringValue()));
                EXPECT_TRUE(same(set, assigned));
            }
        }
    }
}

TEST(VariantTest, ObjectsAreSharedAndArraysAreCopied)
{
    auto counter = std::make_shared<Counter>();
    Variant a{ObjectRef(counter)};
    Variant b = a;
    EXPECT_EQ(b.objectValue().get(), counter.get());
    // The three owners are counter, a and b, so copying a Variant adds an owner and does not clone
    // the object.
    EXPECT_EQ(counter.use_count(), 3);
    EXPECT_TRUE(a.identical(b));
    EXPECT_NE(b.objectAs<Counter>(), nullptr);

    Variant list(VariantArray{Variant(1), Variant("x")});
    Variant copy = list;
    // The elements are changed in a separate array and assigned back, which must leave list with
    // its old first element.
    VariantArray changed = copy.arrayValue();
    changed[0] = Variant(2);
    copy = Variant(changed);
    EXPECT_EQ(list.arrayValue()[0].integerValue(), 1);
    EXPECT_EQ(copy.arrayValue()[0].integerValue(), 2);
}

}  // namespace
}  // namespace rt
