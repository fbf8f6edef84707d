#pragma once
// Packs the data tables of a data root into the client's built-in bundles:
// "table.assetbundle", a zip with one text entry "<AssetName>.txt" per table
// of AllDataTables() plus the sensitive-word list, and "conf.assetbundle"
// with "Config.ini".  The engine finds a text asset by its entry's file name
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
bool PackTableBundle(const std::filesystem::path& dataRoot, const std::filesystem::path& bundle, Report& report, std::string& error);
bool PackConfigBundle(const std::filesystem::path& dataRoot, const std::filesystem::path& bundle, Report& report, std::string& error);

// The folder of an application package that holds the built-in bundles (the
// Android layout, the client's default platform): <app>/assets/data.
std::filesystem::path BundleFolder(const std::filesystem::path& appFolder);
// Both bundles into BundleFolder(appFolder), made if missing.
bool PackApplication(const std::filesystem::path& dataRoot, const std::filesystem::path& appFolder, Report& report, std::string& error);

}
