// What the program says about itself besides its name and the author's credit (those are the
// window's own caption and credit line): the version of this build, one line on what it does,
// and its licence. Standard C++ only, so the command line can print them before any window
// system is touched.
//   ProgramInfo::kVersion -> "1.1.0" (the project's version at build time)
#pragma once

namespace torvilek {

struct ProgramInfo {
    static const char* const kExecutable;
    static const char* const kVersion;
    static const char* const kSummary;
    static const char* const kLicence;
};

}  // namespace torvilek
