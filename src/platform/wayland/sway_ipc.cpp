#include "platform/wayland/sway_ipc.h"

#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>

namespace quill {

namespace {

using Json = nlohmann::json;

constexpr char kMagic[] = {'i', '3', '-', 'i', 'p', 'c'};
constexpr std::size_t kHeaderSize = sizeof kMagic + 2 * sizeof(std::uint32_t);
// A tree of a few hundred windows is about a megabyte; a larger length is not sway talking.
constexpr std::uint32_t kMaxReply = 16u << 20;
// sway answers within milliseconds; a reply that stalls longer is not coming.
constexpr int kReplyTimeoutMs = 2000;

bool SendAll(int socket, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = send(socket, data, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool ReceiveAll(int socket, char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = recv(socket, data, size, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

std::string Text(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

bool Flag(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_boolean() && found->get<bool>();
}

// Integers are clamped to int's range first, so sums of two of them cannot overflow.
std::int64_t Number(const Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_number_integer()) return 0;
    if (found->is_number_unsigned())
        return static_cast<std::int64_t>(
            std::min<std::uint64_t>(found->get<std::uint64_t>(), std::numeric_limits<int>::max()));
    return std::clamp<std::int64_t>(found->get<std::int64_t>(), std::numeric_limits<int>::min(),
                                    std::numeric_limits<int>::max());
}

struct Box {
    std::int64_t x = 0, y = 0, width = 0, height = 0;
};

Box BoxOf(const Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_object()) return {};
    return {Number(*found, "x"), Number(*found, "y"), Number(*found, "width"), Number(*found, "height")};
}

int ToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Measured on sway 1.7 (a tiled view beside another, then the other made floating):
// - `rect` is the con without its title bar, in layout coordinates, borders included
//   (tiled 0,25 640x695; floating 438,210 404x302);
// - `window_rect` is the client area relative to `rect`: 2,0 636x693 and 2,0 400x300 with
//   2-pixel borders (the title bar lies above `rect`, so no top offset); a floating native
//   view that draws its own decorations (border "csd") has `window_rect` 0,0 the size of `rect`;
// - `deco_rect` is the title bar, relative to the parent for a tiled con (0,0 640x25) but in
//   layout coordinates for a floating one (438,185 404x25): not needed here;
// - `geometry` is the size the client asked for, not where it is shown.
SwayView ViewOf(const Json& node, const Box& output) {
    SwayView view;
    view.conId = Number(node, "id");
    view.title = Text(node, "name");
    view.appId = Text(node, "app_id");
    view.shell = Text(node, "shell");
    const auto properties = node.find("window_properties");
    if (properties != node.end() && properties->is_object()) view.windowClass = Text(*properties, "class");
    view.xWindow = static_cast<std::uint32_t>(std::max<std::int64_t>(Number(node, "window"), 0));
    const Box rect = BoxOf(node, "rect");
    const Box window = BoxOf(node, "window_rect");
    const std::int64_t left = rect.x + window.x - output.x;
    const std::int64_t top = rect.y + window.y - output.y;
    view.content = {ToInt(left), ToInt(top), ToInt(left + window.width), ToInt(top + window.height)};
    view.focused = Flag(node, "focused");
    view.visible = Flag(node, "visible");
    return view;
}

}  // namespace

std::unique_ptr<SwayIpc> SwayIpc::connect() {
    const char* path = std::getenv("SWAYSOCK");
    sockaddr_un address{};
    if (path == nullptr || *path == '\0' || std::strlen(path) >= sizeof address.sun_path) return nullptr;
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, path);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return nullptr;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return nullptr;
    }
    auto ipc = std::make_unique<SwayIpc>(fd);
    if (!ipc->request(kGetVersion, {})) return nullptr;
    return ipc;
}

SwayIpc::SwayIpc(int socket) : socket_(socket) {
    const timeval timeout{kReplyTimeoutMs / 1000, (kReplyTimeoutMs % 1000) * 1000};
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
}

SwayIpc::~SwayIpc() {
    close();
}

void SwayIpc::close() {
    if (socket_ >= 0) ::close(socket_);
    socket_ = -1;
}

std::optional<std::string> SwayIpc::request(std::uint32_t type, const std::string& payload) {
    if (socket_ < 0 || payload.size() > kMaxReply) return std::nullopt;
    char header[kHeaderSize];
    std::memcpy(header, kMagic, sizeof kMagic);
    const auto length = static_cast<std::uint32_t>(payload.size());
    std::memcpy(header + sizeof kMagic, &length, sizeof length);
    std::memcpy(header + sizeof kMagic + sizeof length, &type, sizeof type);
    if (!SendAll(socket_, header, sizeof header) || !SendAll(socket_, payload.data(), payload.size()) ||
        !ReceiveAll(socket_, header, sizeof header)) {
        close();
        return std::nullopt;
    }
    std::uint32_t replyLength = 0, replyType = 0;
    std::memcpy(&replyLength, header + sizeof kMagic, sizeof replyLength);
    std::memcpy(&replyType, header + sizeof kMagic + sizeof replyLength, sizeof replyType);
    if (std::memcmp(header, kMagic, sizeof kMagic) != 0 || replyLength > kMaxReply) {
        close();
        return std::nullopt;
    }
    std::string reply(replyLength, '\0');
    if (!ReceiveAll(socket_, reply.data(), reply.size()) || replyType != type) {
        close();
        return std::nullopt;
    }
    return reply;
}

std::vector<SwayView> SwayIpc::views() {
    std::vector<SwayView> views;
    const auto reply = request(kGetTree, {});
    if (!reply) return views;
    const Json tree = Json::parse(*reply, nullptr, false);
    // Depth first without recursion: a hostile reply may nest deeper than the stack allows.
    struct Pending {
        const Json* node;
        Box output;
    };
    std::vector<Pending> stack{{&tree, {}}};
    while (!stack.empty()) {
        auto [node, output] = stack.back();
        stack.pop_back();
        if (!node->is_object()) continue;
        if (Text(*node, "type") == "output") output = BoxOf(*node, "rect");
        // Only views carry a shell.
        if (node->contains("shell")) views.push_back(ViewOf(*node, output));
        for (const char* key : {"floating_nodes", "nodes"}) {
            const auto children = node->find(key);
            if (children == node->end() || !children->is_array()) continue;
            for (auto child = children->rbegin(); child != children->rend(); ++child)
                stack.push_back({&*child, output});
        }
    }
    return views;
}

bool SwayIpc::command(const std::string& command, std::string& error) {
    const auto reply = request(kRunCommand, command);
    const Json results = reply ? Json::parse(*reply, nullptr, false) : Json();
    if (!results.is_array() || results.empty()) {
        error = "sway did not answer the command";
        return false;
    }
    for (const Json& result : results) {
        if (result.is_object() && Flag(result, "success")) continue;
        error = result.is_object() ? Text(result, "error") : std::string();
        if (error.empty()) error = "sway refused the command";
        return false;
    }
    return true;
}

bool SwayIpc::subscribe(const std::string& events) {
    const auto reply = request(kSubscribe, events);
    const Json result = reply ? Json::parse(*reply, nullptr, false) : Json();
    return result.is_object() && Flag(result, "success");
}

std::vector<std::string> SwayIpc::takeEvents(std::uint32_t type) {
    std::vector<std::string> taken;
    // Bytes out of step are dropped; the socket stays, as its owner watches it.
    receiveEvents([&](std::uint32_t eventType, std::string&& payload) {
        if (eventType == type) taken.push_back(std::move(payload));
    });
    return taken;
}

std::optional<std::size_t> SwayIpc::dropEvents() {
    std::size_t count = 0;
    if (!receiveEvents([&](std::uint32_t, std::string&&) { ++count; })) return std::nullopt;
    return count;
}

bool SwayIpc::receiveEvents(const std::function<void(std::uint32_t type, std::string&& payload)>& take) {
    char chunk[4096];
    ssize_t n = 0;
    while (socket_ >= 0 && (n = recv(socket_, chunk, sizeof chunk, MSG_DONTWAIT)) > 0)
        eventBytes_.append(chunk, static_cast<std::size_t>(n));
    const bool hungUp =
        socket_ < 0 || n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
    std::size_t at = 0;
    while (eventBytes_.size() - at >= kHeaderSize) {
        std::uint32_t length = 0, eventType = 0;
        std::memcpy(&length, eventBytes_.data() + at + sizeof kMagic, sizeof length);
        std::memcpy(&eventType, eventBytes_.data() + at + sizeof kMagic + sizeof length, sizeof eventType);
        if (std::memcmp(eventBytes_.data() + at, kMagic, sizeof kMagic) != 0 || length > kMaxReply) {
            eventBytes_.clear();
            return false;
        }
        if (eventBytes_.size() - at - kHeaderSize < length) break;
        take(eventType, eventBytes_.substr(at + kHeaderSize, length));
        at += kHeaderSize + length;
    }
    eventBytes_.erase(0, at);
    return !hungUp;
}

}  // namespace quill
