// host/version.h: the product's version texts.
#pragma once

namespace kelpo {

constexpr const char* VERSION = "2.7.8.3.1";
constexpr const char* BUILD_TAG = "zido34-2026-11-29";
constexpr const char* BANNER_FORMAT = "KELPO 2 clone -- %s (%s)\n";

} // namespace kelpo
