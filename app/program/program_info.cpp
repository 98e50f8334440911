#include "app/program/program_info.h"

namespace torvilek {

// The build states each of them once, for the program and its menu entry alike.
const char* const ProgramInfo::kExecutable = TORVILEK_EXECUTABLE;
const char* const ProgramInfo::kVersion = TORVILEK_VERSION;
const char* const ProgramInfo::kSummary = TORVILEK_SUMMARY;
const char* const ProgramInfo::kLicence = TORVILEK_LICENCE;

}  // namespace torvilek
