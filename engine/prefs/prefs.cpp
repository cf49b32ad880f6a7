/*
 * Keeps the preferences in one in-memory JSON object and rewrites the whole file after a change,
 * unless a batch holds the write back. Getters and setters go through store(), which loads the
 * file on first use, after Reload, or when the path has changed. Setters then call persist(),
 * which passes the dumped text to writeFileAtomic. The data functions supply the folder, the
 * atomic write, and the handling of broken and leftover files. All state sits in plain globals
 * without a lock, so use it from one thread at a time.
 */
#include "engine/prefs/prefs.h"

#include "engine/log/log.h"
#include "engine/prefs/json_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace engine {

namespace data {
namespace {
std::string g_dir;
bool g_created = false;

// A variable that is set but empty counts as unset. With neither available the folder is
// ./.local/share/tidyhands, relative to the working directory.
std::string defaultDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/tidyhands";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/tidyhands";
}
} // namespace

void setDir(const std::string& d) {
    g_dir = d;
    // Makes the next dir() call create the new folder.
    g_created = false;
}

const std::string& dir() {
    if (g_dir.empty()) g_dir = defaultDir();
    if (!g_created) {
        std::error_code ec;
        fs::create_directories(g_dir, ec);
        if (ec) log::error("DATA: can't create data folder " + g_dir + ": " + ec.message());
        // Set even after a failure, so the error is logged once per folder and not on every path
        // lookup.
        g_created = true;
    }
    return g_dir;
}

std::string path(const std::string& file) { return dir() + "/" + file; }

