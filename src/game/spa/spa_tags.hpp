#pragma once
// The tags that tell the spa's tools and what they work on apart. Tags compare exactly.

namespace makeover::spa_tags {

// Tools.
inline constexpr const char* kCrackTool = "crackRemover";
inline constexpr const char* kFirstPimpleTool = "pimpleRemover";
inline constexpr const char* kSecondPimpleTool = "pimpleremover2";
inline constexpr const char* kTrimmer = "eyebrowtrimmer";
inline constexpr const char* kLipBottle = "lipmain";
inline constexpr const char* kLipApplicator = "lipsTool";
inline constexpr const char* kMaskTool = "facetool";

// What they touch.
inline constexpr const char* kCrackDot = "crackcol";
inline constexpr const char* kBigPimple = "bigpimples";
inline constexpr const char* kStrayBrowHair = "eyebrowcol";
inline constexpr const char* kUpperLipDot = "uperlip";
inline constexpr const char* kLipDot = "lipscols";
inline constexpr const char* kMaskDot = "facecol";

}  // namespace makeover::spa_tags
