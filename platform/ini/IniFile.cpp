/*
 * Parses an ini file once into a flat list of section, key and value entries, and answers each
 * lookup by scanning that list. The constructor strips a UTF-8 byte order mark, splits the text
 * into lines, tracks the current section from bracket lines and keeps the key=value lines.
 * ReadString takes the first entry whose section and key match without regard to ASCII case, and
 * cuts its value to MaxValueLength characters.
 */
#include "ini/IniFile.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace ini {
namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(blanks);
    // An all-blank text has no non-blank character, so the result is empty rather than a substring
    // computed from npos.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // Only ASCII letters fold; the bytes of UTF-8 multibyte characters must match exactly.
    const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

std::string_view Unquote(std::string_view value) {
    // At least two characters are needed, so a lone quote is kept; the closing quote must be the
    // same kind as the opening one, so "a' stays as it is.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// Cuts UTF-8 text after `count` characters, never inside a character.
std::string_view CutCharacters(std::string_view text, std::size_t count) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        // characters counts the character starts seen before this byte, so the cut falls at the
        // start of character count+1. Example: for "aéb" with count 2, 'a' and é raise the counter
        // to 2, é's second byte is skipped, and 'b' at index 3 finds 2 == 2, giving "aé".
        if (startsCharacter && characters++ == count) return text.substr(0, i);
    }
    return text;
}

}  // namespace

IniFile::IniFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    std::string text = content.str();
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);

    std::string section;
    std::istringstream lines(text);
    for (std::string raw; std::getline(lines, raw);) {
        const std::string_view line = Trim(raw);
        if (line.starts_with('[')) {
            const auto close = line.find(']');
            // With "[ab]" close is 3 and substr(1, 2) gives "ab"; without a closing bracket, the
            // rest of the line after '[' becomes the trimmed section name.
            section = Trim(line.substr(1, close == std::string_view::npos ? line.npos : close - 1));
            continue;
        }
        const auto equals = line.find('=');
        // Blank lines, ';' comments and lines without '=' are skipped; bracket lines never get
        // this far.
        if (line.empty() || line.starts_with(';') || equals == std::string_view::npos) continue;
        entries_.push_back({section, std::string(Trim(line.substr(0, equals))),
                            std::string(Unquote(Trim(line.substr(equals + 1))))});
    }
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
    // With duplicate keys the first in file order wins, because find_if stops at the first match.
    const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return SameIgnoringCase(e.section, section) && SameIgnoringCase(e.key, key);
    });
    if (found == entries_.end()) return std::string(defaultValue);
    return std::string(CutCharacters(found->value, MaxValueLength));
}

}  // namespace ini
