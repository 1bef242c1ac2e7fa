#include "child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace quill::testing {
namespace {

void makePipe(int (&AFds)[2]) {
    if (pipe2(AFds, O_CLOEXEC) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
}

std::vector<std::string> environmentWith(const std::vector<EnvChange>& AChanges) {
    std::vector<std::string> entries;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        bool changed = false;
        for (const auto& c : AChanges) changed = changed || c.name == name;
        if (!changed) entries.push_back(entry);
    }
    for (const auto& c : AChanges) {
        if (c.value) entries.push_back(c.name + "=" + *c.value);
    }
    return entries;
}

std::vector<char*> pointersTo(std::vector<std::string>& AStrings) {
    std::vector<char*> pointers;
    for (auto& s : AStrings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& AArgv, const std::vector<EnvChange>& AEnv) {
    // A child that ends before reading all its input must not end the test with it.
    signal(SIGPIPE, SIG_IGN);
    std::vector<std::string> argv = AArgv;
    std::vector<std::string> env = environmentWith(AEnv);
    // Made before the fork: the child only calls what is safe there.
    std::vector<char*> argvPointers = pointersTo(argv);
    std::vector<char*> envPointers = pointersTo(env);
    int in[2], out[2], err[2];
    makePipe(in);
    makePipe(out);
    makePipe(err);
    FPid = fork();
    if (FPid == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        execve(argvPointers[0], argvPointers.data(), envPointers.data());
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    close(err[1]);
    FIn = in[1];
    FOutFd = out[0];
    FErrFd = err[0];
    if (FPid < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
}

ChildProcess::~ChildProcess() {
    if (FIn >= 0) close(FIn);
    if (FOutFd >= 0) close(FOutFd);
    if (FErrFd >= 0) close(FErrFd);
    if (FPid > 0 && !FStatus) {
        kill(FPid, SIGKILL);
        waitpid(FPid, nullptr, 0);
    }
}

void ChildProcess::WriteInput(std::string_view AText) {
    while (!AText.empty()) {
        const ssize_t n = write(FIn, AText.data(), AText.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // the child stopped reading; what it read is what counts
        AText.remove_prefix(static_cast<std::size_t>(n));
    }
}

void ChildProcess::CloseInput() {
    if (FIn >= 0) close(FIn);
    FIn = -1;
}

bool ChildProcess::Pump(int ATimeoutMs) {
    pollfd fds[2] = {{FOutFd, POLLIN, 0}, {FErrFd, POLLIN, 0}};
    if (FOutFd < 0 && FErrFd < 0) return false;
    if (poll(fds, 2, ATimeoutMs) <= 0) return true;
    char buffer[4096];
    auto drain = [&](int& fd, std::string& into, short events) {
        if (fd < 0 || !(events & (POLLIN | POLLHUP | POLLERR))) return;
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n > 0) {
            into.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            close(fd);
            fd = -1;
        }
    };
    drain(FOutFd, FOut, fds[0].revents);
    drain(FErrFd, FErr, fds[1].revents);
    return FOutFd >= 0 || FErrFd >= 0;
}

std::optional<std::string> ChildProcess::ReadLine(int AGuardMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(AGuardMs);
    while (true) {
        const std::size_t lineEnd = FOut.find('\n', FLineStart);
        if (lineEnd != std::string::npos) {
            std::string line = FOut.substr(FLineStart, lineEnd - FLineStart);
            FLineStart = lineEnd + 1;
            return line;
        }
        if (FOutFd < 0 || std::chrono::steady_clock::now() >= end) return std::nullopt;
        Pump(100);
    }
}

void ChildProcess::Signal(int ASignal) {
    if (FPid > 0 && !FStatus) kill(FPid, ASignal);
}

int ChildProcess::Finish(int AGuardMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(AGuardMs);
    CloseInput();
    while (Pump(100)) {
        if (std::chrono::steady_clock::now() >= end) {
            kill(FPid, SIGKILL);
            break;
        }
    }
    int status = 0;
    while (waitpid(FPid, &status, 0) < 0 && errno == EINTR) {
    }
    FStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return *FStatus;
}

CliResult RunCli(const std::vector<std::string>& AArgs, std::string_view AInput,
                 const std::vector<EnvChange>& AEnv) {
    std::vector<std::string> argv{QUILL_CLI_PATH};
    argv.insert(argv.end(), AArgs.begin(), AArgs.end());
    ChildProcess child(argv, AEnv);
    // Input larger than the pipe is written while the child reads it.
    child.WriteInput(AInput);
    CliResult result;
    result.status = child.Finish();
    result.out = child.Out();
    result.err = child.Err();
    return result;
}

}  // namespace quill::testing
