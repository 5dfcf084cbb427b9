/*
 * Exercises FastDic directly, from the bytes a key becomes to the storage behind the entries.
 * PrepareKey turns a key into a Probe with a folded image and a hash, and keys with the same image
 * share one entry. Entries are linked in insertion order from First() through next, which the
 * Values helper follows. A separate position index serves ItemByIndex and RemoveByIndex, and
 * cursors keep their place while entries go. Many checks therefore look at order and count as well
 * as lookup.
 */
#include "collections/kv_Dic/FastDic.h"

#include "platform/runtime/Error.h"

#include <gtest/gtest.h>

#include <vector>

namespace kv {
namespace {

constexpr int Binary = 0;
constexpr int Text = 1;

// The text ends at the first zero character, so a key containing one has to be built with an
// explicit length instead.
rt::Variant Key(const char16_t* text)
{
    return rt::Variant(QString::fromUtf16(text));
}

// Builds a one-character text from any code, including 0, which Key would turn into an empty text.
rt::Variant Char(char16_t code)
{
    return rt::Variant(QString(QChar(code)));
}

// Takes exactly imageSize bytes, so the expected strings also pin down the fill at the end and not
// just the characters.
QByteArray ImageHex(const FastDic& dic, const rt::Variant& key)
{
    const FastDic::Probe probe = dic.PrepareKey(key);
    return QByteArray(reinterpret_cast<const char*>(probe.image()), probe.imageSize).toHex();
}

std::vector<rt::Variant> Values(const FastDic& dic)
{
    std::vector<rt::Variant> values;
    for (const FastDic::Entry* entry = dic.First(); entry; entry = entry->next)
        values.push_back(entry->value);
    return values;
}

std::vector<rt::Variant> Longs(std::initializer_list<int32_t> numbers)
{
    std::vector<rt::Variant> values;
    for (int32_t n : numbers)
        values.emplace_back(n);
    return values;
}

// The sizes are compared first, so the loop can index both lists. Elements must be identical, not
// merely convertible to each other.
bool SameValues(const std::vector<rt::Variant>& a, const std::vector<rt::Variant>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!a[i].identical(b[i]))
            return false;
    }
    return true;
}

TEST(FastDicTest, KeyImages)
{
    struct Case {
        rt::Variant key;
        int mode;
        const char* image;
    };
    // In a text image the characters' low bytes start at byte 2. High bytes follow as a block of
    // their own if there are any, and zeros fill up to a multiple of four. So U+0141 followed by
    // "A" gives low bytes 41 41, then high bytes 01 00, then two zeros. An integer is four bytes,
    // lowest first, whatever its original width: 200 becomes c8000000.
    const Case cases[] = {
        {Key(u"Qb"), Text, "04965142"},
        {Key(u"K"), Binary, "024c4b00"},
        {Key(u"abc"), Text, "06cc414243000000"},
        {Key(u"\u00FF\u00FF\u00FF\u00FF\u00FF"), Binary, "0a0affffffffff00"},
        {Char(0x0100), Text, "02010001"},
        // Keys with high bytes keep every high byte in its place.
        {Key(u"\u0141A"), Text, "0485414101000000"},
        {Key(u"A\u0141"), Text, "0485414100010000"},
        {rt::Variant(int16_t(5)), Text, "05000000"},
        {rt::Variant(uint8_t(200)), Text, "c8000000"},
        {rt::Variant(int32_t(-1)), Text, "ffffffff"},
        {rt::Variant(int32_t(0x12345678)), Binary, "78563412"},
    };
    for (const Case& c : cases) {
        FastDic dic;
        // Has to come before PrepareKey, since folding happens while the image is made.
        dic.SetCompareMode(c.mode);
        EXPECT_EQ(ImageHex(dic, c.key), QByteArray(c.image)) << c.key.debugText().toStdString();
    }

    // The hash is the image's: keys that fold alike hash alike.
    FastDic dic;
    EXPECT_EQ(dic.PrepareKey(Key(u"QB.3")).hash, dic.PrepareKey(Key(u"qb.3")).hash);
    EXPECT_EQ(dic.PrepareKey(rt::Variant(int16_t(-1))).hash, dic.PrepareKey(rt::Variant(int32_t(-1))).hash);
    // An integer key is marked as such, which keeps 4100 and the text "4100" apart.
    EXPECT_TRUE(dic.PrepareKey(rt::Variant(int32_t(4100))).integer());
    EXPECT_FALSE(dic.PrepareKey(Key(u"4100")).integer());
}

