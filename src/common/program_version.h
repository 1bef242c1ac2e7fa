#pragma once

#include <string>

namespace quill {

// The build's version as "major.minor.release.build".
std::string GetProgramVersion(int& major, int& minor, int& release, int& build);
std::string GetProgramVersion();

}  // namespace quill
