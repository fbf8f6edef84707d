// Localization: the translation manager's look-ups and language changes,
// the localization components, the translated-text extensions, and a
// translation that does not format inside a window's init.

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "Common/Foundation/ClientException.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "HallTextFixture.h"
#include "Platform/Engine/Core/ComponentRegistry.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/HeadlessHost.h"
#include "Platform/Engine/Core/Services.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/Layer/Image.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UILabel.h"
#include "frontend/hallui/Extensions.h"
#include "frontend/hallui/Localization.h"
#include "frontend/windows/WindowBase.h"

namespace FrontendTests {
namespace {

// The Chinese source texts serve as look-up keys. They cover a text with two rows, one with a
// placeholder, one whose translation has an unclosed brace, and one with no row at all.
const std::string c_Start = "开始游戏";
const std::string c_Level = "等级{0}";
const std::string c_Broken = "坏的";
const std::string c_Untranslated = "没有翻译";

// Loads a small translation table for each test and offers a label factory and a filter for format
// errors in the log.
class LocalizationTest : public HallTextFixture {
protected:
    void SetUp() override
    {
        HallTextFixture::SetUp();
        LoadLanguages();
        // The columns are id, Chinese source, English and Japanese. Row 3 has a broken English
        // text and no Japanese one; row 4 repeats the source of row 1, so it can be reached by id
        // but not by source text.
        LoadTranslations("1\t" + c_Start + "\tStart game\tゲーム開始\n" +  //
                         "2\t" + c_Level + "\tLevel {0}\tレベル{0}\n" +    //
                         "3\t" + c_Broken + "\tBroken {0\t\n" +            //
                         "4\t" + c_Start + "\tSecond row\t\n");
    }

