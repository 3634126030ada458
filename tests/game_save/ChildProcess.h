#pragma once
// Runs a program the way the interop test and the save benchmark run Mono: without a shell, waited for.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace save_cases {

struct ChildRun {
    /// -1 when the program could not be run to its end.
    int ExitCode = -1;
    /// What it wrote to stdout and stderr.
    std::string Output;
};

/// Runs command[0] with the rest as its arguments; its output goes through `log`.
inline ChildRun RunChild(std::vector<std::string> command, const std::filesystem::path& log) {
    std::vector<char*> argv;
    for (std::string& a : command) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    ChildRun run;
    const pid_t child = fork();
    if (child == 0) {
        const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fd, 1);
        dup2(fd, 2);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) {
        run.ExitCode = WEXITSTATUS(status);
    }
    std::ifstream in(log);
    run.Output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return run;
}

} // namespace save_cases
