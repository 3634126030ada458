#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "game/core/TimeRange.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Light;
}

namespace Quillmarsh::Aislewise {

/// The store's day clock in game minutes: advances by frame time times `timeScale`, wraps at midnight and
/// counts the days in the saved game, turns the sun, and at the borders of the night window raises
/// `OnNightTimeChanged`, switches the emission of `emissiveMaterials` and fades the fog colour.
class TimeManager : public engine::Component {
public:
    static constexpr int32_t MinutesPerDay = 1440;

    // Scene data; the values are the class defaults.
    /// Game minutes since midnight, 0 <= m < 1440; replaced from the save at the first frame.
    float totalMinutes = 0.0f;
    /// Game minutes per real second.
    float timeScale = 1.0f;
    /// The sun's pitch in degrees at midnight.
    float sunMidnightOffset = -90.0f;
    /// The sun's yaw in degrees.
    float sunDirectionOffset = -90.0f;
    TimeRange nightTime;
    std::vector<engine::MaterialPtr> emissiveMaterials;
    engine::Color nightFogColor{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Color dayFogColor{0.0f, 0.0f, 1.0f, 1.0f};

    /// Raised with true when night begins and false when it ends.
    engine::Event<bool> OnNightTimeChanged;
    /// Raised when the whole minute changes.
    engine::Event<> OnMinutePassed;

    /// The scene's clock; null where there is none.
    static TimeManager* Instance();

    int32_t TotalMinutes() const;
    int32_t Hour() const;
    int32_t Minute() const;
    /// The clock advances only while true.
    bool AllowTimeUpdate() const { return allowTimeUpdate; }
    void SetAllowTimeUpdate(bool value) { allowTimeUpdate = value; }
    bool IsNightTime() const;
    /// "hh:mm tt": midnight is "12:00 AM", 13:05 is "01:05 PM".
    std::string GetFormattedTime() const;
    /// Clamps to 0-23 and 0-59, sets the clock and turns the sun; events follow at the next update.
    void SetTime(int32_t newHour, int32_t newMinute);
    /// Negative scales stop the clock.
    void SetTimeScale(float newScale);
    /// The sun made at the first frame; null before.
    engine::Light* Sun() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void UpdateSunRotation();
    /// Raises the night and minute events where they changed; the first frame sets the fog at once.
    void RefreshTimeState(bool isFirstFrame);

    engine::Ref<engine::Light> sun;
    bool wasNightTime = false;
    bool allowTimeUpdate = true;
    int32_t previousMinute = 0;

    static inline engine::Ref<TimeManager> instance;
};

} // namespace Quillmarsh::Aislewise
