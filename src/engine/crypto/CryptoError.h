#pragma once

#include <stdexcept>

namespace engine::crypto {

// Every failure of the cipher building blocks: malformed input, bad padding, a failing random source.
class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine::crypto
