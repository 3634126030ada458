// How much of the player's view a carried box takes, measured with the very matrices the renderer draws the held
// layer with, in the real store scene: every box size, lids shut and open, must leave the shelf in view.
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/player/PlayerController.h"
#include "game/stock/Box.h"
#include "tests/support/game/GameFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Quillmarsh::Aislewise;

/// Share of the screen covered by the triangles of every renderer under `root`, sampled on a grid of cells,
/// each projected as the renderer's held pass does: the main camera's GL projection times its GL view.
float ScreenShare(const engine::GameObject& root) {
    // Without a main camera the result is -1, which no real share can be, and the caller's lower
    // bound then fails.
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera)
        return -1.0f;
    const engine::Matrix4 viewProjection = camera->GlProjectionMatrix() * camera->GlViewMatrix();
    constexpr int columns = 256, rows = 144;
    // One flag for each cell, stored row by row, so cells hit by several overlapping triangles
    // count once. The grid has 256 * 144 = 36864 cells.
    std::vector<bool> covered(columns * rows, false);
    for (const engine::MeshRenderer* renderer : root.GetComponentsInChildren<engine::MeshRenderer>()) {
        if (!renderer->IsEnabled() || !renderer->GetMesh())
            continue;
        const engine::Mesh& mesh = *renderer->GetMesh();
        const engine::Matrix4 toClip = viewProjection * renderer->GetTransform().LocalToWorldMatrix();
        std::vector<engine::Vector2> ndc;
        std::vector<bool> inFront;
        for (const engine::MeshVertex& v : mesh.vertices) {
            const engine::Vector4 clip = toClip * engine::Vector4(v.position, 1.0f);
            // Vertices behind or almost level with the camera are marked here. Their divided
            // coordinates are meaningless but are still stored, so that both lists keep the same
            // indices as the mesh.
            inFront.push_back(clip.w > 1e-4f);
            ndc.emplace_back(clip.x / clip.w, clip.y / clip.w);
        }
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
            // There is no clipping: a triangle with even one marked vertex is left out whole.
            if (!inFront[a] || !inFront[b] || !inFront[c])
                continue;
            const engine::Vector2 p = ndc[a], q = ndc[b], r = ndc[c];
            // Twice the signed area on screen. The sign depends on the winding and is kept,
            // because dividing by it below makes the weights positive inside the triangle for
            // either winding. Triangles seen edge-on are skipped to avoid dividing by almost zero.
            const float area = (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
            if (std::abs(area) < 1e-9f)
                continue;
            for (int y = 0; y < rows; ++y)
                for (int x = 0; x < columns; ++x) {
                    // The centre of the cell in the -1 to 1 range: column 0 gives 0.5 / 256 * 2 -
                    // 1, about -0.996. Parts of the box beyond the screen edge are never sampled
                    // and so add nothing.
                    const engine::Vector2 s{(x + 0.5f) / columns * 2 - 1, (y + 0.5f) / rows * 2 - 1};
                    // The weights of corners p and q; the third is 1 - u - v. The point lies in
                    // the triangle when none of the three is negative.
                    const float u = ((q.x - s.x) * (r.y - s.y) - (q.y - s.y) * (r.x - s.x)) / area;
                    const float v = ((r.x - s.x) * (p.y - s.y) - (r.y - s.y) * (p.x - s.x)) / area;
                    if (u >= 0 && v >= 0 && u + v <= 1)
                        covered[static_cast<size_t>(y * columns + x)] = true;
                }
        }
    }
    int count = 0;
    for (bool cell : covered)
        count += cell ? 1 : 0;
    return static_cast<float>(count) / static_cast<float>(columns * rows);
}

struct HeldCase {
    const char* box;
    bool isOpen;
};

class HeldBoxView : public testing::TestWithParam<HeldCase> {};

TEST_P(HeldBoxView, TheCarriedBoxTakesAtMostASixthOfTheView) {
    testing_support::GameFixture game;
    game.WithSaveFolder().WithConfigFolder().WithScenes().WithScreen().WithStoreScene().RunFor(0.5f);
    PlayerController* player = engine::FindObjectOfType<PlayerController>();
    ASSERT_NE(player, nullptr);

    const engine::Vector3 ahead = player->GetTransform().Position() + player->GetTransform().Forward();
    engine::GameObject* object = engine::Instantiate(GetParam().box, ahead, engine::QuaternionIdentity);
    ASSERT_NE(object, nullptr);
    Box& box = *object->GetComponent<Box>();
    // Picks the box up through its own Interact, without aiming at it. The lids are then set open
    // directly, so no lid motion is running during the measurement.
    box.Interact(*player);
    if (GetParam().isOpen)
        box.SetLidsOpen();
    game.RunFor(1.0f); // the box has come to the hands
    ASSERT_EQ(box.GetTransform().Parent(), player->HoldPoint());

    const float share = ScreenShare(*object);
    // Catches a box that is missing from the picture, which would otherwise pass the upper limit
    // easily. In cells, the share must be at least 369 and at most 36864 / 6 = 6144.
    EXPECT_GT(share, 0.01f) << "the box is in view";
    EXPECT_LE(share, 1.0f / 6.0f) << "the box hides the shelf being filled";
}

INSTANTIATE_TEST_SUITE_P(Boxes, HeldBoxView,
                         testing::Values(HeldCase{"Box_Small", false}, HeldCase{"Box_Small", true},
                                         HeldCase{"Box_Medium", false}, HeldCase{"Box_Medium", true},
                                         HeldCase{"Box_Large", false}, HeldCase{"Box_Large", true},
                                         HeldCase{"Box_Flat", false}, HeldCase{"Box_Flat", true}),
                         [](const testing::TestParamInfo<HeldCase>& info) {
                             // Gives names such as Box_SmallOpen and Box_FlatShut, one for each of
                             // the eight pairs of size and lid state.
                             return std::string(info.param.box) + (info.param.isOpen ? "Open" : "Shut");
                         });

} // namespace
