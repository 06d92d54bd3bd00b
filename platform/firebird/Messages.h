#pragma once
// Conversion between Values and the message buffers of the OO API.
#include <vector>

#include "firebird/Ref.h"
#include "firebird/Transaction.h"
#include "firebird/Value.h"

namespace fb::messages {

// Where each column lies in the output buffer.
struct Slot {
    unsigned type, offset, nullOffset;
};

struct OutputFormat {
    Ref<Firebird::IMessageMetadata> metadata;  // the described columns, coerced for reading
    std::vector<Column> columns;
    std::vector<Slot> slots;
    unsigned length = 0;  // of the whole message
};
OutputFormat CoerceOutput(ClientLibrary& library, Firebird::IMessageMetadata* described);

struct InputMessage {
    Ref<Firebird::IMessageMetadata> metadata;
    std::vector<unsigned char> buffer;
};
// One value per described parameter; a text bound for a blob parameter is written as a blob.
InputMessage EncodeInput(Transaction& transaction, Firebird::IMessageMetadata* described,
                         const std::vector<Value>& params);

Row DecodeRow(Transaction& transaction, const OutputFormat& format, const unsigned char* buffer);

}  // namespace fb::messages
