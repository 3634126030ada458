#include "content/frontend/FrontendContent.h"

namespace Quillmarsh::Aislewise {

void FrontendContent::RegisterTemplates() {}

void FrontendContent::BuildStoreScene(StoreManager&) {}

void FrontendContent::BuildHud(engine::Transform&, UIManager&) {}

} // namespace Quillmarsh::Aislewise
