// A bare SDL program's start-up: the subsystems and fonts the headless program brings up,
// opened and closed again with SDL alone. Benchmarks measure the program against it.
#pragma once

namespace engine::platform {
int BareSdlStartup();   // 0 on success
} // namespace engine::platform
