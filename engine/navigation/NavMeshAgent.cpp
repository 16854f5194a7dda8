#include <engine/navigation/NavMeshAgent.h>

#include <engine/serialization/FieldVisitor.h>

bool NavMeshAgent::SetDestination(const Vector3& target) {
    _destination = target;
    return false;
}

float NavMeshAgent::remainingDistance() const { return 0.0f; }
bool NavMeshAgent::hasPath() const { return !_path.corners().empty(); }

void NavMeshAgent::ResetPath() {
    _path.ClearCorners();
    _nextCorner = 0;
}

void NavMeshAgent::VisitFields(FieldVisitor& visitor) {
    Behaviour::VisitFields(visitor);
    Visit(visitor, "agentTypeID", agentTypeID);
    Visit(visitor, "speed", speed);
    Visit(visitor, "stoppingDistance", stoppingDistance);
    Visit(visitor, "isStopped", isStopped);
    Visit(visitor, "areaMask", areaMask);
}

void NavMeshAgent::Update() {}