// Every low byte folds by the one rule, wherever it stands, in keys of every length: short ASCII
// keys, longer ones and ones with high bytes are put together by different code.
TEST(FastDicTest, EveryLowByteFoldsByTheRule)
{
    FastDic dic;
    for (const int length : {1, 3, 4, 7, 8, 9, 12, 17}) {
        for (uint32_t c = 0; c < 256; ++c) {
            // The second round gives the character a high byte, which must not change how its low
            // byte folds.
            for (const char16_t high : {char16_t(0), char16_t(0x0100)}) {
                QString text(length, QChar(u'a'));
                // Moves the tested character along the key as c rises; with 256 codes and at most
                // 17 places, each place is reached.
                const int at = int(c) % length;
                text[at] = QChar(char16_t(high | c));
                const FastDic::Probe probe = dic.PrepareKey(rt::Variant(text));
                // The rule as the test states it: codes above 96 with bit 0x20 set lose 32. So
                // 0x61 becomes 0x41, 0x7B becomes 0x5B and 0xFF becomes 0xDF, while 0x60 and 0xC8
                // stay as they are.
                const uint8_t folded = c > 96 && (c & 0x20) ? uint8_t(c - 32) : uint8_t(c);
                EXPECT_EQ(probe.image()[2 + at], folded) << length << " characters, byte " << c;
                // Also checks the next character, so a fold that spills over is caught. In a key
                // of length 1 the next character is the tested one itself, hence the other
                // expectation.
                EXPECT_EQ(probe.image()[2 + (at + 1) % length], length > 1 ? 'A' : folded) << length << ", " << c;
            }
        }
    }
}

TEST(FastDicTest, WhichKeysAreOneKey)
{
    struct Case {
        rt::Variant first;
        rt::Variant second;
        int mode;
        int32_t count;
    };
    // A count of 1 means the two keys fold together. Codes 200 and 168 are 32 apart yet differ,
    // since 200 has bit 0x20 clear and stays, while 168 folds to 136. U+0141 before or after "A"
    // gives the same low bytes, so only the position of the high byte separates those keys. The
    // numbers -1 and 2047 agree in their low 11 bits and must still be two keys.
    const Case cases[] = {
        {Key(u"qb"), Key(u"QB"), Text, 1},
        {Key(u"qb"), Key(u"Qb"), Text, 1},
        {Key(u"qb"), Key(u"QB"), Binary, 2},
        {Char(255), Char(223), Text, 1},
        {Char(123), Char(91), Text, 1},
        {Char(233), Char(201), Text, 1},
        {Char(96), Char(64), Text, 2},
        {Char(200), Char(168), Text, 2},
        {Char(0x0100), Char(0x0000), Text, 2},
        {Key(u"\u0141A"), Key(u"A\u0141"), Text, 2},
        {Key(u"\u0141A"), Key(u"AA"), Text, 2},
        {rt::Variant(int16_t(5)), rt::Variant(int32_t(5)), Text, 1},
        {rt::Variant(uint8_t(5)), rt::Variant(int16_t(5)), Text, 1},
        {rt::Variant(int32_t(5)), Key(u"5"), Text, 2},
        {rt::Variant(int32_t(-1)), rt::Variant(int32_t(2047)), Text, 2},
        {Key(u"A"), rt::Variant(QString::fromUtf16(u"A\u0000", 2)), Text, 2},
    };
    for (const Case& c : cases) {
        FastDic dic;
        dic.SetCompareMode(c.mode);
        dic.Add(c.first, rt::Variant(1));
        dic.Add(c.second, rt::Variant(2));
        EXPECT_EQ(dic.Count(), c.count) << c.first.debugText().toStdString() << " / "
                                        << c.second.debugText().toStdString();
        // Holds in both outcomes: the second value either replaced the first or has an entry of
        // its own. Only the count tells them apart.
        EXPECT_TRUE(dic.Item(c.second).identical(rt::Variant(2)));
    }
}

