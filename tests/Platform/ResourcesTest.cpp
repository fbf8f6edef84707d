/*
 * Loads assets by path without an extension and checks what comes back: templates, data assets,
 * files sharing a name, missing files and files that do not decode. Tests either read the fixture
 * folder or write their own files under a temporary root; the root and the cache are shared state
 * of Resources, so a root is set before loading. A missing asset gives null quietly, while a path
 * outside the root or a broken file also logs an error. The last test covers the cache, which
 * drops an asset once nothing else holds it.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/Animation/AnimationClip.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Assets/TextAsset.h"
#include "Platform/Engine/Audio/AudioClip.h"
#include "Platform/Engine/Rendering/Material.h"
#include "Platform/Engine/Rendering/Sprite.h"
#include "Platform/Support/EngineTestSupport.h"
#include "Platform/Support/FileMaker.h"

namespace EngineTests {
namespace {

using Engine::ConsoleLevel;
using Engine::Resources;

class ResourcesTest : public EngineTest {
protected:
    // For tests that read ready-made assets; paths given to Load are relative to this folder.
    void UseFixtureRoot() { Resources::SetRoot(FixtureDir() + "/Resources"); }
    // For tests that write their own files. Repeated calls in one test give the same folder with
    // its earlier files still there, and the returned path is where new ones go.
    std::filesystem::path UseTempRoot()
    {
        std::filesystem::path root = m_Temp / "Resources";
        std::filesystem::create_directories(root);
        Resources::SetRoot(root.string());
        return root;
    }
};

TEST_F(ResourcesTest, ATemplateLoadsWithItsObjectsComponentsAndFields)
{
    UseFixtureRoot();
    auto hero = Resources::Load<Engine::ObjectTemplate>("Prefabs/Hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->Name(), "Hero");
    EXPECT_EQ(hero->ObjectCount(), 5u);
    Engine::GameObject& root = *hero->Root();
    // The objects of a template exist outside the scene, so they can be inspected here without
    // hooks running or the scene count changing.
    EXPECT_FALSE(root.IsInScene());
    EXPECT_EQ(root.Tag(), "Player");
    EXPECT_EQ(root.Layer(), 3);
    EXPECT_EQ(root.GetTransform().LocalScale(), Engine::Vector3(2, 2, 2));
    auto* mover = root.GetComponent<Mover>();
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(mover->Speed, 4.5f);
    EXPECT_EQ(mover->Lives, 5);
    EXPECT_TRUE(mover->Armed);
    EXPECT_EQ(mover->Target, "Enemy/Head");
    EXPECT_EQ(mover->Offset, Engine::Vector3(0, 1.5f, 0));
    // A colour byte becomes a float by dividing by 255, so 128 gives about 0.502 and not exactly
    // one half.
    EXPECT_NEAR(mover->Tint.g, 128.0f / 255.0f, 1e-6f);
    EXPECT_NEAR(mover->Tint.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(mover->Waypoints, (std::vector<int>{3, 1, 4}));
    Engine::Transform* weapon = root.GetTransform().Find("Body/Weapon_001");
    ASSERT_NE(weapon, nullptr);
    EXPECT_FALSE(weapon->GetGameObject().GetComponent<Recorder>()->Enabled());
    EXPECT_FALSE(root.GetTransform().Find("Body/Shield")->GetGameObject().ActiveSelf());
    // The template's own objects take no part in the scene.
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(Engine::SceneObjectCount(), 0u);
    EXPECT_EQ(Engine::GameObject::FindActive("Hero"), nullptr);
    EXPECT_EQ(Engine::Console::ErrorCount(), 0u);

    // A second load returns the same object from the cache, whether or not the kind is named.
    EXPECT_EQ(Resources::Load<Engine::ObjectTemplate>("Prefabs/Hero"), hero);
    EXPECT_EQ(Resources::Load("Prefabs/Hero"), hero);
}

TEST_F(ResourcesTest, AnInstanceOfATemplateGetsItsHooks)
{
    UseFixtureRoot();
    auto hero = Resources::Load<Engine::ObjectTemplate>("Prefabs/Hero");
    Engine::GameObject* copy = Engine::Instantiate(*hero);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "Hero(Clone)");
    // Unlike the template, the copy runs its hooks. The weapon's recorder is disabled, so it is
    // created but never enabled, and no "weapon.OnEnable" appears.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"hero.OnCreate", "hero.OnEnable", "weapon.OnCreate"}));
    EXPECT_EQ(Engine::SceneObjectCount(), 5u);
    EXPECT_NEAR(copy->GetTransform().Forward().x, 1.0f, 1e-5f);
}

TEST_F(ResourcesTest, DataAssetsLoadByKind)
{
    UseFixtureRoot();
    auto material = Resources::Load<Engine::Material>("Materials/Hero");
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->ShaderName(), "Mecha/Skinned");
    EXPECT_EQ(material->RenderQueue(), 2000);
    EXPECT_EQ(material->Colors.at("_RimColor"), Engine::Color(0, 1, 0, 1));
    EXPECT_EQ(material->Floats.at("_Shininess"), 0.75f);
    EXPECT_EQ(material->Vectors.at("_Wind"), Engine::Vector4(1, 0, 0, 0.5f));
    ASSERT_TRUE(material->Textures.contains("_MainTex"));
    EXPECT_EQ(material->Textures.at("_MainTex")->Width(), 256);
    // The material's texture and a direct load give one object, so both go through the same cache.
    EXPECT_EQ(material->Textures.at("_MainTex"), Resources::Load<Engine::Texture>("Textures/hero"));
    // A texture that cannot be found does not fail the material: the slot is left out and a
    // warning names the path.
    EXPECT_FALSE(material->Textures.contains("_Missing"));
    EXPECT_TRUE(Engine::Console::Contains(ConsoleLevel::Warning, "texture Textures/none not found"));

    auto atlas = Resources::Load<Engine::SpriteAtlas>("UI/Icons");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->Sprites().size(), 2u);
    auto shield = atlas->GetSprite("shield");
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(shield->Pivot(), Engine::Vector2(0, 1));
    EXPECT_EQ(shield->Rect().x, 32.0f);
    EXPECT_EQ(shield->GetTexture()->Height(), 128);
    // Asking for sprites at an atlas path gives the sprites inside the atlas.
    auto sprites = Resources::LoadAll<Engine::Sprite>("UI/Icons");
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0]->Name(), "sword");

    auto run = Resources::Load<Engine::AnimationClip>("Animations/Run");
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->Wrap(), Engine::WrapMode::Loop);
    EXPECT_FLOAT_EQ(run->Length(), 0.8f);
    ASSERT_EQ(run->Events().size(), 3u);
    // The parameter is a std::any, so the cast has to name the exact type held; asking for another
    // type throws.
    EXPECT_EQ(std::any_cast<std::string>(run->Events()[0].Parameter), "left");
    EXPECT_EQ(run->Events()[1].Function, "OnHit");
    EXPECT_EQ(std::any_cast<int>(run->Events()[1].Parameter), 2);

    auto greeting = Resources::Load<Engine::TextAsset>("Text/Greeting");
    ASSERT_NE(greeting, nullptr);
    EXPECT_EQ(greeting->Text(), "Hello from the resource root.\n");
    EXPECT_EQ(Resources::LoadAll<Engine::TextAsset>("Text").size(), 1u);
}

TEST_F(ResourcesTest, TheKindAskedForPicksAmongFilesOfOneName)
{
    auto root = UseTempRoot();
    // Two files share the name "Icon" and differ in extension, so the kind asked for has to decide
    // between them.
    WriteFile(root / "Icon.png", PngHeader(64, 32));
    WriteFile(root / "Icon.txt", "icon notes");
    WriteFile(root / "Sounds/Hit.wav", Wav(2, 8000, 16, 16000));

    auto texture = Resources::Load<Engine::Texture>("Icon");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 64);
    EXPECT_EQ(texture->Height(), 32);
    EXPECT_EQ(Resources::Load<Engine::TextAsset>("Icon")->Text(), "icon notes");
    // With no kind given the texture wins over the text file.
    EXPECT_EQ(Resources::Load("Icon"), texture);
    auto sprite = Resources::Load<Engine::Sprite>("Icon");
    ASSERT_NE(sprite, nullptr);
    // A plain image also loads as a sprite, and its rectangle covers the full width of 64.
    EXPECT_EQ(sprite->Rect().width, 64.0f);

    auto clip = Resources::Load<Engine::AudioClip>("Sounds/Hit");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->Frequency(), 8000);
    // Each frame takes 2 channels of 2 bytes, so 16000 bytes hold 4000 frames, and at 8000 frames
    // a second that lasts 0.5 seconds.
    EXPECT_EQ(clip->Samples(), 4000);
    EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
    // There are files called "Icon", but none that gives an animation clip, so the result is null.
    EXPECT_EQ(Resources::Load<Engine::AnimationClip>("Icon"), nullptr);
}

TEST_F(ResourcesTest, AMissingAssetIsNullWithoutAnError)
{
    UseFixtureRoot();
    EXPECT_EQ(Resources::Load("Prefabs/Nobody"), nullptr);
    EXPECT_EQ(Resources::Load<Engine::TextAsset>("No/Such/Folder/File"), nullptr);
    EXPECT_EQ(Resources::Load(""), nullptr);
    EXPECT_EQ(Engine::Console::ErrorCount(), 0u);
}

// A miss is not remembered: an asset asked for before its file (and its
// folder) arrived is found once they have, under a root set or the default
// one, at the root's top or in folders made after the miss.
TEST_F(ResourcesTest, AnAssetMissingWithItsFolderIsFoundOnceTheyArrive)
{
    struct Case {
        const char* path;
        const char* file;
        bool defaultRoot;
    };
    // Order matters: the second case creates Sound/Skill, so the third tests a new folder below
    // one that already exists. Its path also ends in a slash, which must not change the result.
    const Case cases[] = {
        {"Late", "Late.txt", false},
        {"Sound/Skill/hit_01", "Sound/Skill/hit_01.txt", false},
        {"Sound/Skill/New/slam_01/", "Sound/Skill/New/slam_01.txt", false},
        {"Sound/Partner/cast_01", "Sound/Partner/cast_01.txt", true},
        {"Top", "Top.txt", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::filesystem::path root;
        if (c.defaultRoot) {
            // Clear drops the root chosen by the earlier cases, so the default one, "Resources"
            // under the data path, comes into use.
            Resources::Clear();
            Engine::ApplicationPaths paths;
            paths.DataPath = (m_Temp / "package").string();
            Engine::Application::SetPaths(paths);
            root = m_Temp / "package/Resources";
        } else {
            root = UseTempRoot();
        }
        // Three kinds of lookup miss before the file exists, so a miss remembered by any of them
        // would show up below.
        EXPECT_EQ(Resources::Load(c.path), nullptr);
        EXPECT_EQ(Resources::Load<Engine::TextAsset>(c.path), nullptr);
        EXPECT_TRUE(Resources::LoadAll<Engine::TextAsset>(c.path).empty());
        WriteFile(root / c.file, c.file);
        // Load without a kind returns a general asset pointer; the cast also proves that a text
        // asset was made.
        auto text = std::dynamic_pointer_cast<Engine::TextAsset>(Resources::Load(c.path));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->Text(), c.file);
        EXPECT_EQ(Resources::Load<Engine::TextAsset>(c.path), text);
        EXPECT_EQ(Resources::LoadAll<Engine::TextAsset>(c.path).size(), 1u);
    }
    EXPECT_EQ(Engine::Console::ErrorCount(), 0u);
}

// An asset's files are the entries of its folder named with its name: a
// file, or a link to one; never a folder of that name, a link to a folder,
// a link to nothing (which stops nothing either), or a longer name.
TEST_F(ResourcesTest, AnAssetsFilesAreTheFilesAndLinksToFilesOfItsName)
{
    auto root = UseTempRoot();
    WriteFile(root / "Clips/Run.txt", "run");
    WriteFile(root / "Clips/Runner.txt", "runner");
    // A folder with the same name as the asset: LoadAll must not go into it, which is why the
    // count below is 1.
    WriteFile(root / "Clips/Run/Inner.txt", "inner");
    WriteFile(root / "Real/walk.txt", "walk");
    std::filesystem::create_directories(root / "Real/JumpFolder.txt");
    // The target of a relative link is resolved from the folder holding the link, so from Clips it
    // leads to Real/walk.txt.
    std::filesystem::create_symlink("../Real/walk.txt", root / "Clips/Walk.txt");
    std::filesystem::create_symlink("../Real/JumpFolder.txt", root / "Clips/Jump.txt");
    std::filesystem::create_symlink("../Real/gone.txt", root / "Clips/Dangling.txt");
    // This entry shares its name with the broken link. Loading must skip the link and still reach
    // this file.
    WriteFile(root / "Clips/Dangling.bin", "after the dangling link");

    auto run = Resources::Load<Engine::TextAsset>("Clips/Run");
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->Text(), "run");
    EXPECT_EQ(Resources::LoadAll<Engine::TextAsset>("Clips/Run").size(), 1u);
    auto walk = Resources::Load<Engine::TextAsset>("Clips/Walk");
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->Text(), "walk");
    EXPECT_EQ(Resources::Load("Clips/Jump"), nullptr);
    auto dangling = Resources::Load<Engine::TextAsset>("Clips/Dangling");
    ASSERT_NE(dangling, nullptr);
    EXPECT_EQ(dangling->Text(), "after the dangling link");
    // "Ru" is merely the start of "Run" and "Runner", and a partial name must not match.
    EXPECT_EQ(Resources::Load("Clips/Ru"), nullptr);
    EXPECT_EQ(Engine::Console::ErrorCount(), 0u);
}

TEST_F(ResourcesTest, APathOutsideTheRootIsRefused)
{
    UseTempRoot();
    // The file really exists outside the root, so the null below comes with a refusal and not just
    // from a missing file.
    WriteFile(m_Temp / "secret.txt", "outside");
    // The paths cover a step up, an absolute path, a climb hidden behind a folder name, and the
    // same with backslashes.
    for (const char* path : {"../secret", "/etc/passwd", "a/../../secret", "a\\..\\secret"}) {
        SCOPED_TRACE(path);
        Engine::Console::Clear();
        EXPECT_EQ(Resources::Load(path), nullptr);
        EXPECT_TRUE(Engine::Console::Contains(ConsoleLevel::Error, "is not a path inside the resource root"));
    }
}

TEST_F(ResourcesTest, AFileThatDoesNotDecodeIsReportedAndGivesNull)
{
    // One broken file, the kind it is loaded as, and a part of the error message it must cause.
    // The message also has to name the file.
    struct Case {
        const char* File;
        std::string Content;
        Engine::AssetKind Kind;
        const char* Fragment;
    };
    // The cut to 36 bytes keeps the usual RIFF header and format chunk but loses the data chunk.
    // The last entry nests 300 brackets to pass the reader's depth limit.
    const Case cases[] = {
        {"Bad.png", "not a png at all", Engine::AssetKind::Texture, "not a PNG image"},
        {"Zero.png", PngHeader(0, 10), Engine::AssetKind::Texture, "a size of 0 x 10"},
        {"Short.wav", "RIFF", Engine::AssetKind::AudioClip, "not a WAV file"},
        {"NoData.wav", Wav(1, 8000, 8, 4).substr(0, 36), Engine::AssetKind::AudioClip, "without a usable format"},
        {"Broken.mat", "{ \"shader\": ", Engine::AssetKind::Material, "broken JSON"},
        {"List.mat", "[1, 2]", Engine::AssetKind::Material, "must be an object"},
        {"Colors.mat", "{\"colors\": {\"_Color\": \"red\"}}", Engine::AssetKind::Material, "colors \"_Color\" must be"},
        {"Bad.atlas", "{\"sprites\": [{\"name\": \"x\"}]}", Engine::AssetKind::SpriteAtlas,
         "needs a \"name\" and a \"rect\""},
        {"Bad.anim", "{\"wrapMode\": \"Sideways\"}", Engine::AssetKind::AnimationClip, "unknown wrap mode"},
        {"Event.anim", "{\"events\": [{\"time\": 1}]}", Engine::AssetKind::AnimationClip,
         "needs a \"time\" and a \"function\""},
        {"Size.texture", "{\"width\": 4}", Engine::AssetKind::Texture, "positive \"width\" and \"height\""},
        {"Deep.mat", std::string(300, '[') + std::string(300, ']'), Engine::AssetKind::Material, "nests too deep"},
    };
    auto root = UseTempRoot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File);
        Engine::Console::Clear();
        WriteFile(root / c.File, c.Content);
        // Loading takes no extension, so "Bad.png" becomes "Bad". Files from earlier rows stay on
        // disk, and three rows share that name, so the kind passed to Load is needed to pick the
        // right one.
        std::string path = std::string(c.File).substr(0, std::string(c.File).find('.'));
        EXPECT_EQ(Resources::Load(path, c.Kind), nullptr);
        EXPECT_TRUE(Engine::Console::Contains(ConsoleLevel::Error, c.Fragment))
            << Engine::Console::Texts(ConsoleLevel::Error).size();
        EXPECT_TRUE(Engine::Console::Contains(ConsoleLevel::Error, c.File));
    }
}

TEST_F(ResourcesTest, UnloadUnusedDropsOnlyWhatNothingElseHolds)
{
    UseFixtureRoot();
    auto material = Resources::Load<Engine::Material>("Materials/Hero");
    auto texture = Resources::Load<Engine::Texture>("Textures/hero");
    auto greeting = Resources::Load<Engine::TextAsset>("Text/Greeting");
    // A weak pointer watches the asset without keeping it alive, so it can show that the unload
    // really freed it.
    std::weak_ptr<Engine::TextAsset> weakGreeting = greeting;
    greeting.reset();
    // Three assets are cached, although the material also refers to the texture: a shared texture
    // counts once.
    EXPECT_EQ(Resources::CachedCount(), 3u);

    EXPECT_EQ(Resources::UnloadUnusedAssets(), 1u);
    EXPECT_TRUE(weakGreeting.expired());
    material.reset();
    // Letting go of the material frees the material alone, because the local pointer still holds
    // its texture.
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 1u);
    EXPECT_FALSE(texture->IsDestroyed());
    texture.reset();
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 1u);
    EXPECT_EQ(Resources::CachedCount(), 0u);

    // Material and texture only held by each other go in one call.
    Resources::Load<Engine::Material>("Materials/Hero");
    // The load result was dropped, so the cache holds the material and the material holds the
    // texture. Removing the first makes the second unused, and one call must count both.
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 2u);

    // A sprite in use keeps its atlas.
    auto sword = Resources::Load<Engine::SpriteAtlas>("UI/Icons")->GetSprite("sword");
    // Nothing is unloaded although the pointer to the atlas was temporary and the sprite is all
    // that is still held here.
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 0u);
    EXPECT_FALSE(sword->IsDestroyed());
}

}
}
