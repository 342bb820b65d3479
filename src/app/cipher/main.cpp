// stuntbike-cipher encrypt|decrypt: standard input to standard output, for content authors.
// The pass phrase comes from the environment so that it stays out of shell history and process lists.
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>
#include <iterator>
#include <string>

#include "ads/StringCipher.h"

namespace {

constexpr const char* kPassPhraseVariable = "STUNTBIKE_DOC_PASS";
constexpr int kFailure = 1;
constexpr int kUsageError = 2;

std::string readAll(std::istream& in) { return {std::istreambuf_iterator<char>(in), {}}; }

int Run(int argc, char** argv) {
    CLI::App app{std::string("Enciphers or deciphers a house-ad document from standard input to standard output.\n"
                             "The pass phrase is read from the environment variable ") +
                 kPassPhraseVariable + "."};
    std::string mode;
    app.add_option("mode", mode, "encrypt or decrypt")->required()->check(CLI::IsMember({"encrypt", "decrypt"}));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : kUsageError;
    }

    const char* passPhrase = std::getenv(kPassPhraseVariable);
    if (passPhrase == nullptr || *passPhrase == '\0') {
        std::cerr << "stuntbike-cipher: set " << kPassPhraseVariable << " to the documents' pass phrase\n";
        return kFailure;
    }

    const std::string input = readAll(std::cin);
    try {
        if (mode == "encrypt")
            std::cout << game::StringCipher::Encrypt(input, passPhrase) << '\n';
        else
            std::cout << game::StringCipher::DecryptOrThrow(input, passPhrase);
    } catch (const engine::crypto::CryptoError& error) {
        std::cerr << "stuntbike-cipher: cannot " << mode << ": " << error.what() << '\n';
        return kFailure;
    }
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "stuntbike-cipher: cannot write standard output\n";
        return kFailure;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {  // out of memory, or a stream that throws
        std::cerr << "stuntbike-cipher: " << error.what() << '\n';
        return kFailure;
    }
}
