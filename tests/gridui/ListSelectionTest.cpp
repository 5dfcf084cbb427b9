/*
 * Checks which rows SelectItemByData selects for a value given as text. A fake list keeps its item
 * data in a vector and records every index it is told to select, so the test sees the whole
 * sequence of selections and not just the final one.
 */
#include "gridui/ListSelection.h"

#include "common/ListControl.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

struct FakeList : ListControl {
    explicit FakeList(std::vector<int32_t> values) : data(std::move(values)) {}
    void Clear() override { data.clear(); }
    void AddItem(const QString&) override { data.push_back(0); }
    void SetItemData(int index, int32_t value) override { data[size_t(index)] = value; }
    int32_t ItemData(int index) const override { return data[size_t(index)]; }
    int ListCount() const override { return int(data.size()); }
    QString List(int) const override { return {}; }
    // Recording without changing any state also makes an untouched list recognisable by its empty
    // record.
    void SetListIndex(int index) override { selections.push_back(index); }
    std::vector<int32_t> data;
    std::vector<int> selections;
};

TEST(ListSelectionTest, SelectsByItemDataLastMatchStaying)
{
    struct Case {
        const char* value;
        std::vector<int> selections;
    } cases[] = {
        {"17", {1}},
        {"5", {0, 2}},  // every match is selected in turn, so the last one stays
        {"99", {}},     // no match leaves the selection alone
        {"", {}},
        {"-3", {3}},
    };
    for (const Case& c : cases) {
        // A new list per case keeps the records apart; the value 5 sits at both 0 and 2.
        FakeList list({5, 17, 5, -3});
        GuiHelper::SelectItemByData(list, c.value);
        EXPECT_EQ(list.selections, c.selections) << c.value;
    }
}

}  // namespace
