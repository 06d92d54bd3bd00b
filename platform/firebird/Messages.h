#pragma once
// Conversion between Values and the message buffers of the OO API.
#include <vector>

#include "firebird/Ref.h"
#include "firebird/Transaction.h"
#include "firebird/Value.h"

namespace fb::messages {

struct OutputFormat {
    Ref<Firebird::IMessageMetadata> metadata;  // the described columns, coerced for reading
    std::vector<Column> columns;
};
OutputFormat CoerceOutput(ClientLibrary& library, Firebird::IMessageMetadata* described);

struct InputMessage {
    Ref<Firebird::IMessageMetadata> metadata;
    std::vector<unsigned char> buffer;
};
// One value per described parameter; a text bound for a blob parameter is written as a blob.
InputMessage EncodeInput(Transaction& transaction, Firebird::IMessageMetadata* described,
                         const std::vector<Value>& params);

Row DecodeRow(Transaction& transaction, Firebird::IMessageMetadata* metadata,
              const std::vector<Column>& columns, const unsigned char* buffer);

}  // namespace fb::messages