    // A label (and a localization component when asked) on a fresh object.
    Ui::Text* Label(const std::string& text, bool localized = true, bool active = true)
    {
        // The order matters: the object is made active or inactive before any component is added,
        // and the text is set before LocalizationText is attached. The component translates the
        // text it finds when it is enabled, so attaching it earlier would find nothing to
        // translate.
        Engine::GameObject* object = Engine::CreateGameObject("Label");
        object->SetActive(active);
        auto* label = object->AddComponent<Ui::Text>();
        label->SetText(text);
        if (localized)
            object->AddComponent<LocalizationText>();
        return label;
    }
    std::vector<std::string> FormatErrors() const { return LogLinesWith("does not format"); }
};

// A look-up by source text gives an empty string when there is no row, an empty column or an
// unknown language. A look-up by id does the same for an unknown id but throws when the language
// itself has no row.
TEST_F(LocalizationTest, LookUpsBySourceTextAndById)
{
    I18NManager& i18n = I18NManager::Instance();
    // Type 1, English in these tables, is the type in force before a test changes it.
    EXPECT_EQ(i18n.curLanguageType(), 1);
    struct Case {
        int language;
        std::string source;
        std::string text;
    };
    // Each case gives the language type, the source and the expected text. Type 0 returns the
    // Chinese source itself.
    const std::vector<Case> cases = {
        {1, c_Start, "Start game"},  // the first row of a source text wins
        {2, c_Start, "ゲーム開始"}, {0, c_Start, c_Start},
        {1, c_Untranslated, ""},    {5, c_Start, ""},  // the column is empty
        {9, c_Start, ""},                              // no language row
        {1, c_Level, "Level {0}"},
    };
    for (const Case& c : cases) {
        i18n.SetCurLanguageType(c.language);
        EXPECT_EQ(i18n.GetI18NStringByZhCn(c.source), c.text) << c.language << " " << c.source;
    }
    i18n.SetCurLanguageType(1);
    EXPECT_EQ(i18n.GetI18NStringById(2), "Level {0}");
    EXPECT_EQ(i18n.GetI18NStringById(77), "");
    i18n.SetCurLanguageType(9);
    // Type 9 has no language row. The loop above got an empty string for the same type when
    // looking up by source text, so callers of the two look-ups must handle this case differently.
    EXPECT_THROW(i18n.GetI18NStringById(2), KeyNotFoundException);
    EXPECT_EQ(i18n.GetImageI18NIconById(3), "");
}

// The manager remembers which column belongs to the current type. Changing the language drops that
// choice; reloading the tables does not, and a failed attempt is not remembered.
TEST_F(LocalizationTest, AColumnIsResolvedAgainAfterALanguageChange)
{
    I18NManager& i18n = I18NManager::Instance();
    EXPECT_EQ(i18n.GetI18NStringByZhCn(c_Start), "Start game");
    // The language table changes under a resolved column: the column stays
    // until the language changes.
    ResetAllDataTables();
    // The new table swaps the meanings: type 1 is now Japanese and type 2 English. The next
    // look-up still gives English for type 1 because its column was already resolved.
    LoadLanguages("Id\tFieldName\tTranslate\n1\tJapan\tja\n2\tEnglish\ten\n");
    LoadTranslations("1\t" + c_Start + "\tStart game\tゲーム開始\n");
    EXPECT_EQ(i18n.GetI18NStringByZhCn(c_Start), "Start game");
    // Type 2 now resolves to the English column, so the text looks unchanged; the switch back to
    // type 1 is what shows the new table in use.
    i18n.SetCurLanguageType(2);
    EXPECT_EQ(i18n.GetI18NStringByZhCn(c_Start), "Start game");
    i18n.SetCurLanguageType(1);
    EXPECT_EQ(i18n.GetI18NStringByZhCn(c_Start), "ゲーム開始");
    // A look-up before the tables are there resolves nothing for good.
    ResetAllDataTables();
    i18n.Reset();
    // With no tables loaded the result is empty. If that failure were kept, the look-up after
    // loading would stay empty as well.
    EXPECT_EQ(i18n.GetI18NStringByZhCn(c_Start), "");
    LoadLanguages();
    LoadTranslations("1\t" + c_Start + "\tStart game\t\n");
    EXPECT_EQ(i18n.GetI18NStringByZhCn(c_Start), "Start game");
}

// A label's text is always run through the formatter, without arguments. So doubled braces
// collapse to single ones even when there is no translation, and a translation with a placeholder
// fails and leaves the source text on the label.
TEST_F(LocalizationTest, TranslatedLabels)
{
    struct Case {
        std::string text;
        std::string shown;
        bool formatError;
    };
    const std::vector<Case> cases = {
        {c_Start, "Start game", false},
        {c_Untranslated, c_Untranslated, false},  // formatted with no arguments
        {"{{" + c_Untranslated + "}}", "{" + c_Untranslated + "}", false},
        {c_Level, c_Level, true},    // "Level {0}" with no arguments: logged, kept
        {c_Broken, c_Broken, true},  // "Broken {0"
    };
    for (const Case& c : cases) {
        ClearLog();
        Ui::Text* label = Label(c.text);
        EXPECT_EQ(label->GetText(), c.shown) << c.text;
        const std::vector<std::string> errors = FormatErrors();
        // This has to stop the test on a mismatch, because the next check reads errors[0].
        ASSERT_EQ(errors.size(), c.formatError ? 1u : 0u) << c.text;
        if (c.formatError) {
            // The log names the translated text, "Broken {0" for example, and not the Chinese
            // source, so the faulty table entry can be found.
            EXPECT_NE(errors[0].find(I18NManager::Instance().GetI18NStringByZhCn(c.text)), std::string::npos)
                << "the line names the text: " << errors[0];
        }
    }
    // An inactive object is left as it is until it is shown.
    Ui::Text* hidden = Label(c_Start, true, false);
    EXPECT_EQ(hidden->GetText(), c_Start);
    hidden->GetGameObject().SetActive(true);
    EXPECT_EQ(hidden->GetText(), "Start game");
}

// The two extensions differ on a format error: ToLocalization returns the translation unformatted,
// while SetLocalizationText returns false and leaves the label untouched.
TEST_F(LocalizationTest, TranslatedTextsWithArguments)
{
    struct Case {
        std::string source;
        ObjectArray args;
        std::string text;
        bool formatError;
    };
    // A source without a row is used as its own format, so the second case yields the Chinese text
    // followed by 1/x. The last case fails because {1} asks for a second argument and there is
    // just one.
    const std::vector<Case> cases = {
        {c_Level, MakeArgs(12), "Level 12", false},
        {c_Untranslated + "{0}/{1}", MakeArgs(1, "x"), c_Untranslated + "1/x", false},
        {c_Level, {}, "Level {0}", true},
        {c_Broken, MakeArgs(1), "Broken {0", true},
        {"{1}", MakeArgs(1), "{1}", true},
    };
    Engine::GameObject* object = Engine::CreateGameObject("Label");
    auto* label = object->AddComponent<Ui::Text>();
    for (const Case& c : cases) {
        ClearLog();
        EXPECT_EQ(Extensions::ToLocalization(c.source, c.args), c.text) << c.source;
        // A known text is put on the label so that an unchanged label can be told from one that
        // was rewritten.
        label->SetText("before");
        EXPECT_EQ(Extensions::SetLocalizationText(*label, c.source, c.args), !c.formatError) << c.source;
        EXPECT_EQ(label->GetText(), c.formatError ? "before" : c.text) << c.source;
        // Both calls above format the same text, and each logs its own failure, hence two lines.
        EXPECT_EQ(FormatErrors().size(), c.formatError ? 2u : 0u) << c.source;
    }
}

// Components subscribe to the language change while enabled. Three labels show the cases: one that
// stays enabled, one on an object that is never activated, and one whose component is switched off
// and on again.
TEST_F(LocalizationTest, ALanguageChangeReachesTheEnabledComponentsOnly)
{
    I18NManager& i18n = I18NManager::Instance();
    Ui::Text* enabled = Label(c_Start);
    Ui::Text* disabled = Label(c_Start, true, false);
    Ui::Text* chinese = Label(c_Start);
    // The label was already translated when its component was added; switching the component off
    // ends its subscription but does not bring the Chinese text back.
    chinese->GetGameObject().GetComponent<LocalizationText>()->SetEnabled(false);
    EXPECT_EQ(enabled->GetText(), "Start game");
    // Only the first label is subscribed: the second was never enabled and the third has just been
    // disabled.
    EXPECT_EQ(i18n.OnCurLanguageChanged.Count(), 1u);

    int calls = 0;
    i18n.OnCurLanguageChanged += MyAction<>([&] { ++calls; });
    i18n.SetCurLanguageType(1);
    EXPECT_EQ(calls, 0) << "the same type calls nothing";

    // The source text is not kept: the translated label finds no row and
    // keeps its translation; a label still in Chinese is translated.
    chinese->GetGameObject().GetComponent<LocalizationText>()->SetEnabled(true);
    EXPECT_EQ(chinese->GetText(), "Start game") << "translated when enabled again";
    // Putting the source text back gives the next language change something it can find in the
    // table, unlike the first label, which holds "Start game" by then.
    chinese->SetText(c_Start);
    i18n.SetCurLanguageType(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(enabled->GetText(), "Start game");
    EXPECT_EQ(chinese->GetText(), "ゲーム開始");
    EXPECT_EQ(disabled->GetText(), c_Start) << "a disabled component is not called";

    // The object is destroyed at once, so the next language change would reach a dead component if
    // its subscription were still there.
    Engine::DestroyNow(&enabled->GetGameObject());
    i18n.SetCurLanguageType(0);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(LogLines(Log_Type::LT_Error).empty());
}

// Each system language maps to one type, and a language without its own type falls back to 1.
// SetAwakeLangugeType stores the type without calling the subscribers, unlike SetCurLanguageType.
TEST_F(LocalizationTest, TheSystemLanguageChoosesTheType)
{
    // The cast is to a reference, so it throws if the tests run on another host.
    auto& host = dynamic_cast<Engine::HeadlessHost&>(Engine::Services::Host());
    struct Case {
        Engine::SystemLanguage language;
        int type;
    };
    const Case cases[] = {
        {Engine::SystemLanguage::Chinese, 0},
        {Engine::SystemLanguage::ChineseSimplified, 0},
        {Engine::SystemLanguage::ChineseTraditional, 0},
        {Engine::SystemLanguage::Japanese, 2},
        {Engine::SystemLanguage::German, 3},
        {Engine::SystemLanguage::Russian, 4},
        {Engine::SystemLanguage::Korean, 5},
        {Engine::SystemLanguage::English, 1},
        {Engine::SystemLanguage::French, 1},
        {Engine::SystemLanguage::Unknown, 1},
    };
    I18NManager& i18n = I18NManager::Instance();
    int calls = 0;
    i18n.OnCurLanguageChanged += MyAction<>([&] { ++calls; });
    for (const Case& c : cases) {
        host.SetLanguage(c.language);
        i18n.SetAwakeLangugeType();
        EXPECT_EQ(i18n.curLanguageType(), c.type) << int(c.language);
    }
    EXPECT_EQ(calls, 0) << "the awake type calls no callback";
    host.SetLanguage(Engine::SystemLanguage::Japanese);
    i18n.SetAwakeLangugeType();
    EXPECT_EQ(i18n.GetI18NStringByZhCn(c_Start), "ゲーム開始") << "the column follows the awake type";
}

// With no row for type 42 the look-up gives nothing and the source text takes its place. It is
// still formatted, so a placeholder in the Chinese text gets its argument.
TEST_F(LocalizationTest, ALanguageWithoutARowShowsTheSourceTexts)
{
    I18NManager::Instance().SetCurLanguageType(42);
    Ui::Text* label = Label(c_Start);
    EXPECT_EQ(label->GetText(), c_Start);
    EXPECT_EQ(Extensions::ToLocalization(c_Level, MakeArgs(3)), "等级3");
}

TEST_F(LocalizationTest, ALocalizedImageAsksForItsIconName)
{
    Engine::GameObject* object = Engine::CreateGameObject("Icon");
    auto* image = object->AddComponent<Ui::Image>();
    // The id is set after the component has been added, so the language change below is what makes
    // it look up an icon with this id.
    object->AddComponent<LocalizationImage>()->id = 4;
    I18NManager::Instance().SetCurLanguageType(2);
    EXPECT_EQ(image->GetSprite(), nullptr) << "no icon id names a sprite";
    EXPECT_TRUE(LogLines(Log_Type::LT_Error).empty());
}

TEST_F(LocalizationTest, TemplatesCarryTheTextComponents)
{
    // The row with id 7 supplies the text expected on the caption, so it is loaded before the
    // template is copied and the labels get their frame.
    LoadRows(StrDictionaryProvider::Instance(), "Id\tString\n7\tSeven\n");
    Engine::GameObject* copy = LoadTemplate("UI/Fixture/HallTextFixture");
    ASSERT_NE(copy, nullptr);
    Engine::Transform& root = copy->GetTransform();
    auto* title = root.Find("Title")->GetGameObject().GetComponent<Ui::Text>();
    EXPECT_EQ(title->GetText(), "Start game") << "translated when the copy is enabled";
    auto* caption = root.Find("Caption")->GetGameObject().GetComponent<Ui::UILabel>();
    auto* empty = root.Find("Empty")->GetGameObject().GetComponent<Ui::UILabel>();
    // The label gets a text first, so that the empty result shows that the component wrote it.
    empty->SetText("authored");
    // The UILabel texts are checked after a frame has run, whereas the title is already translated
    // when the copy is enabled.
    RunFrames(1);
    EXPECT_EQ(caption->Text(), "Seven");
    EXPECT_EQ(empty->Text(), "") << "strId -1 shows empty text";
    EXPECT_EQ(root.Find("Flag")->GetGameObject().GetComponent<LocalizationImage>()->id, 3);

    I18NManager::Instance().SetCurLanguageType(0);
    // The title now holds English, which is no source text in the table, so even a change to
    // Chinese finds no row and leaves it.
    EXPECT_EQ(title->GetText(), "Start game") << "the translated text has no row";
    EXPECT_EQ(I18NManager::Instance().OnCurLanguageChanged.Count(), 2u) << "the text and the image listen";
    Engine::DestroyNow(copy);
    EXPECT_EQ(I18NManager::Instance().OnCurLanguageChanged.Count(), 0u) << "destroyed components stop listening";
    EXPECT_TRUE(LogLines(Log_Type::LT_Error).empty());
}

// A hall window whose init translates its title before it subscribes and
// fills its hint.
class LocalizedInitWindow : public WindowBase {
public:
    LocalizedInitWindow()
        : WindowBase(WindowFamily::Hall)
    { }

    std::span<const WidgetPath> WidgetPaths() const override
    {
        // The returned span points into this array, so it must be static; a plain local array
        // would be gone when the caller reads it.
        static constexpr WidgetPath s_Widgets[] = {
            Widget<&LocalizedInitWindow::m_Title>("Title", WidgetNeed::Required),
            Widget<&LocalizedInitWindow::m_Hint>("Hint", WidgetNeed::Required),
        };
        return s_Widgets;
    }

    Ui::WidgetRef<Ui::Text> m_Title;
    Ui::WidgetRef<Ui::Text> m_Hint;
    // Read by OnInit, so a test must set it before AttachContainer.
    std::string m_TitleSource;
    // Set by the last statement of OnInit, so it stays false if anything before it throws.
    bool m_InitDone = false;

protected:
    // The title is translated first, so an exception from a bad format would lose both the
    // subscription and the hint. The test relies on this order to show that the steps after the
    // title still run.
    void OnInit() override
    {
        if (Ui::Text* title = m_Title.Resolve(*this))
            Extensions::SetLocalizationText(*title, m_TitleSource, MakeArgs(3));
        Subscribe(GfxTopics::GeLoadingStart, [] {});
        if (Ui::Text* hint = m_Hint.Resolve(*this))
            hint->SetText(Extensions::ToLocalization(c_Start));
        m_InitDone = true;
    }
};

// Runs the same init with a good and a broken translation. The outcomes differ in the title and
// the number of logged format errors; the subscription, the hint and the end of the init are the
// same.
TEST_F(LocalizationTest, AFormatErrorInAWindowsInitLeavesTheRestOfTheInitDone)
{
    Engine::ComponentRegistry::Register<LocalizedInitWindow>("LocalizedInitWindow");
    struct Case {
        std::string titleSource;
        std::string title;
        std::size_t formatErrors;
    };
    // "Level {0}" with the argument 3 gives "Level 3". The broken text leaves the title at
    // "authored", the text the label had before the init.
    const std::vector<Case> cases = {
        {c_Level, "Level 3", 0},
        {c_Broken, "authored", 1},
    };
    for (const Case& c : cases) {
        ClearLog();
        Engine::GameObject* container = Engine::CreateGameObject("Container");
        container->GetTransform().SetParent(&Layer("Normal")->GetTransform(), false);
        // The names have to match the paths in WidgetPaths, because both widgets are declared as
        // required.
        for (const char* name : {"Title", "Hint"}) {
            Engine::GameObject* child = Engine::CreateGameObject(name);
            child->GetTransform().SetParent(&container->GetTransform(), false);
            child->AddComponent<Ui::Text>()->SetText("authored");
        }
        container->SetActive(false);
        Engine::GameObject* object = Engine::CreateGameObject("HallWindow");
        object->GetTransform().SetParent(&UIRoot()->GetTransform());
        auto* window = object->AddComponent<LocalizedInitWindow>();
        // The source is set between adding the component and attaching the container, since the
        // checks right after AttachContainer expect the init to have run with it.
        window->m_TitleSource = c.titleSource;
        ASSERT_TRUE(window->AttachContainer(*container));

        EXPECT_TRUE(window->m_InitDone) << c.titleSource;
        // The single receipt belongs to the Subscribe call that follows the title, so the init got
        // past the format error.
        EXPECT_EQ(window->ReceiptCount(), 1u);
        EXPECT_EQ(window->m_Title.Resolve(*window)->GetText(), c.title);
        EXPECT_EQ(window->m_Hint.Resolve(*window)->GetText(), "Start game");
        EXPECT_EQ(FormatErrors().size(), c.formatErrors);
        EXPECT_TRUE(LogLinesWith("LocalizedInitWindow OnInit").empty()) << "the hook did not throw";
        Engine::DestroyNow(object);
    }
}

}
}
