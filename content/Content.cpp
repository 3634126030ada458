#include "content/Content.h"

#include "content/customers/CustomersContent.h"
#include "content/frontend/FrontendContent.h"
#include "content/furniture/FurnitureTemplates.h"
#include "content/icons/Icons.h"
#include "content/ordering/OrderingContent.h"
#include "content/stock/BoxTemplates.h"
#include "content/stock/ProductModels.h"
#include "content/stock/TrashCanTemplate.h"
#include "content/store/StoreSite.h"
#include "content/warehouse/WarehouseContent.h"

namespace Quillmarsh::Aislewise {

void Content::RegisterAll() {
    static bool isRegistered = false;
    if (isRegistered)
        return;
    isRegistered = true;
    // Icons first: product and furniture assets refer to them by name.
    Icons::RegisterAll();
    ProductModels::RegisterAll();
    BoxTemplates::RegisterAll();
    TrashCanTemplate::Register();
    FurnitureTemplates::RegisterAll();
    StoreSite::RegisterTemplates();
    CustomersContent::RegisterTemplates();
    OrderingContent::RegisterTemplates();
    WarehouseContent::RegisterTemplates();
    FrontendContent::RegisterTemplates();
}

} // namespace Quillmarsh::Aislewise
