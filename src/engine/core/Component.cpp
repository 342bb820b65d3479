#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/ReflectionBuilder.h"

namespace engine {

const TypeInfo& Component::StaticType() {
    static const TypeInfo info = TypeBuilder<Component>::Build("Component", nullptr, nullptr);
    return info;
}

const std::string& Component::name() const { return owner_->name; }
const std::string& Component::tag() const { return owner_->tag; }
bool Component::CompareTag(std::string_view t) const { return owner_->tag == t; }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!owner_ || !owner_->activeInHierarchy()) return;
    if (enabled)
        Lifecycle::ComponentEnabled(*this);
    else
        Lifecycle::ComponentDisabled(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

}  // namespace engine
