#include "flow/flow_classes.hpp"

#include "flow/dntdestory.hpp"
#include "flow/do_tsample.hpp"
#include "flow/loadingscene.hpp"
#include "flow/portrait_swap.hpp"
#include "flow/strech_sprite.hpp"
#include "flow/uibtns.hpp"

namespace makeover {

void registerFlowClasses(engine::ClassRegistry& registry) {
  loadingscene::registerClass(registry);
  Uibtns::registerClass(registry);
  dntdestory::registerClass(registry);
  strechSprite::registerClass(registry);
  doTsample::registerClass(registry);
  PortraitSwap::registerClass(registry);
}

}  // namespace makeover
