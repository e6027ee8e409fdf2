#include "screens/town/unbound_notice.h"

#include "ui/framework/ui_binding_base.h"

namespace foothill {

// Start comes after the panel's build, so the binding knows by then whether it has a logic.
void UnboundNotice::OnStart() {
    const Ref<UIBindingBase> binding = Owner().FindAbove<UIBindingBase>();
    Owner().SetActive(!binding || binding->Logic() == nullptr);
}

}  // namespace foothill
