#pragma once

// A stand-in for sway on the other end of a socket pair, for the tests of the IPC's users.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "platform/wayland/sway_ipc.h"

namespace quill::testing {

inline std::string Frame(std::uint32_t type, const std::string& payload, const char* magic = "i3-ipc") {
    std::string bytes(magic, 6);
    const auto length = static_cast<std::uint32_t>(payload.size());
    bytes.append(reinterpret_cast<const char*>(&length), sizeof length);
    bytes.append(reinterpret_cast<const char*>(&type), sizeof type);
    return bytes + payload;
}

// The far end writes its bytes from a thread (a large reply fills the socket's buffer before
// anyone reads it), then hangs up.
class FakeSway {
public:
    FakeSway() {
        int ends[2];
        EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
        ipc = std::make_unique<SwayIpc>(ends[0]);
        peer_ = ends[1];
    }
    ~FakeSway() {
        ipc.reset();  // first: a writer still sending then fails instead of waiting for a reader
        if (writer_.joinable()) writer_.join();
        close(peer_);
    }
    void answer(std::string bytes, bool hangUp = true) {
        if (writer_.joinable()) writer_.join();
        writer_ = std::thread([this, bytes = std::move(bytes), hangUp] {
            for (std::size_t done = 0; done < bytes.size();) {
                const ssize_t n = send(peer_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
                if (n <= 0) break;
                done += static_cast<std::size_t>(n);
            }
            if (hangUp) shutdown(peer_, SHUT_WR);
        });
    }

    // What the near end sent so far.
    std::string sent() {
        char chunk[4096];
        for (ssize_t n; (n = recv(peer_, chunk, sizeof chunk, MSG_DONTWAIT)) > 0;)
            sent_.append(chunk, static_cast<std::size_t>(n));
        return sent_;
    }

    std::unique_ptr<SwayIpc> ipc;

private:
    std::string sent_;
    int peer_ = -1;
    std::thread writer_;
};

}  // namespace quill::testing
