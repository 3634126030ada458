// The checkout counter's payment: what the customer hands over, the change counted out of the register, the card
// amount typed on the terminal, and the money credited.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/core/DataManager.h"
#include "game/customers/CashRegister.h"
#include "game/customers/Cashier.h"
#include "game/customers/CheckoutCounter.h"
#include "game/customers/Customer.h"
#include "game/customers/PaymentTerminal.h"
#include "game/frontend/AudioManager.h"
#include "game/missions/MissionManager.h"
#include "game/player/Hud.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Quillmarsh::Aislewise {

namespace {

engine::Decimal PlayerMoney() {
    const DataManager* data = DataManager::Instance();
    return data ? data->PlayerMoney() : engine::Decimal(0);
}

void Credit(engine::Decimal amount) {
    if (DataManager* data = DataManager::Instance())
        data->SetPlayerMoney(data->PlayerMoney() + amount);
}

engine::Decimal FromCents(int32_t cents) {
    return engine::Decimal(cents) / engine::Decimal(100);
}

} // namespace

void CheckoutCounter::StartPayment() {
    // However the last scan came (a tap, a second tap, the cashier), one customer pays once.
    if (currentState != State::Scanning || paymentRoutine.IsRunning())
        return;
    paymentRoutine = StartRoutine(ProcessPayment());
}

engine::Routine CheckoutCounter::ProcessPayment() {
    const bool isUsingCash = engine::Random::Value() < 0.6f;
    currentState = isUsingCash ? State::CashPay : State::CardPay;
    // Decided once: hiring is out of reach while the player takes a payment.
    const bool isCashierPayment = hasCashier;

    // Named, not a temporary of the co_await: the compiler would destroy such a temporary once too often and
    // free the cashier's life flag under everyone still holding it.
    const engine::Ref<Cashier> takingCashier = isCashierPayment ? cashier : engine::Ref<Cashier>();
    if (Customer* customer = currentCustomer.Get())
        co_await customer->HandsPayment(isUsingCash, takingCashier);

    const engine::Ref<CheckoutCounter> self(this);
    if (isCashierPayment) {
        customerMoney = totalPrice;
    } else if (isUsingCash) {
        customerMoney = GetRandomPaymentOption();
        if (CashRegister* reg = cashRegister()) {
            reg->Open();
            drawToken = reg->OnDraw.Subscribe(*this, [self](int32_t cents) {
                if (CheckoutCounter* c = self.Get())
                    c->UpdateGivenChange(cents);
            });
            clearToken = reg->OnClear.Subscribe(*this, [self] {
                if (CheckoutCounter* c = self.Get())
                    c->ClearGivenChange();
            });
            confirmToken = reg->OnConfirm.Subscribe(*this, [self] {
                if (CheckoutCounter* c = self.Get())
                    c->CheckGivenChange();
            });
        }
    } else if (PaymentTerminal* terminal = paymentTerminal()) {
        terminal->Open();
        terminalToken = terminal->OnConfirm.Subscribe(*this, [self](engine::Decimal amount) {
            if (CheckoutCounter* c = self.Get())
                c->CheckEnteredAmount(amount);
        });
    }
    UpdateMonitorText();
    isComplete = false;

    if (isCashierPayment) {
        co_await engine::WaitForSeconds(1.0f);
        Credit(totalPrice);
    } else {
        while (!isComplete)
            co_await engine::NextFrame();
        if (AudioManager* audio = AudioManager::Instance())
            audio->PlaySFX(AudioID::Kaching, false);
    }

    if (Customer* customer = currentCustomer.Get())
        customer->Inventory().clear();
    currentCustomer.Reset();
    givenChange = 0;
    totalPrice = engine::Decimal(0);
    customerMoney = engine::Decimal(0);

    if (isCashierPayment) {
        currentState = State::Standby;
        UpdateMonitorText();
        co_return;
    }
    if (isUsingCash) {
        if (CashRegister* reg = cashRegister()) {
            reg->Close();
            reg->OnDraw.Unsubscribe(drawToken);
            reg->OnClear.Unsubscribe(clearToken);
            reg->OnConfirm.Unsubscribe(confirmToken);
        }
    } else if (PaymentTerminal* terminal = paymentTerminal()) {
        terminal->Close();
        terminal->OnConfirm.Unsubscribe(terminalToken);
    }
    ActivateReturnButton();
    // The sale is paid: the screen must not go on asking for an amount or change while the money flies away.
    ShowMonitorFor(State::Standby);
    co_await ClearMoneyRenderers(GetTransform().TransformPoint(checkoutPoint + engine::Vector3{0, 1.2f, 0}), 0.3f);
    currentState = State::Standby;
    UpdateMonitorText();
}

// ---- What the customer hands over in cash ----

