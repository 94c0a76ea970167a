// ports/mail_clients.h: pop:// and imap:// reads, and sending through mail ports over
// SMTP (ports/mail_clients.cpp).
// Uses: ports/protocol_clients.h, ports/port_model.h, core/.
#pragma once

namespace kelpo {

// Installs the pop:// and imap:// readers and the mail port hooks.
void mail_clients_install();

} // namespace kelpo
