#pragma once

#include <string>
#include <vector>

#include "ads/AdOrderHandler.h"
#include "engine/core/Statics.h"

namespace game {

// The house-ad switchboard, shared for the whole run: what the promotion documents enabled, what
// the picture cache holds so far, and the ad-order table the performance probe reads.
struct HQX_AdIDs {
    // Suffixes of cached pictures ("#icon", "%fulladd"), set when the document reader starts.
    static engine::Static<std::string> icon_linkKey;
    static engine::Static<std::string> fullinters_linkKey;
    // The analytics back end is ready: device-performance events may be sent. Analytics publishes it.
    static engine::Static<bool>& Check_Firebase;
    // House ads enabled by the documents.
    static engine::Static<bool> checkAdIcon;
    // The first picture of each list is in the cache.
    static engine::Static<bool> icon_firstload;
    static engine::Static<bool> fullinters_firstload;
    // Every picture of each list has been processed.
    static engine::Static<bool> icon_iterate;
    static engine::Static<bool> fullinters_iterate;
    // The last document stage was read.
    static engine::Static<bool> is_ParsingDone;
    // Promotion links (download address "/" package id "." extension) of apps not installed.
    static engine::Static<std::vector<std::string>> Iconlist;
    static engine::Static<std::vector<std::string>> FullInst_list;
    // House ads off for this run; only the performance probe sets it.
    static engine::Static<bool> Ads_Purchase;
    static engine::Static<AdOrderHandler> adorderhandler;
};

}  // namespace game
