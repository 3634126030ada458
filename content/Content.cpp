/*
 * Runs the content builders' registration steps once per process, in a fixed order that starts
 * with the icons.
 */
#include "content/Content.h"

#include "content/furniture/FurnitureTemplates.h"
#include "content/Icons.h"
#include "content/scenes/StoreArea.h"
#include "content/stock/BoxTemplates.h"
#include "content/stock/ProductModels.h"
#include "content/stock/TrashCanTemplate.h"
#include "content/store/StoreSite.h"

namespace Quillmarsh::Aislewise {

void Content::RegisterAll() {
    static bool isRegistered = false;
    if (isRegistered)
        return;
    // Set before the work starts, so a call that comes back here during registration returns at
    // once instead of starting over.
    isRegistered = true;
    // Icons first: product and furniture assets refer to them by name.
    Icons::RegisterAll();
    ProductModels::RegisterAll();
    BoxTemplates::RegisterAll();
    TrashCanTemplate::Register();
    FurnitureTemplates::RegisterAll();
    StoreSite::RegisterTemplates();
    for (const StoreArea* area : kStoreAreas)
        area->RegisterTemplates();
}

} // namespace Quillmarsh::Aislewise
