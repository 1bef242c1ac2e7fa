#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>

#include "common/stream_hash.h"

namespace quill {
namespace {

std::string hex(const crypto::Md5Digest& d) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (auto b : d) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

TEST(HashStreamMD5, HashesFromTheCurrentPositionToTheEnd) {
    std::istringstream in(
        "skip"
        "abc");
    in.seekg(4);
    crypto::Md5Digest digest{};
    std::string error;
    ASSERT_TRUE(HashStreamMD5(in, digest, error));
    EXPECT_EQ(hex(digest), "900150983cd24fb0d6963f7d28e17f72");
    // The stream stays usable afterwards.
    in.seekg(0);
    EXPECT_TRUE(in.good());
}

TEST(HashStreamMD5, CrossesPieceBoundaries) {
    // 1,000,000 'a' characters, a published MD5 test value, read in many 1024-byte pieces.
    std::istringstream in(std::string(1000000, 'a'));
    crypto::Md5Digest digest{};
    std::string error;
    ASSERT_TRUE(HashStreamMD5(in, digest, error));
    EXPECT_EQ(hex(digest), "7707d6ae4e027c70eea2a935c2296f21");

    std::istringstream empty("");
    ASSERT_TRUE(HashStreamMD5(empty, digest, error));
    EXPECT_EQ(hex(digest), "d41d8cd98f00b204e9800998ecf8427e");
}

// A stream whose reads fail after some bytes.
class FailingBuffer : public std::streambuf {
protected:
    int_type underflow() override {
        if (served_) throw std::runtime_error("device gone");
        served_ = true;
        setg(data_, data_, data_ + 3);
        return traits_type::to_int_type(data_[0]);
    }

private:
    char data_[3] = {'a', 'b', 'c'};
    bool served_ = false;
};

TEST(HashStreamMD5, ReportsAReadError) {
    FailingBuffer buffer;
    std::istream in(&buffer);
    crypto::Md5Digest digest{};
    std::string error;
    EXPECT_FALSE(HashStreamMD5(in, digest, error));
    EXPECT_EQ(error, "Hash failed.\r\"Stream read error\"");
    EXPECT_EQ(kHashErrorCaption, "Hash Error");
}

}  // namespace
}  // namespace quill
