#pragma once
#include "engine/ui/Graphic.h"

#include <string>

namespace engine::ui {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

/// A sprite (or a plain colour without one) stretched over its rect, optionally drawn only in part.
class Image final : public Graphic {
public:
    /// The name in the renderer's sprite registry; empty draws the colour alone.
    std::string sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    /// Filled images draw this share, 0 to 1.
    float fillAmount = 1.0f;
    bool fillClockwise = true;

    void Populate(UiMesh& mesh) const override;
};

} // namespace engine::ui
