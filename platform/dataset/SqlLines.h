#pragma once
// The SQL text of a query or update statement as numbered lines (from 0), UTF-8. Every change
// calls the owner's change handler, so a query closes and re-reads its parameters.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dataset {

class SqlLines {
  public:
    explicit SqlLines(std::function<void()> onChange = {}) : onChange_(std::move(onChange)) {}
    SqlLines(const SqlLines&) = delete;
    SqlLines& operator=(const SqlLines&) = delete;

    int Count() const { return static_cast<int>(lines_.size()); }
    // Line i; rtl::EListError "List index out of bounds (i)" outside 0 .. Count()-1.
    const std::string& operator[](int i) const;
    void Set(int i, std::string line);
    void Add(std::string line);
    void Clear();
    // Every line followed by "\n"; SetText splits on line ends and replaces every line.
    std::string Text() const;
    void SetText(std::string_view text);
    const std::vector<std::string>& Lines() const { return lines_; }

  private:
    void CheckIndex(int i) const;
    void Changed();

    std::vector<std::string> lines_;
    std::function<void()> onChange_;
};

}  // namespace dataset
