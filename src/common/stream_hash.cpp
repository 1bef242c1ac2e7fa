#include "common/stream_hash.h"

#include <array>
#include <exception>

namespace quill {

namespace {

std::string hashFailedText(const std::string& reason) {
    return "Hash failed.\r\"" + reason + "\"";
}

}  // namespace

bool HashStreamMD5(std::istream& stream, crypto::Md5Digest& digest, std::string& errorText) {
    try {
        if (stream.fail()) {
            errorText = hashFailedText("Stream read error");
            return false;
        }
        crypto::Md5 md5;
        std::array<char, 1024> buffer{};
        for (;;) {
            stream.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            std::streamsize got = stream.gcount();
            if (got > 0)
                md5.update(
                    {reinterpret_cast<const std::uint8_t*>(buffer.data()), static_cast<std::size_t>(got)});
            if (stream.bad()) {
                errorText = hashFailedText("Stream read error");
                return false;
            }
            if (stream.eof()) break;
        }
        stream.clear();
        digest = md5.finish();
        return true;
    } catch (const std::exception& e) {
        errorText = hashFailedText(e.what());
        return false;
    }
}

}  // namespace quill
