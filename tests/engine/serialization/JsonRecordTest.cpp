/*
 * Checks the conversion of record structs to JSON text and back. The structs declare their fields
 * through macros, and ToJson and FromJson walk those lists, so one declaration fixes the keys,
 * their order and their options. Two kinds of failure are kept apart: a document that can't be
 * parsed makes FromJson return false with an error text, while a value that doesn't fit its field
 * is logged, skipped and leaves the result true. Further tests cover very large or deeply nested
 * input, polymorphic records and the engine's math types.
 */
#include <engine/serialization/JsonRecord.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <engine/core/LogCapture.h>
#include <engine/math/AnimationCurve.h>
#include <engine/math/Color.h>
#include <engine/math/Gradient.h>
#include <engine/math/Vector2Int.h>
#include <engine/math/Vector3.h>
#include <engine/serialization/TypeRegistry.h>

namespace {

// The gap before 7 shows whether the number of a value is written or its position in the list.
enum class Side { Player = 0, Enemy = 1, Neutral = 7 };
// The same type serves two fields of Save, one written as a name and one as a number.
enum class Speed { Slow, Fast };

// The defaults aren't zero, so a field that kept its default can be told from one that was cleared
// or read as 0.
struct Wave {
    int count = 3;
    float delay = 1.5f;
    VANTU_RECORD(count, delay)
};

// Holds one field for each kind of value under test. Only fields named in the macro list take
// part, and the order of that list is the order of the keys in the expected texts below.
struct Save {
    int level = 1;
    std::int64_t stamp = 0;
    bool sound = true;
    float volume = 0.8f;
    double ratio = 0.25;
    std::string name = "Player";
    std::string note;
    Side side = Side::Player;
    Speed speed = Speed::Slow;
    Speed pace = Speed::Slow;
    std::vector<int> unlocked;
    std::vector<Wave> waves;
    std::vector<std::string> tags;
    Wave first;
    std::optional<int> best;
    std::map<std::string, int> counts;
    std::map<int, std::string> names;
    // NullWhenEmpty makes an empty text or list come out as null. EnumAsName is set on speed but
    // not on pace, so the two differ in writing though they share a type.
    VANTU_RECORD(level, stamp, sound, volume, ratio, name, VANTU_FIELD_FLAGS(note, FieldFlags::NullWhenEmpty), side,
                 VANTU_FIELD_FLAGS(speed, FieldFlags::EnumAsName), pace, unlocked, waves, VANTU_FIELD_FLAGS(tags, FieldFlags::NullWhenEmpty), first, best, counts, names)
};

// The macro of a derived record names its base, which places the inherited fields first: amount
// comes before doubled.
struct Reward : PolymorphicRecord {
    int amount = 0;
    VANTU_FIELDS(PolymorphicRecord, amount)
};
struct CoinsReward : Reward {
    bool doubled = false;
    VANTU_FIELDS(Reward, doubled)
};
// The pointers are typed to the base class, so the text has to carry the actual class for reading
// to create the right one. Null is a valid value for both the field and a list element.
struct Chest {
    std::unique_ptr<Reward> reward;
    std::vector<std::unique_ptr<Reward>> extras;
    VANTU_RECORD(reward, extras)
};

struct Visuals {
    Vector3 offset{0, 0, 0};
    Vector2Int cell{0, 0};
    Color tint = Color::white();
    AnimationCurve curve;
    Gradient ramp;
    VANTU_RECORD(offset, cell, tint, curve, ramp)
};

}  // namespace

// Gives the enumeration its names for both directions. A specialisation can't be declared inside
// the unnamed namespace when the template belongs to the enclosing one, so it stands here, ahead
// of the tests that use it.
template <> struct EnumNames<Speed> {
    static constexpr std::pair<Speed, const char*> entries[] = {{Speed::Slow, "Slow"}, {Speed::Fast, "Fast"}};
};

TEST(JsonRecord, WritesKeysInDeclarationOrderCompactly) {
    Save save;
    save.unlocked = {1, 2};
    save.waves = {Wave{5, 0.1f}};
    save.side = Side::Neutral;
    save.speed = Speed::Fast;
    save.pace = Speed::Fast;
    save.counts = {{"b", 2}, {"a", 1}};
    // The map sorts integer keys as numbers, so 2 is written before 10; sorted as text, "10" would
    // come first.
    save.names = {{10, "ten"}, {2, "two"}};
    EXPECT_EQ(ToJson(save),
              R"({"level":1,"stamp":0,"sound":true,"volume":0.8,"ratio":0.25,"name":"Player","note":null,)"
              R"("side":7,"speed":"Fast","pace":1,"unlocked":[1,2],"waves":[{"count":5,"delay":0.1}],"tags":null,)"
              R"("first":{"count":3,"delay":1.5},"best":null,"counts":{"a":1,"b":2},"names":{"2":"two","10":"ten"}})");
}

