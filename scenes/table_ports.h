#pragma once

#include "engine/table_ports.h"

namespace scenes {

// The engine's ports as the table scene fills them: the ads facade, the table's particles, the
// tutorial manager and the deal it plays, and the offers' settings.
engine::TablePorts MakeTablePorts();

}  // namespace scenes
