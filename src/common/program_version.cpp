#include "common/program_version.h"

#include "common/version.h"

namespace quill {

std::string GetProgramVersion(int& AMajor, int& AMinor, int& ARelease, int& ABuild) {
    AMajor = build::kVersionMajor;
    AMinor = build::kVersionMinor;
    ARelease = build::kVersionRelease;
    ABuild = build::kVersionBuild;
    return std::to_string(AMajor) + "." + std::to_string(AMinor) + "." + std::to_string(ARelease) + "." +
           std::to_string(ABuild);
}

std::string GetProgramVersion() {
    int major, minor, release, buildNo;
    return GetProgramVersion(major, minor, release, buildNo);
}

}  // namespace quill
