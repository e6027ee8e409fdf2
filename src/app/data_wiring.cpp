#include "app/data_wiring.h"

#include "ui/framework/pop_word_ui.h"

namespace foothill {

void DataWiring::PopLevel(const std::string& info) {
    PopWordUI::Instance().PopLevel(info);
}

}  // namespace foothill
