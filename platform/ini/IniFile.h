#pragma once
// Read-only access to a Windows-style ini file, read the way the private-profile reader reads it.
#include <string>
#include <string_view>
#include <vector>

namespace ini {

class IniFile {
  public:
    // The longest value handed out, in characters; longer values are cut.
    static constexpr std::size_t MaxValueLength = 2047;

    // Reads the whole file now; a missing or unreadable file behaves as an empty one.
    explicit IniFile(const std::string& path);

    // The value of `key` in `section` (both matched without regard to ASCII case), with the blanks
    // around it dropped and one pair of enclosing quotes removed; `defaultValue` when the section
    // or the key is absent. Text is UTF-8.
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;

  private:
    struct Entry {
        std::string section;
        std::string key;
        std::string value;
    };
    std::vector<Entry> entries_;
};

}  // namespace ini
