#include "engine/sdk/AdNetworkSettings.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/sdk/Masked.h"

namespace engine::sdk {

namespace {

constexpr double kLongestSeconds = 60 * 60;
constexpr std::int64_t kLongestMillis = std::int64_t{1000} * 60 * 60;

double seconds(const SettingsReader& j, std::string_view key, double fallback) {
    return j.Number(key, fallback, 0, kLongestSeconds);
}

// "fill", "fail", a rate, or a list of these taken in turn.
double fillRate(const nlohmann::json& j, const SettingsReader& unit, const std::string& key) {
    if (j == "fill") return 1.0;
    if (j == "fail") return 0.0;
    if (j.is_number() && j.get<double>() >= 0.0 && j.get<double>() <= 1.0) return j.get<double>();
    unit.Fail(key, "expected \"fill\", \"fail\" or a rate from 0 to 1, got " + j.dump());
}

UnitBehaviour unitBehaviour(const SettingsReader& j, UnitBehaviour base) {
    if (const nlohmann::json* fill = j.Find("fill")) {
        base.fills.clear();
        if (fill->is_array()) {
            if (fill->empty()) j.Fail("fill", "expected at least one outcome");
            for (size_t i = 0; i < fill->size(); ++i)
                base.fills.push_back(fillRate((*fill)[i], j, "fill[" + std::to_string(i) + "]"));
        } else {
            base.fills.push_back(fillRate(*fill, j, "fill"));
        }
    }
    base.latency = seconds(j, "latency", base.latency);
    base.error.message = j.Text("error", base.error.message);
    base.error.code = static_cast<int>(j.Int("errorCode", base.error.code, INT32_MIN, INT32_MAX));
    base.failShow = j.Choice("show", base.failShow ? "fail" : "show", {"show", "fail"}) == "fail";
    j.RejectUnknownKeys();
    return base;
}

AdapterStatus adapterStatus(const SettingsReader& j) {
    AdapterStatus status;
    const std::string state = j.Choice("state", "Ready", {"Ready", "NotReady"});
    status.state = state == "Ready" ? AdapterStatus::State::Ready : AdapterStatus::State::NotReady;
    status.description = j.Text("description", state);
    status.latencyMillis = static_cast<int>(j.Int("latencyMillis", 0, 0, kLongestMillis));
    j.RejectUnknownKeys();
    return status;
}

}  // namespace

AdNetworkSettings AdNetworkSettings::From(const SettingsReader& j) {
    AdNetworkSettings out;
    out.seed = static_cast<std::uint32_t>(j.Int("seed", out.seed, 0, UINT32_MAX));
    out.startSeconds = seconds(j, "startSeconds", out.startSeconds);
    out.adSeconds = seconds(j, "adSeconds", out.adSeconds);
    const SettingsReader reward = j.Object("reward");
    out.reward = {reward.Text("type", out.reward.type), reward.Number("amount", out.reward.amount, 0, 1e9)};
    reward.RejectUnknownKeys();
    const SettingsReader adapters = j.Object("adapters");
    for (const std::string& adapter : adapters.Keys())
        out.adapters.adapters[adapter] = adapterStatus(adapters.Object(adapter));
    out.defaultUnit = unitBehaviour(j.Object("defaultUnit"), out.defaultUnit);
    // Units start from the default behaviour; their ids are masked in messages.
    const SettingsReader units = j.Object("units");
    for (const std::string& unit : units.Keys())
        out.units[unit] = unitBehaviour(units.Object(unit, Masked(unit)), out.defaultUnit);
    j.RejectUnknownKeys();
    return out;
}

const UnitBehaviour& AdNetworkSettings::unit(const std::string& unitId) const {
    auto it = units.find(unitId);
    return it == units.end() ? defaultUnit : it->second;
}

}  // namespace engine::sdk
