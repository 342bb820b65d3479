#pragma once

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"
#include "engine/core/Statics.h"

namespace engine::xml {
struct Element;
}

namespace game {

// Document stages: the copy shipped with the game, the account document, the game document.
enum class XMLType { local = 0, Acount = 1, Global = 2 };

// Reads the enciphered promotion documents at start-up, one stage after the other, into the
// switchboard HQX_AdIDs; starts the picture loader once all three were read online, then removes
// itself. Lives across scene changes. It reads once per run: a reader that starts after the first
// removes itself (every scene a run may start in carries one).
class HQX_ReaderXMLController : public engine::Behaviour {
    ENGINE_COMPONENT(HQX_ReaderXMLController)
public:
    HQX_ReaderXMLController();

    static engine::Static<engine::Ref<HQX_ReaderXMLController>> instance;

    std::string xmlpath;  // the document being read
    XMLType type_xml = XMLType::local;
    std::string Fullscreen_AdA, Fullscreen_AdB, Fullscreen_AdC, Fullscreen_AdD, Fullscreen_AdE, Fullscreen_AdF;
    std::string ICON_AdA, ICON_AdB, ICON_AdC, ICON_AdD, ICON_AdE, ICON_AdF, ICON_AdG, ICON_AdH, ICON_AdI, ICON_AdJ;
    std::string Game_UR;     // address of the game document
    std::string Account_UR;  // address of the account document
    bool is_Available_adscallerobj = false;

    // Reads one deciphered document of the current stage into the fields and the switchboard.
    // Throws engine::xml::XmlError for text that is not XML. (The reader calls it itself; it is
    // public for the fuzz target.)
    void ReadDocument(const std::string& plainText);

protected:
    void Start() override;

private:
    engine::Routine ReadStages();
    void ReadAddIds(const engine::xml::Element& element);
    void add_adorderHandler(int list, const std::string& value);
    void ApplyCheckAdIcon(const std::string& value);
    void RebuildPromotionLists();
    // After a stage: the next address to read ("" when the documents name none), or nothing when
    // reading ends here.
    std::optional<std::string> NextStage();
    void StartIconLoader();
    void Remove();

    static engine::Static<bool> startedThisRun;
    // The pass phrase of all three documents, a build setting; never logged or shown.
    std::string encryption_password;
};

}  // namespace game
