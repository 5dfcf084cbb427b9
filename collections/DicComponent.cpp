/*
 * Loads the dictionary library on first need and passes calls on to its three entry points. Each
 * call goes through Loaded(), which fills the one shared state and afterwards returns it
 * unchanged. The folder therefore has to be set before the first of those calls.
 */
#include "collections/DicComponent.h"

#include "collections/Dispatch.h"

#include "platform/runtime/Error.h"

#include <QFileInfo>
#include <QLibrary>

namespace kv::DicComponent {
namespace {

constexpr int32_t errCantCreateObject = 429;

struct Library {
    QString folder;
    QLibrary library;
    CreateInstanceFunction createInstance = nullptr;
    CanUnloadNowFunction canUnloadNow = nullptr;
    GetTypeLibraryFunction typeLibrary = nullptr;
};

// Built on the first call, so it is ready whenever SetFolder or a component call first needs it.
Library& State()
{
    static Library state;
    return state;
}

QString ProgramFolder()
{
    // The link leads to the running executable, so the working directory plays no part.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

Library& Loaded()
{
    Library& state = State();
    // createInstance doubles as the mark that loading is complete.
    if (state.createInstance)
        return state;
    state.library.setFileName(LibraryPath());
    if (!state.library.load())
        rt::Raise(errCantCreateObject,
                  QStringLiteral("Can't create object: %1").arg(state.library.errorString()),
                  QStringLiteral("kv_Dic"));
    // Held in locals until all three are found: a library lacking one leaves the state unmarked,
    // and the next call tries again.
    auto createInstance = reinterpret_cast<CreateInstanceFunction>(state.library.resolve(CreateInstanceEntry));
    auto canUnloadNow = reinterpret_cast<CanUnloadNowFunction>(state.library.resolve(CanUnloadNowEntry));
    auto typeLibrary = reinterpret_cast<GetTypeLibraryFunction>(state.library.resolve(GetTypeLibraryEntry));
    if (!createInstance || !canUnloadNow || !typeLibrary)
        rt::Raise(errCantCreateObject,
                  QStringLiteral("Can't create object: %1 is not the dictionary component").arg(LibraryPath()),
                  QStringLiteral("kv_Dic"));
    state.createInstance = createInstance;
    state.canUnloadNow = canUnloadNow;
    state.typeLibrary = typeLibrary;
    return state;
}

}  // namespace

void SetFolder(const QString& folder)
{
    // Once the library is loaded this changes what LibraryPath() answers, but not the library in
    // use.
    State().folder = folder;
}

QString LibraryPath()
{
    const QString folder = State().folder.isEmpty() ? ProgramFolder() : State().folder;
    return folder + QLatin1Char('/') + QLatin1StringView(LibraryFileName);
}

void* CreateInstance(const Guid& classId, const Guid& interfaceId)
{
    void* object = nullptr;
    Dispatch::Check(Loaded().createInstance(&classId, &interfaceId, &object), QStringLiteral("kv_Dic"));
    return object;
}

bool CanUnloadNow()
{
    // Asking this loads the library if that has not happened yet.
    return Loaded().canUnloadNow() == S_OK;
}

const TypeLibraryInfo& TypeLibrary()
{
    return *Loaded().typeLibrary();
}

}  // namespace kv::DicComponent
