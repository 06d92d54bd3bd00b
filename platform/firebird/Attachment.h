#pragma once
// One attachment to a database: a bare path opens the file through the embedded engine,
// "host/port:path" or "host:path" goes to a server. Text travels as UTF8.
#include <memory>
#include <string>

#include "firebird/ClientLibrary.h"

namespace fb {

struct Credentials {
    std::string user;
    std::string password;  // empty: none sent (the embedded engine checks none)
};

class Attachment {
  public:
    static std::unique_ptr<Attachment> Attach(ClientLibrary& library, const std::string& database,
                                              const Credentials& credentials);
    // A new database, dialect 3, default character set UTF8.
    static std::unique_ptr<Attachment> Create(ClientLibrary& library, const std::string& database,
                                              const Credentials& credentials);
    ~Attachment();
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;

    // Ends the attachment; errors are the client's.
    void Detach();
    // Drops the database and ends the attachment.
    void Drop();

    ClientLibrary& Library() const { return *library_; }
    Firebird::IAttachment* Handle() const { return handle_; }

  private:
    Attachment(ClientLibrary& library, Firebird::IAttachment* handle)
        : library_(&library), handle_(handle) {}

    ClientLibrary* library_;
    Firebird::IAttachment* handle_;
};

}  // namespace fb
