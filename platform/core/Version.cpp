/*
 * Returns the version text that the build defines as VNQB_VERSION.
 */
#include "platform/core/Version.h"

namespace vn {
std::string LibraryVersion() { return VNQB_VERSION; }
}  // namespace vn
