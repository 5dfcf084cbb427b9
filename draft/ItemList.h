#pragma once

#include "common/ListControl.h"

#include <QString>

#include <vector>

// A list of texts with item data and a selection, kept by a presenter for the list box a view
// shows.
class ItemList : public ListControl {
public:
    struct Item {
        QString text;
        int32_t data = 0;
    };

    void Clear() override
    {
        items_.clear();
        index_ = -1;
    }
    void AddItem(const QString& text) override { items_.push_back({text, 0}); }
    void SetItemData(int index, int32_t data) override { items_[size_t(index)].data = data; }
    int32_t ItemData(int index) const override { return items_[size_t(index)].data; }
    int ListCount() const override { return int(items_.size()); }
    QString List(int index) const override { return items_[size_t(index)].text; }
    void SetListIndex(int index) override { index_ = index >= 0 && index < ListCount() ? index : -1; }
    int ListIndex() const { return index_; }
    const std::vector<Item>& Items() const { return items_; }

private:
    std::vector<Item> items_;
    int index_ = -1;
};