bool writeFileAtomic(const std::string& target, const std::string& text) {
    // Kept beside the target because rename is atomic only within one file system. The pid stops
    // two processes from sharing a temporary file and tells removeStaleTemps whose it is.
    std::string tmp = target + ".tmp." + std::to_string(::getpid());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        log::error("DATA: can't write " + tmp + ": " + std::strerror(errno));
        return false;
    }
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        // write may take fewer bytes than asked: if 6 of 10 are taken, p moves on by 6 and the
        // next pass offers the last 4.
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            log::error("DATA: write failed for " + tmp + ": " + std::strerror(errno));
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        log::error("DATA: flush failed for " + tmp + ": " + std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    // Must come after the flush; renaming first could leave the store's name on incomplete data
    // after a power cut.
    if (::rename(tmp.c_str(), target.c_str()) != 0) {
        log::error("DATA: rename failed for " + target + ": " + std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    // Make the rename itself durable.
    std::string parent = fs::path(target).parent_path().string();
    int dfd = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

// out is left untouched when the file can't be opened.
bool readFile(const std::string& p, std::string& out) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

std::string moveAside(const std::string& p) {
    std::string dst = p + ".bad";
    // A rename would replace an earlier broken file, so the first free name is used: .bad, then
    // .bad.1, then .bad.2.
    for (int i = 1; fs::exists(dst); ++i) dst = p + ".bad." + std::to_string(i);
    std::error_code ec;
    fs::rename(p, dst, ec);
    if (ec) {
        log::error("DATA: can't move " + p + " aside: " + ec.message());
        return {};
    }
    return dst;
}
namespace {
// The pid in "<file>.tmp.<pid>", or 0 when the name is not one of ours.
pid_t tempWriterPid(const std::string& name) {
    static const std::string kMark = ".tmp.";
    size_t at = name.rfind(kMark);
    if (at == std::string::npos || at == 0) return 0;
    std::string digits = name.substr(at + kMark.size());
    // "prefs.json.tmp.4321" gives 4321. At most nine digits are accepted, so the number fits a
    // 32-bit pid and stol can't throw.
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
    return static_cast<pid_t>(std::stol(digits));
}

bool processAlive(pid_t pid) {
    if (pid == ::getpid()) return true;
    // EPERM: it exists, it just isn't ours to signal.
    return ::kill(pid, 0) == 0 || errno == EPERM;
}
} // namespace

int removeStaleTemps(const std::string& folder) {
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // Errors on a single file get their own codes, because ec steers the loop and setting it
        // would end the scan.
        std::error_code typeEc;
        if (!it->is_regular_file(typeEc)) continue;
        const std::string name = it->path().filename().string();
        pid_t pid = tempWriterPid(name);
        // A pid since reused by another process counts as alive, so its file stays until a later
        // scan.
        if (pid <= 0 || processAlive(pid)) continue;
        std::error_code rmEc;
        if (fs::remove(it->path(), rmEc)) {
            ++removed;
            log::info("DATA: removed " + name + ", left by a write that never finished");
        } else if (rmEc) {
            log::warning("DATA: can't remove " + name + ": " + rmEc.message());
        }
    }
    return removed;
}
} // namespace data

namespace prefs {
namespace {
nlohmann::json g_store;
bool g_loaded = false;
std::string g_loadedFrom;

std::string storePath() { return data::path("prefs.json"); }

nlohmann::json& store() {
    std::string p = storePath();
    // The path is part of the test, so a setDir call switches to the other store without a Reload.
    if (g_loaded && g_loadedFrom == p) return g_store;
    g_loaded = true;
    g_loadedFrom = p;
    // In place before anything is read, so the early returns below hand out an empty object and
    // not the previous store's values.
    g_store = nlohmann::json::object();
    // Writes killed half-way leave their temporary files behind; without this they pile up.
    data::removeStaleTemps(fs::path(p).parent_path().string());
    std::string text;
    if (!data::readFile(p, text)) return g_store;   // no store yet: defaults
    nlohmann::json parsed = data::parseJson(text);
    if (parsed.is_discarded() || !parsed.is_object()) {
        std::string aside = data::moveAside(p);
        log::error("PREFS: store file is not valid, moved aside to " + aside + "; starting from defaults");
        return g_store;
    }
    g_store = std::move(parsed);
    return g_store;
}

int g_batchDepth = 0;
bool g_held = false;   // a write was held back by a batch
int g_writes = 0;

void persist() {
    if (g_batchDepth > 0) {
        g_held = true;
        return;
    }
    ++g_writes;
    data::writeFileAtomic(storePath(), store().dump());
}
} // namespace

int GetInt(const std::string& key, int def) {
    auto& s = store();
    // find and not [], which would insert a null entry for a missing key.
    auto it = s.find(key);
    if (it == s.end()) return def;
    // A stored 2.9 comes back as 2 and 5000000000 as 2147483647; a string or a bool gives def.
    return data::toInt(*it, def);
}
float GetFloat(const std::string& key, float def) {
    auto& s = store();
    auto it = s.find(key);
    if (it == s.end()) return def;
    return data::toFloat(*it, def);
}
std::string GetString(const std::string& key, const std::string& def) {
    auto& s = store();
    auto it = s.find(key);
    // Nothing is converted: a number stored under this key also gives def.
    if (it == s.end() || !it->is_string()) return def;
    return it->get<std::string>();
}
void SetInt(const std::string& key, int value) { store()[key] = value; persist(); }
void SetFloat(const std::string& key, float value) { store()[key] = static_cast<double>(value); persist(); }
void SetString(const std::string& key, const std::string& value) { store()[key] = value; persist(); }
bool HasKey(const std::string& key) { return store().contains(key); }
void DeleteKey(const std::string& key) {
    // Deleting a key that isn't there costs no disk write.
    if (store().erase(key) > 0) persist();
}
void DeleteAll() { store() = nlohmann::json::object(); persist(); }
void Save() {}
void Reload() { g_loaded = false; }

Batch::Batch() { ++g_batchDepth; }
Batch::~Batch() {
    // With two nested batches the inner end takes the depth from 2 to 1 and returns; the outer one
    // reaches 0 and writes once, however many changes were made. If nothing was held back, nothing
    // is written.
    if (--g_batchDepth > 0 || !g_held) return;
    g_held = false;
    persist();
}
int WriteCount() { return g_writes; }
} // namespace prefs

} // namespace engine
