// text/port_fields.h: the words of a native port, in their fixed order: the port model
// makes them, mold writes them in this order.
#pragma once

namespace kelpo {

constexpr int PORT_FIELD_COUNT = 45;
extern const char* const port_field_names[PORT_FIELD_COUNT];

} // namespace kelpo
