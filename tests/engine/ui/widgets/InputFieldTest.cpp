/*
 * Types into an InputField through scripted input and checks the filtered text, the label and
 * placeholder, and the focus. Two lists in the fixture record onValueChanged and onEndEdit
 * separately, so tests can see how often each was raised and with what text. Typing reaches the
 * field only while it is focused, so tests tap it first.
 */
#include "WidgetTest.h"

#include <engine/ui/Text.h>
#include <engine/ui/widgets/InputField.h>

using namespace UITestScene;

namespace {

class InputFieldTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        field = MakeGraphic(canvas->transform(), "Field", {100, 100, 400, 80})->gameObject()->AddComponent<InputField>();
        label = MakeElement(field->transform(), "Label", {0, 0, 400, 80})->AddComponent<Text>();
        label->SetRaycastTarget(false);
        hint = MakeElement(field->transform(), "Hint", {0, 0, 400, 80})->AddComponent<Text>();
        hint->SetRaycastTarget(false);
        field->SetTextComponent(label);
        field->SetPlaceholder(hint);
        field->onValueChanged.AddListener(Handler<std::string>::Closure(1, [this](std::string t) { values.push_back(t); }, "v"));
        field->onEndEdit.AddListener(Handler<std::string>::Closure(2, [this](std::string t) { ended.push_back(t); }, "e"));
        MakeGraphic(canvas->transform(), "Elsewhere", {600, 600, 100, 100});
    }
    // Queued text is read during a frame, so the step is needed before the field can be checked.
    void Type(const std::string& text) {
        input.TypeText(text);
        World::Step();
    }

    InputField* field = nullptr;
    Text* label = nullptr;
    Text* hint = nullptr;
    std::vector<std::string> values, ended;
};

TEST_F(InputFieldTest, TypedTextIsFilteredLimitedAndEndsWithReturn) {
    field->SetContentType(InputField::ContentType::IntegerNumber);
    field->SetCharacterLimit(4);
    Type("5");  // not focused yet: ignored
    ASSERT_TRUE(input.TapElement("Canvas/Field"));
    EXPECT_TRUE(field->isFocused());
    // The letter and the second minus are dropped; -, 1, 2 and 3 then fill the limit of 4, so the
    // last 4 is dropped too.
    Type("-1a2-34");
    EXPECT_EQ(field->text(), "-123");
    EXPECT_EQ(label->text(), "-123");
    EXPECT_FALSE(hint->enabled());
    Type("\b\b");
    // The 9 makes -19, the newline ends the edit, and the 7 arrives after the focus is gone.
    Type("9\n7");
    EXPECT_EQ(field->text(), "-19");
    EXPECT_FALSE(field->isFocused());
    // One notification for each accepted or deleted character, even when several arrive in one
    // frame; rejected characters raise none.
    EXPECT_EQ(values, (std::vector<std::string>{"-", "-1", "-12", "-123", "-12", "-1", "-19"}));
    EXPECT_EQ(ended, std::vector<std::string>{"-19"});
}

TEST_F(InputFieldTest, APressElsewhereEndsTheEditAndEmptyTextShowsThePlaceholder) {
    ASSERT_TRUE(input.TapElement("Canvas/Field"));
    Type("h\xC3\xA9");  // "hé": two characters
    // The text is three bytes long but already at a limit of two, since the limit counts
    // characters.
    field->SetCharacterLimit(2);
    Type("!");
    EXPECT_EQ(field->text(), "h\xC3\xA9");
    // Each backspace removes a whole character, so two are enough to empty the text.
    Type("\b\b");
    EXPECT_TRUE(hint->enabled());
    ASSERT_TRUE(input.TapElement("Canvas/Elsewhere"));
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{""});
}

TEST_F(InputFieldTest, TheReturnKeyWithItsNewlineEndsTheEditOnce) {
    ASSERT_TRUE(input.TapElement("Canvas/Field"));
    Type("ok");
    input.PressKey(KeyCode::Return);  // a keyboard sends both the key and the character
    Type("\n");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"ok"});
}

TEST_F(InputFieldTest, TextSetInCodeFollowsTheRules) {
    field->SetContentType(InputField::ContentType::DecimalNumber);
    // The second point and the x are dropped, leaving 1.52.
    field->SetText("1.5.2x");
    EXPECT_EQ(field->text(), "1.52");
    field->SetTextWithoutNotify("3");
    EXPECT_EQ(values, std::vector<std::string>{"1.52"});
    // The silent set skips the listeners but still refreshes the label.
    EXPECT_EQ(label->text(), "3");
}

}  // namespace
