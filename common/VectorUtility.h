#pragma once

#include "platform/runtime/Variant.h"

#include <cstdint>

// 0-based vectors held in variants. By the program's convention a one-element vector (bounds 0 to
// 0) counts as empty when vectors are joined.
namespace VectorUtility {

// Elements from..to; a to-position of -1 or past the end becomes the last position and is written
// back. Not an array, or from past the end: the number 0; to before from: a message and 0.
rt::Variant SplitVector(const rt::Variant& vector, int32_t from, int32_t& to);
// A's elements then b's, as 32-bit integers (halves to even); the number 0 when neither is an array.
rt::Variant MergeVectors(const rt::Variant& a, const rt::Variant& b);

}  // namespace VectorUtility