TEST(FastDicTest, KeysComeBackFoldedAndFindTheirEntries)
{
    struct Case {
        rt::Variant added;
        rt::Variant returned;
    };
    // No two rows may fold to the same key, or the count check below fails. The lengths 127 and
    // 128 make 254 and 256 bytes of text, on either side of what a single byte can count.
    const Case cases[] = {
        {Key(u"qb"), Key(u"QB")},
        {Key(u"Rb.3"), Key(u"RB.3")},
        {Char(255), Char(223)},
        {Char(233), Char(201)},
        {Key(u"{x}"), Key(u"[X]")},
        {Key(u"\u0141a"), Key(u"\u0141A")},
        {Key(u"\u20AC5"), Key(u"\u208C5")},  // low bytes fold, high bytes never
        {Char(0x80), Char(0x80)},
        {Key(u"\u0100"), Key(u"\u0100")},
        {rt::Variant(int16_t(-7)), rt::Variant(int32_t(-7))},
        {rt::Variant(uint8_t(9)), rt::Variant(int32_t(9))},
        {rt::Variant(QString(127, QChar(u'a'))), rt::Variant(QString(127, QChar(u'A')))},
        {rt::Variant(QString(128, QChar(u'b'))), rt::Variant(QString(128, QChar(u'B')))},
        {rt::Variant(QString(300, QChar(0x0141))), rt::Variant(QString(300, QChar(0x0141)))},
    };
    FastDic dic;
    int32_t value = 0;
    for (const Case& c : cases)
        dic.Add(c.added, rt::Variant(value++));
    ASSERT_EQ(dic.Count(), int32_t(std::size(cases)));

    // Entries come in insertion order, so this pointer moves in step with the cases.
    const FastDic::Entry* entry = dic.First();
    for (const Case& c : cases) {
        ASSERT_NE(entry, nullptr);
        const rt::Variant key = FastDic::KeyOf(*entry);
        EXPECT_TRUE(key.identical(c.returned)) << key.debugText().toStdString();
        // The folded key must lead back to the same entry, so folding a second time may not change
        // it.
        EXPECT_TRUE(dic.Exists(key)) << key.debugText().toStdString();
        EXPECT_TRUE(dic.Item(key).identical(entry->value));
        entry = entry->next;
    }
}

TEST(FastDicTest, EmptyKeyStoresNothingAndOtherTypesAreAMismatch)
{
    FastDic dic;
    dic.Add(Key(u"x"), rt::Variant(1));
    // An empty text and an empty variant are both accepted and ignored: nothing is stored, found
    // or removed, and no error is raised.
    for (const rt::Variant& empty : {rt::Variant(QString()), rt::Variant()}) {
        dic.Add(empty, rt::Variant(2));
        EXPECT_TRUE(dic.Item(empty).isEmpty());
        EXPECT_FALSE(dic.Exists(empty));
        dic.Remove(empty);
        EXPECT_EQ(dic.Count(), 1);
    }

    // Booleans and dates are refused as keys too, even though both could be read as numbers.
    for (const rt::Variant& key : {rt::Variant(1.0), rt::Variant::null(), rt::Variant(true),
                                   rt::Variant(rt::Date{42000})}) {
        try {
            dic.Add(key, rt::Variant(1));
            ADD_FAILURE() << key.debugText().toStdString();
        } catch (const rt::Error& error) {
            EXPECT_EQ(error.number(), rt::errTypeMismatch);
        }
        // Lookups refuse a bad key type just as Add does, and don't answer false.
        EXPECT_THROW(dic.Exists(key), rt::Error);
    }
    EXPECT_EQ(dic.Count(), 1);
}

