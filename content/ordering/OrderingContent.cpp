#include "content/ordering/OrderingContent.h"

namespace Quillmarsh::Aislewise {

void OrderingContent::RegisterTemplates() {}

void OrderingContent::BuildStoreScene(StoreManager&) {}

void OrderingContent::BuildHud(engine::Transform&, UIManager&) {}

} // namespace Quillmarsh::Aislewise
