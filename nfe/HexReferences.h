#pragma once
// The hexadecimal character references of a field: while the text holds "&#x", the first
// reference (through the first ";" after it, or through the end) and every other occurrence of
// it are replaced by its digits read by pairs as bytes of the ANSI code page (its digits as they
// stand when they are not hexadecimal). A replacement may form a new reference with the text
// around it, which is decoded in its turn.
#include <string>

namespace nfe {

// The text as those repeated passes leave it, in time about linear in its length whatever the
// shape of its references.
void DecodeHexReferences(std::u16string& text);

}  // namespace nfe
