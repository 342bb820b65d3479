// Building Bullet objects for what joined the world or changed its make-up.
#include <numeric>

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Reflection.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/JointBuilder.h"
#include "engine/physics/internal/Motion.h"
#include "engine/physics/internal/Simulation.h"

namespace engine::physics {

namespace {

// Centre of mass and inertia per unit mass of a body's shapes (poses in the
// body object's frame), each weighing by its volume.
struct MassFrame {
    btTransform principal = btTransform::getIdentity();
    btVector3 inertiaPerMass{1, 1, 1};
};

MassFrame massFrame(const std::vector<std::unique_ptr<ShapeHolder>>& shapes, const std::vector<btTransform>& poses,
                    bool kinematic) {
    MassFrame out;
    if (shapes.empty()) return out;
    if (shapes.size() == 1) {
        // The body's frame is its collider's: Bullet then meets the shape itself, no compound.
        out.principal = poses[0];
        // Kinematic bodies may hold triangle meshes, which have no inertia; they need none.
        if (!kinematic) shapes[0]->shape->calculateLocalInertia(1, out.inertiaPerMass);
        return out;
    }
    if (kinematic) return out;
    const btScalar volume = std::accumulate(shapes.begin(), shapes.end(), btScalar(0),
                                            [](btScalar sum, const auto& s) { return sum + s->volume; });
    btCompoundShape compound(false);
    std::vector<btScalar> masses;
    for (size_t i = 0; i < shapes.size(); ++i) {
        compound.addChildShape(poses[i], shapes[i]->shape.get());
        masses.push_back(volume > 0 ? shapes[i]->volume / volume : btScalar(1) / btScalar(shapes.size()));
    }
    compound.calculatePrincipalAxisTransform(masses.data(), out.principal, out.inertiaPerMass);
    return out;
}

}  // namespace

BodyRecord* Simulation::NearestBody(const Collider& c) const {
    for (const Transform* t = c.transform(); t; t = t->parent())
        if (auto* rb = t->gameObject()->GetComponent<Rigidbody>(); rb && rb->record_) return rb->record_;
    return nullptr;
}

void Simulation::Assemble() {
    for (auto& b : bodies_)
        if (!b->body) Claim(*b);
    std::vector<ColliderRecord*> standalone;
    for (ColliderRecord* r : unplaced_) {
        Place(*r);
        if (!r->placed) standalone.push_back(r);
    }
    unplaced_.clear();
    for (auto& b : bodies_)
        if (b->shapeDirty) BuildBody(*b);
    // Triggers that follow a body need it built.
    for (ColliderRecord* r : standalone) BuildObject(*r);
    ConnectJoints();
    if (bodiesChanged_) SortBodies();
}

void Simulation::PrepareStaticShapes() {
    for (ColliderRecord* r : unplaced_) {
        const Collider& c = *r->collider;
        if (r->placed || r->shape || NearestBody(c)) continue;
        const ColliderGeometry geometry = c.geometry();
        const Vector3 scale = c.transform()->lossyScale();
        r->shape = BuildShape(geometry, scale, false);
        r->preparedFor.emplace(geometry, scale);
    }
}

void Simulation::Claim(BodyRecord& b) {
    for (Collider* c : b.owner->gameObject()->GetComponentsInChildren<Collider>()) {
        ColliderRecord* r = c->record_;
        if (r && r->placed && r->body != &b && NearestBody(*c) == &b) {
            Unplace(*r);
            unplaced_.push_back(r);
        }
    }
}

void Simulation::Place(ColliderRecord& r) {
    const Collider& c = *r.collider;
    r.body = NearestBody(c);
    r.isTrigger = c.isTrigger;
    r.geometry = c.geometry();
    r.material = c.material;
    r.layer = c.gameObject()->layer;
    r.scale = c.transform()->lossyScale();
    if (!r.isTrigger && r.body) {
        r.shape.reset();  // a shape built ahead for it as a static collider
        r.preparedFor.reset();
        r.body->solids.push_back(&r);
        r.body->shapeDirty = true;
        r.placed = true;
    }
}

void Simulation::Unplace(ColliderRecord& r) {
    if (!r.placed) return;
    if (r.object) {
        RemoveObject(r);
    } else if (r.body) {
        auto& solids = r.body->solids;
        auto it = std::find(solids.begin(), solids.end(), &r);
        const auto index = static_cast<size_t>(it - solids.begin());
        *it = nullptr;
        // The compound keeps the shape until the body is rebuilt: it must not name this record.
        if (index < r.body->childShapes.size()) r.body->childShapes[index]->shape->setUserPointer(nullptr);
        r.body->shapeDirty = true;
    }
    r.placed = false;
    r.body = nullptr;
}

void Simulation::BuildObject(ColliderRecord& r) {
    const Transform& t = *r.collider->transform();
    // Bullet cannot move triangle meshes against other meshes: a moving trigger uses its hull.
    const bool prepared =
        !r.body && r.preparedFor && r.preparedFor->first == r.geometry && r.preparedFor->second == r.scale;
    if (!prepared) r.shape = BuildShape(r.geometry, r.scale, r.body != nullptr);
    r.preparedFor.reset();
    r.shape->shape->setUserPointer(&r);
    r.object = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *r.object;
    o.setCollisionShape(r.shape->shape.get());
    o.setUserPointer(&r);
    int flags =
        r.isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    btTransform pose;
    if (r.body) {
        const Transform& bodyTransform = *r.body->owner->transform();
        r.offset = WorldPose(bodyTransform).inverse() * WorldPose(t) * ShapeOffset(r.geometry, r.scale);
        r.watch.Capture(t, &bodyTransform);
        r.body->triggers.push_back(&r);
        pose = r.body->objectPose() * r.offset;
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        o.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        r.watch.Capture(t, nullptr);
        pose = WorldPose(t) * ShapeOffset(r.geometry, r.scale);
        flags |= btCollisionObject::CF_STATIC_OBJECT;
        // Sleeping static objects keep their bounds until the world moves them.
        o.forceActivationState(ISLAND_SLEEPING);
    }
    o.setCollisionFlags(flags);
    o.setWorldTransform(pose);
    o.setInterpolationWorldTransform(pose);
    const LayerBits bits = LayerBitsOf(o, settings_.layers);
    scene_.world().addCollisionObject(&o, bits.group, bits.mask);
    r.placed = true;
    WakeAround(o);
}

void Simulation::RemoveObject(ColliderRecord& r) {
    if (!r.object) return;
    WakeAround(*r.object);
    scene_.world().removeCollisionObject(r.object.get());
    r.object.reset();
    r.shape.reset();
    if (r.body) std::erase(r.body->triggers, &r);
}

void Simulation::BuildBody(BodyRecord& b) {
    const Transform& t = *b.owner->transform();
    const bool built = b.body != nullptr;
    const btTransform objectPose = built ? b.objectPose() : WorldPose(t);
    btVector3 velocity = b.pendingVelocity, angularVelocity = b.pendingAngularVelocity;
    const btVector3 oldCentre = built ? b.body->getCenterOfMassPosition() : objectPose.getOrigin();
    if (built) {
        velocity = b.body->getLinearVelocity();
        angularVelocity = b.body->getAngularVelocity();
        scene_.world().removeRigidBody(b.body.get());
    }

    std::erase(b.solids, nullptr);
    const bool kinematic = b.owner->isKinematic;
    std::vector<std::unique_ptr<ShapeHolder>> shapes;
    std::vector<btTransform> poses;
    const btTransform toBody = WorldPose(t).inverse();
    for (ColliderRecord* s : b.solids) {
        const Transform& ct = *s->collider->transform();
        shapes.push_back(BuildShape(s->geometry, s->scale, !kinematic));
        shapes.back()->shape->setUserPointer(s);
        poses.push_back(toBody * WorldPose(ct) * ShapeOffset(s->geometry, s->scale));
        s->watch.Capture(ct, &t);
    }
    const MassFrame frame = massFrame(shapes, poses, kinematic);
    std::unique_ptr<btCollisionShape> shape;
    if (shapes.empty()) {
        shape = std::make_unique<btEmptyShape>();
    } else if (shapes.size() > 1) {
        auto compound = std::make_unique<btCompoundShape>();
        for (size_t i = 0; i < shapes.size(); ++i)
            compound->addChildShape(frame.principal.inverse() * poses[i], shapes[i]->shape.get());
        shape = std::move(compound);
    }

    // The old shapes go when this scope ends, after the body has let go of them.
    std::unique_ptr<btCollisionShape> oldShape = std::move(b.shape);
    std::vector<std::unique_ptr<ShapeHolder>> oldChildren = std::move(b.childShapes);
    b.shape = std::move(shape);
    b.childShapes = std::move(shapes);
    b.principal = frame.principal;
    b.inertiaPerMass = frame.inertiaPerMass;
    b.unitInertia = b.childShapes.empty();
    btCollisionShape* bodyShape = b.shape ? b.shape.get() : b.childShapes.front()->shape.get();
    if (built) {
        b.body->setCollisionShape(bodyShape);
    } else {
        btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, bodyShape);
        b.body = std::make_unique<btRigidBody>(info);
        b.body->setUserPointer(&b);
    }
    b.body->setCenterOfMassTransform(objectPose * b.principal);
    ApplyMode(b);
    // Keep the motion of the point the centre of mass moved to.
    velocity += angularVelocity.cross(b.body->getCenterOfMassPosition() - oldCentre);
    b.body->setLinearVelocity(velocity * b.body->getLinearFactor());
    b.body->setAngularVelocity(angularVelocity * b.body->getAngularFactor());
    const LayerBits bits = LayerBitsOf(*b.body, settings_.layers);
    scene_.world().addRigidBody(b.body.get(), bits.group, bits.mask);
    b.watch.Capture(t, nullptr);
    b.scale = t.lossyScale();
    b.shapeDirty = false;
    bodiesChanged_ = true;
    WorldChanged();
    for (auto& j : joints_)
        if (j->a == &b || j->b == &b) RefreshFrames(*j);
}

