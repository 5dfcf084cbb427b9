/*
 * Exercises FastDicPtr, the handle through which C++ code uses a dictionary: copying and moving
 * it, passing it through a variant, calling members directly or by name, and seeing failures as
 * rt::Error. Key and value walks come back as EnumRange, which the Texts helpers turn into
 * comparable lists. The fixture sets the component's folder first and checks at the end that no
 * dictionary outlived its handles.
 */
#include "collections/ComponentRef.h"
#include "collections/DicComponent.h"
#include "collections/FastDicPtr.h"

#include "platform/runtime/Error.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace kv {
namespace {

// Goes through the raw pointer because a copied handle would add a holder of its own and distort
// the count.
uint32_t References(const FastDicPtr& dic)
{
    dic.get()->AddRef();
    return dic.get()->Release();
}

std::vector<QString> Texts(const EnumRange& range)
{
    std::vector<QString> texts;
    for (const rt::Variant& v : range)
        texts.push_back(v.debugText());
    return texts;
}

std::vector<QString> Texts(std::initializer_list<rt::Variant> values)
{
    std::vector<QString> texts;
    for (const rt::Variant& v : values)
        texts.push_back(v.debugText());
    return texts;
}

// Gives 0 when nothing is thrown, which none of the expected numbers equals, so a call that
// wrongly succeeds fails its case. Exceptions other than rt::Error pass through and fail the test.
int32_t ErrorNumberOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const rt::Error& error) {
        return error.number();
    }
    return 0;
}

class FastDicPtrTest : public ::testing::Test {
protected:
    void SetUp() override { DicComponent::SetFolder(QStringLiteral(TOLVERN_BIN_DIR)); }
    void TearDown() override { EXPECT_TRUE(DicComponent::CanUnloadNow()) << "a dictionary was left alive"; }
};

TEST_F(FastDicPtrTest, HandlesKeepTheReferenceCountRight)
{
    FastDicPtr dic = FastDicPtr::Create();
    EXPECT_EQ(References(dic), 1u);
    {
        FastDicPtr copy = dic;
        EXPECT_EQ(References(dic), 2u);
        // Moving hands the reference over without adding one, so the count stays at 2 and not 3.
        FastDicPtr moved = std::move(copy);
        EXPECT_EQ(References(dic), 2u);
        // Assigning over a handle first has to give up what it held: the old dictionary drops to
        // 1, and the new one ends with the block.
        moved = FastDicPtr::Create();
        EXPECT_EQ(References(dic), 1u);
    }
    const rt::Variant held = dic.ToVariant();
    EXPECT_EQ(References(dic), 2u);
    EXPECT_EQ(FastDicPtr::FromVariant(held).get(), dic.get());
    // A variant without a dictionary gives an empty handle, not an error, so callers must test the
    // result.
    EXPECT_FALSE(FastDicPtr::FromVariant(rt::Variant(5)));
}

TEST_F(FastDicPtrTest, WhatCallersRelyOn)
{
    FastDicPtr dic = FastDicPtr::Create();
    EXPECT_EQ(dic.CompareMode(), TextCompare);
    dic.Add(rt::Variant("qb"), rt::Variant(1));
    dic.Add(rt::Variant("QB"), rt::Variant(2));  // present, any case: replaced without an error
    dic.SetItem(rt::Variant(int32_t(12345)), rt::Variant("x"));
    dic.Add(rt::Variant("rb.3"), rt::Variant(3));
    // Four writes leave three entries, because "QB" replaced the value under "qb".
    EXPECT_EQ(dic.Count(), 3);
    EXPECT_TRUE(dic.Item(rt::Variant("Qb")).identical(rt::Variant(2)));
    // Reading a missing key gives an empty value and doesn't insert the key; the later count is
    // still 3.
    EXPECT_TRUE(dic.Item(rt::Variant("missing")).isEmpty());
    // The width of an integer key doesn't matter, but a number and the text of its digits are
    // different keys.
    EXPECT_TRUE(dic.Exists(rt::Variant(int16_t(12345))));
    EXPECT_FALSE(dic.Exists(rt::Variant("12345")));
    dic.Remove(rt::Variant("missing"));
    EXPECT_EQ(dic.Count(), 3);

    // The replaced value 2 stands first: a replacement keeps the place of the entry it changes.
    EXPECT_EQ(Texts(dic.Values()), Texts({rt::Variant(2), rt::Variant("x"), rt::Variant(3)}));
    EXPECT_EQ(Texts(dic.Keys()), Texts({rt::Variant("QB"), rt::Variant(int32_t(12345)), rt::Variant("RB.3")}));
    for (const rt::Variant& key : dic.Keys())
        EXPECT_TRUE(dic.Exists(key)) << key.debugText().toStdString();
    int walked = 0;
    // Iterating the handle itself gives values; keys need Keys().
    for (const rt::Variant& value : dic) {
        EXPECT_FALSE(value.isEmpty());
        ++walked;
    }
    EXPECT_EQ(walked, 3);

    // Positions count from 0, so 1 is the second entry.
    EXPECT_TRUE(dic.ItemByIndex(1).identical(rt::Variant("x")));
    dic.RemoveByIndex(0);
    dic.RemoveAll();
    EXPECT_TRUE(Texts(dic.Keys()).empty());
    EXPECT_TRUE(Texts(dic.Values()).empty());
}

