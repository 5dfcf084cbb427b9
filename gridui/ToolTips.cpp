/*
 * Keeps a window's tooltips in a collection under their controls' names, and turns a control, key
 * or position into the tooltip it stands for.
 */
#include "gridui/ToolTips.h"

#include <exception>

namespace {

QString keyOf(QObject* control)
{
    // A control is matched by its name, not its address; a null control gives an empty key.
    return control ? control->objectName() : QString();
}

}  // namespace

ToolTip& ToolTips::Add(QObject* control, const QString& text, ToolTipStyleRef style)
{
    auto tip = std::make_shared<ToolTip>(windows_);
    tip->Init(control, text);
    tip->SetStyle(std::move(style));
    tips_.Add(rt::Variant(rt::ObjectRef(tip)), tip->Key());  // a refused key drops the tip and its window
    return *tip;
}

ToolTip& ToolTips::Item(const Index& index) const
{
    // The lambda names a reference as its return type so that the collection's own item comes back
    // rather than a copy. A control is turned into its key first; a key or position is passed on
    // as it is.
    const rt::Variant& item = std::visit(
        [this](const auto& i) -> const rt::Variant& {
            if constexpr (std::is_same_v<std::decay_t<decltype(i)>, QObject*>)
                return tips_.Item(keyOf(i));
            else
                return tips_.Item(i);
        },
        index);
    return static_cast<ToolTip&>(*item.objectValue());
}

bool ToolTips::Exists(const Index& index) const
{
    // Existence is found by trying the lookup, with its error as the "no".
    try {
        Item(index);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void ToolTips::Remove(const Index& index)
{
    // A position goes straight to the collection; a control or key is looked up first, so an
    // unknown one raises Item's error.
    if (std::holds_alternative<int>(index))
        tips_.Remove(std::get<int>(index));
    else
        tips_.Remove(Item(index).Key());
}
