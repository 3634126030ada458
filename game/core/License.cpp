/*
 * Loads a licence and reports whether the player holds it. Ownership is not stored here: it is
 * worked out on each call from the product ids in the data manager's licensed set.
 */
#include "game/core/License.h"

#include "engine/serial/Resources.h"
#include "game/core/DataManager.h"

#include <string>

namespace Quillmarsh::Aislewise {

bool License::CheckPurchased() const {
    const DataManager* manager = DataManager::Instance();
    // One unlicensed product is enough to fail. The manager is tested inside the loop, so an empty
    // licence passes even without one.
    for (const auto& product : products)
        if (!manager || !manager->Data().LicensedProducts.contains(product->ProductID()))
            return false;
    return true;
}

bool License::ReadAsset(engine::AssetReader& reader, License& out) {
    out.name = reader.String("name");
    out.price = reader.Int("price", 0);
    out.level = reader.Int("level", 0);
    out.isOwnedByDefault = reader.Bool("isOwnedByDefault", false);
    // The catalogue is cached, so these are the very product objects the data manager lists.
    const auto catalogue = engine::Resources::LoadAll<Product>("Products");
    // An unknown id is reported and the loop goes on, so one load lists every bad id.
    for (const engine::AssetReader& element : reader.Array("products")) {
        const int id = element.AsInt();
        std::shared_ptr<const Product> found;
        for (const auto& product : catalogue)
            if (product->ProductID() == id) {
                found = product;
                break;
            }
        if (found)
            out.products.push_back(found);
        else
            reader.Error("products", "no product has the id " + std::to_string(id));
    }
    return !reader.HasErrors();
}

} // namespace Quillmarsh::Aislewise
