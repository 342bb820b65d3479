#include "Meaning.h"

#include <cstdio>
#include <map>
#include <regex>

namespace bench_support {

namespace {
std::map<std::string, std::string>& meanings() {
    static std::map<std::string, std::string> all;
    return all;
}
}  // namespace

bool Meaning(const std::string& name, const std::string& text) {
    meanings()[name] = text;
    return true;
}

void PrintMeanings(const std::string& filter) {
    const bool negative = !filter.empty() && filter.front() == '-';
    const std::regex pattern(filter.empty() || filter == "all" ? "." : filter.substr(negative ? 1 : 0));
    for (const auto& [name, text] : meanings())
        if (std::regex_search(name, pattern) != negative) std::printf("%-34s %s\n", name.c_str(), text.c_str());
    std::printf("\n");
}

}  // namespace bench_support
