// House-ad documents from outside: deciphering, then reading the XML into the switchboard at each
// stage. Random bytes seldom decipher, so the input is read both as a cipher text and as the plain
// document; its first byte picks the stage.
#include <string>

#include "ads/HQX_ReaderXMLController.h"
#include "ads/StringCipher.h"
#include "engine/core/GameObject.h"
#include "engine/xml/XmlDocument.h"
#include "support/Scratch.h"

namespace {

constexpr const char* kPassPhrase = "FuzzPassPhrase1";

// The reader is never started, so it reads only what it is given.
game::HQX_ReaderXMLController& Reader() {
    fuzz::QuietApplication();
    static game::HQX_ReaderXMLController* reader =
        engine::GameObject::Create("Reader")->AddComponent<game::HQX_ReaderXMLController>();
    return *reader;
}

void Read(game::HQX_ReaderXMLController& reader, const std::string& text) {
    try {
        reader.ReadDocument(text);
    } catch (const engine::xml::XmlError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    game::HQX_ReaderXMLController& reader = Reader();
    reader.type_xml = static_cast<game::XMLType>(data[0] % 3);
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    Read(reader, game::StringCipher::Decrypt(text, kPassPhrase));
    Read(reader, text);
    return 0;
}
