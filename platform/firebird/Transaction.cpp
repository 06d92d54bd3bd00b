/*
 * Starts a Firebird transaction on an attachment and ends it by commit, by rollback or, in the
 * destructor, by a quiet rollback, with each client call made through the library's Call wrapper,
 * which supplies the throwing status. The handle is the only state: it is non-null while the
 * transaction is active and cleared by Finish once the end call returns.
 */
#include "firebird/Transaction.h"

namespace fb {

using Firebird::IXpbBuilder;
using Firebird::ThrowStatusWrapper;

Transaction::Transaction(Attachment& attachment, int lockTimeoutSeconds, Mode mode)
    : attachment_(&attachment) {
    ClientLibrary& library = attachment.Library();
    handle_ = library.Call([&](ThrowStatusWrapper* status) {
        IXpbBuilder* tpb = library.Util()->getXpbBuilder(status, IXpbBuilder::TPB, nullptr, 0);
        // The guard disposes the parameter-block builder when the lambda leaves, whether
        // startTransaction returns or an insert call throws through the status wrapper.
        struct Dispose {
            IXpbBuilder* p;
            ~Dispose() { p->dispose(); }
        } guard{tpb};
        tpb->insertTag(status, mode == Mode::ReadOnly ? isc_tpb_read : isc_tpb_write);
        tpb->insertTag(status, isc_tpb_read_committed);
        tpb->insertTag(status, isc_tpb_rec_version);
        // Only read-write transactions wait for locked rows; a read-only one gets neither the wait
        // tag nor a lock timeout.
        if (mode == Mode::ReadWrite) {
            tpb->insertTag(status, isc_tpb_wait);
            tpb->insertInt(status, isc_tpb_lock_timeout, lockTimeoutSeconds);
        }
        return attachment.Handle()->startTransaction(status, tpb->getBufferLength(status),
                                                     tpb->getBuffer(status));
    });
}

Transaction::~Transaction() {
    attachment_->Library().EndQuietly(handle_, [](auto* t, auto* status) { t->rollback(status); });
}

// Commit and rollback release the interface on success. After a failed commit the transaction
// stays active so that the caller can still roll it back.
template <class End>
void Transaction::Finish(End end) {
    // A second Commit or Rollback after a successful end reaches this check and throws rather than
    // calling into a released interface.
    if (handle_ == nullptr) throw Error("The transaction is not active");
    attachment_->Library().Call([&](ThrowStatusWrapper* status) { end(handle_, status); });
    handle_ = nullptr;
}

void Transaction::Commit() {
    Finish([](Firebird::ITransaction* t, ThrowStatusWrapper* status) { t->commit(status); });
}

void Transaction::Rollback() {
    Finish([](Firebird::ITransaction* t, ThrowStatusWrapper* status) { t->rollback(status); });
}

}  // namespace fb
