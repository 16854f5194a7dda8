/*
 * Plans a path once in SetDestination and walks it a little in each Update. `_path` and
 * `_nextCorner` belong together: while there are corners the index names the one being approached,
 * and remainingDistance relies on it being in range. Arrival or ResetPath empties the path, and
 * later updates then only clear the velocity.
 */
#include <engine/navigation/NavMeshAgent.h>

#include <engine/core/Transform.h>
#include <engine/loop/Time.h>
#include <engine/navigation/NavMesh.h>
#include <engine/serialization/FieldVisitor.h>

bool NavMeshAgent::SetDestination(const Vector3& target) {
    // Planned into a local so that a failure leaves the current walk untouched. A partial path is
    // accepted, and then the agent ends short of `destination()`.
    NavMeshPath path;
    if (!NavMesh::CalculatePath(transform()->position(), target, NavMeshQueryFilter{agentTypeID, areaMask}, path) ||
        path.corners().empty()) {
        return false;
    }
    _destination = target;
    _path = std::move(path);
    // Corner 0 is where the agent stands (snapped onto the surface).
    _nextCorner = _path.corners().size() > 1 ? 1 : 0;
    return true;
}

float NavMeshAgent::remainingDistance() const {
    if (!hasPath()) return 0.0f;
    const std::vector<Vector3>& corners = _path.corners();
    // From (1,0,0) with corners (3,0,0) and (3,0,4) left, the sum is 2 plus 4, so 6.
    float distance = Vector3::Distance(transform()->position(), corners[static_cast<std::size_t>(_nextCorner)]);
    for (std::size_t i = static_cast<std::size_t>(_nextCorner) + 1; i < corners.size(); ++i) {
        distance += Vector3::Distance(corners[i - 1], corners[i]);
    }
    return distance;
}

bool NavMeshAgent::hasPath() const { return !_path.corners().empty(); }

void NavMeshAgent::ResetPath() {
    _path.ClearCorners();
    _nextCorner = 0;
    _velocity = Vector3::zero();
}

void NavMeshAgent::VisitFields(FieldVisitor& visitor) {
    Behaviour::VisitFields(visitor);
    Visit(visitor, "agentTypeID", agentTypeID);
    Visit(visitor, "speed", speed);
    Visit(visitor, "stoppingDistance", stoppingDistance);
    Visit(visitor, "isStopped", isStopped);
    Visit(visitor, "areaMask", areaMask);
}

void NavMeshAgent::Update() {
    _velocity = Vector3::zero();
    if (!hasPath() || isStopped) return;
    const float dt = Time::deltaTime();
    if (remainingDistance() <= stoppingDistance) {
        ResetPath();
        return;
    }
    const std::vector<Vector3>& corners = _path.corners();
    Vector3 position = transform()->position();
    const Vector3 start = position;
    float budget = speed * dt;
    // Walk corner to corner within this frame's distance, never past the
    // point stoppingDistance short of the end.
    while (budget > 0.0f && _nextCorner < static_cast<int>(corners.size())) {
        const Vector3 corner = corners[static_cast<std::size_t>(_nextCorner)];
        const float toCorner = Vector3::Distance(position, corner);
        const bool last = _nextCorner + 1 == static_cast<int>(corners.size());
        // Negative when already inside the stopping distance, hence the clamps to 0 below.
        const float reach = last ? toCorner - stoppingDistance : toCorner;
        if (reach > budget) {
            position = Vector3::MoveTowards(position, corner, budget);
            budget = 0.0f;
            break;
        }
        position = Vector3::MoveTowards(position, corner, std::max(reach, 0.0f));
        // What is left carries over the corner: a budget of 0.35 with a corner 0.2 away leaves
        // 0.15 for the next leg.
        budget -= std::max(reach, 0.0f);
        // Leaves the index on the last corner, where remainingDistance still needs it.
        if (last) break;
        ++_nextCorner;
    }
    transform()->SetPosition(position);
    if (dt > 0.0f) _velocity = (position - start) / dt;
    // The small tolerance lets rounding in the final step still count as arrival.
    if (remainingDistance() <= stoppingDistance + 1.0e-4f) ResetPath();
}
