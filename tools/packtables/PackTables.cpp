// packtables DATA_ROOT APP_FOLDER: packs the tables, Config.ini and the scene
// data of a data root into the built-in bundles of a packaged application
// folder.
// packtables --resource-set DATA_ROOT SERVER_ROOT APP_FOLDER [VERSION]: the
// files a resource server serves (under SERVER_ROOT) and the package's share
// of the resource updater (under APP_FOLDER/assets/ResFile).  A table
// file that is missing fails the run, so that a build never ships a bundle
// that lacks a table.

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "Common/DataTable/DataTableEntry.h"
#include "tools/packtables/ResourceSetPacker.h"
#include "tools/packtables/TablePacker.h"

namespace {
int PackResourceSet(int argc, char** argv)
{
    if (argc != 5 && argc != 6) {
        std::fprintf(stderr, "usage: packtables --resource-set DATA_ROOT SERVER_ROOT APP_FOLDER [VERSION]\n");
        return 64;
    }
    ResourceSetPacker::Options options;
    if (argc == 6)
        options.Version = argv[5];
    std::vector<ResourceSetPacker::Bundle> bundles;
    std::string error;
    if (!ResourceSetPacker::PackServer(argv[2], argv[3], options, bundles, error) ||
        !ResourceSetPacker::PackPackage(argv[2], argv[4], options, error)) {
        std::fprintf(stderr, "packtables: %s\n", error.c_str());
        return 1;
    }
    std::printf("packtables: resource set %s, %zu bundles into %s\n", options.Version.c_str(), bundles.size(),
                ResourceSetPacker::ServerFolder(argv[3], options).c_str());
    return 0;
}
}

int main(int argc, char** argv)
{
    if (argc > 1 && std::string(argv[1]) == "--resource-set")
        return PackResourceSet(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: packtables DATA_ROOT APP_FOLDER\n"
                             "       packtables --resource-set DATA_ROOT SERVER_ROOT APP_FOLDER [VERSION]\n");
        return 64;
    }
    TablePacker::Report report;
    std::string error;
    if (!TablePacker::PackApplication(argv[1], argv[2], report, error)) {
        std::fprintf(stderr, "packtables: %s\n", error.c_str());
        return 1;
    }
    if (!report.Missing.empty()) {
        for (const std::string& file : report.Missing)
            std::fprintf(stderr, "packtables: missing %s under %s\n", file.c_str(), argv[1]);
        std::error_code code;
        std::filesystem::remove(TablePacker::BundleFolder(argv[2]) / c_TableBundleName, code);
        std::filesystem::remove(TablePacker::BundleFolder(argv[2]) / "conf.assetbundle", code);
        return 1;
    }
    std::printf("packtables: %zu assets into %s\n", report.Entries.size(), TablePacker::BundleFolder(argv[2]).c_str());
    return 0;
}
