#include "platform/sdl/next_frame_pictures.hpp"

#include <set>

#include "platform/runtime.hpp"
#include "platform/sdl/frame_contents.hpp"
#include "platform/sdl/shown_scales.hpp"

namespace engine::sdl {

void decodeNextFrame(const Runtime& runtime, const Screen& screen, PictureLoader& loader) {
  const std::map<std::string, float> scales = shownScales(runtime, screen);
  const std::map<std::string, float> shownNow = shownScales(runtime, screen, ShownAt::Now);
  std::set<std::string> files;
  std::vector<PictureRequest> requests;
  // What an interface picture over the whole screen may hide is asked for by the frame
  // renderer, once that picture tells whether it does.
  const FrameContents contents = frameContents(runtime);
  const std::optional<std::size_t> cover = contents.coveringImage(Camera(screen));
  for (const ImageRef& image : cover ? contents.interfaceImages(*cover) : contents.images()) {
    if (!image || !files.insert(image->file).second) continue;
    PictureRequest request = pictureRequest(*image, runtime.contentDirectory(), scales);
    request.largest = sizeForNow(*image, scales, shownNow);
    request.forNextFrame = true;
    requests.push_back(std::move(request));
  }
  loader.ask(requests);
}

}  // namespace engine::sdl
