/*
 * Binds the trigger keywords of the skill scripts to the classes that carry them out, and hands
 * the bindings to a trigger manager. A row pairs a keyword with a pointer to an instance of the
 * Make template, so the table itself holds no factories; RegisterGfxTriggers builds a new one per
 * row each time it runs. A new trigger needs the include of its header and one row. Some keywords
 * differ from their class names, as findmovetarget makes a ChooseTargetTrigger, so look a trigger
 * up by its row.
 */
#include "GfxModule/Skill/GfxTriggerTable.h"

#include "GfxModule/Skill/Triggers/AnimationTriggers.h"
#include "GfxModule/Skill/Triggers/AreaDamageTrigger.h"
#include "GfxModule/Skill/Triggers/CameraShakeTrigger.h"
#include "GfxModule/Skill/Triggers/CameraTriggers.h"
#include "GfxModule/Skill/Triggers/ColliderDamageTrigger.h"
#include "GfxModule/Skill/Triggers/CurveMoveTriggers.h"
#include "GfxModule/Skill/Triggers/EffectTriggers.h"
#include "GfxModule/Skill/Triggers/ImpactTriggers.h"
#include "GfxModule/Skill/Triggers/ObjectTriggers.h"
#include "GfxModule/Skill/Triggers/SectionTriggers.h"
#include "GfxModule/Skill/Triggers/SlashTriggers.h"
#include "GfxModule/Skill/Triggers/SoundTriggers.h"
#include "GfxModule/Skill/Triggers/SummonTriggers.h"
#include "GfxModule/Skill/Triggers/TargetMoveTriggers.h"
#include "GfxModule/Skill/Triggers/TransformTriggers.h"

namespace {

// Builds the factory for one trigger class. It returns the interface pointer rather than the
// helper's own type because the address of every instance must fit the single function pointer
// type of GfxTriggerRow::MakeFactory, and function pointers with different return types do not
// convert into each other.
template <class T>
std::unique_ptr<ISkillTrigerFactory> Make()
{
    return std::make_unique<SkillTrigerFactoryHelper<T>>();
}

}  // namespace

