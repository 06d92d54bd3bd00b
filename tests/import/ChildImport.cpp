#include "ChildImport.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace import_test {

ChildImport::ChildImport(const std::vector<std::string>& arguments) {
    signal(SIGPIPE, SIG_IGN);  // a child that has ended must not end the test with it
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) throw std::runtime_error("pipe failed");
    // A small pipe keeps the child at most a page of output ahead of what the parent has read,
    // so that the parent's reaction lands near the line it reacts to.
    fcntl(fromChild[1], F_SETPIPE_SZ, 4096);
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) close(fd);
        std::vector<char*> argv{const_cast<char*>(IMPORT_CHILD)};
        for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(IMPORT_CHILD, argv.data());
        _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    input_ = fdopen(toChild[1], "w");
    output_ = fdopen(fromChild[0], "r");
}

ChildImport::~ChildImport() {
    Kill();
}

std::optional<std::string> ChildImport::ReadLine() {
    std::string line;
    for (int c; (c = std::fgetc(output_)) != EOF;) {
        if (c == '\n') return line;
        line += static_cast<char>(c);
    }
    if (line.empty()) return std::nullopt;
    return line;
}

bool ChildImport::ReadUntil(const std::string& wanted) {
    while (auto line = ReadLine())
        if (*line == wanted) return true;
    return false;
}

void ChildImport::Send(const std::string& line) {
    std::fputs((line + "\n").c_str(), input_);
    std::fflush(input_);
}

void ChildImport::Kill() {
    if (pid_ > 0) kill(pid_, SIGKILL);
    Reap();
}

std::string ChildImport::Finish() {
    std::string last;
    while (auto line = ReadLine()) last = *line;
    Reap();
    return last;
}

void ChildImport::Reap() {
    if (pid_ > 0) {
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
    }
    for (FILE** stream : {&input_, &output_}) {
        if (*stream) std::fclose(*stream);
        *stream = nullptr;
    }
}

}  // namespace import_test
