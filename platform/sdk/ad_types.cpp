/*
 * Joins an error's code and message, such as "-1009 No network".
 */
#include "platform/sdk/ad_types.h"

#include "platform/base/format.h"

namespace platform::sdk {

std::string AdError::ToString() const { return ToInvariantString(code) + " " + message; }

}  // namespace platform::sdk
