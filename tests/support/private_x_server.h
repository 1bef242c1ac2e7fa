#pragma once

// An Xvfb of a test's own, so that the test can take it away (or kill it) while a program uses it.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace quill::testing {

class PrivateXServer {
public:
    // withoutExtension: one the server runs without (Xvfb's -extension), or none.
    explicit PrivateXServer(const std::string& screen = "320x200x24",
                            const std::string& withoutExtension = "") {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
        const std::string fd = std::to_string(fds[1]);
        pid_ = fork();
        if (pid_ == 0) {
            const int devNull = open("/dev/null", O_WRONLY);
            dup2(devNull, STDERR_FILENO);
            fcntl(fds[1], F_SETFD, 0);
            if (withoutExtension.empty())
                execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
                       "tcp", static_cast<char*>(nullptr));
            else
                execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
                       "tcp", "-extension", withoutExtension.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        // Read up to the newline: closing the pipe before it arrives would end the server by SIGPIPE.
        display_ = ":";
        for (char c = 0; read(fds[0], &c, 1) == 1 && c != '\n';) display_ += c;
        close(fds[0]);
        if (display_ == ":") throw std::runtime_error("Xvfb did not start");
    }
    ~PrivateXServer() { kill(); }
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    const std::string& display() const { return display_; }
    // SIGKILL, as a crash of the server would end it.
    void kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    std::string display_;
};

}  // namespace quill::testing
