// Runs the built program the way a tester would, in a folder of this test process's own that
// is removed when the process ends.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace program {

inline std::filesystem::path TempDir() {
    struct Folder {
        std::filesystem::path path;
        ~Folder() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    };
    static Folder folder{std::filesystem::temp_directory_path() / ("tidyhands-app-" + std::to_string(::getpid()))};
    std::filesystem::create_directories(folder.path);
    return folder.path;
}

// Exit code of the program with these arguments (-1 if it didn't exit); its output goes to a
// file, not the test log, and is handed back when asked for.
inline int Run(const std::string& args, std::string* output = nullptr) {
    const std::string out = (TempDir() / "out.txt").string();
    const std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + TIDYHANDS_BIN + "' " + args +
                            " >'" + out + "' 2>&1";
    const int status = std::system(cmd.c_str());
    if (output) {
        std::ifstream f(out);
        output->assign(std::istreambuf_iterator<char>(f), {});
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace program
