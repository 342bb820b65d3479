#include "ads/HQX_AdIcon_Shower.h"

#include <exception>
#include <filesystem>

#include "ads/HQX_AdIDs.h"
#include "ads/HQX_DelayedShow.h"
#include "ads/HQX_Links.h"
#include "ads/HQX_PictureCache.h"
#include "ads/HQX_PictureDisplay.h"
#include "ads/HQX_Random.h"
#include "ads/HQX_StorePage.h"
#include "engine/core/Log.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/ui/RawImage.h"

namespace game {

ENGINE_REGISTER_COMPONENT(HQX_AdIcon_Shower, engine::Behaviour) {
    t.field("AdiconSwitch", &HQX_AdIcon_Shower::AdiconSwitch);
    t.method("on_Icon_Click", &HQX_AdIcon_Shower::on_Icon_Click);
    t.method("OnCrossbtn", &HQX_AdIcon_Shower::OnCrossbtn);
    t.method("On_nowObject", &HQX_AdIcon_Shower::On_nowObject);
}

namespace {

constexpr float kShowSeconds = 2.5f;
constexpr float kAfterSwitchSeconds = 1.0f;
constexpr float kClosedSeconds = 10.0f;
constexpr int kStallCycles = 2;
constexpr int kDraws = 5;

std::string PackageOf(const std::string& link) { return Get_package(link, ".").value_or(""); }

}  // namespace

void HQX_AdIcon_Shower::OnEnable() {
    tex = std::make_shared<engine::Image>(250, 250);
    if (auto* raw = GetComponent<engine::RawImage>()) raw->SetEnabled(false);  // until a picture arrives
    try {
        if (HQX_AdIDs::Ads_Purchase) {
            Hide();
            return;
        }
        if (HQX_AdIDs::is_ParsingDone && HQX_AdIDs::checkAdIcon && !HQX_AdIDs::Iconlist->empty()) {
            Choose();
            SwitchStep();
        } else {
            Hide();
        }
    } catch (const std::exception& error) {
        engine::Debug::Log(std::string("ex-") + error.what());
        Hide();
    }
}

void HQX_AdIcon_Shower::Choose() {
    if (AdiconSwitch) {
        if (transform()->childCount() > 0)
            adiconchild = transform()->GetChild(0)->gameObject();
        else
            AdiconSwitch = false;
    }
    if (!HQX_AdIDs::icon_firstload) return;  // nothing cached yet: nothing to show
    temp_iconurl = HQX_AdIDs::icon_iterate ? RandomEntry(HQX_AdIDs::Iconlist) : HQX_AdIDs::Iconlist->front();
    temp_addpackage = PackageOf(temp_iconurl);
    StartDisplay();
    if (!AdiconSwitch) return;
    tempChild_iconurl = temp_iconurl;
    tempChild_addpackage = temp_addpackage;
    Run(Prefetch());
    Run(Cycle());
}

void HQX_AdIcon_Shower::SwitchStep() {
    if (is_childimage) {
        loopturn = 0;
        Advance();
    } else if (loopturn < kStallCycles) {
        ++loopturn;  // rotation rests until the next activation
    } else {
        StopAllCoroutines();
        loopturn = 0;
        Advance();
    }
}

void HQX_AdIcon_Shower::Advance() {
    is_childimage = false;
    const std::string previous = tempChild_iconurl;
    std::string next;
    for (int draw = 0; draw < kDraws && (draw == 0 || next == previous); ++draw)
        next = RandomEntry(HQX_AdIDs::Iconlist);
    tempChild_iconurl = next;
    tempChild_addpackage = PackageOf(next);
    Run(Prefetch());
    Run(Cycle());
}

void HQX_AdIcon_Shower::StartDisplay() {
    Run(ShowPicture({GetComponent<engine::RawImage>(), tex, temp_addpackage, temp_iconurl, HQX_AdIDs::icon_linkKey,
                     [this] { Hide(); }}));
}

engine::Routine HQX_AdIcon_Shower::Prefetch() {
    const auto file = HQX_PictureCache::File(tempChild_addpackage, HQX_AdIDs::icon_linkKey.get());
    if (file && HQX_PictureCache::Cached(*file)) {
        is_childimage = true;
        co_return;
    }
    bool stored = false;
    if (file) {
        const engine::net::Download download = HQX_PictureCache::Fetch(tempChild_iconurl);
        co_await download.Done();
        stored = download.result().ok && HQX_PictureCache::Store(*file, download.result().body);
    }
    if (!stored) {
        engine::Debug::Log("icon not find");
        if (engine::GameObject* child = adiconchild.get()) child->SetActive(false);
    }
    is_childimage = stored;
}

engine::Routine HQX_AdIcon_Shower::Cycle() {
    co_await engine::WaitForSecondsRealtime{kShowSeconds};
    if (is_childimage) {
        temp_iconurl = tempChild_iconurl;
        temp_addpackage = tempChild_addpackage;
        StartDisplay();
    }
    co_await engine::WaitForSecondsRealtime{kAfterSwitchSeconds};
    SwitchStep();
}

void HQX_AdIcon_Shower::Run(engine::Routine routine) {
    // A routine that hid the widget has stopped it: later steps of the same call start nothing.
    if (gameObject()->activeInHierarchy()) StartCoroutine(std::move(routine));
}

void HQX_AdIcon_Shower::Hide() { gameObject()->SetActive(false); }

void HQX_AdIcon_Shower::on_Icon_Click() { OpenStorePage(temp_addpackage); }

void HQX_AdIcon_Shower::OnCrossbtn() {
    if (!gameObject()->activeInHierarchy()) return;
    Hide();
    // An inactive widget runs nothing of its own, so another object waits for it.
    HQX_DelayedShow::After(kClosedSeconds, *this);
}

void HQX_AdIcon_Shower::On_nowObject() { gameObject()->SetActive(true); }

}  // namespace game