TEST_F(FastDicPtrTest, CallsByMemberNameInAnyCase)
{
    FastDicPtr dic = FastDicPtr::Create();
    using Dispatch::CallType;
    struct Call {
        const char* member;
        CallType type;
        // The arrays behind these lists live as long as the table, because Call is an aggregate
        // initialised in place. Giving it a constructor would leave the lists dangling.
        std::initializer_list<rt::Variant> args;
        rt::Variant result;
    };
    // The rows run in order on one dictionary and build on each other. "qb" and "wr" make the
    // count 2, and position 1 then holds 2. Once CompareMode is 0, "qb" no longer matches the
    // entry stored folded under text comparison, so Exists turns false. Members without a result
    // give an empty variant.
    const Call calls[] = {
        {"add", Dispatch::VbMethod, {rt::Variant("qb"), rt::Variant(1)}, {}},
        {"ITEM", Dispatch::VbLet, {rt::Variant("wr"), rt::Variant(2)}, {}},
        {"Item", Dispatch::VbGet, {rt::Variant("QB")}, rt::Variant(1)},
        {"count", Dispatch::VbGet, {}, rt::Variant(2)},
        {"Exists", Dispatch::VbMethod, {rt::Variant("WR")}, rt::Variant(true)},
        {"itembyindex", Dispatch::VbMethod, {rt::Variant(1)}, rt::Variant(2)},
        {"REMOVE", Dispatch::VbMethod, {rt::Variant("wr")}, {}},
        {"compareMode", Dispatch::VbGet, {}, rt::Variant(1)},
        {"CompareMode", Dispatch::VbLet, {rt::Variant(0)}, {}},
        {"exists", Dispatch::VbMethod, {rt::Variant("qb")}, rt::Variant(false)},
        {"removeAll", Dispatch::VbMethod, {}, {}},
        {"COUNT", Dispatch::VbMethod, {}, rt::Variant(0)},
    };
    for (const Call& c : calls) {
        const rt::Variant result = dic.CallByName(QString::fromLatin1(c.member), c.type, c.args);
        EXPECT_TRUE(result.identical(c.result)) << c.member << ": " << result.debugText().toStdString();
    }

    dic.Add(rt::Variant(int16_t(3)), rt::Variant(30));
    const rt::Variant keys = dic.CallByName(QStringLiteral("KEYS"), Dispatch::VbGet);
    // The key collection arrives inside a variant, so it is queried for its dispatch interface
    // before EnumRange can walk it.
    const Ref<IDispatch> keyCollection = ComponentRef::Query<IDispatch>(keys, IID_IDispatch);
    EXPECT_EQ(Texts(EnumRange::Of(keyCollection.get())), Texts({rt::Variant(int32_t(3))}));
}

TEST_F(FastDicPtrTest, FailuresAreRuntimeErrors)
{
    FastDicPtr dic = FastDicPtr::Create();
    struct Case {
        const char* what;
        std::function<void()> call;
        int32_t number;
    };
    // An empty handle reports 91 rather than crashing. An unknown member and a wrong argument
    // count arrive as 438 and 450, not as HRESULTs.
    const Case cases[] = {
        {"no dictionary", [] { FastDicPtr().Count(); }, 91},
        {"a Double key", [&] { dic.Add(rt::Variant(2.5), rt::Variant(1)); }, rt::errTypeMismatch},
        {"a Null key", [&] { dic.Item(rt::Variant::null()); }, rt::errTypeMismatch},
        {"an unknown member", [&] { dic.CallByName(QStringLiteral("Items"), Dispatch::VbGet); }, 438},
        {"too many arguments", [&] { dic.CallByName(QStringLiteral("Count"), Dispatch::VbGet, {rt::Variant(1)}); }, 450},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorNumberOf(c.call), c.number) << c.what;
}

TEST_F(FastDicPtrTest, DictionariesAsValuesOfDictionaries)
{
    FastDicPtr outer = FastDicPtr::Create();
    {
        FastDicPtr inner = FastDicPtr::Create();
        inner.Add(rt::Variant("k"), rt::Variant(7));
        outer.SetItem(rt::Variant("inner"), inner.ToVariant());
    }
    // The inner handle has gone out of scope, so only the value stored in outer has kept that
    // dictionary alive until now.
    const FastDicPtr inner = FastDicPtr::FromVariant(outer.Item(rt::Variant("INNER")));
    ASSERT_TRUE(inner);
    EXPECT_TRUE(inner.Item(rt::Variant("K")).identical(rt::Variant(7)));
    // One reference is this handle's and one belongs to the value in outer; RemoveAll below
    // releases the second.
    EXPECT_EQ(References(inner), 2u);
    outer.RemoveAll();
    EXPECT_EQ(References(inner), 1u);
}

}  // namespace
}  // namespace kv
