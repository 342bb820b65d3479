#include "engine/physics/internal/TransformWatch.h"

#include <cstring>

namespace engine::physics {

static_assert(sizeof(Vector3) == 12 && sizeof(Quaternion) == 16, "compared as bytes");

void TransformWatch::Capture(const Transform& from, const Transform* until) {
    count_ = 0;
    far_.clear();
    for (const Transform* t = &from; t && t != until; t = t->parent()) {
        const Link link{t, t->parent(), {t->localPosition(), t->localRotation(), t->localScale()}};
        if (count_ < kInline)
            near_[count_] = link;
        else
            far_.push_back(link);
        ++count_;
    }
}

bool TransformWatch::Changed(const Transform& from, const Transform* until) const {
    const Transform* t = &from;
    for (size_t i = 0; i < count_; ++i) {
        const Link& link = at(i);
        // Stored pointers are only compared, never followed: the old parent may be gone.
        const Local now{t->localPosition(), t->localRotation(), t->localScale()};
        // Bit for bit on purpose: any change at all, -0 for 0 included, counts as a move.
        if (t != link.transform || t->parent() != link.parent ||
            std::memcmp(&now, &link.local, sizeof now) != 0)  // NOLINT(bugprone-suspicious-memory-comparison)
            return true;
        t = t->parent();
    }
    return t != until;
}

}  // namespace engine::physics
