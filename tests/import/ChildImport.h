#pragma once
// The import_child program run as a process of its own, its standard input and output piped.
#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace import_test {

class ChildImport {
  public:
    explicit ChildImport(const std::vector<std::string>& arguments);
    // Kills the process if it still runs, and waits for it.
    ~ChildImport();
    ChildImport(const ChildImport&) = delete;
    ChildImport& operator=(const ChildImport&) = delete;

    // The next line it printed, without its line end; none once it has closed its output.
    std::optional<std::string> ReadLine();
    // Reads lines until one equals `line` (true) or the output ends (false).
    bool ReadUntil(const std::string& line);
    void Send(const std::string& line);
    // SIGKILL, then waits for the process to end.
    void Kill();
    // Reads the rest of its output and waits for it to end; the last line printed.
    std::string Finish();

  private:
    void Reap();

    pid_t pid_ = -1;
    FILE* input_ = nullptr;   // its standard input
    FILE* output_ = nullptr;  // its standard output
};

}  // namespace import_test
