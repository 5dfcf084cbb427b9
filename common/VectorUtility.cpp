/*
 * SplitVector copies a range out of a vector and MergeVectors joins two, both answering the 16-bit
 * number 0 when there is no vector to give. Bounds are worked out as signed last positions, so an
 * empty array has -1.
 */
#include "common/VectorUtility.h"

#include "common/MessageService.h"
#include "common/Shared.h"
#include "platform/runtime/Convert.h"

namespace VectorUtility {

namespace {

int32_t upperBound(const rt::Variant& v)
{
    return int32_t(v.arrayValue().size()) - 1;
}

// Arrays with bounds 0 to 0 contribute nothing to a join.
bool contributes(const rt::Variant& v)
{
    return v.isArray() && upperBound(v) != 0;
}

}  // namespace

rt::Variant SplitVector(const rt::Variant& vector, int32_t from, int32_t& to)
{
    if (!vector.isArray() || upperBound(vector) < from)
        return rt::Variant(int16_t(0));
    const int32_t last = upperBound(vector);
    // The caller's variable is changed here: with five elements, from 1 and to -1, it becomes 4
    // and four elements are returned.
    if (to > last || to == -1)
        to = last;
    if (to < from) {
        Messages().SystemMessage(QStringLiteral("In SplitVector():  fromPos is greater than toPos"), Shared::ProgramTitle);
        return rt::Variant(int16_t(0));
    }
    const rt::VariantArray& elements = vector.arrayValue();
    return rt::Variant(rt::VariantArray(elements.begin() + from, elements.begin() + to + 1));
}

rt::Variant MergeVectors(const rt::Variant& a, const rt::Variant& b)
{
    if (!a.isArray() && !b.isArray())
        return rt::Variant(int16_t(0));
    // Last positions are added, not sizes, so joining two contributing vectors needs one more:
    // three and two elements give 2 + 1 + 1 = 4, that is five places. A one-element vector adds 0
    // and takes no place beside a longer one; two of them give a single 0.
    int32_t n = (a.isArray() ? upperBound(a) : 0) + (b.isArray() ? upperBound(b) : 0);
    if (contributes(a) && contributes(b))
        n += 1;
    rt::VariantArray result(size_t(n) + 1, rt::Variant(int32_t(0)));
    size_t next = 0;
    for (const rt::Variant* v : {&a, &b}) {
        if (!contributes(*v))
            continue;
        for (const rt::Variant& element : v->arrayValue())
            result[next++] = rt::Variant(rt::CLng(element));
    }
    return rt::Variant(std::move(result));
}

}  // namespace VectorUtility
