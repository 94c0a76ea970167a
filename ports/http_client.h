// ports/http_client.h: read and load of http:// and https:// URLs through libcurl
// (ports/http_client.cpp).
// Uses: natives/loading.h (the hook URL reads go through), core/.
#pragma once

namespace kelpo {

// Becomes the reader of http:// and https:// URLs; libcurl starts at the first one.
void http_client_install();

} // namespace kelpo
