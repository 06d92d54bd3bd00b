#pragma once
// Whole-blob reading and writing.
#include <string>

#include "firebird/Transaction.h"

namespace fb::blob {

std::string Read(Transaction& transaction, ISC_QUAD id);
ISC_QUAD Write(Transaction& transaction, const std::string& bytes);

}  // namespace fb::blob