void Simulation::ApplyMode(BodyRecord& b) {
    btRigidBody& body = *b.body;
    b.isKinematic = b.owner->isKinematic;
    int flags = body.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (b.isKinematic) {
        body.setMassProps(0, btVector3(0, 0, 0));
        flags = (flags | btCollisionObject::CF_KINEMATIC_OBJECT) & ~btCollisionObject::CF_STATIC_OBJECT;
    } else {
        ApplyMass(b);
        flags &= ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    }
    body.setCollisionFlags(flags);
    // Gravity, damping and gyroscopic terms are the world's own business (see Motion.h).
    body.setFlags(BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(btVector3(0, 0, 0));
    body.setDamping(0, 0);
    // Whether it may rest is decided once the world's change is taken in (WakeAfterWorldChange).
    body.forceActivationState(DISABLE_DEACTIVATION);
    body.setSleepingThresholds(kRestSpeed, kRestTurn);
    ApplyConstraints(b);
    body.updateInertiaTensor();
}

void Simulation::ApplyMass(BodyRecord& b) {
    b.mass = b.owner->mass;
    const btScalar mass = std::max(b.mass, 1e-7f);
    b.body->setMassProps(mass, b.unitInertia ? btVector3(1, 1, 1) : b.inertiaPerMass * mass);
    b.body->updateInertiaTensor();
}

void Simulation::ApplyConstraints(BodyRecord& b) {
    btRigidBody& body = *b.body;
    b.constraints = b.owner->constraints;
    body.setLinearFactor(LinearFactor(b.constraints));
    body.setAngularFactor(AngularFactor(b.constraints));
    body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
    body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor());
    // Which joint axes the locks hold has changed with them.
    for (auto& j : joints_)
        if (j->constraint && (j->a == &b || j->b == &b)) ApplyAxes(*j, j->axes);
}

