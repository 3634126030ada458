#include "game/customers/ChatBubble.h"

#include "engine/core/Transform.h"

namespace Quillmarsh::Aislewise {

void ChatBubble::Awake() {}

void ChatBubble::Show(const std::string&, engine::Transform& who) {
    speaker = engine::Ref<engine::Transform>(&who);
}

void ChatBubble::LateUpdate() {}

} // namespace Quillmarsh::Aislewise