engine::Decimal CheckoutCounter::GetRandomPaymentOption() {
    const float cents = totalPrice.ToFloat() * 100.0f;
    const auto amount = static_cast<int32_t>(std::nearbyint(cents));
    std::vector<engine::Decimal> options;
    if (HasExactChange(amount))
        options.push_back(totalPrice);
    options.push_back(FromCents(GetRoundedUpAmount(amount)));
    options.push_back(FromCents(GetSmallestExcessAmount(amount)));
    options.push_back(FromCents(GetHigherDenomination(amount)));
    return options[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(options.size())))];
}

bool CheckoutCounter::HasExactChange(int32_t amount) {
    // No draw at all for a total above the largest note.
    return !denominations.empty() && denominations.front() >= amount && engine::Random::Value() < 0.3f;
}

int32_t CheckoutCounter::GetRoundedUpAmount(int32_t amount) const {
    for (int32_t note : denominations)
        if (note >= amount)
            return note;
    return amount;
}

int32_t CheckoutCounter::GetSmallestExcessAmount(int32_t amount) const {
    for (int32_t note : denominations)
        if (note > amount)
            return note;
    return amount;
}

int32_t CheckoutCounter::GetHigherDenomination(int32_t amount) const {
    const auto fives = static_cast<int32_t>(std::ceil(static_cast<float>(amount) / 500.0f)) * 500;
    return std::max(fives, amount);
}

// ---- Cash: counting out the change ----

void CheckoutCounter::UpdateGivenChange(int32_t amount) {
    if (PlayerMoney() + customerMoney < FromCents(givenChange + amount))
        return;
    givenChange += amount;
    SpawnMoneyRenderer(amount);
    UpdateMonitorText();
}

void CheckoutCounter::ClearGivenChange() {
    givenChange = 0;
    StartRoutine(ClearMoneyRenderers(CashierPlace() + engine::Vector3{0, 1, 0}, 0.3f));
    UpdateMonitorText();
}

void CheckoutCounter::CheckGivenChange() {
    // A second confirm before the payment routine has moved on must not credit the sale again.
    if (isComplete)
        return;
    if (FromCents(givenChange) < customerMoney - totalPrice) {
        Hud::Log("Insufficient change. Please provide the correct amount.", Message::LogType::Error, 2.0f);
        return;
    }
    isComplete = true;
    Credit(customerMoney - FromCents(givenChange));
    if (MissionManager* missions = MissionManager::Instance())
        missions->UpdateMission(Mission::Goal::Checkout, 1, 0);
}

// ---- Card: the amount typed on the terminal ----

void CheckoutCounter::CheckEnteredAmount(engine::Decimal amount) {
    if (isComplete)
        return;
    if (amount != totalPrice) {
        Hud::Log("Invalid amount. Please enter a valid amount.", Message::LogType::Error, 2.0f);
        return;
    }
    isComplete = true;
    Credit(amount);
    if (MissionManager* missions = MissionManager::Instance())
        missions->UpdateMission(Mission::Goal::Checkout, 1, 0);
}

// ---- Money models on the counter ----

void CheckoutCounter::SpawnMoneyRenderer(int32_t amount) {
    const auto found = std::find(denominations.begin(), denominations.end(), amount);
    const auto index = static_cast<size_t>(found - denominations.begin());
    if (found == denominations.end() || index >= moneySprites.size()) {
        engine::Log::Warning("No money image for {} cents; the change counts but shows nothing.", amount);
        return;
    }
    engine::GameObject* model = engine::GameObject::Create("Money_" + std::to_string(amount));
    engine::Transform& t = model->GetTransform();
    // Later notes lie a hair above earlier ones, so the last one drawn shows on top.
    const float lift = 0.0005f * static_cast<float>(moneyRenderers.size());
    t.SetPosition(CashierPlace() + engine::Vector3{0, 1, 0});
    t.SetRotation(engine::Euler(90.0f, engine::Random::Range(0.0f, 360.0f), 0.0f));
    t.SetLocalScale({0.05f, 0.05f, 0.05f});
    auto* image = model->AddComponent<engine::SpriteRenderer>();
    image->SetSprite(moneySprites[index]);
    moneyRenderers.emplace_back(model);
    const engine::Vector3 u = engine::Random::InsideUnitSphere();
    const engine::Vector3 target =
        GetTransform().TransformPoint(moneyPoint) + engine::Vector3{u.x * 0.15f, lift, u.z * 0.15f};
    engine::Tweens::Move(t, target, 0.3f);
}

engine::Routine CheckoutCounter::ClearMoneyRenderers(engine::Vector3 endPosition, float duration) {
    for (const engine::Ref<engine::GameObject>& money : moneyRenderers) {
        engine::GameObject* model = money.Get();
        if (!model)
            continue;
        engine::Tweens::Kill(&model->GetTransform());
        engine::Tweens::Move(model->GetTransform(), endPosition, duration).OnComplete([money] {
            if (engine::GameObject* done = money.Get())
                engine::Destroy(done);
        });
    }
    moneyRenderers.clear();
    co_await engine::WaitForSeconds(duration);
}

} // namespace Quillmarsh::Aislewise
