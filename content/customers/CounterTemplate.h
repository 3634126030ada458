#pragma once

namespace Quillmarsh::Aislewise {

/// The checkout counter: the counter with its screen, the cashier model behind it, the view the player takes
/// there, and the places where customers stand, products lie, scanned items go and change lands.
class CounterTemplate {
public:
    static constexpr const char* Name = "CheckoutCounter";
    /// Registers the counter (and the money pictures it lays out).
    static void Register();
};

} // namespace Quillmarsh::Aislewise