void Simulation::ConnectJoints() {
    for (auto& record : joints_) {
        JointRecord& j = *record;
        const Joint& joint = *j.joint;
        const bool moved = j.connectedTo.get() != joint.connectedBody.get() || !(j.anchor == joint.anchor) ||
                           !(j.axis == joint.axis) || !(j.connectedAnchor == joint.connectedAnchor) ||
                           j.autoConfigure != joint.autoConfigureConnectedAnchor ||
                           j.enableCollision != joint.enableCollision;
        if (j.constraint && moved) Disconnect(j, scene_.world());
        if (!j.constraint) TryConnect(j);
    }
}

void Simulation::TryConnect(JointRecord& j) {
    const Joint& joint = *j.joint;
    Rigidbody* own = joint.GetComponent<Rigidbody>();
    Rigidbody* other = joint.connectedBody.get();
    BodyRecord* a = own && own->record_ && own->record_->body ? own->record_ : nullptr;
    BodyRecord* b = other && other->record_ && other->record_->body ? other->record_ : nullptr;
    if (!own && !j.reportedMissingBody) {
        spdlog::error("{} on '{}' needs a Rigidbody on the same object", joint.typeInfo().name,
                      ObjectPath(*joint.gameObject()));
        j.reportedMissingBody = true;
    }
    if (!a || (other && !b) || a == b) return;
    Connect(j, *a, b, scene_.world());
    WorldChanged();
    j.connectedTo = other;
    j.anchor = joint.anchor;
    j.axis = joint.axis;
    j.connectedAnchor = joint.connectedAnchor;
    j.autoConfigure = joint.autoConfigureConnectedAnchor;
    j.enableCollision = joint.enableCollision;
}

void Simulation::UpdateJointAxes() {
    for (auto& record : joints_) {
        JointRecord& j = *record;
        if (!j.constraint) continue;
        const JointAxes axes = j.joint->axes();
        if (!(axes.secondaryAxis == j.axes.secondaryAxis)) {
            Disconnect(j, scene_.world());
            TryConnect(j);
        } else if (!(axes == j.axes)) {
            ApplyAxes(j, axes);
        }
    }
}

}  // namespace engine::physics
