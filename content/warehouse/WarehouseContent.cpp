/*
 * Does nothing when called: the functions have empty bodies and leave their arguments untouched.
 */
#include "content/warehouse/WarehouseContent.h"

namespace Quillmarsh::Aislewise {

void WarehouseContent::RegisterTemplates() {}

void WarehouseContent::BuildStoreScene(StoreManager&) {}

void WarehouseContent::BuildHud(engine::Transform&, UIManager&) {}

} // namespace Quillmarsh::Aislewise
