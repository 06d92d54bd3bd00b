/*
 * Keeps the lines in a vector. Set, Add, Clear and SetText call the owner's change handler after
 * changing them, while reads never call it.
 */
#include "dataset/SqlLines.h"

#include "rtl/Exceptions.h"

namespace dataset {

const std::string& SqlLines::operator[](int i) const {
    CheckIndex(i);
    return lines_[i];
}

void SqlLines::Set(int i, std::string line) {
    CheckIndex(i);
    lines_[i] = std::move(line);
    Changed();
}

void SqlLines::Add(std::string line) {
    lines_.push_back(std::move(line));
    Changed();
}

void SqlLines::Clear() {
    lines_.clear();
    Changed();
}

// For lines without line-end characters, SetText(Text()) gives the same lines back: ["a", ""]
// becomes "a\n\n" and then ["a", ""] again.
std::string SqlLines::Text() const {
    std::string text;
    for (const auto& line : lines_) {
        text += line;
        text += '\n';
    }
    return text;
}

void SqlLines::SetText(std::string_view text) {
    lines_.clear();
    // A trailing line end adds no empty line: "a\n" gives one line, and empty text gives none.
    while (!text.empty()) {
        size_t end = text.find_first_of("\r\n");
        lines_.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        size_t next = end + 1;
        // A CR LF pair counts as one line end, so "a\r\nb" gives two lines rather than three.
        if (text[end] == '\r' && next < text.size() && text[next] == '\n') ++next;
        text.remove_prefix(next);
    }
    Changed();
}

void SqlLines::CheckIndex(int i) const {
    if (i < 0 || i >= Count()) throw rtl::EListError(i);
}

void SqlLines::Changed() {
    if (onChange_) onChange_();
}

}  // namespace dataset
