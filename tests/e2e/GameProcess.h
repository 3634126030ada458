/*
 * Finds the game executable and runs a program to its end, handing back only an exit code while
 * the output goes to a log file. RunProgram blocks until the child exits, so the log can be read
 * once it returns.
 */
#pragma once
// Runs the real game executable for the end-to-end tests.
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace e2e {

inline std::filesystem::path Executable() {
#ifdef AISLEWISE_EXECUTABLE
    return AISLEWISE_EXECUTABLE;
#else
    // With the error code a failed read gives an empty path instead of throwing. From /b/tests/t
    // the result is /b/app/aislewise.
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec).parent_path().parent_path() / "app" / "aislewise";
#endif
}

inline bool IsOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    size_t start = 0;
    // An empty PATH or a trailing colon gives one last empty entry, which is skipped.
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!dir.empty() && ::access((std::filesystem::path(dir) / program).c_str(), X_OK) == 0)
            return true;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return false;
}

/// Runs the program with its output in `logFile`; the exit code, or -1 when it could not be run.
inline int RunProgram(std::vector<std::string> args, const std::filesystem::path& logFile) {
    // These pointers reach into args, which must outlive the spawn and hold at least the program
    // name.
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Must follow the open, so that stderr joins the log rather than the inherited stdout.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) < 0)
        return -1;
    // A child ended by a signal has no exit code and also gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace e2e
