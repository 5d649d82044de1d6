#include "platform/sdl/next_frame_pictures.hpp"

#include <set>

#include "platform/runtime.hpp"
#include "platform/sdl/frame_contents.hpp"
#include "platform/sdl/shown_scales.hpp"

namespace engine::sdl {

DecodingHeadStart decodeNextFrame(const Runtime& runtime, const Screen& screen) {
  DecodingHeadStart start{std::make_unique<PictureLoader>(PictureLoader::defaultWorkers()),
                          runtime.contentDirectory()};
  const std::map<std::string, float> scales = shownScales(runtime, screen);
  std::set<std::string> files;
  std::vector<PictureRequest> requests;
  for (const ImageRef& image : frameContents(runtime).images()) {
    if (!image || !files.insert(image->file).second) continue;
    PictureRequest request = pictureRequest(*image, start.contentDirectory, scales);
    request.forNextFrame = true;
    requests.push_back(std::move(request));
  }
  start.loader->ask(requests);
  return start;
}

}  // namespace engine::sdl
