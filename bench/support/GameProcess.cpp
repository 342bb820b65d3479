#include "GameProcess.h"

#include <chrono>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "DataFolder.h"

extern char** environ;

namespace bench_support {

namespace {

std::filesystem::path GameBinary() {
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "stuntbike";
}

double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; }

}  // namespace

std::string ContentFile(const std::string& relative) {
    return (std::filesystem::path(STUNTBIKE_CONTENT_DIR) / relative).string();
}

std::optional<GameProcess> RunGame(const std::vector<std::string>& arguments) {
    const auto data = DataFolderWithoutProgress("stuntbike-bench-game");
    const auto reportFile = data / "report.json";
    std::filesystem::remove(reportFile);

    std::vector<std::string> command{GameBinary().string()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    for (const std::string& extra : {std::string("--data-dir"), data.string(), std::string("--content-dir"),
                                     std::string(STUNTBIKE_CONTENT_DIR), std::string("--report"), reportFile.string()})
        command.push_back(extra);
    std::vector<char*> argv;
    for (std::string& part : command) argv.push_back(part.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return std::nullopt;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;

    GameProcess run;
    run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.cpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    run.maxRssMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    std::ifstream in(reportFile);
    run.report = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (!run.report.is_object()) return std::nullopt;
    return run;
}

}  // namespace bench_support
