#pragma once
// A fault in the content: a description that cannot be built, or a built picture that fails
// its checks. The message names the file and the place in it.

#include <stdexcept>

namespace makeover::content {

class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace makeover::content
