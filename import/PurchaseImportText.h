#pragma once
// Text helpers of the purchase import.
#include <string>
#include <string_view>

// The text without leading and trailing blanks (control characters count as blanks).
std::u16string TrimBlanks(std::u16string_view text);

// The CNPJ mask dd.ddd.ddd/dddd-dd of a document: segments reaching past its end are cut short or
// empty, characters after the 14th are dropped.
std::u16string CnpjMask(std::u16string_view document);
