#include "game/store/TimeManager.h"

#include "engine/base/NumberFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Rotation.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/tween/Tweens.h"
#include "game/core/DataManager.h"

#include <algorithm>
#include <cmath>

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

void TimeManager::Start() {
    // The sun stands for daylight (the sky and the ambient light follow its height); it lights no layer itself.
    engine::GameObject* object = engine::GameObject::Create("Sun");
    auto* light = object->AddComponent<engine::Light>();
    light->type = engine::LightType::Directional;
    light->cullingMask = 0;
    sun = engine::Ref<engine::Light>(light);
    engine::RenderSettings::sun = sun;

    if (const DataManager* data = DataManager::Instance()) {
        const int32_t saved = data->Data().TotalMinutes;
        if (saved < 0 || saved >= MinutesPerDay)
            engine::Log::Warning("The saved clock reads {} minutes, outside a day; it is set to {}", saved,
                                 std::clamp(saved, 0, MinutesPerDay - 1));
        totalMinutes = static_cast<float>(std::clamp(saved, 0, MinutesPerDay - 1));
    }
    wasNightTime = !IsNightTime();
    UpdateSunRotation();
    // Applied here rather than at the first clock update: a game loaded after closing time stops the clock on
    // its first frame, and whichever of the clock and the store manager updates first, the night must show.
    RefreshTimeState(true);
}

void TimeManager::Update() {
    if (!allowTimeUpdate)
        return;
    totalMinutes += engine::Time::deltaTime * timeScale;
    if (totalMinutes >= static_cast<float>(MinutesPerDay)) {
        // The overshoot is dropped: a long frame never skips past the first minutes of the new day.
        totalMinutes = 0.0f;
        if (DataManager* data = DataManager::Instance())
            ++data->Data().TotalDays;
    }
    UpdateSunRotation();
    RefreshTimeState(false);
}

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
    return engine::NumberFormat::Clock12(Hour(), Minute());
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

void TimeManager::UpdateSunRotation() {
    if (engine::Light* light = sun.Get())
        light->GetTransform().SetRotation(engine::Euler(
            sunMidnightOffset + totalMinutes / static_cast<float>(MinutesPerDay) * 360.0f, sunDirectionOffset, 0.0f));
}

void TimeManager::RefreshTimeState(bool isFirstFrame) {
    const bool isNight = IsNightTime();
    if (isNight != wasNightTime) {
        wasNightTime = isNight;
        OnNightTimeChanged.Raise(isNight);
        for (const engine::MaterialPtr& material : emissiveMaterials) {
            if (!material)
                continue;
            if (isNight)
                material->EnableKeyword("_EMISSION");
            else
                material->DisableKeyword("_EMISSION");
        }
        const engine::Color target = isNight ? nightFogColor : dayFogColor;
        if (isFirstFrame)
            engine::RenderSettings::fogColor = target; // A loaded scene starts in its own light, not mid-fade.
        else
            engine::Tweens::To([] { return engine::RenderSettings::fogColor; },
                               [](engine::Color value) { engine::RenderSettings::fogColor = value; }, target, 3.0f)
                .SetEase(engine::Ease::Linear);
    }
    if (previousMinute != Minute()) {
        previousMinute = Minute();
        OnMinutePassed.Raise();
    }
}

} // namespace Quillmarsh::Aislewise
