/*
 * Checks how components come to life from names and data: a preview component driven by mouse
 * presses, creation through the component registry, and field values read from prefab JSON. The
 * preview and field cases write small prefabs to a temporary folder, make it the resource root,
 * load a template and remove the folder at the end. The registry case uses no files and no
 * fixture, only RegisterSceneComponents before the lookups.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "GfxModule/Scene/PreviewComponents.h"
#include "GfxModule/Scene/SceneComponents.h"
#include "GfxModule/Scene/ScreenEffects.h"
#include "GfxModule/Scene/Tail.h"
#include "Platform/Engine/Animation/Animation.h"
#include "Platform/Engine/Animation/AnimationClip.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/ComponentRegistry.h"
#include "Platform/Engine/Input/Input.h"
#include "Platform/Engine/Input/KeyCode.h"
#include "SceneTestSupport.h"

namespace SceneTests {
namespace {

class PreviewTest : public SceneTest { };

TEST_F(PreviewTest, FireOneTwiceMakesTwoEffectsAndFireTwoDestroysTheLast)
{
    // The process id in the folder name keeps test processes that run at the same time out of each
    // other's files.
    const auto root = std::filesystem::temp_directory_path() / ("gfxscene-preview-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Effects");
    // The temporary stream closes at the end of the statement, so the file is complete before Load
    // reads it.
    std::ofstream(root / "Effects/Flash.prefab") << R"({"name":"Flash"})";
    Engine::Resources::SetRoot(root.string());

    Engine::GameObject* actor = Engine::CreateGameObject("Actor");
    // Inactive while it is being built, so the preview component first wakes with its clip,
    // particle and bone already set.
    actor->SetActive(false);
    auto* animation = actor->AddComponent<Engine::Animation>();
    auto clip = std::make_shared<Engine::AnimationClip>("Attack");
    // Three presses of two 0.1 s frames take 0.6 s, so a 2 s clip can't end by itself and the last
    // check proves that Mouse1 stopped it.
    clip->SetLength(2.0f);
    animation->AddClip(clip, "Attack");
    Engine::GameObject* hand = Engine::CreateGameObject("Hand");
    hand->GetTransform().SetParent(&actor->GetTransform());
    hand->GetTransform().SetLocalPosition({0, 1, 0});
    auto* preview = actor->AddComponent<ActionAndParticleTest>();
    preview->needTestAnimation = clip;
    preview->needTestParticle = Engine::Resources::Load<Engine::ObjectTemplate>("Effects/Flash");
    preview->BindBone = &hand->GetTransform();
    actor->SetActive(true);

    auto press = [](Engine::KeyCode key) {
        // Key down and key up each get their own frame, so the next press counts as a new one.
        Engine::Input::QueueKeyDown(key);
        Frame();
        Engine::Input::QueueKeyUp(key);
        Frame();
    };
    press(Engine::KeyCode::Mouse0);
    Engine::GameObject* first = preview->Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(animation->IsPlaying("Attack"));
    EXPECT_EQ(first->GetTransform().Parent(), &hand->GetTransform());
    press(Engine::KeyCode::Mouse0);
    // ObjectRef turns false once its object is destroyed, which a raw pointer could not show.
    Engine::ObjectRef<Engine::GameObject> second(preview->Instance());
    Engine::ObjectRef<Engine::GameObject> kept(first);
    ASSERT_NE(second.Get(), first);
    press(Engine::KeyCode::Mouse1);
    EXPECT_FALSE(second);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(animation->IsPlaying());
    std::filesystem::remove_all(root);
}

TEST(SceneComponentsTest, EveryComponentIsMadeByItsTypeName)
{
    RegisterSceneComponents();
    // A second registration must do no harm, as several tests in one process register the same
    // names.
    RegisterSceneComponents();
    for (const char* name : {"Tail", "ScreenBloom", "FadeControler", "Transparent", "Indicator", "StoryObject",
                             "GlobalStoryObject", "ColliderTriger", "AirWallSwitch", "CharacterUtil", "StepSound",
                             "XOCp_ResourceHolder", "ActionAndParticleTest"}) {
        EXPECT_TRUE(Engine::ComponentRegistry::IsRegistered(name)) << name;
        EXPECT_NE(Engine::ComponentRegistry::Create(name), nullptr) << name;
    }
}

}
}

namespace SceneTests {
namespace {

class TemplateFieldsTest : public SceneTest { };

TEST_F(TemplateFieldsTest, AuthoredValuesReachTheComponents)
{
    RegisterSceneComponents();
    const auto root = std::filesystem::temp_directory_path() / ("gfxscene-fields-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Effects");
    std::ofstream(root / "Effects/Slash.prefab")
        << R"({"name":"Slash","components":[{"type":"Tail","fields":{"Emit":true,"lifetime":0.5,)"
        << R"("StartEndTime":[0.1,0.2],"segmentsPerPoint":2,"widths":[1,0.5],"colors":[[1,0,0,1]]}},)"
        << R"({"type":"XLine","fields":{"CLAYER":256}}]})";
    // Zero segments per point is rejected, and that one bad field makes Load return null for the
    // whole template, not a Tail with a default value.
    std::ofstream(root / "Effects/Broken.prefab")
        << R"({"name":"Broken","components":[{"type":"Tail","fields":{"segmentsPerPoint":0}}]})";
    Engine::Resources::SetRoot(root.string());
    auto slash = Engine::Resources::Load<Engine::ObjectTemplate>("Effects/Slash");
    ASSERT_NE(slash, nullptr);
    Engine::GameObject* copy = Engine::Instantiate(*slash);
    auto* tail = copy->GetComponent<Tail>();
    ASSERT_NE(tail, nullptr);
    EXPECT_TRUE(tail->Emit);
    EXPECT_FLOAT_EQ(tail->lifetime, 0.5f);
    EXPECT_EQ(tail->StartEndTime.size(), 2u);
    EXPECT_EQ(tail->segmentsPerPoint, 2);
    EXPECT_EQ(tail->widths.size(), 2u);
    EXPECT_EQ(tail->colors.size(), 1u);
    EXPECT_EQ(copy->GetComponent<XLine>()->CLAYER, 256);
    EXPECT_EQ(Engine::Resources::Load<Engine::ObjectTemplate>("Effects/Broken"), nullptr);
    std::filesystem::remove_all(root);
}

}
}
