// Requests the driver must refuse with a clear message, and go on serving.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "driver/driver_session.hpp"

namespace driver_tests {
namespace {

// Sends malformed, mistyped or impossible requests to a driver on fixture scene 0 and checks that
// each is refused with its reason. The table pairs a request with a piece of the expected message,
// and withIds() fills in the object ids, which are known only once the scene is loaded. All rows
// run in order through one session, so a request that upset the driver would show in the rows
// after it or in the closing state request. A separate test checks that a script with one bad part
// is refused as a whole.
struct BadRequest {
  std::string request;  // $TIP, $BRUSH and $NEXT stand for those objects' ids
  std::string error;    // part of the message
};

// Some rows probe limits. 1e400 is well-formed JSON but too large for a double, while 1e300 fits a
// double and fails only the coordinate range. The arrays nested 100000 deep go far past the 64
// levels allowed. The NUL row is joined from pieces because a std::string made from a plain
// literal would end at the NUL. Its first object is 16 bytes long, at offsets 0 to 15, so the NUL
// is at byte 16.
const BadRequest kBadRequests[] = {
    {R"(not json)", "malformed JSON"},
    {R"({"cmd": "state")", "malformed JSON"},
    {R"([1, 2])", "must be a JSON object"},
    {R"({})", "needs \"cmd\""},
    {R"({"cmd": 5})", "\"cmd\" must be a string"},
    {R"({"cmd": "fly"})", "unknown command \"fly\""},
    {R"({"cmd": "load"})", "load: needs \"scene\""},
    {R"({"cmd": "load", "scene": "zero"})", "\"scene\" must be a whole number"},
    {R"({"cmd": "load", "scene": 1.5})", "\"scene\" must be a whole number"},
    {R"({"cmd": "load", "scene": 99})", "scene 99 refused"},
    {R"({"cmd": "load", "scene": 0, "fast": true})", "unknown argument \"fast\""},
    {R"({"cmd": "advance"})", "needs either \"seconds\" or \"frames\""},
    {R"({"cmd": "advance", "seconds": 1, "frames": 60})", "needs either"},
    {R"({"cmd": "advance", "seconds": -1})", "\"seconds\" must be a number from 0 to 3600"},
    {R"({"cmd": "advance", "frames": 1e9})", "\"frames\" must be a whole number"},
    {R"({"cmd": "find"})", "needs one of"},
    {R"({"cmd": "find", "name": "tip", "tag": "tool"})", "not two"},
    {R"({"cmd": "find", "name": 3})", "\"name\" must be a string"},
    {R"({"cmd": "find", "name": "tip", "inactive": "yes"})", "\"inactive\" must be true or false"},
    {R"({"cmd": "get"})", "get: needs \"id\""},
    {R"({"cmd": "get", "id": -1})", "\"id\" must be an object id"},
    {R"({"cmd": "get", "id": 99999})", "no object with id 99999"},
    {R"({"cmd": "field", "id": $TIP, "component": "Nope", "field": "num"})",
     "has no behaviour \"Nope\" (its components: CircleCollider, TipCounter)"},
    {R"({"cmd": "field", "id": $TIP, "component": "TipCounter", "field": "count"})",
     "\"TipCounter\" has no field \"count\" (its fields: dotName, needed"},
    {R"({"cmd": "field", "id": $TIP, "component": "CircleCollider", "field": "radius"})",
     "is an engine component"},
    {R"({"cmd": "field", "id": $TIP, "component": "TipCounter"})", "needs \"field\""},
    {R"({"cmd": "pointer", "phase": "press", "x": 0, "y": 0})",
     "\"phase\" must be \"down\", \"move\" or \"up\""},
    {R"({"cmd": "pointer", "phase": "down", "x": 0})", "needs \"y\""},
    {R"({"cmd": "pointer", "phase": "down", "x": "0", "y": 0})", "\"x\" must be a number"},
    {R"({"cmd": "click", "id": $BRUSH})", "(\"brush\") has no button"},
    {R"({"cmd": "click", "id": $NEXT})", "(\"next\") is not visible"},
    {R"({"cmd": "state", "verbose": true})", "state: takes no arguments"},
    {R"({"cmd": "script", "now": "tomorrow"})", "YYYY-MM-DDTHH:MM:SS"},
    {R"({"cmd": "script", "now": "2024-02-30T10:00:00"})", "a real date and time"},
    {R"({"cmd": "script", "ads": "yes"})", "\"ads\" must be an object"},
    {R"({"cmd": "script", "ads": {"rewarded": 1}})", "script: ads: \"rewarded\" must be true"},
    {R"({"cmd": "script", "ads": {"ready": true}})", "unknown argument \"ready\""},
    {R"({"cmd": "script", "update": {"available": null}})", "must be true or false"},
    {R"({"cmd": "app", "state": "asleep"})", "\"background\" or \"foreground\""},
    {R"({"cmd": "screenshot"})", "needs \"file\""},
    {R"({"cmd": "screenshot", "file": ""})", "\"file\" must name a file"},
    {R"({"cmd": "screenshot", "file": "a.png"})", "window backend's renderer"},
    {R"({"cmd": "advance", "seconds": 1e400})", "the number 1e400 of \"seconds\" is out of range"},
    {R"({"cmd": "pointer", "phase": "down", "x": 1e300, "y": 0})",
     "\"x\" must be a number from -1000000 to 1000000"},
    {std::string(R"({"cmd": "state"})") + '\0' + R"({"cmd": "quit"})", "a NUL byte at byte 16"},
    {R"({"cmd": "state", "x": )" + std::string(100000, '[') + std::string(100000, ']') + "}",
     "nested deeper than 64 levels"},
};

// Works on a copy, so the table keeps its tokens. With id 12 for the tip, "id": $TIP becomes "id":
// 12. Only the first occurrence of each token is replaced, so a row may use a token once; tokens a
// row doesn't contain are skipped.
std::string withIds(std::string request, const std::map<std::string, std::uint64_t>& ids) {
  for (const auto& [token, id] : ids) {
    if (const auto at = request.find(token); at != std::string::npos) {
      request.replace(at, token.size(), std::to_string(id));
    }
  }
  return request;
}

TEST(DriverBadRequests, EachIsRefusedWithItsReasonAndTheDriverGoesOn) {
  DriverSession s;
  s.ok(R"({"cmd": "load", "scene": 0})");
  // Looked up by path because the brush and the pen both have a child called "tip", and idOf()
  // expects a name to be unique.
  const Json tip = s.ok(R"({"cmd": "find", "path": "tools/brush/tip"})")["objects"][0];
  // "next" is inactive at the start. idOf() searches inactive objects too, and the click row needs
  // the button to be still hidden.
  const std::map<std::string, std::uint64_t> ids = {
      {"$TIP", tip["id"]}, {"$BRUSH", s.idOf("brush")}, {"$NEXT", s.idOf("next")}};
  for (const BadRequest& bad : kBadRequests) {
    const std::string request = withIds(bad.request, ids);
    const Json answer = s.send(request);
    EXPECT_EQ(answer["ok"], false) << request;
    // An answer without "error" is read as an empty text, so it fails this check with the request
    // printed.
    EXPECT_NE(answer.value("error", "").find(bad.error), std::string::npos)
        << request << "\n  answered: " << answer.value("error", "")
        << "\n  expected: " << bad.error;
    EXPECT_EQ(answer.size(), 2u) << request;  // "ok" and "error", nothing else
  }
  // Still scene 0, so the refused load of scene 99 left the current scene in place.
  EXPECT_EQ(s.ok(R"({"cmd": "state"})")["scene"], 0);
}

TEST(DriverBadRequests, ARefusedScriptChangesNothing) {
  DriverSession s;
  // The "ads" part is valid and only "now" is wrong. If the parts were applied one by one as they
  // were checked, the rewarded outcome could already be false when the bad time was found.
  const Json answer = s.send(R"({"cmd": "script", "ads": {"rewarded": false}, "now": "soon"})");
  EXPECT_EQ(answer["ok"], false);
  EXPECT_TRUE(s.game->services().ads().rewardedOutcome);
}

}  // namespace
}  // namespace driver_tests
