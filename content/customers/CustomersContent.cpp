#include "content/customers/CustomersContent.h"

namespace Quillmarsh::Aislewise {

void CustomersContent::RegisterTemplates() {}

void CustomersContent::BuildStoreScene(StoreManager&) {}

void CustomersContent::BuildHud(engine::Transform&, UIManager&) {}

} // namespace Quillmarsh::Aislewise
