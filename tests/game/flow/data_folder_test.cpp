// The saved data folder across starts of the shipped game: what killed writes left behind is
// cleared away, what a running game is writing is not.
#include "game/shipped_game_fixture.h"

#include "engine/prefs/prefs.h"

#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A process that has already ended: its pid names nobody.
pid_t endedProcess() {
    pid_t pid = fork();
    if (pid == 0) _exit(0);
    int status = 0;
    waitpid(pid, &status, 0);
    return pid;
}

} // namespace

TEST_F(ShippedGameTest, StartClearsTheTemporaryFilesOfKilledWritesOnly) {
    // Another instance of the game, still running (it might be half-way through a write).
    pid_t running = fork();
    ASSERT_GE(running, 0);
    if (running == 0) {
        pause();
        _exit(0);
    }
    const std::string dead = std::to_string(endedProcess());
    const std::string dead2 = std::to_string(endedProcess());
    struct File {
        std::string name;
        bool kept;
    };
    const File files[] = {
        {"prefs.json.tmp." + dead, false},
        {"prefs.json.tmp." + dead2, false},
        {"consent.json.tmp." + dead, false},
        {"prefs.json.tmp." + std::to_string(running), true},
        {"prefs.json.tmp." + std::to_string(::getpid()), true},
        {"prefs.json.tmp.backup", true},
        {"notes.tmp.txt", true},
    };
    for (const File& f : files) writeData(f.name, "{\"key\":");
    engine::prefs::Reload();   // as a fresh start finds the folder

    load();
    enterAndShow(0);
    EXPECT_EQ(model().Key(), 0) << "the store itself is read as before";
    for (const File& f : files)
        EXPECT_EQ(std::filesystem::exists(engine::data::path(f.name)), f.kept) << f.name;

    kill(running, SIGKILL);
    int status = 0;
    waitpid(running, &status, 0);
}
