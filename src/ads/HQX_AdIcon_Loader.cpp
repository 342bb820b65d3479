#include "ads/HQX_AdIcon_Loader.h"

#include <filesystem>

#include "ads/HQX_AdIDs.h"
#include "ads/HQX_Links.h"
#include "ads/HQX_PictureCache.h"
#include "engine/core/BackgroundJob.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/ReflectionBuilder.h"

namespace game {

ENGINE_REGISTER_COMPONENT(HQX_AdIcon_Loader, engine::Behaviour) {}

// Persistent from the first moment: a scene load before the loader's first frame must not end it.
void HQX_AdIcon_Loader::Awake() { engine::DontDestroyOnLoad(gameObject()); }

void HQX_AdIcon_Loader::Start() {
    icon_linkKey = "#icon";
    fullinters_linkKey = "%fulladd";
    StartCoroutine(Cache({HQX_AdIDs::Iconlist, &HQX_AdIcon_Loader::iterateicon, &HQX_AdIcon_Loader::temp_iconlink,
                          &HQX_AdIcon_Loader::icon_linkKey, HQX_AdIDs::icon_firstload, HQX_AdIDs::icon_iterate,
                          /*endsLoader=*/true}));
    StartCoroutine(Cache({HQX_AdIDs::FullInst_list, &HQX_AdIcon_Loader::iteratefullinters,
                          &HQX_AdIcon_Loader::temp_fullinterslink, &HQX_AdIcon_Loader::fullinters_linkKey,
                          HQX_AdIDs::fullinters_firstload, HQX_AdIDs::fullinters_iterate, /*endsLoader=*/false}));
}

engine::Routine HQX_AdIcon_Loader::Cache(Chain chain) {
    if (!HQX_AdIDs::checkAdIcon || chain.list->empty()) co_return;
    int& position = this->*chain.position;
    while (position < static_cast<int>(chain.list->size())) {
        std::string& link = this->*chain.current;
        link = chain.list.get()[static_cast<std::size_t>(position)];
        const auto file = HQX_PictureCache::File(Get_package(link, ".").value_or(""), this->*chain.key);
        if (!file) {
            engine::Debug::Log("Icon not find.");
            co_return;
        }
        // Pictures decode off the main thread, so a ride never stalls on them.
        const engine::BackgroundJob<std::shared_ptr<engine::Image>> cached(
            [path = *file] { return HQX_PictureCache::Cached(path); });
        co_await cached.Done();
        if (!cached.result()) {
            const engine::net::Download download = HQX_PictureCache::Fetch(link);
            co_await download.Done();
            std::shared_ptr<engine::Image> stored;
            if (download.result().ok) {
                const engine::BackgroundJob<std::shared_ptr<engine::Image>> store(
                    [path = *file, body = download.result().body] { return HQX_PictureCache::Store(path, body); });
                co_await store.Done();
                stored = store.result();
            }
            if (!stored) {
                engine::Debug::Log("Icon not find.");
                co_return;
            }
        }
        if (position == 0) chain.firstLoaded = true;
        ++position;
    }
    chain.allProcessed = true;
    if (chain.endsLoader) {
        // The whole loader goes, an unfinished full-screen chain with it.
        engine::Destroy(gameObject());
        StopAllCoroutines();
    }
}

}  // namespace game
