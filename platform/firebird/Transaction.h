#pragma once
// A read-committed read-write transaction that sees the latest committed row versions and waits
// at most lockTimeoutSeconds for a row locked by another transaction. Rolled back when it is
// destroyed while still active.
#include "firebird/Attachment.h"

namespace fb {

class Transaction {
  public:
    Transaction(Attachment& attachment, int lockTimeoutSeconds);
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
