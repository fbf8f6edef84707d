#pragma once
// What a story does to one character, whoever names it: the object, NPC and
// player-self commands find the character their own way and share these
// steps.  Moves and pursuits only hand the character's AI a state and its
// data; the AI walks and reports back.

#include <cstdint>
#include <string>
#include <vector>

#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "GameObjects/Characters/CharacterStates.h"
#include "StorySystem/StoryObject.h"

class AiStateInfo;
class CharacterInfo;

namespace Merrowgate::Story::Commands::CharacterControl {

// The story-listen flag that reports damage to the stories.
inline constexpr int c_DamageListenFlag = static_cast<int>(StoryListenFlagEnum::Damage);

// Below 0 snaps the face to the want-face direction; otherwise both take dir.
void Face(CharacterInfo& character, float dir);
// Hands the AI the path as a move command, walked from point 0, which
// counts as reached at once.
void StartMoveCommand(AiStateInfo& ai, std::vector<ScriptRuntime::Vector3> path);
// Finds a path to pos (body size 1) and hands it to the AI as a move
// command; nothing when pos is not passable or there is no spatial system.
void MoveTo(CharacterInfo& character, AiStateInfo& ai, const ScriptRuntime::Vector3& pos);
// The current position, then each (x, z) of the list as (x, 0, z).
void MoveAlong(CharacterInfo& character, AiStateInfo& ai, const ObjectListPtr& wayPoints);
// Takes or creates the pursuit data and enters the pursuit command state;
// the caller sets the target on its kind of AI state first.
void StartPursuit(AiStateInfo& ai);
// Drops the data of every move, patrol and pursuit command and clears the
// state's time; the caller clears its kind of target.
void DropCommandData(AiStateInfo& ai);
bool IsCommandState(int state);
// Ends a move, patrol or pursuit a story gave (its data and target), and
// sends any AI state to Idle; an empty state stack stays empty.
void Stop(CharacterInfo& character, AiStateInfo& ai);
// Only "damage" does anything; "true" (exactly) switches reporting on.
void Listen(CharacterInfo& character, const std::string& event, const std::string& enable);

// The character gives itself the impact, with the table's own duration.
void AddImpactToSelf(CharacterInfo& character, std::int32_t impactId);
// Nothing for a character without a skill controller.
void CastSkill(CharacterInfo& character, std::int32_t skillId);
void StopSkill(CharacterInfo& character);
// A skill the character has already is kept as it is.
void AddSkill(CharacterInfo& character, std::int32_t skillId);

// The AI state of an NPC or a mecha; null for any other character.
AiStateInfo* AiStateOf(CharacterInfo& character);
// Sets the target on the character's kind of AI state.
void SetAiTarget(CharacterInfo& character, int target);

}  // namespace Merrowgate::Story::Commands::CharacterControl
