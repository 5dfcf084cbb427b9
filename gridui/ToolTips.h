#pragma once

#include "gridui/ToolTip.h"
#include "platform/runtime/Collection.h"

#include <memory>
#include <variant>

// The balloon tooltips of one window, keyed by their controls' names in the order they were
// added. An index is a control, a key or a 1-based position.
class ToolTips {
public:
    using Index = std::variant<QObject*, QString, int>;

    explicit ToolTips(ToolTipWindows& windows) : windows_(windows) {}

    // A second tooltip for a name already present raises the collection's key error (457).
    ToolTip& Add(QObject* control, const QString& text, ToolTipStyleRef style = {});
    // An index that matches no tooltip raises the collection's error (5 or 9).
    ToolTip& Item(const Index& index) const;
    bool Exists(const Index& index) const;
    int count() const { return tips_.Count(); }
    void Remove(const Index& index);

    template <class Visit>
    void ForEach(Visit visit) const
    {
        for (const rt::Collection::Entry& entry : tips_)
            visit(static_cast<ToolTip&>(*entry.item.objectValue()));
    }

private:
    ToolTipWindows& windows_;
    rt::Collection tips_;
};
