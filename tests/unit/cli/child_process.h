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
    // Starts AArgv[0] (a path) with the test's environment changed as asked.
    explicit ChildProcess(const std::vector<std::string>& AArgv, const std::vector<EnvChange>& AEnv = {});
    // A child still running is killed.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void WriteInput(std::string_view AText);
    void CloseInput();
    // The next line of standard output without its line feed; nullopt at its end or when none
    // came within the guard time (a hung child fails the test instead of hanging it).
    std::optional<std::string> ReadLine(int AGuardMs = 60000);
    void Signal(int ASignal);
    // Reads both outputs to their end and waits for the child: its exit status, or 128 + the
    // signal that ended it.
    int Finish(int AGuardMs = 60000);

    // Everything read so far.
    const std::string& Out() const { return FOut; }
    const std::string& Err() const { return FErr; }

private:
    // One wait for output; false when nothing more can come.
    bool Pump(int ATimeoutMs);

    pid_t FPid = -1;
    int FIn = -1, FOutFd = -1, FErrFd = -1;
    std::string FOut, FErr;
    std::size_t FLineStart = 0;
    std::optional<int> FStatus;
};

struct CliResult {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs quillane-cli with the arguments and AInput on its standard input, to its end.
CliResult RunCli(const std::vector<std::string>& AArgs, std::string_view AInput = {},
                 const std::vector<EnvChange>& AEnv = {});

}  // namespace quill::testing
