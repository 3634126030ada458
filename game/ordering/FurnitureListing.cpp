#include "game/ordering/FurnitureListing.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/furniture/Furniture.h"
#include "game/ordering/PC.h"

#include <string>

namespace Quillmarsh::Aislewise {

void FurnitureListing::Initialize(const Furniture& furniture) {
    if (engine::ui::Text* label = sectionText.Get()) {
        // A general piece has no special section to point out.
        if (furniture.Section() == Section::General)
            label->GetGameObject().SetActive(false);
        else
            label->text = std::string(SectionName(furniture.Section()));
    }
    price = furniture.Price();
    InitializeCommon(PC::Of(furniture));
}

} // namespace Quillmarsh::Aislewise
