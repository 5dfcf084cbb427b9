/*
 * Exercises the dictionary component through its binary interfaces: creation by class id,
 * reference counts, enumerators, and late-bound calls that go from GetIDsOfNames to Invoke. The
 * fixture sets the component's folder before a test and afterwards requires CanUnloadNow to be
 * true, so a test must have given up its references by the end of its body. Two helpers turn a
 * dictionary into an enumerator, over values through NewEnum and over keys through the key
 * collection. Walk then drains the enumerator, and Texts makes the elements comparable and
 * printable.
 */
#include "collections/ComponentRef.h"
#include "collections/DicComponent.h"
#include "collections/Ref.h"

#include "platform/runtime/Error.h"

#include <gtest/gtest.h>

#include <vector>

namespace kv {
namespace {

// The zero-padded widths matter: a Data2 of 0x0B1F has to print as 0B1F, or the text would not
// match the expected id.
QString GuidText(const Guid& g)
{
    return QString::asprintf("{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", g.Data1, g.Data2, g.Data3,
                             g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3], g.Data4[4], g.Data4[5],
                             g.Data4[6], g.Data4[7]);
}

// Release returns the count that is left, so taking a reference and giving it straight back reads
// the count without changing it. The caller's own reference is included: a sole holder reads 1.
uint32_t References(IUnknown* object)
{
    object->AddRef();
    return object->Release();
}

class DicComponentTest : public ::testing::Test {
protected:
    void SetUp() override { DicComponent::SetFolder(QStringLiteral(TOLVERN_BIN_DIR)); }
    // Runs after the test body's locals are destroyed, so a Ref declared in the test is already
    // released here and only a reference that was really lost makes this fail.
    void TearDown() override { EXPECT_TRUE(DicComponent::CanUnloadNow()) << "an object was left alive"; }

