/*
 * Checks a factory that maps a class to a function creating it. Create with a type_index returns
 * whatever that function made, while the typed Create also checks the class of the result. Small
 * empty classes stand for the products, and their runtime type tells which creator ran.
 */
#include "core/util/Factory.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <typeindex>
#include <vector>

namespace {

struct Shape {
    // The virtual destructor lets unique_ptr<Shape> delete derived objects correctly and makes
    // typeid report the runtime class.
    virtual ~Shape() = default;
};
struct Circle : Shape {};
struct Square : Shape {};
struct Triangle : Shape {};

// typeid on a reference to a polymorphic class gives the class of the object, so a Circle seen as
// Shape yields Circle.
std::type_index Of(const Shape& shape) { return typeid(shape); }

TEST(Factory, CreatesANewObjectOfTheRegisteredClassEachTime) {
    const Factory<Shape> factory({Factory<Shape>::Of<Circle>(), Factory<Shape>::Of<Square>()});
    std::unique_ptr<Shape> first = factory.Create(typeid(Square));
    std::unique_ptr<Shape> second = factory.Create(typeid(Square));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Of(*first), std::type_index(typeid(Square)));
    // Both objects are still alive here, so different addresses prove that they are separate.
    EXPECT_NE(first.get(), second.get());
    EXPECT_NE(factory.Create<Circle>(), nullptr);
}

TEST(Factory, AnUnknownClassFailsWithTheMissingKeyError) {
    const Factory<Shape> factory({Factory<Shape>::Of<Circle>()});
    EXPECT_THROW(factory.Create(typeid(Triangle)), std::out_of_range);
    EXPECT_THROW(factory.Create<Triangle>(), std::out_of_range);
    // A factory without entries fails in the same way as one that lacks the class.
    EXPECT_THROW(Factory<Shape>().Create(typeid(Circle)), std::out_of_range);
}

TEST(Factory, TypedCreateGivesNothingWhenTheCreatorMakesAnotherClass) {
    // Square's creator is miswired to make circles.
    const Factory<Shape> factory({{typeid(Square), [] { return std::unique_ptr<Shape>(std::make_unique<Circle>()); }},
                                  {typeid(Triangle), [] { return std::unique_ptr<Shape>(); }}});
    // A Circle is not a Square, so the typed call gives null; the same holds when the creator
    // itself returns null.
    EXPECT_EQ(factory.Create<Square>(), nullptr);
    EXPECT_EQ(factory.Create<Triangle>(), nullptr);
    std::unique_ptr<Shape> untyped = factory.Create(typeid(Square));
    ASSERT_NE(untyped, nullptr);
    EXPECT_EQ(Of(*untyped), std::type_index(typeid(Circle)));
}

TEST(Factory, TypesKeepTheOrderTheyWereGiven) {
    // Two different orders are tried, so a list sorted by type could not match both.
    for (const std::vector<std::type_index>& order :
         {std::vector<std::type_index>{typeid(Triangle), typeid(Circle), typeid(Square)},
          std::vector<std::type_index>{typeid(Square), typeid(Triangle), typeid(Circle)}}) {
        std::vector<Factory<Shape>::Entry> entries;
        // The creators are never called in this test, so all of them may make circles.
        for (std::type_index type : order) entries.emplace_back(type, [] { return std::make_unique<Circle>(); });
        EXPECT_EQ(Factory<Shape>(entries).Types(), order);
    }
}

TEST(Factory, AClassListedTwiceIsRefused) {
    EXPECT_THROW((Factory<Shape>({Factory<Shape>::Of<Circle>(), Factory<Shape>::Of<Circle>()})),
                 std::invalid_argument);
}

}  // namespace
