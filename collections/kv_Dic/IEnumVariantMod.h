#pragma once

#include "collections/kv_Dictionary.h"

namespace kv {

class FastDicObject;

// The enumerators of a dictionary's values and of its keys.
namespace IEnumVariantMod {

enum Mode { Values = 0, Keys = 1 };

// A new enumerator standing on the dictionary's first entry. It holds the dictionary, so it can
// outlive every other holder; the caller owns its one reference.
IEnumVARIANT* NewEnumerator(FastDicObject& dictionary, Mode mode);

}  // namespace IEnumVariantMod
}  // namespace kv
