#pragma once
// A skill's icon as the skill windows paint it: the skill table has no icon
// column, so the icon is the sprite named by the skill id in decimal ("1004")
// in the skill icon atlas, which the cell's template gives its icon sprite.
// Main thread.

namespace Engine {
class GameObject;
}

namespace Skills {

struct SkillRecord;

// The render-queue offsets the skill windows hand the item-cell painter's
// SetSkillInfo with their cells.
inline constexpr int c_ListRenderQueueOffset = 30;
inline constexpr int c_SlotRenderQueueOffset = 100;
inline constexpr int c_CardRenderQueueOffset = 300;

// The sprite on holder takes the skill's icon.  Skills that are never listed
// (kCombat2Idle, kBeCool), no holder and a holder without a sprite change
// nothing.
void PaintSkillIcon(Engine::GameObject* holder, const SkillRecord& skill);

}
