// ports/ftp_client.h: read, write and dir? of ftp:// URLs (ports/ftp_client.cpp).
// Uses: ports/protocol_clients.h, ports/port_model.h, core/.
#pragma once

namespace kelpo {

// Installs the ftp:// handlers.
void ftp_client_install();

} // namespace kelpo
