// ports/sockets.h: TCP and UDP ports and the dns:// reader (ports/sockets.cpp).
// Uses: ports/port_model.h, ports/net_io.h, core/.
#pragma once

namespace kelpo {

// Installs the tcp and udp drivers and openers and the dns:// reader.
void sockets_install();

} // namespace kelpo
