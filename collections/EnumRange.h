#pragma once

#include "collections/Ref.h"

#include "platform/runtime/Variant.h"

#include <cstddef>
#include <iterator>

namespace kv {

// A for-each loop over a component enumerator: for (const rt::Variant& v : range).
class EnumRange {
public:
    explicit EnumRange(Ref<IEnumVARIANT> enumerator) : enumerator_(std::move(enumerator)) {}
    // The elements of a collection object that answers NewEnum late-bound.
    static EnumRange Of(IDispatch* collection);

    class iterator {
    public:
        using value_type = rt::Variant;
        using difference_type = std::ptrdiff_t;

        iterator() = default;
        const rt::Variant& operator*() const { return current_; }
        const rt::Variant* operator->() const { return &current_; }
        iterator& operator++();
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return !enumerator_; }

    private:
        friend class EnumRange;
        explicit iterator(Ref<IEnumVARIANT> enumerator);
        Ref<IEnumVARIANT> enumerator_;  // none once the walk is over
        rt::Variant current_;
    };

    // Starts again at the first entry the enumerator was made with.
    iterator begin() const;
    std::default_sentinel_t end() const { return {}; }

private:
    Ref<IEnumVARIANT> enumerator_;
};

}  // namespace kv
