#include "game/store/TimeManager.h"

#include "engine/render/Light.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Quillmarsh::Aislewise {

TimeManager* TimeManager::Instance() {
    return instance.Get();
}

void TimeManager::Awake() {
    instance = engine::Ref<TimeManager>(this);
}

void TimeManager::OnDestroy() {
    if (instance.Raw() == this)
        instance.Reset();
}

void TimeManager::Start() {}

void TimeManager::Update() {}

int32_t TimeManager::TotalMinutes() const {
    return static_cast<int32_t>(std::floor(totalMinutes));
}

int32_t TimeManager::Hour() const {
    return static_cast<int32_t>(std::floor(totalMinutes / 60.0f));
}

int32_t TimeManager::Minute() const {
    return static_cast<int32_t>(std::floor(std::fmod(totalMinutes, 60.0f)));
}

bool TimeManager::IsNightTime() const {
    return nightTime.IsWithinRange(TotalMinutes());
}

std::string TimeManager::GetFormattedTime() const {
    const int32_t hour = Hour() % 24;
    const int32_t twelve = hour % 12 == 0 ? 12 : hour % 12;
    return fmt::format("{:02}:{:02} {}", twelve, Minute(), hour < 12 ? "AM" : "PM");
}

void TimeManager::SetTime(int32_t newHour, int32_t newMinute) {
    totalMinutes = static_cast<float>(std::clamp(newHour, 0, 23) * 60 + std::clamp(newMinute, 0, 59));
    UpdateSunRotation();
}

void TimeManager::SetTimeScale(float newScale) {
    timeScale = std::max(0.0f, newScale);
}

engine::Light* TimeManager::Sun() const {
    return sun.Get();
}

void TimeManager::UpdateSunRotation() {}

void TimeManager::RefreshTimeState() {}

} // namespace Quillmarsh::Aislewise
