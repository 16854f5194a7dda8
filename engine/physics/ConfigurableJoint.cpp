/*
 * Passes the joint's frame, target rotation and connected body to a field visitor, after the base
 * component's own fields.
 */
#include <engine/physics/ConfigurableJoint.h>

#include <engine/physics/Rigidbody.h>
#include <engine/serialization/FieldVisitor.h>

void ConfigurableJoint::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    Visit(visitor, "axis", axis);
    Visit(visitor, "secondaryAxis", secondaryAxis);
    Visit(visitor, "targetRotation", targetRotation);
    Visit(visitor, "connectedBody", connectedBody);
}
