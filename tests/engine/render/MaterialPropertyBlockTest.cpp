#include <engine/render/MaterialPropertyBlock.h>

#include <gtest/gtest.h>

namespace {

// The values sit in a short list: the same values set in another order, or
// set again, make the same block.
TEST(MaterialPropertyBlockTest, TheSameValuesMakeTheSameBlockWhateverTheOrderTheyWereSetIn) {
    MaterialPropertyBlock a;
    a.SetFloat("_DieLerp", 1.0f);
    a.SetFloat("_DamageLerp", 0.5f);
    a.SetColor("_BaseColor", Color(1.0f, 0.0f, 0.0f, 1.0f));
    a.SetFloat("_Alpha", 0.25f);

    MaterialPropertyBlock b;
    b.SetFloat("_Alpha", 0.0f);
    b.SetFloat("_DamageLerp", 0.5f);
    b.SetColor("_BaseColor", Color(1.0f, 0.0f, 0.0f, 1.0f));
    b.SetFloat("_DieLerp", 1.0f);
    EXPECT_FALSE(a == b);
    b.SetFloat("_Alpha", 0.25f);
    EXPECT_TRUE(a == b);

    // A name that is the start of another stays its own property.
    b.SetFloat("_Alph", 2.0f);
    EXPECT_FLOAT_EQ(b.GetFloat("_Alpha"), 0.25f);
    EXPECT_FLOAT_EQ(b.GetFloat("_Alph"), 2.0f);
    EXPECT_FLOAT_EQ(b.GetFloat("_Al"), 0.0f);
    EXPECT_FALSE(a == b);

    // A float and a colour under one name are two values.
    a.SetFloat("_BaseColor", 3.0f);
    EXPECT_FLOAT_EQ(a.GetFloat("_BaseColor"), 3.0f);
    EXPECT_EQ(a.GetColor("_BaseColor"), Color(1.0f, 0.0f, 0.0f, 1.0f));

    a.Clear();
    EXPECT_TRUE(a.isEmpty());
    EXPECT_FALSE(a.HasProperty("_DieLerp"));
    EXPECT_TRUE(a == MaterialPropertyBlock());
}

}  // namespace
