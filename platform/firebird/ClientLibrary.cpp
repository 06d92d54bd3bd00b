/*
 * Loads the client library with dlopen, finds its master interface, and keeps one ClientLibrary
 * per requested path for the rest of the process. The constructor takes the utility interface, the
 * dispatcher used as provider, and one status object that every Call and EndQuietly wraps. ToError
 * turns a failed status into fb::Error.
 */
#include "firebird/ClientLibrary.h"

#include <dlfcn.h>

#include <map>

namespace fb {

namespace {

using GetMaster = Firebird::IMaster* (*)();

constexpr const char* defaultNames[] = {"libfbclient.so.2", "libfbclient.so"};

Error NotLoadable(const std::string& path) {
    return Error("None of the dynamic libraries can be found or is not loadable: " + path +
                 " !\nUse TZConnection.LibraryLocation if the location is invalid.");
}

void* OpenLibrary(const std::string& path) {
    // An explicit path is tried alone; an empty path tries each default name in order and takes
    // the first one that loads.
    if (!path.empty()) return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    for (const char* name : defaultNames) {
        if (void* handle = dlopen(name, RTLD_NOW | RTLD_LOCAL)) return handle;
    }
    return nullptr;
}

}  // namespace

ClientLibrary::ClientLibrary(Firebird::IMaster* master)
    : master_(master),
      util_(master->getUtilInterface()),
      provider_(master->getDispatcher()),
      status_(master->getStatus()) {}

ClientLibrary& ClientLibrary::Load(const std::string& path) {
    // Never destroyed: attachments held by static objects may still end after main returns.
    static auto* loaded = new std::map<std::string, ClientLibrary*>;
    // The key is the path as given, so an empty path and a spelled-out default name are separate
    // entries; a failed load is not cached and is retried on the next call.
    if (auto it = loaded->find(path); it != loaded->end()) return *it->second;

    void* handle = OpenLibrary(path);
    auto getMaster =
        handle ? reinterpret_cast<GetMaster>(dlsym(handle, "fb_get_master_interface")) : nullptr;
    Firebird::IMaster* master = getMaster ? getMaster() : nullptr;
    if (master == nullptr) {
        if (handle) dlclose(handle);
        throw NotLoadable(path.empty() ? std::string(defaultNames[1]) : path);
    }
    return *((*loaded)[path] = new ClientLibrary(master));
}

Error ClientLibrary::ToError(const Firebird::IStatus* status) const {
    char text[2048];
    util_->formatStatus(text, sizeof text, const_cast<Firebird::IStatus*>(status));
    const intptr_t* errors = status->getErrors();
    long code = (errors[0] == isc_arg_gds) ? static_cast<long>(errors[1]) : 0;
    return Error(text, code);
}

}  // namespace fb
