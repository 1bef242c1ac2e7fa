#pragma once

// A program started for a test, with its standard input, output and error on pipes.

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quill::testing {

// A variable to set, or (no value) to remove, in the child's environment.
struct EnvChange {
    std::string name;
    std::optional<std::string> value;
};

class ChildProcess {
public:
    // Starts argv[0] (a path) with the test's environment changed as asked.
    explicit ChildProcess(const std::vector<std::string>& argv, const std::vector<EnvChange>& env = {});
    // A child still running is killed.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void WriteInput(std::string_view text);
    void CloseInput();
    // The next line of standard output without its line feed; nullopt at its end or when none
    // came within the guard time (a hung child fails the test instead of hanging it).
    std::optional<std::string> ReadLine(int guardMs = 60000);
    void Signal(int signal);
    // Reads both outputs to their end and waits for the child: its exit status, or 128 + the
    // signal that ended it.
    int Finish(int guardMs = 60000);

    pid_t Pid() const { return pid_; }

    // Everything read so far.
    const std::string& Out() const { return out_; }
    const std::string& Err() const { return err_; }

private:
    // One wait for output; false when nothing more can come.
    bool Pump(int timeoutMs);

    pid_t pid_ = -1;
    int in_ = -1, outFd_ = -1, errFd_ = -1;
    std::string out_, err_;
    std::size_t lineStart_ = 0;
    std::optional<int> status_;
};

struct CliResult {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs quillane-cli with the arguments and input on its standard input, to its end.
CliResult RunCli(const std::vector<std::string>& args, std::string_view input = {},
                 const std::vector<EnvChange>& env = {});

}  // namespace quill::testing
