/*
 * Tracks the copies of one template in three lists: all copies, those ready and those taken. A
 * take moves the front ready copy to the taken list, after making one if none is ready. A return
 * starts in Poolable, which deactivates the object and asks its pool to move it back under the
 * container. Copies hold their pool weakly and the pool holds them by Ref, so either side can
 * disappear first and the code tests for that.
 */
#include "core/services/pools/Pool.h"

#include "core/app/EngineConstants.h"
#include "core/util/Debug.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/math/Vector3.h>
#include <engine/scene/SceneManager.h>
#include <engine/serialization/Instantiate.h>
#include <engine/serialization/TypeRegistry.h>

#include <algorithm>
#include <cassert>
#include <stdexcept>
#include <typeinfo>

namespace Vantu {

namespace {

const Vector3 PARKING_POSITION{-100.0f, -100.0f, -100.0f};

// Compares ids, not pointers, so an entry can still be matched after its object is gone.
bool Holds(const std::vector<Ref<Pool::Poolable>>& list, InstanceId id) {
    return std::any_of(list.begin(), list.end(), [id](const Ref<Pool::Poolable>& e) { return e.id() == id; });
}

void Remove(std::vector<Ref<Pool::Poolable>>& list, InstanceId id) {
    std::erase_if(list, [id](const Ref<Pool::Poolable>& e) { return e.id() == id; });
}

std::string ClassNameOf(const Pool::Poolable& poolable) {
    std::string name = TypeRegistry::NameOf(std::type_index(typeid(poolable)));
    return name.empty() ? std::string(poolable.TypeName()) : name;
}

}  // namespace

// --- Poolable -------------------------------------------------------------

void Pool::Poolable::OnReturnedToPool() {
    Pool* pool = GetPool();
    // A copy its pool no longer lists, as after DestroyPool, is not taken back.
    if (pool != nullptr && pool->ContainsElement(this)) pool->ReturnElement(this);
}

void Pool::Poolable::TakenFromPool() {
    gameObject()->SetActive(true);
    OnTakeFromPool();
}

void Pool::Poolable::ReturnToPool() {
    if (!Object::IsAlive(GetInstanceID())) return;
    GameObject* owner = gameObject();
    if (owner == nullptr || !Object::IsAlive(owner->GetInstanceID())) return;
    owner->SetActive(false);
    OnReturnedToPool();
}

void Pool::Poolable::SetPool(Pool* pool) {
    // If no shared_ptr owns the pool, weak_from_this is empty: GetPool then gives null and the
    // copy never returns to the ready list.
    _pool = pool != nullptr ? pool->weak_from_this() : std::weak_ptr<Pool>();
}

// --- Pool -----------------------------------------------------------------

Pool::Pool(Poolable* reference) : _reference(reference) {
    if (reference == nullptr) throw std::runtime_error("Poolable null");
    // Read once, so the answer outlives the template.
    _isManualLoadPool = reference->IsManualFill();
    CreateContainer();
}

Pool::~Pool() = default;

Pool::Poolable* Pool::TakeElement(const std::function<void(Poolable*)>& preCreate) {
    Poolable* element = TakeOldestReady();
    if (element == nullptr) element = InstantiateElement();
    if (element == nullptr) return nullptr;
    // A newly made copy also enters the ready list, so both paths remove it here. It joins the
    // taken list before preCreate and activation run, so a ReturnToPool from inside either one
    // finds it there and moves it back.
    Remove(_readyElements, element->GetInstanceID());
    _pooledElements.emplace_back(element);
    if (preCreate) preCreate(element);
    element->TakenFromPool();
    return element;
}

Pool::Poolable* Pool::TakeOldestReady() {
    // A ready copy whose object was destroyed behind the pool's back is
    // forgotten rather than handed out.
    while (!_readyElements.empty()) {
        Poolable* oldest = _readyElements.front().Get();
        if (oldest != nullptr && oldest->gameObject() != nullptr) return oldest;
        Forget(_readyElements.front().id());
    }
    return nullptr;
}

void Pool::InstantiateStartElements(int count) {
    if (_isManualLoadPool) return;
    // Taken copies count as owned. With a start count of 5, a `count` of 1 and 3 copies owned, the
    // target is 5 and two are made.
    const int target = std::max(count, StartCount());
    while (ElementsCount() < target) {
        // Stops on a failed copy; ElementsCount would not grow and the loop would never end.
        if (InstantiateElement() == nullptr) return;
    }
}

void Pool::FillPool(int count) {
    for (int i = 0; i < count; ++i) {
        if (InstantiateElement() == nullptr) return;
    }
}

void Pool::ClearPool() {
    while (!_pooledElements.empty()) {
        // Copies the Ref because the return below erases the entry from the list, and the id is
        // still needed afterwards.
        const Ref<Poolable> first = _pooledElements.front();
        Poolable* element = first.Get();
        if (element == nullptr) {
            // Its object is gone: it can never come back, so it leaves the pool.
            Forget(first.id());
            continue;
        }
        element->ReturnToPool();
        if (!_pooledElements.empty() && _pooledElements.front().id() == first.id()) {
            // The copy did not come back (an override skipped the base, or the
            // container is gone); stop waiting for it instead of looping.
            Debug::LogWarning("Pool: a taken " + ClassNameOf(*element) + " did not come back on clear");
            Remove(_pooledElements, first.id());
        }
    }
}

void Pool::DestroyPool() {
    // Comes first so that return hooks run while the copies still exist and are still listed.
    ClearPool();
    for (const Ref<Poolable>& element : _allElements) {
        if (Poolable* alive = element.Get(); alive != nullptr) Object::Destroy(alive->gameObject());
    }
    // The template and container references are kept, which lets the pool fill again later.
    _allElements.clear();
    _readyElements.clear();
    _pooledElements.clear();
}

bool Pool::ContainsElement(const Poolable* element) const {
    return element != nullptr && Holds(_allElements, element->GetInstanceID());
}

void Pool::SetContainerParent(Transform* parent) {
    if (GameObject* container = Container()) container->transform()->SetParent(parent);
}

int Pool::PreloadCount() const { return std::max(StartCount(), 1); }

int Pool::StartCount() const {
    Poolable* reference = _reference.Get();
    return reference != nullptr ? reference->GetPoolStartElementsCount() : 0;
}

GameObject* Pool::Container() const {
    Poolable* container = _poolContainer.Get();
    return container != nullptr ? container->gameObject() : nullptr;
}

Pool::Poolable* Pool::InstantiateElement() {
    Poolable* reference = _reference.Get();
    if (reference == nullptr) {
        Debug::LogError("Pool: the template of a pool is gone");
        return nullptr;
    }
    Poolable* element = Instantiate(reference);
    if (element == nullptr) return nullptr;
    _allElements.emplace_back(element);
    // The pool is set before the copy is handed on. ReturnElement is called directly, so a new
    // copy becomes ready without OnReturnedToPool being run.
    element->SetPool(this);
    element->gameObject()->SetActive(false);
    ReturnElement(element);
    return element;
}

void Pool::ReturnElement(Poolable* element) {
    if (element == nullptr) return;
    // A waiting copy returned again keeps its place and is not counted twice in ReadyCount.
    if (Holds(_readyElements, element->GetInstanceID())) return;
    GameObject* container = Container();
    // Without a container the copy stays in the taken list, a case ClearPool handles by dropping
    // it.
    if (container == nullptr) return;
    // Returned copies join the back while takes read the front, which gives the oldest-first
    // order.
    _readyElements.emplace_back(element);
    Remove(_pooledElements, element->GetInstanceID());
    element->transform()->SetParent(container->transform(), false);
    ParkIfNeeded(element);
}

void Pool::CreateContainer() {
    GameObject* container = GameObject::Create("pool." + ClassNameOf(*_reference.Get()));
    _poolContainer = container->AddComponent<Poolable>();
    MoveToServicesScene(container);
}

void Pool::ParkIfNeeded(Poolable* element) const {
    if (element->IsParkedWhenPooled()) element->transform()->SetPosition(PARKING_POSITION);
}

void Pool::Forget(InstanceId id) {
    Remove(_readyElements, id);
    Remove(_pooledElements, id);
    Remove(_allElements, id);
}

void Pool::MoveToServicesScene(GameObject* root) {
    // In a bare world (tests, tools) there is no services scene: the object
    // stays where it was made.
    Scene services = SceneManager::GetSceneByBuildIndex(EngineConstants::SERVICES_LEVEL_INDEX);
    if (!services.IsValid() || !services.isLoaded() || root->scene() == services) return;
    SceneManager::MoveGameObjectToScene(root, services);
}

}  // namespace Vantu