TEST(JsonRecord, FloatsWriteTheirShortestText) {
    struct Floats {
        std::vector<float> values;
        VANTU_RECORD(values)
    } floats;
    // Widened to double, 0.1f would print as 0.10000000149011612. The expected text has only the
    // digits needed to get the same float back, and 100.0 keeps its decimal point so that it still
    // reads as a floating-point number.
    floats.values = {0.1f, 1.99f, 100.0f, 1e-7f, 16777216.0f, 3.14159274f, -0.3f};
    std::string text = ToJson(floats);
    EXPECT_EQ(text, R"({"values":[0.1,1.99,100.0,1e-07,16777216.0,3.1415927,-0.3]})");
    Floats back;
    ASSERT_TRUE(FromJson(text, back));
    // Compared exactly, not within a tolerance: the short text must restore the same value.
    EXPECT_EQ(back.values, floats.values);
}

TEST(JsonRecord, RoundTripRestoresEveryField) {
    Save save;
    save.level = 42;
    // Too large for 32 bits, so a reader that went through int would damage it.
    save.stamp = 1234567890123LL;
    save.sound = false;
    save.volume = 0.3f;
    save.note = "hi";
    save.side = Side::Enemy;
    save.unlocked = {3, 1, 2};
    save.waves = {Wave{1, 2.0f}, Wave{7, 0.25f}};
    save.tags = {"x", ""};
    save.best = 9;
    save.counts = {{"k", 4}};
    save.names = {{-3, "minus"}};
    Save back;
    // Filled beforehand to show that reading replaces a list. If it appended, the result would be
    // 99, 3, 1, 2.
    back.unlocked = {99};
    ASSERT_TRUE(FromJson(ToJson(save), back));
    EXPECT_EQ(ToJson(back), ToJson(save));
    EXPECT_EQ(back.unlocked, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(back.best, std::optional<int>(9));
}

TEST(JsonRecord, ReadingIgnoresUnknownKeysKeepsDefaultsAndReadsNullAsEmpty) {
    Save save;
    // These three start out filled, so it is visible that null clears them. A key that is missing,
    // such as name, leaves its field alone.
    save.note = "old";
    save.tags = {"old"};
    save.best = 1;
    LogCapture log;
    ASSERT_TRUE(FromJson(R"({"level":5,"mystery":{"a":[1]},"note":null,"tags":null,"best":null,"_comment":"x"})", save));
    EXPECT_EQ(save.level, 5);
    EXPECT_EQ(save.name, "Player");
    EXPECT_FLOAT_EQ(save.volume, 0.8f);
    EXPECT_EQ(save.note, "");
    EXPECT_TRUE(save.tags.empty());
    EXPECT_FALSE(save.best.has_value());
    EXPECT_TRUE(log.errors().empty());
}

TEST(JsonRecord, TypeMismatchIsLoggedAndTheFieldKeepsItsValue) {
    struct Case {
        const char* json;
        const char* expectInLog;
    };
    // 4294967296 is 2 to the power 32. Cut down to 32 bits it would become 0, which for side is
    // the valid value Player, so the range has to be checked before narrowing. The same holds for
    // the integer map key. 1e39 fits a double but exceeds the largest float, about 3.4e38.
    for (const Case& c : {Case{R"({"level":"five"})", "field level: expected a whole number, found a text"},
                          Case{R"({"level":2.5})", "field level"},
                          Case{R"({"level":99999999999})", "out of range"},
                          Case{R"({"waves":[{"count":true}]})", "field waves[0].count"},
                          Case{R"({"first":[1]})", "field first: expected an object"},
                          Case{R"({"speed":"Medium"})", "not a value"},
                          Case{R"({"volume":1e39})", "field volume: the value 1e+39 is out of range"},
                          Case{R"({"side":4294967296})", "field side: the value 4294967296 is out of range"},
                          Case{R"({"names":{"99999999999999999999":"x"}})", "map key \"99999999999999999999\" is not"},
                          Case{R"({"names":{"4294967296":"y"}})", "map key \"4294967296\" is not"}}) {
        SCOPED_TRACE(c.json);
        Save save;
        LogCapture log;
        // One unfit value doesn't fail the document, so callers that care about it have to look at
        // the log.
        EXPECT_TRUE(FromJson(c.json, save));
        EXPECT_EQ(save.level, 1);
        ASSERT_EQ(log.errors().size(), 1u);
        EXPECT_NE(log.errors()[0].message.find(c.expectInLog), std::string::npos) << log.errors()[0].message;
    }
}

// An element of the wrong kind is left out, not turned into a default one;
// the list's fault is one message whatever its length.
TEST(JsonRecord, ListElementsThatCannotBeReadAreLeftOutAndCountedOnce) {
    std::string manyNumbers = "[";
    // The numbers are read into waves, which expects objects, so all 200000 elements fail and yet
    // must share one message.
    for (int i = 0; i < 200000; ++i) manyNumbers += i == 0 ? "1" : ",1";
    manyNumbers += "]";
    struct Case {
        std::string json;
        std::vector<int> unlocked;
        std::vector<int> waveCounts;
        const char* expectInLog;
    };
    // In the first row "x", true and the number too large for an int are dropped, which makes 3 of
    // 5 and leaves 1 and 2 in order. Positions in messages count from 0, so [1] is the second
    // element.
    const Case cases[] = {
        {R"({"unlocked":[1,"x",2,true,99999999999]})", {1, 2}, {},
         "field unlocked: 3 of 5 elements could not be read and were left out (the first: [1] expected a whole "
         "number, found a text)"},
        {R"({"waves":[{"count":4},7,"w",{"count":5}]})", {}, {4, 5},
         "field waves: 2 of 4 elements could not be read and were left out (the first: [1] expected an object"},
        {R"({"waves":)" + manyNumbers + "}", {}, {}, "200000 of 200000 elements could not be read"},
        // A readable element with one bad field stays, with that field's default.
        {R"({"waves":[{"count":true},{"count":2}]})", {}, {3, 2}, "field waves[0].count: expected a whole number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json.substr(0, 60));
        Save save;
        LogCapture log;
        EXPECT_TRUE(FromJson(c.json, save));
        EXPECT_EQ(save.unlocked, c.unlocked);
        std::vector<int> counts;
        for (const Wave& wave : save.waves) counts.push_back(wave.count);
        EXPECT_EQ(counts, c.waveCounts);
        ASSERT_EQ(log.errors().size(), 1u);
        EXPECT_NE(log.errors()[0].message.find(c.expectInLog), std::string::npos) << log.errors()[0].message;
        // The limit holds for the row with 200000 bad elements too, so the message can't list them
        // all.
        EXPECT_LT(log.errors()[0].message.size(), 300u);
    }
}

// A map entry of the wrong kind (or under a key of the wrong kind) is left
// out too, and the map's fault is one message however many entries it has.
TEST(JsonRecord, MapEntriesThatCannotBeReadAreLeftOutAndCountedOnce) {
    std::string manyTexts = "{";
    // The keys are all different, so none replaces another and the expected count is the full
    // 100000.
    for (int i = 0; i < 100000; ++i) manyTexts += (i == 0 ? "\"k" : ",\"k") + std::to_string(i) + "\":\"x\"";
    manyTexts += "}";
    struct Case {
        std::string json;
        std::map<std::string, int> counts;
        std::size_t names;
        const char* expectInLog;
    };
    // In the last row the message names "8" first, although the overlong key stands before it in
    // the text. Faults aren't reported in document order; compared as text, "8" sorts ahead of
    // "9".
    const Case cases[] = {
        {R"({"counts":{"a":1,"b":"x","c":true,"d":2}})", {{"a", 1}, {"d", 2}}, 0,
         "field counts: 2 of 4 entries could not be read and were left out (the first: \"b\" expected a whole "
         "number, found a text)"},
        {R"({"counts":)" + manyTexts + "}", {}, 0, "100000 of 100000 entries could not be read"},
        {R"({"names":{"7":"seven","99999999999999999999":"x","8":[]}})", {}, 1,
         "field names: 2 of 3 entries could not be read and were left out (the first: \"8\" expected a text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json.substr(0, 60));
        Save save;
        LogCapture log;
        EXPECT_TRUE(FromJson(c.json, save));
        EXPECT_EQ(save.counts, c.counts);
        EXPECT_EQ(save.names.size(), c.names);
        ASSERT_EQ(log.errors().size(), 1u);
        EXPECT_NE(log.errors()[0].message.find(c.expectInLog), std::string::npos) << log.errors()[0].message;
        EXPECT_LT(log.errors()[0].message.size(), 300u);
    }
}

// Reading does not depend on key order; writing keeps declaration order
// for fields and key order for maps, however many keys there are.
TEST(JsonRecord, ObjectsOfManyKeysReadWholeAndWriteInOrder) {
    std::string json = R"({"counts":{)";
    // Writes the keys from k99999 down to k0, the reverse of their numbering. The value is the
    // loop counter, so k99999 holds 0 and k0 holds 99999.
    for (int i = 0; i < 100000; ++i) json += (i == 0 ? "\"k" : ",\"k") + std::to_string(99999 - i) + "\":" + std::to_string(i);
    json += R"(},"level":4})";
    Save save;
    ASSERT_TRUE(FromJson(json, save));
    EXPECT_EQ(save.level, 4);
    // Checked before the lookup below, because operator[] would insert a missing key and change
    // the size.
    ASSERT_EQ(save.counts.size(), 100000u);
    EXPECT_EQ(save.counts["k0"], 99999);
    const std::string written = ToJson(save);
    // A search limited to position 0 tests whether the text starts with this piece. The level key
    // came last in the input and must be written first.
    EXPECT_EQ(written.rfind(R"({"level":4,"stamp":0,)", 0), 0u) << written.substr(0, 40);
    EXPECT_LT(written.find(R"("k0":99999,"k1":99998)"), written.find(R"("k99999":0)"));
    Save again;
    ASSERT_TRUE(FromJson(written, again));
    EXPECT_EQ(again.counts, save.counts);
}

TEST(JsonRecord, HostileDocumentsAreRefusedOrReadWithoutHarm) {
    // The outer object counts as one level and the arrays supply the other depth - 1, so
    // nested(512) is exactly 512 levels deep.
    auto nested = [](int depth) {
        return R"({"mystery":)" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
    };
    struct Case {
        std::string json;
        bool reads;
        const char* expectInError;
    };
    // 1e400 is beyond the range of a double and is refused while parsing, unlike the 1e39 above,
    // which only fails to fit its field. Depths 513 and 512 lie on either side of the limit. The
    // 600 brackets inside a text exceed it, so counting them would wrongly refuse that document.
    const Case cases[] = {
        {R"({"level":1e400})", false, "number overflow"},
        {nested(513), false, "nested deeper than 512 levels"},
        {nested(512), true, ""},
        // Brackets inside a text (after an escaped quote) do not nest.
        {R"({"name":")" + std::string(600, '[') + R"(\")" + std::string(600, '{') + R"("})", true, ""},
        {R"({"ratio":NaN})", false, "parse error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json.substr(0, 40));
        Save save;
        std::string error;
        LogCapture log;
        EXPECT_EQ(FromJson(c.json, save, &error), c.reads) << error;
        // An empty fragment is found at position 0 in any string, so the rows that read
        // successfully pass this check.
        EXPECT_NE(error.find(c.expectInError), std::string::npos) << error;
        EXPECT_EQ(save.level, 1);
    }
    // A repeated key reads as its last value.
    Save save;
    ASSERT_TRUE(FromJson(R"({"level":2,"level":3})", save));
    EXPECT_EQ(save.level, 3);
}

TEST(JsonRecord, EnumerationsReadFromIntegersOrOptedInNames) {
    Save save;
    // pace accepts a name although it is written as a number, and further down speed accepts a
    // number although it is written as a name. The flag decides only how a value is written.
    ASSERT_TRUE(FromJson(R"({"side":1,"speed":"Fast","pace":"Fast"})", save));
    EXPECT_EQ(save.side, Side::Enemy);
    EXPECT_EQ(save.speed, Speed::Fast);
    EXPECT_EQ(save.pace, Speed::Fast);
    ASSERT_TRUE(FromJson(R"({"speed":0})", save));
    EXPECT_EQ(save.speed, Speed::Slow);
}

TEST(JsonRecord, MalformedJsonFailsWithThePosition) {
    Save save;
    std::string error;
    // The second comma is the 13th character. The valid 3 before it must not reach the record, so
    // the text has to be parsed completely before a field is set.
    EXPECT_FALSE(FromJson(R"({"level": 3,,})", save, &error));
    EXPECT_NE(error.find("line 1, column 13"), std::string::npos) << error;
    EXPECT_EQ(save.level, 1);
    // This is well-formed JSON, but a record needs an object at the top.
    EXPECT_FALSE(FromJson("[1, 2]", save, &error));
    EXPECT_NE(error.find("object"), std::string::npos) << error;
}

TEST(JsonRecord, ReadsASubObjectOfALargerDocument) {
    Wave wave;
    std::string error;
    // The slash separates the keys to descend through, here remote and then Waves.
    ASSERT_TRUE(FromJsonObjectText(R"({"remote":{"Waves":{"count":8}}})", "remote/Waves", wave, &error)) << error;
    EXPECT_EQ(wave.count, 8);
    // The outer object exists and the inner one is missing. The error names the whole path that
    // was asked for.
    EXPECT_FALSE(FromJsonObjectText(R"({"remote":{}})", "remote/Waves", wave, &error));
    EXPECT_NE(error.find("remote/Waves"), std::string::npos);
}

TEST(JsonRecord, PolymorphicRecordsCarryTheirClass) {
    // Registration ties each class to the name used in the text, so it has to come before the
    // first write or read of a chest.
    TypeRegistry::RegisterRecord<Reward>("Reward");
    TypeRegistry::RegisterRecord<CoinsReward>("CoinsReward");
    Chest chest;
    auto coins = std::make_unique<CoinsReward>();
    coins->amount = 50;
    coins->doubled = true;
    chest.reward = std::move(coins);
    chest.extras.push_back(std::make_unique<Reward>());
    // A null element must keep its place in the list, so two elements are expected after reading.
    chest.extras.push_back(nullptr);
    std::string text = ToJson(chest);
    EXPECT_EQ(text, R"({"reward":{"$class":"CoinsReward","amount":50,"doubled":true},)"
                    R"("extras":[{"$class":"Reward","amount":0},null]})");
    Chest back;
    ASSERT_TRUE(FromJson(text, back));
    // The cast succeeds only if reading created the derived class; a plain Reward would give null
    // here.
    auto* read = dynamic_cast<CoinsReward*>(back.reward.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->amount, 50);
    EXPECT_TRUE(read->doubled);
    ASSERT_EQ(back.extras.size(), 2u);
    EXPECT_NE(back.extras[0], nullptr);
    EXPECT_EQ(back.extras[1], nullptr);

    LogCapture log;
    // An unknown class counts as an unfit value: it is logged, and the document as a whole still
    // reads.
    ASSERT_TRUE(FromJson(R"({"reward":{"$class":"Nothing"}})", back));
    EXPECT_TRUE(log.Contains("unknown record class \"Nothing\""));
}

TEST(JsonRecord, EngineValueTypesUseArraysAndKeys) {
    Visuals visuals;
    visuals.offset = Vector3(1, 2.5f, -3);
    visuals.cell = Vector2Int(4, -5);
    visuals.tint = Color(1, 0.5f, 0, 1);
    visuals.curve = AnimationCurve({Keyframe(0, 0, 0, 1), Keyframe(1, 2, 1, 0)});
    visuals.ramp.SetKeys({GradientColorKey(Color::red(), 0)}, {GradientAlphaKey(0.5f, 1)});
    std::string text = ToJson(visuals);
    // Float components keep a decimal point, while those of the integer vector are written without
    // one.
    EXPECT_NE(text.find(R"("offset":[1.0,2.5,-3.0],"cell":[4,-5],"tint":[1.0,0.5,0.0,1.0])"), std::string::npos)
        << text;
    Visuals back;
    ASSERT_TRUE(FromJson(text, back));
    // Writing the result again and comparing texts covers the curve and the gradient key by key.
    EXPECT_EQ(ToJson(back), text);
    EXPECT_FLOAT_EQ(back.curve.Evaluate(1), 2.0f);
    // The ramp has a single alpha key, at time 1, so its alpha of 0.5 applies at earlier times as
    // well.
    EXPECT_FLOAT_EQ(back.ramp.Evaluate(0.5f).a, 0.5f);

    ASSERT_TRUE(FromJson(R"({"tint":"#FF000080"})", back));
    EXPECT_FLOAT_EQ(back.tint.r, 1.0f);
    // The last two hex digits are the alpha: 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(back.tint.a, 128.0f / 255.0f, 1e-6);
    // Three numbers leave out the alpha, which then becomes 1. The field still held about 0.502
    // from the previous read, so the old alpha isn't kept.
    ASSERT_TRUE(FromJson(R"({"tint":[0, 1, 0]})", back));
    EXPECT_EQ(back.tint, Color(0, 1, 0, 1));
}
