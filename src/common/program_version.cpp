#include "common/program_version.h"

#include "common/version.h"

namespace quill {

std::string GetProgramVersion(int& outMajor, int& outMinor, int& outRelease, int& outBuild) {
    outMajor = build::kVersionMajor;
    outMinor = build::kVersionMinor;
    outRelease = build::kVersionRelease;
    outBuild = build::kVersionBuild;
    return std::to_string(outMajor) + "." + std::to_string(outMinor) + "." + std::to_string(outRelease) +
           "." + std::to_string(outBuild);
}

std::string GetProgramVersion() {
    int major, minor, release, buildNo;
    return GetProgramVersion(major, minor, release, buildNo);
}

}  // namespace quill
