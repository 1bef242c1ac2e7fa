#pragma once

#include <string>

namespace quill {

// The build's version as "major.minor.release.build".
std::string GetProgramVersion(int& AMajor, int& AMinor, int& ARelease, int& ABuild);
std::string GetProgramVersion();

}  // namespace quill
