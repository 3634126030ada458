#pragma once

namespace Quillmarsh::Aislewise {

/// The order program's five row templates: a product, a furniture piece, a licence, an expansion and a cart entry.
/// Product, furniture, licence and expansion rows are as wide as the catalogue screens' lists; cart rows as wide
/// as the cart's list.
class OrderRowTemplates {
public:
    static constexpr const char* ProductRow = "ProductListing Row";
    static constexpr const char* FurnitureRow = "FurnitureListing Row";
    static constexpr const char* LicenseRow = "LicenseListing Row";
    static constexpr const char* ExpansionRow = "ExpansionListing Row";
    static constexpr const char* CartRow = "CartItem Row";

    static constexpr float ListWidth = 1280.0f;
    static constexpr float CartWidth = 540.0f;

    static void RegisterAll();
};

} // namespace Quillmarsh::Aislewise
