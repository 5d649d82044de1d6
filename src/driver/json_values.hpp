#pragma once
// How engine values read in answers: numbers with the digits the float holds (0.3f reads 0.3),
// vectors and colours as lists, references as object ids, assets by name.

#include <nlohmann/json.hpp>

#include "platform/field_value.hpp"
#include "platform/math.hpp"

namespace makeover::driver {

using Json = nlohmann::ordered_json;

// The shortest decimal that reads back as the same float.
double shortestDouble(float value);

Json toJson(engine::Vec3 v);
Json toJson(engine::Color c);
// Numbers, bools, strings; an object or component reference as the object's id; an image or a
// sound as its asset name; null for empty references and assets; lists for the rest.
Json toJson(const engine::FieldValue& value);

}  // namespace makeover::driver
