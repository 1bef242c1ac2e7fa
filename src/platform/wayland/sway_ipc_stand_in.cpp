#include "platform/wayland/sway_ipc_stand_in.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>

#include "platform/wayland/wlr_keyboard.h"

namespace quill {

namespace {
constexpr char kMagic[] = "i3-ipc";
constexpr std::size_t kMagicSize = 6;
constexpr std::uint32_t kRunCommand = 0;
constexpr std::uint32_t kGetTree = 4;

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool ReadAll(int fd, char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = read(fd, data, size);
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

int Number(const nlohmann::json& node, const char* key) {
    const auto found = node.find(key);
    return found != node.end() && found->is_number() ? found->get<int>() : 0;
}

void Collect(const nlohmann::json& node, std::vector<SwayView>& out) {
    if (node.contains("shell")) {
        const nlohmann::json& rect = node.value("rect", nlohmann::json::object());
        const nlohmann::json& inner = node.value("window_rect", nlohmann::json::object());
        const int left = Number(rect, "x") + Number(inner, "x");
        const int top = Number(rect, "y") + Number(inner, "y");
        SwayView view;
        view.conId = node.value("id", std::int64_t{0});
        view.title = node["name"].is_string() ? node["name"].get<std::string>() : "";
        view.appId =
            node.contains("app_id") && node["app_id"].is_string() ? node["app_id"].get<std::string>() : "";
        view.shell = node["shell"].is_string() ? node["shell"].get<std::string>() : "";
        view.xWindow =
            node.contains("window") && node["window"].is_number() ? node["window"].get<std::uint32_t>() : 0;
        view.content = {left, top, left + Number(inner, "width"), top + Number(inner, "height")};
        view.focused = node.value("focused", false);
        view.visible = node.value("visible", false);
        out.push_back(std::move(view));
        return;
    }
    for (const char* key : {"nodes", "floating_nodes"})
        if (node.contains(key))
            for (const nlohmann::json& child : node[key]) Collect(child, out);
}
}  // namespace

std::unique_ptr<SwayIpc> SwayIpc::connect() {
    const char* path = std::getenv("SWAYSOCK");
    if (path == nullptr || std::strlen(path) >= sizeof(sockaddr_un::sun_path)) return nullptr;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return nullptr;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, path);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return nullptr;
    }
    return std::unique_ptr<SwayIpc>(new SwayIpc(fd));
}

SwayIpc::~SwayIpc() {
    close(fd_);
}

bool SwayIpc::request(std::uint32_t type, const std::string& payload, std::string& reply) {
    char header[kMagicSize + 8];
    std::memcpy(header, kMagic, kMagicSize);
    const auto size = static_cast<std::uint32_t>(payload.size());
    std::memcpy(header + kMagicSize, &size, 4);
    std::memcpy(header + kMagicSize + 4, &type, 4);
    if (!WriteAll(fd_, header, sizeof header) || !WriteAll(fd_, payload.data(), payload.size())) return false;
    if (!ReadAll(fd_, header, sizeof header)) return false;
    std::uint32_t replySize = 0;
    std::memcpy(&replySize, header + kMagicSize, 4);
    reply.resize(replySize);
    return ReadAll(fd_, reply.data(), replySize);
}

std::vector<SwayView> SwayIpc::views() {
    std::vector<SwayView> result;
    std::string reply;
    if (!request(kGetTree, {}, reply)) return result;
    const nlohmann::json tree = nlohmann::json::parse(reply, nullptr, false);
    if (tree.is_object()) Collect(tree, result);
    return result;
}

bool SwayIpc::command(const std::string& command, std::string& error) {
    std::string reply;
    if (!request(kRunCommand, command, reply)) {
        error = "no answer";
        return false;
    }
    const nlohmann::json answer = nlohmann::json::parse(reply, nullptr, false);
    if (answer.is_array() && !answer.empty() && answer[0].value("success", false)) return true;
    error = answer.is_array() && !answer.empty() ? answer[0].value("error", "refused") : "refused";
    return false;
}

bool PressVirtualKey(WlrKeyboard& keyboard, int virtualKey, bool up) {
    // Evdev codes of the keys the tests press.
    static const std::uint32_t kLetters[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                               49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
    static const std::uint32_t kDigits[10] = {11, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    static const std::uint32_t kFunction[12] = {59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 87, 88};
    std::uint32_t code = 0;
    if (virtualKey >= 'A' && virtualKey <= 'Z')
        code = kLetters[virtualKey - 'A'];
    else if (virtualKey >= '0' && virtualKey <= '9')
        code = kDigits[virtualKey - '0'];
    else if (virtualKey >= 0x70 && virtualKey <= 0x7B)
        code = kFunction[virtualKey - 0x70];
    else if (virtualKey == 0x10)
        code = 42;
    else if (virtualKey == 0x11)
        code = 29;
    else if (virtualKey == 0x12)
        code = 56;
    else if (virtualKey == 0x0D)
        code = 28;
    else if (virtualKey == 0x20)
        code = 57;
    else
        return false;
    return keyboard.key(code, up);
}

}  // namespace quill
