#pragma once
// A read-committed transaction that sees the latest committed row versions. Read-write by
// default, waiting at most lockTimeoutSeconds for a row locked by another transaction; read-only
// for a cursor that only reads (the engine starts those pre-committed, so keeping one open holds
// back no garbage collection). Rolled back when it is destroyed while still active.
#include "firebird/Attachment.h"

namespace fb {

class Transaction {
  public:
    enum class Mode { ReadWrite, ReadOnly };

    Transaction(Attachment& attachment, int lockTimeoutSeconds, Mode mode = Mode::ReadWrite);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();
    void Rollback();
    bool Active() const { return handle_ != nullptr; }

    Attachment& GetAttachment() const { return *attachment_; }
    Firebird::ITransaction* Handle() const { return handle_; }

  private:
    template <class End>
    void Finish(End end);

    Attachment* attachment_;
    Firebird::ITransaction* handle_ = nullptr;
};

}  // namespace fb
