/*
 * Start-up tables that tie names used in data to the code: one maps component type names to
 * classes, the other maps layer numbers to layer names. Both have to run before content that
 * refers to those names is loaded. The two functions do not call each other, but components
 * registered here may look layers up by name, as the particle collection does with "Detail".
 */
#include "GfxModule/Scene/SceneComponents.h"

#include "GfxModule/Scene/CharacterDisplay.h"
#include "GfxModule/Scene/Indicator.h"
#include "GfxModule/Scene/ParticleScaler.h"
#include "GfxModule/Scene/PreviewComponents.h"
#include "GfxModule/Scene/SceneOptimizer.h"
#include "GfxModule/Scene/ScreenEffects.h"
#include "GfxModule/Scene/StoryObjects.h"
#include "GfxModule/Scene/Tail.h"
#include "Platform/Engine/Core/ComponentRegistry.h"
#include "Platform/Engine/Core/LayerMask.h"

// Each string is the key that templates and scenes carry, independent of the C++ type. Renaming or
// moving a class must leave its string alone, or existing data no longer finds it. A new component
// needs its own line here before data can name it.
void RegisterSceneComponents()
{
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<Tail>("Tail");
    ComponentRegistry::Register<ParticleScaler>("ParticleScaler");
    // The key leaves out the namespace, so keys must be unique across namespaces; the same holds
    // for StoryObject and ColliderTriger below.
    ComponentRegistry::Register<XOpt::XOCp_MarkIgnore>("XOCp_MarkIgnore");
    ComponentRegistry::Register<XOpt::XOCp_MarkIntermediate>("XOCp_MarkIntermediate");
    ComponentRegistry::Register<XOpt::XOCp_MaterialRoot>("XOCp_MaterialRoot");
    ComponentRegistry::Register<XOpt::XOCp_OptimizerHandler>("XOCp_OptimizerHandler");
    ComponentRegistry::Register<XOpt::XOCp_ResourceHolder>("XOCp_ResourceHolder");
    ComponentRegistry::Register<ScreenBloom>("ScreenBloom");
    ComponentRegistry::Register<FadeControler>("FadeControler");
    ComponentRegistry::Register<Transparent>("Transparent");
    ComponentRegistry::Register<CausticEffect>("CausticEffect");
    ComponentRegistry::Register<UVAnimationController>("UVAnimationController");
    ComponentRegistry::Register<SpriteMaskController>("SpriteMaskController");
    ComponentRegistry::Register<CameraRotateUp>("CameraRotateUp");
    ComponentRegistry::Register<XLine>("XLine");
    ComponentRegistry::Register<Indicator>("Indicator");
    ComponentRegistry::Register<LabelBillboard>("LabelBillboard");
    ComponentRegistry::Register<GfxModule::Scene::StoryObject>("StoryObject");
    ComponentRegistry::Register<GlobalStoryObject>("GlobalStoryObject");
    ComponentRegistry::Register<GfxModule::Skill::Script::ColliderTriger>("ColliderTriger");
    ComponentRegistry::Register<AirWallSwitch>("AirWallSwitch");
    ComponentRegistry::Register<HuiMieZhe>("HuiMieZhe");
    ComponentRegistry::Register<SignNpcTypeInMainCity>("SignNpcTypeInMainCity");
    ComponentRegistry::Register<SceneLogicCylinderMark>("SceneLogicCylinderMark");
    ComponentRegistry::Register<SceneDataExportHelper>("SceneDataExportHelper");
    ComponentRegistry::Register<DrawBlockSquare>("DrawBlockSquare");
    ComponentRegistry::Register<MoodBox>("MoodBox");
    ComponentRegistry::Register<CharacterUtil>("CharacterUtil");
    ComponentRegistry::Register<CharacterDisplay>("CharacterDisplay");
    ComponentRegistry::Register<CharacterCamp>("CharacterCamp");
    ComponentRegistry::Register<StepSound>("StepSound");
    ComponentRegistry::Register<ActionAndParticleTest>("ActionAndParticleTest");
    ComponentRegistry::Register<LaunchTest>("LaunchTest");
}

// Numbers missing from the table, such as 3, 6 and 7, are left as they are. Code that finds a
// layer by name depends on this having run.
void DefineProjectLayers()
{
    // Layer numbers as the game's project settings fix them: 1 to 7 are the
    // engine's own, the game's start at 8.
    static constexpr struct {
        int Layer;
        const char* Name;
    } c_Layers[] = {
        {1, "TransparentFX"},
        {2, "Ignore Raycast"},
        {4, "Water"},
        {5, "UI"},
        {8, "Player"},
        {9, "Monster"},
        {10, "NoBlockPlayer"},
        {11, "NoBlockMonster"},
        {12, "OtherRobot"},
        {13, "AirWall"},
        {14, "DamageCollider"},
        {15, "Detail"},
        // The triggers' ground ray tests layer 16 by number.
        {16, "Terrains"},
    };
    // An entry whose number already carries the right name is skipped, which is what makes a
    // second call do nothing: once 8 reads "Player", it is not defined again. A number with
    // another name, or none, is given the one in the table.
    for (const auto& entry : c_Layers)
        if (Engine::LayerMask::LayerToName(entry.Layer) != entry.Name)
            Engine::LayerMask::DefineLayer(entry.Layer, entry.Name);
}
