#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace testing_support {

struct ProgramResult {
    int status = -1;     // the exit status; -1 when it could not run or did not exit
    std::string output;  // standard output and standard error together
};

// Runs `program` with `arguments` (already quoted by the caller) through the
// shell and collects what it says.
ProgramResult RunProgram(const std::string& program, const std::string& arguments);

// Sets an environment variable for the programs started while it lives, then puts it back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> saved_;
};

// The report a run printed with `--report -`; a discarded value when there is none.
nlohmann::json ReportIn(const std::string& output);

}  // namespace testing_support