// The rows are built on the first call and the same vector is returned from then on, so a caller
// may keep the reference. The language runs that construction once even if several threads arrive
// together.
const std::vector<GfxTriggerRow>& GfxTriggerTable()
{
    // Keyword is a string_view and owns no text; this works because each row views a string
    // literal, which lives as long as the process. A keyword taken from a temporary string would
    // dangle. The words are all distinct and must stay so, since a second row with the same word
    // would have no effect.
    static const std::vector<GfxTriggerRow> s_Rows{
        {"movecontrol", &Make<MoveControlTriger>},
        {"animation", &Make<AnimationTriger>},
        {"areadamage", &Make<AreaDamageTriger>},
        {"colliderdamage", &Make<ColliderDamageTriger>},
        {"playsound", &Make<PlaySoundTriger>},
        {"stopsound", &Make<StopSoundTrigger>},
        {"charactereffect", &Make<CharacterEffectTriger>},
        {"sceneeffect", &Make<SceneEffectTriger>},
        {"charge", &Make<ChargeTriger>},
        {"jump", &Make<JumpTriger>},
        {"timescale", &Make<TimeScaleTriger>},
        {"addimpacttoself", &Make<AddImpactToSelfTrigger>},
        {"lockframe", &Make<LockFrameTriger>},
        {"movechild", &Make<MoveChildTrigger>},
        {"addbreaksection", &Make<BreakSectionTrigger>},
        {"startcurvemove", &Make<CurveMovementTrigger>},
        {"shakecamera2", &Make<ShakeCamera2Trigger>},
        {"setanimspeed", &Make<AnimationSpeedTrigger>},
        {"setcross2othertime", &Make<SetCrossFadeTimeTrigger>},
        {"findmovetarget", &Make<ChooseTargetTrigger>},
        {"addlockinputtime", &Make<AddLockInputTimeTrigger>},
        {"summonnpc", &Make<SummonObjectTrigger>},
        {"settransform", &Make<SetTransformTrigger>},
        {"destroyself", &Make<DestroySelfTrigger>},
        {"destroysummonnpc", &Make<DestroySummonObjectTrigger>},
        {"setchildvisible", &Make<SetChildVisibleTrigger>},
        {"rotate", &Make<RotateTrigger>},
        {"setenable", &Make<SetEnableTrigger>},
        {"gotosection", &Make<GotoSectionTrigger>},
        {"createshadow", &Make<CreateShadowTrigger>},
        {"cleardamagepool", &Make<ClearDamagePoolTrigger>},
        {"cleardamagestate", &Make<ClearDamageStateTrigger>},
        {"checkonground", &Make<CheckOnGroundTrigger>},
        {"stopcursection", &Make<StopCurSectionTrigger>},
        {"enablechangedir", &Make<EnableChangeDirTrigger>},
        {"stopeffect", &Make<StopEffectTrigger>},
        {"setcamerafollowspeed", &Make<SetCameraFollowSpeed>},
        {"resetcamerafollowspeed", &Make<ResetCameraFollowSpeed>},
        {"movecamera", &Make<MoveCameraTrigger>},
        {"facetotarget", &Make<FaceToTargetTrigger>},
        {"rotatecamera", &Make<RotateCameraTrigger>},
        {"setlifetime", &Make<SetlifeTimeTrigger>},
        {"simulatemove", &Make<SimulateMoveTrigger>},
        {"exchangeposition", &Make<ExchangePositionTrigger>},
        {"fruitninjia", &Make<FruitNinjiaTrigger>},
        {"oninput", &Make<OnInputTrigger>},
        {"move2targetpos", &Make<Move2TargetPosTrigger>},
        {"crosssummonmove", &Make<CrossSummonMoveTrigger>},
        {"storepos", &Make<StorePosTrigger>},
        {"restorepos", &Make<RestorePosTrigger>},
        {"blackscene", &Make<BlackSceneTrigger>},
        {"setuivisible", &Make<SetUIVisibleTrigger>},
        {"addimpacttotarget", &Make<AddImpactToTargetTrigger>},
        {"grabtarget", &Make<GrabTargetTrigger>},
        {"oncross", &Make<OnCrossTrigger>},
        {"fieldofview", &Make<FieldOfViewTrigger>},
        {"forbidnextskill", &Make<ForbidNextSkillTrigger>},
        {"playpartanimation", &Make<PlayPartAnimTrigger>},
        {"cullingmask", &Make<CullingMaskTrigger>},
        {"parrycheck", &Make<ParryCheckTrigger>},
        {"parrycheckover", &Make<ParryCheckOverTrigger>},
        {"facetoattacker", &Make<FaceToAttackerTrigger>},
        {"removebreaksection", &Make<RemoveBreakSectionTrigger>},
        {"skyboxmaterial", &Make<SkyboxMaterialTrigger>},
        {"sonreleaseskill", &Make<SonReleaseSkillTrigger>},
        {"setmaincamera", &Make<SetMainCamera>},
        {"setlayer", &Make<SetLayerTrigger>},
        {"palmhit", &Make<PalmHitTrigger>},
        {"shadercolor", &Make<ShaderPropertyTrigger>},
        {"locktarget", &Make<LockTargetTrigger>},
        {"startcurvemovefortarget", &Make<CurveMovementForTargetTrigger>},
        {"startcurvemovewithouttime", &Make<CurveMovementWithoutTimeTrigger>},
        {"movesync", &Make<MoveSyncTriger>},
    };
    return s_Rows;
}

// Each call makes its own set of factories, so two managers filled from the table share none.
void RegisterGfxTriggers(SkillTrigerManager& manager)
{
    // The keyword is converted explicitly because a string_view does not turn into a std::string
    // by itself. The new factory is passed on as a temporary, so nothing here keeps hold of it.
    for (const GfxTriggerRow& row : GfxTriggerTable())
        manager.RegisterTrigerFactory(std::string(row.Keyword), row.MakeFactory());
}
