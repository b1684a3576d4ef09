#pragma once
// Values chosen when the game is configured (the CMake cache). They are defined in a source file
// generated into the build tree, so changing one relinks the game instead of rebuilding it.
namespace BuildSettings {
extern const char* const kVersion;         // the game's version, "major.minor.patch"
extern const char* const kAdsAppKey;       // the key the ad service is initialised with
extern const char* const kDefaultContent;  // the staged content tree, when --content is not given
extern const char* const kMakerUrl;        // the maker's page, opened from the settings page
}  // namespace BuildSettings
