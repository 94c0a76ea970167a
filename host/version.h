// host/version.h: the product's version texts, the only place they are written.
#pragma once

namespace kelpo {

constexpr const char* VERSION = "2.7.8.3.1";
constexpr const char* CORE_VERSION = "2.7.8";
constexpr const char* BUILD_DATE = "1-Jan-2011/16:39:07-8:00";
constexpr const char* BUILD_TAG = "zido34-2026-11-29";
constexpr const char* BANNER_FORMAT = "KELPO 2 clone -- %s (%s)\n";

} // namespace kelpo
