#pragma once

#include <QString>

#include <cstdint>

// What the SQL helpers need of a list or combo box: items kept in the order they are added, each
// with a number of its own (its item data). Windows adapt their list widgets to it.
class ListControl {
public:
    virtual ~ListControl() = default;

    virtual void Clear() = 0;
    virtual void AddItem(const QString& text) = 0;
    virtual void SetItemData(int index, int32_t data) = 0;
    virtual int32_t ItemData(int index) const = 0;
    virtual int ListCount() const = 0;
    virtual QString List(int index) const = 0;
    virtual void SetListIndex(int index) = 0;
};
