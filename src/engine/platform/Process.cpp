#include "engine/platform/Process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <thread>

#include <spdlog/spdlog.h>

extern char** environ;

namespace engine {

namespace {

std::vector<char*> Arguments(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    argv.reserve(command.size() + 1);
    for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    return argv;
}

bool Spawn(const std::vector<std::string>& command, posix_spawn_file_actions_t* actions, pid_t& pid) {
    if (command.empty()) return false;
    std::vector<char*> argv = Arguments(command);
    const int error = posix_spawnp(&pid, argv[0], actions, nullptr, argv.data(), environ);
    if (error != 0) spdlog::warn("cannot start {}: {}", command[0], std::strerror(error));
    return error == 0;
}

int WaitFor(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

}  // namespace

std::optional<std::string> RunAndCapture(const std::vector<std::string>& command) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    pid_t pid = 0;
    const bool started = Spawn(command, &actions, pid);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    std::string output;
    if (started) {
        std::array<char, 4096> buffer{};
        ssize_t n = 0;
        while ((n = read(pipeEnds[0], buffer.data(), buffer.size())) > 0 || (n < 0 && errno == EINTR))
            if (n > 0) output.append(buffer.data(), static_cast<size_t>(n));
    }
    close(pipeEnds[0]);
    if (!started) return std::nullopt;
    const int status = WaitFor(pid);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return output;
}

bool Launch(const std::vector<std::string>& command) {
    pid_t pid = 0;
    if (!Spawn(command, nullptr, pid)) return false;
    std::thread([pid] { WaitFor(pid); }).detach();
    return true;
}

}  // namespace engine
