/*
 * Follows a hit's or contact's collider to its body and transform, giving null when there is no
 * collider.
 */
#include <engine/physics/Collision.h>
#include <engine/physics/RaycastHit.h>

#include <engine/physics/Collider.h>

Rigidbody* RaycastHit::rigidbody() const { return collider != nullptr ? collider->attachedRigidbody() : nullptr; }

Transform* RaycastHit::transform() const { return collider != nullptr ? collider->transform() : nullptr; }

Transform* Collision::transform() const { return collider != nullptr ? collider->transform() : nullptr; }

// An out-of-range index yields a default ContactPoint; with two contacts, -1 and 2 both do.
ContactPoint Collision::GetContact(int index) const {
    if (index < 0 || index >= contactCount()) return {};
    return contacts[static_cast<std::size_t>(index)];
}
