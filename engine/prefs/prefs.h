// Preference store: int, float and string values by key, each write durable at once.
//
// The store is one JSON object (key -> value) in <data dir>/prefs.json. Every write goes to a
// temporary file that is flushed and renamed over the store, so a crash at any moment leaves
// either the old or the new store. A store file that can't be read as a JSON object is renamed
// with a ".bad" suffix (never silently lost), logged, and the game starts from defaults; so is
// one nested deeper than any store can be (see json_file.h). A stored number is read soundly:
// GetInt cuts fractions and saturates at the int range, GetFloat at the float range.
#pragma once
#include <string>

namespace engine {

namespace data {
// The folder for everything the game saves: --data-dir, else $XDG_DATA_HOME/<app>, else
// ~/.local/share/<app>. Created on first use.
void setDir(const std::string& dir);              // overrides the default (command line, tests)
const std::string& dir();                          // the folder, created if missing
std::string path(const std::string& file);         // dir() + "/" + file
// Writes text to path atomically (temp file, fsync, rename). Returns false and logs on failure.
bool writeFileAtomic(const std::string& path, const std::string& text);
bool readFile(const std::string& path, std::string& out);
// Moves a broken file aside to path + ".bad" (or ".bad.N" when taken). Returns the new name.
std::string moveAside(const std::string& path);
// Deletes the temporary files ("<file>.tmp.<pid>") that writers killed mid-write left in the
// folder. A file whose pid is a live process (this one included) may still be being written and
// is left alone. Returns how many were removed. The preference store runs it when it loads.
int removeStaleTemps(const std::string& folder);
} // namespace data

namespace prefs {
int GetInt(const std::string& key, int def = 0);
float GetFloat(const std::string& key, float def = 0.0f);
std::string GetString(const std::string& key, const std::string& def = "");
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
void DeleteAll();
void Save();                                        // writes are already durable; kept for callers
void Reload();                                      // drops the in-memory copy; next read loads the file

// While a Batch lives the store's writes are held back: every change made meanwhile reaches the
// disk in the one atomic write made when the outermost batch ends, so a crash at any moment
// leaves all of them or none. Reads see the changes at once.
class Batch {
public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
};
// How many times this process has written the store file (each one atomic).
int WriteCount();
} // namespace prefs

} // namespace engine
