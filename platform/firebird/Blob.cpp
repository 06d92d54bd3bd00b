/*
 * Reads and writes a whole blob within a transaction, moving it in segments of at most 32768
 * bytes. Each call opens the blob through the transaction's attachment, wraps the handle in
 * OpenBlob, transfers every segment inside one Call, and then closes it. If anything throws before
 * the close, OpenBlob's destructor cancels the blob instead.
 */
#include "firebird/Blob.h"

#include <algorithm>

namespace fb::blob {

namespace {

using Firebird::IBlob;
using Firebird::ThrowStatusWrapper;

constexpr unsigned segmentSize = 32768;

// Closes the blob when the work is done; cancels it (or at least releases it) on an error.
class OpenBlob {
  public:
    OpenBlob(ClientLibrary& library, IBlob* handle) : library_(library), handle_(handle) {}
    ~OpenBlob() {
        library_.EndQuietly(handle_, [](IBlob* b, auto* status) { b->cancel(status); });
    }
    IBlob* operator->() const { return handle_; }
    // Clearing the handle after a successful close leaves nothing for the destructor to cancel; a
    // failing close keeps the handle, so the blob is then cancelled.
    void Close() {
        library_.Call([&](ThrowStatusWrapper* status) { handle_->close(status); });
        handle_ = nullptr;
    }

  private:
    ClientLibrary& library_;
    IBlob* handle_;
};

}  // namespace

std::string Read(Transaction& transaction, ISC_QUAD id) {
    ClientLibrary& library = transaction.GetAttachment().Library();
    OpenBlob blob(library, library.Call([&](ThrowStatusWrapper* status) {
        return transaction.GetAttachment().Handle()->openBlob(status, transaction.Handle(), &id, 0,
                                                              nullptr);
    }));
    std::string bytes;
    std::string segment(segmentSize, '\0');
    library.Call([&](ThrowStatusWrapper* status) {
        for (;;) {
            unsigned length = 0;
            int result = blob->getSegment(status, segmentSize, segment.data(), &length);
            // Only the end of data stops the loop; a stored segment longer than the buffer arrives
            // in pieces, and each piece is appended in turn.
            if (result == Firebird::IStatus::RESULT_NO_DATA) break;
            bytes.append(segment.data(), length);
        }
    });
    blob.Close();
    return bytes;
}

ISC_QUAD Write(Transaction& transaction, const std::string& bytes) {
    ClientLibrary& library = transaction.GetAttachment().Library();
    ISC_QUAD id{};
    OpenBlob blob(library, library.Call([&](ThrowStatusWrapper* status) {
        return transaction.GetAttachment().Handle()->createBlob(status, transaction.Handle(), &id,
                                                                0, nullptr);
    }));
    library.Call([&](ThrowStatusWrapper* status) {
        // For example, 70000 bytes go as segments of 32768, 32768 and 4464; an empty string writes
        // none and yields the id of an empty blob.
        for (size_t at = 0; at < bytes.size(); at += segmentSize) {
            auto length = static_cast<unsigned>(std::min<size_t>(segmentSize, bytes.size() - at));
            blob->putSegment(status, length, bytes.data() + at);
        }
    });
    blob.Close();
    return id;
}

}  // namespace fb::blob
