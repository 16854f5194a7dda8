/*
 * Checks that the registry maps classes to names and names to classes, creates components by name,
 * and keeps the first owner of a name. Registrations build on one another within the single test,
 * so their order matters.
 */
#include <engine/serialization/TypeRegistry.h>

#include <gtest/gtest.h>

#include <engine/core/Behaviour.h>
#include <engine/core/LogCapture.h>
#include <engine/core/Transform.h>

namespace {

class Lamp : public Behaviour {
public:
    VANTU_TYPE(Lamp)
};
class Torch : public Lamp {};
class Candle : public Behaviour {};

}  // namespace

TEST(TypeRegistry, NamesClassesBothWaysAndRefusesATakenName) {
    TypeRegistry::RegisterComponent<Lamp>("Lamp");
    TypeRegistry::RegisterComponent<Torch>("Torch");
    TypeRegistry::RegisterComponent<Lamp>("Lamp");  // again: harmless
    EXPECT_EQ(TypeRegistry::NameOf<Torch>(), "Torch");
    EXPECT_EQ(TypeRegistry::NameOf<Candle>(), "");

    std::unique_ptr<Component> made = TypeRegistry::CreateComponent("Torch");
    ASSERT_NE(dynamic_cast<Torch*>(made.get()), nullptr);
    EXPECT_TRUE(TypeRegistry::IsInstance(made.get(), "Lamp"));
    EXPECT_FALSE(TypeRegistry::IsInstance(made.get(), "Candle"));
    // Torch has no VANTU_TYPE of its own and inherits Lamp's TypeName, though its registered name
    // is "Torch".
    EXPECT_STREQ(made->TypeName(), "Lamp");
    // Torch is registered as a component, so asking for an asset of that name gives nullptr.
    EXPECT_EQ(TypeRegistry::CreateAsset("Torch"), nullptr);

    LogCapture log;
    TypeRegistry::RegisterComponent<Candle>("Lamp");
    EXPECT_TRUE(log.Contains("\"Lamp\" is already registered"));
    EXPECT_EQ(TypeRegistry::Find("Lamp")->type, std::type_index(typeid(Lamp)));

    RegisterEngineTypes();
    EXPECT_TRUE(TypeRegistry::Find("Transform")->isTransform);
    EXPECT_FALSE(TypeRegistry::Find("Lamp")->isTransform);
}
