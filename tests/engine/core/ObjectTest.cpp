/*
 * Checks instance ids and the Ref handles that rest on them. Ids only grow and are not given out
 * again, so an id kept in a Ref still tells a dead object from a newer one. The tests destroy
 * objects at once or at the end of a frame, then look them up by id, read them through a Ref and
 * compare Refs.
 */
#include <engine/core/GameObject.h>
#include <engine/core/LogCapture.h>
#include <engine/core/Object.h>
#include <engine/core/Ref.h>
#include <engine/core/Transform.h>
#include <engine/loop/World.h>

#include <gtest/gtest.h>
#include "tests/support/HookProbe.h"
#include "tests/support/WorldTest.h"

#include <map>
#include <vector>

using Objects = WorldTest;

TEST_F(Objects, InstanceIdsCountUpAndAreNeverReused) {
    GameObject* a = GameObject::Create("A");
    InstanceId aId = a->GetInstanceID();
    InstanceId transformId = a->transform()->GetInstanceID();
    EXPECT_GT(aId, 0);
    EXPECT_GT(transformId, aId);
    Object::DestroyImmediate(a);
    World::Step();
    World::Reset();
    GameObject* b = GameObject::Create("B");
    // Not even a world reset starts the count again: the new id lies above the highest one seen
    // before it.
    EXPECT_GT(b->GetInstanceID(), transformId);
    EXPECT_FALSE(Object::IsAlive(aId));
    EXPECT_EQ(Object::Find(aId), nullptr);
    EXPECT_EQ(Object::Find(b->GetInstanceID()), b);
    // Zero, negative numbers and numbers far beyond the last id belong to no object and answer
    // false.
    EXPECT_FALSE(Object::IsAlive(0));
    EXPECT_FALSE(Object::IsAlive(-3));
    EXPECT_FALSE(Object::IsAlive(1'000'000'000));
}

TEST_F(Objects, ThousandsOfObjectsAreFoundByIdAndForgottenOneByOne) {
    // More than one page of the id table, so ids on both sides of a page's
    // end are looked up.
    std::vector<GameObject*> made;
    // Kept apart from the pointers, since the id of a destroyed object can no longer be read
    // through its pointer.
    std::vector<InstanceId> ids;
    // Each object takes two ids, one for itself and one for its transform, so 6000 objects use
    // about 12000.
    for (int i = 0; i < 6000; ++i) {
        made.push_back(GameObject::Create("O"));
        ids.push_back(made.back()->GetInstanceID());
    }
    // Destroying indexes 0, 7, 14 and so on leaves survivors beside the gaps, which shows that
    // forgetting one id does not disturb its neighbours.
    for (std::size_t i = 0; i < made.size(); i += 7) Object::DestroyImmediate(made[i]);
    for (std::size_t i = 0; i < made.size(); ++i) {
        const InstanceId id = ids[i];
        if (i % 7 == 0) {
            EXPECT_EQ(Object::Find(id), nullptr) << i;
        } else {
            ASSERT_EQ(Object::Find(id), made[i]) << i;
        }
    }
    const InstanceId last = ids.back();
    EXPECT_EQ(Object::Find(last + 2), nullptr);  // its transform is last + 1
    EXPECT_FALSE(Object::IsAlive(last + 100'000));
}

TEST_F(Objects, ARefReadsNullOnceTheDestructionTookEffect) {
    GameObject* go = GameObject::Create("A");
    auto* probe = go->AddComponent<HookProbe>();
    Ref<GameObject> ref(go);
    Ref<Behaviour> asBase = Ref<HookProbe>(probe);  // converts to a base
    Ref<HookProbe> copy(probe);
    EXPECT_TRUE(ref);
    EXPECT_EQ(ref->name(), "A");
    EXPECT_EQ(asBase.Get(), probe);
    EXPECT_EQ(asBase.id(), copy.id());

    Object::Destroy(go);
    EXPECT_EQ(ref.Get(), go) << "Destroy waits for the end of the frame";
    // Finishes the frame, at which point the delayed destruction takes effect for the object and
    // the probe on it alike.
    World::Step();
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_EQ(copy.Get(), nullptr);
    EXPECT_NE(ref.id(), 0) << "the id is kept: equality still works";
}

TEST_F(Objects, AMemberReachedThroughADeadRefIsLoggedWithItsClass) {
    GameObject* go = GameObject::Create("A");
    Ref<GameObject> ref(go);
    Ref<GameObject> empty;
    Object::DestroyImmediate(go);
    // Installed after the destruction, so the errors counted are those of the two member accesses
    // below.
    LogCapture log;
    // Called by name so that the returned null can be examined without being dereferenced.
    EXPECT_EQ(ref.operator->(), nullptr);
    EXPECT_EQ(empty.operator->(), nullptr);
    ASSERT_EQ(log.errors().size(), 2u);
    EXPECT_NE(log.errors()[0].message.find("Ref<GameObject>: a member was reached through a reference to destroyed "
                                           "object " + std::to_string(ref.id())),
              std::string::npos)
        << log.errors()[0].message;
    EXPECT_NE(log.errors()[1].message.find("through an empty reference"), std::string::npos);
    // Asking first is the quiet way.
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_FALSE(ref);
    EXPECT_EQ(log.errors().size(), 2u);
}

TEST_F(Objects, RefsCompareAndOrderByIdNotByAddress) {
    Ref<GameObject> a(GameObject::Create("A"));
    Ref<GameObject> b(GameObject::Create("B"));
    Ref<GameObject> a2(a.Get());
    EXPECT_EQ(a, a2);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a < b);
    EXPECT_EQ(Ref<GameObject>(), Ref<GameObject>(nullptr));
    // Filled with b first, yet a comes out first because its object was made earlier and has the
    // smaller id.
    std::map<Ref<GameObject>, int> byRef{{b, 2}, {a, 1}};
    EXPECT_EQ(byRef.begin()->second, 1);

    Object::DestroyImmediate(a.Get());
    EXPECT_EQ(a, a2) << "two references to the same dead object stay equal";
    // Unlike the destruction of the object, this clears the id as well.
    a2.Reset();
    EXPECT_EQ(a2.id(), 0);
}
