#pragma once
// Packs the data tables of a data root into the client's built-in bundles:
// "table.assetbundle", a zip with one text entry "<AssetName>.txt" per table
// of AllDataTables() plus the sensitive-word list, "conf.assetbundle" with
// "Config.ini", and one "scene/<folder>/scene.ab" per scene folder of the
// scene table with the scene's unit, scene-logic and path-point tables
// ("Unit.txt", "SceneLogic.txt", "AiPathPoint.txt") and its story scripts
// under their file names, and "skill.assetbundle" with every skill script
// (".dsl") under "Public/SkillDsl", named by its path in that folder, the
// folder's own files by name before its sub-folders'.  The engine finds a text asset by its entry's file name
// without extension, ignoring case, so asset names must differ in more than
// case.

#include <filesystem>
#include <string>
#include <vector>

namespace TablePacker {

struct Report {
    std::vector<std::string> Entries;  // entry names written, in order
    std::vector<std::string> Missing;  // files under the data root that were not there (left out)
};

// Each returns false with the reason in `error` when a bundle cannot be
// written; a bundle is written to a temporary file and renamed, so a failed
// run never leaves half a bundle behind.  Missing files are left out of the
// bundle and listed in the report.
bool PackTableBundle(const std::filesystem::path& dataRoot, const std::filesystem::path& bundle, Report& report,
                     std::string& error);
bool PackConfigBundle(const std::filesystem::path& dataRoot, const std::filesystem::path& bundle, Report& report,
                      std::string& error);
// Fails when the folder holds no skill script: an archive cannot be empty.
bool PackSkillBundle(const std::filesystem::path& dataRoot, const std::filesystem::path& bundle, Report& report,
                     std::string& error);

// The folder of an application package that holds the built-in bundles (the
// Android layout, the client's default platform): <app>/assets/data.
std::filesystem::path BundleFolder(const std::filesystem::path& appFolder);
// The scene bundles of every scene of the data root's scene table into
// BundleFolder(appFolder)/scene/<folder>/scene.ab.  The folder is the one
// holding the scene's scene-logic table, as the scene loader finds it.
bool PackSceneBundles(const std::filesystem::path& dataRoot, const std::filesystem::path& appFolder, Report& report,
                      std::string& error);
// Every bundle into BundleFolder(appFolder), made if missing.
bool PackApplication(const std::filesystem::path& dataRoot, const std::filesystem::path& appFolder, Report& report,
                     std::string& error);

}
