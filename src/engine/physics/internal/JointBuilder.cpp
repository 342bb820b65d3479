#include "engine/physics/internal/JointBuilder.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletMath.h"

namespace engine::physics {

namespace {

// Share of a locked or limited axis' position error corrected in each sub-step.
constexpr btScalar kStopErp = 0.8f;

// A frame whose x is `axis` and y as close to `secondary` as it can be.
btMatrix3x3 axisFrame(Vector3 axis, Vector3 secondary) {
    btVector3 x = ToBt(axis);
    x = x.fuzzyZero() ? btVector3(1, 0, 0) : x.normalized();
    btVector3 y = ToBt(secondary);
    y -= x * x.dot(y);
    if (y.fuzzyZero()) {
        btVector3 unused;
        btPlaneSpace1(x, y, unused);
    }
    y.normalize();
    const btVector3 z = x.cross(y);
    return btMatrix3x3(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
}

// The world, or a body that moves only in the x-y plane and turns only about z.
bool keepsToPlane(const BodyRecord* b) {
    using RC = RigidbodyConstraints;
    const RigidbodyConstraints plane = RC::FreezePositionZ | RC::FreezeRotationX | RC::FreezeRotationY;
    return !b || (b->constraints & plane) == plane;
}

// Between two bodies that keep to the plane, a row along z, or about an axis in the plane, moves
// nothing: the locks cancel its push on both sides, so it costs solver time for no effect.
std::array<bool, 6> axesHeldByLocks(const JointRecord& j) {
    std::array<bool, 6> held{};
    if (!keepsToPlane(j.a) || !keepsToPlane(j.b)) return held;
    constexpr btScalar kAligned = 1e-6f;
    const btMatrix3x3 frame = j.a->objectPose().getBasis() * j.frameA.getBasis();
    for (int i = 0; i < 3; ++i) {
        const btVector3 axis = frame.getColumn(i);
        held[static_cast<size_t>(i)] = std::fabs(axis.x()) < kAligned && std::fabs(axis.y()) < kAligned;
        held[static_cast<size_t>(i + 3)] = std::fabs(axis.z()) < kAligned;
    }
    return held;
}

btRigidBody& bodyB(const JointRecord& j) { return j.b ? *j.b->body : btTypedConstraint::getFixedBody(); }

btTransform principalB(const JointRecord& j) { return j.b ? j.b->principal : btTransform::getIdentity(); }

}  // namespace

void Connect(JointRecord& j, BodyRecord& a, BodyRecord* b, btDynamicsWorld& world) {
    const Joint& joint = *j.joint;
    j.a = &a;
    j.b = b;
    const Transform& ta = *a.owner->transform();
    const btTransform poseA = a.objectPose();
    const btTransform poseB = b ? b->objectPose() : btTransform::getIdentity();
    const JointAxes axes = joint.axes();
    j.frameA =
        btTransform(axisFrame(joint.axis, axes.secondaryAxis), ToBt(Vector3::Scale(ta.lossyScale(), joint.anchor)));
    // The rest pose is the pose the two have now.
    const btTransform worldFrame = poseA * j.frameA;
    j.frameB = poseB.inverse() * worldFrame;
    Joint& target = *j.joint;
    if (joint.autoConfigureConnectedAnchor) {
        target.connectedAnchor = b ? b->owner->transform()->InverseTransformPoint(FromBt(worldFrame.getOrigin()))
                                   : FromBt(worldFrame.getOrigin());
    } else {
        const Vector3 scaleB = b ? b->owner->transform()->lossyScale() : Vector3::one();
        j.frameB.setOrigin(ToBt(Vector3::Scale(scaleB, joint.connectedAnchor)));
    }
    j.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(*a.body, bodyB(j), a.principal.inverse() * j.frameA,
                                                                    principalB(j).inverse() * j.frameB, RO_XYZ);
    j.constraint->setUserConstraintPtr(&j);
    ApplyAxes(j, axes);
    world.addConstraint(j.constraint.get(), !joint.enableCollision);
}

void Disconnect(JointRecord& j, btDynamicsWorld& world) {
    if (j.constraint) world.removeConstraint(j.constraint.get());
    j.constraint.reset();
    j.a = j.b = nullptr;
}

void ApplyAxes(JointRecord& j, const JointAxes& axes) {
    btGeneric6DofSpring2Constraint& c = *j.constraint;
    j.axes = axes;
    j.measured = false;
    j.heldByLocks = axesHeldByLocks(j);
    for (int i = 0; i < 6; ++i) {
        const JointAxis& axis = j.axes.axes[static_cast<size_t>(i)];
        if (j.heldByLocks[static_cast<size_t>(i)]) {
            j.ranges[static_cast<size_t>(i)] = JointRecord::Range::Fixed;
            c.setLimit(i, 1, -1);
            c.enableSpring(i, false);
            continue;
        }
        const bool driven = axis.motion != ConfigurableJointMotion::Locked &&
                            (axis.drive.positionSpring > 0 || axis.drive.positionDamper > 0);
        const bool limited = !driven && axis.motion == ConfigurableJointMotion::Limited;
        auto& range = j.ranges[static_cast<size_t>(i)];
        range = !limited                      ? JointRecord::Range::Fixed
                : axis.limitSpring.spring > 0 ? JointRecord::Range::Soft
                                              : JointRecord::Range::Hard;
        if (axis.motion == ConfigurableJointMotion::Locked)
            c.setLimit(i, 0, 0);
        else if (driven)
            c.setLimit(i, axis.motion == ConfigurableJointMotion::Limited ? axis.low : 1,
                       axis.motion == ConfigurableJointMotion::Limited ? axis.high : -1);
        else
            c.setLimit(i, 1, -1);  // Bullet's "free"; ranges are switched on near their bounds
        // Bullet's default (0.2) lets a joint on a fast-turning assembly trail by centimetres.
        c.setParam(BT_CONSTRAINT_STOP_ERP, kStopErp, i);
        c.setBounce(i, axis.bounciness);
        c.enableSpring(i, driven);
        if (driven) {
            c.setStiffness(i, axis.drive.positionSpring, false);
            c.setDamping(i, axis.drive.positionDamper, false);
            c.setEquilibriumPoint(i, axis.driveTarget);
        } else if (range == JointRecord::Range::Soft) {
            c.setStiffness(i, axis.limitSpring.spring, false);
            c.setDamping(i, axis.limitSpring.damper, false);
        }
    }
}

void RefreshFrames(JointRecord& j) {
    if (!j.constraint) return;
    j.constraint->setFrames(j.a->principal.inverse() * j.frameA, principalB(j).inverse() * j.frameB);
}

void UpdateRanges(JointRecord& j) {
    if (!j.constraint) return;
    btGeneric6DofSpring2Constraint& c = *j.constraint;
    bool anyRange = false;
    for (const auto range : j.ranges) anyRange |= range != JointRecord::Range::Fixed;
    if (!anyRange) return;
    // Bullet measured the joint while solving the last sub-step; only the first needs it done here.
    if (!j.measured) c.calculateTransforms();
    for (int i = 0; i < 6; ++i) {
        const auto range = j.ranges[static_cast<size_t>(i)];
        if (range == JointRecord::Range::Fixed) continue;
        const JointAxis& axis = j.axes.axes[static_cast<size_t>(i)];
        const btScalar at = i < 3 ? c.getRelativePivotPosition(i) : c.getAngle(i - 3);
        btScalar& last = j.lastAt[static_cast<size_t>(i)];
        if (!j.measured) last = at;
        if (range == JointRecord::Range::Soft) {
            const bool beyond = at > axis.high || at < axis.low;
            c.enableSpring(i, beyond);
            if (beyond) c.setEquilibriumPoint(i, at > axis.high ? axis.high : axis.low);
        } else {
            // Near a bound (within twice the last sub-step's travel) the limit holds; inside it costs nothing.
            const btScalar reach = 2 * std::fabs(at - last) + (i < 3 ? btScalar(0.005) : btScalar(0.02));
            const bool near = at > axis.high - reach || at < axis.low + reach;
            c.setLimit(i, near ? axis.low : 1, near ? axis.high : -1);
        }
        last = at;
    }
    j.measured = true;
}

}  // namespace engine::physics
