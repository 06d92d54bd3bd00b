#pragma once
// Finds the ":name" parameters of an SQL text (outside quotes and comments) and gives the text
// with each replaced by "?", as the client library takes it.
#include <string>
#include <string_view>
#include <vector>

namespace dataset {

struct ParsedSql {
    std::string positional;          // the text with "?" in place of each parameter
    std::vector<std::string> names;  // one per "?", in order
};

ParsedSql ParseSqlParams(std::string_view sql);

// Each name once, in order of first appearance, without regard to case.
std::vector<std::string> DistinctNames(const std::vector<std::string>& names);

bool SameName(std::string_view a, std::string_view b);

}  // namespace dataset