TEST(FastDicTest, InsertionOrderReplaceAndReAdd)
{
    FastDic dic;
    dic.Add(Key(u"a"), rt::Variant(1));
    dic.Add(Key(u"b"), rt::Variant(2));
    dic.Add(Key(u"c"), rt::Variant(3));
    dic.Add(Key(u"A"), rt::Variant(10));  // present: new value, same place
    EXPECT_EQ(dic.Count(), 3);
    EXPECT_TRUE(SameValues(Values(dic), Longs({10, 2, 3})));

    // Removes the entry added as "b", since both fold to "B"; removing a missing key does nothing.
    dic.Remove(Key(u"B"));
    dic.Remove(Key(u"missing"));
    dic.Add(Key(u"b"), rt::Variant(20));  // removed and added again: last
    EXPECT_TRUE(SameValues(Values(dic), Longs({10, 3, 20})));
    EXPECT_TRUE(dic.Item(Key(u"missing")).isEmpty());
    EXPECT_EQ(dic.Count(), 3);
}

TEST(FastDicTest, PositionsAndTheirIndex)
{
    FastDic dic;
    // With no entries, position 0 is already out of range and the call is ignored.
    dic.RemoveByIndex(0);
    EXPECT_EQ(dic.Count(), 0);

    for (int32_t i = 0; i < 3; ++i)
        dic.Add(rt::Variant(i), rt::Variant(100 + i));
    EXPECT_TRUE(dic.ItemByIndex(-1).isEmpty());
    EXPECT_TRUE(dic.ItemByIndex(3).isEmpty());
    dic.Remove(rt::Variant(0));
    // Removing by key drops the position index, and the next ItemByIndex builds it again: position
    // 0 then gives 101, the first entry left.
    EXPECT_FALSE(dic.IndexValid());
    EXPECT_TRUE(dic.ItemByIndex(0).identical(rt::Variant(101)));

    dic.RemoveByIndex(0);
    // Removing by position closes the gap in the index and keeps it valid, unlike Remove.
    EXPECT_TRUE(dic.IndexValid());
    EXPECT_TRUE(SameValues(Values(dic), Longs({102})));
    // One entry is left, so 1 and -1 both lie outside the range and change nothing.
    dic.RemoveByIndex(1);
    dic.RemoveByIndex(-1);
    EXPECT_EQ(dic.Count(), 1);
}

TEST(FastDicTest, TheIndexGrowsInStepsOf256)
{
    FastDic dic;
    for (int32_t i = 0; i < 300; ++i)
        dic.Add(rt::Variant(i), rt::Variant(i));
    // The index costs nothing until a position is first asked for, however many keys are added.
    EXPECT_EQ(dic.IndexSlots(), 0u);
    dic.ItemByIndex(0);
    // 300 entries round up to 512, and one more slot makes 513.
    EXPECT_EQ(dic.IndexSlots(), 513u);
    for (int32_t i = 300; i < 512; ++i)
        dic.Add(rt::Variant(i), rt::Variant(i));
    // 512 entries still fit. The next key is one too many, and Add itself grows the live index by
    // 256 to 769.
    EXPECT_EQ(dic.IndexSlots(), 513u);
    dic.Add(rt::Variant(512), rt::Variant(512));
    EXPECT_EQ(dic.IndexSlots(), 769u);

    // Positions below 5 keep their values and those from 5 on move down by one, so position 300
    // now gives 301. With 512 entries left, 511 is the last valid position.
    dic.RemoveByIndex(5);
    for (int32_t position : {0, 4, 5, 300, 511}) {
        const int32_t expected = position < 5 ? position : position + 1;
        EXPECT_TRUE(dic.ItemByIndex(position).identical(rt::Variant(expected))) << position;
    }
    EXPECT_TRUE(dic.ItemByIndex(512).isEmpty());
}

