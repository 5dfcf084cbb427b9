#pragma once

#include "collections/kv_Dictionary.h"

#include <QString>

namespace kv {

// The dictionary component as the program finds it: libkv_Dic.so in the program's own folder,
// loaded on first use and kept for the rest of the run (its objects run its code).
namespace DicComponent {

constexpr const char* LibraryFileName = "libkv_Dic.so";

// Where the library is looked for, until it is loaded; by default the folder of the running program.
void SetFolder(const QString& folder);
QString LibraryPath();

// A new object of the class classId with its interface interfaceId; the caller owns the reference.
// Raises error 429 when the library cannot be loaded or the object cannot be made.
void* CreateInstance(const Guid& classId, const Guid& interfaceId);

// Whether no object of the component is alive.
bool CanUnloadNow();

const TypeLibraryInfo& TypeLibrary();

}  // namespace DicComponent
}  // namespace kv
