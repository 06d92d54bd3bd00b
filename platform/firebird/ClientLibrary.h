#pragma once
// The Firebird client library, loaded at run time from a file. Only fb_get_master_interface is
// looked up; everything else goes through the OO API. A library once loaded stays loaded for the
// life of the process: unloading a client whose embedded engine still has threads would crash.
#include <firebird/Interface.h>

#include <string>

#include "firebird/FbError.h"

namespace fb {

class ClientLibrary {
  public:
    // The library at `path` (empty: the system's default names), loaded on first use.
    // Error: "None of the dynamic libraries can be found or is not loadable: <path> !\n
    // Use TZConnection.LibraryLocation if the location is invalid."
    static ClientLibrary& Load(const std::string& path);

    Firebird::IMaster* Master() const { return master_; }
    Firebird::IUtil* Util() const { return util_; }
    Firebird::IProvider* Provider() const { return provider_; }

    // Runs f(status) with a throwing status; a Firebird error becomes fb::Error with the
    // client's formatted text.
    template <class F>
    auto Call(F&& f) -> decltype(f(static_cast<Firebird::ThrowStatusWrapper*>(nullptr))) {
        Firebird::ThrowStatusWrapper status(status_);
        try {
            return f(&status);
        } catch (const Firebird::FbException& e) {
            throw ToError(e.getStatus());
        }
    }

    // Ends an interface with `end` (detach, commit, free, close ...), which releases it on
    // success; when `end` fails the interface is released anyway and the error is swallowed.
    template <class I, class End>
    void EndQuietly(I*& handle, End end) {
        if (handle == nullptr) return;
        Firebird::CheckStatusWrapper status(status_);
        end(handle, &status);
        if (status.getState() & Firebird::IStatus::STATE_ERRORS) handle->release();
        handle = nullptr;
    }

    Error ToError(const Firebird::IStatus* status) const;

  private:
    explicit ClientLibrary(Firebird::IMaster* master);

    Firebird::IMaster* master_;
    Firebird::IUtil* util_;
    Firebird::IProvider* provider_;
    Firebird::IStatus* status_;
};

}  // namespace fb
