/*
 * Counts a score up on a label and a bar, then shows its grade as a letter with a burst. OnInit
 * reads the score from the label's text, and OnFrame runs the clock: a wait while it is negative,
 * the count through ScoreAt and SetNum, then the final score and ChangeGrade on each later frame.
 * The label must hold the plain number before OnInit, because SetNum overwrites it with a prefixed
 * text that no longer parses. m_IsRebackShow and nowgrade keep the one-time parts of the end from
 * repeating.
 */
#include "frontend/hud/EndShieldScore.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <system_error>

#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Animation/CurveField.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Audio/AudioClip.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Math/Quaternion.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/TweenAlpha.h"
#include "Platform/Ui/TweenPosition.h"
#include "Platform/Ui/TweenScale.h"
#include "Platform/Ui/UIPlaySound.h"
#include "Platform/Ui/UITools.h"

namespace {

constexpr std::int64_t c_GradeUnit = 10'000'000;
constexpr float c_FullShield = 100'000'000.0f;

std::int64_t ParseScore(const std::string& text)
{
    std::int64_t value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // The whole text has to be one number in range: from_chars stops at the first foreign
    // character, so "12a" gives 0, as do an empty text and an overflow.
    if (text.empty() || ec != std::errc() || ptr != end)
        return 0;
    return value;
}

}

std::span<const WidgetPath> EndShieldScore::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&EndShieldScore::m_Label>("Label", WidgetNeed::Optional),
        Widget<&EndShieldScore::m_LabelCopy>("LabelCopy", WidgetNeed::Optional),
        Widget<&EndShieldScore::m_Shield>("WShield", WidgetNeed::Optional),
        Widget<&EndShieldScore::m_Sprite0>("Sprite0", WidgetNeed::Optional),
        Widget<&EndShieldScore::m_Sprite1>("Sprite1", WidgetNeed::Optional),
        Widget<&EndShieldScore::m_Sprite2>("Sprite2", WidgetNeed::Optional),
    };
    return s_Widgets;
}

void EndShieldScore::ReadWindowFields(Engine::FieldReader& fields)
{
    Engine::ReadCurveField(fields, "ac", ac);
    fields.Read("duration", duration);
    fields.Read("tweenscalespritecell", tweenscalespritecell);
}

std::string EndShieldScore::Grade(std::int64_t n)
{
    if (n < c_GradeUnit || n >= 11 * c_GradeUnit)
        return {};
    // 35,000,000 / 10,000,000 is 3, a C; 9 and 10 both fall to the default.
    switch (n / c_GradeUnit) {
    case 1:
    case 2:
        return "D";
    case 3:
    case 4:
        return "C";
    case 5:
    case 6:
        return "B";
    case 7:
    case 8:
        return "A";
    default:
        return "S";
    }
}

std::int64_t EndShieldScore::ScoreAt(float clock) const
{
    const float whole = 7.0f * tweenscalespritecell;
    // Past the end the stored integer is returned as it is, so the final score does not suffer
    // from float rounding.
    if (!(clock < whole))
        return num;
    if (!(clock > 0.0f) || !(whole > 0.0f))
        return 0;
    // With 0.3 s per cell the count takes 2.1 s, so at 1.05 s about half the score shows.
    return static_cast<std::int64_t>(static_cast<float>(num) * (clock / whole));
}

void EndShieldScore::OnInit()
{
    m_Burst.Load();
    const Ui::UILabel* label = m_Label.Resolve(*this);
    num = label ? ParseScore(label->Text()) : 0;
    // One second of waiting before the count starts.
    time = -1.0f;
    nowgrade.clear();
    if (Ui::UISprite* sprite = m_Sprite0.Resolve(*this)) {
        width = sprite->Width();
        sprite->SetSpriteName(std::string());
    }
}

void EndShieldScore::OnFrame()
{
    time += Engine::Time::UnscaledDeltaTime();
    if (time < 0.00001f)
        return;
    if (time < 7.0f * tweenscalespritecell) {
        SetNum(ScoreAt(time));
        return;
    }
    if (!m_IsRebackShow) {
        // Set before the lookup, so a missing parent or template is not tried again each frame.
        m_IsRebackShow = true;
        Engine::Transform* parent = GetTransform().Parent();
        auto reback = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>("UI/ReturnBack");
        if (parent && reback)
            Ui::UITools::AddChild(parent->GetGameObject(), *reback);
    }
    SetNum(num);
    ChangeGrade(Grade(num));
}

void EndShieldScore::SetNum(std::int64_t n)
{
    if (Ui::UILabel* label = m_Label.Resolve(*this)) {
        label->SetText("得分：" + std::to_string(n));
        label->SetAlpha(1.0f);
    }
    if (Ui::UIProgressBar* bar = m_Shield.Resolve(*this))
        bar->SetValue(static_cast<float>(n) / c_FullShield);
}

void EndShieldScore::ChangeGrade(const std::string& g)
{
    if (Ui::UILabel* copy = m_LabelCopy.Resolve(*this))
        copy->SetAlpha(1.0f);
    // nowgrade starts empty, so a score outside the graded range sets off no burst or pop.
    if (g == nowgrade)
        return;
    m_Burst.Play(GetTransform().Position(), GetGameObject().Layer(), 1.0f, duration);
    struct Letter {
        Ui::UISprite* Sprite;
        const std::string& Name;
        float X;
    };
    // Static, because Letter holds its name by reference.
    static const std::string s_None;
    const float w = static_cast<float>(width);
    // The first sprite carries the grade in the middle; the others stand one width to each side
    // with no name.
    for (const Letter& letter : {Letter{m_Sprite0.Resolve(*this), g, 0.0f}, Letter{m_Sprite1.Resolve(*this), s_None, w},
                                 Letter{m_Sprite2.Resolve(*this), s_None, -w}}) {
        if (!letter.Sprite)
            continue;
        letter.Sprite->SetSpriteName(letter.Name);
        letter.Sprite->GetTransform().SetLocalPosition(Engine::Vector3(letter.X, 0.0f, 0.0f));
        Ui::TweenScale* pop = Ui::TweenScale::Begin(letter.Sprite->GetGameObject(), tweenscalespritecell,
                                                    Engine::Vector3(1.0f, 1.0f, 1.0f));
        if (pop && ac.Length() > 0)
            pop->SetCurve(ac);
    }
    ++m_Pops;
    nowgrade = g;
}
