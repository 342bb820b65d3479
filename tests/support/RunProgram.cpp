#include "support/RunProgram.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace testing_support {

ProgramResult RunProgram(const std::string& program, const std::string& arguments) {
    const std::string command = "'" + program + "' " + arguments + " 2>&1";
    ProgramResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) result.output.append(buffer.data(), n);
    const int raw = pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

nlohmann::json ReportIn(const std::string& output) {
    // The report's opening brace starts a line of its own; log lines around it do not.
    const auto start = output.find("{\n");
    const auto end = output.rfind("\n}");
    if (start == std::string::npos || end == std::string::npos || end < start)
        return nlohmann::json(nlohmann::json::value_t::discarded);
    return nlohmann::json::parse(output.substr(start, end + 2 - start), nullptr, false);
}

ScopedEnv::ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) saved_ = old;
    setenv(name, value.c_str(), 1);
}

ScopedEnv::~ScopedEnv() {
    if (saved_)
        setenv(name_.c_str(), saved_->c_str(), 1);
    else
        unsetenv(name_.c_str());
}

}  // namespace testing_support
