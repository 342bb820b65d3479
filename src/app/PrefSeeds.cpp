#include "PrefSeeds.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <type_traits>
#include <variant>

#include "engine/storage/KeyValueStore.h"

namespace app {

namespace {

template <class Number>
bool Whole(std::string_view text, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

engine::StoreValue ValueOf(std::string_view text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        return std::string(text.substr(1, text.size() - 2));
    if (int whole = 0; Whole(text, whole)) return whole;
    if (float decimal = 0.0f; Whole(text, decimal) && std::isfinite(decimal)) return decimal;
    return std::string(text);
}

}  // namespace

PrefSeed ParsePrefSeed(std::string_view text) {
    const size_t equals = text.find('=');
    if (equals == std::string_view::npos)
        throw std::invalid_argument("expected KEY=VALUE, got \"" + std::string(text.substr(0, 40)) + "\"");
    if (equals == 0) throw std::invalid_argument("the key before \"=\" is empty");
    return {std::string(text.substr(0, equals)), ValueOf(text.substr(equals + 1))};
}

void SeedPrefs(engine::KeyValueStore& store, const std::vector<PrefSeed>& seeds) {
    {
        engine::StoreBatch batch(store);
        for (const PrefSeed& seed : seeds) {
            std::visit(
                [&](const auto& value) {
                    using T = std::decay_t<decltype(value)>;
                    if constexpr (std::is_same_v<T, int>)
                        store.SetInt(seed.key, value);
                    else if constexpr (std::is_same_v<T, float>)
                        store.SetFloat(seed.key, value);
                    else
                        store.SetString(seed.key, value);
                },
                seed.value);
        }
    }
    store.ForgetChanges();
}

}  // namespace app
