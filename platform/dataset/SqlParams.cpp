/*
 * Scans the SQL text once, left to right, copying it into positional form. Quoted literals, quoted
 * identifiers and comments are copied untouched. Each ":name" outside them becomes "?", and the
 * name is recorded, once per occurrence and in order. SameName compares two names byte by byte
 * through std::toupper and requires equal lengths. DistinctNames uses SameName to keep the first
 * spelling of each name.
 */
#include "dataset/SqlParams.h"

#include <algorithm>
#include <cctype>

namespace dataset {

namespace {

bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$';
}

// Copies a quoted literal or identifier starting at i (the opening quote); returns the index
// after the closing quote. A doubled quote inside stays part of it.
size_t SkipQuoted(std::string_view sql, size_t i, std::string& out) {
    char quote = sql[i];
    size_t j = i + 1;
    for (; j < sql.size(); ++j) {
        if (sql[j] == quote) {
            // A doubled quote is an escaped quote, so 'it''s' stays one literal.
            if (j + 1 < sql.size() && sql[j + 1] == quote) {
                ++j;
                continue;
            }
            ++j;
            break;
        }
    }
    // An unclosed quote runs to the end of the text, and everything from it is copied.
    out.append(sql.substr(i, j - i));
    return j;
}

}  // namespace

ParsedSql ParseSqlParams(std::string_view sql) {
    ParsedSql parsed;
    std::string& out = parsed.positional;
    size_t i = 0;
    while (i < sql.size()) {
        char c = sql[i];
        if (c == '\'' || c == '"') {
            i = SkipQuoted(sql, i, out);
        } else if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
            // A "--" comment stops before its newline, which the next step copies. Without a
            // newline, it runs to the end.
            size_t end = std::min(sql.find('\n', i), sql.size());
            out.append(sql.substr(i, end - i));
            i = end;
        } else if (c == '/' && i + 1 < sql.size() && sql[i + 1] == '*') {
            size_t end = sql.find("*/", i + 2);
            end = end == std::string_view::npos ? sql.size() : end + 2;
            out.append(sql.substr(i, end - i));
            i = end;
        } else if (c == ':' && i + 1 < sql.size() && IsNameChar(sql[i + 1])) {
            size_t end = i + 1;
            while (end < sql.size() && IsNameChar(sql[end])) ++end;
            // Repeats are kept: "A = :X OR B = :X" gives names X and X and two "?".
            parsed.names.emplace_back(sql.substr(i + 1, end - i - 1));
            out += '?';
            i = end;
        } else {
            out += c;
            ++i;
        }
    }
    return parsed;
}

bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) ==
               std::toupper(static_cast<unsigned char>(y));
    });
}

std::vector<std::string> DistinctNames(const std::vector<std::string>& names) {
    std::vector<std::string> distinct;
    for (const auto& name : names) {
        // Keeps the first spelling: {"Id", "ID"} gives {"Id"}.
        bool seen = std::any_of(distinct.begin(), distinct.end(),
                                [&](const std::string& d) { return SameName(d, name); });
        if (!seen) distinct.push_back(name);
    }
    return distinct;
}

}  // namespace dataset
