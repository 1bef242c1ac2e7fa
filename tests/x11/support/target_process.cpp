#include "support/target_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace quill::testing {

namespace {

int logCounter = 0;

std::string readString(const std::string& line, std::size_t& i) {
    std::string out;
    ++i;  // opening quote
    while (i < line.size() && line[i] != '"') {
        if (line[i] == '\\' && i + 1 < line.size()) {
            char e = line[++i];
            switch (e) {
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    unsigned value = static_cast<unsigned>(std::stoul(line.substr(i + 1, 4), nullptr, 16));
                    out += static_cast<char>(value);
                    i += 4;
                    break;
                }
                default:
                    out += e;
            }
        } else {
            out += line[i];
        }
        ++i;
    }
    ++i;  // closing quote
    return out;
}

}  // namespace

LogEntry parseLogLine(const std::string& line) {
    LogEntry entry;
    std::size_t i = line.find('{');
    if (i == std::string::npos) return entry;
    ++i;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ',' || line[i] == ' ')) ++i;
        if (i >= line.size() || line[i] != '"') break;
        std::string key = readString(line, i);
        if (i >= line.size() || line[i] != ':') break;
        ++i;
        std::string value;
        if (i < line.size() && line[i] == '"') {
            value = readString(line, i);
        } else {
            while (i < line.size() && line[i] != ',' && line[i] != '}') value += line[i++];
        }
        entry[key] = value;
    }
    return entry;
}

bool waitUntil(const std::function<bool()>& condition, int timeoutMs) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

TargetProcess::TargetProcess(std::vector<std::string> arguments) {
    logPath_ =
        "/tmp/quillane-target-" + std::to_string(getpid()) + "-" + std::to_string(++logCounter) + ".jsonl";
    arguments.insert(arguments.begin(), {QUILL_TARGET_PATH, "--log", logPath_});
    // Made before the fork: other threads (sound, output readers) may hold the allocator's lock.
    std::vector<char*> argv;
    for (auto& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    pid_ = fork();
    if (pid_ == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    stdin_ = in[1];
    stdout_ = out[0];
    reader_ = std::thread([this] { readOutput(); });
    for (;;) {
        std::string line = readLine();
        if (line.empty()) {
            // A throwing constructor runs no destructor: stop the process here.
            bool ended = false;
            {
                std::lock_guard lock(mutex_);
                ended = ended_;
            }
            stop();
            throw std::runtime_error(ended ? "the practice target ended before it showed"
                                           : "the practice target did not show in time");
        }
        if (line.rfind("ready ", 0) == 0) {
            window_ = std::stoul(line.substr(6), nullptr, 16);
            break;
        }
    }
}

TargetProcess::~TargetProcess() {
    stop();
}

void TargetProcess::stop() {
    if (stdin_ >= 0) close(stdin_);  // the target ends when its input closes
    stdin_ = -1;
    if (pid_ > 0) {
        bool ended = waitUntil([&] { return waitpid(pid_, nullptr, WNOHANG) == pid_; }, 5000);
        if (!ended) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        pid_ = -1;
    }
    if (reader_.joinable()) reader_.join();
    if (stdout_ >= 0) close(stdout_);
    stdout_ = -1;
    std::remove(logPath_.c_str());
}

void TargetProcess::readOutput() {
    std::string buffer;
    char chunk[4096];
    for (;;) {
        ssize_t n = read(stdout_, chunk, sizeof chunk);
        if (n <= 0) break;
        buffer.append(chunk, static_cast<std::size_t>(n));
        std::lock_guard lock(mutex_);
        for (auto end = buffer.find('\n'); end != std::string::npos; end = buffer.find('\n')) {
            lines_.push_back(buffer.substr(0, end));
            buffer.erase(0, end + 1);
        }
        arrived_.notify_all();
    }
    std::lock_guard lock(mutex_);
    ended_ = true;
    arrived_.notify_all();
}

std::string TargetProcess::readLine() {
    std::unique_lock lock(mutex_);
    arrived_.wait_for(lock, std::chrono::seconds(30), [&] { return !lines_.empty() || ended_; });
    if (lines_.empty()) return {};
    std::string line = lines_.front();
    lines_.pop_front();
    return line;
}

void TargetProcess::command(const std::string& line) {
    std::string text = line + "\n";
    if (write(stdin_, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        throw std::runtime_error("cannot write to the practice target");
    for (;;) {
        std::string answer = readLine();
        if (answer.empty()) throw std::runtime_error("no answer to: " + line);
        if (answer.rfind("ok ", 0) == 0) return;
        if (answer.rfind("error", 0) == 0) throw std::runtime_error(answer);
    }
}

std::vector<LogEntry> TargetProcess::log() const {
    std::vector<LogEntry> entries;
    std::ifstream in(logPath_);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) entries.push_back(parseLogLine(line));
    return entries;
}

LogEntry TargetProcess::waitForEntry(const std::function<bool(const LogEntry&)>& predicate) const {
    LogEntry found;
    waitUntil([&] {
        for (const LogEntry& e : log()) {
            if (predicate(e)) {
                found = e;
                return true;
            }
        }
        return false;
    });
    return found;
}

}  // namespace quill::testing
