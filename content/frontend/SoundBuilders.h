#pragma once
#include "content/frontend/SoundKit.h"

#include <cstdint>

// One builder per game sound. Each returns a finished mono buffer: trimmed, click-free and at its level.
namespace Quillmarsh::Aislewise::SoundBuilders {

// Handling boxes, shelves, bins and doors.
SoundKit::Buffer Pick();
SoundKit::Buffer Throw();
SoundKit::Buffer Impact();
SoundKit::Buffer Draw();
SoundKit::Buffer Flip();
SoundKit::Buffer TrashCan();
SoundKit::Buffer DoorOpen();
SoundKit::Buffer DoorClose();
SoundKit::Buffer SlidingDoor();
SoundKit::Buffer EntranceOpen();
SoundKit::Buffer EntranceClose();
/// `variant` 0 and up; each variant is a slightly different step.
SoundKit::Buffer Footstep(int variant);

// Checkout, money, interface and progress.
SoundKit::Buffer Scanner();
SoundKit::Buffer Beep();
SoundKit::Buffer Coin();
SoundKit::Buffer Kaching();
SoundKit::Buffer Click();
SoundKit::Buffer LevelUp();
SoundKit::Buffer Construction();
SoundKit::Buffer Bell();

/// The store's calm music: an exact whole number of bars whose end runs into its start.
SoundKit::Buffer StoreTune();

} // namespace Quillmarsh::Aislewise::SoundBuilders
