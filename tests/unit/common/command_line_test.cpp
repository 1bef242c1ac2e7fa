#include <gtest/gtest.h>

#include "common/command_line.h"

namespace quill {
namespace {

TEST(GetCmdLineValue, FindsTheSwitchAndItsValue) {
    struct Case {
        std::vector<std::string> params;
        const char* sw;
        bool found;
        const char* value;
    };
    const Case cases[] = {
        {{"/FACE=:/tmp/a.face"}, "face=", true, "/tmp/a.face"},
        {{"-face=/tmp/a.face"}, "face=", true, "/tmp/a.face"},
        {{"-face=::x"}, "face=", true, ":x"},  // only one colon is skipped
        {{"-file=", "cfg.quillane"}, "file=", true, "cfg.quillane"},
        {{"-file=", "/cfg.quillane"}, "file=", true, "/cfg.quillane"},  // an absolute path is a value
        {{"-file=", "-face=x"}, "file=", true, ""},                     // the next parameter is a switch
        {{"-file="}, "file=", true, ""},                                // nothing follows
        {{"file=/x", "face=/y"}, "file=", false, "kept"},               // no leading - or /
        {{"-face=a", "-face=b"}, "face=", true, "a"},                   // the first one wins
        {{"x", "/file=a", "-face=b"}, "face=", true, "b"},
        {{}, "face=", false, "kept"},
    };
    for (const auto& c : cases) {
        std::string value = "kept";
        EXPECT_EQ(GetCmdLineValue(c.params, c.sw, value), c.found) << c.sw;
        EXPECT_EQ(value, c.value);
    }
}

}  // namespace
}  // namespace quill
