// --dump-scene: the scene tree as JSON, for checking a run from outside.
//   {"scene": [object...], "persistent": [object...]}
//   object: name, path, active (in hierarchy), activeSelf, position (world units, x y z),
//           anchoredPosition, size (canvas units), rotation (world, degrees), alpha (the
//           Graphic's, else 1), components (type names), children
#pragma once
#include <nlohmann/json.hpp>

#include <string>

nlohmann::json DumpScene();
bool WriteSceneDump(const std::string& path);   // logs and returns false on failure
