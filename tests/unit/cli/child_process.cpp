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

void makePipe(int (&fds)[2]) {
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
}

std::vector<std::string> environmentWith(const std::vector<EnvChange>& changes) {
    std::vector<std::string> entries;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        bool changed = false;
        for (const auto& c : changes) changed = changed || c.name == name;
        if (!changed) entries.push_back(entry);
    }
    for (const auto& c : changes) {
        if (c.value) entries.push_back(c.name + "=" + *c.value);
    }
    return entries;
}

std::vector<char*> pointersTo(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (auto& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments,
                           const std::vector<EnvChange>& envChanges) {
    // A child that ends before reading all its input must not end the test with it.
    signal(SIGPIPE, SIG_IGN);
    std::vector<std::string> argv = arguments;
    std::vector<std::string> env = environmentWith(envChanges);
    // Made before the fork: the child only calls what is safe there.
    std::vector<char*> argvPointers = pointersTo(argv);
    std::vector<char*> envPointers = pointersTo(env);
    int in[2], out[2], err[2];
    makePipe(in);
    makePipe(out);
    makePipe(err);
    pid_ = fork();
    if (pid_ == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        execve(argvPointers[0], argvPointers.data(), envPointers.data());
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    close(err[1]);
    in_ = in[1];
    outFd_ = out[0];
    errFd_ = err[0];
    if (pid_ < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
}

ChildProcess::~ChildProcess() {
    if (in_ >= 0) close(in_);
    if (outFd_ >= 0) close(outFd_);
    if (errFd_ >= 0) close(errFd_);
    if (pid_ > 0 && !status_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

void ChildProcess::WriteInput(std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = write(in_, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // the child stopped reading; what it read is what counts
        text.remove_prefix(static_cast<std::size_t>(n));
    }
}

void ChildProcess::CloseInput() {
    if (in_ >= 0) close(in_);
    in_ = -1;
}

bool ChildProcess::Pump(int timeoutMs) {
    pollfd fds[2] = {{outFd_, POLLIN, 0}, {errFd_, POLLIN, 0}};
    if (outFd_ < 0 && errFd_ < 0) return false;
    if (poll(fds, 2, timeoutMs) <= 0) return true;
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
    drain(outFd_, out_, fds[0].revents);
    drain(errFd_, err_, fds[1].revents);
    return outFd_ >= 0 || errFd_ >= 0;
}

std::optional<std::string> ChildProcess::ReadLine(int guardMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(guardMs);
    while (true) {
        const std::size_t lineEnd = out_.find('\n', lineStart_);
        if (lineEnd != std::string::npos) {
            std::string line = out_.substr(lineStart_, lineEnd - lineStart_);
            lineStart_ = lineEnd + 1;
            return line;
        }
        if (outFd_ < 0 || std::chrono::steady_clock::now() >= end) return std::nullopt;
        Pump(100);
    }
}

void ChildProcess::Signal(int signal) {
    if (pid_ > 0 && !status_) kill(pid_, signal);
}

int ChildProcess::Finish(int guardMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(guardMs);
    CloseInput();
    while (Pump(100)) {
        if (std::chrono::steady_clock::now() >= end) {
            kill(pid_, SIGKILL);
            break;
        }
    }
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return *status_;
}

CliResult RunCli(const std::vector<std::string>& args, std::string_view input,
                 const std::vector<EnvChange>& envChanges) {
    std::vector<std::string> argv{QUILL_CLI_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    ChildProcess child(argv, envChanges);
    // Input larger than the pipe is written while the child reads it.
    child.WriteInput(input);
    CliResult result;
    result.status = child.Finish();
    result.out = child.Out();
    result.err = child.Err();
    return result;
}

}  // namespace quill::testing
