#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ordering/OrderCart.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Transform;
}
namespace engine::ui {
class Button;
class RectTransform;
class Text;
} // namespace engine::ui

namespace Quillmarsh::Aislewise {

class License;
class Product;

/// The order program's screen on the heads-up display: one screen per tab (products, furniture, licences,
/// expansions, staff) and the cart panel with its rows, total and the clear and checkout buttons. It builds the
/// listing rows once at the first frame, adds product rows as licences are bought, rebuilds the cart rows on
/// every cart change, and hands the computer's close action to the Return action control while it is shown.
/// Its object must be active when the scene starts; the set-up hides it.
class PCMonitor : public engine::Component {
public:
    // Scene data.
    /// The header bar; the screens sit below half its height.
    engine::Ref<engine::ui::RectTransform> header;
    /// One screen per tab, by index.
    std::vector<engine::Ref<engine::ui::RectTransform>> screens;
    std::vector<engine::Ref<engine::ui::Button>> tabs;
    engine::Ref<engine::ui::Text> cartLabel;
    engine::Ref<engine::ui::Text> totalItem;
    /// Row parents and the names of the row templates.
    engine::Ref<engine::Transform> productListingParent;
    std::string productListingTemplate;
    engine::Ref<engine::Transform> furnitureListingParent;
    std::string furnitureListingTemplate;
    engine::Ref<engine::Transform> licenseListingParent;
    std::string licenseListingTemplate;
    engine::Ref<engine::Transform> expansionListingParent;
    std::string expansionListingTemplate;
    engine::Ref<engine::ui::Text> cashierPriceText;
    engine::Ref<engine::ui::Button> hireCashierButton;
    engine::Ref<engine::ui::Text> cleanerPriceText;
    engine::Ref<engine::ui::Button> hireCleanerButton;
    engine::Ref<engine::Transform> cartItemsParent;
    std::string cartItemTemplate;
    engine::Ref<engine::ui::Text> totalPriceText;
    engine::Ref<engine::ui::Button> clearCartButton;
    engine::Ref<engine::ui::Button> checkoutButton;

    /// Shows the screen and gives the hidden Return control `closeAction` (then the screen's own closing) as
    /// its click.
    void Display(std::function<void()> closeAction);
    /// What the Return control's click runs: the close action, then the screen hides and the control is unbound.
    void CloseProgramScreen();
    /// Hides the screen without running the close action.
    void Close();
    /// Shows screen `index` alone; every tab but its own is clickable.
    void ToggleActiveScreen(int index);
    void HandleCartChanged(const OrderCart& cart);
    void CreateProductListing(const std::shared_ptr<const Product>& product);
    /// Adds a row for each product of the licence, after the rows already there.
    void UpdateProductListing(const std::shared_ptr<const License>& license);

    bool IsShown() const;
    int ActiveScreen() const { return activeScreen; }

protected:
    void Start() override;

private:
    void BindButtons();

    std::function<void()> closeProgramAction;
    int activeScreen = 0;
};

} // namespace Quillmarsh::Aislewise