// The slot table grows with the keys and closes the gaps that removals leave; every key stays found
// through growth and removals in any order, and keys that agree in their low bits (a multiple of a
// power of two apart) stay distinct, however many there are.
TEST(FastDicTest, KeysStayFoundAsTheTableFillsAndEmpties)
{
    struct Case {
        int32_t keys;
        int32_t integerStep;  // 0: text and integer keys alternate
        int32_t removeEvery;
    };
    // Steps of 32, 64 and 2048 give integers that agree in their low 5, 6 and 11 bits. A
    // removeEvery of 1 empties the dictionary completely before it is filled again.
    const Case cases[] = {{16, 32, 2},  {16, 32, 3},  {30, 64, 4},    {40, 0, 3},    {700, 0, 2},
                          {3000, 0, 3}, {3000, 0, 1}, {300, 2048, 1}, {300, 2048, 3}, {20000, 0, 7}};
    for (const Case& c : cases) {
        FastDic dic;
        // With a step of 0, odd numbers become texts such as "K1" and even ones integers such as
        // 14 for i = 2, so both kinds share one table.
        const auto key = [&c](int32_t i) {
            if (c.integerStep)
                return rt::Variant(i * c.integerStep);
            return i % 2 ? rt::Variant(QStringLiteral("K%1").arg(i)) : rt::Variant(i * 7);
        };
        for (int32_t i = 0; i < c.keys; ++i)
            dic.Add(key(i), rt::Variant(i));
        for (int32_t i = 0; i < c.keys; i += c.removeEvery)
            dic.Remove(key(i));
        std::vector<rt::Variant> expected;
        for (int32_t i = 0; i < c.keys; ++i) {
            // Mirrors the removal loop, which starts at 0: with removeEvery 3, keys 0, 3 and 6 are
            // gone and 1, 2, 4 and 5 remain.
            const bool removed = i % c.removeEvery == 0;
            EXPECT_EQ(dic.Exists(key(i)), !removed) << c.keys << " keys, key " << i;
            if (!removed)
                expected.emplace_back(i);
        }
        EXPECT_TRUE(SameValues(Values(dic), expected)) << c.keys;

        // Brings back the removed keys and replaces the rest with the same value. The order has
        // changed by now, so what follows checks the count and lookups only.
        for (int32_t i = 0; i < c.keys; ++i)
            dic.Add(key(i), rt::Variant(i));
        EXPECT_EQ(dic.Count(), c.keys);
        for (int32_t i = 0; i < c.keys; ++i)
            EXPECT_TRUE(dic.Item(key(i)).identical(rt::Variant(i))) << c.keys << " keys, key " << i;
    }
}

// A key whose entry outgrows the arena's chunks, in a dictionary made after another one ended and
// left its chunks for reuse.
TEST(FastDicTest, AKeyLargerThanAChunk)
{
    {
        FastDic before;
        for (int32_t i = 0; i < 100; ++i)
            before.Add(rt::Variant(i), rt::Variant(i));
    }
    FastDic dic;
    const QString longKey(40000, QChar(u'k'));
    dic.Add(rt::Variant(longKey), rt::Variant(1));
    dic.Add(Key(u"short"), rt::Variant(2));
    // Found only if folding covers the whole key, since the stored text was given in lower case.
    EXPECT_TRUE(dic.Item(rt::Variant(longKey.toUpper())).identical(rt::Variant(1)));
    // Taking out the oversized entry must leave its neighbour intact.
    dic.Remove(rt::Variant(longKey));
    EXPECT_EQ(dic.Count(), 1);
    EXPECT_TRUE(dic.Item(Key(u"short")).identical(rt::Variant(2)));
}

TEST(FastDicTest, CompareModeAppliesToKeysPreparedAfterwards)
{
    FastDic dic;
    EXPECT_EQ(dic.CompareMode(), Text);
    dic.Add(Key(u"qb"), rt::Variant(1));
    dic.SetCompareMode(Binary);
    // A change of mode doesn't rework stored keys: the entry stays under its folded "QB", while
    // "qb" is now looked up unfolded. That is why the next Add makes a second entry.
    EXPECT_FALSE(dic.Exists(Key(u"qb")));
    EXPECT_TRUE(dic.Exists(Key(u"QB")));
    dic.Add(Key(u"qb"), rt::Variant(2));
    EXPECT_EQ(dic.Count(), 2);
    dic.SetCompareMode(7);  // anything but 1 is binary
    // The mode reads back as it was set and isn't reduced to 0 or 1.
    EXPECT_EQ(dic.CompareMode(), 7);
    EXPECT_TRUE(dic.Item(Key(u"qb")).identical(rt::Variant(2)));
}

