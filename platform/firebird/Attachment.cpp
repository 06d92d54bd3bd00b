/*
 * Opens or creates a database through the client library's provider and wraps the resulting
 * interface in an Attachment the caller owns. Attach and Create share WithDpb, which builds the
 * parameter block and passes its bytes to the provider call; only Create adds the creation
 * settings. Detach and Drop clear the handle once the attachment has ended, so the destructor,
 * which ends any remaining handle without throwing, does nothing after them.
 */
#include "firebird/Attachment.h"

namespace fb {

namespace {

using Firebird::IXpbBuilder;
using Firebird::ThrowStatusWrapper;

// Builds the attachment's parameter block and hands its bytes to `use`.
template <class Use>
auto WithDpb(ClientLibrary& library, const Credentials& credentials, bool create, Use use) {
    // The parameter bytes belong to the builder, so `use` must run inside this call, before the
    // guard disposes of the builder on return or on a throw.
    return library.Call([&](ThrowStatusWrapper* status) {
        IXpbBuilder* dpb = library.Util()->getXpbBuilder(status, IXpbBuilder::DPB, nullptr, 0);
        struct Dispose {
            IXpbBuilder* p;
            ~Dispose() { p->dispose(); }
        } guard{dpb};
        dpb->insertString(status, isc_dpb_user_name, credentials.user.c_str());
        if (!credentials.password.empty())
            dpb->insertString(status, isc_dpb_password, credentials.password.c_str());
        dpb->insertString(status, isc_dpb_lc_ctype, "UTF8");
        if (create) {
            dpb->insertInt(status, isc_dpb_sql_dialect, 3);
            dpb->insertString(status, isc_dpb_set_db_charset, "UTF8");
        }
        return use(status, dpb->getBufferLength(status), dpb->getBuffer(status));
    });
}

}  // namespace

std::unique_ptr<Attachment> Attachment::Attach(ClientLibrary& library, const std::string& database,
                                               const Credentials& credentials) {
    auto* handle = WithDpb(
        library, credentials, false,
        [&](ThrowStatusWrapper* status, unsigned length, const unsigned char* dpb) {
            return library.Provider()->attachDatabase(status, database.c_str(), length, dpb);
        });
    return std::unique_ptr<Attachment>(new Attachment(library, handle));
}

std::unique_ptr<Attachment> Attachment::Create(ClientLibrary& library, const std::string& database,
                                               const Credentials& credentials) {
    auto* handle = WithDpb(
        library, credentials, true,
        [&](ThrowStatusWrapper* status, unsigned length, const unsigned char* dpb) {
            return library.Provider()->createDatabase(status, database.c_str(), length, dpb);
        });
    return std::unique_ptr<Attachment>(new Attachment(library, handle));
}

Attachment::~Attachment() {
    library_->EndQuietly(handle_, [](auto* a, auto* status) { a->detach(status); });
}

void Attachment::Detach() {
    if (handle_ == nullptr) return;
    try {
        library_->Call([&](ThrowStatusWrapper* status) { handle_->detach(status); });
    } catch (...) {
        handle_->release();
        handle_ = nullptr;
        throw;
    }
    handle_ = nullptr;
}

void Attachment::Drop() {
    if (handle_ == nullptr) return;
    // On an error the database stays and the attachment remains usable.
    library_->Call([&](ThrowStatusWrapper* status) { handle_->dropDatabase(status); });
    // A successful drop also ends the attachment, so the handle is cleared and later Detach, Drop
    // or destruction do nothing.
    handle_ = nullptr;
}

}  // namespace fb
