#pragma once
// Searches in UTF-16 text that the tag reader and the text helpers run over whole documents:
// eight characters are compared at a time where the library would look at one.
#include <string_view>

namespace nfe {

// The letter case the reader ignores in tag names: "a" to "z" only.
inline char16_t UpperAscii(char16_t c) {
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 0x20) : c;
}

// std::u16string_view::find (the library's looks at one character at a time).
size_t FindText(std::u16string_view text, std::u16string_view pattern, size_t from = 0);

// The first position at or after from of "<" followed by letter ("a" to "z") in either case.
size_t FindTagLetter(std::u16string_view text, char16_t letter, size_t from = 0);

// Positions are npos when there is none.
// The position of c at or after from.
size_t FindChar(std::u16string_view text, char16_t c, size_t from = 0);
// The position of the first character above 0x7F at or after from.
size_t FindNonAscii(std::u16string_view text, size_t from = 0);
// The position of the first byte above 0x7F, or equal to c, at or after from.
size_t FindNonAsciiOr(std::string_view bytes, char c, size_t from = 0);

}  // namespace nfe
