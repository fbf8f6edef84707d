#pragma once
// Where the client's skill scripts live: the built-in bundle the packer
// makes and the launch reads, and the folder under the data root that the
// packer reads them from and the editor loads them from.

inline constexpr const char* c_SkillBundleName = "skill.assetbundle";
inline constexpr const char* c_SkillScriptFolder = "Public/SkillDsl";
inline constexpr const char* c_SkillScriptExtension = ".dsl";
