#pragma once
#include "engine/base/Decimal.h"
#include "engine/render/Sprite.h"
#include "game/core/Section.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Quillmarsh::Aislewise {

/// What the order computer sells: products and furniture alike.
class IPurchasable {
public:
    virtual ~IPurchasable() = default;
    virtual const std::string& Name() const = 0;
    /// May be null when the asset names no icon.
    virtual std::shared_ptr<const engine::Sprite> Icon() const = 0;
    /// Purchase price of one unit.
    virtual engine::Decimal Price() const = 0;
    /// Delivery time in seconds.
    virtual int32_t OrderTime() const = 0;
    virtual ::Quillmarsh::Aislewise::Section Section() const = 0;
};

} // namespace Quillmarsh::Aislewise