    // Adopt takes over the reference that CreateInstance hands out and adds none, so a new
    // dictionary has a count of 1. The cast relies on the interface asked for being the one cast
    // to.
    static Ref<_FastDic> NewDictionary()
    {
        return Ref<_FastDic>::Adopt(static_cast<_FastDic*>(DicComponent::CreateInstance(CLSID_FastDic, IID__FastDic)));
    }
    // NewEnum hands out an IUnknown, which is queried for the enumerator interface. The first
    // reference ends with the function, so the caller is left holding exactly one.
    static Ref<IEnumVARIANT> Values(_FastDic* dic)
    {
        Ref<IUnknown> enumerator;
        EXPECT_EQ(dic->NewEnum(enumerator.put()), S_OK);
        return enumerator.query<IEnumVARIANT>(IID_IEnumVARIANT);
    }
    // Reaches the enumerator as a late-bound caller would: Keys gives a dispatch object, its
    // member is looked up by name, and the call returns a variant holding the enumerator.
    static Ref<IEnumVARIANT> KeysOf(_FastDic* dic)
    {
        Ref<IDispatch> keys;
        EXPECT_EQ(dic->Keys(keys.put()), S_OK);
        DispId id = 0;
        EXPECT_EQ(keys->GetIDsOfNames(QStringLiteral("newenum"), &id), S_OK);
        rt::Variant enumerator;
        // Both flags are set, as from a caller that can't tell a method from a property read; the
        // call must accept the combination.
        EXPECT_EQ(keys->Invoke(id, DISPATCH_METHOD | DISPATCH_PROPERTYGET, {}, &enumerator), S_OK);
        return ComponentRef::Query<IEnumVARIANT>(enumerator, IID_IEnumVARIANT);
    }
    // Starts where the enumerator stands and doesn't rewind it, so after one Next it gives only
    // the remaining elements. Tests use this to check a walk that is already under way.
    static std::vector<rt::Variant> Walk(IEnumVARIANT* enumerator)
    {
        std::vector<rt::Variant> elements;
        rt::Variant element;
        uint32_t fetched = 0;
        while (enumerator->Next(1, &element, &fetched) == S_OK && fetched == 1)
            elements.push_back(element);
        return elements;
    }
    static std::vector<QString> Texts(const std::vector<rt::Variant>& values)
    {
        std::vector<QString> texts;
        for (const rt::Variant& v : values)
            texts.push_back(v.debugText());
        return texts;
    }
};

TEST_F(DicComponentTest, TypeLibraryCarriesTheIdentities)
{
    const TypeLibraryInfo& info = DicComponent::TypeLibrary();
    EXPECT_STREQ(info.name, "kv_Dictionary");
    EXPECT_EQ(GuidText(info.libraryId), "{56F86275-0B1F-4418-9CC8-D9C68C3AEF1E}");
    EXPECT_EQ(info.majorVersion, 6);
    EXPECT_EQ(info.minorVersion, 0);
    EXPECT_EQ(info.locale, 1033u);
    EXPECT_STREQ(info.className, "FastDic");
    EXPECT_EQ(GuidText(info.classId), "{AB31AD20-6FCF-475A-806D-3B40811A0E43}");
    EXPECT_STREQ(info.interfaceName, "_FastDic");
    EXPECT_EQ(GuidText(info.interfaceId), "{AA5315F2-E21A-4A64-853F-8FE0A3BD2C54}");
    EXPECT_STREQ(info.enumName, "CompMode");
    EXPECT_EQ(GuidText(info.enumId), "{02E1F8F2-14DF-454F-81A3-1784FD51E57E}");

    // Compared slot by slot, so the order counts as well as the content. A property has one row
    // per accessor under a shared id: Item appears three times with id 0. Parameter counts leave
    // out the result, so reading Item takes 1 (the key) and writing it takes 2 (key and value).
    const MemberInfo interfaceSlots[] = {
        {"Add", 0x60030001, DISPATCH_METHOD, 2},
        {"Item", 0, DISPATCH_PROPERTYPUT, 2},
        {"Item", 0, DISPATCH_PROPERTYPUTREF, 2},
        {"Item", 0, DISPATCH_PROPERTYGET, 1},
        {"ItemByIndex", 0x60030003, DISPATCH_METHOD, 1},
        {"Count", 0x60030004, DISPATCH_METHOD, 0},
        {"Exists", 0x60030005, DISPATCH_METHOD, 1},
        {"CompareMode", 0x68030000, DISPATCH_PROPERTYGET, 0},
        {"CompareMode", 0x68030000, DISPATCH_PROPERTYPUT, 1},
        {"NewEnum", -4, DISPATCH_METHOD, 0},
        {"Remove", 0x60030008, DISPATCH_METHOD, 1},
        {"RemoveByIndex", 0x60030009, DISPATCH_METHOD, 1},
        {"RemoveAll", 0x6003000B, DISPATCH_METHOD, 0},
        {"Keys", 0x6003000E, DISPATCH_METHOD, 0},
    };
    // Must stop the test on a mismatch: the loop below indexes interfaceSlots up to memberCount
    // and would run past its end if the library listed more members.
    ASSERT_EQ(info.memberCount, std::size(interfaceSlots));
    for (size_t i = 0; i < info.memberCount; ++i) {
        EXPECT_STREQ(info.members[i].name, interfaceSlots[i].name) << i;
        EXPECT_EQ(info.members[i].id, interfaceSlots[i].id) << i;
        EXPECT_EQ(info.members[i].kind, interfaceSlots[i].kind) << i;
        EXPECT_EQ(info.members[i].parameterCount, interfaceSlots[i].parameterCount) << i;
    }
}

TEST_F(DicComponentTest, CreatesByClassIdTheInterfacesItHas)
{
    Ref<_FastDic> dic = NewDictionary();
    ASSERT_TRUE(dic);
    EXPECT_EQ(References(dic.get()), 1u);
    EXPECT_TRUE(dic.query<IDispatch>(IID_IDispatch));
    EXPECT_TRUE(dic.query<IUnknown>(IID_IUnknown));
    // The dictionary is not an enumerator itself; it hands out separate objects for that, which is
    // why walks can have positions of their own.
    EXPECT_FALSE(dic.query<IEnumVARIANT>(IID_IEnumVARIANT));

    auto* dispatch = static_cast<IDispatch*>(DicComponent::CreateInstance(CLSID_FastDic, IID_IDispatch));
    ASSERT_NE(dispatch, nullptr);
    // A raw pointer owns its reference, so it has to be given back by hand or TearDown finds the
    // object alive.
    dispatch->Release();

    struct Refusal {
        Guid classId;
        Guid interfaceId;
        int32_t number;
    };
    // The first pair passes an interface id where a class id belongs, so no class is found: 429.
    // The second names the right class but an interface it doesn't have: 430.
    for (const Refusal& r : {Refusal{IID__FastDic, IID__FastDic, 429}, Refusal{CLSID_FastDic, IID_IEnumVARIANT, 430}}) {
        try {
            DicComponent::CreateInstance(r.classId, r.interfaceId);
            // Reached only if creation didn't throw, which without this line would pass unnoticed.
            ADD_FAILURE() << r.number;
        } catch (const rt::Error& error) {
            EXPECT_EQ(error.number(), r.number);
        }
    }
}

TEST_F(DicComponentTest, EachObjectLivesAsLongAsItsLastHolder)
{
    Ref<_FastDic> dic = NewDictionary();
    dic->Add(rt::Variant("a"), rt::Variant(1));
    Ref<IDispatch> keys;
    ASSERT_EQ(dic->Keys(keys.put()), S_OK);
    EXPECT_EQ(References(dic.get()), 2u);  // the key collection holds its dictionary
    Ref<IDispatch> again;
    dic->Keys(again.put());
    // While the first collection is alive, asking again gives the same object and not a second
    // one.
    EXPECT_EQ(again.get(), keys.get());
    // Dropped now because a second reference would keep the collection, and with it the
    // dictionary, alive past the final CanUnloadNow check.
    again = Ref<IDispatch>();

    Ref<IEnumVARIANT> values = Values(dic.get());
    // The three holders are dic, the key collection and the enumerator.
    EXPECT_EQ(References(dic.get()), 3u);
    EXPECT_EQ(References(values.get()), 1u);

    // With the handle and the collection gone, the enumerator alone keeps the dictionary alive,
    // and the walk below still reads its value.
    dic = Ref<_FastDic>();
    keys = Ref<IDispatch>();
    EXPECT_FALSE(DicComponent::CanUnloadNow());
    EXPECT_EQ(Texts(Walk(values.get())), std::vector<QString>{rt::Variant(1).debugText()});
    values = Ref<IEnumVARIANT>();
    EXPECT_TRUE(DicComponent::CanUnloadNow());
}

TEST_F(DicComponentTest, EnumeratorGivesOneElementPerCall)
{
    Ref<_FastDic> dic = NewDictionary();
    for (int32_t i = 1; i <= 3; ++i)
        dic->Add(rt::Variant(i), rt::Variant(10 * i));
    Ref<IEnumVARIANT> walk = Values(dic.get());
    EXPECT_TRUE(walk.query<IUnknown>(IID_IUnknown));
    EXPECT_FALSE(walk.query<IDispatch>(IID_IDispatch));

    rt::Variant elements[10];
    // Starts at a value no call here would give, so a Next that failed to write the count would
    // show.
    uint32_t fetched = 99;
    // Ten elements are asked for and one arrives, still with S_OK. A caller has to go by the
    // fetched count, not by the result code.
    EXPECT_EQ(walk->Next(10, elements, &fetched), S_OK);
    EXPECT_EQ(fetched, 1u);
    EXPECT_TRUE(elements[0].identical(rt::Variant(10)));
    EXPECT_TRUE(elements[1].isEmpty());

    EXPECT_EQ(walk->Skip(1), E_NOTIMPL);
    // Starts non-null so that the check below proves Clone clears its output even when it refuses.
    // No reference is taken, so none is released.
    IEnumVARIANT* clone = walk.get();
    EXPECT_EQ(walk->Clone(&clone), E_NOTIMPL);
    EXPECT_EQ(clone, nullptr);

    // The count pointer may be null when one element is asked for. These two calls take 20 and 30,
    // each overwriting elements[0].
    EXPECT_EQ(walk->Next(1, elements, nullptr), S_OK);
    EXPECT_EQ(walk->Next(1, elements, nullptr), S_OK);
    EXPECT_TRUE(elements[0].identical(rt::Variant(30)));
    EXPECT_EQ(walk->Next(1, elements, &fetched), S_FALSE);
    EXPECT_EQ(fetched, 0u);

    EXPECT_EQ(walk->Reset(), S_OK);
    EXPECT_EQ(Walk(walk.get()).size(), 3u);
}

TEST_F(DicComponentTest, KeyEnumerationGivesLongsAndFoldedTexts)
{
    Ref<_FastDic> dic = NewDictionary();
    // The key's integer type is not kept: 16-bit and 8-bit keys come back as 32-bit ones. Text
    // comes back folded, here with 0x61 turned into 0x41 and 0xE9 into 0xC9.
    dic->Add(rt::Variant(int16_t(7)), rt::Variant(1));
    dic->Add(rt::Variant(uint8_t(8)), rt::Variant(2));
    dic->Add(rt::Variant("qb"), rt::Variant(3));
    dic->Add(rt::Variant(QString::fromUtf16(u"\u0141a\u00E9")), rt::Variant(4));
    const std::vector<rt::Variant> keys = Walk(KeysOf(dic.get()).get());
    const std::vector<rt::Variant> expected = {rt::Variant(int32_t(7)), rt::Variant(int32_t(8)), rt::Variant("QB"),
                                               rt::Variant(QString::fromUtf16(u"\u0141A\u00C9"))};
    EXPECT_EQ(Texts(keys), Texts(expected));
    // An enumerated key can be handed back to the dictionary and finds its entry, although it may
    // differ from the key that was added.
    for (const rt::Variant& key : keys) {
        bool found = false;
        dic->Exists(key, &found);
        EXPECT_TRUE(found) << key.debugText().toStdString();
    }

    Ref<IDispatch> keyCollection;
    dic->Keys(keyCollection.put());
    DispId id = 0;
    EXPECT_EQ(keyCollection->GetIDsOfNames(QStringLiteral("Count"), &id), DISP_E_UNKNOWNNAME);
    // Id 0 is Item on the dictionary, but the key collection has no member there.
    EXPECT_EQ(keyCollection->Invoke(0, DISPATCH_PROPERTYGET, {}, nullptr), DISP_E_MEMBERNOTFOUND);
}

TEST_F(DicComponentTest, WalksSurviveChangesToTheDictionary)
{
    Ref<_FastDic> dic = NewDictionary();
    for (int32_t i = 1; i <= 3; ++i)
        dic->Add(rt::Variant(i), rt::Variant(i));

    Ref<IEnumVARIANT> values = Values(dic.get());
    Ref<IEnumVARIANT> keys = KeysOf(dic.get());
    rt::Variant element;
    values->Next(1, &element, nullptr);  // now on 2
    dic->Remove(rt::Variant(2));
    dic->Add(rt::Variant(4), rt::Variant(4));  // behind the walk: reached
    // The walk stood on 2 when it was removed, so it moved on to 3. The new 4 went to the end of
    // the order, still ahead of the walk's position.
    EXPECT_EQ(Texts(Walk(values.get())), Texts({rt::Variant(3), rt::Variant(4)}));

    keys->Next(1, &element, nullptr);
    dic->RemoveAll();
    EXPECT_EQ(keys->Next(1, &element, nullptr), S_FALSE);
    // Reset succeeds but has nowhere to return to, since the entry the walk began with went with
    // RemoveAll.
    EXPECT_EQ(keys->Reset(), S_OK);
    EXPECT_TRUE(Walk(keys.get()).empty());
    EXPECT_TRUE(Walk(Values(dic.get()).get()).empty());
    EXPECT_TRUE(Walk(KeysOf(dic.get()).get()).empty());

    // Made on an empty dictionary, a walk stays empty: Reset returns to the entry it began with.
    Ref<IEnumVARIANT> early = Values(dic.get());
    dic->Add(rt::Variant("x"), rt::Variant(5));
    early->Reset();
    EXPECT_TRUE(Walk(early.get()).empty());
    EXPECT_EQ(Walk(Values(dic.get()).get()).size(), 1u);

    // The walk holds the dictionary it walks.
    Ref<IEnumVARIANT> last = Values(dic.get());
    dic = Ref<_FastDic>();
    EXPECT_EQ(Walk(last.get()).size(), 1u);
}

TEST_F(DicComponentTest, LateBoundCallsAndTheirFailures)
{
    Ref<_FastDic> dic = NewDictionary();
    struct Name {
        const char* name;
        DispId id;
    };
    for (const Name& n : {Name{"ADD", 0x60030001}, Name{"item", 0}, Name{"iTemByInDex", 0x60030003},
                          Name{"count", 0x60030004}, Name{"EXISTS", 0x60030005}, Name{"comparemode", 0x68030000},
                          Name{"newenum", -4}, Name{"REMOVE", 0x60030008}, Name{"removebyindex", 0x60030009},
                          Name{"removeall", 0x6003000B}, Name{"keys", 0x6003000E}}) {
        // None of the listed members has id 1, so a lookup that reports success without writing
        // the id fails the comparison.
        DispId id = 1;
        EXPECT_EQ(dic->GetIDsOfNames(QString::fromLatin1(n.name), &id), S_OK) << n.name;
        EXPECT_EQ(id, n.id) << n.name;
    }
    DispId id = 0;
    EXPECT_EQ(dic->GetIDsOfNames(QStringLiteral("Items"), &id), DISP_E_UNKNOWNNAME);

    const rt::Variant key("QB");
    // Arguments stand in calling order, the key before the value.
    const rt::Variant pair[] = {key, rt::Variant(5)};
    rt::Variant result;
    EXPECT_EQ(dic->Invoke(0, DISPATCH_PROPERTYPUT, pair, nullptr), S_OK);
    EXPECT_EQ(dic->Invoke(0, DISPATCH_METHOD | DISPATCH_PROPERTYGET, {&key, 1}, &result), S_OK);
    EXPECT_TRUE(result.identical(rt::Variant(5)));
    // Count is listed as a method, yet a property read of it is answered too.
    EXPECT_EQ(dic->Invoke(0x60030004, DISPATCH_PROPERTYGET, {}, &result), S_OK);
    EXPECT_TRUE(result.identical(rt::Variant(1)));

    struct Failure {
        DispId id;
        uint16_t flags;
        std::vector<rt::Variant> args;
        HRESULT hr;
    };
    // The rows cover a surplus argument, a property write to a method, an id that belongs to no
    // member, a text where a position is needed (it is not converted), and a key type the
    // dictionary refuses. The last fails inside the dictionary, so its runtime error number
    // arrives added to RuntimeErrorBase.
    const Failure failures[] = {
        {0x60030004, DISPATCH_METHOD, {rt::Variant(1)}, DISP_E_BADPARAMCOUNT},
        {0x60030004, DISPATCH_PROPERTYPUT, {rt::Variant(1)}, DISP_E_MEMBERNOTFOUND},
        {0x60030002, DISPATCH_METHOD, {}, DISP_E_MEMBERNOTFOUND},
        {0x60030003, DISPATCH_METHOD, {rt::Variant("0")}, DISP_E_TYPEMISMATCH},
        {0x60030001, DISPATCH_METHOD, {rt::Variant(1.5), rt::Variant(1)}, RuntimeErrorBase + rt::errTypeMismatch},
    };
    for (const Failure& f : failures)
        EXPECT_EQ(dic->Invoke(f.id, f.flags, f.args, &result), f.hr) << std::hex << f.id;
}

}  // namespace
}  // namespace kv
