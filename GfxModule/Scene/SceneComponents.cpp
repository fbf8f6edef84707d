#include "GfxModule/Scene/SceneComponents.h"

#include "GfxModule/Scene/CharacterDisplay.h"
#include "GfxModule/Scene/Indicator.h"
#include "GfxModule/Scene/PreviewComponents.h"
#include "GfxModule/Scene/SceneOptimizer.h"
#include "GfxModule/Scene/ScreenEffects.h"
#include "GfxModule/Scene/StoryObjects.h"
#include "GfxModule/Scene/Tail.h"
#include "Platform/Engine/Core/ComponentRegistry.h"

void RegisterSceneComponents()
{
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<Tail>("Tail");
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