// Adds nothing to the base; it exists so that its shared_ptr count shows how many holders there
// are.
struct Counted : rt::Object {};

TEST(FastDicTest, HoldsObjectValuesUntilRemovedOrReplaced)
{
    const auto object = std::make_shared<Counted>();
    FastDic dic;
    dic.Add(Key(u"a"), rt::Variant(rt::ObjectRef(object)));
    dic.Add(Key(u"b"), rt::Variant(rt::ObjectRef(object)));
    // One holder is the local pointer and two are the values in the dictionary.
    EXPECT_EQ(object.use_count(), 3);
    EXPECT_EQ(dic.Item(Key(u"A")).objectValue().get(), object.get());
    dic.Add(Key(u"a"), rt::Variant(1));
    // Replacing a value releases the old object at once, without waiting for the entry to go.
    EXPECT_EQ(object.use_count(), 2);
    dic.RemoveAll();
    EXPECT_EQ(object.use_count(), 1);
}

TEST(FastDicTest, RemoveAllEmptiesAndTheDictionaryGoesOn)
{
    FastDic dic;
    for (int32_t i = 0; i < 1000; ++i)
        dic.Add(rt::Variant(QString::number(i)), rt::Variant(i));
    // Builds the position index so that RemoveAll has one to discard.
    dic.ItemByIndex(10);
    dic.RemoveAll();
    EXPECT_EQ(dic.Count(), 0);
    EXPECT_EQ(dic.First(), nullptr);
    EXPECT_FALSE(dic.IndexValid());
    EXPECT_FALSE(dic.Exists(rt::Variant("10")));
    EXPECT_TRUE(dic.ItemByIndex(0).isEmpty());

    // "10" was a key before RemoveAll, so this also shows that no trace of the old entry turns up
    // as a match.
    dic.Add(Key(u"10"), rt::Variant(1));
    dic.Add(Key(u"11"), rt::Variant(2));
    EXPECT_TRUE(SameValues(Values(dic), Longs({1, 2})));
    EXPECT_TRUE(dic.ItemByIndex(1).identical(rt::Variant(2)));
}

TEST(FastDicTest, CursorsNeverStandOnARemovedEntry)
{
    FastDic dic;
    for (int32_t i = 1; i <= 4; ++i)
        dic.Add(rt::Variant(i), rt::Variant(i));
    FastDic::Cursor cursor(dic);
    // Stays on the first entry while the other cursor moves, so that removing this entry tests a
    // cursor standing on it.
    FastDic::Cursor other(dic);
    cursor.Advance();  // on 2
    dic.Remove(rt::Variant(2));
    // The next line dereferences the entry, so the test has to stop here if there is none.
    ASSERT_NE(cursor.Current(), nullptr);
    EXPECT_TRUE(cursor.Current()->value.identical(rt::Variant(3)));
    dic.Remove(rt::Variant(1));  // the entry both were made on
    // A cursor's start moves on as well. Entry 1 is gone and so is 2, so Reset goes to 3, the
    // first survivor after the original start.
    cursor.Reset();
    EXPECT_TRUE(cursor.Current()->value.identical(rt::Variant(3)));
    EXPECT_TRUE(other.Current()->value.identical(rt::Variant(3)));

    dic.RemoveAll();
    EXPECT_EQ(cursor.Current(), nullptr);
    dic.Add(rt::Variant(5), rt::Variant(5));
    // RemoveAll left the cursor without a start, so Reset can't reach an entry added later; a new
    // cursor would be needed to see 5.
    cursor.Reset();
    EXPECT_EQ(cursor.Current(), nullptr);
}

}  // namespace
}  // namespace kv
