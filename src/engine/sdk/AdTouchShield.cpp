#include "engine/sdk/AdTouchShield.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/sdk/AdLayout.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/AdTouchArea.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::sdk {

namespace {

// Anchors are fractions of the screen counted from the bottom left.
void Cover(AdTouchArea& area, const ScreenRect& r, Vector2 screen) {
    RectTransform& rect = area.rectTransform();
    rect.anchorMin = {r.min.x / screen.x, 1.0f - r.max.y / screen.y};
    rect.anchorMax = {r.max.x / screen.x, 1.0f - r.min.y / screen.y};
    rect.anchoredPosition = Vector2::zero();
    rect.sizeDelta = Vector2::zero();
    area.gameObject()->SetActive(true);
}

}  // namespace

void AdTouchShield::Follow(const std::shared_ptr<AdNetwork>& network, Vector2 screen) {
    if (screen.x <= 0 || screen.y <= 0) return;
    std::vector<ScreenRect> covered;
    if (network->fullScreen())
        covered.push_back({Vector2::zero(), screen});
    else
        for (const auto& banner : network->visibleBanners())
            covered.push_back(AdLayout::Banner(banner.size, banner.position, screen));
    if (covered.empty() && !canvas_) return;
    for (size_t i = 0; i < covered.size(); ++i) Cover(Area(i, network), covered[i], screen);
    for (size_t i = covered.size(); i < areas_.size(); ++i)
        if (AdTouchArea* idle = areas_[i].get()) idle->gameObject()->SetActive(false);
}

AdTouchArea& AdTouchShield::Area(size_t index, const std::shared_ptr<AdNetwork>& network) {
    if (!canvas_) {
        GameObject* root = GameObject::Create("AdTouchShield");
        root->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
        DontDestroyOnLoad(root);
        canvas_ = root;
        areas_.clear();
    }
    while (areas_.size() <= index) {
        GameObject* object = GameObject::Create("AdTouchArea");
        object->transform()->SetParent(canvas_->transform(), false);
        auto* area = object->AddComponent<AdTouchArea>();
        area->network = network;
        areas_.emplace_back(area);
    }
    return *areas_[index].get();
}

}  // namespace engine::sdk
